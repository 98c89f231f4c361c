// Analytics: events queue until the logger is ready, then go out once each, in order.
#include <sqlite3.h>

#include <stdexcept>

#include "GameHarness.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/desktop/InstallId.h"
#include "platform/sqlite/SideFile.h"
#include "services/AnalyticsManager.h"
#include "services/DataManager.h"

namespace {

using Quillon::Lustra::AnalyticsManager;
using Quillon::Lustra::DataManager;

// A logger that reports a chosen status and keeps what it was sent; it can fail its next send.
class FakeLogger final : public Engine::AnalyticsLogger {
public:
    explicit FakeLogger(Engine::DependencyStatus s) : status(s) {}
    // Answers within the call, so the manager learns the status before this returns.
    void CheckAndFixDependencies(std::function<void(Engine::DependencyStatus)> done) override { done(status); }
    void SetAnalyticsCollectionEnabled(bool enabled) override { collecting = enabled; }
    void SetUserProperty(const std::string& name, const std::string& value) override { property = name + "=" + value; }
    void SetUserId(const std::string& id) override { userId = id; }
    void LogEvent(const std::string& name, const std::string& parameter, double value) override {
        // The flag is cleared before the throw, so one send fails, leaves nothing in sent, and the
        // next goes through.
        if (std::exchange(failNext, false)) throw std::runtime_error("offline");
        // The value is cut to a whole number: Day1 with 1.0 is kept as Day1:Day1=1.
        sent.push_back(name + ":" + parameter + "=" + std::to_string(static_cast<int>(value)));
    }
    Engine::DependencyStatus status;
    bool collecting = false, failNext = false;
    std::string property, userId;
    std::vector<std::string> sent;
};

// Tests run against the game's own logger, which writes to a SQLite side file, or against a fake
// one given to a second pair of managers.
class Analytics : public LustraTest::GameHarness {
protected:
    // A second pair of managers, as a new scene would have them, on a logger of our own.
    AnalyticsManager& Managers(FakeLogger& logger) {
        Engine::GameObject& root = rt().scene.Create("TestAnalytics");
        root.AddComponent<DataManager>();
        auto& analytics = root.AddComponent<AnalyticsManager>();
        // Logger and device id are set before AwakePending, so the manager has both when it wakes.
        // Once this method returns, DataManager::instance is the new queue.
        analytics.logger = &logger;
        analytics.deviceId = rt().services.deviceId;
        rt().scene.AwakePending();
        return analytics;
    }
    // Gives the first column of each row, read over a connection of its own, so it sees what the
    // logger has committed and nothing still pending. A statement that cannot be prepared gives no
    // rows, and a comparison with expected rows then fails.
    std::vector<std::string> Column(const std::string& sql) {
        sqlite3* db = nullptr;
        std::vector<std::string> rows;
        const std::string side = Engine::Sqlite::SideFile::Beside(Quillon::Lustra::HeadlessGame::StorePath(dir->str()));
        sqlite3_open_v2(side.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK)
            while (sqlite3_step(stmt) == SQLITE_ROW)
                rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return rows;
    }
};

TEST_F(Analytics, LoadingEventsRequestedBeforeReadyReachTheLocalTableOnceInOrder) {
    // The game asked for these events while loading, before its logger was ready. requested
    // records what was asked for, while dataList holds what is still to be sent.
    const std::vector<std::string> requested = DataManager::instance->requested;
    ASSERT_FALSE(requested.empty());
    EXPECT_EQ(requested.front(), "firstLoad10");
    EXPECT_EQ(requested.back(), "firstLoad100");
    Advance(0.5);
    EXPECT_EQ(Column("SELECT name FROM analytics_events ORDER BY id"), requested);
    // The condition yields 1 for a row whose parameter equals its name and whose value is 1.
    // DISTINCT folds the good rows into a single 1, so one bad row would add a 0 and break the
    // match.
    EXPECT_EQ(Column("SELECT DISTINCT parameter = name AND value = 1 FROM analytics_events"),
              std::vector<std::string>{"1"});
    EXPECT_TRUE(DataManager::instance->dataList.empty());

    // No time passes between the upload and the query: once ready, an event is written within the
    // call. The text 1.0 shows that the value is stored as a real number.
    DataManager::instance->DataUpload("RewardVideo-4");
    EXPECT_EQ(Column("SELECT name || ' ' || parameter || ' ' || value FROM analytics_events ORDER BY id DESC LIMIT 1"),
              std::vector<std::string>{"RewardVideo-4 RewardVideo-4 1.0"});
}

TEST_F(Analytics, ThePlayerIsNamedByARandomInstallIdKeptAcrossRuns) {
    const std::string id = prefs().GetString(Engine::Desktop::InstallId::kKey, "");
    ASSERT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Column("SELECT value FROM analytics_user WHERE key = 'user_id'"), std::vector<std::string>{id});
    EXPECT_EQ(Column("SELECT value FROM analytics_user WHERE key = 'property:sign_up_method'"),
              std::vector<std::string>{"Google"});
    Restart();
    EXPECT_EQ(prefs().GetString(Engine::Desktop::InstallId::kKey, ""), id);
    Reinstall();
    EXPECT_NE(prefs().GetString(Engine::Desktop::InstallId::kKey, ""), id) << "a new installation gets a new id";
}

TEST_F(Analytics, AFailedDependencyCheckKeepsEveryEventQueued) {
    FakeLogger logger(Engine::DependencyStatus::UnavailableUpdating);
    AnalyticsManager& analytics = Managers(logger);
    DataManager::instance->DataUpload("Day3");
    // Lets the manager start and its check fail, so Day3 is queued before the failure and Merge4
    // after it; both must wait.
    Advance(1);
    DataManager::instance->DataUpload("Merge4");
    Advance(1);
    EXPECT_EQ(analytics.dependencyStatus, Engine::DependencyStatus::UnavailableUpdating);
    EXPECT_FALSE(analytics.analyticsInitialized);
    EXPECT_FALSE(DataManager::instance->isReady);
    EXPECT_TRUE(logger.sent.empty());
    EXPECT_EQ(DataManager::instance->dataList, (std::vector<std::string>{"Day3", "Merge4"}));
    const auto& log = Engine::Log::Recent();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const Engine::Log::Line& l) {
        return l.level == Engine::Log::Level::Error && l.text.find("UnavailableUpdating") != std::string::npos;
    }));
}

TEST_F(Analytics, WaitingRequestsSendTheWholeQueueOnceAndAFailedSendKeepsTheRest) {
    FakeLogger logger(Engine::DependencyStatus::Available);
    DataManager* previous = DataManager::instance;
    AnalyticsManager& analytics = Managers(logger);
    // If the old queue still answered, the fake logger would not see the uploads below.
    ASSERT_NE(DataManager::instance, previous);
    DataManager::instance->DataUpload("Day1");
    DataManager::instance->DataUpload("MID2MRlv1");
    EXPECT_TRUE(logger.sent.empty()) << "not ready before the scene starts the manager";
    Advance(0.2);
    EXPECT_TRUE(analytics.analyticsInitialized);
    EXPECT_TRUE(logger.collecting);
    EXPECT_EQ(logger.property, "sign_up_method=Google");
    EXPECT_EQ(logger.userId, prefs().GetString(Engine::Desktop::InstallId::kKey, ""))
        << "the same id as the desktop logger's";
    EXPECT_EQ(logger.sent, (std::vector<std::string>{"Day1:Day1=1", "MID2MRlv1:MID2MRlv1=1"}));

    // UserubySpeed fails and stays at the head of the queue. The next upload sends it first and
    // then UserubyOffline, so sent grows from 2 to 4 with UserubyOffline last.
    logger.failNext = true;
    DataManager::instance->DataUpload("UserubySpeed");
    EXPECT_EQ(DataManager::instance->dataList, std::vector<std::string>{"UserubySpeed"});
    DataManager::instance->DataUpload("UserubyOffline");
    EXPECT_EQ(logger.sent.back(), "UserubyOffline:UserubyOffline=1");
    EXPECT_EQ(logger.sent.size(), 4u);
    EXPECT_TRUE(DataManager::instance->dataList.empty());
}

}  // namespace

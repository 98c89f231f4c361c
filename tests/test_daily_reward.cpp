// The daily reward: the streak across the real calendar, the offer after the tutorial, the cells as the claim
// pays them, and the claim stored whole with its boost.
#include <algorithm>
#include <ctime>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "GameHarness.h"
#include "StoreProbe.h"
#include "app/Driver.h"
#include "economy/BoostTime.h"
#include "economy/LevelUpBonus.h"
#include "economy/PlayerLevelManager.h"
#include "economy/UIManager.h"
#include "services/DailyRewardItem.h"
#include "services/DailyRewardManager.h"
#include "services/DailyStreak.h"
#include "services/DataManager.h"

using namespace LustraTest;
using namespace Quillon::Lustra;

namespace {

// Runs the daily reward at fixed moments and checks the calendar rule alone, then the window's
// cells and payment, then the values left in the store. A save is written while no game runs, a
// game is started on it at a chosen time, and the boost is compared before and after the reward
// button is pressed. Times are built as noon UTC by default, which is the same calendar date in
// zones from UTC-12 to just under UTC+12. The last test does the same through driver scripts, with
// a new game for each run on one shared directory.
double At(int year, int month, int day, int hour = 12) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    return static_cast<double>(timegm(&t));
}

// The helpers read the manager's static instance at every call and keep no pointer, so they follow
// the running game after StartWith or a restart has replaced it.
class Daily : public GameHarness {
protected:
    DailyRewardManager& daily() { return *DailyRewardManager::instance; }
    bool Offered() { return daily().UIObj->activeSelf(); }
    // A finished tutorial, a claim saved as given, and a start at `clock`.
    void StartWith(const std::string& time, int count, int year, double clock) {
        // The old game ends before the store is written, so nothing it saves on its way out can
        // land on top of the values below.
        game->runtime().Quit();
        game.reset();
        std::map<std::string, StoredValue> saved = {
            {"guide", int64_t{5}}, {"dailyRewardTime", time}, {"dailyRewardCount", int64_t{count}}};
        // A negative year leaves the key out, which gives the older kind of save that knows only
        // month and day.
        if (year >= 0) saved["dailyRewardYear"] = int64_t{year};
        WritePrefs(HeadlessGame::StorePath(dir->str()), saved);
        Start(clock);
        Advance(0.5);
    }
    // The cells shown as claimed, in day order.
    std::string Covers() {
        // Three claimed days read "xxx....". The cell after a full week is not in itemsList, so it
        // never adds a mark and has to be checked separately.
        std::string marks;
        for (const DailyRewardItem* cell : daily().itemsList) marks += cell->coverImg->activeSelf() ? 'x' : '.';
        return marks;
    }
    // The cell drawn as today's (7 for the cell after a full week), or -1 when none is.
    int TodayCell() {
        // Today's cell is recognised by a card colour other than the default-constructed one,
        // whatever that colour is.
        const auto today = [](const DailyRewardItem* cell) { return cell->cardImg->color != Engine::Color{}; };
        // The eighth cell counts only while it is active, so a colour left on a hidden cell is not
        // taken for today's. Its result, 7, also serves as its index in rewards.
        if (daily().rewardCell8->gameObject().activeSelf() && today(daily().rewardCell8)) return 7;
        for (size_t i = 0; i < daily().itemsList.size(); ++i)
            if (today(daily().itemsList[i])) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace

TEST(DailyStreakRule, ClaimsAcrossTheCalendar) {
    using DailyStreak::Claim;
    const struct {
        const char* what;
        // The field orders differ: a claim is year, month, day, so {2026, 3, 5} and {3, 5, 2026}
        // are the same date. Year 0 marks a claim without a year, which is compared by month and
        // day, with today's year deciding whether February has 29 days.
        Claim last;
        Engine::LocalDate today;  // month, day, year
        // A streak also continues on the day of the claim itself, so only both answers together
        // tell whether a new claim is due.
        bool claimedToday, continues;
    } cases[] = {
        {"same day", {2026, 3, 5}, {3, 5, 2026}, true, true},
        {"next day", {2026, 3, 5}, {3, 6, 2026}, false, true},
        {"a gap", {2026, 3, 5}, {3, 7, 2026}, false, false},
        {"January's end", {2026, 1, 31}, {2, 1, 2026}, false, true},
        {"April's end", {2026, 4, 30}, {5, 1, 2026}, false, true},
        {"30 April is not the end of March", {2026, 3, 30}, {4, 1, 2026}, false, false},
        {"year end", {2026, 12, 31}, {1, 1, 2027}, false, true},
        {"a month and more", {2026, 1, 20}, {2, 3, 2026}, false, false},
        {"28 February, common year", {2027, 2, 28}, {3, 1, 2027}, false, true},
        {"28 February, leap year", {2028, 2, 28}, {3, 1, 2028}, false, false},
        {"29 February to 1 March", {2028, 2, 29}, {3, 1, 2028}, false, true},
        {"28 to 29 February", {2028, 2, 28}, {2, 29, 2028}, false, true},
        {"a year apart, same date", {2026, 3, 5}, {3, 5, 2027}, false, false},
        {"a year apart, the day after", {2026, 3, 4}, {3, 5, 2027}, false, false},
        {"31 December, years apart", {2025, 12, 31}, {1, 1, 2027}, false, false},
        {"an old save: month and day only", {0, 3, 5}, {3, 5, 2027}, true, true},
        {"an old save, the day after", {0, 3, 4}, {3, 5, 2027}, false, true},
        {"an old save on 28 February, leap year", {0, 2, 28}, {3, 1, 2028}, false, false},
        {"a malformed date", {0, 0, 0}, {3, 5, 2026}, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DailyStreak::ClaimedToday(c.last, c.today), c.claimedToday) << c.what;
        EXPECT_EQ(DailyStreak::Continues(c.last, c.today), c.continues) << c.what;
    }
}

// The fixture's own fresh game is used here, with guide still 0. One second is twice the wait
// after which the other tests find the offer open.
TEST_F(Daily, NoOfferBeforeTheTutorialEnds) {
    Advance(1);
    EXPECT_FALSE(Offered());
    EXPECT_EQ(data().guide, 0);
}

// The offer holds back neither the board's drags nor a level-up, which shows while it is open.
TEST_F(Daily, TheOfferHoldsBackNeitherTheBoardNorALevelUp) {
    StartWith("", 0, -1, At(2026, 3, 5));
    ASSERT_TRUE(Offered());
    EXPECT_FALSE(UIManager::instance->blockTapJewel());
    EXPECT_FALSE(UIManager::instance->blockPopupLevelUp());
    // A fresh game needs 10 points for its next level, so 1000 is well past it.
    PlayerLevelManager::instance->UpdateProgress(1000);
    Advance(1);
    EXPECT_TRUE(LevelUpBonus::instance->UIObj->activeInHierarchy()) << "the level-up does not wait for the offer";
    EXPECT_TRUE(Offered());
}

TEST_F(Daily, FirstClaimPaysTheFirstCellAndStoresTheDateWithItsBoost) {
    StartWith("", 0, -1, At(2026, 3, 5));
    ASSERT_TRUE(Offered());
    // The payment is measured as a difference, so a boost that is already running does not disturb
    // it.
    const float boostBefore = BoostTime::Remaining();
    ASSERT_TRUE(Press("DailyRewardManager.BtnReward"));
    // Month and day are stored without leading zeros and joined by an underscore; the year has a
    // key of its own.
    EXPECT_EQ(prefs().GetString("dailyRewardTime", ""), "3_5");
    EXPECT_EQ(prefs().GetInt("dailyRewardCount", -1), 1);
    EXPECT_EQ(prefs().GetInt("dailyRewardYear", -1), 2026);
    EXPECT_EQ(daily().itemsList[0]->rewardTxt->text, "+01:00") << "the boost as its timer shows it";
    EXPECT_EQ(daily().rewardCell8->rewardTxt->text, "+08:00");
    // A claim adds 2 to the cell's reward, so a cell of 60 lengthens the boost by 62. The
    // tolerance covers time that passes during the press.
    EXPECT_NEAR(BoostTime::Remaining() - boostBefore, daily().rewards[0] + 2, 0.1);
    // The boost is stored as text. The default "0" lets a missing key fail the comparison instead
    // of making stod throw.
    EXPECT_GT(std::stod(prefs().GetString("speedUpSec", "0")), daily().rewards[0]);  // stored with the claim
    const auto& events = DataManager::instance->requested;
    EXPECT_NE(std::find(events.begin(), events.end(), "Day1"), events.end());
    EXPECT_FALSE(Press("DailyRewardManager.BtnReward"));  // one claim a window
}

TEST_F(Daily, CellsShowTheStreakAfterItsCheck) {
    const struct {
        const char* what;
        const char* time;
        int count, year;
        double clock;
        bool offered;
        const char* covers;
        // -1 means that nothing can be claimed, so the row ends after its checks of the display.
        int paysCell;
    } cases[] = {
        {"next day", "3_5", 3, 2026, At(2026, 3, 6), true, "xxx....", 3},
        {"claimed today", "3_5", 3, 2026, At(2026, 3, 5), false, "xxx....", -1},
        {"a gap: back to the first cell", "3_5", 3, 2026, At(2026, 3, 8), true, ".......", 0},
        {"a year later, same date", "3_5", 3, 2026, At(2027, 3, 5), true, ".......", 0},
        {"an old save, same date a year later", "3_5", 3, -1, At(2027, 3, 5), false, "xxx....", -1},
        {"a malformed date", "3-5", 3, 2026, At(2026, 3, 6), true, ".......", 0},
        {"a full week", "3_5", 7, 2026, At(2026, 3, 6), true, "xxxxxxx", 7},
    };
    for (const auto& c : cases) {
        // The rows share one fixture. Without a new install, the year from an earlier row could
        // still be stored when the old-save row leaves that key out.
        Reinstall();
        StartWith(c.time, c.count, c.year, c.clock);
        EXPECT_EQ(Offered(), c.offered) << c.what;
        EXPECT_EQ(Covers(), c.covers) << c.what;
        EXPECT_EQ(daily().rewardCell8->gameObject().activeSelf(), c.count == 7 && c.paysCell == 7) << c.what;
        if (c.paysCell < 0) continue;
        EXPECT_EQ(TodayCell(), c.paysCell) << c.what;
        const float before = BoostTime::Remaining();
        ASSERT_TRUE(Press("DailyRewardManager.BtnReward")) << c.what;
        // The full week pays from index 7, so rewards needs eight entries; at() throws if it has
        // fewer.
        EXPECT_NEAR(BoostTime::Remaining() - before, daily().rewards.at(static_cast<size_t>(c.paysCell)) + 2, 0.1)
            << c.what;
    }
}

TEST_F(Daily, AWeekWalksTheCellsThenStaysOnTheLast) {
    // The finished tutorial has to be saved, because each Restart below reads it back from the
    // store.
    data().guide = 5;
    data().SaveGuideData();
    for (int day = 0; day < 9; ++day) {
        Restart(At(2026, 3, 1 + day));
        Advance(0.5);
        ASSERT_TRUE(Offered()) << day;
        // The count before the claim runs 0, 1, ... 7 and then stays: day 7 and day 8 both expect
        // 7, so the eighth cell pays again on the ninth day.
        const int expected = std::min(day, 7);
        EXPECT_EQ(daily().AlreadyGetReward(), expected) << day;
        EXPECT_EQ(daily().rewardCell8->gameObject().activeSelf(), day >= 7) << day;
        EXPECT_FALSE(daily().rewardCell8->coverImg->activeSelf());
        ASSERT_TRUE(Press("DailyRewardManager.BtnReward"));
        EXPECT_EQ(prefs().GetInt("dailyRewardCount", -1), std::min(day + 1, 7));
    }
}

// Three runs as a player makes them: a claim on day D, the second cell on D + 1, the first again on D + 3.
TEST(DailyDriver, ClaimsOnDayOneTwoAndAfterAGap) {
    TempDir dir;
    // Returns the game still alive, so that the caller can inspect it and go on pressing. The
    // check inside is EXPECT because ASSERT cannot be used in a function that returns a value.
    const auto Run = [&](double clock, const std::string& script) {
        HeadlessGame::Options options{.dataDir = dir.str(), .clock = clock, .assetDir = LUSTRA_ASSET_DIR};
        auto game = std::make_unique<HeadlessGame>(options);
        std::ostringstream out, err;
        DriverContext context{*game, out, err};
        std::istringstream lines(script);
        EXPECT_TRUE(RunScript(context, lines)) << err.str();
        return game;
    };
    // The returned game is dropped at the end of this statement, so it is gone before the store is
    // edited below.
    Run(At(2026, 5, 10), "consent agree\nquit\n");
    WritePrefs(HeadlessGame::StorePath(dir.str()), {{"guide", int64_t{5}}});
    const struct {
        double clock;
        const char* covers;
        // The second cell pays 90 on 11 May; by 14 May two days have been missed, so the first
        // cell pays its 60 again.
        int32_t pays;
    } runs[] = {{At(2026, 5, 10), ".......", 60}, {At(2026, 5, 11), "x......", 90}, {At(2026, 5, 14), ".......", 60}};
    for (const auto& run : runs) {
        // This script does not quit, so the offer is still open for the checks. The game must
        // outlive the manager reference taken from it.
        auto game = Run(run.clock, "advance 0.5\n");
        const DailyRewardManager& daily = *DailyRewardManager::instance;
        std::string covers;
        for (const DailyRewardItem* cell : daily.itemsList) covers += cell->coverImg->activeSelf() ? 'x' : '.';
        EXPECT_EQ(covers, run.covers);
        EXPECT_TRUE(daily.UIObj->activeSelf());
        const double before = BoostTime::Remaining();
        std::ostringstream out, err;
        DriverContext context{*game, out, err};
        std::istringstream lines("press DailyRewardManager.BtnReward\nquit\n");
        EXPECT_TRUE(RunScript(context, lines)) << err.str();
        // The amount is read from the store after the script has quit, which shows that the claim
        // was saved and not only counted in memory.
        EXPECT_NEAR(std::stod(game->prefs().GetString("speedUpSec", "0")) - before, run.pays + 2, 0.5);
    }
}

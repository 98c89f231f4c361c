#pragma once
#include <string>

#include "platform/Analytics.h"
#include "platform/Clock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine::Sqlite {

class SideFile;

// The desktop's analytics logger: events stay on this machine, in table `analytics_events` of the side file
// (time, name, parameter, value; the newest SideFile::kMaxEvents kept); the user id and properties in
// `analytics_user`.
class SqliteAnalytics final : public AnalyticsLogger {
public:
    SqliteAnalytics(const SideFile& side, const WallClock& clock);
    ~SqliteAnalytics() override;
    SqliteAnalytics(const SqliteAnalytics&) = delete;
    SqliteAnalytics& operator=(const SqliteAnalytics&) = delete;

    // Available once both tables can be written; UnavailableOther when the side file could not be opened.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { collecting = enabled; }
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& id) override;
    // Throws std::runtime_error when the row cannot be written.
    void LogEvent(const std::string& name, const std::string& parameter, double value) override;

private:
    void PutUser(const std::string& key, const std::string& value);

    const WallClock& clock;
    sqlite3* db = nullptr;
    sqlite3_stmt* insertEvent = nullptr;
    sqlite3_stmt* upsertUser = nullptr;
    bool collecting = false;
};

}  // namespace Engine::Sqlite

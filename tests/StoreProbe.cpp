/*
 * Reads and writes the game's SQLite store directly, so tests can check or prepare what is saved
 * without going through the game. Each database call opens its own connection through Db and
 * closes it on return. CountersOf works on the map ReadPrefs returns and touches no database
 * itself.
 */
#include "StoreProbe.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "core/StoredLists.h"

namespace LustraTest {

namespace {

// Owns one connection for the length of a call. Copying is off because two owners would close the
// same handle twice.
class Db {
public:
    Db(const std::string& path, int flags) {
        if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
            // The message belongs to the handle, so it is copied before the close. The close is
            // needed here because the destructor does not run when a constructor throws.
            const std::string why = db ? sqlite3_errmsg(db) : "out of memory";
            sqlite3_close(db);
            throw std::runtime_error("cannot open " + path + ": " + why);
        }
        // A lock held by another connection is waited for, up to 2 seconds, instead of failing at
        // once.
        sqlite3_busy_timeout(db, 2000);
    }
    ~Db() { sqlite3_close(db); }
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;
    sqlite3* get() const { return db; }

private:
    sqlite3* db = nullptr;
};

std::string Column(sqlite3_stmt* s, int i) {
    const auto* text = sqlite3_column_text(s, i);
    // A NULL column comes back as a null pointer, which must not reach std::string; it reads as
    // empty text.
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Two to the power of the level: level 3 is worth 8, so two of them equal one of level 4. Zero and
// negative levels are worth nothing.
double LevelValue(int32_t level) { return level > 0 ? std::ldexp(1.0, level) : 0; }

int64_t IntOf(const std::map<std::string, std::string>& prefs, const std::string& key) {
    const auto found = prefs.find(key);
    // A missing key counts as 0, while text that does not start with a number makes std::stoll
    // throw.
    return found == prefs.end() ? 0 : std::stoll(found->second);
}

std::string TextOf(const std::map<std::string, std::string>& prefs, const std::string& key,
                   const std::string& fallback) {
    const auto found = prefs.find(key);
    return found == prefs.end() ? fallback : found->second;
}

}  // namespace

std::string IntegrityCheck(const std::string& dbPath) {
    // Without the create flag a missing file is an error rather than a new, empty database.
    const Db db(dbPath, SQLITE_OPEN_READWRITE);
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db.get(), "PRAGMA integrity_check", -1, &s, nullptr) != SQLITE_OK)
        return sqlite3_errmsg(db.get());
    std::ostringstream out;
    while (sqlite3_step(s) == SQLITE_ROW) out << (out.tellp() > 0 ? "; " : "") << Column(s, 0);
    // Statements are finalized before the connection closes, since sqlite3_close refuses while one
    // is left.
    sqlite3_finalize(s);
    return out.str();
}

// Returns the first column of each row only, and runs just the first statement in the text.
std::vector<std::string> Query(const std::string& dbPath, const std::string& sql) {
    const Db db(dbPath, SQLITE_OPEN_READWRITE);
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string(sqlite3_errmsg(db.get())) + ": " + sql);
    std::vector<std::string> rows;
    while (sqlite3_step(s) == SQLITE_ROW) rows.push_back(Column(s, 0));
    sqlite3_finalize(s);
    return rows;
}

std::map<std::string, std::string> ReadPrefs(const std::string& dbPath) {
    std::map<std::string, std::string> prefs;
    const Db db(dbPath, SQLITE_OPEN_READWRITE);
    sqlite3_stmt* s = nullptr;
    // A store without a prefs table reads as an empty map, but a file that cannot be opened still
    // throws.
    if (sqlite3_prepare_v2(db.get(), "SELECT key, value FROM prefs", -1, &s, nullptr) != SQLITE_OK) return prefs;
    while (sqlite3_step(s) == SQLITE_ROW) prefs[Column(s, 0)] = Column(s, 1);
    sqlite3_finalize(s);
    return prefs;
}

StoredCounters CountersOf(const std::map<std::string, std::string>& prefs) {
    StoredCounters c;
    c.jewelString = TextOf(prefs, "jewelString", "0,0,0,0");
    c.boxString = TextOf(prefs, "boxString", "0,0,0,0");
    // With jewels "3,0,1,0" and boxes "0,2,0,0" the value is 8 + 2 + 4 = 14, and the count below
    // finds 3 pieces.
    for (const int32_t level : Quillon::Lustra::StoredLists::ParseInts(c.jewelString))
        c.boardValue += LevelValue(level);
    for (const int32_t level : Quillon::Lustra::StoredLists::ParseInts(c.boxString)) c.boardValue += LevelValue(level);
    const auto jewels = Quillon::Lustra::StoredLists::ParseInts(c.jewelString);
    const auto boxes = Quillon::Lustra::StoredLists::ParseInts(c.boxString);
    // The lists may differ in length, so each index is checked against both. A slot filled in both
    // counts once.
    for (size_t i = 0; i < std::max(jewels.size(), boxes.size()); ++i)
        c.pieces += (i < jewels.size() && jewels[i] != 0) || (i < boxes.size() && boxes[i] != 0);
    for (int k = 0; k < 7; ++k) c.stones[static_cast<size_t>(k)] = IntOf(prefs, "stone" + std::to_string(k));
    for (int k = 0; k < 7; ++k) c.missions[static_cast<size_t>(k)] = IntOf(prefs, "missionNum" + std::to_string(k));
    c.tickets = IntOf(prefs, "tickets");
    c.bonusOpen = IntOf(prefs, "bonusOpen");
    c.sellAsk = IntOf(prefs, "sellAsk");
    return c;
}

void WritePrefs(const std::string& dbPath, const std::map<std::string, StoredValue>& values) {
    const Db db(dbPath, SQLITE_OPEN_READWRITE);
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db.get(), "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", -1, &s, nullptr) !=
        SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db.get()));
    // No transaction spans the loop, so rows written before a failing one stay in the store.
    for (const auto& [key, value] : values) {
        sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (const auto* whole = std::get_if<int64_t>(&value))
            sqlite3_bind_int64(s, 2, *whole);
        else
            sqlite3_bind_text(s, 2, std::get<std::string>(value).c_str(), -1, SQLITE_TRANSIENT);
        const int done = sqlite3_step(s);
        // Readies the statement for the next pair; the outcome of the step is already kept in
        // done.
        sqlite3_reset(s);
        if (done != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db.get()));
    }
    sqlite3_finalize(s);
}

}  // namespace LustraTest

#pragma once
// Reads a save file from outside the game, as it lies on disk after a kill.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace LustraTest {

// What a kill must never part: the board's value, the stones and the tickets.
struct StoredCounters {
    double boardValue = 0;  // the sum of 2^level over jewels, and over boxes the level they open into
    std::array<int64_t, 7> stones{};
    int64_t tickets = 0;
    int64_t bonusOpen = 0;  // the bonus gift left open: its raises + 1, or 0
    int64_t sellAsk = 0;    // the sale question left open: its slot + 1, or 0
    std::string jewelString, boxString;
    int64_t pieces = 0;                 // slots holding a jewel or a box
    std::array<int64_t, 7> missions{};  // the missions' counters
};

// SQLite's own check of the file: "ok" or its list of damage.
std::string IntegrityCheck(const std::string& dbPath);
// The first column of each row `sql` gives, run on the file outside the game, as text; throws std::runtime_error
// when the file cannot be opened or the statement not run.
std::vector<std::string> Query(const std::string& dbPath, const std::string& sql);
// Every key of the prefs table as text; empty when there is no readable table.
std::map<std::string, std::string> ReadPrefs(const std::string& dbPath);
StoredCounters CountersOf(const std::map<std::string, std::string>& prefs);
// Writes keys as the game stores them (integers as integers, number texts as text), for setting a save up.
using StoredValue = std::variant<int64_t, std::string>;
void WritePrefs(const std::string& dbPath, const std::map<std::string, StoredValue>& values);

}  // namespace LustraTest

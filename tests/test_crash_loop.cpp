// Kills the real game at random moments of busy play and at every disk sync of a first start. After each kill
// the save must be sound, the game must start, and the board's value, the stones and the tickets must never
// have moved without their counterpart. LUSTRA_CRASH_KILLS, LUSTRA_CRASH_SEED and LUSTRA_CRASH_EXE make the
// long form (scripts/reliability.sh crash --long).
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "ChildProcess.h"
#include "GameHarness.h"
#include "StoreProbe.h"
#include "core/StoredLists.h"

using LustraTest::ChildProcess;
using LustraTest::StoredCounters;
using LustraTest::TempDir;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kSlots = 8;
constexpr const char* kClock = "1773576000";

std::string Setting(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}
int KillsPerTest() { return std::stoi(Setting("LUSTRA_CRASH_KILLS", "10")); }
std::string Executable() { return Setting("LUSTRA_CRASH_EXE", LUSTRA_EXE); }
unsigned Seed() {
    return static_cast<unsigned>(std::stoul(Setting("LUSTRA_CRASH_SEED", std::to_string(std::random_device{}()))));
}

struct Piece {
    int jewel = 0;
    int box = 0;
};

// The `board` array of a driver state line.
std::vector<Piece> BoardOf(const std::string& state) {
    std::vector<Piece> board;
    size_t at = state.find("\"board\":[");
    const size_t end = at == std::string::npos ? at : state.find(']', at);
    while (at != std::string::npos && (at = state.find("{\"jewel\":", at)) < end) {
        Piece p;
        p.jewel = std::atoi(state.c_str() + at + 9);
        p.box = std::atoi(state.c_str() + state.find("\"box\":", at) + 6);
        board.push_back(p);
        ++at;
    }
    return board;
}

enum class Play { BuysAndMerges, Sales };

// One player's move on the board as it is now: merge a pair, buy into a free slot or sell a jewel.
std::string NextMove(const std::vector<Piece>& board, Play play, std::mt19937& rng) {
    std::vector<std::pair<size_t, size_t>> pairs;
    std::vector<size_t> jewels;
    bool freeSlot = false;
    for (size_t i = 0; i < board.size(); ++i) {
        freeSlot = freeSlot || (board[i].jewel == 0 && board[i].box == 0);
        if (board[i].jewel == 0) continue;
        jewels.push_back(i);
        for (size_t j = i + 1; j < board.size(); ++j)
            if (board[j].jewel == board[i].jewel) pairs.emplace_back(i, j);
    }
    std::uniform_int_distribution<int> coin(0, 1);
    if (!pairs.empty() && (coin(rng) || jewels.empty())) {
        const auto [a, b] = pairs[std::uniform_int_distribution<size_t>(0, pairs.size() - 1)(rng)];
        return "drag " + std::to_string(a) + " " + std::to_string(b) + "\n";
    }
    if (play == Play::Sales && !jewels.empty())
        return "drag " + std::to_string(jewels[std::uniform_int_distribution<size_t>(0, jewels.size() - 1)(rng)]) +
               " sell\n";
    if (play == Play::BuysAndMerges && freeSlot) return "press MainUIManager.BtnBuyStone\n";
    return "";
}

// Game time between moves: inside a merge's animation, across a few pulses, or past an autosave.
std::string Pause(std::mt19937& rng) {
    static const char* const steps[] = {"0.05", "0.2", "0.4", "1", "5", "31"};
    std::string text = "advance " + std::string(steps[std::uniform_int_distribution<int>(0, 5)(rng)]) + "\n";
    if (std::uniform_int_distribution<int>(0, 7)(rng) == 0) text += "pause\nresume\n";
    return text;
}

class CrashLoop : public ::testing::Test {
protected:
    TempDir dir;
    std::mt19937 rng;
    unsigned seed = Seed();
    std::map<std::string, std::vector<std::string>> failures;  // kind of failure → the kills that showed it
    std::vector<std::string> examples;
    int changedSaves = 0;  // kills after which the stored board or stones differ: the play reached the disk

    void SetUp() override {
        rng.seed(seed);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    std::string Db() const { return dir.str() + "/lustra.db"; }
    std::string ErrPath() const { return dir.str() + "/stderr.txt"; }
    std::vector<std::string> Command() const {
        return {Executable(), "--headless", "--data-dir", dir.str(), "--clock", kClock, "--script", "-"};
    }

    void Fail(const std::string& kind, const std::string& when, const std::string& detail = "") {
        auto& kills = failures[kind];
        kills.push_back(when);
        if (kills.size() <= 2) examples.push_back(kind + ": " + when + detail);
    }

    // A normal start that prints the state and ends: exit status 0 is the only good answer.
    bool StartsCleanly(const std::string& when) {
        std::filesystem::remove(ErrPath());
        ChildProcess game(Command(), ErrPath());
        game.Send("state\n");
        game.CloseInput();
        const auto line = game.ReadLine(Clock::now() + std::chrono::seconds(60));
        if (!line) game.Kill();
        const int status = game.Wait();
        if (status == 0 && line) return true;
        std::ifstream err(ErrPath());
        std::stringstream text;
        text << err.rdbuf();
        Fail("the game does not start after a kill", when, ": status " + std::to_string(status) + ", " + text.str());
        return false;
    }

    // A save of kSlots slots, past the tutorial, rich enough to keep buying; `board` is its jewel text.
    void NewSave(const std::string& board) {
        std::filesystem::remove_all(dir.path);
        std::filesystem::create_directories(dir.path);
        ASSERT_TRUE(StartsCleanly("the first start"));
        LustraTest::WritePrefs(Db(), {{"guide", int64_t{5}},
                                      {"pillows", int64_t{kSlots}},
                                      {"coins", std::string("1000000000000")},
                                      {"jewelString", board},
                                      {"boxString", std::string("0,0,0,0,0,0,0,0")}});
    }

    // Plays until the kill moment, then kills the game with no notice.
    void PlayAndKill(Play play) {
        const auto killAt =
            Clock::now() + std::chrono::milliseconds(std::uniform_int_distribution<int>(150, 2500)(rng));
        ChildProcess game(Command(), ErrPath());
        for (;;) {
            if (!game.Send("state\n")) break;
            const auto line = game.ReadLine(killAt);
            if (!line) break;
            if (!game.Send(NextMove(BoardOf(*line), play, rng) + Pause(rng))) break;
        }
        game.Kill();
        game.Wait();
    }

    void Compare(const StoredCounters& before, const StoredCounters& after, Play play, const std::string& when) {
        std::ostringstream detail;
        detail << ": board " << before.jewelString << " / " << before.boxString << " -> " << after.jewelString << " / "
               << after.boxString << ", value " << before.boardValue << " -> " << after.boardValue;
        bool stonesUp = false, stonesDown = false;
        for (size_t k = 0; k < 7; ++k) {
            stonesUp = stonesUp || after.stones[k] > before.stones[k];
            stonesDown = stonesDown || after.stones[k] < before.stones[k];
            detail << (k ? "," : ", stones ") << before.stones[k] << "->" << after.stones[k];
        }
        if (after.tickets < before.tickets) Fail("tickets fell without a purchase", when, detail.str());
        if (stonesDown) Fail("stones fell without a spending", when, detail.str());
        if (play == Play::BuysAndMerges) {
            if (after.boardValue < before.boardValue) Fail("board value fell in buys and merges", when, detail.str());
            if (stonesUp) Fail("stones rose without a sale", when, detail.str());
        } else {
            if (stonesUp && after.boardValue >= before.boardValue)
                Fail("stones rose but the sold jewel is back", when, detail.str());
            if (after.boardValue > before.boardValue) Fail("board value rose in sales and merges", when, detail.str());
        }
    }

    // One kill: play, kill, check the file, the counterparts across the kill and across the next start.
    void KillOnce(Play play, int index) {
        const std::string when = "kill " + std::to_string(index);
        const StoredCounters before = LustraTest::CountersOf(LustraTest::ReadPrefs(Db()));
        PlayAndKill(play);
        const std::string integrity = LustraTest::IntegrityCheck(Db());
        if (integrity != "ok") Fail("integrity check", when, ": " + integrity);
        const StoredCounters killed = LustraTest::CountersOf(LustraTest::ReadPrefs(Db()));
        changedSaves += killed.jewelString != before.jewelString || killed.stones != before.stones;
        Compare(before, killed, play, when);
        if (!StartsCleanly(when)) return NewSave("0,0,0,0,0,0,0,0");
        Compare(killed, LustraTest::CountersOf(LustraTest::ReadPrefs(Db())), play, when + ", then a start");
    }

    void Report(int kills) {
        std::ostringstream all;
        for (const auto& [kind, when] : failures) {
            all << "\n  " << when.size() << " x " << kind << " (";
            for (size_t i = 0; i < when.size(); ++i) all << (i ? ", " : "") << when[i];
            all << ")";
        }
        for (const auto& e : examples) all << "\n  e.g. " << e;
        EXPECT_TRUE(failures.empty()) << kills << " kills, seed " << seed << " (LUSTRA_CRASH_SEED=" << seed
                                      << " replays them):" << all.str();
        ::testing::Test::RecordProperty("kills", kills);
    }
};

bool Full(const std::string& jewels, const std::string& boxes) {
    const auto j = Quillon::Lustra::StoredLists::ParseInts(jewels);
    const auto b = Quillon::Lustra::StoredLists::ParseInts(boxes);
    int used = 0;
    for (size_t i = 0; i < j.size(); ++i) used += j[i] != 0 || (i < b.size() && b[i] != 0);
    return used >= kSlots;
}

}  // namespace

TEST_F(CrashLoop, BuysAndMergesNeverLoseBoardValue) {
    NewSave("0,0,0,0,0,0,0,0");
    const int kills = KillsPerTest();
    for (int i = 0; i < kills; ++i) {
        // A board stuck full of unequal jewels is cleared as setting up, not as play under test.
        const StoredCounters now = LustraTest::CountersOf(LustraTest::ReadPrefs(Db()));
        if (Full(now.jewelString, now.boxString))
            LustraTest::WritePrefs(
                Db(), {{"jewelString", std::string("0,0,0,0,0,0,0,0")}, {"boxString", std::string("0,0,0,0,0,0,0,0")}});
        KillOnce(Play::BuysAndMerges, i);
    }
    EXPECT_GT(changedSaves, 0) << "no kill came after a save of the play: the loop tested nothing";
    Report(kills);
}

TEST_F(CrashLoop, SalesPayStonesOnlyForJewelsThatAreGone) {
    const std::string full = "1,1,2,2,3,3,4,4";
    NewSave(full);
    const int kills = KillsPerTest();
    for (int i = 0; i < kills; ++i) {
        const StoredCounters now = LustraTest::CountersOf(LustraTest::ReadPrefs(Db()));
        if (now.boardValue < 8)
            LustraTest::WritePrefs(Db(), {{"jewelString", full}, {"boxString", std::string("0,0,0,0,0,0,0,0")}});
        KillOnce(Play::Sales, i);
    }
    EXPECT_GT(changedSaves, 0) << "no kill came after a save of the play: the loop tested nothing";
    Report(kills);
}

namespace {

// Runs a first start under strace, counting its syncs, or killing it at sync `killAt` (0: no kill).
int StraceFirstStart(const std::string& dataDir, int killAt, const std::string& tracePath) {
    std::vector<std::string> argv = {"/usr/bin/strace",
                                     "-f",
                                     "-qq",
                                     "-o",
                                     tracePath,
                                     "-e",
                                     "trace=fdatasync",
                                     "-E",
                                     "ASAN_OPTIONS=detect_leaks=0"};  // LeakSanitizer cannot run traced
    if (killAt > 0) argv.insert(argv.end(), {"-e", "inject=fdatasync:signal=KILL:when=" + std::to_string(killAt)});
    argv.insert(argv.end(), {Executable(), "--headless", "--data-dir", dataDir, "--clock", kClock, "--script", "-"});
    ChildProcess traced(argv, dataDir + "/strace-stderr.txt");
    traced.Send("state\n");
    traced.CloseInput();
    while (traced.ReadLine(Clock::now() + std::chrono::seconds(60))) {
    }
    return traced.Wait();
}

int SyncCount(const std::string& tracePath) {
    std::ifstream trace(tracePath);
    int count = 0;
    for (std::string line; std::getline(trace, line);) count += line.find("fdatasync(") != std::string::npos;
    return count;
}

}  // namespace

TEST_F(CrashLoop, AKillAtAnySyncOfTheFirstStartLeavesAStoreThatStarts) {
    ASSERT_TRUE(std::filesystem::exists("/usr/bin/strace")) << "strace is missing: run scripts/install-deps.sh";
    const std::string counted = dir.str() + "/count";
    std::filesystem::create_directories(counted);
    ASSERT_EQ(StraceFirstStart(counted, 0, dir.str() + "/count.trace"), 0) << "strace cannot trace here";
    const int syncs = SyncCount(dir.str() + "/count.trace");
    ASSERT_GT(syncs, 0);
    for (int n = 1; n <= syncs; ++n) {
        const std::string when = "sync " + std::to_string(n) + " of " + std::to_string(syncs);
        std::filesystem::remove_all(dir.path);
        std::filesystem::create_directories(dir.path);
        if (StraceFirstStart(dir.str(), n, dir.str() + "/kill.trace") != -SIGKILL) {
            Fail("the sync to kill at never came", when);
            continue;
        }
        if (std::filesystem::exists(Db()))
            if (const std::string integrity = LustraTest::IntegrityCheck(Db()); integrity != "ok")
                Fail("integrity check", when, ": " + integrity);
        StartsCleanly(when);
    }
    Report(syncs);
}

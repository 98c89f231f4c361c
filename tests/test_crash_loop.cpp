// Kills the real game at random moments of busy play and at every disk sync of a first start. After each kill
// the save must be sound, the game must start, and the board's value, the stones and the tickets must never
// have moved without their counterpart. LUSTRA_CRASH_KILLS, LUSTRA_CRASH_SEED and LUSTRA_CRASH_EXE make the
// long form (scripts/reliability.sh crash --long).
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>

#include <array>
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
#include "core/ConfigManager.h"
#include "core/StoredLists.h"

using LustraTest::ChildProcess;
using LustraTest::StoredCounters;
using LustraTest::TempDir;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kSlots = 8;
constexpr const char* kEmptyBoard = "0,0,0,0,0,0,0,0";
constexpr const char* kClock = "1773576000";
// The stones of each kind in a bonus gift with no raise, for a best jewel of level 25.
constexpr int64_t kBonusBase = 3;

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

enum class Play { BuysAndMerges, Sales, Bonus };

// One player's move on the board as it is now: merge a pair or buy into a free slot; or sell a jewel (sales only,
// so that the stones due follow from the jewels gone).
std::string NextMove(const std::vector<Piece>& board, Play play, std::mt19937& rng) {
    // The bonus gift: opened from its button once a payment shows it, raised for rubies, taken.
    if (play == Play::Bonus) {
        static const char* const moves[] = {"press BounsManager.UIShow\n", "press BounsManager.RubyDoubleBtn\n",
                                            "press BounsManager.UIHide\n"};
        return moves[std::uniform_int_distribution<int>(0, 2)(rng)];
    }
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
    if (play == Play::BuysAndMerges && !pairs.empty() && (coin(rng) || !freeSlot)) {
        const auto [a, b] = pairs[std::uniform_int_distribution<size_t>(0, pairs.size() - 1)(rng)];
        return "drag " + std::to_string(a) + " " + std::to_string(b) + "\n";
    }
    if (play == Play::Sales) {
        // Selling one of the best jewels asks first: the last question is answered (or left open) before the next
        // drag, so kills also fall while a question is shown.
        static const char* const answers[] = {"press SellConfirm.BtnSell\n", "press SellConfirm.BtnSell\n",
                                              "press SellConfirm.BtnKeep\n", ""};
        std::string move = answers[std::uniform_int_distribution<int>(0, 3)(rng)];
        if (!jewels.empty())
            move += "drag " + std::to_string(jewels[std::uniform_int_distribution<size_t>(0, jewels.size() - 1)(rng)]) +
                    " sell\n";
        return move;
    }
    // Sometimes the shop's best buy: the dearest jewel the coins pay for, its box opened as the shop closes.
    if (play == Play::BuysAndMerges && freeSlot && std::uniform_int_distribution<int>(0, 3)(rng) == 0)
        return "press MainUIManager.ShowJewelShop\nadvance 0.5\npress JewelShop.BestBuy\npress JewelShop.UIHide\n";
    if (play == Play::BuysAndMerges && freeSlot) return "press MainUIManager.BtnBuyStone\n";
    return "";
}

// Game time between moves: inside a merge's animation, across a few pulses, or (buying) past an autosave.
// Sales wait less and never leave the game, so that kills fall between a sale and the next full save.
std::string Pause(Play play, std::mt19937& rng) {
    static const char* const steps[] = {"0.05", "0.2", "0.4", "1", "5", "31"};
    const int longest = play == Play::Sales ? 2 : 5;
    std::string text = "advance " + std::string(steps[std::uniform_int_distribution<int>(0, longest)(rng)]) + "\n";
    if (play == Play::BuysAndMerges && std::uniform_int_distribution<int>(0, 7)(rng) == 0) text += "pause\nresume\n";
    return text;
}

class CrashLoop : public ::testing::Test {
protected:
    TempDir dir;
    std::mt19937 rng;
    unsigned seed = Seed();
    std::map<std::string, std::vector<std::string>> failures;  // kind of failure → the kills that showed it
    std::vector<std::string> examples;
    std::string firstBoard;  // the jewels of the save a test began with, for starting over
    int changedSaves = 0;    // kills after which the stored board or stones differ: the play reached the disk

    Quillon::Lustra::ConfigManager jewels;  // the jewel table, for the stones each level pays

    void SetUp() override {
        std::ifstream table(std::string(LUSTRA_ASSET_DIR) + "/tables/jewel.tsv");
        std::stringstream text;
        text << table.rdbuf();
        jewels.JewelDataText = text.str();
        jewels.InitJewelData();
        ASSERT_FALSE(jewels.JewelDataList.empty());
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

    // A save past the tutorial, rich enough to keep buying; `board` is its jewel text, one entry a slot.
    void NewSave(const std::string& board) {
        firstBoard = board;
        std::filesystem::remove_all(dir.path);
        std::filesystem::create_directories(dir.path);
        ASSERT_TRUE(StartsCleanly("the first start"));
        LustraTest::WritePrefs(
            Db(), {{"guide", int64_t{5}},
                   {"dailyRewardTime", std::string("3_15")},
                   {"dailyRewardYear", int64_t{2026}},  // claimed today: no daily window
                   {"pillows", static_cast<int64_t>(Quillon::Lustra::StoredLists::ParseInts(board).size())},
                   {"coins", std::string("1000000000000")},
                   {"jewelString", board},
                   {"boxString", std::string(kEmptyBoard)},
                   {"adConsent", int64_t{1}},
                   {"leavingTime", std::string(kClock)}});  // no time away: no offline offer over the board
    }

    // Plays until the kill moment, then kills the game with no notice. Buying kills may fall in the start-up
    // too; selling kills are timed from the first answer and come soon, so that each one falls among sales.
    void PlayAndKill(Play play) {
        // A board sold out and saved has nothing left to lose, so selling kills come before that.
        const int longest = play == Play::Sales ? 600 : 2500;
        const auto delay = std::chrono::milliseconds(std::uniform_int_distribution<int>(50, longest)(rng));
        auto killAt = Clock::now() + delay;
        ChildProcess game(Command(), ErrPath());
        for (bool first = true;; first = false) {
            if (!game.Send("state\n")) break;
            const auto line =
                game.ReadLine(first && play == Play::Sales ? Clock::now() + std::chrono::seconds(60) : killAt);
            if (!line) break;
            if (first && play == Play::Sales) killAt = Clock::now() + delay;
            // A new jewel level's dialog holds the board until it is closed (a notice when none is open).
            if (!game.Send("press Lustra.UIHide\n" + NextMove(BoardOf(*line), play, rng) + Pause(play, rng))) break;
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
        if (stonesDown) Fail("stones fell without a spending", when, detail.str());
        detail << ", pieces " << before.pieces << "->" << after.pieces << ", merges " << before.missions[0] << "->"
               << after.missions[0] << ", purchases " << before.missions[3] << "->" << after.missions[3] << ", sales "
               << before.missions[4] << "->" << after.missions[4];
        if (play == Play::Bonus) return CompareBonus(before, after, when, detail.str());
        if (after.tickets < before.tickets) Fail("tickets fell without a purchase", when, detail.str());
        if (play == Play::BuysAndMerges) {
            if (after.boardValue < before.boardValue) Fail("board value fell in buys and merges", when, detail.str());
            if (stonesUp) Fail("stones rose without a sale", when, detail.str());
            // A purchase adds a piece and a merge takes one away, each stored with its mission's count.
            if (after.pieces + after.missions[0] - after.missions[3] !=
                before.pieces + before.missions[0] - before.missions[3])
                Fail("a merge or a purchase stored apart from its mission count", when, detail.str());
        } else {
            if (after.pieces + after.missions[4] != before.pieces + before.missions[4])
                Fail("a sale stored apart from its mission count", when, detail.str());
            CompareSales(before, after, when, detail.str());
        }
    }

    // Selling only: each slot keeps its jewel or is emptied, and the stones gained are what the jewels gone pay.
    void CompareSales(const StoredCounters& before, const StoredCounters& after, const std::string& when,
                      const std::string& detail) {
        const auto was = Quillon::Lustra::StoredLists::ParseInts(before.jewelString);
        const auto is = Quillon::Lustra::StoredLists::ParseInts(after.jewelString);
        std::array<int64_t, 7> due{};
        for (size_t i = 0; i < was.size(); ++i) {
            const int32_t now = i < is.size() ? is[i] : 0;
            if (now != 0 && now != was[i]) Fail("a jewel changed with no merge", when, detail);
            if (now == 0 && was[i] > 0 && static_cast<size_t>(was[i]) <= jewels.JewelDataList.size())
                for (int k = 0; k < 7; ++k)
                    due[static_cast<size_t>(k)] += jewels.JewelDataList[static_cast<size_t>(was[i] - 1)].Stone(k);
        }
        bool more = false, fewer = false;
        for (size_t k = 0; k < 7; ++k) {
            more = more || after.stones[k] - before.stones[k] > due[k];
            fewer = fewer || after.stones[k] - before.stones[k] < due[k];
        }
        if (more) Fail("stones rose but the sold jewel is back", when, detail);
        if (fewer) Fail("a jewel is gone but its stones are not stored", when, detail);
        // A question still open is about a jewel still on the board.
        if (after.sellAsk > 0 &&
            (static_cast<size_t>(after.sellAsk) > is.size() || is[static_cast<size_t>(after.sellAsk - 1)] == 0))
            Fail("a sale question is stored without its jewel", when, detail);
    }

    // The bonus gift only: a gift is taken whole (the same stones of every kind, a whole number of base gifts),
    // and rubies spent on a raise are stored with the raise, kept in the open gift or in the stones it gave.
    void CompareBonus(const StoredCounters& before, const StoredCounters& after, const std::string& when,
                      const std::string& detail) {
        const int64_t gained = after.stones[0] - before.stones[0];
        bool whole = gained % kBonusBase == 0;
        for (size_t k = 1; k < 7; ++k) whole = whole && after.stones[k] - before.stones[k] == gained;
        if (!whole) Fail("a bonus gift was not stored whole", when, detail);
        if (after.tickets < before.tickets && gained == 0 && after.bonusOpen < 2)
            Fail("rubies spent on a raise that is not stored", when,
                 detail + ", open " + std::to_string(before.bonusOpen) + "->" + std::to_string(after.bonusOpen));
        if (after.bonusOpen < 0 || after.bonusOpen > 6) Fail("an open gift out of range", when, detail);
    }

    // One kill: play, kill, check the file, the counterparts across the kill and across the next start.
    void KillOnce(Play play, int index) {
        const std::string when = "kill " + std::to_string(index);
        const StoredCounters before = LustraTest::CountersOf(LustraTest::ReadPrefs(Db()));
        PlayAndKill(play);
        const std::string integrity = LustraTest::IntegrityCheck(Db());
        if (integrity != "ok") Fail("integrity check", when, ": " + integrity);
        const StoredCounters killed = LustraTest::CountersOf(LustraTest::ReadPrefs(Db()));
        changedSaves += killed.jewelString != before.jewelString || killed.stones != before.stones ||
                        killed.tickets != before.tickets;
        if (std::getenv("DBG"))
            std::printf("%s: %s s0=%lld -> %s s0=%lld\n", when.c_str(), before.jewelString.c_str(),
                        (long long)before.stones[0], killed.jewelString.c_str(), (long long)killed.stones[0]);
        Compare(before, killed, play, when);
        if (!StartsCleanly(when)) return NewSave(firstBoard);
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
    NewSave(kEmptyBoard);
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
    std::string full;  // twenty slots of jewels in pairs, laid out again before each kill
    for (int i = 0; i < 20; ++i) full += (i ? "," : "") + std::to_string(i / 2 + 1);
    NewSave(full);
    const int kills = KillsPerTest();
    for (int i = 0; i < kills; ++i) {
        LustraTest::WritePrefs(Db(), {{"jewelString", full}, {"boxString", std::string()}});
        KillOnce(Play::Sales, i);
    }
    EXPECT_GT(changedSaves, 0) << "no kill came after a save of the play: the loop tested nothing";
    Report(kills);
}

// Each run starts with the bonus button due at the next payment and rubies for many raises.
TEST_F(CrashLoop, BonusRaisesAreStoredWithTheirRubies) {
    NewSave("1,2,3,4,5,6,7,8");
    const int kills = KillsPerTest();
    for (int i = 0; i < kills; ++i) {
        LustraTest::WritePrefs(Db(), {{"bounsAutoShowCount", int64_t{kSlots * 180}},
                                      {"tickets", int64_t{1000000}},
                                      {"bestUnlock", int64_t{25}}});
        KillOnce(Play::Bonus, i);
    }
    EXPECT_GT(changedSaves, 0) << "no kill came after a save of the play: the loop tested nothing";
    Report(kills);
}

namespace {

// Runs a start and `script` under strace, counting its syncs, or killing it at sync `killAt` (0: no kill).
int StraceFirstStart(const std::string& dataDir, int killAt, const std::string& tracePath,
                     const std::string& script = "state\n") {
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
    traced.Send(script);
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

// The exploit empties the board and pays its stones: a kill at any sync of a run that exploits leaves the old run
// untouched or the new one with every stone, never the empty board without them.
TEST_F(CrashLoop, AKillAtAnySyncOfAnExploitKeepsTheOldRunOrTheNewOneWithItsStones) {
    ASSERT_TRUE(std::filesystem::exists("/usr/bin/strace")) << "strace is missing: run scripts/install-deps.sh";
    const std::string board = "24,20,3,0,0,0,0,0";
    const std::string script =
        "advance 1.5\npress MainUIManager.BtnShowTreasureUI\npress TreasureManager.BtnExploit\n"
        "press ExploitManager.BtnExploit\nadvance 1\nstate\n";
    const auto setUp = [&] {
        std::filesystem::remove_all(dir.path);
        std::filesystem::create_directories(dir.path);
        if (!StartsCleanly("setting up")) return false;
        LustraTest::WritePrefs(Db(), {{"guide", int64_t{5}},
                                      {"adConsent", int64_t{1}},     // answered: no consent form over the board
                                      {"AutoShowRate", int64_t{1}},  // the rating window was offered before
                                      {"dailyRewardTime", std::string("3_15")},
                                      {"dailyRewardYear", int64_t{2026}},  // claimed today: no daily window
                                      {"pillows", int64_t{kSlots}},
                                      {"lastUnlock", int64_t{24}},
                                      {"bestUnlock", int64_t{24}},
                                      {"leavingTime", std::string(kClock)},
                                      {"jewelString", board},
                                      {"boxString", std::string(kEmptyBoard)}});
        return true;
    };
    // r = 3: 3 x (24 + the stones of levels 24, 20 and 3: 169, 69 and 2 of every kind).
    const std::array<std::string, 7> yields = {"792", "792", "792", "792", "792", "792", "792"};
    ASSERT_TRUE(setUp());
    const std::string counted = dir.str() + "/count.trace";
    ASSERT_EQ(StraceFirstStart(dir.str(), 0, counted, script), 0) << "strace cannot trace here";
    const int syncs = SyncCount(counted);
    ASSERT_GT(syncs, 0);
    int newRuns = 0;
    for (int n = 1; n <= syncs; ++n) {
        const std::string when = "sync " + std::to_string(n) + " of " + std::to_string(syncs);
        if (!setUp()) continue;
        if (StraceFirstStart(dir.str(), n, dir.str() + "/kill.trace", script) != -SIGKILL) {
            Fail("the sync to kill at never came", when);
            continue;
        }
        const auto prefs = LustraTest::ReadPrefs(Db());
        const auto value = [&prefs](const std::string& key) {
            const auto found = prefs.find(key);
            return found == prefs.end() ? std::string() : found->second;
        };
        bool paid = true, unpaid = true;
        for (size_t k = 0; k < 7; ++k) {
            paid = paid && value("stone" + std::to_string(k)) == yields[k];
            unpaid =
                unpaid && (value("stone" + std::to_string(k)).empty() || value("stone" + std::to_string(k)) == "0");
        }
        const bool oldRun = value("lastUnlock") == "24" && value("jewelString") == board && unpaid &&
                            (value("exploit").empty() || value("exploit") == "0");
        const bool newRun = value("lastUnlock") == "1" && value("jewelString") == kEmptyBoard && paid &&
                            value("exploit") == "1" && value("coins") == "50000";
        newRuns += newRun;
        if (!oldRun && !newRun)
            Fail("a kill left neither the old run nor the new one with its stones", when,
                 ": lastUnlock " + value("lastUnlock") + ", board " + value("jewelString") + ", stone0 " +
                     value("stone0") + ", exploit " + value("exploit"));
        StartsCleanly(when);
    }
    EXPECT_GT(newRuns, 0) << "no kill came after the exploit was stored: the loop tested nothing";
    Report(syncs);
}

namespace {

// Something shown and still pending when the game is saved and killed: the next start shows it again, or it
// was paid. `open` plays up to the moment it is on screen, `take` is what the player presses when it is shown
// again, and `counter` is the state field the reward pays into.
struct PendingCase {
    const char* name;
    std::map<std::string, LustraTest::StoredValue> save;
    std::string open;
    std::string take;
    const char* counter;
};

const std::string kVideo = "ads fill 1\nadvance 5\n";

std::vector<PendingCase> PendingCases() {
    const LustraTest::StoredValue away = std::to_string(std::stoll(kClock) - 7200);
    return {
        {"the offline offer", {{"leavingTime", away}}, "advance 1\n", "press OfflineEarning.ClaimClick\n", "coins"},
        {"the offline offer doubled by a video",
         {{"leavingTime", away}},
         kVideo + "press OfflineEarning.DoubleClaimClick\nvideo earn\nadvance 0.5\n",
         "press OfflineEarning.ClaimClick\n",
         "coins"},
        {"the bonus button",
         {{"bounsAutoShowCount", int64_t{kSlots * 180}}, {"bestUnlock", int64_t{25}}},
         "advance 3\n",
         "press BounsManager.UIShow\npress BounsManager.UIHide\n",
         "stone0"},
        {"the bonus gift raised",
         {{"bounsAutoShowCount", int64_t{kSlots * 180}}, {"bestUnlock", int64_t{25}}, {"tickets", int64_t{100}}},
         "advance 3\npress BounsManager.UIShow\npress BounsManager.RubyDoubleBtn\n",
         "press BounsManager.UIHide\n",
         "stone0"},
        {"the free rubies", {}, kVideo + "press MainUIManager.ShowAds\nvideo earn\nadvance 0.5\n", "", "tickets"},
        // The best jewel (level 8, slot 7) dropped on the sack: the sale is asked before it pays.
        {"the sale question", {}, "advance 1\ndrag 7 sell\n", "press SellConfirm.BtnSell\n", "stone0"},
    };
}

double Field(const std::string& state, const char* name) {
    const std::string key = std::string("\"") + name + "\":";
    const size_t at = state.find(key);
    return at == std::string::npos ? -1 : std::strtod(state.c_str() + at + key.size(), nullptr);
}

}  // namespace

// Each case twice, saved by the autosave and by a pause, then killed: what it paid, seen again and taken, is at
// least what the player gets when taking it at once.
TEST_F(CrashLoop, ShownThenPendingIsShownAgainOrPaidAfterASaveAndAKill) {
    const auto run = [&](const std::string& script) {
        ChildProcess game(Command(), ErrPath());
        game.Send(script);
        game.CloseInput();
        std::string last;
        while (const auto line = game.ReadLine(Clock::now() + std::chrono::seconds(60))) last = *line;
        game.Wait();
        return last;
    };
    int cases = 0;
    for (const PendingCase& c : PendingCases()) {
        for (const char* save : {"advance 31\n", "pause\n"}) {
            const std::string when =
                std::string(c.name) + ", saved by " + (save[0] == 'a' ? "the autosave" : "a pause");
            ++cases;
            NewSave("1,2,3,4,5,6,7,8");
            LustraTest::WritePrefs(Db(), c.save);
            const std::string start = run("state\n");
            const double before = Field(start, c.counter);
            // Taken at once, on a copy of the same save: what the offer is worth.
            const std::filesystem::path copy = dir.path / "copy";
            std::filesystem::create_directories(copy);
            for (const char* file : {"lustra.db", "lustra.db-wal", "lustra.db-shm"})
                if (std::filesystem::exists(dir.path / file)) std::filesystem::copy_file(dir.path / file, copy / file);
            const std::string taken = [&] {
                ChildProcess game(
                    {Executable(), "--headless", "--data-dir", copy.string(), "--clock", kClock, "--script", "-"},
                    ErrPath());
                game.Send(c.open + c.take + "advance 4\nstate\nquit\n");
                game.CloseInput();
                std::string last;
                while (const auto line = game.ReadLine(Clock::now() + std::chrono::seconds(60))) last = *line;
                game.Wait();
                return last;
            }();
            std::filesystem::remove_all(copy);
            const double worth = Field(taken, c.counter) - before;
            if (worth <= 0) {
                Fail("taken at once it paid nothing: the case tests nothing", when, ": " + taken.substr(0, 200));
                continue;
            }
            run(c.open + save + "kill\n");
            const std::string after = run("advance 1\n" + c.take + "advance 4\nstate\n");
            const double got = Field(after, c.counter) - before;
            if (got < worth)
                Fail("lost by a save and a kill", when,
                     ": " + std::string(c.counter) + " +" + std::to_string(got) + " where taking it at once gave +" +
                         std::to_string(worth));
        }
    }
    Report(cases);
}

namespace {

// An action the player sees done, then a kill with no save of its own: the store holds the whole action.
struct KilledCase {
    const char* name;
    std::map<std::string, LustraTest::StoredValue> save;
    std::vector<std::string> options;  // more of the command line, such as a screen wide enough for a button
    std::string script;
    std::vector<const char*> keys;  // the stored keys compared, in this order
    std::string stored;             // what they hold after the kill
};

std::vector<KilledCase> KilledCases() {
    // Jewels up to level 8 made: level 6, 4 594 coins, is the best buy; an empty board pays no income meanwhile.
    const std::map<std::string, LustraTest::StoredValue> rich = {
        {"lastUnlock", int64_t{8}}, {"bestUnlock", int64_t{8}}, {"coins", std::string("1000000000")}};
    auto merge = rich;
    merge.insert_or_assign("lastUnlock", int64_t{3});
    merge.insert_or_assign("bestUnlock", int64_t{3});
    merge.insert_or_assign("foundDays", std::string("20000,20001,20002"));
    merge.insert_or_assign("jewelString", std::string("3,3,0,0,0,0,0,0"));
    const std::vector<const char*> bought = {"coins", "jewelString", "boxString"};
    std::string days = "20000,20001,20002,20527";  // one a level of the table's 50
    for (int level = 5; level <= 50; ++level) days += ",0";
    return {
        {"the best buy on the main screen",
         rich,
         {"--screen", "2340x1080"},
         "advance 1\npress BestBuyButton.BtnBestBuy\n",
         bought,
         "999995406 6,0,0,0,0,0,0,0 0,0,0,0,0,0,0,0"},
        {"the best buy in the shop",
         rich,
         {},
         "advance 1\npress MainUIManager.ShowJewelShop\nadvance 0.5\npress JewelShop.BestBuy\n",
         bought,
         "999995406 0,0,0,0,0,0,0,0 6,0,0,0,0,0,0,0"},
        {"reduced motion switched on",
         rich,
         {},
         "advance 1\npress SettingManager.UIShow\nadvance 0.5\npress SettingManager.BtnMotion\n",
         {"ReduceMotion"},
         "1"},
        // Killed inside the merge's animation: the new level, its found day (day 20527) and the jewel together.
        {"a merge finding a new level",
         merge,
         {},
         "advance 1\ndrag 0 1\nadvance 0.05\n",
         {"jewelString", "bestUnlock", "foundDays"},
         "0,4,0,0,0,0,0,0 4 " + days},
    };
}

}  // namespace

TEST_F(CrashLoop, KilledRightAfterAnActionTheStoreHoldsItWhole) {
    int cases = 0;
    for (const KilledCase& c : KilledCases()) {
        ++cases;
        NewSave(kEmptyBoard);
        LustraTest::WritePrefs(Db(), {{"AutoShowRate", int64_t{1}}});  // no rating window in front
        LustraTest::WritePrefs(Db(), c.save);
        std::vector<std::string> command = Command();
        command.insert(command.begin() + 1, c.options.begin(), c.options.end());
        ChildProcess game(command, ErrPath());
        game.Send(c.script + "kill\n");
        game.CloseInput();
        while (game.ReadLine(Clock::now() + std::chrono::seconds(60))) {
        }
        if (game.Wait() != -SIGKILL) Fail("the game was not killed", c.name);
        const auto prefs = LustraTest::ReadPrefs(Db());
        std::string stored;
        for (const char* key : c.keys) {
            const auto found = prefs.find(key);
            stored += (stored.empty() ? "" : " ") + (found == prefs.end() ? std::string("-") : found->second);
        }
        if (stored != c.stored) Fail("the store lost part of an action", c.name, ": " + stored + ", not " + c.stored);
        StartsCleanly(c.name);
    }
    Report(cases);
}

namespace {

bool Exec(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    const bool done = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                      sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return done;
}

}  // namespace

// An older save still holds the side tables: a kill at any sync of the start that moves them out leaves the save
// whole with its progress, and the next start finishes the move with every old event under its id.
TEST_F(CrashLoop, AKillAtAnySyncOfMovingTheOldSideTablesOutLosesNothing) {
    ASSERT_TRUE(std::filesystem::exists("/usr/bin/strace")) << "strace is missing: run scripts/install-deps.sh";
    const std::string side = dir.str() + "/lustra-side.db";
    const auto setUp = [&] {
        std::filesystem::remove_all(dir.path);
        std::filesystem::create_directories(dir.path);
        if (!StartsCleanly("setting up")) return false;
        for (const char* file : {"", "-wal", "-shm"}) std::filesystem::remove(side + file);
        LustraTest::WritePrefs(Db(), {{"tickets", int64_t{77}}});
        return Exec(
            Db(),
            "CREATE TABLE analytics_events(id INTEGER PRIMARY KEY, time REAL NOT NULL, name TEXT NOT NULL, "
            "parameter TEXT NOT NULL, value REAL NOT NULL);"
            "CREATE TABLE analytics_user(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
            "CREATE TABLE pending_reminders(id INTEGER PRIMARY KEY, time REAL NOT NULL, channel TEXT NOT NULL, "
            "title TEXT NOT NULL, text TEXT NOT NULL);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) INSERT INTO "
            "analytics_events(time, name, parameter, value) SELECT 1773576000 + i, 'loading' || i, 'x', 1 FROM n");
    };
    ASSERT_TRUE(setUp());
    const std::string counted = dir.str() + "/count.trace";
    ASSERT_EQ(StraceFirstStart(dir.str(), 0, counted), 0) << "strace cannot trace here";
    const int syncs = SyncCount(counted);
    ASSERT_GT(syncs, 0);
    for (int n = 1; n <= syncs; ++n) {
        const std::string when = "sync " + std::to_string(n) + " of " + std::to_string(syncs);
        if (!setUp()) {
            Fail("the old save could not be laid out", when);
            continue;
        }
        if (StraceFirstStart(dir.str(), n, dir.str() + "/kill.trace") != -SIGKILL) {
            Fail("the sync to kill at never came", when);
            continue;
        }
        if (const std::string integrity = LustraTest::IntegrityCheck(Db()); integrity != "ok")
            Fail("integrity check", when, ": " + integrity);
        if (!StartsCleanly(when)) continue;
        if (LustraTest::Query(Db(), "SELECT value FROM prefs WHERE key = 'tickets'") != std::vector<std::string>{"77"})
            Fail("the progress is gone", when);
        if (LustraTest::Query(Db(), "SELECT name FROM sqlite_master WHERE type = 'table'") !=
            std::vector<std::string>{"prefs"})
            Fail("the old tables are still in the save", when);
        if (LustraTest::Query(side, "SELECT name FROM analytics_events WHERE id = 2999") !=
            std::vector<std::string>{"loading2999"})
            Fail("an old event was lost", when);
    }
    Report(syncs);
}

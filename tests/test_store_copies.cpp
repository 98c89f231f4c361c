// Two copies of the game on one save, and the driver's kill: a copy that is refused the save never removes a
// file of the copy that plays, and a kill is a real one, with nothing flushed or closed on the way out.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "ChildProcess.h"
#include "GameHarness.h"
#include "StoreProbe.h"
#include "test_store_kit.h"

using LustraTest::ChildProcess;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

namespace {

constexpr const char* kClock = "1773576000";
// Past the consent form, two purchases, and the state that shows them.
constexpr const char* kSession =
    "consent agree\nadvance 1\npress MainUIManager.BtnBuyStone\nadvance 0.5\n"
    "press MainUIManager.BtnBuyStone\nadvance 0.5\nstate\n";

std::vector<std::string> Game(const LustraTest::TempDir& dir) {
    return {LUSTRA_EXE, "--headless", "--data-dir", dir.str(), "--clock", kClock, "--script", "-"};
}

std::string Text(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The pieces on the stored board, read as the file lies on disk.
int64_t StoredPieces(const LustraTest::TempDir& dir) {
    return LustraTest::CountersOf(LustraTest::ReadPrefs(dir.str() + "/lustra.db")).pieces;
}

// The processes strace has started so far.
std::vector<pid_t> TracedChildren(pid_t tracer) {
    std::ifstream children("/proc/" + std::to_string(tracer) + "/task/" + std::to_string(tracer) + "/children");
    std::vector<pid_t> pids;
    for (pid_t child = 0; children >> child;) pids.push_back(child);
    return pids;
}

// Whether `pid` has the save's lock file open: past its look at the folder, at its lock.
bool HoldsLockFile(pid_t pid) {
    std::error_code ec;
    for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
        const fs::path target = fs::read_symlink(fd.path(), ec);
        if (!ec && target.filename() == "lustra.db.lock") return true;
    }
    return false;
}

}  // namespace

// A second copy slowed between its start and its lock: the first copy starts and plays in that gap, the second is
// refused, and the first copy's session survives a kill whole (it lives in the journal the second copy saw appear).
TEST(TwoCopies, ACopySlowedAtItsLockLeavesTheOtherCopysSaveWhole) {
    ASSERT_TRUE(fs::exists("/usr/bin/strace")) << "strace is missing: run scripts/install-deps.sh";
    LustraTest::TempDir dir;
    ASSERT_EQ(StoreTest::RunGame("--data-dir " + dir.str()).status, 0);  // an existing save, closed cleanly
    ASSERT_FALSE(fs::exists(dir.path / "lustra.db-wal"));
    ChildProcess slowed({"/usr/bin/strace", "-f", "-qq", "-o", dir.str() + "/slowed.trace", "-e", "trace=flock", "-e",
                         "inject=flock:delay_enter=4000000", "-E", "ASAN_OPTIONS=detect_leaks=0", LUSTRA_EXE,
                         "--headless", "--data-dir", dir.str(), "--clock", kClock, "--script", "-"},
                        dir.str() + "/slowed.txt");
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    const auto atItsLock = [&] {
        for (const pid_t child : TracedChildren(slowed.Pid()))
            if (HoldsLockFile(child)) return true;
        return false;
    };
    while (Clock::now() < deadline && !atItsLock()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(atItsLock()) << "the slowed copy never reached its lock: " << Text(dir.path / "slowed.txt");

    ChildProcess playing(Game(dir), dir.str() + "/playing.txt");
    ASSERT_TRUE(playing.Send("state\n"));
    ASSERT_TRUE(playing.ReadLine(Clock::now() + std::chrono::seconds(60)))
        << "the copy that should play did not start: " << Text(dir.path / "playing.txt");
    slowed.CloseInput();
    EXPECT_EQ(slowed.Wait(), 3) << Text(dir.path / "slowed.txt");
    EXPECT_NE(Text(dir.path / "slowed.txt").find("another copy of Lustra"), std::string::npos)
        << Text(dir.path / "slowed.txt");

    ASSERT_TRUE(playing.Send(kSession));
    const auto state = playing.ReadLine(Clock::now() + std::chrono::seconds(60));
    ASSERT_TRUE(state) << Text(dir.path / "playing.txt");
    playing.Kill();
    playing.Wait();
    EXPECT_EQ(LustraTest::IntegrityCheck(dir.str() + "/lustra.db"), "ok");
    EXPECT_EQ(StoredPieces(dir), 2) << "the playing copy's purchases are gone";
    EXPECT_EQ(StoreTest::RunGame("--data-dir " + dir.str()).status, 0);
    EXPECT_EQ(StoredPieces(dir), 2);
}

// Copies started at the same moment on a new folder: one plays, the others are refused, and what the one plays
// is stored.
TEST(TwoCopies, StartedAtOnceOnANewFolderExactlyOnePlaysAndKeepsItsSave) {
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        LustraTest::TempDir dir;
        std::vector<std::unique_ptr<ChildProcess>> copies;
        for (int i = 0; i < 3; ++i)
            copies.push_back(
                std::make_unique<ChildProcess>(Game(dir), dir.str() + "/copy" + std::to_string(i) + ".txt"));
        int playing = -1, refused = 0;
        for (size_t i = 0; i < copies.size(); ++i) {
            copies[i]->Send("state\n");
            if (copies[i]->ReadLine(Clock::now() + std::chrono::seconds(60))) {
                EXPECT_EQ(playing, -1) << "two copies play on one save";
                playing = static_cast<int>(i);
            } else {
                refused += copies[i]->Wait() == 3;
            }
        }
        ASSERT_NE(playing, -1) << "no copy plays: " << Text(dir.path / "copy0.txt") << Text(dir.path / "copy1.txt");
        EXPECT_EQ(refused, 2);
        auto& player = *copies[static_cast<size_t>(playing)];
        ASSERT_TRUE(player.Send(kSession));
        ASSERT_TRUE(player.ReadLine(Clock::now() + std::chrono::seconds(60)));
        player.Kill();
        player.Wait();
        EXPECT_EQ(LustraTest::IntegrityCheck(dir.str() + "/lustra.db"), "ok");
        EXPECT_EQ(StoredPieces(dir), 2);
    }
}

// The driver's kill ends the run as a phone's system does: by SIGKILL, with the write-ahead journal still beside
// the store (a closed store would have merged and removed it), and no line after it runs.
TEST(DriverKill, IsARealKill) {
    LustraTest::TempDir dir;
    ChildProcess game(Game(dir), dir.str() + "/err.txt");
    game.Send(std::string(kSession) + "kill\nstate\n");
    game.CloseInput();
    int lines = 0;
    while (game.ReadLine(Clock::now() + std::chrono::seconds(60))) ++lines;
    EXPECT_EQ(game.Wait(), -SIGKILL) << Text(dir.path / "err.txt");
    EXPECT_EQ(lines, 1) << "the state before the kill is printed, the one after it is not";
    EXPECT_TRUE(fs::exists(dir.path / "lustra.db-wal")) << "the store was closed on the way out";
    EXPECT_EQ(StoredPieces(dir), 2);
}

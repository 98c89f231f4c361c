// One game per save: a second copy on the same save is refused before it reads or writes the store.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "GameHarness.h"
#include "test_store_kit.h"

using namespace StoreTest;

namespace {

Quillon::Lustra::HeadlessGame::Options On(const LustraTest::TempDir& dir) {
    Quillon::Lustra::HeadlessGame::Options options;
    options.dataDir = dir.str();
    options.clock = LustraTest::kClock;
    options.assetDir = LUSTRA_ASSET_DIR;
    return options;
}

// The store file and its journal: what a refused copy must leave alone.
std::map<std::string, std::string> StoreBytes(const LustraTest::TempDir& dir) {
    auto files = Contents(dir.path);
    files.erase("lustra.db.lock");
    files.erase("lustra.db-shm");  // shared memory: readers' marks, not the save
    return files;
}

}  // namespace

TEST(StoreLock, ASecondGameInTheSameProcessIsRefused) {
    LustraTest::TempDir dir;
    auto first = std::make_unique<Quillon::Lustra::HeadlessGame>(On(dir));
    first->prefs().SetString("coins", "123");
    const auto before = StoreBytes(dir);
    try {
        Quillon::Lustra::HeadlessGame second(On(dir));
        ADD_FAILURE() << "two games on one save";
    } catch (const Engine::Sqlite::StoreError& e) {
        EXPECT_NE(std::string(e.what()).find("another copy of Lustra"), std::string::npos) << e.what();
    }
    EXPECT_EQ(StoreBytes(dir), before);
    EXPECT_EQ(first->prefs().GetString("coins", ""), "123");
    first.reset();
    Quillon::Lustra::HeadlessGame again(On(dir));  // the lock goes with the game that held it
    EXPECT_EQ(again.prefs().GetString("coins", ""), "123");
}

TEST(StoreLock, ASecondCopyOfTheGameExitsWithoutTouchingTheStore) {
    LustraTest::TempDir dir;
    const std::string out = dir.str() + "/first.txt";
    const std::string command =
        std::string(LUSTRA_EXE) + " --headless --data-dir " + dir.str() + " --script - >" + out + " 2>&1";
    FILE* first = popen(command.c_str(), "w");
    ASSERT_NE(first, nullptr);
    fputs("prefs firstLoad\n", first);
    fflush(first);
    // The answer shows the first copy is past its start and holds the save.
    for (int wait = 0; wait < 600 && ReadBytes(out).empty(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_FALSE(ReadBytes(out).empty());
    auto before = StoreBytes(dir);
    before.erase("first.txt");
    const GameRun second = RunGame("--data-dir " + dir.str());
    EXPECT_EQ(second.status, 3);
    EXPECT_EQ(std::count(second.err.begin(), second.err.end(), '\n'), 1) << second.err;
    EXPECT_NE(second.err.find("another copy of Lustra is already playing on it"), std::string::npos) << second.err;
    auto after = StoreBytes(dir);
    after.erase("first.txt");
    EXPECT_EQ(after, before);
    fputs("quit\n", first);
    EXPECT_EQ(pclose(first), 0) << ReadBytes(out);
}

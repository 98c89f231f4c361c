// A full disk: refused at start with nothing left behind; during play the game goes on, keeps what it could not
// write, tells the player once, and writes it all when there is room again.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "GameHarness.h"
#include "platform/sqlite/SqlitePrefs.h"
#include "services/TipsManager.h"
#include "test_store_kit.h"

namespace fs = std::filesystem;
using namespace StoreTest;

namespace {

// A small tmpfs of our own, so filling it touches nothing else.
class FullDisk : public ::testing::Test {
protected:
    LustraTest::TempDir mountPoint;
    fs::path save = mountPoint.path / "save";
    bool mounted = false;

    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
        if (mount("tmpfs", mountPoint.str().c_str(), "tmpfs", 0, "size=2m") != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        mounted = true;
        fs::create_directory(save);
    }
    void TearDown() override {
        if (mounted) umount2(mountPoint.str().c_str(), MNT_DETACH);
    }
    void Fill() {
        std::ofstream filler(mountPoint.path / "filler", std::ios::binary);
        const std::string block(65536, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
    }
    void Free() { fs::remove(mountPoint.path / "filler"); }
    Quillon::Lustra::HeadlessGame::Options Options() const {
        Quillon::Lustra::HeadlessGame::Options options;
        options.dataDir = save.string();
        options.clock = LustraTest::kClock;
        options.assetDir = LUSTRA_ASSET_DIR;
        return options;
    }
};

int TimesTold() {
    const auto& shown = UniversalPlugins::CommonToolComponents::TipsManager::instance->shown;
    return static_cast<int>(
        std::count(shown.begin(), shown.end(), "Could not save your progress. Free up some storage space."));
}

}  // namespace

TEST_F(FullDisk, TheStartIsRefusedAndLeavesNothingBehind) {
    { Quillon::Lustra::HeadlessGame game(Options()); }  // a save made while there was room
    fs::create_directory(mountPoint.path / "new");
    Fill();
    for (const std::string folder : {"save", "new"}) {
        SCOPED_TRACE(folder);
        const auto before = Contents(mountPoint.path / folder);
        const GameRun run = RunGame("--data-dir " + (mountPoint.path / folder).string());
        EXPECT_EQ(run.status, 3) << run.err;
        EXPECT_NE(run.err.find("the disk is full"), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(Contents(mountPoint.path / folder), before);
    }
}

TEST_F(FullDisk, PlayGoesOnAndTheSaveCatchesUp) {
    auto game = std::make_unique<Quillon::Lustra::HeadlessGame>(Options());
    game->Advance(1);
    Fill();
    const std::string board(400000, '5');  // more than any room left in the journal
    EXPECT_NO_THROW(game->prefs().SetString("probe", board));
    game->Advance(20);  // autosaves and the tip
    EXPECT_EQ(TimesTold(), 1);
    EXPECT_NO_THROW(game->prefs().SetInt("probe2", 2));
    game->Advance(20);
    EXPECT_EQ(TimesTold(), 1);  // one run of failures, one tip
    EXPECT_EQ(game->prefs().GetString("probe", ""), board);

    Free();
    game->prefs().SetInt("probe3", 3);
    Fill();
    game->prefs().SetString("probe", board + "6");
    game->Advance(1);
    EXPECT_EQ(TimesTold(), 2);  // failing again after a success: told again
    Free();
    game->runtime().Quit();
    game.reset();
    Quillon::Lustra::HeadlessGame again(Options());
    EXPECT_EQ(again.prefs().GetString("probe", "").size(), board.size() + 1);
    EXPECT_EQ(again.prefs().GetInt("probe2", 0), 2);
    EXPECT_EQ(again.prefs().GetInt("probe3", 0), 3);
}

// The disk fills between a new save's start and its first write: nothing is put in place, what waits answers reads,
// and all of it goes to disk in place once there is room.
TEST_F(FullDisk, ANewSaveKeepsItsFirstWritesUntilThereIsRoom) {
    const std::string path = (save / Engine::Sqlite::SqlitePrefs::kFileName).string();
    const std::string board(400000, '5');
    int told = 0;
    {
        Engine::Sqlite::SqlitePrefs prefs(path);
        prefs.OnSaveFailed([&](Engine::Prefs::Failure) { ++told; });
        Fill();
        EXPECT_NO_THROW(prefs.SetString("probe", board));
        EXPECT_EQ(told, 1);
        EXPECT_EQ(prefs.GetString("probe", ""), board);
        EXPECT_FALSE(prefs.HasKey("coins"));
        EXPECT_FALSE(fs::exists(path));
        Free();
        prefs.SetInt("probe2", 2);
        EXPECT_TRUE(fs::exists(path));
        EXPECT_EQ(told, 1);
    }
    Engine::Sqlite::SqlitePrefs again(path);
    EXPECT_EQ(again.GetString("probe", ""), board);
    EXPECT_EQ(again.GetInt("probe2", 0), 2);
}

// Sharing: the best jewel's picture lands in the pictures folder with a tip saying where, the invitation goes to
// the clipboard with a tip, and a missing picture shares nothing.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "GameHarness.h"
#include "core/ConfigManager.h"
#include "platform/desktop/DesktopShare.h"
#include "progression/MissionData.h"
#include "services/SettingManager.h"
#include "services/ShareManager.h"
#include "services/TipsManager.h"
#include "test_store_kit.h"

using namespace LustraTest;
using namespace Quillon::Lustra;

namespace {

class Share : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        setenv("XDG_PICTURES_DIR", pictures.str().c_str(), 1);
    }
    void TearDown() override { unsetenv("XDG_PICTURES_DIR"); }
    ShareManager& share() { return *ShareManager::instance; }
    std::vector<std::string>& tips() { return TipsManager::instance->shown; }
    // The bytes of the picture that the best jewel of level 12 shares.
    std::string Picture12() {
        return StoreTest::ReadBytes(rt().resources.PicturePath(ConfigManager::instance->JewelDataList[11].shareImg));
    }
    TempDir pictures;
};

namespace fs = std::filesystem;

}  // namespace

TEST_F(Share, TheBestJewelsPictureGoesToThePicturesFolderWithATipSayingWhere) {
    data().lastUnlock = 12;
    share().ShareImg();
    const std::string target = pictures.str() + "/lustra-share_12.png";
    ASSERT_TRUE(std::filesystem::exists(target));
    EXPECT_EQ(
        std::filesystem::file_size(target),
        std::filesystem::file_size(rt().resources.PicturePath(ConfigManager::instance->JewelDataList[11].shareImg)));
    EXPECT_EQ(game->share().shared, std::vector<std::string>{"picture " + target});
    ASSERT_FALSE(tips().empty());
    EXPECT_EQ(tips().back(), "Picture saved to " + target);
}

TEST_F(Share, TheInvitationGoesToTheClipboardWithATip) {
    share().ShareString();
    const std::string expected =
        "Merge sparkling jewels with me in Lustra! Get it here:  Google Play  "
        "https://play.google.com/store/apps/details?id=games.quillon.lustra  App Store  "
        "https://apps.apple.com/app/id6740215512";
    const auto* clipboard = dynamic_cast<Engine::Desktop::MemoryClipboard*>(game->share().clipboard);
    ASSERT_NE(clipboard, nullptr);
    EXPECT_EQ(clipboard->text, expected);
    ASSERT_FALSE(tips().empty());
    EXPECT_EQ(tips().back(), "Invitation copied to the clipboard");
}

TEST_F(Share, AMissingPictureSharesNothingAndSaysSo) {
    ConfigManager::instance->JewelDataList[0].shareImg = "no_such_picture";
    data().lastUnlock = 1;
    share().ShareImg();
    EXPECT_TRUE(game->share().shared.empty());
    EXPECT_TRUE(std::filesystem::is_empty(pictures.path));
    ASSERT_FALSE(tips().empty());
    EXPECT_EQ(tips().back(), "This jewel's picture could not be found");
}

// The settings carry the invitation's button where the platform can share; pressing it shares and counts.
TEST_F(Share, TheSettingsInviteFriendsWhereSharingExists) {
    for (const bool canShare : {true, false}) {
        SCOPED_TRACE(canShare);
        Reinstall();
        if (!canShare) rt().services.share = nullptr;
        ASSERT_TRUE(Press("SettingManager.UIShow"));
        Advance(1);
        Engine::GameObject& button = *SettingManager::instance->ShareBtn;
        ASSERT_EQ(button.activeInHierarchy(), canShare);
        if (!canShare) continue;
        EXPECT_TRUE(rt().input.IsInFront(*button.GetComponent<Engine::Button>()));
        const int shares = MissionData::GetBalance(MissionData::kDailyClaims);
        ASSERT_TRUE(Press("ShareManager.ShareString"));
        EXPECT_EQ(game->share().shared.size(), 1u);
        EXPECT_EQ(MissionData::GetBalance(MissionData::kDailyClaims), shares + 1) << "an invitation counts as a share";
    }
}

namespace {

// A phone's or a browser's share sheet: it shows for itself, and some take no pictures.
class SheetOnly final : public Engine::ShareSheet {
public:
    explicit SheetOnly(bool takesPictures) : pictures(takesPictures) {}
    PictureShare SharePicture(const std::string& pngFile) override {
        shared.push_back("picture " + pngFile);
        return {PictureShare::Outcome::Sent, ""};
    }
    Engine::SharedText ShareText(const std::string& text) override {
        shared.push_back("text " + text);
        return Engine::SharedText::Sheet;
    }
    bool SharesPictures() const override { return pictures; }
    bool pictures;
    std::vector<std::string> shared;
};

}  // namespace

// A sheet that shows for itself gets no tip about a clipboard; where it takes no pictures, the new-jewel dialog has
// no share button, while the settings still invite friends.
TEST_F(Share, ASheetOfTheSystemIsNotToldAsTheClipboardAndTakesPicturesOnlyWhereItCan) {
    for (const bool takesPictures : {true, false}) {
        SCOPED_TRACE(takesPictures);
        Reinstall();
        SheetOnly sheet(takesPictures);
        rt().services.share = &sheet;
        Place(1, 0);
        Place(1, 1);
        Advance(0.5);
        Drag(0, 1);
        Advance(1.5);  // the new-jewel dialog's buttons have come
        EXPECT_EQ(Press("ShareManager.ShareImg"), takesPictures);
        ASSERT_TRUE(Press("Lustra.UIHide"));
        Advance(1);
        ASSERT_TRUE(Press("SettingManager.UIShow"));
        Advance(1);
        const int shares = MissionData::GetBalance(MissionData::kDailyClaims);
        ASSERT_TRUE(Press("ShareManager.ShareString"));
        EXPECT_EQ(MissionData::GetBalance(MissionData::kDailyClaims), shares + 1);
        ASSERT_EQ(sheet.shared.size(), takesPictures ? 2u : 1u);
        EXPECT_EQ(sheet.shared.back(), "text " + share().Invitation());
        if (takesPictures) {
            EXPECT_EQ(sheet.shared.front().rfind("picture ", 0), 0u);
        }
        for (const std::string& tip : tips()) EXPECT_EQ(tip.find("clipboard"), std::string::npos) << tip;
        rt().services.share = &game->share();
    }
}

// Whatever was planted at the picture's name in the player's folder, the game writes through none of it: a link
// or a second name is replaced by the picture, a FIFO never blocks the game, a folder is left as it was and the
// player hears that the picture was not saved. No draft is left behind.
TEST_F(Share, NothingPlantedAtThePicturesNameIsWrittenThrough) {
    const std::string notes = "a list that is not the game's\n";
    const struct {
        const char* name;
        std::function<void(const fs::path& target, const fs::path& outside)> plant;
        bool saved;
    } cases[] = {
        {"an older picture", [](const fs::path& t, const fs::path&) { StoreTest::WriteBytes(t, "old"); }, true},
        {"a link to a file elsewhere", [](const fs::path& t, const fs::path& o) { fs::create_symlink(o, t); }, true},
        {"a link to nowhere", [](const fs::path& t, const fs::path& o) { fs::create_symlink(o / "gone", t); }, true},
        {"a second name of a file elsewhere", [](const fs::path& t, const fs::path& o) { fs::create_hard_link(o, t); },
         true},
        {"a FIFO", [](const fs::path& t, const fs::path&) { ASSERT_EQ(mkfifo(t.c_str(), 0644), 0); }, true},
        {"a folder",
         [](const fs::path& t, const fs::path&) {
             fs::create_directory(t);
             StoreTest::WriteBytes(t / "kept.txt", "kept");
         },
         false},
    };
    data().lastUnlock = 12;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(pictures.path);
        fs::create_directories(pictures.path);
        const TempDir elsewhere;
        const fs::path outside = elsewhere.path / "notes.txt";
        StoreTest::WriteBytes(outside, notes);
        const fs::path target = pictures.path / "lustra-share_12.png";
        c.plant(target, outside);
        game->share().shared.clear();
        Advance(4);  // the last case's tip has gone
        tips().clear();
        const int shares = MissionData::GetBalance(MissionData::kDailyClaims);
        share().ShareImg();
        EXPECT_EQ(StoreTest::ReadBytes(outside), notes);
        ASSERT_FALSE(tips().empty());
        EXPECT_EQ(std::distance(fs::directory_iterator(pictures.path), fs::directory_iterator()), 1)
            << "a draft was left behind";
        if (c.saved) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
            EXPECT_EQ(StoreTest::ReadBytes(target), Picture12());
            EXPECT_EQ(fs::hard_link_count(target), 1u);
            EXPECT_EQ(tips().back(), "Picture saved to " + target.string());
            EXPECT_EQ(MissionData::GetBalance(MissionData::kDailyClaims), shares + 1);
        } else {
            EXPECT_EQ(StoreTest::ReadBytes(target / "kept.txt"), "kept");
            EXPECT_EQ(tips().back(), "The picture could not be saved in " + pictures.str());
            EXPECT_TRUE(game->share().shared.empty());
            EXPECT_EQ(MissionData::GetBalance(MissionData::kDailyClaims), shares) << "nothing was shared";
        }
    }
}

// With no folder to write the picture to, the player is told so instead of nothing happening.
TEST_F(Share, WithNoFolderToWriteToThePlayerIsTold) {
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const struct {
        const char* name;
        std::function<void(const fs::path& base)> prepare;
    } cases[] = {
        {"no HOME and no pictures folder set",
         [](const fs::path&) {
             unsetenv("XDG_PICTURES_DIR");
             unsetenv("HOME");
         }},
        {"a file in the folder's place",
         [](const fs::path& base) {
             StoreTest::WriteBytes(base / "Pictures", "a file");
             setenv("XDG_PICTURES_DIR", (base / "Pictures").c_str(), 1);
         }},
        {"a folder inside a file",
         [](const fs::path& base) {
             StoreTest::WriteBytes(base / "file", "a file");
             setenv("XDG_PICTURES_DIR", (base / "file" / "Pictures").c_str(), 1);
         }},
    };
    data().lastUnlock = 12;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir base;
        Advance(4);  // the last case's tip has gone
        c.prepare(base.path);
        tips().clear();
        const int shares = MissionData::GetBalance(MissionData::kDailyClaims);
        share().ShareImg();
        if (!home.empty()) setenv("HOME", home.c_str(), 1);
        ASSERT_FALSE(tips().empty());
        EXPECT_EQ(tips().back(), "The picture could not be saved: there is no folder to put it in");
        EXPECT_TRUE(game->share().shared.empty());
        EXPECT_EQ(MissionData::GetBalance(MissionData::kDailyClaims), shares) << "nothing was shared";
    }
}

namespace {

// The folder's entries but its pictures, by name.
std::vector<std::string> EntriesOf(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// A real kill (SIGKILL, sent by strace at the rename that would give the picture its name) leaves the hidden draft
// behind; the next picture the game writes takes it away with any other left draft, and nothing else: files of
// other names, a link or a folder named like a draft stay, and so does the draft of a writer still running (one
// that holds the folder's lock); and a lock held by anyone never makes the game wait.
TEST_F(Share, DraftsAKillLeftGoWithTheNextPictureAndNothingElse) {
    ASSERT_TRUE(fs::exists("/usr/bin/strace")) << "strace is missing: run scripts/install-deps.sh";
    const TempDir saves, elsewhere;
    const fs::path outside = elsewhere.path / "notes.txt";
    StoreTest::WriteBytes(outside, "not the game's");
    const std::vector<std::string> others = {".lustra-share_02.jpg.0123abcd", ".lustra-share_02.png.1234567",
                                             ".lustra-share_02.png.ABCDEF12", ".other-share_02.png.0123abcd",
                                             "holiday.jpg"};
    for (const std::string& name : others) StoreTest::WriteBytes(pictures.path / name, "kept");
    fs::create_symlink(outside, pictures.path / ".lustra-share_09.png.0000abcd");
    fs::create_directory(pictures.path / ".lustra-share_08.png.12345678");
    StoreTest::WriteBytes(pictures.path / ".lustra-share_05.png.00c0ffee", "an older kill's draft");

    ChildProcess killed({"/usr/bin/strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=renameat", "-e",
                         "inject=renameat:signal=KILL:when=1", "-E", "ASAN_OPTIONS=detect_leaks=0", LUSTRA_EXE,
                         "--headless", "--data-dir", saves.str(), "--script", "-"},
                        saves.str() + "/err.txt");
    killed.Send(
        "consent agree\nadvance 1\npress MainUIManager.BtnBuyStone\nadvance 0.5\npress MainUIManager.BtnBuyStone\n"
        "advance 1\ndrag 0 1\nadvance 1.5\npress ShareManager.ShareImg\nadvance 1\nquit\n");
    killed.CloseInput();
    while (killed.ReadLine(std::chrono::steady_clock::now() + std::chrono::seconds(60))) {
    }
    ASSERT_EQ(killed.Wait(), -SIGKILL) << "the share never reached its rename";
    std::vector<std::string> drafts;
    for (const std::string& name : EntriesOf(pictures.path))
        if (name.rfind(".lustra-share_02.png.", 0) == 0 && name.size() == 29 &&
            std::find(others.begin(), others.end(), name) == others.end())
            drafts.push_back(name);
    ASSERT_EQ(drafts.size(), 1u) << "the kill left no draft";
    EXPECT_FALSE(fs::exists(pictures.path / "lustra-share_02.png"));

    // Another game still writing its picture holds the folder's lock: its draft is not a left one.
    const fs::path running = pictures.path / ".lustra-share_03.png.0badcafe";
    StoreTest::WriteBytes(running, "being written");
    const int folder = open(pictures.str().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    ASSERT_EQ(flock(folder, LOCK_SH), 0);
    data().lastUnlock = 12;
    share().ShareImg();
    EXPECT_TRUE(fs::exists(pictures.path / drafts[0])) << "removed while another writer held the folder";
    // A program holding the folder's lock alone never keeps the game waiting, nor the picture from being saved.
    ASSERT_EQ(flock(folder, LOCK_EX), 0);
    Advance(4);  // the last tip has gone
    tips().clear();
    share().ShareImg();
    ASSERT_FALSE(tips().empty());
    EXPECT_EQ(tips().back(), "Picture saved to " + pictures.str() + "/lustra-share_12.png");
    EXPECT_TRUE(fs::exists(pictures.path / drafts[0]));
    close(folder);

    share().ShareImg();
    std::vector<std::string> expected = others;
    for (const char* kept : {".lustra-share_08.png.12345678", ".lustra-share_09.png.0000abcd", "lustra-share_12.png"})
        expected.emplace_back(kept);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(EntriesOf(pictures.path), expected);
    EXPECT_EQ(StoreTest::ReadBytes(outside), "not the game's");
    EXPECT_EQ(StoreTest::ReadBytes(pictures.path / "lustra-share_12.png"), Picture12());
}

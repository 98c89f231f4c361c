// Sharing: the best jewel's picture lands in the pictures folder with a tip saying where, the invitation goes to
// the clipboard with a tip, and a missing picture shares nothing.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "core/ConfigManager.h"
#include "platform/desktop/DesktopShare.h"
#include "progression/MissionData.h"
#include "services/SettingManager.h"
#include "services/ShareManager.h"
#include "services/TipsManager.h"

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
    TempDir pictures;
};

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
    std::optional<std::string> SharePicture(const std::string& pngFile) override {
        shared.push_back("picture " + pngFile);
        return std::string();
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

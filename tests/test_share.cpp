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

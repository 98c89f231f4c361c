// The extra box: filled by payouts and by a video, claimed into a gift box, upgraded for rubies or stones, and
// following the run back up after an exploit.
#include "StoreProbe.h"
#include "core/ConfigManager.h"
#include "economy/GetVideoRewardAnime.h"
#include "localization/ISILocalization.h"
#include "progression/ExtraBoxManager.h"
#include "services/ADManager.h"
#include "services/TipsManager.h"
#include "test_economy_harness.h"

using namespace LustraTest;
using namespace Quillon::Lustra;
using UniversalPlugins::CommonToolComponents::TipsManager;

namespace {

class ExtraBox : public Economy {
protected:
    ExtraBoxManager& box() { return *ExtraBoxManager::instance; }
    const JewelData& row(int index) { return ConfigManager::instance->JewelDataList.at(static_cast<size_t>(index)); }
    int32_t& target() { return data().extraJewelExpList.at(static_cast<size_t>(data().extraJewelLevel)); }
    std::map<std::string, std::string> Stored() { return ReadPrefs(HeadlessGame::StorePath(dir->str())); }
    // A run at `level` on six slots, the window open.
    void Open(int level = 12) {
        GrowTo(6);
        data().lastUnlock = std::max(data().lastUnlock, level);
        data().bestUnlock = std::max(data().bestUnlock, data().lastUnlock);
        ui().BtnCtrl();
        ASSERT_TRUE(Press("MainUIManager.ShowExtraBoxUI"));
        Advance(0.5);
    }
    void Fill() {
        data().extraJewelExp = target();
        box().ResetProgress();
    }
};

TEST_F(ExtraBox, AFreshBoxIsEmptyWithTheTablesFirstTarget) {
    Open();
    const int32_t first = row(0).extraExp;
    EXPECT_EQ(data().extraJewelLevel, 0);
    EXPECT_EQ(box().progressTxt->text, "0/" + std::to_string(first));
    EXPECT_EQ(box().mainSlider->value, 0);
    EXPECT_FALSE(Shown(box().progressImg));
    EXPECT_FALSE(Shown(box().RewardBtn));
    EXPECT_EQ(box().jewelImage->sprite->name, row(0).jewelImg);
}

// Every payout adds one point up to the target; the badge lights as the box fills, window open or not.
TEST_F(ExtraBox, PayoutsFillTheBoxAndStopAtTheTarget) {
    GrowTo(6);
    Place(5, 0);
    target() = 4;
    Advance(1.5);
    EXPECT_GE(data().extraJewelExp, 1);
    EXPECT_LT(data().extraJewelExp, 4);
    EXPECT_FALSE(ui().ExtraJewelTipsImg->activeSelf());
    Advance(5);
    EXPECT_EQ(data().extraJewelExp, 4) << "never above the target";
    EXPECT_EQ(box().progressTxt->text, "4/4");
    EXPECT_EQ(box().mainSlider->value, 1);
    EXPECT_TRUE(ui().ExtraJewelTipsImg->activeSelf()) << "the badge on the box's button, which waits for level 10";
}

// Claiming at level index 5 with a target of 40 gives a level-6 jewel, 5 level points and a target of 55.
TEST_F(ExtraBox, AClaimPaysAGiftBoxOfItsJewelAndRaisesTheTarget) {
    data().extraJewelLevel = data().extraJewelUnlocked = 5;
    Open(13);
    target() = 40;
    Fill();
    Place(3, 0);
    const int32_t levelExp = data().levelExp;
    ASSERT_TRUE(Shown(box().RewardBtn));
    ASSERT_TRUE(Press("ExtraBoxManager.GetReward"));
    EXPECT_NE(Slot(1).GetBox(), nullptr) << "on the first free slot";
    EXPECT_EQ(data().levelExp, levelExp + 5);
    EXPECT_EQ(data().extraJewelExpList[5], 55);
    EXPECT_EQ(data().extraJewelExp, 0);
    EXPECT_FALSE(Shown(ui().ExtraJewelTipsImg));
    const auto stored = Stored();
    EXPECT_EQ(stored.at("extraJewelExp"), "0") << "stored with the claim";
    EXPECT_EQ(stored.at("boxString").substr(0, 4), "0,6,") << stored.at("boxString");
    Advance(1);
    EXPECT_EQ(LevelOn(1), 6) << "the box opens by itself";
    EXPECT_FALSE(box().IsShown()) << "the window closes after the claim";
}

TEST_F(ExtraBox, AClaimOnAFullBoardShowsTheTipAndKeepsTheBoxFull) {
    Open();
    for (int i = 0; i < 6; ++i) Place(1, i);
    Fill();
    const int32_t full = data().extraJewelExp;
    ASSERT_TRUE(Press("ExtraBoxManager.GetReward"));
    ASSERT_EQ(TipsManager::instance->shown.size(), 1u);
    EXPECT_EQ(TipsManager::instance->shown[0], Quillon::Localization::ISILocalization::GetValueOf("TipNeedMoreSpace"));
    EXPECT_EQ(data().extraJewelExp, full);
    EXPECT_TRUE(Shown(ui().ExtraJewelTipsImg));
    Advance(0.5);
    EXPECT_FALSE(box().IsShown());
}

// While the run is below the best, the box holds lastUnlock - 7, at most its upgrade level and at least 0.
TEST_F(ExtraBox, TheCatchUpRuleFollowsTheRunBackUp) {
    struct Case {
        int best, last, unlocked, held;
    } const cases[] = {{30, 15, 12, 8}, {30, 15, 5, 5}, {30, 4, 12, 0}, {30, 30, 12, 3}};
    for (const Case& c : cases) {
        data().bestUnlock = c.best;
        data().lastUnlock = c.last;
        data().extraJewelUnlocked = c.unlocked;
        data().extraJewelLevel = 3;
        box().ResetExtraJewelUI();
        EXPECT_EQ(data().extraJewelLevel, c.held) << c.best << " " << c.last << " " << c.unlocked;
        EXPECT_EQ(box().jewelImage->sprite->name, row(c.held).jewelImg);
    }
}

// After an exploit the box starts from the first jewel and climbs with the new run; a claim on the way keeps the
// targets as the table has them.
TEST_F(ExtraBox, AfterAnExploitTheBoxCatchesUpWithoutRaisingTargets) {
    data().extraJewelUnlocked = data().extraJewelLevel = 10;
    data().extraJewelExp = 7;
    data().DataExploit();
    EXPECT_EQ(data().extraJewelLevel, 0);
    EXPECT_EQ(data().extraJewelExp, 7) << "the experience is kept";
    data().bestUnlock = 30;
    data().lastUnlock = 15;
    Open(15);
    EXPECT_EQ(data().extraJewelLevel, 8);
    const std::vector<int32_t> targets = data().extraJewelExpList;
    EXPECT_EQ(targets[8], row(8).extraExp);
    Fill();
    data().lastUnlock = 16;
    ASSERT_TRUE(Press("ExtraBoxManager.GetReward"));
    EXPECT_EQ(data().extraJewelLevel, 9);
    EXPECT_EQ(data().extraJewelExpList, targets);
}

TEST_F(ExtraBox, TheUpgradeIsOfferedWhileItStaysSevenUnderTheRun) {
    data().bestUnlock = data().lastUnlock = 20;
    for (const auto& [unlocked, offered] : {std::pair{13, true}, std::pair{14, false}}) {
        data().extraJewelUnlocked = unlocked;
        box().ResetExtraJewelUI();
        EXPECT_EQ(box().UpGradeBtn->activeSelf(), offered) << unlocked;
    }
}

// Too few rubies: nothing happens. Enough: the box climbs and starts empty, the rubies stored at once.
TEST_F(ExtraBox, TheRubyUpgradeNeedsTheWholePrice) {
    Open(12);
    const int32_t cost = row(0).extraTicketsCost;
    data().AddTickets(cost - 1);
    data().extraJewelExp = 9;
    ASSERT_TRUE(Press("ExtraBoxManager.ShowWindow"));
    Advance(0.5);
    ASSERT_TRUE(Press("ExtraBoxManager.BtnTicketsLevelUp"));
    EXPECT_EQ(data().tickets, cost - 1);
    EXPECT_EQ(data().extraJewelUnlocked, 0);
    data().AddTickets(1);
    ASSERT_TRUE(Press("ExtraBoxManager.BtnTicketsLevelUp"));
    EXPECT_EQ(data().tickets, 0);
    EXPECT_EQ(data().extraJewelUnlocked, 1);
    EXPECT_EQ(data().extraJewelLevel, 1);
    EXPECT_EQ(data().extraJewelExp, 0) << "an upgrade empties the bar";
    const auto stored = Stored();
    EXPECT_EQ(stored.at("tickets"), "0");
    EXPECT_EQ(stored.at("extraJewelUnlocked"), "1") << "the upgrade is stored with what it cost";
    EXPECT_EQ(box().jewelImage->sprite->name, row(1).jewelImg);
    Advance(0.5);
    EXPECT_FALSE(Shown(box().UIWindow));
    EXPECT_TRUE(Shown(box().UIMain));
}

// With one kind a stone short the stone button cannot be pressed; with all seven it takes seven times the price.
TEST_F(ExtraBox, TheStoneUpgradeNeedsEveryKind) {
    Open(12);
    const int32_t cost = row(0).extraStonesCost;
    data().AddStones(cost, cost, cost, cost, cost, cost, cost - 1);
    ASSERT_TRUE(Press("ExtraBoxManager.ShowWindow"));
    Advance(0.5);
    EXPECT_FALSE(box().UpGradeToBtn->GetComponent<Engine::Button>()->interactable);
    EXPECT_FALSE(Press("ExtraBoxManager.BtnStonesLevelUp"));
    box().BtnStonesLevelUp();
    EXPECT_EQ(data().extraJewelUnlocked, 0);
    data().AddStones(0, 0, 0, 0, 0, 0, 1);
    box().ResetUpgradeWindow();
    ASSERT_TRUE(Press("ExtraBoxManager.BtnStonesLevelUp"));
    for (int k = 0; k < 7; ++k) EXPECT_EQ(data().Stone(k), 0) << k;
    EXPECT_EQ(data().extraJewelUnlocked, 1);
    EXPECT_EQ(Stored().at("stone6"), "0");
}

// The video button shows only with a video ready; a watched video fills the box at once, once.
TEST_F(ExtraBox, AWatchedVideoFillsTheBox) {
    ReadyAVideo();
    Open();
    target() = 20;
    data().extraJewelExp = 3;
    box().ResetProgress();
    ASSERT_TRUE(Shown(box().RewardVedioBtn));
    ASSERT_TRUE(Press("ExtraBoxManager.ShowRewardVedio"));
    EXPECT_EQ(ADManager::instance->mode, ExtraBoxManager::kVideoMode);
    EXPECT_FALSE(Shown(box().RewardVedioBtn));
    Advance(1);
    ASSERT_TRUE(game->ads().EndVideo(Engine::Desktop::DesktopAds::Ending::Earned));
    Advance(0.1);
    EXPECT_EQ(box().progressTxt->text, "20/20");
    EXPECT_EQ(Stored().at("extraJewelExp"), "20") << "the fill is stored with the video's reward";
    box().AddAllExp();
    EXPECT_EQ(data().extraJewelExp, 20);
    EXPECT_TRUE(GetVideoRewardAnime::instance->IsShown());
    EXPECT_TRUE(Shown(box().RewardBtn));
}

// The start-up refresh lights the badge of a box saved full before the player sees the board.
TEST_F(ExtraBox, AStartWithAFullBoxLightsTheBadge) {
    data().bestUnlock = data().lastUnlock = 12;
    Fill();
    Restart();
    Advance(0.5);
    EXPECT_TRUE(Shown(ui().ExtraJewelTipsImg));
    EXPECT_TRUE(Shown(ui().ExtraBtn));
}

}  // namespace

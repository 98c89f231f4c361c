// The main screen: which buttons progress shows, the layout by screen shape, the counters and the
// free-rubies wait.
#include "board/BoardObjectManager.h"
#include "core/ConfigManager.h"
#include "economy/AmountText.h"
#include "economy/CauseInfo.h"
#include "economy/SpeedX2Dialog.h"
#include "economy/TrimNumberText.h"
#include "economy/UIManager.h"
#include "services/ADManager.h"
#include "test_economy_harness.h"

using namespace LustraTest;
using namespace Quillon::Lustra;

// The dock and console buttons follow the board's slots and the jewel levels reached.
TEST_F(Economy, ButtonsFollowSlotsAndLevels) {
    // Start gives way to the stone and sell buttons at the fifth slot, and the speed button comes
    // with the sixth. The extra and buff buttons ignore slots: they are hidden at 9 and 14
    // reached, and shown at 10 and 15.
    const struct {
        int slots, lastUnlock, bestUnlock;
        bool start, stone, sell, speed, extra, buff, treasureBadge;
    } cases[] = {
        {4, 1, 1, true, false, false, false, false, false, false},
        {4, 10, 15, true, false, false, false, true, true, false},
        {5, 10, 15, false, true, true, false, true, true, false},
        {6, 9, 14, false, true, true, true, false, false, false},
        {6, 24, 24, false, true, true, true, true, true, true},
    };
    // Both buttons open their windows, so they follow the thresholds alone.
    EXPECT_EQ(ui().ExtraBtn->GetComponent<Engine::Button>()->handler, "MainUIManager.ShowExtraBoxUI");
    EXPECT_EQ(ui().BuffBtn->GetComponent<Engine::Button>()->handler, "MainUIManager.BtnShowTreasureUI");
    for (const auto& c : cases) {
        GrowTo(c.slots);
        data().lastUnlock = c.lastUnlock;
        data().bestUnlock = c.bestUnlock;
        // Switched on first, so that finding it hidden below proves BtnCtrl turned it off.
        ui().rewardBtn->SetActive(true);
        ui().BtnCtrl();
        const std::string where = std::to_string(c.slots) + " slots, last " + std::to_string(c.lastUnlock);
        EXPECT_EQ(Shown(ui().StartBtn), c.start) << where;
        EXPECT_EQ(Shown(ui().StoneBtn), c.stone) << where;
        EXPECT_EQ(Shown(ui().DeleteBtn), c.sell) << where;
        EXPECT_EQ(Shown(ui().DeleteBtnPos), c.sell) << where;
        EXPECT_EQ(Shown(ui().SpeedBtn), c.speed) << where;
        EXPECT_EQ(Shown(ui().ExtraBtn), c.extra) << where;
        EXPECT_EQ(Shown(ui().BuffBtn), c.buff) << where;
        EXPECT_EQ(Shown(ui().TreasureTipsImg), c.treasureBadge) << where;
        EXPECT_FALSE(Shown(ui().rewardBtn)) << where;
    }
}

// Both forms of the buy button carry the price, and each dims while the coins fall short of it; it still takes
// the press.
TEST_F(Economy, BuyButtonDimsWhileTheCoinsFallShort) {
    // Having exactly the price is enough: 99 of 100 dims the button, 100 of 100 does not. The
    // comparison uses the full values, not the labels: 1e6 coins fall short of 1e6 + 1 although
    // both would read 1.0M.
    const struct {
        int slots;
        double coins, price;
        bool affordable;
    } cases[] = {
        {4, 0, 100, false},   {4, 99, 100, false},      {4, 100, 100, true},
        {4, 5000, 100, true}, {5, 0, 100, false},       {5, 1e6, 1e6 + 1, false},
        {5, 1e6, 1e6, true},  {13, 3e15, 2.5e15, true}, {13, 2e15, 2.5e15, false},
    };
    for (const auto& c : cases) {
        GrowTo(c.slots);
        data().coinsPriceList[0] = c.price;
        ui().ResetStoneCostTxt();
        // Emptying the purse first makes the balance exactly the row's coins. No redraw is
        // requested afterwards, so the coin changes themselves have to update the button's
        // colours.
        data().RemoveCoins(data().coins);
        data().AddCoins(c.coins);
        // Up to four slots the price sits on the start button, beyond that on the stone button, so
        // the row's slot count picks which pair to check.
        const bool first = c.slots <= 4;
        const Engine::GameObject* button = first ? ui().StartBtn : ui().StoneBtn;
        const Engine::Text& price = *(first ? ui().StartCostTxt : ui().StoneCostTxt);
        const std::string where = std::to_string(c.slots) + " slots, " + AmountText::F0(c.coins) + " coins";
        ASSERT_TRUE(Shown(&price.gameObject())) << where;
        EXPECT_EQ(price.text, TrimNumberText::UpdateText(AmountText::F0(c.price))) << where;
        EXPECT_EQ(button->GetComponent<Engine::Image>()->color, c.affordable ? ui().buyBtnColor1 : ui().buyBtnColor2)
            << where;
        EXPECT_EQ(price.color, c.affordable ? ui().buyPriceColor1 : ui().buyPriceColor2) << where;
    }
    // The last row left 2e15 coins against a price of 2.5e15. The press is accepted, but no slot
    // gets filled.
    const int before = board().EmptyPillowCount();
    EXPECT_TRUE(Press("MainUIManager.BtnBuyStone")) << "a dimmed button still tells why it buys nothing";
    EXPECT_EQ(board().EmptyPillowCount(), before);
}

// From the first purchase on, the buy button shows what the next jewel costs; the purchase that leaves too few
// coins dims it at once.
TEST_F(Economy, TheFirstPurchasesShowTheirPrice) {
    ASSERT_TRUE(Shown(ui().StartBtn));
    data().RemoveCoins(data().coins);
    // 100 leaves 111, and the second price leaves just under 1, far short of the third. A sum of
    // 210 would miss the second jewel, since 100 * 1.1 lands slightly above 110 in binary.
    data().AddCoins(100 + 111);  // the first two jewels (the second costs a hair over 110)
    const struct {
        const char* price;
        bool affordable;
    } before[] = {{"100", true}, {"110", true}, {"121", false}};
    for (const auto& c : before) {
        EXPECT_TRUE(Shown(&ui().StartCostTxt->gameObject()));
        EXPECT_EQ(ui().StartCostTxt->text, c.price);
        EXPECT_EQ(ui().StartBtn->GetComponent<Engine::Image>()->color,
                  c.affordable ? ui().buyBtnColor1 : ui().buyBtnColor2)
            << c.price;
        // Pressed after the checks, so each row describes the button before its own purchase. The
        // third press finds too few coins, which is why two of the four slots are still empty at
        // the end.
        ASSERT_TRUE(Press("MainUIManager.BtnBuyStone"));
    }
    EXPECT_EQ(board().EmptyPillowCount(), 2);
}

TEST_F(Economy, SellSpotSettlesOnTheSellButton) {
    // The sell button appears with the fifth slot, so its place can be compared from here on.
    GrowTo(5);
    Advance(0.2);
    const Engine::Vec3 spot = ui().DeleteBtnPos->position();
    // The spot lives in the world and the button on the canvas. Both are converted to screen
    // pixels before comparing, with one pixel of tolerance.
    const Engine::Vec2 onScreen = rt().WorldToScreen(spot);
    const Engine::Vec2 button = rt().layout.CanvasToScreen(rt().layout.RectOf(*ui().DeleteBtn).Center());
    EXPECT_NEAR(onScreen.x, button.x, 1);
    EXPECT_NEAR(onScreen.y, button.y, 1);
}

TEST(MainScreenLayout, BottomButtonsByScreenShape) {
    // Height over width decides: 1.78, 2.17 and 2.5 move the buttons, 1.33 does not. The first
    // row's -390 is also the scene's own value, so there the left buttons are what show the move.
    // The last row's bottomY is not read.
    const struct {
        int width, height;
        float bottomY;
        bool moved;
    } cases[] = {{1080, 1920, -390, true}, {1080, 2340, -460, true}, {1440, 3600, -500, true}, {1536, 2048, 0, false}};
    for (const auto& c : cases) {
        // Each shape needs a game of its own, started at that size. The directory is declared
        // first so that it is destroyed last, after the game that uses it.
        TempDir dir;
        HeadlessGame game({.dataDir = dir.str(),
                           .clock = kClock,
                           .assetDir = LUSTRA_ASSET_DIR,
                           .screenWidth = c.width,
                           .screenHeight = c.height});
        const MainUIManager& ui = *MainUIManager::instance;
        EXPECT_FLOAT_EQ(ui.SystemNum, static_cast<float>(c.height) / static_cast<float>(c.width));
        if (c.moved) {
            EXPECT_FLOAT_EQ(ui.BottomBtns->localPosition.y, c.bottomY) << c.width << "x" << c.height;
            EXPECT_FLOAT_EQ(ui.LeftBtns->localPosition.x, 100);
            EXPECT_FLOAT_EQ(ui.LeftBtns->localPosition.y, -110);
        } else {
            // The scene's own place stays on a tablet.
            EXPECT_FLOAT_EQ(ui.BottomBtns->localPosition.y, -390) << c.width << "x" << c.height;
        }
    }
}

TEST_F(Economy, CountersShowShortAmounts) {
    // Adding the difference brings the balance to exactly 1234567, whatever the game started with.
    data().AddCoins(1234567 - data().coins);
    data().AddTickets(2500);
    EXPECT_EQ(ui().CoinsTxt->text, "1.2M");
    EXPECT_EQ(ui().TicketsTxt->text, "2.5K");
    EXPECT_EQ(ui().StoneCostTxt->text, "100");
    // Rounding first matters: 15550 is 15.55K and its half rounds up to 15.6K, while 15549.6
    // shortened directly would give 15.5K.
    data().coinsPriceList[0] = 15549.6;
    ui().ResetStoneCostTxt();
    EXPECT_EQ(ui().StoneCostTxt->text, "15.6K");  // the price is rounded to 15550 first
    // A level-20 jewel pays 2^20 - 1 = 1048575 a pulse. Dividing by 0.71 seconds a pulse gives the
    // 1476866 a second.
    Place(20, 0);
    ui().ResetEarningSpeedText();
    EXPECT_EQ(ui().earningPerSecTxt->text, "1.5M/sec");  // 1 048 575 a pulse, 1 476 866 a second
}

TEST_F(Economy, FreeRubiesWaitThirtyPaymentsPerSlot) {
    using Ending = Engine::Desktop::DesktopAds::Ending;
    ReadyAVideo();
    // Eight slots at thirty payments each make the wait 240 payments long.
    GrowTo(8);
    // Before the button has been hidden once there is no wait, so with a video ready the first
    // payment shows it.
    ui().RewardBtnAutoShowCount();
    EXPECT_TRUE(Shown(ui().rewardBtn));
    ui().ShowAds();
    EXPECT_EQ(ADManager::instance->mode, 1);
    ASSERT_TRUE(game->ads().EndVideo(Ending::Closed)) << "the button shows a video";
    Advance(5);  // the next video loads
    // Hiding the button starts the wait. The 240 payments that follow keep it hidden, and the next
    // one brings it back.
    ui().HideFreeRubiesBtn();
    for (int payment = 0; payment < 240; ++payment) {
        ui().RewardBtnAutoShowCount();
        ASSERT_FALSE(Shown(ui().rewardBtn)) << "after " << payment + 1 << " payments";
    }
    ui().RewardBtnAutoShowCount();
    EXPECT_TRUE(Shown(ui().rewardBtn));
    // From here no new video loads. The one already loaded still plays, and once it is closed
    // there is nothing to replace it.
    game->ads().SetFillRate(0);
    ui().ShowAds();
    ASSERT_TRUE(game->ads().EndVideo(Ending::Closed));
    Advance(10);
    // Clearing the counter takes the wait out of the picture, so the lack of a video is the one
    // reason left for the button to stay hidden.
    ui().FreeRubiesBtnShowNum = 0;
    ui().RewardBtnAutoShowCount();
    EXPECT_FALSE(Shown(ui().rewardBtn)) << "no video, no button";
}

TEST_F(Economy, StatisticsWindowDuringABoost) {
    Place(5, 0);
    data().AddCoins(777);
    SpeedX2Dialog::instance->AddSpeedUp(60);
    // A moment for the boost to take effect before the window reads the earning rate.
    Advance(0.1);
    ASSERT_TRUE(Press("MainUIManager.ShowCauseInfo"));
    const CauseInfo& info = *CauseInfo::instance;
    EXPECT_TRUE(Shown(info.UIObj));
    EXPECT_TRUE(Shown(info.x2));
    // 31 a pulse, doubled, is 87 a second.
    EXPECT_EQ(info.earningPerSecondTxt->GetComponent<Engine::Text>()->text, "87/sec");
    EXPECT_EQ(info.totalEarningTxt->GetComponent<Engine::Text>()->text, AmountText::General(data().GetTotalCoinsNum()));
    EXPECT_EQ(info.levelTxt->text, "1");
    // The level-5 jewel placed on the board does not change this picture: the window still shows
    // the first jewel, as no higher level was recorded as reached.
    EXPECT_EQ(info.unlockedJewel->sprite, BoardObjectManager::instance->GetSprite("jewel_01"));
    EXPECT_TRUE(UIManager::instance->blockTapJewel());
    ASSERT_TRUE(Press("CauseInfo.UIHide"));
    // The window takes a moment to close, and jewel taps must be free again once it has.
    Advance(0.4);
    EXPECT_FALSE(Shown(info.UIObj));
    EXPECT_FALSE(UIManager::instance->blockTapJewel());
}

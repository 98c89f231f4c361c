// Player level: experience, one level per call, the level-up dialog, its claim and the blocking rules.
#include "core/ConfigManager.h"
#include "core/NumberText.h"
#include "economy/JewelShop.h"
#include "economy/LevelUpBonus.h"
#include "economy/PlayerLevelManager.h"
#include "economy/UIManager.h"
#include "test_economy_harness.h"

using namespace LustraTest;
using namespace Quillon::Lustra;

namespace {

class Level : public Economy {
protected:
    PlayerLevelManager& levels() { return *PlayerLevelManager::instance; }
    LevelUpBonus& bonus() { return *LevelUpBonus::instance; }
    float BarFillAlpha() { return levels().BarImg->GetComponent<Engine::Image>()->color.a; }
    const BonusData& Row(int newLevel) {
        return ConfigManager::instance->LevelUpBonusList.at(static_cast<size_t>(newLevel - 2));
    }
    // Merges two jewels of `level` placed on two empty slots.
    void Merge(int level, int from, int to) {
        Place(level, from);
        Place(level, to);
        Drag(from, to);
        Advance(0.6);
    }
    void WaitForDialog() { Advance(0.5); }
};

TEST_F(Level, TwoMergesOfLevelFourReachLevelTwo) {
    Merge(4, 0, 1);
    EXPECT_EQ(data().levelExp, 5);
    EXPECT_EQ(BarFillAlpha(), 1);
    EXPECT_FLOAT_EQ(levels().expSlider->value, 0.5f);
    Merge(4, 2, 3);
    EXPECT_EQ(data().playerLevel, 2);
    EXPECT_EQ(data().levelTargetExp, 20);
    EXPECT_EQ(data().levelExp, 0);
    EXPECT_EQ(BarFillAlpha(), 0) << "an empty bar shows no fill";
    EXPECT_EQ(prefs().GetInt("levelTargetExp", 0), 20);
    EXPECT_EQ(prefs().GetInt("playerLevel", 0), 2);
    EXPECT_EQ(ui().LevelTxt->text, "2");
}

TEST_F(Level, OneLevelPerCallAndTheRestCarries) {
    data().playerLevel = 2;
    data().levelTargetExp = 20;
    data().levelExp = 18;
    levels().UpdateProgress(11);  // a merge of two level-6 jewels
    EXPECT_EQ(data().playerLevel, 3);
    EXPECT_EQ(data().levelExp, 9);
    EXPECT_EQ(data().levelTargetExp, 40);

    levels().UpdateProgress(200);
    EXPECT_EQ(data().playerLevel, 4) << "a big gain still raises one level";
    EXPECT_EQ(data().levelExp, 169);
    levels().UpdateProgress(0);  // a coin purchase
    EXPECT_EQ(data().playerLevel, 5);
    EXPECT_EQ(data().levelExp, 89);
    EXPECT_EQ(data().levelTargetExp, 160);
}

TEST_F(Level, TheTopLevelIgnoresExperience) {
    const int top = levels().HighestLevel();
    data().playerLevel = top;
    data().levelExp = 3;
    levels().UpdateProgress(1000000);
    EXPECT_EQ(data().playerLevel, top);
    EXPECT_EQ(data().levelExp, 3);
    levels().ResetSlider();
    EXPECT_EQ(levels().expSlider->value, 1);
}

TEST_F(Level, TheDialogShowsTheRowAndTheClaimPaysIt) {
    data().levelExp = 9;
    levels().UpdateProgress(1);
    WaitForDialog();
    ASSERT_TRUE(Shown(bonus().UIObj));
    const BonusData& row = Row(2);
    EXPECT_EQ(bonus().levelTxt->text, "2");
    EXPECT_EQ(Shown(bonus().pillowItem), row.pillow != 0);
    EXPECT_EQ(Shown(bonus().coinItem), row.coins != 0);
    EXPECT_EQ(Shown(bonus().ticketItem), row.tickets != 0);
    EXPECT_TRUE(Shown(bonus().closeBtn));
    EXPECT_FLOAT_EQ(bonus().titleImg->localScale.x, 1);
    EXPECT_TRUE(UIManager::instance->blockTapJewel());
    EXPECT_FALSE(UIManager::instance->blockPopupLevelUp());

    const int tickets = data().tickets, slots = data().pillows;
    const double coins = data().coins;
    ASSERT_TRUE(Press("LevelUpBonus.ClaimClick"));
    EXPECT_FALSE(Shown(bonus().UIObj));
    EXPECT_EQ(data().pillows, slots + (row.pillow != 0 ? 1 : 0));
    EXPECT_EQ(static_cast<int>(board().pillowsList.size()), data().pillows);
    EXPECT_EQ(data().tickets, tickets + row.tickets);
    EXPECT_DOUBLE_EQ(data().coins, coins + row.coins);
    EXPECT_EQ(prefs().GetInt("pillows", 0), data().pillows);
    EXPECT_EQ(prefs().GetInt("tickets", 0), data().tickets);
    EXPECT_EQ(prefs().GetString("coins", ""), NumberText::Format(data().coins)) << "the claim saves everything";
    EXPECT_EQ(Shown(ui().DeleteBtn), data().pillows > 4) << "the claim refreshes the buttons";
}

TEST_F(Level, ALevelUpWaitsForOpenWindows) {
    ASSERT_TRUE(Press("MainUIManager.ShowJewelShop"));
    data().levelExp = 9;
    levels().UpdateProgress(1);
    Advance(3);
    EXPECT_FALSE(Shown(bonus().UIObj)) << "the shop holds the dialog back";
    ASSERT_TRUE(Press("JewelShop.UIHide"));
    Advance(0.35 + 0.5 + 0.05);
    EXPECT_TRUE(Shown(bonus().UIObj)) << "at most half a second after the shop has closed";
}

// Two level-ups in quick succession: each bonus is shown in turn and each is granted.
TEST_F(Level, TwoQuickLevelUpsAreBothClaimed) {
    const int ticketsBefore = data().tickets;
    data().levelExp = 9;
    levels().UpdateProgress(1);
    data().levelExp = 19;
    levels().UpdateProgress(1);
    for (const int level : {2, 3}) {
        WaitForDialog();
        EXPECT_EQ(bonus().levelTxt->text, std::to_string(level));
        ASSERT_TRUE(Press("LevelUpBonus.ClaimClick"));
        Advance(1);
    }
    EXPECT_FALSE(Shown(bonus().UIObj));
    EXPECT_EQ(data().tickets, ticketsBefore + Row(2).tickets + Row(3).tickets);
    EXPECT_EQ(prefs().GetString("pendingLevelUps", "?"), "");
}

TEST_F(Level, DraggingIsHeldWhileTheDialogIsShown) {
    Place(2, 0);
    data().levelExp = 9;
    levels().UpdateProgress(1);
    WaitForDialog();
    Drag(0, 2);
    EXPECT_EQ(LevelOn(0), 2);
    EXPECT_EQ(LevelOn(2), 0);
    Press("LevelUpBonus.ClaimClick");
    Drag(0, 2);
    EXPECT_EQ(LevelOn(2), 2);
}

}  // namespace

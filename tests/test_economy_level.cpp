// Player level: experience, one level per call, the level-up dialog, its claim and the blocking rules.
#include <algorithm>
#include <tuple>

#include "board/BoardGeometry.h"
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

// Fixture for the level tests, adding shortcuts to the level and bonus singletons on top of the
// economy harness. The accessors look the instance up on each call, so no test keeps a pointer to
// the manager itself. Tests feed experience through Merge or straight through UpdateProgress, then
// pass game time before they look at the dialog.
class Level : public Economy {
protected:
    PlayerLevelManager& levels() { return *PlayerLevelManager::instance; }
    LevelUpBonus& bonus() { return *LevelUpBonus::instance; }
    float BarFillAlpha() { return levels().BarImg->GetComponent<Engine::Image>()->color.a; }
    // The list starts with the bonus for reaching level 2, so Row(2) reads index 0 and Row(3)
    // index 1. Level 1 has no row: its -1 becomes a huge size_t and at() throws.
    const BonusData& Row(int newLevel) {
        return ConfigManager::instance->LevelUpBonusList.at(static_cast<size_t>(newLevel - 2));
    }
    // Merges two jewels of `level` placed on two empty slots, into a level already reached (so no new-jewel
    // dialog opens).
    void Merge(int level, int from, int to) {
        // max keeps a higher unlock that a test has already set. Two level-4 jewels make a level
        // 5, so 5 has to count as reached before the drag.
        data().lastUnlock = std::max(data().lastUnlock, level + 1);
        Place(level, from);
        Place(level, to);
        Drag(from, to);
        Advance(0.6);
    }
    // The dialog may take up to half a second to come up after a level-up, so tests pass that much
    // time before reading it.
    void WaitForDialog() { Advance(0.5); }
};

TEST_F(Level, TwoMergesOfLevelFourReachLevelTwo) {
    // The first merge earns 5 of the 10 experience level 1 needs, hence the half-full slider. The
    // second makes exactly 10, which is enough: the level rises, nothing carries over and the
    // target doubles to 20.
    Merge(4, 0, 1);
    EXPECT_EQ(data().levelExp, 5);
    EXPECT_EQ(BarFillAlpha(), 1);
    EXPECT_FLOAT_EQ(levels().expSlider->value, 0.5f);
    Merge(4, 2, 3);
    EXPECT_EQ(data().playerLevel, 2);
    EXPECT_EQ(data().levelTargetExp, 20);
    EXPECT_EQ(data().levelExp, 0);
    EXPECT_EQ(BarFillAlpha(), 0) << "an empty bar shows no fill";
    // The new level and target are already in the preferences here, although no dialog has been
    // claimed.
    EXPECT_EQ(prefs().GetInt("levelTargetExp", 0), 20);
    EXPECT_EQ(prefs().GetInt("playerLevel", 0), 2);
    EXPECT_EQ(ui().LevelTxt->text, "2");
}

TEST_F(Level, OneLevelPerCallAndTheRestCarries) {
    data().playerLevel = 2;
    data().levelTargetExp = 20;
    data().levelExp = 18;
    // 18 + 11 = 29 passes the target of 20, so level 3 starts with the remaining 9 and a target of
    // 40.
    levels().UpdateProgress(11);  // a merge of two level-6 jewels
    EXPECT_EQ(data().playerLevel, 3);
    EXPECT_EQ(data().levelExp, 9);
    EXPECT_EQ(data().levelTargetExp, 40);

    // 9 + 200 = 209, less 40, leaves 169. That is more than level 4's target of 80, yet the level
    // stops there until the next call.
    levels().UpdateProgress(200);
    EXPECT_EQ(data().playerLevel, 4) << "a big gain still raises one level";
    EXPECT_EQ(data().levelExp, 169);
    // A gain of zero still compares experience with the target: 169 - 80 = 89 and level 5, whose
    // target of 160 is not reached.
    levels().UpdateProgress(0);  // a coin purchase
    EXPECT_EQ(data().playerLevel, 5);
    EXPECT_EQ(data().levelExp, 89);
    EXPECT_EQ(data().levelTargetExp, 160);
}

TEST_F(Level, TheTopLevelIgnoresExperience) {
    const int top = levels().HighestLevel();
    data().playerLevel = top;
    data().levelExp = 3;
    // At the top level the gain is dropped, not stored, so experience stays at 3. The bar is drawn
    // full whatever that number is.
    levels().UpdateProgress(1000000);
    EXPECT_EQ(data().playerLevel, top);
    EXPECT_EQ(data().levelExp, 3);
    levels().ResetSlider();
    EXPECT_EQ(levels().expSlider->value, 1);
}

TEST_F(Level, TheBarShowsExperienceAndTarget) {
    const int top = levels().HighestLevel();
    // Targets double from 10 at level 1, so level 12 needs 10 * 2^11 = 20480, shown as 20.5K.
    // Amounts below 1000 are written in full.
    const struct {
        int level, exp, target;
        const char* figure;
    } cases[] = {
        {1, 0, 10, "0 / 10"},
        {2, 5, 20, "5 / 20"},
        {12, 999, 20480, "999 / 20.5K"},
        {20, 1500000, 5242880, "1.5M / 5.2M"},
        {top, 3, 10, ""},  // the highest level: the full bar says it all
    };
    for (const auto& c : cases) {
        data().playerLevel = c.level;
        data().levelExp = c.exp;
        data().levelTargetExp = c.target;
        levels().ResetSlider();
        EXPECT_EQ(levels().expTxt->text, c.figure) << "level " << c.level;
    }
    data().playerLevel = 1;
    data().levelExp = 4;
    data().levelTargetExp = 10;
    // 4 + 3 = 7 stays under 10; 5 more makes 12, which raises the level and leaves 2 of 20.
    // ResetSlider is not called here, so UpdateProgress has to redraw the figure itself.
    levels().UpdateProgress(3);
    EXPECT_EQ(levels().expTxt->text, "7 / 10") << "experience redraws the figure";
    levels().UpdateProgress(5);
    EXPECT_EQ(levels().expTxt->text, "2 / 20") << "and so does the level-up";
}

TEST_F(Level, TheDialogShowsTheRowAndTheClaimPaysIt) {
    // Experience stands one short of level 1's target of 10, so a gain of 1 levels up with nothing
    // left over.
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
    // The open dialog stops jewel taps but does not count itself among the things that block a
    // level-up popup.
    EXPECT_TRUE(UIManager::instance->blockTapJewel());
    EXPECT_FALSE(UIManager::instance->blockPopupLevelUp());

    // Taken before the claim changes them. The row needs no copy, as it refers to the
    // configuration table.
    const int tickets = data().tickets, slots = data().pillows;
    const double coins = data().coins;
    ASSERT_TRUE(Press("LevelUpBonus.ClaimClick"));
    EXPECT_FALSE(Shown(bonus().UIObj));
    // The pillow field works as a flag: a nonzero value grants one slot, whatever its size. The
    // board's own list must grow in step with the stored count.
    EXPECT_EQ(data().pillows, slots + (row.pillow != 0 ? 1 : 0));
    EXPECT_EQ(static_cast<int>(board().pillowsList.size()), data().pillows);
    EXPECT_EQ(data().tickets, tickets + row.tickets);
    EXPECT_DOUBLE_EQ(data().coins, coins + row.coins);
    EXPECT_EQ(prefs().GetInt("pillows", 0), data().pillows);
    EXPECT_EQ(prefs().GetInt("tickets", 0), data().tickets);
    EXPECT_EQ(prefs().GetString("coins", ""), NumberText::Format(data().coins)) << "the claim saves everything";
    EXPECT_EQ(Shown(ui().DeleteBtn), data().pillows > 4) << "the claim refreshes the buttons";
}

// The claim stores the reward at once; the counters hold it back while its icons fly in, then count up to the
// stored values.
TEST_F(Level, TheClaimedRewardCountsIntoTheCounters) {
    data().levelExp = 9;
    levels().UpdateProgress(1);
    WaitForDialog();
    const BonusData& row = Row(2);
    // With a reward of 1 no whole number lies between the old and new counter values, and the
    // check for values in between could not pass.
    ASSERT_GT(row.tickets, 1);
    ASSERT_GT(row.coins, 1);
    // Labels shorten from 1000 on, and stol would read "1.2K" as 1, so the coins are emptied to
    // keep the label plain.
    data().RemoveCoins(data().coins);  // small counters, read as plain numbers
    const int tickets = data().tickets;
    const double coins = data().GetCoinsNum();
    ASSERT_TRUE(Press("LevelUpBonus.ClaimClick"));
    EXPECT_EQ(data().tickets, tickets + row.tickets);
    EXPECT_EQ(prefs().GetInt("tickets", -1), tickets + row.tickets);
    EXPECT_EQ(data().GetCoinsNum(), coins + row.coins);
    EXPECT_EQ(prefs().GetString("coins", ""), NumberText::Format(data().coins));

    std::vector<long> shownTickets, shownCoins;
    // Each label is read before the frame advances, so the first sample is the moment of the
    // claim. Ninety frames cover about a second and a half, enough for the icons and the count.
    for (int frame = 0; frame < 90; ++frame) {
        shownTickets.push_back(std::stol(ui().TicketsTxt->text));
        shownCoins.push_back(std::stol(ui().CoinsTxt->text));
        Advance(1.0 / 60);
    }
    for (const auto& [shown, from, to] : {std::tuple{shownTickets, long{tickets}, long{tickets + row.tickets}},
                                          std::tuple{shownCoins, long(coins), long(coins) + long(row.coins)}}) {
        EXPECT_EQ(shown.front(), from) << "held back while the icons fly";
        EXPECT_EQ(shown.back(), to) << "the count ends at the stored value";
        EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << "it only counts up";
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](long v) { return v > from && v < to; }))
            << "and passes the values between";
    }
}

// A slot granted by the claim pops in from nothing while the others glide to their new places with their pieces;
// the board the game stores does not move.
TEST_F(Level, TheGrantedSlotPopsInAndTheBoardGlides) {
    Place(3, 0);
    Place(5, 3);
    data().levelExp = 9;
    levels().UpdateProgress(1);
    WaitForDialog();
    ASSERT_NE(Row(2).pillow, 0);
    // Copied by value, because the slot moves after the claim and the old place is needed for
    // comparison.
    const Engine::Vec3 from = Slot(3).gameObject().localPosition;
    // Kept as a pointer so the later check proves it is the same object, not a new one made for
    // the new layout.
    Engine::GameObject* const piece = Slot(3).gameObject().child(0);
    ASSERT_TRUE(Press("LevelUpBonus.ClaimClick"));
    // Read after the claim has saved the board. The glide must leave this text unchanged, both
    // midway and at the end.
    const std::string stored = prefs().GetString("jewelString", "");
    ASSERT_EQ(data().pillows, 5);
    // No time has passed since the claim: the new slot already stands at its final place with zero
    // scale, while slot 3 has not left its old one.
    EXPECT_EQ(Slot(4).gameObject().localScale, (Engine::Vec3{0, 0, 0}));
    EXPECT_EQ(Slot(4).gameObject().localPosition, BoardGeometry::SlotPosition(4, 5));
    EXPECT_EQ(Slot(3).gameObject().localPosition, from);

    Advance(0.15);
    const Engine::Vec3 to = BoardGeometry::SlotPosition(3, 5);
    const Engine::Vec3 midway = Slot(3).gameObject().localPosition;
    EXPECT_GT(Engine::Distance2D(midway, from), 0.01f);
    EXPECT_GT(Engine::Distance2D(midway, to), 0.01f);
    const float popping = Slot(4).gameObject().localScale.x;
    EXPECT_GT(popping, 0);
    EXPECT_LT(popping, 1);
    EXPECT_EQ(Slot(3).gameObject().child(0), piece) << "the piece rides on its slot";
    EXPECT_EQ(prefs().GetString("jewelString", ""), stored);
    EXPECT_EQ(LevelOn(0), 3);
    EXPECT_EQ(LevelOn(3), 5);

    // 0.45 seconds after the claim the animation is over. The comparisons are exact, so the slots
    // must land on their places and full scale, not merely near them.
    Advance(0.3);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Slot(i).gameObject().localPosition, BoardGeometry::SlotPosition(i, 5)) << "slot " << i;
        EXPECT_EQ(Slot(i).gameObject().localScale, (Engine::Vec3{1, 1, 1})) << "slot " << i;
    }
    EXPECT_EQ(prefs().GetString("jewelString", ""), stored);
    EXPECT_EQ(LevelOn(3), 5);
}

TEST_F(Level, ALevelUpWaitsForOpenWindows) {
    ASSERT_TRUE(Press("MainUIManager.ShowJewelShop"));
    data().levelExp = 9;
    levels().UpdateProgress(1);
    Advance(3);
    EXPECT_FALSE(Shown(bonus().UIObj)) << "the shop holds the dialog back";
    ASSERT_TRUE(Press("JewelShop.UIHide"));
    // 0.35 for the shop to close, 0.5 for the longest wait of the dialog, and 0.05 to spare.
    Advance(0.35 + 0.5 + 0.05);
    EXPECT_TRUE(Shown(bonus().UIObj)) << "at most half a second after the shop has closed";
}

// Two level-ups in quick succession: each bonus is shown in turn and each is granted.
TEST_F(Level, TwoQuickLevelUpsAreBothClaimed) {
    const int ticketsBefore = data().tickets;
    data().levelExp = 9;
    levels().UpdateProgress(1);
    // No time passes between the two calls, so the second level-up (19 + 1 reaches 20) arrives
    // before the first dialog was claimed.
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
    // The default differs from the expected value, so a key that was never written fails the check
    // too.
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
    Advance(0.4);  // the board settles into the layout of its new slot
    // The same drag as before now succeeds, which shows that the dialog was what held it back.
    Drag(0, 2);
    EXPECT_EQ(LevelOn(2), 2);
}

}  // namespace

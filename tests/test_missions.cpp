// Missions: each event counted once at its moment, the five stages, a finished mission, the rows and the
// indicator, the texts.
#include <array>
#include <cstdlib>
#include <functional>

#include "economy/JewelShop.h"
#include "economy/SpeedX2Dialog.h"
#include "progression/MissionData.h"
#include "progression/MissionItem.h"
#include "progression/MissionManager.h"
#include "services/DailyRewardManager.h"
#include "services/DataManager.h"
#include "services/ShareManager.h"
#include "services/TransManager.h"
#include "test_economy_harness.h"

using namespace LustraTest;
using namespace Quillon::Lustra;

namespace {

using Counts = std::array<int, MissionData::kMissions>;

// Drives the missions through game events and through their rows. Stored reads the saved counters,
// so a test sees what was written and not just what a row shows; Claim runs one whole claim, from
// the row's button to the closed reward dialog, and leaves the rubies held right after the click
// in claimed. Rows and manager are looked up at each call, since tests reinstall or restart the
// game in between.
class Missions : public Economy {
protected:
    TempDir pictures;  // where a shared picture lands
    MissionManager& missions() { return *MissionManager::instance; }
    MissionItem& Row(int i) { return *missions().MissionList.at(static_cast<size_t>(i)); }
    Counts Stored() {
        // A counter never written reads as 0, the same as on a new game.
        Counts c{};
        for (int i = 0; i < MissionData::kMissions; ++i)
            c[static_cast<size_t>(i)] = prefs().GetInt("missionNum" + std::to_string(i), 0);
        return c;
    }
    // The variable belongs to the whole process and names this test's temporary directory, so it
    // must not reach the next test.
    void TearDown() override { unsetenv("XDG_PICTURES_DIR"); }
    void SellSpotReady() {
        GrowTo(5);
        Advance(0.2);  // the sell spot settles on the sell button
    }
    // Claims mission i's stage from the open window and closes the reward dialog once its buttons show.
    void Claim(int i) {
        ASSERT_TRUE(Rt(Row(i).rewardBtn)) << "mission " << i << " has no claim button";
        // Clicks the button of this very row, because a button name alone would not say which
        // mission is meant.
        Engine::Input::Click(*Row(i).rewardBtn->GetComponent<Engine::Button>());
        // Taken before any frame runs: a payment made later by the dialog would show as a
        // difference from it.
        claimed = data().tickets;
        Advance(4.5);
        ASSERT_TRUE(Press("MissionRewardAnime.UIHide"));
        Advance(0.5);
    }
    int claimed = 0;  // the rubies held right after the last claim
    static bool Rt(const Engine::GameObject* o) { return o && o->activeInHierarchy(); }
};

// Every counting event of the game, once each, counts its own missions and no other, and is stored at once.
TEST_F(Missions, EachEventCountsItsMissionsOnceAtItsMoment) {
    // Each case prepares the game, performs one event and lists the expected change of the seven
    // counters. By index they follow merges, new levels, boosts, jewels bought, sales, exploit
    // resets, and daily claims or shares.
    const struct {
        const char* event;
        std::function<void()> setUp;
        std::function<void()> act;
        Counts counted;
    } cases[] = {
        {"a merge into a level reached before",
         [this] { data().lastUnlock = 2; },
         [this] {
             // Two level 1 jewels make a level 2, which lastUnlock 2 marks as reached, so only
             // mission 0 counts; the next case does the same merge as a new level and counts
             // mission 1 too.
             Place(1, 0);
             Place(1, 1);
             Advance(0.5);
             Drag(0, 1);
         },
         {1, 0, 0, 0, 0, 0, 0}},
        {"a merge into a new level",
         [this] {},
         [this] {
             Place(1, 0);
             Place(1, 1);
             Advance(0.5);
             Drag(0, 1);
         },
         {1, 1, 0, 0, 0, 0, 0}},
        {"a jewel moved, not merged",
         [this] {},
         [this] {
             // With slot 1 empty the drag only moves the jewel.
             Place(1, 0);
             Advance(0.5);
             Drag(0, 1);
         },
         {0, 0, 0, 0, 0, 0, 0}},
        {"a boost bought with rubies",
         [this] {
             GrowTo(6);
             data().AddTickets(100);
         },
         [this] {
             ASSERT_TRUE(Press("MainUIManager.ShowSpeedX2"));
             Advance(1);
             ASSERT_TRUE(Press("SpeedX2Dialog.BuySpeedX2"));
         },
         {0, 0, 1, 0, 0, 0, 0}},
        {"a boost the player cannot pay for",
         [this] { GrowTo(6); },
         [this] {
             ASSERT_TRUE(Press("MainUIManager.ShowSpeedX2"));
             Advance(1);
             ASSERT_TRUE(Press("SpeedX2Dialog.BuySpeedX2"));
         },
         {0, 0, 0, 0, 0, 0, 0}},
        {"a boost for a video", [this] {}, [this] { SpeedX2Dialog::instance->FreeSpeedUp(); }, {0, 0, 1, 0, 0, 0, 0}},
        {"the buy button",
         [this] {},
         [this] { ASSERT_TRUE(Press("MainUIManager.BtnBuyStone")); },
         {0, 0, 0, 1, 0, 0, 0}},
        {"the buy button on a full board",
         [this] {
             for (int i = 0; i < 4; ++i) Place(1, i);
         },
         [this] { ASSERT_TRUE(Press("MainUIManager.BtnBuyStone")); },
         {0, 0, 0, 0, 0, 0, 0}},
        {"the buy button without the coins",
         [this] { data().coins = 0; },
         [this] { ASSERT_TRUE(Press("MainUIManager.BtnBuyStone")); },
         {0, 0, 0, 0, 0, 0, 0}},
        {"a purchase in the shop",
         [this] { ASSERT_TRUE(Press("MainUIManager.ShowJewelShop")); },
         [this] {
             JewelShop::instance->BuyJewelClick(0, {0, 0});
         },
         {0, 0, 0, 1, 0, 0, 0}},
        {"a sale",
         [this] { SellSpotReady(); },
         [this] {
             Place(3, 0);
             for (int slot = 1; slot <= 3; ++slot) Place(4, slot);  // not one of the best: sold without a question
             Advance(0.5);
             DragTo(0, ui().DeleteBtnPos->position());
         },
         {0, 0, 0, 0, 1, 0, 0}},
        {"an exploit reset", [this] {}, [this] { missions().CountExploit(); }, {0, 0, 0, 0, 0, 1, 0}},
        {"a daily claim",
         [this] {
             data().guide = 5;  // offered once the tutorial is over
             DailyRewardManager::instance->UIShow();
             Advance(1);
         },
         [this] { ASSERT_TRUE(Press("DailyRewardManager.BtnReward")); },
         {0, 0, 0, 0, 0, 0, 1}},
        {"the new jewel shared from its dialog",
         [this] {
             // Set before the share so that the picture lands in the test's own directory.
             setenv("XDG_PICTURES_DIR", pictures.str().c_str(), 1);
             Place(1, 0);
             Place(1, 1);
             Advance(0.5);
             Drag(0, 1);
             Advance(1.5);  // the dialog's buttons have come
         },
         [this] { ASSERT_TRUE(Press("ShareManager.ShareImg")); },
         {0, 0, 0, 0, 0, 0, 1}},
        {"the invitation shared", [this] {}, [this] { ShareManager::instance->ShareString(); }, {0, 0, 0, 0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        Reinstall();
        Advance(0.5);
        c.setUp();
        // Read after setUp, which may count events itself: the merge that opens the sharing dialog
        // adds to missions 0 and 1, and must not show as part of the share.
        const Counts before = Stored();
        c.act();
        const Counts after = Stored();  // at the event's own frame, before any animation has run
        for (size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i] - before[i], c.counted[i]) << "mission " << i;
            // The rows follow the counters even though no case opens the missions window.
            EXPECT_EQ(Row(static_cast<int>(i)).MNum, after[i]) << "row " << i << " shows its counter";
        }
    }
}

TEST_F(Missions, AFreshGameShowsTheFirstStages) {
    ASSERT_TRUE(Press("MainUIManager.ShowMission"));
    const int targets[] = {25, 5, 25, 10, 25, 3, 3};
    for (int i = 0; i < MissionData::kMissions; ++i) {
        SCOPED_TRACE("mission " + std::to_string(i));
        EXPECT_EQ(Row(i).MNum, 0);
        EXPECT_EQ(Row(i).MTag, targets[i]);
        EXPECT_EQ(Row(i).gemNumTxt->text, "10 rubies");
        EXPECT_EQ(Row(i).missionIcon->sprite, Row(i).icon1);
        EXPECT_FALSE(Rt(Row(i).rewardBtn));
        EXPECT_NE(Row(i).missionLable->text.find(std::to_string(targets[i])), std::string::npos)
            << Row(i).missionLable->text;
    }
    EXPECT_EQ(Row(0).missionLable->text, "Merge jewels 25 times");
    EXPECT_EQ(Row(5).missionLable->text, "Polish & Reset the board 3 times");
    EXPECT_FALSE(Shown(missions().pointAni));
}

// Five claims walk the stages: level and reward level, the next target and reward, the rubies, the experience.
TEST_F(Missions, FiveClaimsWalkTheStagesAndFinish) {
    // 500 is mission 3's last target, so all five stages can be claimed without another purchase.
    MissionData::SetBalance(3, 500);
    ASSERT_TRUE(Press("MainUIManager.ShowMission"));
    EXPECT_TRUE(Shown(missions().pointAni));
    // State after each claim. Level and reward level rise together until the fifth claim, where
    // level reaches 5 and reward level stays at 4, the last stage; so target 500 and reward 50
    // repeat and the row is no longer claimable.
    const struct {
        int level, rewardLevel, target, reward;
        bool claimable;
    } after[] = {{1, 1, 50, 20, true},
                 {2, 2, 100, 30, true},
                 {3, 3, 250, 40, true},
                 {4, 4, 500, 50, true},
                 {5, 4, 500, 50, false}};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE("claim " + std::to_string(k + 1));
        const int tickets = data().tickets;
        // Kept from before the claim, because the claim's experience can raise the player's level
        // and start the count again.
        const int exp = data().levelExp, level = data().playerLevel, target = data().levelTargetExp;
        Claim(3);
        // A claim pays the stage it closes: k = 2 pays 30 rubies, while the row already shows the
        // next stage's 40.
        EXPECT_EQ(claimed, tickets + 10 * (k + 1)) << "the stage's rubies, stored with the claim";
        EXPECT_EQ(data().tickets, claimed) << "paid once";
        EXPECT_EQ(prefs().GetInt("tickets", -1), data().tickets);
        EXPECT_EQ(prefs().GetInt("missionLv3", -1), after[k].level);
        EXPECT_EQ(prefs().GetInt("missionRLv3", -1), after[k].rewardLevel);
        EXPECT_EQ(Row(3).MTag, after[k].target);
        EXPECT_EQ(Row(3).gemNumTxt->text, std::to_string(after[k].reward) + " rubies");
        EXPECT_EQ(Row(3).Claimable(), after[k].claimable);
        // Experience past the target carries into the next level. From 9 of 10, a gain of 3 leaves
        // 2, and 2 + 10 - 9 gives 3 again; this holds for at most one level-up in a claim.
        const int gained = data().playerLevel > level ? data().levelExp + target - exp : data().levelExp - exp;
        EXPECT_EQ(gained, k + 1) << "the new level as experience";
        EXPECT_EQ(DataManager::instance->requested.back(), "MID3MRlv" + std::to_string(after[k].rewardLevel));
        Advance(3);
    }
    EXPECT_EQ(Row(3).missionIcon->sprite, Row(3).icon3);
    EXPECT_FALSE(Shown(missions().pointAni)) << "nothing left to claim";
}

TEST_F(Missions, AFinishedMissionKeepsCountingWithoutAClaim) {
    // Level 5 with reward level 4 is the state the fifth claim leaves behind.
    MissionData::SetLevel(2, 5);
    MissionData::SetRewardLevel(2, 4);
    // 499 of 500 would leave the bar just short, so a full bar shows that it follows the finished
    // level, not the counter.
    MissionData::SetBalance(2, 499);
    ASSERT_TRUE(Press("MainUIManager.ShowMission"));
    EXPECT_FLOAT_EQ(Row(2).missionSlider->value, 1) << "finished: the bar is full";
    for (int n = 0; n < 3; ++n) missions().AddMissionNum(2);
    EXPECT_EQ(prefs().GetInt("missionNum2", -1), 502);
    // The row says it is done: no count past the last target, no reward it could still pay.
    EXPECT_EQ(Row(2).missionNumLable->text, "500/500");
    EXPECT_FLOAT_EQ(Row(2).missionSlider->value, 1);
    EXPECT_FALSE(Row(2).Claimable());
    EXPECT_EQ(Row(2).missionIcon->sprite, Row(2).icon3);
    EXPECT_FALSE(Shown(&Row(2).gemNumTxt->gameObject()));
    EXPECT_TRUE(Shown(&Row(1).gemNumTxt->gameObject())) << "an unfinished row keeps its reward";
    EXPECT_FALSE(Shown(missions().pointAni));
}

TEST_F(Missions, ACounterPastTwoTargetsAllowsTwoClaimsInARow) {
    // 60 covers the targets of 25 and 50 but not the third, 150, where the bar then stands at 60 /
    // 150 = 0.4.
    MissionData::SetBalance(0, 60);
    ASSERT_TRUE(Press("MainUIManager.ShowMission"));
    Claim(0);
    EXPECT_TRUE(Row(0).Claimable()) << "60 reaches the second target of 50 too";
    Claim(0);
    EXPECT_FALSE(Row(0).Claimable());
    EXPECT_EQ(Row(0).MTag, 150);
    EXPECT_FLOAT_EQ(Row(0).missionSlider->value, 0.4f);
}

// The 25th merge lights the claim button and the indicator on the missions button, also with the window closed.
TEST_F(Missions, TheIndicatorShowsWhileAnyRewardWaitsAndAfterARestart) {
    // Keeps the merge below from opening the new-jewel dialog, as level 2 counts as reached.
    data().lastUnlock = 2;
    // One short of the first target, so the single merge below makes the claim available.
    MissionData::SetBalance(0, 24);
    missions().AddMissionNum(6);  // a row refreshed later that has nothing to claim
    Place(1, 0);
    Place(1, 1);
    Advance(0.5);
    Drag(0, 1);
    EXPECT_TRUE(Row(0).Claimable());
    EXPECT_TRUE(Shown(missions().pointAni));
    missions().AddMissionNum(6);
    EXPECT_TRUE(Shown(missions().pointAni)) << "another row's refresh leaves a waiting reward shown";
    // The indicator has to be worked out again from the stored counter, since no event follows the
    // restart.
    Restart();
    Advance(0.5);
    EXPECT_TRUE(Shown(missions().pointAni)) << "a reward left waiting is shown again after a restart";
    ASSERT_TRUE(Press("MainUIManager.ShowMission"));
    Claim(0);
    // With 25 merges counted the next target is 50, so the claim leaves nothing waiting.
    EXPECT_FALSE(Shown(missions().pointAni));
}

TEST_F(Missions, TheTextsFollowTheLanguage) {
    ASSERT_TRUE(Press("MainUIManager.ShowMission"));
    // The window is not reopened afterwards, so the rows have to rewrite themselves on the change.
    TransManager::instance->Changelanguage("German");
    EXPECT_EQ(Row(0).missionLable->text, "Verschmelze Juwelen 25-mal") << "the open window is rewritten";
    EXPECT_NE(Row(5).missionLable->text.find("polieren"), std::string::npos) << Row(5).missionLable->text;
}

}  // namespace

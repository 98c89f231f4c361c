// The tutorial: the buy hint, then the merge hint, each step stored where it should be and never going back.
#include <string>
#include <vector>

#include "GameHarness.h"
#include "StoreProbe.h"
#include "progression/GuideManager.h"
#include "services/DailyRewardManager.h"

using namespace LustraTest;
using namespace Quillon::Lustra;

namespace {

class Tutorial : public GameHarness {
protected:
    GuideManager& guides() { return *GuideManager::instance; }
    bool BuyHint() { return guides().Guide1->activeInHierarchy(); }
    bool MergeHint() { return guides().Guide2->activeInHierarchy(); }
    int Stored() { return prefs().GetInt("guide", 0); }  // absent reads as 0
    void Buy() {
        ASSERT_TRUE(Press("MainUIManager.BtnBuyStone"));
        Advance(1.5);  // the box opens and the hint's delay passes
    }
    // The first two slots hold equal jewels after two purchases; the drag merges them.
    void MergeFirstTwo() {
        ASSERT_EQ(LevelOn(0), LevelOn(1));
        Drag(0, 1);
        Advance(1);
        // The first merge makes a new jewel; the tutorial ends once its dialog is closed.
        ASSERT_TRUE(Press("Lustra.UIHide"));
        Advance(1);
    }
};

}  // namespace

TEST_F(Tutorial, BuyTwiceThenMergeEndsItAndTheNextStartOffersTheDailyReward) {
    EXPECT_FALSE(BuyHint());
    Advance(0.6);
    EXPECT_TRUE(BuyHint()) << "the buy hint shows half a second after start-up";
    EXPECT_FALSE(DailyRewardManager::instance->IsShown());
    struct Seen {
        int step, stored;
        bool buy, merge;
    };
    std::vector<Seen> seen;
    const auto Look = [&] { seen.push_back({data().guide, Stored(), BuyHint(), MergeHint()}); };
    Buy();
    Look();
    Buy();
    Look();
    MergeFirstTwo();
    Look();
    const std::vector<std::tuple<int, int, bool, bool>> expected = {
        {1, 0, true, false},   // one purchase: the hint stays, nothing stored
        {3, 2, false, true},   // two: the merge hint, 2 stored
        {5, 5, false, false},  // the merge: finished for good
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(std::make_tuple(seen[i].step, seen[i].stored, seen[i].buy, seen[i].merge), expected[i]) << i;
    Restart();
    Advance(0.6);
    EXPECT_FALSE(BuyHint());
    EXPECT_FALSE(MergeHint());
    EXPECT_TRUE(DailyRewardManager::instance->IsShown());
}

TEST_F(Tutorial, ARestartResumesAtTheStoredStepAndNeverGoesBack) {
    Advance(0.6);
    Buy();
    Restart();
    Advance(0.6);
    EXPECT_EQ(data().guide, 0);
    EXPECT_TRUE(BuyHint()) << "one purchase is not stored: the buy hint again";
    Buy();
    Buy();
    Restart();
    EXPECT_FALSE(MergeHint());
    Advance(0.6);
    EXPECT_TRUE(MergeHint()) << "the merge hint comes back half a second after start-up";
    ASSERT_TRUE(Press("MainUIManager.BtnBuyStone"));  // more purchases do not move the step back
    Advance(1.5);
    EXPECT_EQ(data().guide, 3);
    EXPECT_EQ(Stored(), 2);
}

TEST_F(Tutorial, AGrownBoardNeverSeesAHintAndAFullBoardDoesNotAdvanceIt) {
    game->runtime().Quit();
    game.reset();
    WritePrefs(
        HeadlessGame::StorePath(dir->str()),
        {{"pillows", int64_t{5}}, {"jewelString", std::string("0,0,0,0,0")}, {"boxString", std::string("0,0,0,0,0")}});
    Start();
    Advance(2);
    EXPECT_EQ(data().guide, 5);
    EXPECT_EQ(Stored(), 0) << "set in memory only";
    EXPECT_FALSE(BuyHint());

    Reinstall();
    for (int i = 0; i < 4; ++i) Place(1 + i, i);
    ASSERT_TRUE(Press("MainUIManager.BtnBuyStone"));
    Advance(1.5);
    EXPECT_EQ(data().guide, 0) << "no free slot: the no-space tip, and no step";
}

TEST_F(Tutorial, AWindowOpenWhenTheDelayEndsHoldsTheHintBack) {
    ASSERT_TRUE(Press("MainUIManager.ShowCauseInfo"));
    Advance(2);
    EXPECT_FALSE(BuyHint());
    ASSERT_TRUE(Press("CauseInfo.UIHide"));
    Advance(1.0);
    EXPECT_TRUE(BuyHint());
}

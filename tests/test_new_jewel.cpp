// The new-jewel dialog: opened only by a merge into a level not reached since the last exploit, its pictures,
// its events, the best badge at the top level, its buttons' wait, and what it holds back while open.
#include "board/BoardObjectManager.h"
#include "core/ConfigManager.h"
#include "economy/LevelUpBonus.h"
#include "economy/Lustra.h"
#include "economy/UIManager.h"
#include "services/DataManager.h"
#include "services/RateUsManger.h"
#include "services/SoundManager.h"
#include "test_economy_harness.h"

using namespace LustraTest;
using namespace Quillon::Lustra;

namespace {

class NewJewel : public Economy {
protected:
    Lustra& dialog() { return *Lustra::instance; }
    const std::vector<std::string>& events() { return DataManager::instance->requested; }
    int TopLevel() { return static_cast<int>(ConfigManager::instance->JewelDataList.size()); }
    Engine::SpriteRef Picture(int level) {
        return BoardObjectManager::instance->GetSprite(
            ConfigManager::instance->JewelDataList.at(static_cast<size_t>(level - 1)).jewelImg);
    }
    // Two jewels of `level` on slots 0 and 1, merged; the automatic rate offer was made long ago.
    void MergePair(int level) {
        RateUsManger::instance->num = 1;
        Place(level, 0);
        Place(level, 1);
        Advance(0.5);
        Drag(0, 1);
    }
    size_t Count(const std::string& event) {
        return static_cast<size_t>(std::count(events().begin(), events().end(), event));
    }
};

TEST_F(NewJewel, OpensOnlyForALevelAboveTheLastUnlocked) {
    const struct {
        int lastUnlock;
        int merged;
        bool opens;
    } cases[] = {{1, 1, true}, {2, 1, false}, {5, 4, false}, {5, 5, true}, {9, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("lastUnlock " + std::to_string(c.lastUnlock) + ", merging level " + std::to_string(c.merged));
        Reinstall();
        Advance(0.5);
        data().lastUnlock = c.lastUnlock;
        const size_t merges = Count("Merge" + std::to_string(c.merged - 1));
        MergePair(c.merged);
        EXPECT_EQ(Shown(dialog().UIObj), c.opens);
        EXPECT_EQ(data().lastUnlock, std::max(c.lastUnlock, c.merged + 1));
        EXPECT_EQ(Count("Merge" + std::to_string(c.merged - 1)), merges + (c.opens ? 1 : 0));
        const auto& played = SoundManager::instance->played;
        EXPECT_EQ(std::count(played.begin(), played.end(), "PlayMergeSound"), c.opens ? 0 : 1)
            << "a level reached before plays the merge sound instead";
    }
}

TEST_F(NewJewel, ShowsTheMergedPairAndTheNewJewel) {
    MergePair(1);
    ASSERT_TRUE(Shown(dialog().UIObj));
    EXPECT_EQ(dialog().left->sprite, Picture(1));
    EXPECT_EQ(dialog().right->sprite, Picture(1));
    EXPECT_EQ(dialog().center->sprite, Picture(2));
    EXPECT_EQ(Count("Merge0"), 1u);
    EXPECT_EQ(Count("MergeMax"), 0u);
    Advance(0.1);
    EXPECT_TRUE(Shown(dialog().titleObj)) << "never an empty panel";
    EXPECT_GT(dialog().titleObj->localScale.x, 0);
    EXPECT_GT(dialog().trayObj->localScale.x, 0);
    Advance(0.2);
    EXPECT_TRUE(Shown(&dialog().left->gameObject())) << "the pair is still sliding together";
    Advance(0.3);
    EXPECT_FALSE(Shown(&dialog().left->gameObject())) << "the pair has met and gone";
    Advance(1);
    EXPECT_TRUE(Shown(&dialog().center->gameObject()));
    EXPECT_FALSE(Shown(dialog().bestObj)) << "level 2 is not the top level";
    EXPECT_EQ(dialog().subTitleObj->GetComponent<Engine::Text>()->text, "Level 2");
}

TEST_F(NewJewel, TheTopLevelShowsTheBestBadgeAndReportsMergeMax) {
    data().lastUnlock = TopLevel() - 1;
    MergePair(TopLevel() - 1);
    Advance(1.5);
    EXPECT_TRUE(Shown(dialog().bestObj));
    const std::string merge = "Merge" + std::to_string(TopLevel() - 2);
    const auto at = std::find(events().begin(), events().end(), merge);
    ASSERT_NE(at, events().end());
    ASSERT_NE(at + 1, events().end());
    EXPECT_EQ(*(at + 1), "MergeMax") << "MergeMax follows the top level's merge event";
}

TEST_F(NewJewel, ItsButtonWaitsAbout0Point9Seconds) {
    MergePair(1);
    Advance(0.8);
    EXPECT_FALSE(Shown(dialog().closeBtn));
    EXPECT_FALSE(Press("Lustra.UIHide"));
    Advance(0.2);
    EXPECT_TRUE(Shown(dialog().closeBtn));
    EXPECT_TRUE(Press("Lustra.UIHide"));
    Advance(0.5);
    EXPECT_FALSE(Shown(dialog().UIObj));
}

// The share button comes with the close button only where the platform can share: a browser has no share sheet.
TEST_F(NewJewel, TheShareButtonShowsOnlyWhereSharingExists) {
    for (const bool canShare : {true, false}) {
        Reinstall();
        if (!canShare) rt().services.share = nullptr;
        MergePair(1);
        Advance(1.0);
        ASSERT_TRUE(Shown(dialog().closeBtn)) << canShare;
        EXPECT_EQ(Shown(dialog().shareBtn), canShare);
    }
}

// While the dialog is open the board takes no drag and a level-up reached by the merge waits for it to close.
TEST_F(NewJewel, HoldsTheLevelUpAndTheBoardUntilClosed) {
    data().levelExp = data().levelTargetExp - 1;
    MergePair(1);
    ASSERT_TRUE(Shown(dialog().UIObj));
    EXPECT_EQ(data().playerLevel, 2);
    EXPECT_TRUE(UIManager::instance->blockPopupLevelUp());
    EXPECT_TRUE(UIManager::instance->blockTapJewel());
    Place(2, 2);
    Advance(3);
    EXPECT_FALSE(Shown(LevelUpBonus::instance->UIObj)) << "the level-up waits while the new jewel is shown";
    Drag(2, 3);
    EXPECT_EQ(LevelOn(2), 2) << "the board takes no drag while the dialog is open";
    ASSERT_TRUE(Press("Lustra.UIHide"));
    Advance(0.6);
    EXPECT_TRUE(Shown(LevelUpBonus::instance->UIObj)) << "the level-up comes at most 0.5 s after the dialog closes";
    EXPECT_EQ(LevelUpBonus::instance->levelTxt->text, "2");
}

// Closed in the middle of its sequence and opened again for the next level, it starts every element afresh.
TEST_F(NewJewel, ClosedEarlyItStartsAfreshNextTime) {
    MergePair(1);
    Advance(0.95);
    ASSERT_TRUE(Press("Lustra.UIHide"));
    Advance(0.5);
    MergePair(2);
    EXPECT_EQ(dialog().center->sprite, Picture(3));
    EXPECT_FALSE(Shown(dialog().closeBtn));
    EXPECT_FALSE(Shown(&dialog().center->gameObject()));
    Advance(1.5);
    EXPECT_TRUE(Shown(dialog().closeBtn));
    EXPECT_EQ(dialog().center->gameObject().localScale.x, 1);
}

}  // namespace

// Flying reward icons: how many fly for an amount of stones, where they start and where they land.
#include <algorithm>

#include "board/Recover.h"
#include "core/ConfigManager.h"
#include "economy/FlyAniManager.h"
#include "economy/LevelUpBonus.h"
#include "economy/PlayerLevelManager.h"
#include "economy/SpeedX2Dialog.h"
#include "economy/UiPoint.h"
#include "test_economy_harness.h"

using namespace LustraTest;
using namespace Quillon::Lustra;

namespace {

class Fly : public Economy {
protected:
    FlyAniManager& fly() { return *FlyAniManager::instance; }
    // Icons out in the air, by the kind of picture each shows.
    std::map<int, int> Flying() {
        std::map<int, int> kinds;
        for (const Engine::GameObject* icon : fly().gameObject().children()) {
            if (!icon->activeSelf() || icon->name != fly().flyAniTemplate) continue;
            for (size_t k = 0; k < icon->childCount(); ++k)
                if (icon->child(k)->activeSelf()) ++kinds[static_cast<int>(k)];
        }
        return kinds;
    }
};

TEST_F(Fly, StoneIconsPerAmount) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}, {14, 3}, {100, 21}};
    for (const auto& [stones, icons] : cases) {
        fly().CreateItemList(0, 0, 0, stones, 0, 0, 0, 0);
        EXPECT_EQ(fly().TypeList.size(), static_cast<size_t>(icons)) << stones << " stones";
    }
}

TEST_F(Fly, ASaleFliesItsStonesFromTheSellButton) {
    GrowTo(5);
    Advance(0.2);
    fly().CreateItemList(1, 0, 0, 12, 0, 0, 0, 3);
    EXPECT_EQ(fly().TypeList, (std::vector<int32_t>{6, 6, 6, 10}));
    EXPECT_EQ(fly().SpawnType, 10);
    const Engine::Vec2 sell = UiPoint::CanvasCentre(*ui().DeleteBtn);
    EXPECT_FLOAT_EQ(fly().start.x, sell.x);
    EXPECT_FLOAT_EQ(fly().start.y, sell.y);
    Advance(0.3);
    EXPECT_EQ(Flying(), (std::map<int, int>{{6, 3}, {10, 1}}));
    Advance(1.2);
    EXPECT_TRUE(Flying().empty()) << "every icon is back in the pool";
    EXPECT_GE(Recover::instance->FlyAniPool->childCount(), 4u);

    // Dropping a jewel on the sell button sends its own row's stones (three better jewels: no question first).
    Place(15, 0);
    for (int slot = 1; slot <= 3; ++slot) Place(16, slot);
    DragTo(0, ui().DeleteBtnPos->position());
    const JewelData& row = ConfigManager::instance->JewelDataList[14];
    size_t expected = 0;
    for (int k = 0; k < 7; ++k)
        if (row.Stone(k) > 0)
            expected += static_cast<size_t>(std::min(row.Stone(k) / 5 + 1, FlyAniManager::kMostStoneIcons));
    EXPECT_EQ(fly().TypeList.size(), expected);

    // A reset's haul of thousands flies a handful of icons of each kind, not one for every five stones.
    fly().CreateItemList(2, 5000, 5000, 0, 0, 0, 0, 7);
    EXPECT_EQ(fly().TypeList.size(), static_cast<size_t>(2 * FlyAniManager::kMostStoneIcons + 2));
}

TEST_F(Fly, SpeedIconsLandOnTheDialogWhenItIsOpen) {
    fly().CreateItem(1, 10);
    const Engine::Vec2 button = UiPoint::CanvasCentre(*ui().SpeedBtn);
    EXPECT_FLOAT_EQ(fly().end.x, button.x);
    EXPECT_FLOAT_EQ(fly().end.y, button.y);
    SpeedX2Dialog::instance->UIShow();
    fly().CreateItem(1, 10);
    const Engine::Vec2 inDialog = UiPoint::CanvasCentre(*fly().speedUIPos);
    EXPECT_FLOAT_EQ(fly().end.x, inDialog.x);
    EXPECT_FLOAT_EQ(fly().end.y, inDialog.y);
    EXPECT_TRUE(fly().TypeList.empty());
    Advance(0.3);
    EXPECT_EQ(Flying(), (std::map<int, int>{{1, 20}}));
}

// A claimed level-up bonus flies its coins and rubies from the dialog's items to their counters; they keep their
// own path when another request comes while they are on their way.
TEST_F(Fly, ALevelUpClaimFliesItsRewardToTheCounters) {
    data().levelExp = data().levelTargetExp - 1;
    PlayerLevelManager::instance->UpdateProgress(1);
    Advance(1);
    const LevelUpBonus& bonus = *LevelUpBonus::instance;
    ASSERT_TRUE(Shown(bonus.coinItem));
    ASSERT_TRUE(Shown(bonus.ticketItem));
    ASSERT_TRUE(Press("LevelUpBonus.ClaimClick"));
    fly().CreateItem(3, 1);  // a star from elsewhere at the same time
    Advance(0.3);
    EXPECT_EQ(Flying(), (std::map<int, int>{{0, 10}, {2, 5}, {3, 1}}));

    // Each icon ends on its own counter: where it was last seen before it went back to the pool.
    std::map<const Engine::GameObject*, std::pair<int, Engine::Vec2>> lastSeen;
    for (int frame = 0; frame < 90 && !Flying().empty(); ++frame) {
        for (const Engine::GameObject* icon : fly().gameObject().children())
            if (icon->activeSelf() && icon->name == fly().flyAniTemplate)
                for (size_t k = 0; k < icon->childCount(); ++k)
                    if (icon->child(k)->activeSelf())
                        lastSeen[icon] = {static_cast<int>(k), {icon->localPosition.x, icon->localPosition.y}};
        Advance(1.0 / 60);
    }
    EXPECT_TRUE(Flying().empty());
    const std::map<int, Engine::Vec2> targets = {{0, UiPoint::CanvasCentre(*fly().coinPos)},
                                                 {2, UiPoint::CanvasCentre(*fly().gemPos)},
                                                 {3, UiPoint::CanvasCentre(*fly().starPos)}};
    std::map<int, int> landed;
    for (const auto& [icon, seen] : lastSeen) {
        const auto& [kind, at] = seen;
        ++landed[kind];
        EXPECT_NEAR(at.x, targets.at(kind).x, 40) << "kind " << kind;
        EXPECT_NEAR(at.y, targets.at(kind).y, 40) << "kind " << kind;
    }
    EXPECT_EQ(landed, (std::map<int, int>{{0, 10}, {2, 5}, {3, 1}}));
}

TEST_F(Fly, ANewerRequestRedirectsIconsOnTheirWay) {
    fly().CreateItem(2, 5);
    Advance(0.3);
    fly().CreateItem(0, 1);  // coins: the rubies still waiting now end at the coin counter
    Advance(1.5);
    const Engine::Vec2 coins = UiPoint::CanvasCentre(*fly().coinPos);
    EXPECT_FLOAT_EQ(fly().end.x, coins.x);
    EXPECT_TRUE(Flying().empty());
}

}  // namespace

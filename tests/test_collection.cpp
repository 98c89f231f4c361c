// The collection of every jewel, the next goal on the main screen, and what a merge shows: the found days and how
// they are kept, the cells and their pages, the goal as the run climbs, and the merge's burst, coin, shake and buzz
// that reduced motion leaves out without changing what the merge decides.
#include <signal.h>

#include <chrono>
#include <filesystem>

#include "ChildProcess.h"
#include "StoreProbe.h"
#include "board/BoardObjectManager.h"
#include "board/BoardShake.h"
#include "board/CoinPop.h"
#include "board/Recover.h"
#include "core/ConfigManager.h"
#include "core/StoredKeys.h"
#include "economy/JewelCollection.h"
#include "economy/ListLayout.h"
#include "economy/Lustra.h"
#include "economy/NextJewelGoal.h"
#include "platform/desktop/DesktopHaptics.h"
#include "progression/ExploitManager.h"
#include "services/SettingManager.h"
#include "test_economy_harness.h"

using namespace LustraTest;
using namespace Quillon::Lustra;

namespace {

constexpr double kDay = 86400;
// kClock's local day: 2026-03-15.
constexpr int32_t kToday = static_cast<int32_t>(kClock / kDay);

class Collection : public Economy {
protected:
    JewelCollection& collection() { return *JewelCollection::instance; }
    NextJewelGoal& goal() { return *NextJewelGoal::instance; }
    CollectionCell& Cell(int level) { return *collection().cells.at(static_cast<size_t>(level - 1)); }
    int TopLevel() { return static_cast<int>(ConfigManager::instance->JewelDataList.size()); }
    double Earnings(int level) {
        return ConfigManager::instance->JewelDataList.at(static_cast<size_t>(level - 1)).earnings;
    }
    // Two jewels of `level` merged on slots 0 and 1 (emptied first); the new-jewel dialog, if one opens, closed again.
    void Merge(int level) {
        for (int slot : {0, 1})
            if (Jewel* piece = JewelOn(slot)) Recover::instance->SetInPool(piece->gameObject());
        Place(level, 0);
        Place(level, 1);
        Advance(0.5);
        Drag(0, 1);
        Advance(1.5);
        if (Shown(Lustra::instance->UIObj)) Press("Lustra.UIHide");
        Advance(0.5);
    }
    std::string StoredDays() { return prefs().GetString(StoredKeys::NameOf(StoredKeys::foundDays), ""); }
    Engine::Desktop::DesktopHaptics& motor() { return game->haptics(); }
};

// A new game found its first jewel today; each level is found on the day a merge first reaches it, kept across a
// restart and a reset, and stored with the merge.
TEST_F(Collection, EachLevelIsFoundOnTheDayAMergeFirstReachesIt) {
    EXPECT_EQ(data().FoundDay(1), kToday);
    EXPECT_EQ(data().FoundDay(2), 0);
    Merge(1);
    EXPECT_EQ(data().FoundDay(2), kToday);
    EXPECT_EQ(StoredDays().substr(0, 12), std::to_string(kToday) + "," + std::to_string(kToday) + ",")
        << "stored with the merge, before any full save";
    Restart(kClock + 3 * kDay);
    Advance(0.5);
    ASSERT_TRUE(Press("OfflineEarning.ClaimClick")) << "three days away";
    Advance(1);
    Advance(1);
    ASSERT_TRUE(Press("DailyRewardManager.BtnReward"));
    Advance(1);
    Merge(2);
    EXPECT_EQ(data().FoundDay(2), kToday) << "a level keeps the day it was first found";
    EXPECT_EQ(data().FoundDay(3), kToday + 3);
    // After a reset the run climbs back through levels found before: their days stay.
    data().lastUnlock = 1;
    Merge(1);
    Merge(2);
    EXPECT_EQ(data().FoundDay(3), kToday + 3);
    EXPECT_EQ(CollectionCell::DayText(kToday), "2026-03-15");
    EXPECT_EQ(CollectionCell::DayText(0), "") << "no day known";
}

// A save from before the days were kept shows what it found without a day (the day of its first start would be a
// date the player did not find them on), and a level found from then on gets its day.
TEST_F(Collection, ASaveFromBeforeTheDaysShowsItsJewelsWithoutOne) {
    rt().Quit();
    game.reset();
    WritePrefs(HeadlessGame::StorePath(dir->str()), {{"firstLoad", int64_t{1}},
                                                     {"bestUnlock", int64_t{5}},
                                                     {"lastUnlock", int64_t{5}},
                                                     {"foundDays", std::string()}});
    Start();
    Advance(0.5);
    for (int level = 1; level <= 5; ++level) EXPECT_EQ(data().FoundDay(level), 0) << "level " << level;
    ASSERT_TRUE(Press("MainUIManager.ShowCollection"));
    Advance(0.5);
    EXPECT_EQ(Cell(5).jewelIcon->color.r, 1) << "found, in colour";
    EXPECT_FALSE(Cell(5).earningsTxt->text.empty());
    EXPECT_EQ(Cell(5).dayTxt->text, "");
    Press("JewelCollection.UIHide");
    Advance(0.5);
    Merge(5);
    EXPECT_EQ(data().FoundDay(6), kToday);
}

// What a cell shows, found or not, the count over the cells, the pages, and the texts in a language chosen while the
// window is open.
TEST_F(Collection, FoundJewelsShowWhatTheyPayAndWhenTheRestAreSilhouettes) {
    Merge(1);
    ASSERT_TRUE(Press("MainUIManager.ShowCollection"));
    Advance(0.5);
    ASSERT_TRUE(collection().IsShown());
    ASSERT_EQ(collection().cells.size(), static_cast<size_t>(TopLevel()));
    EXPECT_EQ(collection().countTxt->text, "2 of 50 found");
    const struct {
        int level;
        bool found;
    } cases[] = {{1, true}, {2, true}, {3, false}, {50, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const CollectionCell& cell = Cell(c.level);
        EXPECT_EQ(cell.levelTxt->text, "Level " + std::to_string(c.level));
        EXPECT_EQ(cell.jewelIcon->color.r == 1, c.found) << "a silhouette until found";
        EXPECT_EQ(cell.earningsTxt->text, c.found ? MainUIManager::JewelPerSecondText(Earnings(c.level)) : "");
        EXPECT_EQ(cell.dayTxt->text, c.found ? "Found 2026-03-15" : "");
    }
    // Four rows of two a page: the first page shows levels 1 to 8, the next 9 to 16.
    EXPECT_TRUE(Shown(&Cell(8).gameObject()));
    EXPECT_FALSE(Shown(&Cell(9).gameObject()));
    const ListLayout& pages = *collection().CellHolder->GetComponent<ListLayout>();
    EXPECT_FALSE(Shown(pages.upButton)) << "no page before the first";
    ASSERT_TRUE(Press("ListLayout.PageDown"));
    EXPECT_TRUE(Shown(pages.upButton));
    EXPECT_FALSE(Shown(&Cell(8).gameObject()));
    EXPECT_TRUE(Shown(&Cell(9).gameObject()));
    for (int i = 0; i < 6; ++i) Press("ListLayout.PageDown");
    EXPECT_TRUE(Shown(&Cell(50).gameObject())) << "the last page reaches the top jewel";
    EXPECT_FALSE(Shown(pages.downButton)) << "no page after the last";
    Run("lang german\n");
    EXPECT_EQ(collection().countTxt->text, "2 von 50 gefunden");
    EXPECT_EQ(Cell(1).dayTxt->text, "Gefunden am 2026-03-15");
    ASSERT_TRUE(Press("JewelCollection.UIHide"));
    Advance(0.5);
    EXPECT_FALSE(collection().IsShown());
}

// The goal is the next level of the run: a silhouette until it was ever found, in colour on the way back up after a
// reset, what it pays at the multiplier of now, and gone once the run holds the top jewel.
TEST_F(Collection, TheNextGoalFollowsTheRun) {
    const auto shows = [this](int level, bool silhouette) {
        SCOPED_TRACE("next level " + std::to_string(level));
        EXPECT_EQ(goal().Level(), level);
        EXPECT_TRUE(Shown(goal().goalObj));
        EXPECT_EQ(goal().jewelIcon->color.r == 1, !silhouette);
        EXPECT_EQ(goal().earningsTxt->text, MainUIManager::JewelPerSecondText(Earnings(level)));
    };
    shows(2, true);
    Merge(1);
    shows(3, true);
    const std::string single = goal().earningsTxt->text;
    GrowTo(6);
    data().AddTickets(100);
    ASSERT_TRUE(Press("MainUIManager.ShowSpeedX2"));
    Advance(0.5);
    ASSERT_TRUE(Press("SpeedX2Dialog.BuySpeedX2"));
    Advance(0.5);
    EXPECT_NE(goal().earningsTxt->text, single) << "the boost doubles what the next jewel pays";
    Press("SpeedX2Dialog.UIHide");
    Advance(0.5);
    data().bestUnlock = 9;
    data().lastUnlock = 1;
    ui().ResetEarningSpeedText();
    shows(2, false);
    data().lastUnlock = data().bestUnlock = TopLevel();
    ui().ResetEarningSpeedText();
    EXPECT_EQ(goal().Level(), 0);
    EXPECT_FALSE(Shown(goal().goalObj)) << "nothing left to reach";
}

// A merge shows its new jewel with a burst, a coin with what the jewel pays, a shake and a buzz; reduced motion keeps
// only the coin, standing still, and leaves the merge and every other burst as decided.
TEST_F(Collection, AMergeShowsItselfAndReducedMotionKeepsTheBoardStill) {
    const auto activeBursts = [this] {
        int active = 0;
        for (size_t i = 0; const Engine::GameObject* e = BoardObjectManager::instance->PSHolder->child(i); ++i)
            active += e->activeSelf() ? 1 : 0;
        return active;
    };
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        Reinstall();
        Advance(0.5);
        if (reduced) {
            ASSERT_TRUE(Press("SettingManager.UIShow"));
            ASSERT_TRUE(Press("SettingManager.BtnMotion"));
            Press("SettingManager.UIHide");
            Advance(0.5);
        }
        EXPECT_EQ(SettingManager::MotionReduced(), reduced);
        data().lastUnlock = 3;
        Place(2, 0);
        Place(2, 1);
        Advance(0.5);
        Drag(0, 1);
        EXPECT_EQ(LevelOn(1), 3) << "the merge is decided at once";
        EXPECT_EQ(data().jewelString.substr(0, 4), "0,3,");
        EXPECT_TRUE(motor().buzzes.empty()) << "the juice waits for the pair to meet";
        Advance(0.5);
        const CoinPop& pop = *BoardObjectManager::instance->coinPop;
        EXPECT_TRUE(pop.gameObject().activeSelf()) << "the coin shows in both";
        EXPECT_EQ(pop.EarningsTxt->text, MainUIManager::JewelPerSecondText(Earnings(3)));
        EXPECT_EQ(pop.AnimeObj->localScale.x == 1 && pop.AnimeObj->localPosition.y > 0.4f, reduced)
            << "reduced motion shows the coin without its pop";
        EXPECT_EQ(activeBursts() > 0, !reduced);
        EXPECT_EQ(BoardObjectManager::instance->boardShake->Shaking(), !reduced);
        EXPECT_EQ(motor().buzzes, reduced ? std::vector<int>{} : std::vector<int>{25});
        Advance(1);
        EXPECT_FALSE(pop.gameObject().activeSelf());
        EXPECT_EQ(BoardObjectManager::instance->PSHolder->parent()->localPosition.x, 0) << "the board is back";
        // A purchase's burst too.
        ASSERT_TRUE(Press("MainUIManager.BtnBuyStone"));
        EXPECT_EQ(activeBursts() > 0, !reduced);
    }
    Restart();
    EXPECT_TRUE(SettingManager::MotionReduced()) << "the switch is stored";
    EXPECT_EQ(SettingManager::instance->motionBtn->sprite, SettingManager::instance->motionoff);
}

// Killed right after a merge, and with the collection open: the next start has the level and its day, and plays on.
TEST(CollectionKill, TheFoundDaySurvivesAKill) {
    const std::string merge =
        "consent agree\nadvance 1\npress MainUIManager.BtnBuyStone\nadvance 0.5\n"
        "press MainUIManager.BtnBuyStone\nadvance 1\ndrag 0 1\n";
    const std::string collectionOpen =
        "advance 1.5\npress Lustra.UIHide\nadvance 0.5\n"
        "press MainUIManager.ShowCollection\nadvance 0.5\nstate\n";
    for (const std::string& before : {merge, merge + collectionOpen}) {
        TempDir dir;
        const std::vector<std::string> argv = {LUSTRA_EXE, "--headless", "--data-dir",
                                               dir.str(),  "--clock",    std::to_string(static_cast<long long>(kClock)),
                                               "--script", "-"};
        ChildProcess killed(argv, dir.str() + "/err.txt");
        killed.Send(before + "kill\n");
        killed.CloseInput();
        while (killed.ReadLine(std::chrono::steady_clock::now() + std::chrono::seconds(60))) {
        }
        ASSERT_EQ(killed.Wait(), -SIGKILL);
        const auto stored = ReadPrefs(dir.str() + "/lustra.db");
        const std::string today = std::to_string(kToday);
        EXPECT_EQ(stored.at("bestUnlock"), "2");
        EXPECT_EQ(stored.at("foundDays").substr(0, 2 * today.size() + 2), today + "," + today + ",");
        ChildProcess again(argv, dir.str() + "/err2.txt");
        again.Send("advance 1\nprefs foundDays\nprefs bestUnlock\nquit\n");
        again.CloseInput();
        std::vector<std::string> lines;
        while (auto line = again.ReadLine(std::chrono::steady_clock::now() + std::chrono::seconds(60)))
            lines.push_back(*line);
        EXPECT_EQ(again.Wait(), 0);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].substr(0, 2 * today.size() + 3), "\"" + today + "," + today + ",");
        EXPECT_EQ(lines[1], "2");
    }
}

}  // namespace

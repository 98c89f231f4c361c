// Selling one of the player's three best jewels asks once: nothing is paid until the answer, the answer and the
// sale are stored together, and a question left open is asked again after a restart.
#include <array>
#include <numeric>
#include <vector>

#include "board/SellConfirm.h"
#include "core/ConfigManager.h"
#include "progression/MissionData.h"
#include "test_economy_harness.h"

using namespace LustraTest;
using namespace Quillon::Lustra;

namespace {

class Sale : public Economy {
protected:
    SellConfirm& confirm() { return *SellConfirm::instance; }
    bool Asked() { return Shown(confirm().UIObj); }
    // Five slots (the sack is shown from five on), jewels of these levels from slot 0; 0 leaves a slot empty.
    void Lay(const std::vector<int>& levels) {
        data().guide = 5;
        GrowTo(5);
        Advance(0.2);  // the sell spot settles on the sack
        for (size_t i = 0; i < levels.size(); ++i)
            if (levels[i] > 0) Place(levels[i], static_cast<int>(i));
        Advance(0.5);
    }
    void DropOnSack(int slot) {
        DragTo(slot, ui().DeleteBtnPos->position());
        Advance(0.5);
    }
    std::array<int, 7> Stones() {
        std::array<int, 7> s{};
        for (int k = 0; k < 7; ++k) s[static_cast<size_t>(k)] = data().Stone(k);
        return s;
    }
    int StonesOf(int level) { return ConfigManager::instance->JewelDataList[static_cast<size_t>(level - 1)].Stone(0); }
    int Sales() { return MissionData::GetBalance(MissionData::kSales); }
};

TEST_F(Sale, OnlyTheThreeBestJewelsAreAsked) {
    const struct {
        std::vector<int> board;
        int sold;
        bool asks;
    } cases[] = {
        {{7}, 0, true},               // the only jewel
        {{3, 9, 8, 7}, 0, false},     // three better jewels
        {{7, 9, 8, 7}, 0, true},      // two better; the other 7 shares the third place
        {{5, 9, 8, 7, 5}, 4, false},  // the lowest of five
        {{4, 4, 4, 4, 4}, 2, true},   // all alike: each is among the best
        {{9, 8, 7, 6, 5}, 2, true},   // the third best
        {{9, 8, 7, 6, 5}, 3, false},  // the fourth
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("board of " + std::to_string(c.board.size()) + ", selling slot " + std::to_string(c.sold));
        Reinstall();
        Advance(0.5);
        Lay(c.board);
        const auto before = Stones();
        const int level = LevelOn(c.sold);
        DropOnSack(c.sold);
        EXPECT_EQ(Asked(), c.asks);
        if (c.asks) {
            EXPECT_EQ(LevelOn(c.sold), level) << "the jewel waits on its slot for the answer";
            EXPECT_EQ(Stones(), before) << "nothing is paid before the answer";
            EXPECT_EQ(prefs().GetInt("sellAsk", 0), c.sold + 1) << "the question is stored as it shows";
        } else {
            EXPECT_EQ(LevelOn(c.sold), 0);
            EXPECT_EQ(data().stone0, before[0] + StonesOf(level));
            EXPECT_EQ(prefs().GetInt("sellAsk", 0), 0);
        }
    }
}

TEST_F(Sale, TheAnswerDecidesAndIsStoredWithTheSale) {
    const struct {
        const char* press;
        bool sold;
    } answers[] = {{"SellConfirm.BtnSell", true}, {"SellConfirm.BtnKeep", false}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.press);
        Reinstall();
        Advance(0.5);
        Lay({12, 3});
        const int stones = data().stone0, sales = Sales();
        DropOnSack(0);
        ASSERT_TRUE(Asked());
        // While asked, the board takes no drag.
        Drag(1, 2);
        EXPECT_EQ(LevelOn(1), 3);
        ASSERT_TRUE(Press(a.press));
        // A second press while the window slides out pays nothing more.
        Press(a.press);
        Advance(1);
        EXPECT_FALSE(Asked());
        EXPECT_EQ(LevelOn(0), a.sold ? 0 : 12);
        EXPECT_EQ(data().stone0, stones + (a.sold ? StonesOf(12) : 0));
        EXPECT_EQ(Sales(), sales + (a.sold ? 1 : 0));
        // Stored at once: the stones, the board text and the question answered.
        EXPECT_EQ(prefs().GetInt("stone0", 0), data().stone0);
        EXPECT_EQ(prefs().GetString("jewelString", "").substr(0, a.sold ? 1 : 2), a.sold ? "0" : "12");
        EXPECT_EQ(prefs().GetInt("sellAsk", 0), 0);
        // The board plays on.
        Drag(1, 2);
        EXPECT_EQ(LevelOn(2), 3);
    }
}

// A question left open by a leave or a kill is asked again at the next start, about the same jewel, and pays once.
TEST_F(Sale, AnOpenQuestionComesBackAfterARestart) {
    const struct {
        const char* ending;
        bool pause;
    } endings[] = {{"a kill", false}, {"a leave, then a kill", true}};
    for (const auto& e : endings) {
        SCOPED_TRACE(e.ending);
        Reinstall();
        Advance(0.5);
        Lay({3, 15, 3});
        DropOnSack(1);
        ASSERT_TRUE(Asked());
        if (e.pause) rt().Pause(true);
        const int stones = data().stone0;
        game.reset();  // no quit notice
        Start();
        Advance(1);
        ASSERT_TRUE(Asked()) << "the question is shown again";
        EXPECT_EQ(LevelOn(1), 15);
        EXPECT_EQ(data().stone0, stones);
        ASSERT_TRUE(Press("SellConfirm.BtnSell"));
        Advance(1);
        EXPECT_EQ(LevelOn(1), 0);
        EXPECT_EQ(data().stone0, stones + StonesOf(15));
        game.reset();
        Start();
        Advance(1);
        EXPECT_FALSE(Asked()) << "an answered question is not asked again";
        EXPECT_EQ(data().stone0, stones + StonesOf(15));
    }
}

// A stored question about a slot that holds no jewel (a damaged or foreign save) asks nothing and is cleared.
TEST_F(Sale, AStoredQuestionWithoutItsJewelIsDropped) {
    Lay({3});
    prefs().SetInt("sellAsk", 3);  // slot 2, empty
    game.reset();
    Start();
    Advance(1);
    EXPECT_FALSE(Asked());
    EXPECT_EQ(prefs().GetInt("sellAsk", -1), 0);
}

}  // namespace

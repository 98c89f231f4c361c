// A player who stops playing is pointed at the next move: the best pair that can merge pulses, or on a full board
// with nothing to merge the sack does; never while a window is open or a jewel is held, and a touch ends it.
#include <algorithm>
#include <vector>

#include "board/IdleHint.h"
#include "test_economy_harness.h"

using namespace LustraTest;
using namespace Quillon::Lustra;

namespace {

class Hint : public Economy {
protected:
    IdleHint& hint() { return *IdleHint::instance; }
    void Lay(int slots, const std::vector<int>& levels) {
        data().guide = 5;
        GrowTo(slots);
        for (size_t i = 0; i < levels.size(); ++i)
            if (levels[i] > 0) Place(levels[i], static_cast<int>(i));
        Advance(0.5);
    }
    // What pulses, as slot indexes (-1 for the sack).
    std::vector<int> Pulsing() {
        std::vector<int> shown;
        for (const Engine::GameObject* o : hint().Pulsing()) {
            int index = -1;
            for (size_t i = 0; i < board().pillowsList.size(); ++i)
                if (&Slot(static_cast<int>(i)).gameObject() == o) index = static_cast<int>(i);
            shown.push_back(index);
        }
        std::sort(shown.begin(), shown.end());
        return shown;
    }
    // The largest scale each pulsing object reaches over a beat: it must swell, not only be listed.
    float Swell() {
        float most = 1;
        for (int frame = 0; frame < 60; ++frame) {
            Advance(1.0 / 60);
            for (const Engine::GameObject* o : hint().Pulsing()) most = std::max(most, o->localScale.x);
        }
        return most;
    }
};

TEST_F(Hint, AfterAWhileTheBestPairOrTheSackPulses) {
    const struct {
        const char* name;
        int slots;
        std::vector<int> board;
        std::vector<int> pulses;
    } cases[] = {
        {"a pair", 5, {3, 5, 3}, {0, 2}},
        {"the best of two pairs", 6, {2, 6, 2, 0, 6}, {1, 4}},
        {"full, nothing to merge", 5, {1, 2, 3, 4, 5}, {-1}},
        {"room left, nothing to merge", 5, {1, 2, 3}, {}},
        {"full, a pair", 5, {1, 2, 1, 4, 5}, {0, 2}},
        {"four slots full: no sack to point at", 4, {1, 2, 3, 4}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reinstall();
        Advance(0.5);
        Lay(c.slots, c.board);
        Advance(IdleHint::kIdleSeconds - 1);
        EXPECT_TRUE(hint().Pulsing().empty()) << "too early";
        Advance(1.5);
        EXPECT_EQ(Pulsing(), c.pulses);
        if (!c.pulses.empty()) {
            EXPECT_GT(Swell(), 1.08f);
        }
    }
}

TEST_F(Hint, ATouchAWindowOrAHeldJewelEndsIt) {
    Lay(5, {3, 5, 3});
    Advance(IdleHint::kIdleSeconds + 1);
    ASSERT_EQ(Pulsing(), (std::vector<int>{0, 2}));

    // A finger on a jewel: the hint stops at once and the slots are back at their size.
    rt().input.PointerDown(ScreenOf(Slot(1).gameObject().position()));
    Advance(IdleHint::kIdleSeconds + 1);
    EXPECT_TRUE(hint().Pulsing().empty()) << "while a jewel is held";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Slot(i).gameObject().localScale.x, 1.0f);
    rt().input.PointerUp(ScreenOf(Slot(1).gameObject().position()));
    Advance(IdleHint::kIdleSeconds - 1);
    EXPECT_TRUE(hint().Pulsing().empty()) << "the wait starts again at the last touch";
    Advance(2);
    EXPECT_FALSE(hint().Pulsing().empty());

    // An open window: no hint while it is shown, however long.
    ASSERT_TRUE(Press("MainUIManager.ShowCauseInfo"));
    Advance(3 * IdleHint::kIdleSeconds);
    EXPECT_TRUE(hint().Pulsing().empty());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Slot(i).gameObject().localScale.x, 1.0f);
    ASSERT_TRUE(Press("CauseInfo.UIHide"));
    Advance(IdleHint::kIdleSeconds + 1);
    EXPECT_EQ(Pulsing(), (std::vector<int>{0, 2}));

    // The pair merged: the hint moves on to what the board holds now.
    Drag(0, 2);
    Advance(IdleHint::kIdleSeconds + 1);
    EXPECT_TRUE(hint().Pulsing().empty()) << "a 4 and a 5 make no pair, and the board has room";
}

TEST_F(Hint, NoneDuringTheTutorial) {
    GrowTo(5);
    Place(1, 0);
    Place(1, 1);
    data().guide = 3;
    Advance(3 * IdleHint::kIdleSeconds);
    EXPECT_TRUE(hint().Pulsing().empty());
}

}  // namespace

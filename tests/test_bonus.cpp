// The bonus offer: the payments that bring its button, the raises and their prices, and taking the gift.
#include <functional>
#include <string>

#include "GameHarness.h"
#include "economy/BounsManager.h"
#include "economy/GetVideoRewardAnime.h"
#include "localization/ISILocalization.h"
#include "services/TipsManager.h"

using namespace LustraTest;
using namespace Quillon::Lustra;
using Ending = Engine::Desktop::DesktopAds::Ending;

namespace {

// Fixture for the bonus tests: each one starts from a game that has already run for half a second.
class Bonus : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        Advance(0.5);
    }
    // Looked up at each call and not kept, because a test may destroy the game and start another
    // one.
    BounsManager& bonus() { return *BounsManager::instance; }
    static bool Shown(const Engine::GameObject* o) { return o->activeInHierarchy(); }
    // Opens the window from its button on a save whose best jewel is `best`.
    void Open(int best) {
        data().bestUnlock = best;
        bonus().BtnUI->SetActive(true);
        ASSERT_TRUE(Press("BounsManager.UIShow"));
    }
};

}  // namespace

// The threshold is 4 slots * 180 = 720 payments, and it has to be passed: the count may stand at
// 720 with no button, and payment 721 shows it and sets the count back to 0.
TEST_F(Bonus, TheButtonComesAfter180PaymentsPerSlot) {
    ASSERT_EQ(data().jewelList.size(), 4u);
    for (int payment = 0; payment < 720; ++payment) bonus().BounsAutoShow();
    EXPECT_FALSE(Shown(bonus().BtnUI));
    EXPECT_EQ(data().bounsAutoShowCount, 720);
    bonus().BounsAutoShow();
    EXPECT_TRUE(Shown(bonus().BtnUI));
    EXPECT_EQ(data().bounsAutoShowCount, 0);
    ASSERT_TRUE(Press("BounsManager.UIShow"));
    EXPECT_FALSE(Shown(bonus().BtnUI)) << "pressed, it goes";
}

TEST_F(Bonus, JewelPaymentsCountTowardTheButton) {
    Place(3, 0);
    Advance(3);  // four pulses
    // Payments are counted, not coins: the level 3 jewel adds one for each pulse.
    EXPECT_EQ(data().bounsAutoShowCount, 4);
}

TEST_F(Bonus, RaisesForRubies) {
    data().AddTickets(100);
    Open(25);
    // Each row is the window before its raise. The price doubles each time, while the stones grow
    // by the starting 3 and the percentage by 100. All five raises cost 2 + 4 + 8 + 16 + 32 = 62,
    // so 100 tickets are enough. Price 0 marks the end, where no further raise is offered.
    const struct {
        int price, stones;
        const char* percent;
    } steps[] = {{2, 3, "100%"}, {4, 6, "200%"}, {8, 9, "300%"}, {16, 12, "400%"}, {32, 15, "500%"}, {0, 18, "600%"}};
    int tickets = data().tickets;
    for (const auto& s : steps) {
        EXPECT_EQ(bonus().stoneNum, s.stones) << s.percent;
        EXPECT_EQ(bonus().TimesText->text, s.percent);
        for (const Engine::Text* label : bonus().stoneText) EXPECT_EQ(label->text, std::to_string(s.stones));
        if (s.price == 0) {
            EXPECT_FALSE(Shown(bonus().BtnCost)) << "five raises at most";
            break;
        }
        EXPECT_EQ(bonus().TicketsCostText->text, std::to_string(s.price));
        ASSERT_TRUE(Press("BounsManager.RubyDoubleBtn"));
        tickets -= s.price;
        EXPECT_EQ(data().tickets, tickets);
        // Nothing was watched: no video reward dialog thanks for it over the take button.
        EXPECT_FALSE(Shown(GetVideoRewardAnime::instance->UIObj));
        const auto* take = bonus().UIObj->FindChild("Panel")->FindChild("TakeBtn")->GetComponent<Engine::Button>();
        EXPECT_TRUE(rt().input.IsInFront(*take));
    }
    EXPECT_EQ(bonus().TimesNum, 5);
}

// The first raise costs 2, so one ticket falls short: the tickets, the raises and the single stone
// offered at best jewel 5 must all stay as they were.
TEST_F(Bonus, TooFewRubiesRaiseNothing) {
    data().AddTickets(1);
    Open(5);
    ASSERT_TRUE(Press("BounsManager.RubyDoubleBtn"));
    EXPECT_EQ(bonus().TimesNum, 0);
    EXPECT_EQ(data().tickets, 1);
    EXPECT_EQ(bonus().stoneNum, 1);
    ASSERT_FALSE(TipsManager::instance->shown.empty()) << "the player learns why nothing happened";
    EXPECT_EQ(TipsManager::instance->shown.back(),
              Quillon::Localization::ISILocalization::GetValueOf("TipsNeedMoreRuby"));
}

TEST_F(Bonus, AVideoRaisesOnlyAsTheFirstRaise) {
    ReadyAVideo();
    data().AddTickets(10);
    Open(5);
    ASSERT_TRUE(Shown(bonus().BtnAds));
    ASSERT_TRUE(Press("BounsManager.RubyDoubleBtn"));
    EXPECT_FALSE(Shown(bonus().BtnAds)) << "after a raise for rubies";

    ASSERT_TRUE(Press("BounsManager.UIHide"));
    Advance(2);
    // Closed comes first to show that a video shut early gives no raise but does not keep the
    // button from the next opening. The expected 0 also shows that an opening starts its raises
    // afresh, since the one before had bought one.
    for (const Ending ending : {Ending::Closed, Ending::Earned}) {
        Advance(5);
        Open(5);
        ASSERT_TRUE(Shown(bonus().BtnAds));
        ASSERT_TRUE(Press("BounsManager.AdsDoubleBtn"));
        EXPECT_FALSE(Shown(bonus().BtnAds)) << "gone at once";
        ASSERT_TRUE(game->ads().EndVideo(ending));
        EXPECT_EQ(bonus().TimesNum, ending == Ending::Earned ? 1 : 0);
        EXPECT_FALSE(Shown(bonus().BtnAds)) << "and not back in this opening";
        ASSERT_TRUE(Press("BounsManager.UIHide"));
        Advance(4);
    }
}

TEST_F(Bonus, TakingTheGiftAddsEachStoneOnceAndStoresThem) {
    Open(25);
    ASSERT_TRUE(Press("BounsManager.UIHide"));
    // The result is left unchecked because either outcome will do; what counts is that the stones
    // stay at 3 and do not become 6.
    Press("BounsManager.UIHide");  // a second press while it slides out
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(data().Stone(k), 3) << k;
        EXPECT_EQ(prefs().GetInt("stone" + std::to_string(k), 0), 3) << k;
    }
    Advance(1);
    EXPECT_FALSE(Shown(bonus().UIObj));
}

// Killed right after it, each reward restores whole: what it cost and what it gave are stored together.
TEST_F(Bonus, RewardsKilledRightAfterAreKeptWhole) {
    // Tells an open window with its raises from a gift already taken, which the stone counts alone
    // would not show for a raise.
    const auto Gift = [&](bool open) {
        return open ? "; open, raises " + std::to_string(bonus().TimesNum) : "; taken";
    };
    const auto snapshot = [&] {
        std::string line = "tickets " + std::to_string(data().tickets) + "; exp " + std::to_string(data().levelExp);
        for (int k = 0; k < 7; ++k) line += "; stone" + std::to_string(k) + " " + std::to_string(data().Stone(k));
        return line;
    };
    const struct {
        const char* action;
        std::function<void()> act;
    } cases[] = {
        {"a raise for rubies", [&] { ASSERT_TRUE(Press("BounsManager.RubyDoubleBtn")); }},
        {"taking the gift",
         [&] {
             ASSERT_TRUE(Press("BounsManager.RubyDoubleBtn"));
             ASSERT_TRUE(Press("BounsManager.UIHide"));
         }},
        // Killed while the dialog still shows them coming: they were stored with the reward.
        {"the free rubies",
         [&] {
             GetVideoRewardAnime::instance->GrantFreeRubies();
             Advance(0.5);
         }},
    };
    for (const auto& c : cases) {
        // A new install for each case keeps the tickets and stones of one reward out of the next.
        Reinstall();
        Advance(0.5);
        data().AddTickets(10);
        Open(15);
        c.act();
        // Has to be read before the game is destroyed. For the ruby raise it holds 10 - 2 = 8
        // tickets and ends in "; open, raises 1".
        const std::string after = snapshot() + Gift(!bonus().isHide);
        // The game goes without a Quit first, so the reward cannot count on a save made at
        // quitting.
        game.reset();
        Start();
        Advance(0.5);
        // The window's real visibility is compared here, so an offer left open must be back on
        // screen with its raises, and a taken one must stay away.
        EXPECT_EQ(snapshot() + Gift(Shown(bonus().UIObj)), after) << c.action;
    }
}

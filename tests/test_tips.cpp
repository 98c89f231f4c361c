// The tip banner: one tip at a time, stale requests dropped, the banner sized to its text.
#include <algorithm>

#include "GameHarness.h"
#include "economy/JewelShop.h"
#include "localization/ISILocalization.h"
#include "platform/Graphics.h"
#include "services/SoundManager.h"
#include "services/TipsManager.h"
#include "services/TransManager.h"

namespace {

using Quillon::Lustra::TipsManager;
using UniversalPlugins::CommonToolComponents::TipsAnimator;

// Drives the tip banner through simulated time and checks what it shows, for how long, and how
// wide it is. Tests either call TipsManager directly or trigger a failed purchase, then read the
// banner's state and its list of shown tips. Moments are given as absolute seconds: At advances
// the game by the difference from the time already reached, so they must not run backwards within
// one game.
class Tips : public LustraTest::GameHarness {
protected:
    TipsManager& tips() { return *TipsManager::instance; }
    // The animator flag falls as soon as hiding begins, while the banner object stays active until
    // hiding is complete. Reading both tells the two phases apart.
    bool ShowParameter() { return tips().TipsUI->GetComponent<TipsAnimator>()->GetBool("show"); }
    // Time in steps small enough that every deadline is met within 1/60 s.
    void At(double seconds) { Advance(seconds - elapsed), elapsed = seconds; }
    // Seconds reached through At only; it has to return to 0 whenever a new game is started.
    double elapsed = 0;
};

TEST_F(Tips, ShowHideAndCompleteHidingFollowTheDuration) {
    tips().ShowMessage("first", 2);
    EXPECT_TRUE(tips().TipsUI->activeSelf());
    EXPECT_TRUE(tips().isShowing);
    EXPECT_TRUE(ShowParameter());
    At(1.99);
    EXPECT_TRUE(ShowParameter());
    // The 2 s deadline may be met up to 1/60 s late, at about 2.017, so 2.02 is just past it.
    At(2.02);
    EXPECT_FALSE(ShowParameter()) << "hiding";
    EXPECT_TRUE(tips().TipsUI->activeSelf());
    EXPECT_TRUE(tips().isShowing);
    At(2.78);
    EXPECT_FALSE(tips().TipsUI->activeSelf());
    EXPECT_FALSE(tips().isShowing);
}

TEST_F(Tips, WaitingRequestsAreShownOrDroppedByTheirAge) {
    struct Case {
        const char* name;
        std::vector<double> requestTimes;  // the first one starts at 0
        std::vector<std::string> shown;
    };
    // When the first tip ends, the request made at 0.5 s has waited half a second longer than the
    // one made at 1.0 s. That greater age is what gets it dropped.
    const std::vector<Case> cases = {
        {"half a second later: dropped", {0, 0.5}, {"tip0"}},
        {"a second later: shown next", {0, 1.0}, {"tip0", "tip1"}},
        {"same frame: only the first", {0, 0, 0}, {"tip0"}},
        {"after the first is gone: shown", {0, 3.0}, {"tip0", "tip1"}},
    };
    for (const Case& c : cases) {
        Start();
        // The previous case ended at 10, so without this the first At(0) would ask for a step of
        // -10 seconds.
        elapsed = 0;
        for (size_t i = 0; i < c.requestTimes.size(); ++i) {
            At(c.requestTimes[i]);
            tips().ShowMessage("tip" + std::to_string(i), 2);
        }
        // Long enough for the latest request, made at 3.0 s, to be shown for its 2 s and hidden
        // again.
        At(10);
        EXPECT_EQ(tips().shown, c.shown) << c.name;
        EXPECT_TRUE(tips().queue.empty()) << c.name;
    }
}

TEST_F(Tips, TheBackgroundIsAsWideAsTheTextPlusThirty) {
    auto& background = *tips().backgroundTransform;
    tips().SetMessage("");
    // An empty text has no width, so only the fixed margin remains.
    EXPECT_FLOAT_EQ(background.size.x, 30);
    tips().SetMessage("Short");
    const float shortWidth = background.size.x;
    tips().SetMessage("A much, much longer message that needs a wide banner");
    // Both widths include the margin of 30, so the long text itself must be wider than five short
    // ones plus 120.
    EXPECT_GT(background.size.x, shortWidth * 5);
    EXPECT_EQ(tips().messageTransform->GetComponent<Engine::Text>()->text,
              "A much, much longer message that needs a wide banner");
    tips().SetMessage("宝石宝石");
    EXPECT_GT(background.size.x, shortWidth) << "wide characters take more room than Latin ones";
}

TEST_F(Tips, AFullBoardTipComesInThePlayersLanguage) {
    Quillon::Lustra::TransManager::instance->Changelanguage("French");
    for (size_t i = 0; i < board().pillowsList.size(); ++i) Place(1, static_cast<int>(i));
    ASSERT_TRUE(Press("MainUIManager.BtnBuyStone"));
    ASSERT_EQ(tips().shown.size(), 1u);
    EXPECT_EQ(tips().shown[0], Quillon::Localization::ISILocalization::GetValueOf("TipNeedMoreSpace"));
    // Two empty texts would also be equal, so the comparison above needs this to prove that a tip
    // text exists.
    EXPECT_NE(tips().shown[0], "");
}

TEST_F(Tips, AnEmptyPurseShowsTheNotEnoughCoinsTip) {
    // The board is left unfilled, so the lack of coins is the only reason for the refusal.
    data().coins = 0;
    ASSERT_TRUE(Press("MainUIManager.BtnBuyStone"));
    ASSERT_EQ(tips().shown.size(), 1u);
    EXPECT_EQ(tips().shown[0], Quillon::Localization::ISILocalization::GetValueOf("TipsNeedMoreCoins"));
}

// A buy that buys nothing says why and never sounds like spending: the main button and the shop, on a full
// board and with an empty purse.
TEST_F(Tips, ABuyThatBuysNothingNeverSoundsLikeSpending) {
    const struct {
        const char* what;
        bool fullBoard, shop;
        const char* tip;
    } cases[] = {{"main button, full board", true, false, "TipNeedMoreSpace"},
                 {"main button, no coins", false, false, "TipsNeedMoreCoins"},
                 {"shop, full board", true, true, "TipNeedMoreSpace"},
                 {"shop, no coins", false, true, "TipsNeedMoreCoins"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an empty list of shown tips, because exactly one entry is expected
        // below.
        Reinstall();
        if (c.fullBoard)
            for (size_t i = 0; i < board().pillowsList.size(); ++i) Place(1, static_cast<int>(i));
        else
            data().coins = 0;
        auto& played = Quillon::Lustra::SoundManager::instance->played;
        // Cleared after the setup and right before the purchase, so the counts below cover this
        // one press.
        played.clear();
        // The shop purchase goes straight to its click handler, while the main button is pressed
        // by name.
        if (c.shop)
            Quillon::Lustra::JewelShop::instance->BuyJewelClick(0, {0, 0});
        else
            ASSERT_TRUE(Press("MainUIManager.BtnBuyStone"));
        ASSERT_EQ(tips().shown.size(), 1u);
        EXPECT_EQ(tips().shown[0], Quillon::Localization::ISILocalization::GetValueOf(c.tip));
        EXPECT_EQ(std::count(played.begin(), played.end(), "PlayCoinSpendSound"), 0);
        EXPECT_EQ(std::count(played.begin(), played.end(), "PlayButtonSound"), 1) << "the press is heard";
    }
}

}  // namespace

// The rate-us window: one automatic offer per install, the review flow's answers, the settings' store button.
#include <string>
#include <vector>

#include "GameHarness.h"
#include "RecordingOpener.h"
#include "platform/AddressOpener.h"
#include "platform/desktop/DesktopReview.h"
#include "services/RateUsManger.h"

using namespace LustraTest;
using namespace Quillon::Lustra;

namespace {

// Plays the rate window through its own buttons and the game clock, then checks which buttons
// show, which preferences are stored and which addresses were opened. SetUp puts one recording
// opener into both the review service and the runtime's services, so either route to the store
// ends up in the same list. Tests that call Restart or Reinstall hand the opener over again before
// going on. PastLevelSeven is the shared way to bring about the automatic offer, or to show that
// it stays away.
class Rate : public GameHarness {
protected:
    RateUsManger& rate() { return *RateUsManger::instance; }
    bool Shown() { return rate().UIObj->activeSelf(); }
    // A jewel past level 7 pays within a few seconds.
    void PastLevelSeven() {
        data().lastUnlock = data().bestUnlock = 8;
        Place(8, 0);
        Advance(5);
    }
    void SetUp() override {
        GameHarness::SetUp();
        // The base SetUp has to run first, since these lines reach into the game.
        game->review().addresses = &opener;
        rt().services.addresses = &opener;
    }
    // Belongs to the fixture, so its list carries on when a test restarts or reinstalls the game.
    RecordingOpener opener;
};

}  // namespace

TEST_F(Rate, TheAutomaticOfferComesOncePastLevelSevenEvenWhenLeftUnanswered) {
    // Slot 1 is used here because PastLevelSeven puts its jewel on slot 0.
    Place(7, 1);
    Advance(5);
    EXPECT_FALSE(Shown()) << "level 7 is not past it";
    PastLevelSeven();
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(rate().AutoBtn->activeSelf());
    EXPECT_TRUE(rate().NeverBtn->activeSelf());
    EXPECT_FALSE(rate().NormalBtn->activeSelf());
    EXPECT_EQ(prefs().GetInt("AutoShowRate", 0), 1) << "stored before any answer";
    // The window is still unanswered at this point, so what holds the offer back after the restart
    // cannot be an answer.
    Restart();
    game->review().addresses = &opener;
    data().lastUnlock = 8;
    Advance(5);
    EXPECT_FALSE(Shown());
}

TEST_F(Rate, EachReviewAnswerStoresItsValue) {
    const struct {
        bool requestOk;
        int inAppRate;
        bool manualWindow;
        size_t opened;
    } cases[] = {{true, 1, false, 1}, {false, 0, true, 0}};
    for (const auto& c : cases) {
        // The offer comes once per install, so without a reinstall the second case would find no
        // window to answer.
        Reinstall();
        game->review().addresses = &opener;
        rt().services.addresses = &opener;
        // Drops the address opened by the case before; otherwise the failed request, which expects
        // 0, would still count 1.
        opener.opened.clear();
        game->review().requestsSucceed = c.requestOk;
        PastLevelSeven();
        ASSERT_TRUE(Press("RateUsManger.BtnAuto"));
        Advance(1.5);
        // The default of -1 tells a stored 0, the failed request's value, from nothing stored at
        // all.
        EXPECT_EQ(prefs().GetInt("InAppRate", -1), c.inAppRate) << c.requestOk;
        EXPECT_EQ(Shown(), c.manualWindow) << c.requestOk;
        if (c.manualWindow) {
            EXPECT_TRUE(rate().NormalBtn->activeSelf());
            EXPECT_TRUE(rate().NeverBtn->activeSelf()) << "a failed request offers never asking again too";
        }
        // Has to stop the test on a mismatch, as the next check reads the first entry.
        ASSERT_EQ(opener.opened.size(), c.opened);
        if (c.opened) {
            EXPECT_EQ(opener.opened[0], "https://play.google.com/store/apps/details?id=games.quillon.lustra");
        }
    }
}

TEST_F(Rate, TheSettingsOpenTheStorePageAndTheWindowStays) {
    ASSERT_TRUE(Press("SettingManager.UIShow"));
    Advance(1);
    ASSERT_TRUE(Press("SettingManager.OpenRate"));
    Advance(1);
    ASSERT_TRUE(Shown());
    EXPECT_FALSE(rate().AutoBtn->activeSelf());
    ASSERT_TRUE(Press("RateUsManger.BtnNormal"));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(opener.opened, std::vector<std::string>{rate().Link});
    EXPECT_EQ(prefs().GetInt("AutoShowRate", 0), 1);
    // Closed first, so that the last check can only see a window opened by the offer.
    ASSERT_TRUE(Press("RateUsManger.BtnClose"));
    Advance(1);
    EXPECT_FALSE(Shown());
    PastLevelSeven();
    EXPECT_FALSE(Shown()) << "the store visit stops the automatic offer";
}

// Every button the window shows takes a tap on its own middle, in each of its three forms: the automatic offer,
// the settings' store window, and the store window after a failed review request, which adds "Never".
TEST_F(Rate, EveryShownButtonTakesATapInEachForm) {
    // The buttons are named by member, not by object, so each case looks them up in the window
    // that exists after its own Reinstall.
    const struct {
        const char* form;
        bool automatic, failedRequest;
        std::vector<Engine::GameObject * RateUsManger::*> shown;
    } cases[] = {
        {"automatic", true, false, {&RateUsManger::AutoBtn, &RateUsManger::NeverBtn}},
        {"from the settings", false, false, {&RateUsManger::NormalBtn, &RateUsManger::CloseBtn}},
        {"after a failed request",
         true,
         true,
         {&RateUsManger::NormalBtn, &RateUsManger::NeverBtn, &RateUsManger::CloseBtn}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        Reinstall();
        game->review().addresses = &opener;
        game->review().requestsSucceed = !c.failedRequest;
        if (c.automatic) {
            PastLevelSeven();
            if (c.failedRequest) {
                ASSERT_TRUE(Press("RateUsManger.BtnAuto"));
                Advance(1.5);
            }
        } else {
            ASSERT_TRUE(Press("SettingManager.UIShow"));
            Advance(1);
            ASSERT_TRUE(Press("SettingManager.OpenRate"));
        }
        Advance(1);
        ASSERT_TRUE(Shown());
        int visible = 0;
        for (Engine::GameObject* button : {rate().AutoBtn, rate().NeverBtn, rate().NormalBtn, rate().CloseBtn})
            visible += button->activeInHierarchy() ? 1 : 0;
        // The loop below finds each listed button active, so an equal count also rules out the
        // rest of the four.
        EXPECT_EQ(visible, static_cast<int>(c.shown.size())) << "only the form's own buttons";
        for (Engine::GameObject* RateUsManger::*field : c.shown) {
            Engine::GameObject& button = *(rate().*field);
            ASSERT_TRUE(button.activeInHierarchy()) << button.name;
            EXPECT_TRUE(rt().input.IsInFront(*button.GetComponent<Engine::Button>())) << button.name;
        }
    }
}

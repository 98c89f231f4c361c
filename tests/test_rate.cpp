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
        game->review().addresses = &opener;
        rt().services.addresses = &opener;
    }
    RecordingOpener opener;
};

}  // namespace

TEST_F(Rate, TheAutomaticOfferComesOncePastLevelSevenEvenWhenLeftUnanswered) {
    Place(7, 1);
    Advance(5);
    EXPECT_FALSE(Shown()) << "level 7 is not past it";
    PastLevelSeven();
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(rate().AutoBtn->activeSelf());
    EXPECT_TRUE(rate().NeverBtn->activeSelf());
    EXPECT_FALSE(rate().NormalBtn->activeSelf());
    EXPECT_EQ(prefs().GetInt("AutoShowRate", 0), 1) << "stored before any answer";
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
        Reinstall();
        game->review().addresses = &opener;
        rt().services.addresses = &opener;
        opener.opened.clear();
        game->review().requestsSucceed = c.requestOk;
        PastLevelSeven();
        ASSERT_TRUE(Press("RateUsManger.BtnAuto"));
        Advance(1.5);
        EXPECT_EQ(prefs().GetInt("InAppRate", -1), c.inAppRate) << c.requestOk;
        EXPECT_EQ(Shown(), c.manualWindow) << c.requestOk;
        if (c.manualWindow) {
            EXPECT_TRUE(rate().NormalBtn->activeSelf());
            EXPECT_TRUE(rate().NeverBtn->activeSelf()) << "a failed request offers never asking again too";
        }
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
    ASSERT_TRUE(Press("RateUsManger.BtnClose"));
    Advance(1);
    EXPECT_FALSE(Shown());
    PastLevelSeven();
    EXPECT_FALSE(Shown()) << "the store visit stops the automatic offer";
}

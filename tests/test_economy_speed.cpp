// The speed-x2 boost: adding time, the dialog, the watcher's switches and the carry-over across runs.
#include "board/HomeController.h"
#include "core/ConfigManager.h"
#include "economy/AmountText.h"
#include "economy/BoostTime.h"
#include "economy/GetVideoRewardAnime.h"
#include "economy/SpeedUpManager.h"
#include "economy/SpeedX2Dialog.h"
#include "economy/UIManager.h"
#include "localization/ISILocalization.h"
#include "services/DataManager.h"
#include "services/MusicManager.h"
#include "services/SoundManager.h"
#include "services/TipsManager.h"
#include "test_economy_harness.h"

using namespace LustraTest;
using namespace Quillon::Lustra;

namespace {

// Drives the boost either by pressing named buttons or by calling the dialog directly, then
// compares texts, counters, saved values and music with what is expected. The boost is kept as an
// end moment on the game clock, so the time left shrinks as the tests advance that clock and
// nothing needs counting down by hand. Several tests write that end moment themselves to reach a
// state quickly. Opening the dialog through its button needs enough slots first, while direct
// calls skip that step.
class Speed : public Economy {
protected:
    SpeedX2Dialog& dialog() { return *SpeedX2Dialog::instance; }
    float Left() { return BoostTime::Remaining(); }
    Engine::Image& Fill() { return *dialog().BarImg->GetComponent<Engine::Image>(); }
    // The two clips must differ before the comparison means anything: with one clip in both
    // places, this would report boost music at all times.
    bool BoostMusicPlays() {
        const MusicManager& music = *MusicManager::instance;
        EXPECT_NE(music.BGM[0], music.BGM[1]) << "the two music clips are generated with the game";
        return music.audioSource->clip == music.BGM[1];
    }
};

TEST_F(Speed, BuyingTwoMinutesForRubies) {
    GrowTo(6);
    data().AddTickets(3);
    ASSERT_TRUE(Press("MainUIManager.ShowSpeedX2"));
    EXPECT_EQ(dialog().ticketsCostText->text, "3");
    EXPECT_EQ(dialog().buysTxt->text, "Each boost adds 2 min of Speed x2") << "what the 120 s below are";
    const int expBefore = data().levelExp;
    ASSERT_TRUE(Press("SpeedX2Dialog.BuySpeedX2"));
    EXPECT_EQ(data().tickets, 0);
    // The fallback of -1 tells a saved zero from a value that was never written.
    EXPECT_EQ(prefs().GetInt("tickets", -1), 0);
    // No boost was running, so the end moment lies one full boost, 120 s, after the present.
    EXPECT_NEAR(data().speedUpTime - data().GetCurrentTime(), 120, 1e-3);
    EXPECT_EQ(dialog().ticketsCostText->text, "6");
    EXPECT_EQ(data().ticketsSpeedCount, 1);
    EXPECT_EQ(data().levelExp, expBefore + 1);
    EXPECT_TRUE(HomeController::instance->SpeedUpObj->activeSelf());
    EXPECT_EQ(DataManager::instance->requested.back(), "UserubySpeed");

    // Too few rubies: nothing changes but the spend sound.
    const double endsAt = data().speedUpTime;
    // The first purchase used up all 3 rubies, so this press meets a price of 6 with 0 in hand.
    ASSERT_TRUE(Press("SpeedX2Dialog.BuySpeedX2"));
    EXPECT_EQ(data().speedUpTime, endsAt);
    EXPECT_EQ(data().ticketsSpeedCount, 1);
    EXPECT_EQ(dialog().ticketsCostText->text, "6");
}

// Too few rubies for the next boost: the tip says why, and nothing is bought or spent.
TEST_F(Speed, TooFewRubiesShowTheTipAndBuyNothing) {
    // The price is 3 with nothing bought and 6 after one purchase, so 2 and 5 each fall one ruby
    // short. The last case checks that 11 is still too little after three.
    const struct { int tickets, boughtToday; } cases[] = {{0, 0}, {2, 0}, {5, 1}, {11, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tickets) + " rubies, " + std::to_string(c.boughtToday) + " bought today");
        // Each case needs a fresh game: the ruby total is compared with the amount added here, and
        // the list of tips must hold exactly one entry.
        Reinstall();
        Advance(0.5);
        GrowTo(6);  // the speed button shows from six slots on
        data().AddTickets(c.tickets);
        data().ticketsSpeedCount = c.boughtToday;
        ASSERT_TRUE(Press("MainUIManager.ShowSpeedX2"));
        const std::string price = dialog().ticketsCostText->text;
        const int exp = data().levelExp;
        ASSERT_TRUE(Press("SpeedX2Dialog.BuySpeedX2"));
        // A missing text becomes an empty string, which the next check rejects, so the tip
        // comparison can't pass on two blanks.
        const std::string tip = Quillon::Localization::ISILocalization::GetValueOf("TipsNeedMoreRuby").value_or("");
        EXPECT_NE(tip, "");
        EXPECT_EQ(TipsManager::instance->shown, std::vector<std::string>{tip});
        EXPECT_EQ(data().tickets, c.tickets);
        EXPECT_EQ(prefs().GetInt("tickets", -1), c.tickets);
        EXPECT_EQ(Left(), 0);
        EXPECT_EQ(data().ticketsSpeedCount, c.boughtToday);
        EXPECT_EQ(dialog().ticketsCostText->text, price);
        EXPECT_EQ(data().levelExp, exp);
    }
}

// At its longest the boost takes no more time: either button says so with a tip and its sound, and nothing is
// paid, neither rubies nor a video watched for nothing.
TEST_F(Speed, AtItsLongestABoostIsRefusedWithATip) {
    const struct {
        const char* button;
        const char* sound;
    } cases[] = {{"SpeedX2Dialog.BuySpeedX2", "PlayCoinSpendSound"}, {"SpeedX2Dialog.FreeBtn", "PlayButtonSound"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Reinstall();
        game->ads().SetFillRate(1);
        Advance(3);  // a video is ready
        GrowTo(6);
        data().AddTickets(100);
        // 2^24 is 16777216, so only 16 s of room remain and a boost of 120 s can't fit.
        data().speedUpTime = data().GetCurrentTime() + 16777200;  // 16 s under the cap of 2^24 s
        ASSERT_TRUE(Press("MainUIManager.ShowSpeedX2"));
        Advance(1);
        const float left = Left();
        // Opening the dialog may have played sounds of its own; the list is emptied so that it
        // holds just what the refused press plays.
        SoundManager::instance->played.clear();
        ASSERT_TRUE(Press(c.button));
        const std::string tip = Quillon::Localization::ISILocalization::GetValueOf("TipBoostFull").value_or("");
        EXPECT_EQ(tip, "The boost can't run any longer!");
        EXPECT_EQ(TipsManager::instance->shown, std::vector<std::string>{tip});
        EXPECT_EQ(
            std::vector<std::string>(SoundManager::instance->played.begin(), SoundManager::instance->played.end()),
            std::vector<std::string>{c.sound});
        EXPECT_FALSE(game->ads().EndVideo(Engine::Desktop::DesktopAds::Ending::Earned)) << "no video was shown";
        EXPECT_EQ(data().tickets, 100);
        EXPECT_EQ(data().ticketsSpeedCount, 0);
        // Floats of this size are a whole second apart, so a tolerance of 0.1 accepts only the
        // very same value.
        EXPECT_NEAR(Left(), left, 0.1);
    }
}

TEST_F(Speed, BoostTimeAddsUp) {
    dialog().AddSpeedUp(50);
    EXPECT_NEAR(Left(), 50, 1e-3);
    data().AddTickets(3);
    dialog().BuySpeedX2();
    // 50 s still running plus 120 s bought, with no time passing in between.
    EXPECT_NEAR(Left(), 170, 1e-3);
    Advance(200);
    EXPECT_EQ(Left(), 0);
    dialog().AddSpeedUp(30);  // an expired boost starts afresh
    // The old end is 30 s in the past by now. Adding 30 s to it would leave 0, so the new time has
    // to count from the present.
    EXPECT_NEAR(Left(), 30, 1e-3);
}

TEST_F(Speed, TwoFreeBoostsGiveFourMinutesAndNoExperience) {
    const GetVideoRewardAnime& anime = *GetVideoRewardAnime::instance;
    const int expBefore = data().levelExp;
    for (int boost = 0; boost < 2; ++boost) {
        dialog().FreeSpeedUp();
        EXPECT_TRUE(Shown(anime.UIObj));
        EXPECT_EQ(anime.VideoMode, 2);
        EXPECT_EQ(anime.rewardCountTxt->text, "+120s");
    }
    EXPECT_NEAR(Left(), 240, 1e-3);
    // Unlike a purchase with rubies, which adds one point.
    EXPECT_EQ(data().levelExp, expBefore);
    EXPECT_FALSE(Shown(dialog().RADBtn)) << "no video is ready before the player has answered the consent form";
}

TEST_F(Speed, DialogTimerAndBar) {
    // The bar is full at 600 s: 300 gives 0.5, and 900 would give 1.5 but is held at 1. The timer
    // text has no such limit and still reads 15:00. At zero the fill is fully transparent.
    const struct {
        double seconds;
        const char* timer;
        float bar;
        float fillAlpha;
    } cases[] = {{0, "00:00", 0, 0}, {300, "05:00", 0.5f, 1}, {900, "15:00", 1, 1}};
    for (const auto& c : cases) {
        data().speedUpTime = data().GetCurrentTime() + c.seconds;
        // Called by hand, so the texts refresh without a frame that would use up some of the time
        // just set.
        dialog().UpdateTime();
        EXPECT_EQ(dialog().timer->text, c.timer) << c.seconds;
        EXPECT_NEAR(dialog().timeSlider->value, c.bar, 1e-6) << c.seconds;
        EXPECT_EQ(Fill().color.a, c.fillAlpha) << c.seconds;
        EXPECT_NEAR(data().speedUpSec, c.seconds, 1e-3);
    }
    EXPECT_EQ(Fill().color, (Engine::Color{0.11372549f, 0.7019608f, 0.85882354f, 1}));
}

TEST_F(Speed, DialogTimerRunsWhileOpen) {
    GrowTo(6);
    dialog().AddSpeedUp(10);
    ASSERT_TRUE(Press("MainUIManager.ShowSpeedX2"));
    Advance(3);
    EXPECT_EQ(dialog().timer->text, "00:07");
    // 3 + 8 = 11 s have now passed, one more than the boost lasts, and the timer stays at zero.
    Advance(8);
    EXPECT_EQ(dialog().timer->text, "00:00");
    EXPECT_FALSE(HomeController::instance->SpeedUpObj->activeSelf()) << "the watcher stops with the boost";
    EXPECT_TRUE(UIManager::instance->blockPopupLevelUp());
}

TEST_F(Speed, StartAndEndSwitchMusicButtonAndIncomeAtOneStep) {
    GrowTo(6);
    Place(3, 0);
    // Doubling applies before rounding: 14 a pulse is about 19.7 a second, shown as 20, not twice
    // the rounded 9.9.
    const std::string single = "9.9/sec", doubled = "20/sec";  // 7 a pulse is 9.86 a second
    EXPECT_FALSE(BoostMusicPlays());
    dialog().AddSpeedUp(1);
    rt().Frame(0.02);
    EXPECT_TRUE(Shown(&ui().speedTimeTxt->gameObject()));
    EXPECT_FALSE(Shown(ui().speedImg));
    EXPECT_EQ(ui().speedTimeTxt->text, "00:00");  // under a second left
    EXPECT_EQ(ui().earningPerSecTxt->text, doubled);
    EXPECT_TRUE(BoostMusicPlays());

    // Run to the last step of the boost, then one more: everything turns back together.
    while (data().GetCurrentTime() + 0.02 < data().speedUpTime) rt().Frame(0.02);
    // At most one step of 0.02 s is left here, and the income must still be doubled.
    EXPECT_EQ(ui().earningPerSecTxt->text, doubled);
    rt().Frame(0.02);
    rt().Frame(0.02);
    EXPECT_FALSE(Shown(&ui().speedTimeTxt->gameObject()));
    EXPECT_TRUE(Shown(ui().speedImg));
    EXPECT_EQ(ui().earningPerSecTxt->text, single);
    EXPECT_FALSE(BoostMusicPlays());
    EXPECT_EQ(data().speedUpSec, 0);
    EXPECT_FALSE(HomeController::instance->SpeedUpObj->activeSelf());
}

TEST_F(Speed, RemainderCarriesOverToTheNextRun) {
    dialog().AddSpeedUp(75);
    Advance(0.1);
    // The clock of the next run starts a day later. Were that gap counted, the 75 s would be long
    // gone.
    Restart(kClock + 86400);
    Advance(0.1);
    // The 0.2 is the 0.1 s played before the restart plus the 0.1 s after it.
    EXPECT_NEAR(Left(), 75 - 0.2, 0.05) << "only the time played runs the boost down";
    EXPECT_TRUE(HomeController::instance->SpeedUpObj->activeSelf());
    EXPECT_EQ(data().ticketsSpeedCount, 0);
}

}  // namespace

// Offline earnings: the amount for the time away, the dialog opened at start-up, and its three ways to pay.
#include <cmath>
#include <sstream>
#include <string>

#include "GameHarness.h"
#include "JsonLine.h"
#include "app/Driver.h"
#include "board/BoardObjectManager.h"
#include "board/PillowsManager.h"
#include "economy/AmountText.h"
#include "economy/GetVideoRewardAnime.h"
#include "economy/OfflineEarning.h"
#include "economy/TrimNumberText.h"
#include "localization/ISILocalization.h"
#include "services/DataManager.h"
#include "services/TipsManager.h"

using namespace LustraTest;
using namespace Quillon::Lustra;

namespace {

class Offline : public GameHarness {
protected:
    OfflineEarning& dialog() { return *OfflineEarning::instance; }
    bool Open() { return dialog().UIObj->activeSelf(); }
    // Quits with the board as it is and comes back `seconds` after the quit.
    void ComeBackAfter(double seconds) {
        game->runtime().Quit();
        Start(std::stod(prefs().GetString("leavingTime", "0")) + seconds);
        Advance(0.5);
    }
    double Earning() { return board().GetEarnNum(); }
};

}  // namespace

TEST(OfflineAmount, TimeAwayRateAndRounding) {
    const struct {
        double seconds, perSecond, offered;
    } cases[] = {
        {7200, 100, 36000},     // two hours on a board of 100
        {108000, 100, 200000},  // thirty hours count as 40 000 seconds
        {40000, 100, 200000},   // the cap itself
        {60, 3, 9},             // a minute with one small jewel
        {250, 1, 12},           // 12.5 goes to the even 12
        {270, 1, 14},           // 13.5 goes to the even 14
        {7200, 0, 0},           // gift boxes only
    };
    for (const auto& c : cases)
        EXPECT_EQ(OfflineEarning::Amount(c.seconds, c.perSecond, 5), c.offered) << c.seconds << " s, " << c.perSecond;
}

TEST_F(Offline, OpensAfterAMinuteAwayFromAnEarningBoardOnly) {
    const struct {
        const char* board;  // what stands on slot 0
        double away;
        bool opens;
    } cases[] = {{"jewel", 59, false}, {"jewel", 61, true}, {"box", 7200, false}, {"jewel", -3600, false}};
    for (const auto& c : cases) {
        Reinstall();
        if (std::string(c.board) == "jewel")
            Place(4, 0);
        else
            BoardObjectManager::instance->SpawnABox(3, Slot(0));
        ComeBackAfter(c.away);
        EXPECT_EQ(Open(), c.opens) << c.board << " away " << c.away;
    }
}

TEST_F(Offline, TakingPaysTheOfferOnce) {
    Place(6, 0);
    Place(3, 1);
    ComeBackAfter(7200);
    ASSERT_TRUE(Open());
    const double offered = OfflineEarning::Amount(7200, Earning(), 5);
    EXPECT_EQ(dialog().value, offered);
    EXPECT_EQ(dialog().valueTxt->text, TrimNumberText::UpdateText(AmountText::General(offered)));
    const double coins = data().coins, total = data().totalCoins;
    ASSERT_TRUE(Press("OfflineEarning.ClaimClick"));
    Press("OfflineEarning.ClaimClick");  // a second press while it slides out
    EXPECT_EQ(data().coins, coins + offered);
    EXPECT_EQ(data().totalCoins, total + offered);
    EXPECT_EQ(std::stod(prefs().GetString("coins", "0")), coins + offered) << "stored at once";
    Advance(1);
    EXPECT_FALSE(Open());
}

TEST_F(Offline, DoublingPaysTwiceTheOfferNotThreeTimes) {
    Place(8, 0);
    ComeBackAfter(7200);
    ASSERT_TRUE(Open());
    EXPECT_FALSE(dialog().AdBtn->activeSelf()) << "no video is ready in the start-up frame";
    game->ads().SetFillRate(1);
    Advance(3);
    ASSERT_TRUE(dialog().AdBtn->activeSelf()) << "the button comes once a video is ready";
    const double offered = dialog().value;
    const double coins = data().coins;
    ASSERT_TRUE(Press("OfflineEarning.DoubleClaimClick"));
    EXPECT_EQ(data().coins, coins) << "nothing before the video is watched";
    ASSERT_TRUE(game->ads().EndVideo(Engine::Desktop::DesktopAds::Ending::Earned));
    EXPECT_EQ(data().coins, coins + 2 * offered);
    EXPECT_EQ(GetVideoRewardAnime::instance->VideoMode, 0);
    EXPECT_EQ(GetVideoRewardAnime::instance->rewardCountTxt->text, "x " + AmountText::General(2 * offered));
    Advance(4);
    EXPECT_FALSE(Open());
}

TEST_F(Offline, DoublingForRubies) {
    Place(8, 0);
    for (const int rubies : {4, 5}) {
        data().AddTickets(rubies - data().tickets);
        ComeBackAfter(7200);
        ASSERT_TRUE(Open());
        const double offered = dialog().value, coins = data().coins;
        const int exp = data().levelExp;
        ASSERT_TRUE(Press("OfflineEarning.TicketsDoubleBtn"));
        if (rubies == 4) {
            EXPECT_TRUE(Open());
            EXPECT_EQ(data().coins, coins);
            EXPECT_EQ(data().tickets, 4);
            ASSERT_FALSE(TipsManager::instance->shown.empty()) << "the player learns why nothing happened";
            EXPECT_EQ(TipsManager::instance->shown.back(),
                      Quillon::Localization::ISILocalization::GetValueOf("TipsNeedMoreRuby"));
            Press("OfflineEarning.ClaimClick");
            Advance(1);
            continue;
        }
        EXPECT_EQ(data().tickets, 0);
        EXPECT_EQ(data().coins, coins + 2 * offered);
        EXPECT_EQ(data().levelExp, exp + 1);
        EXPECT_EQ(DataManager::instance->requested.back(), "UserubyOffline");
        EXPECT_EQ(prefs().GetInt("tickets", -1), 0);
    }
}

// Run 1 plays a board up with the driver and quits; run 2 comes back two hours later and takes the offer.
TEST_F(Offline, ComingBackAfterAnEveningByDriverScript) {
    std::ostringstream out, err;
    {
        DriverContext first{*game, out, err};
        std::istringstream script(
            "advance 0.5\npress MainUIManager.BtnBuyStone\npress MainUIManager.BtnBuyStone\n"
            "press MainUIManager.BtnBuyStone\nadvance 1\ndrag 0 1\nadvance 1.5\npress Lustra.UIHide\nadvance "
            "1\nquit\n");
        ASSERT_TRUE(RunScript(first, script)) << err.str();
    }
    const double perPulse = Earning();
    ASSERT_GT(perPulse, 0);
    const double left = std::stod(prefs().GetString("leavingTime", "0"));
    Start(left + 7200);
    DriverContext second{*game, out, err};
    // The daily reward's window opens over the dialog: the player takes it first.
    std::istringstream script(
        "advance 0.5\nstate\npress DailyRewardManager.BtnReward\npress OfflineEarning.ClaimClick\nstate\n");
    ASSERT_TRUE(RunScript(second, script)) << err.str();
    std::istringstream lines(out.str());
    std::string before, after;
    std::getline(lines, before);
    std::getline(lines, after);
    Json shown, taken;
    ASSERT_TRUE(ParseObject(before, shown));
    ASSERT_TRUE(ParseObject(after, taken));
    // The merge (its new-jewel dialog closed) ended the tutorial, so the next start offers the daily reward too.
    EXPECT_EQ(shown["windows"], Json::array({"OfflineEarning", "DailyRewardManager"})) << shown;
    EXPECT_EQ(taken["coins"].get<double>() - shown["coins"].get<double>(), std::nearbyint(7200 * perPulse * 5 / 100));
}

// The dialog says how long the player was away and, past 40 000 s, that no more is counted; an offer left open
// comes back after a kill with the time since added, as it is paid.
TEST_F(Offline, ShowsTheTimeAwayAndTheCapOnceReached) {
    const struct {
        double away;
        const char* shown;
        bool capped;
    } cases[] = {{61, "Time away: 0:01:01", false},
                 {7200, "Time away: 2:00:00", false},
                 {40000, "Time away: 11:06:40", false},
                 {108000, "Time away: 30:00:00", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Reinstall();
        Place(6, 0);
        ComeBackAfter(c.away);
        ASSERT_TRUE(Open());
        EXPECT_EQ(dialog().awayTxt->text, c.shown);
        EXPECT_EQ(dialog().cappedTxt->gameObject().activeSelf(), c.capped);
        EXPECT_EQ(dialog().cappedTxt->text, "Coins count for up to 11:06:40 away");
    }
    // Killed while the thirty hours' offer is open, back ten minutes later: both times are kept and grown.
    const double offered = dialog().value, clock = data().GetCurrentTime();
    game.reset();
    Start(clock + 600);
    Advance(0.5);
    ASSERT_TRUE(Open());
    EXPECT_EQ(dialog().awayTxt->text, "Time away: 30:10:00");
    EXPECT_TRUE(dialog().cappedTxt->gameObject().activeSelf());
    // The offer was stored when it opened, half a second into the last run.
    EXPECT_GE(dialog().value, offered + OfflineEarning::Amount(600, Earning(), 5));
    EXPECT_LE(dialog().value, offered + OfflineEarning::Amount(601, Earning(), 5));
    ASSERT_TRUE(Press("OfflineEarning.ClaimClick"));
    EXPECT_EQ(prefs().GetString("offlineAway", ""), "0") << "nothing waits once it is paid";
}

// Killed right after it pays, the dialog's payment restores whole and is not offered again.
TEST_F(Offline, APaymentKilledRightAfterIsKeptWhole) {
    for (const char* button : {"OfflineEarning.ClaimClick", "OfflineEarning.TicketsDoubleBtn"}) {
        Reinstall();
        Place(8, 0);
        data().AddTickets(5);
        ComeBackAfter(7200);
        ASSERT_TRUE(Press(button));
        const double coins = data().coins;
        const int tickets = data().tickets, exp = data().levelExp;
        const double clock = data().GetCurrentTime();
        game.reset();
        Start(clock);
        EXPECT_EQ(data().coins, coins) << button;
        EXPECT_EQ(data().tickets, tickets) << button;
        EXPECT_EQ(data().levelExp, exp) << button;
        EXPECT_FALSE(Open()) << button;
    }
}

// The mission reward dialog: its count-up, the payment stored with the claim and shown 1.1 s after opening, the
// buttons after about 4 s, and the video that doubles the reward once.
#include <functional>

#include "economy/MainUIManager.h"
#include "progression/MissionData.h"
#include "progression/MissionItem.h"
#include "progression/MissionManager.h"
#include "progression/MissionRewardAnime.h"
#include "services/ADManager.h"
#include "services/DataManager.h"
#include "test_economy_harness.h"

using namespace LustraTest;
using namespace Quillon::Lustra;

namespace {

// Follows one reward from claim to close. ClaimStage sets mission 0's saved state and claims
// through the real buttons, BarLabels or Advance then runs the dialog's timed sequence, and
// EndVideo finishes a video started from the dialog. Payments are read from data() and prefs(),
// what the player sees from the labels, because the two change at different moments.
class MissionReward : public Economy {
protected:
    // The video now showing ends: watched to the end, or closed early.
    void EndVideo(bool watched) {
        ASSERT_TRUE(game->ads().EndVideo(watched ? Engine::Desktop::DesktopAds::Ending::Earned
                                                 : Engine::Desktop::DesktopAds::Ending::Closed));
        // One frame runs here so that callers can check the tickets and labels straight after.
        rt().Frame(1.0 / 60);
    }
    MissionRewardAnime& dialog() { return *MissionRewardAnime::instance; }
    // The detail lines wait shown at scale 0 until their turn.
    static bool Seen(const Engine::GameObject* line) { return Shown(line) && line->localScale.x > 0; }
    // Opens the missions window with mission 0 claimable at stage `stage` and claims it.
    void ClaimStage(int stage) {
        // 500 is past the targets of both stages claimed here, 25 for stage 0 and 150 for stage 2.
        // All three values are set before the window opens, and setting them again lets a test
        // claim the same stage twice.
        MissionData::SetBalance(0, 500);
        MissionData::SetLevel(0, stage);
        MissionData::SetRewardLevel(0, stage);
        ASSERT_TRUE(Press("MainUIManager.ShowMission"));
        ASSERT_TRUE(Press("MissionItem.GetReward"));
    }
    // The bar's labels as they change over `seconds`, frame by frame.
    std::vector<std::string> BarLabels(double seconds) {
        std::vector<std::string> seen;
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            const std::string& now = dialog().sliderTxt->text;
            // Only a change from the last label is kept, and nothing while the bar is hidden, so
            // text left from an earlier run stays out. The label is read before the frame runs: a
            // bar already shown gives its present text first, such as 10/20 after a video.
            if (Shown(&dialog().mainSlider->gameObject()) && (seen.empty() || seen.back() != now)) seen.push_back(now);
            rt().Frame(1.0 / 60);
        }
        return seen;
    }
};

using Labels = std::vector<std::string>;

TEST_F(MissionReward, TenRubiesCountUpSinkAndDoubleWithAVideo) {
    ReadyAVideo();
    const int tickets = data().tickets;
    ClaimStage(0);
    EXPECT_EQ(data().tickets, tickets + 10) << "stored with the claim";
    EXPECT_EQ(prefs().GetInt("tickets", -1), tickets + 10);
    // The count climbs in fifths of 10 to 10/10, then the total grows to 20 in three steps while
    // the count stays, showing what a video could still add.
    EXPECT_EQ(BarLabels(4.2), (Labels{"2/10", "4/10", "6/10", "8/10", "10/10", "10/13", "10/17", "10/20"}));
    EXPECT_EQ(dialog().paidTxt->text, "10 rubies") << "under the bar, what was paid, with its unit";
    ASSERT_TRUE(Shown(dialog().videoBtn));
    ASSERT_TRUE(Press("MissionRewardAnime.BtnShowVideo"));
    EXPECT_EQ(ADManager::instance->mode, 5);
    EXPECT_EQ(data().tickets, tickets + 10) << "nothing before the video is watched";
    EndVideo(true);
    EXPECT_EQ(data().tickets, tickets + 20) << "the watched video pays the reward again";
    EXPECT_EQ(prefs().GetInt("tickets", -1), tickets + 20);
    EXPECT_EQ(dialog().paidTxt->text, "20 rubies");
    // The second ten climbs in the same steps of 2, from the 10/20 left by the first phase.
    EXPECT_EQ(BarLabels(1.5), (Labels{"10/20", "12/20", "14/20", "16/20", "18/20", "20/20"}));
    EXPECT_EQ(DataManager::instance->requested.back(), "RewardVideo-5");
    // Calls the payment directly, past the button and the video, to show that a second call adds
    // nothing.
    dialog().GetVideoReward();
    EXPECT_EQ(data().tickets, tickets + 20) << "a reward is doubled once";
    Advance(2);
    EXPECT_FALSE(Shown(dialog().UIObj)) << "the dialog closes itself after the video phase";
}

TEST_F(MissionReward, ThirtyRubiesSinkToTheirDoubledTotals) {
    ReadyAVideo();
    ClaimStage(2);
    const Labels seen = BarLabels(4.2);
    // Stage 2 pays 30, and only the last three labels matter here: the total passes 40 and 51 on
    // its way to 60.
    EXPECT_EQ(Labels(seen.end() - 3, seen.end()), (Labels{"30/40", "30/51", "30/60"}));
}

// Closed without a video, or with one skipped, the reward is paid exactly once.
TEST_F(MissionReward, WithoutAWatchedVideoThePaymentStaysOne) {
    for (const bool offered : {false, true}) {
        SCOPED_TRACE(offered ? "a video skipped" : "no video ready");
        Reinstall();
        Advance(0.5);
        if (offered) ReadyAVideo();
        const int tickets = data().tickets;
        ClaimStage(0);
        Advance(4.2);
        ASSERT_TRUE(Shown(dialog().btnZone));
        EXPECT_EQ(Shown(dialog().videoBtn), offered) << "the video is offered only when one is ready";
        EXPECT_EQ(Seen(dialog().detailTxt3), offered) << "nor is it spoken of";
        EXPECT_EQ(Seen(dialog().detailTxt4), !offered);
        EXPECT_EQ(dialog().sliderTxt->text, offered ? "10/20" : "10/10");
        if (offered) {
            ASSERT_TRUE(Press("MissionRewardAnime.BtnShowVideo"));
            EndVideo(false);
        }
        Advance(2);
        EXPECT_TRUE(Shown(dialog().UIObj)) << "the dialog waits at its buttons";
        ASSERT_TRUE(Press("MissionRewardAnime.UIHide"));
        Advance(1);
        EXPECT_EQ(data().tickets, tickets + 10);
        EXPECT_EQ(ui().TicketsTxt->text, std::to_string(tickets + 10));
    }
}

// The rubies show arriving 1.1 s after the dialog opens, and its buttons about 4 s after.
TEST_F(MissionReward, ThePaymentShowsAfter1Point1SecondsAndTheButtonsAfterAbout4) {
    const int tickets = data().tickets;
    ClaimStage(0);
    // The steps straddle each moment: the bar is checked at 1.05 s and 1.15 s, the counter at 2.65
    // s, and the buttons at 3.65 s and 4.25 s.
    Advance(1.05);
    EXPECT_EQ(ui().TicketsTxt->text, std::to_string(tickets)) << "the counter holds the rubies back";
    EXPECT_FALSE(Shown(&dialog().mainSlider->gameObject()));
    Advance(0.1);
    EXPECT_TRUE(Shown(&dialog().mainSlider->gameObject()));
    Advance(1.5);
    EXPECT_EQ(ui().TicketsTxt->text, std::to_string(tickets + 10));
    Advance(1.0);
    EXPECT_FALSE(Shown(dialog().btnZone));
    Advance(0.6);
    EXPECT_TRUE(Shown(dialog().btnZone));
}

TEST_F(MissionReward, ARewardBelowFiveJumpsToItsWholeAtTheEnd) {
    const int tickets = data().tickets;
    // Opened directly, since mission stages pay 10 rubies or more; UIShow itself adds the payment.
    dialog().UIShow(3);
    EXPECT_EQ(data().tickets, tickets + 3);
    EXPECT_EQ(BarLabels(2), (Labels{"0/3", "3/3"}));
}

TEST_F(MissionReward, ASecondClaimWithAVideoShowsTheSameBar) {
    ReadyAVideo();
    Labels runs[2];
    for (Labels& run : runs) {
        ClaimStage(0);
        run = BarLabels(4.2);
        ASSERT_TRUE(Press("MissionRewardAnime.BtnShowVideo"));
        EndVideo(true);
        const Labels video = BarLabels(3);
        run.insert(run.end(), video.begin(), video.end());
        // ClaimStage opens the missions window through its button, so the window is closed before
        // the next run.
        ASSERT_TRUE(Press("MissionManager.UIHide"));
        Advance(1);
    }
    EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace

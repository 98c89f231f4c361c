// Rewarded videos and consent: the loading chain over the stand-in's units, the consent answers and the flags
// they set, which feature gets the reward, and the free-rubies video end to end.
#include <cmath>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "GameHarness.h"
#include "app/Driver.h"
#include "economy/BounsManager.h"
#include "economy/GetVideoRewardAnime.h"
#include "economy/MainUIManager.h"
#include "economy/OfflineEarning.h"
#include "economy/SpeedX2Dialog.h"
#include "progression/MissionRewardAnime.h"
#include "services/ADManager.h"
#include "services/DataManager.h"
#include "services/RAD.h"
#include "services/SettingManager.h"
#include "services/UmpManager.h"

using namespace LustraTest;
using namespace Quillon::Lustra;
using Ending = Engine::Desktop::DesktopAds::Ending;

namespace {

// A first start whose consent form is still open.
class Ads : public GameHarness {
protected:
    Ads() { answerConsent = false; }
    Engine::Desktop::DesktopAds& ads() { return game->ads(); }
    ADManager& manager() { return *ADManager::instance; }
    // The calls of the stand-in from `from` on that begin with `prefix`.
    std::vector<std::string> CallsOf(const std::string& prefix, size_t from = 0) {
        std::vector<std::string> found;
        const auto& calls = ads().Calls();
        for (size_t i = from; i < calls.size(); ++i)
            if (calls[i].rfind(prefix, 0) == 0) found.push_back(calls[i]);
        return found;
    }
    static std::vector<std::string> Requests(std::initializer_list<const char*> units) {
        std::vector<std::string> lines;
        for (const char* unit : units) lines.push_back(std::string("request lustra-rewarded-") + unit);
        return lines;
    }
    int Tickets() { return data().tickets; }
};

}  // namespace

TEST_F(Ads, WithNoFillTheChainStepsDownAndStaysOnTheLastUnit) {
    Place(3, 0);  // its pulses ask for a video every 0.71 seconds
    Place(3, 1);
    ads().SetFillRate(0);
    ads().AnswerConsent(true);
    Advance(11);  // loads start at once and after 3, 6 and 9 seconds, each answered 1.5 seconds later
    EXPECT_EQ(CallsOf("request "), Requests({"high", "middle", "all", "all"}));
    EXPECT_EQ(CallsOf("load ").size(), 4u);
    EXPECT_FALSE(manager().isRADReady());
}

TEST_F(Ads, AnEarnedVideoStartsTheNextLoadsFromTheHighUnit) {
    ReadyAVideo();
    ASSERT_TRUE(manager().isRADReady());
    for (const Ending ending : {Ending::Earned, Ending::Closed, Ending::Failed}) {
        // A video that loaded from the high unit leaves the chain on the middle unit.
        Advance(5);
        ASSERT_TRUE(manager().isRADReady());
        const size_t before = ads().Calls().size();
        const int tickets = Tickets();
        manager().PlayMode1Video();
        ASSERT_TRUE(ads().EndVideo(ending));
        Advance(2);
        EXPECT_EQ(Tickets(), tickets + (ending == Ending::Earned ? 5 : 0)) << "only a video watched to the end pays";
        const auto after = CallsOf("request ", before);
        if (ending == Ending::Earned)
            EXPECT_EQ(after, Requests({"high", "middle"})) << "after a reward";
        else
            EXPECT_EQ(after, Requests({"all", "all"})) << "after a video closed early or failed the chain goes on";
    }
}

// The video on screen is the one the loader holds: nothing loads (and so destroys it) until it closes, however
// often the board's pulses ask whether a video is ready.
TEST_F(Ads, TheVideoOnScreenIsKeptUntilItCloses) {
    Place(3, 0);
    Place(3, 1);
    ReadyAVideo();
    ASSERT_TRUE(manager().isRADReady());
    const size_t before = ads().Calls().size();
    const int tickets = Tickets();
    manager().PlayMode1Video();
    Advance(3);  // pulses and the free-rubies countdown ask all the while
    EXPECT_TRUE(CallsOf("request ", before).empty()) << "a load while the video plays";
    ASSERT_TRUE(ads().EndVideo(Ending::Earned));
    Advance(2);
    EXPECT_TRUE(CallsOf("reward lost", before).empty());
    EXPECT_EQ(Tickets(), tickets + 5);
    EXPECT_EQ(CallsOf("request ", before), Requests({"high", "middle"})) << "the next loads come after the close";
}

// The speed dialog stays open after a free boost; its free button comes back once the next video has loaded.
TEST_F(Ads, TheFreeBoostReturnsWhenTheNextVideoIsReady) {
    ReadyAVideo();
    SpeedX2Dialog& dialog = *SpeedX2Dialog::instance;
    dialog.UIShow();
    Advance(1);
    ASSERT_TRUE(dialog.RADBtn->activeSelf());
    ASSERT_TRUE(Press("SpeedX2Dialog.FreeBtn"));
    ASSERT_TRUE(ads().EndVideo(Ending::Earned));
    Advance(0.2);
    EXPECT_FALSE(dialog.RADBtn->activeSelf()) << "no video is ready yet";
    Advance(3);  // the next load takes 1.5 seconds
    ASSERT_TRUE(dialog.IsShown());
    EXPECT_TRUE(dialog.RADBtn->activeSelf());
}

TEST_F(Ads, NothingLoadsBeforeConsent) {
    ads().SetFillRate(1);
    Advance(10);
    EXPECT_FALSE(manager().isRADReady());
    EXPECT_TRUE(CallsOf("request ").empty());
    EXPECT_EQ(CallsOf("consent "), (std::vector<std::string>{"consent update, under age false", "consent form shown"}));
    manager().PlayMode1Video();  // asked to show anyway: the tip, and still no load
    EXPECT_TRUE(CallsOf("request ").empty());
    EXPECT_FALSE(ads().EndVideo(Ending::Earned)) << "no video was shown";
}

// Consent and permission to sell come only from an adult who allowed personalised videos; a refusal or an
// under-age player is never passed on as either.
TEST_F(Ads, TheAnswerAndTheAgeDecideEveryConsentFlag) {
    const struct {
        bool personalised, underAge;
        const char *consent, *ageRestricted, *doNotSell;
        const char* load;
    } cases[] = {
        {true, false, "true", "false", "false", "load lustra-rewarded-high filled"},
        {false, false, "false", "false", "true", "load lustra-rewarded-high filled, non-personalised"},
        {true, true, "false", "true", "true", "load lustra-rewarded-high filled"},
        {false, true, "false", "true", "true", "load lustra-rewarded-high filled, non-personalised"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.personalised ? "personalised" : "refused") + (c.underAge ? ", under age" : ""));
        Reinstall();
        if (c.underAge) {
            UmpManager::instance->tagForUnderAgeOfConsent = true;
            UmpManager::instance->ShowUMPRequest();
            EXPECT_EQ(CallsOf("consent update").back(), "consent update, under age true");
        }
        ReadyAVideo(c.personalised);
        const std::vector<std::string> flags = {
            std::string("flag gdpr.consent=") + c.consent, std::string("flag privacy.consent=") + c.consent,
            std::string("flag userConsent=") + c.consent, std::string("flag ageRestrictedUser=") + c.ageRestricted,
            std::string("flag doNotSell=") + c.doNotSell};
        EXPECT_EQ(CallsOf("flag "), flags);
        EXPECT_EQ(CallsOf("load ").front(), c.load);
        EXPECT_EQ(prefs().GetInt(Engine::Desktop::DesktopAds::kConsentKey, 0), c.personalised ? 1 : 2);
    }
}

TEST_F(Ads, AskingAgainFromTheSettingsKeepsOneChainAndTheNewAnswer) {
    ads().SetFillRate(0);
    ads().AnswerConsent(true);
    Advance(1);
    ASSERT_TRUE(SettingManager::instance->BtnUmp->activeSelf()) << "the player may change the answer";
    SettingManager::instance->UIShow();
    ASSERT_TRUE(Press("SettingManager.OpenUmp"));
    Advance(0.1);
    ASSERT_TRUE(Press("AdConsent.Disagree")) << "the form is shown again";
    Advance(0.1);
    EXPECT_EQ(CallsOf("initialize").size(), 2u);
    const size_t before = ads().Calls().size();
    Advance(9);
    EXPECT_EQ(CallsOf("request ", before).size(), 3u) << "one chain, one load every 3 seconds";
    const auto flags = CallsOf("flag ");
    ASSERT_EQ(flags.size(), 10u);
    EXPECT_EQ(flags.back(), "flag doNotSell=true") << "the new refusal forbids selling";
    EXPECT_TRUE(UmpManager::instance->allStart);
}

TEST_F(Ads, TheRewardGoesToTheModeSetLast) {
    ReadyAVideo();
    SpeedX2Dialog::instance->UIShow();
    manager().mode = 2;          // the speed dialog asked first
    manager().PlayMode1Video();  // then the free-rubies button
    const int tickets = Tickets();
    ASSERT_TRUE(ads().EndVideo(Ending::Earned));
    EXPECT_EQ(GetVideoRewardAnime::instance->VideoMode, 1);
    EXPECT_EQ(DataManager::instance->requested.back(), "RewardVideo-1");
    Advance(2);
    EXPECT_EQ(Tickets(), tickets + 5);
    EXPECT_FALSE(data().IsSpeedX2()) << "no boost was given";
}

// A feature's registration replaces the reward of its mode, and a mode no feature registered pays and reports
// nothing.
TEST_F(Ads, TheRewardIsWhatTheFeatureRegistered) {
    ReadyAVideo();
    int paid = 0;
    manager().OnReward(ADManager::kFreeBoost, [&paid] { ++paid; });
    manager().PlayMode2Video();
    const int tickets = Tickets();
    ASSERT_TRUE(ads().EndVideo(Ending::Earned));
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(data().IsSpeedX2()) << "the reward registered before is replaced";
    EXPECT_EQ(DataManager::instance->requested.back(), "RewardVideo-2");
    const size_t reports = DataManager::instance->requested.size();
    manager().mode = 7;
    manager().GetVideoReward();
    EXPECT_EQ(DataManager::instance->requested.size(), reports);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Tickets(), tickets);
}

// Pressing the free-rubies button and watching the video to the end stores 5 rubies at the reward, and the
// counter shows them once their icons land, after the reward dialog has shown them for 1.85 seconds; closing the
// video early adds nothing.
TEST_F(Ads, FreeRubiesByDriverScript) {
    Place(3, 0);
    Advance(0.5);
    std::ostringstream out, err;
    DriverContext context{*game, out, err};
    std::istringstream setup("consent agree\nads fill 1\nadvance 5\n");
    ASSERT_TRUE(RunScript(context, setup));
    ASSERT_TRUE(MainUIManager::instance->rewardBtn->activeInHierarchy()) << "the button shows once a video is ready";
    const int tickets = Tickets();
    std::istringstream watch("press MainUIManager.ShowAds\nvideo earn\n");
    ASSERT_TRUE(RunScript(context, watch));
    EXPECT_EQ(Tickets(), tickets + 5);
    EXPECT_EQ(prefs().GetInt("tickets", 0), tickets + 5) << "stored at once";
    Advance(1.84);
    EXPECT_EQ(MainUIManager::instance->TicketsTxt->text, std::to_string(tickets)) << "shown as they land";
    Advance(1.5);
    EXPECT_EQ(MainUIManager::instance->TicketsTxt->text, std::to_string(tickets + 5));
    Advance(2);
    EXPECT_EQ(Tickets(), tickets + 5);

    MainUIManager::instance->FreeRubiesBtnShowNum = 0;
    Advance(5);
    std::istringstream closeEarly("press MainUIManager.ShowAds\nvideo close\nadvance 4\nvideo earn\nconsent agree\n");
    ASSERT_TRUE(RunScript(context, closeEarly));
    EXPECT_EQ(Tickets(), tickets + 5);
    EXPECT_EQ(err.str(), "notice: no video is showing\nnotice: no consent form is showing\n");
    std::istringstream list("ads\n");
    std::ostringstream listed;
    DriverContext listing{*game, listed, err};
    ASSERT_TRUE(RunScript(listing, list));
    EXPECT_NE(listed.str().find("\nreward lustra-rewarded-"), std::string::npos) << listed.str();
}

TEST_F(Ads, DisagreeingGivesNoConsentAndForbidsSelling) {
    std::ostringstream out, err;
    DriverContext context{*game, out, err};
    std::istringstream script("consent disagree\nadvance 2\nads\n");
    ASSERT_TRUE(RunScript(context, script));
    for (const char* flag : {"flag gdpr.consent=false", "flag privacy.consent=false", "flag userConsent=false",
                             "flag ageRestrictedUser=false", "flag doNotSell=true"})
        EXPECT_NE(out.str().find(flag), std::string::npos) << flag << "\n" << out.str();
}

TEST_F(Ads, OverlappingRewardDialogsGrantEachRewardOnce) {
    const struct { int first, second; } cases[] = {{1, 3}, {3, 1}, {1, 1}};
    // The free rubies are granted with their dialog; the other modes only show what their feature paid.
    const auto show = [](int mode) {
        if (mode == 1)
            GetVideoRewardAnime::instance->GrantFreeRubies();
        else
            GetVideoRewardAnime::instance->UIShow(mode, 1);
    };
    for (const auto& c : cases) {
        const int tickets = Tickets();
        show(c.first);
        Advance(1);
        show(c.second);
        Advance(4);
        const int owed = (c.first == 1 ? 5 : 0) + (c.second == 1 ? 5 : 0);
        EXPECT_EQ(Tickets(), tickets + owed) << c.first << " then " << c.second;
        EXPECT_EQ(MainUIManager::instance->TicketsTxt->text, std::to_string(tickets + owed));
        EXPECT_FALSE(GetVideoRewardAnime::instance->UIObj->activeSelf());
    }
}

namespace {

// A game on a platform with videos or, like the browser, without any.
class VideoRows : public GameHarness {
protected:
    // How far from the middle of the row (or the column) it stands in a button stands, in canvas units.
    float OffMiddle(const Engine::GameObject& button, bool column) {
        const auto at = rt().layout.RectOf(button).Center(), middle = rt().layout.RectOf(*button.parent()).Center();
        return column ? at.y - middle.y : at.x - middle.x;
    }
    static const Engine::GameObject& Sibling(const Engine::GameObject& of, const std::string& name) {
        for (const Engine::GameObject* child : of.parent()->children())
            if (child->name == name) return *child;
        throw std::runtime_error("no " + name);
    }
};

}  // namespace

// Where videos do not exist, each window's rubies button stands alone in the middle of the row its video button
// would share, and no video button shows; with videos the two stand side by side. The mission reward's close button
// stands under its video button, or alone in the middle of their column.
TEST_F(VideoRows, WindowsWithoutVideosCloseUpTheRowOfTheVideoButton) {
    for (const bool withVideos : {true, false}) {
        SCOPED_TRACE(withVideos ? "with videos" : "without videos");
        videos = withVideos;
        struct Row {
            const char* window;
            std::function<void()> open;
            std::function<const Engine::GameObject&()> video, beside;
            bool column = false;
        };
        const Row rows[] = {
            {"speed", [] { SpeedX2Dialog::instance->UIShow(); },
             []() -> const Engine::GameObject& { return *SpeedX2Dialog::instance->RADBtn; },
             []() -> const Engine::GameObject& { return *SpeedX2Dialog::instance->ticketBtn; }},
            {"bonus",
             [this] {
                 BounsManager::instance->BtnUI->SetActive(true);
                 ASSERT_TRUE(Press("BounsManager.UIShow"));
             },
             []() -> const Engine::GameObject& { return *BounsManager::instance->BtnAds; },
             []() -> const Engine::GameObject& { return *BounsManager::instance->BtnCost; }},
            {"offline",
             [this] {
                 Place(4, 0);
                 game->runtime().Quit();
                 Start(std::stod(prefs().GetString("leavingTime", "0")) + 7200);
                 if (videos) ReadyAVideo();
                 Advance(0.5);
                 ASSERT_TRUE(OfflineEarning::instance->UIObj->activeSelf());
             },
             []() -> const Engine::GameObject& { return *OfflineEarning::instance->AdBtn; },
             []() -> const Engine::GameObject& { return Sibling(*OfflineEarning::instance->AdBtn, "TicketBtn"); }},
            {"mission reward",
             [this] {
                 MissionRewardAnime::instance->UIShow(30);
                 Advance(5);  // the buttons come last
             },
             []() -> const Engine::GameObject& { return *MissionRewardAnime::instance->videoBtn; },
             []() -> const Engine::GameObject& { return *MissionRewardAnime::instance->closeBtn; }, true},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.window);
            Reinstall();
            if (withVideos) ReadyAVideo();
            Advance(1);
            row.open();
            Advance(1.5);
            EXPECT_EQ(row.video().activeInHierarchy(), withVideos);
            ASSERT_TRUE(row.beside().activeInHierarchy());
            if (withVideos)
                EXPECT_GT(std::abs(OffMiddle(row.beside(), row.column)), 100) << "beside or under the video button";
            else
                EXPECT_NEAR(OffMiddle(row.beside(), row.column), 0, 1) << "alone in the middle";
        }
    }
}

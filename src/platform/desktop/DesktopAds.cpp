/*
 * Acts as an ad provider on the desktop, with settings from deployment.ini and the consent answer
 * kept in the preferences. A load is answered after a delay with a video or an error. Showing a
 * video puts it on AdScreens, whose watched and closed callbacks come back through Finish, where
 * rewards are paid and videos end. One video plays at a time, held in `showing`. Consent comes
 * before loading: without a stored answer no load succeeds.
 */
#include "platform/desktop/DesktopAds.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Runtime.h"

namespace Engine::Desktop {

// One video the stand-in has loaded: shown at most once, and never after it is destroyed.
class DesktopAds::Video final : public RewardedAd, public std::enable_shared_from_this<Video> {
public:
    Video(DesktopAds& from, std::string unitId, bool personal)
        : provider(from), unit(std::move(unitId)), personalised(personal) {}

    bool CanShowAd() const override { return !destroyed && !shown; }
    void Show(std::function<void(const AdReward&)> earned) override {
        // Handing over a shared pointer to itself keeps the video alive while it plays, so it must
        // be owned by one, as LoadRewardedAd makes it.
        provider.Show(shared_from_this(), std::move(earned));
    }
    // Only marks the video: one already playing stays on screen, but Finish then withholds a
    // reward not yet given.
    void Destroy() override { destroyed = true; }
    std::string ResponseInfo() const override {
        return "desktop stand-in, unit " + unit + (personalised ? ", personalised" : ", non-personalised");
    }

    DesktopAds& provider;
    const std::string unit;
    const bool personalised;
    bool shown = false;
    bool destroyed = false;
};

namespace {

double Number(const DeploymentSettings& deployment, const std::string& key, double fallback, double most) {
    const std::string text = deployment.Get(key);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Falls back unless the whole text is a number of 0 or more; the negated test also rejects
    // NaN. With a limit of 60, "90" gives 60 and "5s" gives the fallback.
    if (text.empty() || end != text.c_str() + text.size() || !(value >= 0)) return fallback;
    return std::min(value, most);
}

std::string Flag(const std::string& name, bool value) { return "flag " + name + "=" + (value ? "true" : "false"); }

}  // namespace

DesktopAds::Settings DesktopAds::Read(const DeploymentSettings& deployment) {
    Settings s;
    for (const char* key : {"ad_unit_high", "ad_unit_middle", "ad_unit_all"})
        if (const std::string unit = deployment.Get(key); !unit.empty()) s.units.push_back(unit);
    s.fillRate = Number(deployment, "ad_fill_rate", s.fillRate, 1);
    s.loadSeconds = Number(deployment, "ad_load_seconds", s.loadSeconds, 60);
    s.showSeconds = Number(deployment, "ad_show_seconds", s.showSeconds, 60);
    return s;
}

const DesktopAds::Settings& DesktopAds::Current() {
    if (!settingsRead) {
        const auto text = Runtime::Get().resources.LoadText("deployment.ini");
        settings = Read(DeploymentSettings::Parse(text.value_or("")));
        settingsRead = true;
    }
    return settings;
}

void DesktopAds::SetFillRate(double rate) {
    // Makes sure the file has been read, as a first read after this would overwrite the rate set
    // here.
    Current();
    settings.fillRate = std::clamp(rate, 0.0, 1.0);
    Note("fill " + std::to_string(settings.fillRate));
}

// Built at first need. The screens set this pointer back to null when they are destroyed, so the
// next call builds new ones.
AdScreens& DesktopAds::Screens() { return screens ? *screens : AdScreens::Make(Runtime::Get(), screens); }

void DesktopAds::Later(double seconds, std::function<void()> call) {
    Runtime& rt = Runtime::Get();
    rt.scheduler.Invoke(&Screens(), "answer", rt.time() + seconds, std::move(call));
}

std::string DesktopAds::Text(const std::string& key) const { return texts ? texts(key) : key; }

// Consent

int DesktopAds::Answer() const {
    // 1 stands for personalised and 2 for non-personalised; anything else counts as not answered.
    const int answer = prefs.GetInt(kConsentKey, 0);
    return answer == 1 || answer == 2 ? answer : 0;
}

void DesktopAds::RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, std::function<void(AdResult)> done) {
    Note(std::string("consent update, under age ") + (tagForUnderAgeOfConsent ? "true" : "false"));
    done(std::nullopt);  // the answer is kept here, so it is known at once
}

void DesktopAds::ResetConsentInfo() {
    Note("consent reset");
    // Loads still waiting are refused too unless a new answer comes first, since they check it
    // when they are due.
    prefs.SetInt(kConsentKey, 0);
}

void DesktopAds::LoadAndShowConsentFormIfRequired(std::function<void(AdResult)> dismissed) {
    if (Answer() != 0) {
        dismissed(std::nullopt);
        return;
    }
    Note("consent form shown");
    Screens().ShowConsent([this](const std::string& key) { return Text(key); },
                          [this, dismissed = std::move(dismissed)](bool personalised) {
                              // Stored before dismissed runs, so that callback already sees the
                              // new answer in CanRequestAds.
                              prefs.SetInt(kConsentKey, personalised ? 1 : 2);
                              Note(personalised ? "consent answer personalised" : "consent answer non-personalised");
                              dismissed(std::nullopt);
                          });
}

bool DesktopAds::AnswerConsent(bool personalised) {
    // Looks at `screens` directly, because Screens() would build them just to find no form open.
    if (!screens || !screens->ConsentShown()) return false;
    screens->Answer(personalised);
    return true;
}

// Anyone who answered may be shown videos: personalised ones or, after a refusal, non-personalised ones.
bool DesktopAds::CanRequestAds() const { return Answer() != 0; }
// Every player may change the answer from the settings.
bool DesktopAds::PrivacyOptionsRequired() const { return Answer() != 0; }
bool DesktopAds::PersonalisedAdsAllowed() const { return Answer() == 1; }

// Videos

void DesktopAds::Initialize(std::function<void()> done) {
    Note("initialize");
    Later(0, std::move(done));
}

void DesktopAds::LoadRewardedAd(const std::string& unitId,
                                std::function<void(std::shared_ptr<RewardedAd>, AdResult)> done) {
    Note("request " + unitId);
    const Settings& s = Current();
    const bool known = std::find(s.units.begin(), s.units.end(), unitId) != s.units.end();
    Later(s.loadSeconds, [this, unitId, known, done = std::move(done)] {
        // Uses the fill rate of this moment, so a change made while the load waited counts. The
        // draw starts at 0 and the test is strict, so a rate of 0 never fills.
        const bool filled = std::uniform_real_distribution<double>(0, 1)(random) < settings.fillRate;
        // Consent is judged now, not at the request, and goes before an unknown unit or a missing
        // fill, so a load reports one error.
        if (!CanRequestAds()) {
            Note("load " + unitId + " refused: no consent");
            done(nullptr, AdError{"no consent to request ads"});
        } else if (!known) {
            Note("load " + unitId + " failed: unknown unit");
            done(nullptr, AdError{"unknown ad unit " + unitId});
        } else if (!filled) {
            Note("load " + unitId + " no fill");
            done(nullptr, AdError{"no fill"});
        } else {
            const bool personal = PersonalisedAdsAllowed();
            Note("load " + unitId + (personal ? " filled" : " filled, non-personalised"));
            done(std::make_shared<Video>(*this, unitId, personal), std::nullopt);
        }
    });
}

// The events come in the order a provider sends them: opened, impression, paid; the reward at the end of the
// video; closed when the player leaves it.
void DesktopAds::Show(const std::shared_ptr<Video>& ad, std::function<void(const AdReward&)> earned) {
    if (!ad->CanShowAd() || showing) {
        Note("show " + ad->unit + " failed");
        // The failure goes through the scheduler, and the capture keeps the video alive until it
        // fires. The `earned` callback is dropped, and a video already playing is not disturbed.
        Later(0, [ad] { ad->OnAdFullScreenContentFailed.Fire(AdError{"the video cannot be shown"}); });
        return;
    }
    Note("show " + ad->unit);
    // This state is set before the screen opens and the events fire, so a handler that calls Show
    // again is refused.
    ad->shown = true;
    showing = ad;
    onEarned = std::move(earned);
    rewarded = false;
    Screens().ShowVideo(
        Current().showSeconds, [this](const std::string& key) { return Text(key); },
        {[this] { Finish(Ending::Earned); }, [this] { Finish(Ending::Closed); }, [ad] { ad->OnAdClicked.Fire(); }});
    ad->OnAdFullScreenContentOpened.Fire();
    ad->OnAdImpressionRecorded.Fire();
    ad->OnAdPaid.Fire(AdValue{0, "USD"});
}

bool DesktopAds::EndVideo(Ending ending) {
    if (!showing) return false;
    // An earned ending pays first and then closes. If the reward callback has already ended the
    // video, the second Finish finds nothing showing and returns.
    if (ending == Ending::Earned) Finish(Ending::Earned);
    Finish(ending == Ending::Failed ? Ending::Failed : Ending::Closed);
    return true;
}

// Earned gives the reward once and leaves the video on screen until it is closed; closed and failed end it.
void DesktopAds::Finish(Ending ending) {
    if (!showing) return;
    // This copy keeps the video alive after `showing` is cleared, for the events fired at the end.
    const std::shared_ptr<Video> ad = showing;
    if (ending == Ending::Earned) {
        // The countdown and EndVideo can both report the end; the flag is set before the callback
        // runs, so the reward is given once.
        if (rewarded) return;
        rewarded = true;
        if (ad->destroyed) {  // as a provider would: a video destroyed while it plays pays nothing
            Note("reward lost " + ad->unit + ": destroyed while playing");
            return;
        }
        Note("reward " + ad->unit);
        if (onEarned) onEarned(AdReward{"reward", 1});
        return;
    }
    // Cleared and hidden before the event fires, so its handler can show the next video at once;
    // hiding afterwards would take that one off the screen.
    showing.reset();
    onEarned = nullptr;
    Screens().HideVideo();
    if (ending == Ending::Failed) {
        Note("failed " + ad->unit);
        ad->OnAdFullScreenContentFailed.Fire(AdError{"the video stopped playing"});
    } else {
        Note("closed " + ad->unit);
        ad->OnAdFullScreenContentClosed.Fire();
    }
}

// Mediation flags, recorded as the networks would receive them

void DesktopAds::SetConsentMetaData(const std::string& key, bool value) { Note(Flag(key, value)); }
void DesktopAds::InitializeSecondNetwork() { Note("second network initialize"); }
// These values go to the notes only; whether a video is personalised depends on the stored answer,
// not on them.
void DesktopAds::SetUserConsent(bool value) { Note(Flag("userConsent", value)); }
void DesktopAds::SetAgeRestrictedUser(bool value) { Note(Flag("ageRestrictedUser", value)); }
void DesktopAds::SetDoNotSell(bool value) { Note(Flag("doNotSell", value)); }

}  // namespace Engine::Desktop

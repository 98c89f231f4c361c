#pragma once
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/Advertising.h"
#include "platform/DeploymentSettings.h"
#include "platform/Prefs.h"
#include "platform/desktop/AdScreens.h"

namespace Engine::Desktop {

// The desktop's stand-in for the advertising service: it serves its own units with a fill rate and a load time
// (deployment settings), shows a video as an in-game showcase, asks for consent with an in-game form and keeps
// the answer in the store. Every answer comes on the game clock, in a later frame, as a provider's would.
class DesktopAds final : public Advertising {
public:
    struct Settings {
        std::vector<std::string> units;  // the units this provider serves
        double fillRate = 1;             // the share of loads that bring a video
        double loadSeconds = 1;          // from a request to its answer
        double showSeconds = 5;          // the length of a video
    };
    // From ad_unit_high, ad_unit_middle, ad_unit_all, ad_fill_rate, ad_load_seconds and ad_show_seconds.
    static Settings Read(const DeploymentSettings& deployment);

    enum class Ending { Earned, Closed, Failed };

    explicit DesktopAds(Prefs& store) : prefs(store) {}

    // The texts of the player's language by key, given by the entry point once the game exists.
    std::function<std::string(const std::string& key)> texts;

    // The calls made so far, one line each, oldest first.
    const std::vector<std::string>& Calls() const { return calls; }
    // From now on; clamped to 0..1.
    void SetFillRate(double rate);
    // Ends the video on screen as the player would (earned: watched to the end); false when none is shown.
    bool EndVideo(Ending ending);
    // Answers the consent form on screen; false when none is shown.
    bool AnswerConsent(bool personalised);

    void RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, std::function<void(AdResult)> done) override;
    void ResetConsentInfo() override;
    void LoadAndShowConsentFormIfRequired(std::function<void(AdResult)> dismissed) override;
    bool CanRequestAds() const override;
    bool PrivacyOptionsRequired() const override;
    bool PersonalisedAdsAllowed() const override;
    void Initialize(std::function<void()> done) override;
    void LoadRewardedAd(const std::string& unitId,
                        std::function<void(std::shared_ptr<RewardedAd>, AdResult)> done) override;
    void SetConsentMetaData(const std::string& key, bool value) override;
    void InitializeSecondNetwork() override;
    void SetUserConsent(bool value) override;
    void SetAgeRestrictedUser(bool value) override;
    void SetDoNotSell(bool value) override;

    // The store key of the player's answer: 0 none, 1 personalised videos, 2 non-personalised only.
    static constexpr const char* kConsentKey = "adConsent";

private:
    class Video;
    friend class Video;

    AdScreens& Screens();
    const Settings& Current();
    int Answer() const;
    void Later(double seconds, std::function<void()> call);
    void Show(const std::shared_ptr<Video>& ad, std::function<void(const AdReward&)> earned);
    void Finish(Ending ending);
    void Note(const std::string& line) { calls.push_back(line); }
    std::string Text(const std::string& key) const;

    Prefs& prefs;
    Settings settings;
    bool settingsRead = false;
    AdScreens* screens = nullptr;
    std::vector<std::string> calls;
    std::mt19937 random{20260315};
    std::shared_ptr<Video> showing;
    std::function<void(const AdReward&)> onEarned;
    bool rewarded = false;
};

}  // namespace Engine::Desktop

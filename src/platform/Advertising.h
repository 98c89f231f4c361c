#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// A list of handlers that run in the order they were added, as an ad's events call them.
template <class... Args>
class AdEvent {
public:
    void Add(std::function<void(Args...)> handler) { handlers.push_back(std::move(handler)); }
    void Fire(Args... args) const {
        const auto copy = handlers;  // a handler may add another
        for (const auto& h : copy) h(args...);
    }

private:
    std::vector<std::function<void(Args...)>> handlers;
};

struct AdError {
    std::string message;
};
using AdResult = std::optional<AdError>;  // empty: no error

// What a shown ad earned its publisher.
struct AdValue {
    long long valueMicros = 0;
    std::string currencyCode;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

// One loaded rewarded video. Its events reach the game on the main thread.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual bool CanShowAd() const = 0;
    // Shows the video full screen; `earned` runs only when the player has watched it to the end.
    virtual void Show(std::function<void(const AdReward&)> earned) = 0;
    virtual void Destroy() = 0;
    virtual std::string ResponseInfo() const = 0;

    AdEvent<const AdValue&> OnAdPaid;
    AdEvent<> OnAdImpressionRecorded;
    AdEvent<> OnAdClicked;
    AdEvent<> OnAdFullScreenContentOpened;
    AdEvent<> OnAdFullScreenContentClosed;
    AdEvent<const AdError&> OnAdFullScreenContentFailed;
};

// The advertising service: the consent information and its forms, rewarded videos, and the consent flags the
// mediation networks take. Every callback runs on the main thread.
class Advertising {
public:
    virtual ~Advertising() = default;

    // Consent
    virtual void RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, std::function<void(AdResult)> done) = 0;
    virtual void ResetConsentInfo() = 0;
    virtual void LoadAndShowConsentFormIfRequired(std::function<void(AdResult)> dismissed) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual bool PrivacyOptionsRequired() const = 0;
    // Whether the player allowed videos chosen for them; false while nobody has answered.
    virtual bool PersonalisedAdsAllowed() const = 0;

    // Rewarded videos
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void LoadRewardedAd(const std::string& unitId,
                                std::function<void(std::shared_ptr<RewardedAd>, AdResult)> done) = 0;

    // Mediation: the first network takes consent as key and value pairs, the second an initialize call and
    // three flags.
    virtual void SetConsentMetaData(const std::string& key, bool value) = 0;
    virtual void InitializeSecondNetwork() = 0;
    virtual void SetUserConsent(bool value) = 0;
    virtual void SetAgeRestrictedUser(bool value) = 0;
    virtual void SetDoNotSell(bool value) = 0;
};

}  // namespace Engine

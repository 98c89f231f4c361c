/*
 * Asks for the player's consent and starts the video loaders once ads may be requested. InitUmp
 * begins a chain of callbacks: consent information, the form if required, then the SDK's
 * initialization and the answer passed on to the networks. An error or a missing permission ends
 * the chain at that step. ShowUMPRequest runs the chain again, and allStart keeps that from
 * starting the loaders twice.
 */
#include "services/UmpManager.h"

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "services/ADManager.h"
#include "services/RAD.h"
#include "services/SettingManager.h"

namespace UniversalPlugins::CommonToolComponents {

namespace {
Engine::Advertising* Sdk() { return Engine::Runtime::Get().services.ads; }
}  // namespace

void UmpManager::InitUmp() {
    Engine::Advertising* sdk = Sdk();
    if (!sdk) {
        Engine::Log::Warning("no advertising service on this platform: no videos");
        return;
    }
    sdk->RequestConsentInfoUpdate(tagForUnderAgeOfConsent,
                                  [this](const Engine::AdResult& error) { OnConsentInfoUpdated(error); });
}

void UmpManager::OnConsentInfoUpdated(const Engine::AdResult& error) {
    if (error) {
        Engine::Log::Error("consent information update failed: " + error->message);
        return;
    }
    Sdk()->LoadAndShowConsentFormIfRequired([this](const Engine::AdResult& formError) { OnFormDismissed(formError); });
}

void UmpManager::OnFormDismissed(const Engine::AdResult& error) {
    if (error) {
        Engine::Log::Error("consent form failed: " + error->message);
        return;
    }
    // Without this permission nothing is started and the privacy button stays as it was.
    if (!Sdk()->CanRequestAds()) return;
    Sdk()->Initialize([this] {
        // The networks hear what the player answered: a refusal is never passed on as consent.
        if (Sdk()->PersonalisedAdsAllowed())
            AgreeAndStart();
        else
            DisagreeAndStart();
        SetPrivacyBtn();
    });
}

void UmpManager::ShowUMPRequest() {
    // The reset comes first, so that the new request does not rest on the earlier answer.
    if (Engine::Advertising* sdk = Sdk()) sdk->ResetConsentInfo();
    InitUmp();
}

void UmpManager::AgreeAndStart() { StartWith(true); }
void UmpManager::DisagreeAndStart() { StartWith(false); }

UmpManager::ConsentFlags UmpManager::FlagsFor(bool personalisedAllowed, bool underAge) {
    // A player under age who allowed personalised videos (true, true) still gets consent false,
    // ageRestricted true and doNotSell true.
    const bool consent = personalisedAllowed && !underAge;
    return {consent, underAge, !consent};
}

// Each flag says what it means: consent and permission to sell only from an adult who allowed personalised
// videos, the age restriction only for a player under the age of consent.
void UmpManager::StartWith(bool personalisedAllowed) {
    if (!allStart) InitAllAds();
    const ConsentFlags flags = FlagsFor(personalisedAllowed, tagForUnderAgeOfConsent);
    // Needs an advertising service: InitUmp has checked for one before its callbacks lead here,
    // and a direct call to AgreeAndStart or DisagreeAndStart relies on the same.
    Engine::Advertising& sdk = *Sdk();
    // Both consent entries are set before the second network is initialized, so they are in place
    // when it starts.
    sdk.SetConsentMetaData("gdpr.consent", flags.consent);
    sdk.SetConsentMetaData("privacy.consent", flags.consent);
    sdk.InitializeSecondNetwork();
    sdk.SetUserConsent(flags.consent);
    sdk.SetAgeRestrictedUser(flags.ageRestricted);
    sdk.SetDoNotSell(flags.doNotSell);
}

void UmpManager::InitAllAds() {
    RAD::RADs->RADStart();
    ADManager::instance->isAdReady = true;
    allStart = true;
}

void UmpManager::SetPrivacyBtn() {
    if (Sdk()->PrivacyOptionsRequired())
        SettingManager::instance->ShowUmpBtn();
    else
        SettingManager::instance->HideUmpBtn();
}

}  // namespace UniversalPlugins::CommonToolComponents

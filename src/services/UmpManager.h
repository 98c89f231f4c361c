#pragma once
#include "platform/Advertising.h"
#include "platform/GameObject.h"
#include "platform/SingleInstance.h"

namespace UniversalPlugins::CommonToolComponents {

// The consent flow that runs before any video is requested: the consent information, the form when one is
// required, then the loaders (once a run) and the mediation networks' consent flags.
class UmpManager : public Engine::SingleInstance<UmpManager> {
public:
    bool allStart = false;  // the loaders have been started
    // Whether this deployment treats its players as under the age of consent; the consent request says so and
    // the networks are told the player is age-restricted and may not be sold to.
    bool tagForUnderAgeOfConsent = false;

    // What the mediation networks are told: consent only from an adult who allowed personalised videos.
    struct ConsentFlags {
        bool consent = false;
        bool ageRestricted = false;
        bool doNotSell = true;
    };
    static ConsentFlags FlagsFor(bool personalisedAllowed, bool underAge);

    void InitUmp();
    void OnConsentInfoUpdated(const Engine::AdResult& error);
    // The settings' privacy button: asks the player again.
    void ShowUMPRequest();
    void AgreeAndStart();
    void DisagreeAndStart();
    void InitAllAds();
    // Shows the settings' privacy button when the player may change the answer.
    void SetPrivacyBtn();

private:
    void OnFormDismissed(const Engine::AdResult& error);
    void StartWith(bool personalisedAllowed);
};

}  // namespace UniversalPlugins::CommonToolComponents

namespace Quillon::Lustra {
using UniversalPlugins::CommonToolComponents::UmpManager;
}

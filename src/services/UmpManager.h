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
    void StartWith(bool consent);
};

}  // namespace UniversalPlugins::CommonToolComponents

namespace Quillon::Lustra {
using UniversalPlugins::CommonToolComponents::UmpManager;
}

/*
 * Creates the consent and rewarded-ad components under the existing Managers object and fills them
 * from deployment.ini. Managers must already be in the scene, as the result of Find is
 * dereferenced directly.
 */
#include "platform/DeploymentSettings.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"
#include "services/ADManager.h"
#include "services/RAD.h"
#include "services/SettingManager.h"
#include "services/UmpManager.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;
using namespace UniversalPlugins::CommonToolComponents;

void BuildAds() {
    Engine::GameObject& managers = *Rt().scene.Find("Managers");
    auto& ump = Rt().scene.Create("UmpManager", &managers).AddComponent<UmpManager>();
    auto& rad = Rt().scene.Create("RAD", &managers).AddComponent<RAD>();
    const auto text = Rt().resources.LoadText("deployment.ini");
    // An unreadable file is parsed as empty text, so building goes on.
    const Engine::DeploymentSettings deployment = Engine::DeploymentSettings::Parse(text.value_or(""));
    rad.adUnitIdHigh = deployment.Get("ad_unit_high");
    rad.adUnitIdMiddle = deployment.Get("ad_unit_middle");
    rad.adUnitIdAll = deployment.Get("ad_unit_all");
    // Nothing but the exact text "true" sets the tag.
    ump.tagForUnderAgeOfConsent = deployment.Get("under_age_of_consent") == "true";
    // The lambda holds a reference, so the UmpManager must outlive this callback.
    The<SettingManager>().ResetConsentAndAsk = [&ump] { ump.ShowUMPRequest(); };
}

}  // namespace Quillon::Lustra::SceneParts

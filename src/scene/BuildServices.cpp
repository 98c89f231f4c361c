/*
 * Creates the objects for videos, reminders and sharing under Managers, and links two of them with
 * the settings. SettingManager has to be built first and its deployment values loaded, because the
 * share links and ids are read from them once, here.
 */
#include "scene/MainScene.h"
#include "scene/SceneKit.h"
#include "services/ADManager.h"
#include "services/Notification.h"
#include "services/SettingManager.h"
#include "services/ShareManager.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;

void BuildServices() {
    auto& scene = Rt().scene;
    // The video service first: each feature's window registers what its video pays as it is built.
    scene.Create("ADManager", scene.Find("Managers")).AddComponent<ADManager>();
    auto& reminders = scene.Create("Notification", scene.Find("Managers")).AddComponent<Notification>();
    SettingManager& settings = The<SettingManager>();
    // The settings reach the reminders through this hook, which holds the component by reference.
    settings.CancelPendingReminders = [&reminders] { reminders.CleanNotification(); };
    auto& share = scene.Create("ShareManager", scene.Find("Managers")).AddComponent<ShareManager>();
    share.Gurl = settings.deployment.Get("share_android_url");
    share.GAppID = settings.deployment.Get("share_android_id");
    share.Aurl = settings.deployment.Get("share_ios_url");
    share.AAppID = settings.deployment.Get("share_ios_id");
}

}  // namespace Quillon::Lustra::SceneParts

#include "scene/MainScene.h"
#include "scene/SceneKit.h"
#include "services/Notification.h"
#include "services/SettingManager.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;

void BuildServices() {
    auto& scene = Rt().scene;
    auto& reminders = scene.Create("Notification", scene.Find("Managers")).AddComponent<Notification>();
    The<SettingManager>().CancelPendingReminders = [&reminders] { reminders.CleanNotification(); };
}

}  // namespace Quillon::Lustra::SceneParts

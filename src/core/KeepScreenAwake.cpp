/*
 * Switches the runtime's sleep timeout between never sleeping and the system setting as the game
 * starts, pauses, changes focus and quits.
 */
#include "core/KeepScreenAwake.h"

#include "platform/Log.h"
#include "platform/Runtime.h"

namespace UniversalPlugins::CommonToolComponents {
namespace {
void SetSleep(int timeout) { Engine::Runtime::Get().sleepTimeout = timeout; }
}  // namespace

void KeepScreenAwake::Awake() { SetSleep(kNeverSleep); }

void KeepScreenAwake::OnApplicationPause(bool paused) {
    Engine::Log::Info(paused ? "应用程序进入后台" : "应用程序切换回前台");
    SetSleep(paused ? kSystemSetting : kNeverSleep);
}

// Pause and focus each set the timeout outright, so whichever callback runs last decides it.
void KeepScreenAwake::OnApplicationFocus(bool focused) {
    Engine::Log::Info(focused ? "应用程序获得焦点" : "应用程序失去焦点");
    SetSleep(focused ? kNeverSleep : kSystemSetting);
}

void KeepScreenAwake::OnApplicationQuit() { SetSleep(kSystemSetting); }

}  // namespace UniversalPlugins::CommonToolComponents

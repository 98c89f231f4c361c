#pragma once
#include "platform/GameObject.h"

namespace UniversalPlugins::CommonToolComponents {

// Keeps the screen from dimming while the game is in front; hands the setting back when it is not.
class KeepScreenAwake : public Engine::Behaviour {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
};

}  // namespace UniversalPlugins::CommonToolComponents

#pragma once
#include <string>

#include "platform/Analytics.h"
#include "platform/DeviceId.h"
#include "platform/GameObject.h"
#include "platform/SingleInstance.h"

namespace UniversalPlugins::CommonToolComponents {

// Brings the analytics logger up when the scene starts and names the player to it.
class AnalyticsManager : public Engine::SingleInstance<AnalyticsManager> {
public:
    Engine::DependencyStatus dependencyStatus = Engine::DependencyStatus::UnavailableOther;
    bool analyticsInitialized = false;
    // The platform's services; absent ones leave analytics unavailable.
    Engine::AnalyticsLogger* logger = nullptr;
    Engine::DeviceId* deviceId = nullptr;

    void Start() override;
    std::string GetDeviceID() const;

private:
    void OnDependenciesChecked(Engine::DependencyStatus status);
    void InitializeAnalytics();
};

}  // namespace UniversalPlugins::CommonToolComponents

namespace Quillon::Lustra {
using UniversalPlugins::CommonToolComponents::AnalyticsManager;
}

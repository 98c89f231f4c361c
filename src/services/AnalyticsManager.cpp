/*
 * Checks the analytics dependencies at start and, if they are available, sets up the logger and
 * hands it to the DataManager. Any other result is logged and leaves `analyticsInitialized` false.
 */
#include "services/AnalyticsManager.h"

#include "platform/Log.h"
#include "services/DataManager.h"

namespace UniversalPlugins::CommonToolComponents {

void AnalyticsManager::Start() {
    // A missing logger takes the ordinary failure path, so `InitializeAnalytics` is never reached
    // with a null logger.
    if (!logger) {
        OnDependenciesChecked(Engine::DependencyStatus::UnavailableOther);
        return;
    }
    // The callback captures `this`, so the manager must still exist when the check reports back.
    logger->CheckAndFixDependencies([this](Engine::DependencyStatus status) { OnDependenciesChecked(status); });
}

void AnalyticsManager::OnDependenciesChecked(Engine::DependencyStatus status) {
    dependencyStatus = status;
    if (status != Engine::DependencyStatus::Available) {
        Engine::Log::Error(std::string("Could not resolve all analytics dependencies: ") + Engine::NameOf(status));
        return;
    }
    InitializeAnalytics();
}

void AnalyticsManager::InitializeAnalytics() {
    logger->SetAnalyticsCollectionEnabled(true);
    logger->SetUserProperty("sign_up_method", "Google");
    logger->SetUserId(GetDeviceID());
    analyticsInitialized = true;
    // The logger is handed over before `isReady` is raised, so the flag never announces a logger
    // that is not yet set.
    DataManager::instance->logger = logger;
    DataManager::instance->isReady = true;
}

std::string AnalyticsManager::GetDeviceID() const { return deviceId ? deviceId->Get() : std::string(); }

}  // namespace UniversalPlugins::CommonToolComponents

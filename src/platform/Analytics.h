#pragma once
#include <functional>
#include <string>

namespace Engine {

// The analytics logger's status scale: 0 is available, the rest say why it is not.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavilableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdaterequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};
const char* NameOf(DependencyStatus status);

// Where analytics events go. A phone build puts the real SDK behind this; the desktop keeps them locally.
class AnalyticsLogger {
public:
    virtual ~AnalyticsLogger() = default;
    // Reports the result on the main thread once the check is done.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter, double value) = 0;
};

}  // namespace Engine

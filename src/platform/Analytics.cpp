/*
 * Uses the status value as an index, so the names must stay in the enum's order and the value
 * within 0 to 7.
 */
#include "platform/Analytics.h"

namespace Engine {

const char* NameOf(DependencyStatus status) {
    static const char* const kNames[] = {"Available",           "UnavailableDisabled",   "UnavailableInvalid",
                                         "UnavilableMissing",   "UnavailablePermission", "UnavailableUpdaterequired",
                                         "UnavailableUpdating", "UnavailableOther"};
    return kNames[static_cast<int>(status)];
}

}  // namespace Engine

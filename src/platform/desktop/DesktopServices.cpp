#include "platform/desktop/DesktopServices.h"

#include "platform/Services.h"

namespace Engine {

DesktopServices::DesktopServices(const std::string& databasePath, const WallClock& clock, Prefs& prefs)
    : analytics(databasePath, clock), deviceId(prefs) {
    Services() = {&analytics, &addresses, &deviceId};
}

DesktopServices::~DesktopServices() {
    if (Services().analytics == &analytics) Services() = {};
}

}  // namespace Engine

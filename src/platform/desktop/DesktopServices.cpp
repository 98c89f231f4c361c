#include "platform/desktop/DesktopServices.h"

namespace Engine {

DesktopServices::DesktopServices(const std::string& databasePath, const WallClock& clock, Prefs& prefs)
    : analytics(databasePath, clock), deviceId(prefs), ads(prefs) {}

}  // namespace Engine

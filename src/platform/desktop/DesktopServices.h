#pragma once
#include <string>

#include "platform/Clock.h"
#include "platform/Prefs.h"
#include "platform/desktop/InstallId.h"
#include "platform/desktop/XdgAddressOpener.h"
#include "platform/sqlite/SqliteAnalytics.h"

namespace Engine {

// The desktop's stand-ins for the outside services, installed in Services() for as long as they live.
class DesktopServices {
public:
    DesktopServices(const std::string& databasePath, const WallClock& clock, Prefs& prefs);
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

private:
    SqliteAnalytics analytics;
    XdgAddressOpener addresses;
    InstallId deviceId;
};

}  // namespace Engine

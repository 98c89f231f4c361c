#pragma once
#include <string>

#include "platform/Clock.h"
#include "platform/Prefs.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopAds.h"
#include "platform/desktop/InstallId.h"
#include "platform/desktop/XdgAddressOpener.h"
#include "platform/sqlite/SqliteAnalytics.h"

namespace Engine {

// The desktop's stand-ins for the outside services.
class DesktopServices {
public:
    DesktopServices(const std::string& databasePath, const WallClock& clock, Prefs& prefs);
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    PlatformServices Services() { return {&analytics, &addresses, &deviceId, &ads}; }
    DesktopAds& Ads() { return ads; }

private:
    SqliteAnalytics analytics;
    XdgAddressOpener addresses;
    InstallId deviceId;
    DesktopAds ads;
};

}  // namespace Engine

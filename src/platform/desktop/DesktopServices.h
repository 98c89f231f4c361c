#pragma once
#include <string>

#include "platform/Clock.h"
#include "platform/Prefs.h"
#include "platform/Services.h"
#include "platform/desktop/DbusNotifier.h"
#include "platform/desktop/DesktopAds.h"
#include "platform/desktop/DesktopHaptics.h"
#include "platform/desktop/DesktopReview.h"
#include "platform/desktop/DesktopShare.h"
#include "platform/desktop/InstallId.h"
#include "platform/desktop/XdgAddressOpener.h"
#include "platform/sqlite/SideFile.h"
#include "platform/sqlite/SqliteAnalytics.h"
#include "platform/sqlite/SqliteReminders.h"

namespace Engine::Desktop {

// The desktop's stand-ins for the outside services.
class DesktopServices {
public:
    // The analytics events and pending reminders go in the side file beside the save at `savePath`.
    DesktopServices(const std::string& savePath, const WallClock& clock, Prefs& prefs);
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    PlatformServices Services() {
        return {&analytics, &addresses, &deviceId, &ads, &reminders, &review, &share, &haptics};
    }
    DesktopAds& Ads() { return ads; }
    Sqlite::SqliteReminders& Reminders() { return reminders; }
    DesktopReview& Review() { return review; }
    DesktopShare& Share() { return share; }
    DesktopHaptics& Vibration() { return haptics; }
    // Shows the reminders due by the clock as desktop notifications (the window calls it while the game runs).
    void DeliverDueReminders();

private:
    Sqlite::SideFile side;
    Sqlite::SqliteAnalytics analytics;
    XdgAddressOpener addresses;
    InstallId deviceId;
    DesktopAds ads;
    Sqlite::SqliteReminders reminders;
    DbusNotifier notifier;
    DesktopReview review;
    MemoryClipboard memoryClipboard;
    DesktopShare share;
    DesktopHaptics haptics;
    const WallClock& wallClock;
};

}  // namespace Engine::Desktop

#include "platform/desktop/DesktopServices.h"

namespace Engine::Desktop {

DesktopServices::DesktopServices(const std::string& databasePath, const WallClock& clock, Prefs& prefs)
    : analytics(databasePath, clock),
      deviceId(prefs),
      ads(prefs),
      reminders(databasePath),
      review(addresses),
      share(memoryClipboard),
      wallClock(clock) {}

void DesktopServices::DeliverDueReminders() {
    for (const Sqlite::SqliteReminders::Pending& due : reminders.TakeDue(wallClock.LocalSeconds()))
        notifier.Show("Lustra", due.title, due.text);
}

}  // namespace Engine::Desktop

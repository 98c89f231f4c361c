/*
 * Builds the desktop services over one shared side file and shows reminders once due.
 */
#include "platform/desktop/DesktopServices.h"

namespace Engine::Desktop {

// Members are built in the order the class declares them, so `side` exists before `analytics` and
// `reminders` take it.
DesktopServices::DesktopServices(const std::string& savePath, const WallClock& clock, Prefs& prefs)
    : side(Sqlite::SideFile::Beside(savePath)),
      analytics(side, clock),
      deviceId(prefs),
      ads(prefs),
      reminders(side),
      review(addresses),
      share(memoryClipboard),
      wallClock(clock) {}

void DesktopServices::DeliverDueReminders() {
    for (const Sqlite::SqliteReminders::Pending& due : reminders.TakeDue(wallClock.LocalSeconds()))
        notifier.Show("Lustra", due.title, due.text);
}

}  // namespace Engine::Desktop

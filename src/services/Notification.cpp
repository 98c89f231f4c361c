/*
 * Schedules reminders through the platform's notification service when the game is paused or quit,
 * and cancels them when it starts or comes back. The stored Notice setting gates pausing,
 * returning and quitting, but not the cancelling at start. Without a service, sending and
 * cancelling do nothing.
 */
#include "services/Notification.h"

#include <utility>

#include "core/StoredKeys.h"
#include "localization/ISILocalization.h"
#include "platform/Notifications.h"
#include "platform/Runtime.h"

namespace Quillon::Lustra {

namespace {

Engine::Notifications* Service() { return Engine::Runtime::Get().services.notifications; }
bool NoticeOn() { return StoredKeys::ReadInt(StoredKeys::Notice) != 0; }
// A key with no translation is shown as its own name.
std::string Text(const std::string& key) { return Localization::ISILocalization::GetValueOf(key).value_or(key); }

}  // namespace

NotificationConfig NotificationConfig::Load() {
    NotificationConfig c;
    c.NoticeTitle = Text("NoticeTitle");
    c.lift_full = Text("Notice01");
    c.next_day_text = Text("Notice02");
    c.day3_text = Text("Notice03");
    c.day7_text = Text("Notice04");
    return c;
}

void Notification::Start() { CleanNotification(); }

void Notification::OnApplicationPause(bool paused) {
    if (!NoticeOn()) return;
    if (paused)
        SendNotification();
    else
        CleanNotification();
}

void Notification::OnApplicationQuit() {
    if (NoticeOn()) SendNotification();
}

void Notification::Send(double delay, const std::string& title, const std::string& message) {
    Engine::Notifications* service = Service();
    if (!service) return;
    service->RegisterChannel({CHANNEL_ID, CHANNEL_NAME, CHANNEL_DESCRIPTION, 4});
    service->Schedule(CHANNEL_ID, Engine::Runtime::Get().clock.LocalSeconds() + delay, title, message);
}

// The schedule: some reminders a little before each nominal delay, so one comes back sooner than the next day.
void Notification::SendNotification() {
    // A pause followed by a quit sends twice; without this cancel, sixteen reminders would be
    // pending.
    CleanNotification();
    if (!config) config = NotificationConfig::Load();
    const NotificationConfig& c = *config;
    // Each text goes out twice: the next-day one after 20000 seconds, about five and a half hours,
    // and again after 86400. The pointers reach into config, which outlives the loop.
    const std::pair<double, const std::string*> schedule[] = {
        {c.day3_time, &c.day3_text},
        {c.day7_time, &c.day7_text},
        {c.life_full_time, &c.lift_full},
        {c.next_day_time, &c.next_day_text},
        {150000, &c.day3_text},
        {300000, &c.day7_text},
        {40000, &c.lift_full},
        {20000, &c.next_day_text},
    };
    for (const auto& [delay, text] : schedule) Send(delay, c.NoticeTitle, *text);
}

void Notification::CleanNotification() {
    if (Engine::Notifications* service = Service()) service->CancelAll();
}

}  // namespace Quillon::Lustra

#pragma once
#include <optional>
#include <string>

#include "platform/GameObject.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

// The reminders' texts and nominal delays, read in the language current when a run first sends them.
struct NotificationConfig {
    std::string NoticeTitle;
    double life_full_time = 4500;
    std::string lift_full;
    double next_day_time = 86400;
    std::string next_day_text;
    double day3_time = 259200;
    std::string day3_text;
    double day7_time = 604800;
    std::string day7_text;

    static NotificationConfig Load();
};

// Reminds the player to come back: leaving the game replaces the pending reminders with eight new ones, coming
// back cancels them, and the settings' "Notice" switch turns the feature off.
class Notification : public Engine::SingleInstance<Notification> {
public:
    static constexpr const char* CHANNEL_ID = "my_channel";
    static constexpr const char* CHANNEL_NAME = "My Channel";
    static constexpr const char* CHANNEL_DESCRIPTION = "My Channel Description";

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void Send(double delay, const std::string& title, const std::string& message);
    void SendNotification();
    void CleanNotification();

private:
    std::optional<NotificationConfig> config;
};

}  // namespace Quillon::Lustra

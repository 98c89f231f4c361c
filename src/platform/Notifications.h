#pragma once
#include <string>

namespace Engine {

// Local notifications: reminders the device shows at a given local time, while the game may not be running.
class Notifications {
public:
    struct Channel {
        std::string id, name, description;
        int importance = 3;  // 0 (none) to 4 (high)
    };
    virtual ~Notifications() = default;
    virtual void RegisterChannel(const Channel& channel) = 0;
    // One notification on a registered channel at `fireAt` (local seconds), no repeat; false when refused.
    virtual bool Schedule(const std::string& channelId, double fireAt, const std::string& title,
                          const std::string& text) = 0;
    // Cancels every scheduled notification that has not been shown yet.
    virtual void CancelAll() = 0;
};

}  // namespace Engine

#pragma once
#include <string>

namespace Engine::Desktop {

// Shows a notification through the desktop's notification server on the session bus. Without a session bus or
// a server, nothing is shown and nothing is reported: a reminder is a courtesy, not something the game needs.
class DbusNotifier {
public:
    void Show(const std::string& appName, const std::string& title, const std::string& text) const;
};

}  // namespace Engine::Desktop

#pragma once
#include <string>

#include "platform/DeviceId.h"
#include "platform/Prefs.h"

namespace Engine::Desktop {

// The desktop's stand-in for a device identifier: a random id made on the first run and kept in the
// store. It names this installation only; no hardware identifier is read, so it cannot follow the player
// across other applications.
class InstallId final : public DeviceId {
public:
    explicit InstallId(Prefs& store) : prefs(store) {}
    std::string Get() override;

    static constexpr const char* kKey = "installId";

private:
    Prefs& prefs;
};

}  // namespace Engine::Desktop

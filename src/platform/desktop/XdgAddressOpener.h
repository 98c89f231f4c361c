#pragma once
#include "platform/AddressOpener.h"

namespace Engine::Desktop {

// Hands web addresses to xdg-open, started directly with an argument vector (no shell reads the address).
class XdgAddressOpener final : public AddressOpener {
public:
    bool Open(const std::string& address) override;
};

}  // namespace Engine::Desktop

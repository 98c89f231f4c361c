#pragma once
#include <string>

namespace Engine {

// Opens a web page or a store page in the system's browser or store.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;
    // False when the address was refused or could not be handed on.
    virtual bool Open(const std::string& address) = 0;
};

// Only web addresses are ever opened: "http://" or "https://" followed by a host, nothing that a
// browser or a shell could read as something else.
bool IsWebAddress(const std::string& address);

}  // namespace Engine

/*
 * Passes an address on to the browser bridge only when IsWebAddress accepts it.
 */
#include "platform/web/WebAddressOpener.h"

#include "platform/web/WebBridge.h"

namespace Engine::Web {

bool WebAddressOpener::Open(const std::string& address) {
    return IsWebAddress(address) && lustra_open_address(address.c_str()) != 0;
}

}  // namespace Engine::Web

#include "platform/AddressOpener.h"

#include <algorithm>

namespace Engine {

bool IsWebAddress(const std::string& address) {
    const bool http = address.rfind("http://", 0) == 0, https = address.rfind("https://", 0) == 0;
    if (!http && !https) return false;
    const size_t host = https ? 8 : 7;
    // A host must follow, and no control character or space may hide a second argument or command.
    return address.size() > host && address[host] != '/' &&
           std::none_of(address.begin(), address.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

}  // namespace Engine

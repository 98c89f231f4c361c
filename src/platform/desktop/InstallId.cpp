/*
 * Returns the stored id, or makes and stores one if that is empty.
 */
#include "platform/desktop/InstallId.h"

#include <cstdio>
#include <random>

namespace Engine::Desktop {

std::string InstallId::Get() {
    std::string id = prefs.GetString(kKey, "");
    if (!id.empty()) return id;
    std::random_device entropy;
    // Four words of eight zero-padded hex digits make 32 characters.
    for (int word = 0; word < 4; ++word) {
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(entropy()));
        id += hex;
    }
    prefs.SetString(kKey, id);
    return id;
}

}  // namespace Engine::Desktop

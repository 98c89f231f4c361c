/*
 * Keeps the one service table that all callers share.
 */
#include "platform/Services.h"

namespace Engine {

PlatformServices& Services() {
    // Built on the first call, with every slot null.
    static PlatformServices services;
    return services;
}

}  // namespace Engine

// Game code that talks to the engine's interfaces only: it builds.
#include "platform/Prefs.h"
#include "platform/Runtime.h"

int LayerProbe() { return Engine::Runtime::fixedDeltaTime > 0 ? 1 : 0; }

// Game code that reaches into a backend instead of its interface: it must not build.
#include "platform/sqlite/SqlitePrefs.h"

int LayerProbe() { return 0; }

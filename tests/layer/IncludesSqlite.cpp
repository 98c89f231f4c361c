// Game code that reaches for SQLite directly: it must not build.
#include <sqlite3.h>

int LayerProbe() { return 0; }

// Game code that reaches for SDL directly: it must not build.
#include <SDL2/SDL.h>

int LayerProbe() { return 0; }

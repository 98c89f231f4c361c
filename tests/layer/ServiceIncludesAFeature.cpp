// A service that reaches into a feature to pay its reward instead of letting the feature register it: it must
// not build.
#include "economy/OfflineEarning.h"

int LayerProbe() { return 0; }

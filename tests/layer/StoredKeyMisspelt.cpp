// A stored key named by a misspelt entry: it must not build.
#include "core/StoredKeys.h"

namespace Keys = Quillon::Lustra::StoredKeys;

void LayerProbe() { Keys::WriteInt(Keys::tikets, 1); }

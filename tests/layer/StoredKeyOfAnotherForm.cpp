// An integer written to a key kept as number text: it must not build.
#include "core/StoredKeys.h"

namespace Keys = Quillon::Lustra::StoredKeys;

void LayerProbe() { Keys::WriteInt(Keys::coins, 1); }

#include "board/AligningFrameManager.h"

namespace Quillon::Lustra {}  // namespace Quillon::Lustra

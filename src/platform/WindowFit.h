#pragma once
#include "platform/GameObject.h"
#include "platform/UiLayout.h"

namespace Engine {

// Stands a window in the middle of the safe area, clear of a cut-out or a home bar, while its shade (the root, laid
// over the whole canvas) still darkens the whole screen. `root` is the window's full-screen root and `panel` the
// size of its panel in canvas units. A window the safe area cannot hold is drawn smaller; on tablets and wide
// screens windows grow with the screen's short side, up to half again their size, so their texts stay readable from
// further away; on phones they keep their size. The root is scaled about the safe area's middle, and its children
// (the panels) are anchored there.
void FitWindow(GameObject& root, Vec2 panel, const UiLayout& layout);

}  // namespace Engine

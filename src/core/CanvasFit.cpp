/*
 * Compares the screen's ratio with the design's height divided by width, sets the canvas to match
 * height or width, then refreshes the layout.
 */
#include "core/CanvasFit.h"

#include "platform/Runtime.h"

namespace UniversalPlugins::CommonToolComponents {

void CanvasFit::Start() {
    auto& rt = Engine::Runtime::Get();
    SystemNum = rt.screenRatio();
    CanvasNum = GameCanvas->referenceResolution.y / GameCanvas->referenceResolution.x;
    // A 1000 by 2000 design gives 2.0: a ratio of 1.8 matches the height, 2.0 or more the width.
    GameCanvas->matchWidthOrHeight = SystemNum < CanvasNum ? 1.0f : 0.0f;
    rt.RefreshLayout();
}

}  // namespace UniversalPlugins::CommonToolComponents

#include "board/BoardFraming.h"

#include <algorithm>

#include "board/BoardGeometry.h"
#include "board/PillowsManager.h"
#include "platform/Graphics.h"
#include "platform/Runtime.h"

namespace Quillon::Lustra {
namespace {
constexpr float kSlotHalf = 0.81f;  // half a slot picture's height
constexpr float kMargin = 0.2f;     // room for a pulsing jewel and the drag frame
}  // namespace

void BoardFraming::Update() {
    const auto* camera = gameObject().GetComponent<Engine::Camera>();
    const int n = static_cast<int>(PillowsManager::instance->pillowsList.size());
    if (!camera || !top || !bottom || !holder || n == 0) return;
    const Engine::Runtime& rt = Engine::Runtime::Get();
    const float boardHalf =
        static_cast<float>(BoardGeometry::Rows(n) - 1) * BoardGeometry::kRowStep * 0.5f + kSlotHalf + kMargin;

    const Engine::Rect upper = rt.layout.RectOf(*top), lower = rt.layout.RectOf(*bottom);
    const float bandTop = rt.layout.CanvasToScreen({0, upper.y}).y;  // screen pixels, from the top
    const float bandBottom = rt.layout.CanvasToScreen({0, lower.y + lower.h}).y;
    const auto screenH = static_cast<float>(rt.screenHeight());
    const float unitsPerPixel = 2 * camera->orthographicSize / screenH;
    const float band = std::max(0.0f, bandBottom - bandTop) * unitsPerPixel;

    const float scale = std::clamp(band / (2 * boardHalf), 0.3f, 1.0f);
    holder->localScale = {scale, scale, 1};
    // The board's centre (the world origin) sits in the middle of the band.
    const float middle = (bandTop + bandBottom) * 0.5f;
    gameObject().localPosition.y = -(0.5f - middle / screenH) * 2 * camera->orthographicSize;
}

}  // namespace Quillon::Lustra

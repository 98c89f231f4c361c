/*
 * Finds the middle of an interface element's layout rectangle, then carries it from canvas through
 * screen to world space and flattens it to z = 0.
 */
#include "economy/UiPoint.h"

#include "platform/Runtime.h"

namespace Quillon::Lustra::UiPoint {

Engine::Vec2 CanvasCentre(const Engine::GameObject& element) {
    return Engine::Runtime::Get().layout.RectOf(element).Center();
}

Engine::Vec3 WorldCentre(const Engine::GameObject& element) {
    auto& rt = Engine::Runtime::Get();
    Engine::Vec3 world = rt.ScreenToWorld(rt.layout.CanvasToScreen(CanvasCentre(element)));
    world.z = 0;
    return world;
}

}  // namespace Quillon::Lustra::UiPoint

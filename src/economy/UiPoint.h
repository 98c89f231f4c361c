#pragma once
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace Quillon::Lustra::UiPoint {

// The centre of an interface element in canvas units.
Engine::Vec2 CanvasCentre(const Engine::GameObject& element);
// The board-world point under the centre of an interface element (z = 0), where board effects play.
Engine::Vec3 WorldCentre(const Engine::GameObject& element);

}  // namespace Quillon::Lustra::UiPoint

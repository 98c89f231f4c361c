#pragma once
#include "platform/GameObject.h"
#include "platform/Graphics.h"

namespace UniversalPlugins::CommonToolComponents {

// Chooses how the interface scales: match the height on screens wider than the design, else the width.
class CanvasFit : public Engine::Behaviour {
public:
    Engine::CanvasScaler* GameCanvas = nullptr;
    float SystemNum = 0;
    float CanvasNum = 0;
    void Start() override;
    void OnScreenResize() override { Start(); }
};

}  // namespace UniversalPlugins::CommonToolComponents

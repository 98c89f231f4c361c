#pragma once
#include <memory>
#include <string>

#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/Screen.h"

namespace Engine::Sdl {

// Draws a game's frames without a display (SDL's offscreen driver), for screenshots of headless runs and tests.
class OffscreenView {
public:
    explicit OffscreenView(Runtime& runtime);
    bool isOpen() const { return renderer != nullptr; }
    // Draws the scene as it is now and reads the pixels back.
    Pixels Capture();
    bool SavePng(const std::string& file);
    SceneRenderer* sceneRenderer() { return renderer.get(); }

private:
    Runtime& runtime;
    std::unique_ptr<Screen> screen;
    std::unique_ptr<SceneRenderer> renderer;
};

}  // namespace Engine::Sdl

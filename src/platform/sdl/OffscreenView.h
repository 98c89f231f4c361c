#pragma once
#include <memory>
#include <string>

#include "platform/Platform.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/Screen.h"

namespace Engine::Sdl {

// Draws a game's frames without a display (SDL's offscreen driver), for screenshots of headless runs and tests.
class OffscreenView {
public:
    explicit OffscreenView(Runtime& game);
    bool isOpen() const { return renderer != nullptr; }
    // Draws the scene as it is now and reads the pixels back.
    Pixels Capture();
    // Draws the next frame as the window does (only where it changed, nothing when nothing did) and reads the
    // pixels back.
    Pixels Next();
    bool SavePng(const std::string& file);
    SceneRenderer* sceneRenderer() { return renderer.get(); }
    Screen* screenShown() { return screen.get(); }

private:
    Runtime& runtime;
    std::unique_ptr<Screen> screen;
    std::unique_ptr<SceneRenderer> renderer;
};

// Screenshots of a headless run, drawn on SDL's offscreen driver, which opens on the first one.
class OffscreenCapture final : public FrameCapture {
public:
    bool SavePng(Runtime& runtime, const std::string& file) override;

private:
    std::unique_ptr<OffscreenView> view;
};

}  // namespace Engine::Sdl

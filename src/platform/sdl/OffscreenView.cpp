/*
 * Renders a game's scene to pixels or a PNG through an offscreen screen of the game's own size. If
 * that screen does not open, no renderer is made and captures give an empty result or false.
 */
#include "platform/sdl/OffscreenView.h"

#include "platform/Runtime.h"

namespace Engine::Sdl {

OffscreenView::OffscreenView(Runtime& game) : runtime(game) {
    Screen::Options options;
    options.width = game.screenWidth();
    options.height = game.screenHeight();
    options.offscreen = true;
    screen = Screen::Open(options);
    // The renderer draws through the screen's SDL renderer, so it must go first; being declared
    // after `screen`, it is destroyed before it.
    if (screen) renderer = std::make_unique<SceneRenderer>(screen->renderer(), game);
}

Pixels OffscreenView::Capture() {
    if (!isOpen()) return {};
    renderer->Invalidate();
    renderer->Draw();
    return screen->Capture();
}

Pixels OffscreenView::Next() {
    if (!isOpen()) return {};
    if (renderer->Draw()) screen->Present(renderer->drawnBoxes());
    return screen->Capture();
}

bool OffscreenView::SavePng(const std::string& file) {
    if (!isOpen()) return false;
    renderer->Invalidate();
    renderer->Draw();
    return screen->SavePng(file);
}

bool OffscreenCapture::SavePng(Runtime& runtime, const std::string& file) {
    if (!view) view = std::make_unique<OffscreenView>(runtime);
    return view->SavePng(file);
}

}  // namespace Engine::Sdl

#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Canvas.h"

struct SDL_Window;
struct SDL_Renderer;

namespace Engine {
class Runtime;
}

namespace Engine::Sdl {

// The pixels of one frame, 0xAARRGGBB, rows from the top.
struct Pixels {
    int width = 0, height = 0;
    std::vector<uint32_t> argb;
    uint32_t At(int x, int y) const {
        return argb[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};

// The game's window and its renderer. Offscreen, it draws with SDL's offscreen video driver and software renderer.
class Screen {
public:
    struct Options {
        int width = 540, height = 960;  // window size in screen points
        bool offscreen = false;
        std::string title = "Lustra";
    };
    // Null, with the reason logged, when no window can be opened.
    static std::unique_ptr<Screen> Open(const Options& options);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    SDL_Renderer* renderer() const { return sdlRenderer; }
    // Drawing size in pixels (larger than the window on high-density screens).
    int pixelWidth() const;
    int pixelHeight() const;
    bool vsync() const { return hasVsync; }
    std::string rendererName() const;

    // What the window's events since the last frame did to what it shows.
    struct Changes {
        bool resized = false;      // the drawing size changed
        bool exposed = false;      // the window lost what it showed (uncovered, restored, resized): draw it again
        bool targetsLost = false;  // the renderer lost the pixels of the textures drawn into
    };
    // Hands window events to the game: pointer, minimise and focus notices, closing.
    Changes PumpEvents(Runtime& runtime);
    void ToggleFullscreen();
    // Reads the frame drawn so far (call before Present).
    Pixels Capture() const;
    bool SavePng(const std::string& file) const;
    // Shows what was drawn; with `boxes`, a software renderer hands the window only those parts of its surface
    // (all of it when there are none).
    void Present(const std::vector<PixelBox>& boxes = {});

private:
    Screen() = default;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    bool hasVsync = false;
    bool minimised = false;
};

}  // namespace Engine::Sdl

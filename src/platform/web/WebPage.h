#pragma once
#include <functional>

namespace Engine {
class Runtime;
}

namespace Engine::Web {

// The page around the game: the canvas follows the page's size, touch and mouse are the one pointer, a hidden page
// pauses the game, and `frame` runs once for every animation frame the browser gives, saying whether it drew. While
// nothing is drawn, or nobody has touched the game for a few seconds, the frames come at half the rate; when drawn
// frames keep running late, the canvas is drawn with fewer pixels.
class WebPage {
public:
    using Frame = std::function<bool(double dt)>;
    // Never returns to the caller's caller: the browser calls the frames from here on. Both must outlive the page.
    static void Run(Runtime& runtime, Frame frame);
    // The canvas size in device pixels, as the page lays it out.
    static void CanvasSize(int& width, int& height);

private:
    static void Listen(Runtime& runtime);
};

}  // namespace Engine::Web

#include "platform/web/WebPage.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/web/WebBridge.h"

namespace Engine::Web {
namespace {

constexpr const char* kCanvas = "#canvas";

struct Loop {
    Runtime* runtime;
    WebPage::Frame frame;
    double last = 0;
    long finger = -1;        // the touch that is the pointer, while one is down
    bool mouseDown = false;  // as the page saw it: the game hears of a press only at its next frame
};

Loop& TheLoop() {
    static Loop loop;
    return loop;
}

// Page coordinates are CSS pixels from the window's corner; the game's screen is the canvas in device pixels (the
// page turns them with the canvas when it holds the game upright on a phone on its side).
Vec2 ToScreen(long x, long y) {
    float point[2] = {};
    lustra_page_point(static_cast<double>(x), static_cast<double>(y), point);
    return {point[0], point[1]};
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* /*user*/) {
    Loop& loop = TheLoop();
    Input& input = loop.runtime->input;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& t = event->touches[i];
        if (!t.isChanged) continue;
        const Vec2 at = ToScreen(t.clientX, t.clientY);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART && loop.finger < 0) {
            loop.finger = t.identifier;
            input.PointerDown(at);
        } else if (t.identifier == loop.finger && type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            input.PointerMove(at);
        } else if (t.identifier == loop.finger) {
            loop.finger = -1;
            input.PointerUp(at);
        }
    }
    return EM_TRUE;  // no scrolling, zooming or mouse events made up from the touch
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* /*user*/) {
    if (event->button != 0) return EM_FALSE;
    Loop& loop = TheLoop();
    Input& input = loop.runtime->input;
    const Vec2 at = ToScreen(event->clientX, event->clientY);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && !loop.mouseDown) {
        loop.mouseDown = true;
        input.PointerDown(at);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE && loop.mouseDown) {
        input.PointerMove(at);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && loop.mouseDown) {
        loop.mouseDown = false;
        input.PointerUp(at);
    }
    return EM_TRUE;
}

// A hidden page (another tab, the home screen, a locked phone) is the game paused and out of focus.
EM_BOOL OnVisibility(int /*type*/, const EmscriptenVisibilityChangeEvent* event, void* /*user*/) {
    Runtime& runtime = *TheLoop().runtime;
    runtime.Focus(!event->hidden);
    runtime.Pause(event->hidden != 0);
    return EM_FALSE;
}

void Step() {
    Loop& loop = TheLoop();
    int width = 0, height = 0;
    WebPage::CanvasSize(width, height);
    if (width != loop.runtime->screenWidth() || height != loop.runtime->screenHeight())
        loop.runtime->SetScreenSize(width, height);
    const double now = emscripten_get_now() / 1000;
    // A long stall (a page in the background) counts as a tenth of a second, as on the desktop.
    const double dt = loop.last > 0 ? std::min(0.1, now - loop.last) : 1.0 / 60;
    loop.last = now;
    loop.frame(dt);
}

}  // namespace

void WebPage::CanvasSize(int& width, int& height) { lustra_canvas_fit(&width, &height); }

void WebPage::Listen(Runtime& runtime) {
    TheLoop().runtime = &runtime;
    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(kCanvas, nullptr, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(kCanvas, nullptr, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(kCanvas, nullptr, EM_TRUE, OnMouse);
    emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, OnVisibility);
}

void WebPage::Run(Runtime& runtime, Frame frame) {
    Listen(runtime);
    TheLoop().frame = std::move(frame);
    emscripten_set_main_loop(Step, 0, EM_TRUE);
}

}  // namespace Engine::Web

#include "platform/web/WebPage.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/web/WebBridge.h"

namespace Engine::Web {
namespace {

constexpr const char* kCanvas = "#canvas";

// Frames in a row with nothing drawn before the rate is halved.
constexpr int kStillFrames = 10;
// A game left alone this long (no press, no move) is stepped at half the rate, drawn at most 30 times a second: the
// beat, the rising coins and the hint keep their timing and their look, each seen in half as many frames. The next
// press or move brings back the full rate at once.
constexpr double kAloneSeconds = 5;
// Of this many drawn frames in a row, more than half late (longer than one and a half animation frames at 60 a
// second) lower the canvas's pixels a step, down to half the device's (never below one a CSS pixel).
constexpr int kJudgedFrames = 60;
constexpr double kLateSeconds = 1.5 / 60;
constexpr double kScaleStep = 0.75, kLeastScale = 0.5;

struct Loop {
    Runtime* runtime;
    WebPage::Frame frame;
    double last = 0;
    int still = 0;           // frames in a row that drew nothing
    int every = 1;           // animation frames of the browser a frame of the game
    int judged = 0;          // drawn frames since the canvas's pixels last changed, at the full rate
    int late = 0;            // of them, those that came late
    double scale = 1;        // of the device's pixels
    double touched = 0;      // when the player last pressed or moved, in seconds of the page
    long finger = -1;        // the touch that is the pointer, while one is down
    bool mouseDown = false;  // as the page saw it: the game hears of a press only at its next frame
};

Loop& TheLoop() {
    static Loop loop;
    return loop;
}

// At the full rate the game steps at every animation frame of the browser. Slower, it steps on a timer: a page that
// asks for no animation frame costs the browser none of its own (a main frame, a commit, compositing) at the frames
// it skips, and what a step draws shows at the next one. The steps then come every 33 ms, not locked to the
// display: every few seconds one is shown a display frame early or late.
void SetRate(Loop& loop, int every) {
    if (every == loop.every) return;
    loop.every = every;
    if (every == 1)
        emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
    else
        emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, every * 1000 / 60);
}

// A press or a move is answered at the very next animation frame, and the frames after it at the full rate.
void Wake() {
    Loop& loop = TheLoop();
    loop.touched = emscripten_get_now() / 1000;
    loop.still = 0;
    SetRate(loop, 1);
}

// Halves the rate while nothing is drawn or the game is left alone, and lowers the canvas's pixels when drawn
// frames keep coming late.
void Pace(Loop& loop, bool drawn, double now, double seconds) {
    loop.still = drawn ? 0 : loop.still + 1;
    SetRate(loop, loop.still >= kStillFrames || now - loop.touched > kAloneSeconds ? 2 : 1);
    if (!drawn || loop.every != 1) return;
    ++loop.judged;
    if (seconds > kLateSeconds) ++loop.late;
    if (loop.judged < kJudgedFrames) return;
    const double least = std::max(kLeastScale, 1 / std::max(1.0, lustra_device_ratio() / loop.scale));
    if (2 * loop.late > loop.judged && loop.scale > least) {
        loop.scale = std::max(least, loop.scale * kScaleStep);
        lustra_canvas_scale(loop.scale);
    }
    loop.judged = loop.late = 0;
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
    Wake();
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
    Wake();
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
    // On animation frames, which a hidden page is given none of, the game steps no more until it is shown again;
    // shown again, it starts at the full rate.
    Wake();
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
    const double since = loop.last > 0 ? now - loop.last : 1.0 / 60;
    const double dt = std::min(0.1, since);
    loop.last = now;
    Pace(loop, loop.frame(dt), now, since);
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
    TheLoop().touched = emscripten_get_now() / 1000;
    emscripten_set_main_loop(Step, 0, EM_TRUE);
}

}  // namespace Engine::Web

// For the browser tests: animation frames of the browser a step of the game (1 at the full rate).
extern "C" EMSCRIPTEN_KEEPALIVE int lustra_probe_rate() { return Engine::Web::TheLoop().every; }

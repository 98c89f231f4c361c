/*
 * Opens the window and its SDL renderer, turns SDL events into calls on the game, and shows or
 * reads back what the renderer holds. Open builds everything in dependency order and the
 * destructor undoes it in reverse. In a frame, PumpEvents reports what was lost or resized, the
 * caller draws through the renderer, a capture may read the pixels, and Present comes last.
 * Pointer positions, captures and the whole-screen test in Present share the renderer's output
 * size in pixels, which can differ from the window's size in points.
 */
#include "platform/sdl/Screen.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/sdl/SdlSystem.h"

namespace Engine::Sdl {
namespace {

// Falls through to the software renderer when no accelerated one can be made, so null means that
// both failed. Offscreen there is no display to wait for, so vsync is not asked for.
SDL_Renderer* MakeRenderer(SDL_Window* window, bool offscreen) {
    if (!offscreen)
        if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
            return r;
    // No graphics driver (or no display): the software renderer draws the same picture on the processor.
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | (offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
}

}  // namespace

// The hints come first because SDL reads them while it starts video and creates the window,
// renderer and textures; set later, they could miss the step they steer.
std::unique_ptr<Screen> Screen::Open(const Options& options) {
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The software renderer hands its frames straight to the window, never through an OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    // On failure no Screen exists yet, so its destructor does not run and there is no subsystem to
    // give back.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("window: cannot start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    // IMG_Init returns the formats it has ready, so the PNG bit is tested rather than zero. A
    // failure is only logged, and the window still opens.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        Log::Error(std::string("window: no PNG support: ") + IMG_GetError());
    // From here each early return destroys the half-built Screen, which releases what was made so
    // far and the subsystems started above. The constructor is private, so make_unique cannot be
    // used.
    std::unique_ptr<Screen> screen(new Screen());
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.offscreen ? SDL_WINDOW_HIDDEN : 0);
    screen->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags);
    if (!screen->window) {
        Log::Error(std::string("window: cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(screen->window, 270, 360);
    // Without a display there is no graphics card to use: an emulated OpenGL would only add its start-up cost.
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver's name is checked as well as the option, since SDL's environment settings can
    // choose the offscreen driver too.
    const bool noDisplay = options.offscreen || (driver && std::string(driver) == "offscreen");
    screen->sdlRenderer = MakeRenderer(screen->window, noDisplay);
    if (!screen->sdlRenderer) {
        Log::Error(std::string("window: cannot draw: ") + SDL_GetError());
        return nullptr;
    }
    // Asks the renderer what it got, because a request for vsync may not be granted.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(screen->sdlRenderer, &info) == 0)
        screen->hasVsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Info("window: " + screen->rendererName() + " renderer, " + std::to_string(screen->pixelWidth()) + "x" +
              std::to_string(screen->pixelHeight()) + (screen->hasVsync ? ", vsync" : ""));
    return screen;
}

// Either pointer may be null when Open gave up partway. The renderer goes before the window it
// draws into, and video goes last.
Screen::~Screen() {
    if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
    if (window) SDL_DestroyWindow(window);
    QuitSubsystems(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Asks the renderer each time, so the size follows a resize at once; 0 when the query fails.
int Screen::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer, &w, &h);
    return w;
}

int Screen::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer, &w, &h);
    return h;
}

std::string Screen::rendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(sdlRenderer, &info) == 0 ? info.name : "unknown";
}

Screen::Changes Screen::PumpEvents(Runtime& runtime) {
    Changes changes;
    // Window points to drawing pixels, for high-density screens.
    int windowW = 1, windowH = 1;
    // A 540 point wide window with 1080 pixels of output gives sx = 2, so a click at x = 100
    // reaches the game as 200. The max keeps a zero-sized window from dividing by zero.
    SDL_GetWindowSize(window, &windowW, &windowH);
    const float sx = static_cast<float>(pixelWidth()) / static_cast<float>(std::max(windowW, 1));
    const float sy = static_cast<float>(pixelHeight()) / static_cast<float>(std::max(windowH, 1));
    const auto pointer = [&](int x, int y) { return Vec2{static_cast<float>(x) * sx, static_cast<float>(y) * sy}; };
    // Several events can report the same state, such as restored and then shown. Only a real
    // change reaches the game, so Pause calls alternate between true and false.
    const auto pause = [&](bool paused) {
        if (paused == minimised) return;
        minimised = paused;
        runtime.Pause(paused);
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            // Only tells the game to quit; the events still queued are handled as usual.
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                runtime.Quit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                pause(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                pause(false);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) runtime.input.PointerDown(pointer(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) runtime.input.PointerUp(pointer(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                runtime.input.PointerMove(pointer(e.motion.x, e.motion.y));
                break;
            // Both flags are set: the picture must be drawn again, and textures used as render
            // targets must be filled again first.
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                changes.exposed = changes.targetsLost = true;
                break;
            case SDL_KEYDOWN:
                // Key repeats are ignored, or holding F11 would flip the window back and forth.
                if (e.key.keysym.sym == SDLK_F11 && e.key.repeat == 0) ToggleFullscreen();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                        pause(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        pause(false);
                        changes.exposed = true;
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        changes.exposed = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        runtime.Focus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        runtime.Focus(false);
                        break;
                    // SDL sends this for each size change, including those the program makes
                    // itself, such as ToggleFullscreen.
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        changes.resized = changes.exposed = true;
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
    return changes;
}

void Screen::ToggleFullscreen() {
    // The desktop flag contains the plain fullscreen bit, so this is true for either kind of
    // fullscreen.
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// The result is empty when the read fails, so callers test argb. Rows are packed without padding:
// 540 pixels make a pitch of 2160 bytes.
Pixels Screen::Capture() const {
    Pixels out;
    out.width = pixelWidth();
    out.height = pixelHeight();
    out.argb.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    if (SDL_RenderReadPixels(sdlRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.argb.data(), out.width * 4) != 0) {
        Log::Error(std::string("screenshot: cannot read the frame: ") + SDL_GetError());
        return {};
    }
    return out;
}

bool Screen::SavePng(const std::string& file) const {
    Pixels frame = Capture();
    // Capture has already logged the reason.
    if (frame.argb.empty()) return false;
    // The frame is opaque; a stray alpha from blending must not make the file see-through.
    for (auto& p : frame.argb) p |= 0xFF000000u;
    // The surface borrows the pixels of `frame`, which must outlive it; freeing the surface leaves
    // them to the vector.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(frame.argb.data(), frame.width, frame.height, 32,
                                                              frame.width * 4, SDL_PIXELFORMAT_ARGB8888);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    if (!saved) Log::Error("screenshot: cannot write " + file + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

// An empty list means the whole screen. So does a single box covering it, which takes the plain
// path. Other renderers get a full present whatever the boxes say.
void Screen::Present(const std::vector<PixelBox>& boxes) {
    SDL_RendererInfo info;
    const bool software = SDL_GetRendererInfo(sdlRenderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    const bool whole = boxes.empty() || (boxes.size() == 1 && boxes[0] == PixelBox{0, 0, pixelWidth(), pixelHeight()});
    if (!software || whole) {
        SDL_RenderPresent(sdlRenderer);
        return;
    }
    // The software renderer draws into the window's own surface; presenting it is copying that surface out, so
    // only the parts drawn are copied.
    std::vector<SDL_Rect> rects;
    rects.reserve(boxes.size());
    for (const PixelBox& b : boxes) rects.push_back({b.x, b.y, b.w, b.h});
    // SDL queues draw commands; without the flush the surface could still lack the latest ones
    // when it is copied.
    SDL_RenderFlush(sdlRenderer);
    // If the partial copy fails, the whole frame is presented instead.
    if (SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size())) != 0)
        SDL_RenderPresent(sdlRenderer);
}

}  // namespace Engine::Sdl

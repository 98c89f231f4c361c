/*
 * Advances one run of the engine a frame at a time, moving the clock first and then the scene,
 * routines, tweens and particles in a fixed order. Screen size, safe area and canvas settings feed
 * one layout, which is recomputed before behaviours hear of a resize. The conversions between
 * world and screen are inverses of each other.
 */
#include "platform/Runtime.h"

#include <cassert>

#include "platform/Graphics.h"

namespace Engine {
namespace {
Runtime* current = nullptr;
}

double EngineTimeNow() { return Runtime::Get().time(); }

Runtime::Runtime(const Platform& platform)
    : prefs(platform.store),
      clock(platform.clock),
      audio(platform.audio),
      services(platform.services),
      capture(platform.capture),
      insets(platform.safeArea),
      previous(current) {
    // `previous` has already saved the runtime being replaced, so nested runtimes must be
    // destroyed in reverse order of creation.
    current = this;
    resources.SetRoot(platform.assetDir);
    resources.SetArriving(platform.arriving);
    RefreshLayout();
}

Runtime::~Runtime() { current = previous; }

Runtime& Runtime::Get() {
    assert(current && "no engine runtime");
    return *current;
}

void Runtime::Frame(double dt) {
    constexpr double kEps = 1e-9;
    frameDelta = dt;
    // Time moves before anything runs, so a WaitSeconds begun in this frame counts from the new
    // time.
    now += dt;
    ++frames;
    scene.AwakePending();
    scene.StartPending();
    // Each step's due time is multiplied out from the count. Two frames of 0.05 run 2 steps, then
    // 3; kEps admits the one due at 0.10 despite rounding.
    while (static_cast<double>(fixedSteps + 1) * fixedDeltaTime <= now + kEps) {
        ++fixedSteps;
        scene.FixedUpdateAll();
    }
    input.Process();
    scene.UpdateAll();
    scheduler.RunDue(now);
    tweens.Advance(dt);
    AdvanceParticles(dt);
}

void Runtime::AdvanceParticles(double dt) {
    for (ParticleSystem* ps : scene.particleSystems())
        if (ps->gameObject().activeInHierarchy()) ps->Advance(dt);
}

void Runtime::Pause(bool paused) { scene.BroadcastPause(paused); }
void Runtime::Focus(bool focused) { scene.BroadcastFocus(focused); }
void Runtime::Quit() {
    if (quitting) return;
    // Set before the broadcast, so a handler that calls Quit again returns at once.
    quitting = true;
    scene.BroadcastQuit();
}

void Runtime::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0 || (width == screenW && height == screenH)) return;
    screenW = width;
    screenH = height;
    RefreshLayout();
    scene.BroadcastScreenResize();
}

void Runtime::SetSafeArea(SafeArea safe) {
    if (safe == insets) return;
    insets = safe;
    RefreshLayout();
    scene.BroadcastScreenResize();
}

void Runtime::RefreshLayout() {
    const CanvasScaler* scaler = canvas ? canvas->GetComponent<CanvasScaler>() : nullptr;
    const Vec2 reference = scaler ? scaler->referenceResolution : Vec2{1080, 1920};
    layout.SetScreen(screenW, screenH, reference, scaler ? scaler->matchWidthOrHeight : 0);
    // `insets` stays as the platform gave it and is limited anew for each size: at 1080 wide, a
    // side inset counts for at most 270.
    layout.SetSafeArea(ClampSafeArea(insets, screenW, screenH));
}

Vec3 Runtime::ScreenToWorld(Vec2 screen) const {
    const float size = mainCamera ? mainCamera->orthographicSize : 5;
    const Vec3 eye = mainCamera ? mainCamera->gameObject().position() : Vec3{};
    const float width = static_cast<float>(screenW), height = static_cast<float>(screenH);
    const float aspect = width / height;
    // At 1080x1920 with size 5 and the eye at the origin, the top-right corner (1080, 0) becomes
    // (2.8125, 5).
    return {eye.x + (screen.x / width - 0.5f) * 2 * size * aspect, eye.y + (0.5f - screen.y / height) * 2 * size, 0};
}

Vec2 Runtime::WorldToScreen(Vec3 world) const {
    const float size = mainCamera ? mainCamera->orthographicSize : 5;
    const Vec3 eye = mainCamera ? mainCamera->gameObject().position() : Vec3{};
    const float width = static_cast<float>(screenW), height = static_cast<float>(screenH);
    const float aspect = width / height;
    return {((world.x - eye.x) / (2 * size * aspect) + 0.5f) * width, (0.5f - (world.y - eye.y) / (2 * size)) * height};
}

}  // namespace Engine

#pragma once
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Scheduler.h"
#include "platform/Tween.h"
#include "platform/UiLayout.h"

namespace Engine {

class Camera;

// Everything the engine owns for one run of the game, reached through Runtime::Get().
class Runtime {
public:
    explicit Runtime(const Platform& platform);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    static Runtime& Get();

    static constexpr double fixedDeltaTime = 0.02;

    // One frame of `dt` seconds: start-ups, fixed steps, input, updates, timed calls, routines, tweens, effects.
    void Frame(double dt);
    double time() const { return now; }
    double deltaTime() const { return frameDelta; }
    unsigned long frameCount() const { return frames; }

    void Pause(bool paused);
    void Focus(bool focused);
    void Quit();
    bool quitRequested() const { return quitting; }

    // Screen. Sleep timeout: -1 never sleep, -2 the system setting. A new size is told to every behaviour.
    void SetScreenSize(int width, int height);
    int screenWidth() const { return screenW; }
    int screenHeight() const { return screenH; }
    // The edges the platform keeps for itself, in screen pixels; a change is told to every behaviour as a resize.
    void SetSafeArea(SafeArea safe);
    SafeArea safeArea() const { return insets; }
    // Height over width: 1.78 for 9:16, 2.17 for 9:19.5.
    float screenRatio() const { return static_cast<float>(screenH) / static_cast<float>(screenW); }
    int sleepTimeout = -2;
    int targetFrameRate = 60;

    Camera* mainCamera = nullptr;
    GameObject* canvas = nullptr;
    Vec3 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec3 world) const;
    void RefreshLayout();

    Prefs& prefs;
    WallClock& clock;
    AudioBackend& audio;
    PlatformServices services;
    FrameCapture* capture;
    // The language the game's texts are in (a language tag such as "ja" or "zh-TW"), for the backend that
    // draws text to pick its faces by.
    std::string textLanguage = "en";
    Scene scene;
    Scheduler scheduler;
    TweenEngine tweens;
    Resources resources;
    Random random;
    Input input;
    UiLayout layout;

private:
    void AdvanceParticles(double dt);

    double now = 0, frameDelta = 0;
    unsigned long frames = 0, fixedSteps = 0;
    int screenW = 1080, screenH = 1920;
    SafeArea insets;
    bool quitting = false;
    Runtime* previous;
};

}  // namespace Engine

#pragma once
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Input.h"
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
    Runtime(Prefs& prefs, WallClock& clock, AudioBackend& audio);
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

    // Screen. Sleep timeout: -1 never sleep, -2 the system setting.
    void SetScreenSize(int width, int height);
    int screenWidth() const { return screenW; }
    int screenHeight() const { return screenH; }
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
    bool quitting = false;
    Runtime* previous;
};

}  // namespace Engine

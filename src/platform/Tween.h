#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/Routine.h"

namespace Engine {

class GameObject;
class Graphic;
class Image;

enum class Ease { Linear, OutQuad, InOutQuad };

// One animated value on a target object. Built by the Tweens functions, advanced by the frame loop.
class Tween {
public:
    Tween& SetDelay(double seconds);
    Tween& SetEase(Ease value);
    Tween& OnComplete(std::function<void()> call);
    // Called when the tween is killed before it completes.
    Tween& OnKill(std::function<void()> call);

    GameObject* target() const { return targetObject; }

private:
    friend class TweenEngine;
    GameObject* targetObject = nullptr;
    double delay = 0, duration = 0, elapsed = 0;
    unsigned long bornFrame = 0;  // a tween starts counting with the frame after the one it was made in
    bool begun = false, killed = false;
    Ease ease = Ease::OutQuad;
    std::function<void()> begin;       // captures the start value
    std::function<void(float)> apply;  // eased progress 0..1
    // A move or a scale (most of the tweens, a few every jewel pulse) is kept here rather than in the two
    // calls above, so making one allocates nothing beside the tween.
    Vec3 GameObject::*field = nullptr;
    Vec3 from, to;
    std::function<void()> complete;
    std::function<void()> killedCall;
};

// `co_await tween` inside a routine: the routine goes on in the very frame the tween completes, as a completion
// callback would; a tween that is killed ends the routine with it.
struct TweenAwaiter {
    Tween& tween;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
inline TweenAwaiter operator co_await(Tween& tween) { return {tween}; }

class TweenEngine {
public:
    Tween& Add(GameObject& target, double duration, std::function<void()> begin, std::function<void(float)> apply);
    // A tween of one of the target's vectors from its value when the tween begins to `to`.
    Tween& AddVector(GameObject& target, double duration, Vec3 GameObject::*field, Vec3 to);
    void Kill(const GameObject& target);
    bool IsTweening(const GameObject& target) const;
    void Advance(double dt);
    size_t Count() const { return tweens.size(); }

private:
    std::vector<std::unique_ptr<Tween>> tweens;
    bool advancing = false;
};

// The animations the game uses. Every one has the default ease unless changed.
namespace Tweens {
Tween& MoveLocal(GameObject& target, Vec3 to, double duration);
Tween& MoveLocalX(GameObject& target, float to, double duration);
Tween& Scale(GameObject& target, Vec3 to, double duration);
Tween& Scale(GameObject& target, float to, double duration);
// Turns about z to `toDegrees`, passing beyond 360 when asked.
Tween& Rotate(GameObject& target, float toDegrees, double duration);
Tween& Fade(Graphic& target, float alpha, double duration);
Tween& ColorTo(Graphic& target, Color to, double duration);
Tween& Fill(Image& target, float to, double duration);
// A plain wait on a target: completes after `duration`, for chains that pause.
Tween& Wait(GameObject& target, double duration);
void Kill(const GameObject& target);
bool IsTweening(const GameObject& target);
}  // namespace Tweens

}  // namespace Engine

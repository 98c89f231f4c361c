/*
 * Runs timed animations on game objects. The Tweens functions give the engine a target, a duration
 * and a way to read and write the value; the engine owns the tween and returns a reference for
 * chaining. Advance takes each tween through waiting, beginning, applying and completing, while
 * Kill marks tweens dead. A dead tween leaves the list only when no pass is walking it, and the
 * returned reference is good only until then.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <limits>

#include "platform/Graphics.h"
#include "platform/Runtime.h"

namespace Engine {
namespace {

// Turns linear progress 0..1 into eased progress, keeping 0 and 1 as they are. At 0.5 OutQuad
// gives 0.75, while both halves of InOutQuad give 0.5, so its curve joins without a jump.
float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    }
    return t;
}

}  // namespace

Tween& Tween::SetDelay(double seconds) {
    delay = seconds;
    return *this;
}
Tween& Tween::SetEase(Ease value) {
    ease = value;
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> call) {
    complete = std::move(call);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> call) {
    killedCall = std::move(call);
    return *this;
}

void TweenAwaiter::await_suspend(Routine::Handle h) const {
    // The infinite wake time leaves the routine asleep until one of the callbacks below acts on
    // its id. They replace any completion or kill callback set on the tween earlier.
    h.promise().wakeAt = std::numeric_limits<double>::infinity();
    const unsigned long id = h.promise().id;
    tween.OnComplete([id] { Runtime::Get().scheduler.Resume(id); });
    tween.OnKill([id] { Runtime::Get().scheduler.Stop(id); });
}

Tween& TweenEngine::Add(GameObject& target, double duration, std::function<void()> begin,
                        std::function<void(float)> apply) {
    auto tween = std::make_unique<Tween>();
    tween->targetObject = &target;
    tween->duration = duration;
    tween->begin = std::move(begin);
    tween->apply = std::move(apply);
    tween->bornFrame = Runtime::Get().frameCount();
    Tween& ref = *tween;
    tweens.push_back(std::move(tween));
    return ref;
}

Tween& TweenEngine::AddVector(GameObject& target, double duration, Vec3 GameObject::*field, Vec3 to) {
    Tween& tween = Add(target, duration, nullptr, nullptr);
    tween.field = field;
    tween.to = to;
    return tween;
}

void TweenEngine::Kill(const GameObject& target) {
    // Callbacks are gathered here and run after the walk and the removal, because one may add or
    // kill tweens and so change the list.
    std::vector<std::function<void()>> told;
    for (auto& t : tweens)
        if (t->targetObject == &target && !t->killed) {
            t->killed = true;
            if (t->killedCall) told.push_back(std::move(t->killedCall));
        }
    // During a pass the dead tweens stay in place, since Advance still holds an index and a
    // reference; it removes them at its end.
    if (!advancing) std::erase_if(tweens, [](const auto& t) { return t->killed; });
    for (const auto& call : told) call();
}

bool TweenEngine::IsTweening(const GameObject& target) const {
    const auto alive = [&](const auto& t) { return !t->killed && t->targetObject == &target; };
    return std::any_of(tweens.begin(), tweens.end(), alive);
}

void TweenEngine::Advance(double dt) {
    constexpr double kEps = 1e-9;
    advancing = true;
    const unsigned long frame = Runtime::Get().frameCount();
    // The size is read each time because callbacks may append tweens. Those carry this frame's
    // number and are skipped; `t` stays good as the list holds pointers.
    for (size_t i = 0; i < tweens.size(); ++i) {
        Tween& t = *tweens[i];
        if (t.killed || t.bornFrame == frame) continue;
        t.elapsed += dt;
        if (t.elapsed + kEps < t.delay) continue;
        if (!t.begun) {
            t.begun = true;
            if (t.field) t.from = t.targetObject->*t.field;
            if (t.begin) t.begin();
        }
        const double run = t.elapsed - t.delay;
        const bool done = run + kEps >= t.duration;
        // With delay 0.5 and duration 1, elapsed 0.75 gives progress 0.25, which OutQuad turns
        // into 0.4375. A finished tween gets exactly 1, however far the frame overshoots.
        const float progress = done || t.duration <= 0 ? 1.0f : static_cast<float>(run / t.duration);
        const float eased = Eased(t.ease, progress);
        if (t.field)
            t.targetObject->*t.field = {Lerp(t.from.x, t.to.x, eased), Lerp(t.from.y, t.to.y, eased),
                                        Lerp(t.from.z, t.to.z, eased)};
        if (t.apply) t.apply(eased);
        if (done) {
            // Marked before the callback runs, so inside it IsTweening no longer counts this tween
            // and Kill does not call its kill callback.
            t.killed = true;
            if (t.complete) {
                auto call = std::move(t.complete);
                call();
            }
        }
    }
    advancing = false;
    std::erase_if(tweens, [](const auto& t) { return t->killed; });
}

namespace Tweens {
namespace {
TweenEngine& Engine() { return Runtime::Get().tweens; }

Tween& Vector(GameObject& target, Vec3 GameObject::*field, Vec3 to, double duration) {
    return Engine().AddVector(target, duration, field, to);
}
}  // namespace

Tween& MoveLocal(GameObject& target, Vec3 to, double duration) {
    return Vector(target, &GameObject::localPosition, to, duration);
}

Tween& MoveLocalX(GameObject& target, float to, double duration) {
    // Both calls share this float: begin fills it after the delay and apply reads it. They hold
    // the target by reference, so the tween must be killed before the target goes. Only x is
    // written.
    auto from = std::make_shared<float>();
    return Engine().Add(
        target, duration, [&target, from] { *from = target.localPosition.x; },
        [&target, from, to](float p) { target.localPosition.x = Lerp(*from, to, p); });
}

Tween& Scale(GameObject& target, Vec3 to, double duration) {
    return Vector(target, &GameObject::localScale, to, duration);
}
Tween& Scale(GameObject& target, float to, double duration) { return Scale(target, Vec3{to, to, to}, duration); }

Tween& Rotate(GameObject& target, float toDegrees, double duration) {
    auto from = std::make_shared<float>();
    return Engine().Add(
        target, duration, [&target, from] { *from = target.localRotation; },
        [&target, from, toDegrees](float p) { target.localRotation = Lerp(*from, toDegrees, p); });
}

Tween& ColorTo(Graphic& target, Color to, double duration) {
    auto from = std::make_shared<Color>();
    // Filed under the graphic's game object, so killing that object's tweens stops its colour,
    // fade and fill too.
    return Engine().Add(
        target.gameObject(), duration, [&target, from] { *from = target.color; },
        [&target, from, to](float p) {
            target.color = {Lerp(from->r, to.r, p), Lerp(from->g, to.g, p), Lerp(from->b, to.b, p),
                            Lerp(from->a, to.a, p)};
        });
}

Tween& Fade(Graphic& target, float alpha, double duration) {
    auto from = std::make_shared<float>();
    return Engine().Add(
        target.gameObject(), duration, [&target, from] { *from = target.color.a; },
        [&target, from, alpha](float p) { target.color.a = Lerp(*from, alpha, p); });
}

Tween& Fill(Image& target, float to, double duration) {
    auto from = std::make_shared<float>();
    return Engine().Add(
        target.gameObject(), duration, [&target, from] { *from = target.fillAmount; },
        [&target, from, to](float p) { target.fillAmount = Lerp(*from, to, p); });
}

Tween& Wait(GameObject& target, double duration) { return Engine().Add(target, duration, nullptr, nullptr); }

void Kill(const GameObject& target) { Engine().Kill(target); }
bool IsTweening(const GameObject& target) { return Engine().IsTweening(target); }
}  // namespace Tweens

}  // namespace Engine

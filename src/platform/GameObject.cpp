/*
 * Keeps the tree of scene objects: who is whose parent, which objects are in effect active, and
 * where each stands in the world. Switching or moving an object first refreshes the kept flags of
 * its subtree, then sends enable or disable notices down it if its effective state changed. World
 * transforms are not stored but worked out by recursion up the parents at each call. Timed calls
 * and routines are handed to the runtime's scheduler with the behaviour itself as their owner.
 */
#include "platform/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Runtime.h"
#include "platform/Scene.h"

namespace Engine {

void Behaviour::Invoke(const std::string& name, double delay, std::function<void()> call) {
    auto& rt = Runtime::Get();
    // The scheduler takes a moment, not a delay: at time 10 a delay of 2.5 is passed as 12.5.
    rt.scheduler.Invoke(this, name, rt.time() + delay, std::move(call));
}
void Behaviour::CancelInvoke(const std::string& name) { Runtime::Get().scheduler.CancelInvoke(this, name); }
void Behaviour::CancelInvoke() { Runtime::Get().scheduler.CancelAll(this); }
void Behaviour::StartRoutine(Routine routine) { Runtime::Get().scheduler.StartRoutine(this, std::move(routine)); }
bool Behaviour::IsInvoking(const std::string& name) const { return Runtime::Get().scheduler.IsInvoking(this, name); }

GameObject::GameObject(Scene& scene, std::string objectName) : name(std::move(objectName)), owningScene(&scene) {}

// The answer of activeInHierarchy, brought up to date for the whole subtree whenever an object is switched or
// moved, before any notice runs.
void GameObject::RefreshHierarchy() {
    const bool was = inActiveHierarchy;
    inActiveHierarchy = active && (!parentObject || parentObject->inActiveHierarchy);
    if (inActiveHierarchy && !was) owningScene->CameAlive();
    // Children come after this object's own flag is set, since each reads its parent's flag.
    for (GameObject* c : childList) c->RefreshHierarchy();
}

void GameObject::SetActive(bool value) {
    if (active == value) return;
    // Under an inactive parent the switch changes nothing in effect, so only the flag is kept and
    // no notice goes out.
    const bool parentActive = !parentObject || parentObject->activeInHierarchy();
    active = value;
    RefreshHierarchy();
    if (parentActive) NotifyActivation(value);
}

void GameObject::NotifyActivation(bool nowActive) {
    for (const auto& c : components)
        if (Behaviour* b = c->behaviour; b && b->awoken) {
            if (nowActive) {
                if (b->enabled) b->OnEnable();
            } else {
                // Routines end with their object, as a phone engine does.
                Runtime::Get().scheduler.StopRoutines(b);
                // A disabled behaviour gets no notice, though its routines were stopped above all
                // the same.
                if (b->enabled) b->OnDisable();
            }
        }
    if (childList.empty()) return;
    // A notice may move children, so the list is walked as it was when the notice began.
    for (auto* c : std::vector<GameObject*>(childList))
        if (c->active) c->NotifyActivation(nowActive);
}

GameObject* GameObject::FindChild(const std::string& childName) const {
    for (auto* c : childList)
        if (c->name == childName) return c;
    return nullptr;
}

void GameObject::SetParent(GameObject* newParent) {
    const bool wasActive = activeInHierarchy();
    auto& siblings = parentObject ? parentObject->childList : owningScene->rootList;
    // Leaving the old list first means that giving the same parent again moves the object to the
    // end: A, B, C becomes B, C, A.
    std::erase(siblings, this);
    parentObject = newParent;
    (newParent ? newParent->childList : owningScene->rootList).push_back(this);
    if (newParent) layer = newParent->layer;
    RefreshHierarchy();
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive && active) NotifyActivation(nowActive);
}

int GameObject::SiblingIndex() const {
    const auto& siblings = parentObject ? parentObject->childList : owningScene->rootList;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

Vec3 GameObject::position() const {
    if (!parentObject) return localPosition;
    const Vec3 ps = parentObject->lossyScale();
    const float rad = parentObject->worldRotation() * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    const Vec3 scaled{localPosition.x * ps.x, localPosition.y * ps.y, localPosition.z * ps.z};
    // Scale, then turn, then shift: local (3, 0) under a parent at (10, 0), scaled by 2 and turned
    // 90 degrees, lands at (10, 6).
    return parentObject->position() + Vec3{scaled.x * c - scaled.y * s, scaled.x * s + scaled.y * c, scaled.z};
}

void GameObject::SetPosition(const Vec3& world) {
    if (!parentObject) {
        localPosition = world;
        return;
    }
    const Vec3 d = world - parentObject->position();
    const Vec3 ps = parentObject->lossyScale();
    // The steps of position() undone in reverse, hence the negated angle.
    const float rad = -parentObject->worldRotation() * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    const Vec3 r{d.x * c - d.y * s, d.x * s + d.y * c, d.z};
    // An axis the parent scales to zero cannot be divided back, so its local value becomes 0.
    localPosition = {ps.x != 0 ? r.x / ps.x : 0, ps.y != 0 ? r.y / ps.y : 0, ps.z != 0 ? r.z / ps.z : 0};
}

Vec3 GameObject::lossyScale() const {
    if (!parentObject) return localScale;
    const Vec3 p = parentObject->lossyScale();
    return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

float GameObject::worldRotation() const {
    return localRotation + (parentObject ? parentObject->worldRotation() : 0.0f);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    owningScene->Register(*component);
    // Only the pointer moves here, so the reference given to Register still names the same
    // component.
    components.push_back(std::move(component));
}

}  // namespace Engine

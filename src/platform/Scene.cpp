#include "platform/Scene.h"

#include <algorithm>

#include "platform/Graphics.h"
#include "platform/Runtime.h"

namespace Engine {

GameObject& Scene::Create(const std::string& name, GameObject* parent) {
    all.push_back(std::make_unique<GameObject>(*this, name));
    GameObject& object = *all.back();
    rootList.push_back(&object);
    if (parent) object.SetParent(parent);
    return object;
}

GameObject* Scene::Instantiate(const std::string& templateName, GameObject* parent) {
    GameObject* object = Runtime::Get().resources.BuildTemplate(templateName, *this);
    if (!object) return nullptr;
    if (parent) object->SetParent(parent);
    AwakePending();
    return object;
}

void Scene::Register(Component& component) {
    pendingAwake.push_back(&component);
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        component.behaviour = b;
        behaviours.push_back(b);
        unstarted.push_back(b);
        if (b->updates) updaters.push_back(b);
        if (b->fixedUpdates) fixedUpdaters.push_back(b);
        startsToLookAt = true;
    }
    if (auto* p = dynamic_cast<ParticleSystem*>(&component)) particles.push_back(p);
    if (dynamic_cast<Button*>(&component)) ++buttonsMade;
}

void Scene::AwakePending() {
    // Awake may build further objects; they wake in the same pass.
    for (size_t i = 0; i < pendingAwake.size(); ++i) {
        Component* c = pendingAwake[i];
        c->awoken = true;
        if (Behaviour* b = c->behaviour) {
            b->Awake();
            if (b->enabled && b->gameObject().activeInHierarchy()) b->OnEnable();
        }
    }
    pendingAwake.clear();
}

// Only the behaviours not started yet are looked at, in the order they were made; one whose Start builds
// objects sees them start in the same pass, as they are added to the end. A behaviour on a dead object cannot
// start until something comes alive, so without that (or a disabled one waiting on a live object) nothing is
// looked at.
void Scene::StartPending() {
    if (!startsToLookAt) return;
    startsToLookAt = false;
    bool anyStarted = false;
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Behaviour* b = unstarted[i];
        if (!b->gameObject().activeInHierarchy()) continue;
        if (b->awoken && b->enabled) {
            b->started = true;
            anyStarted = true;
            b->Start();
        } else {
            startsToLookAt = true;
        }
    }
    if (anyStarted) std::erase_if(unstarted, [](const Behaviour* b) { return b->started; });
}

void Scene::CameAlive() { startsToLookAt = true; }

template <class Call>
void Scene::ForEachLive(const std::vector<Behaviour*>& list, const Call& call) {
    for (size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (b->started && b->enabled && b->gameObject().activeInHierarchy()) call(*b);
    }
}

template <class Call>
void Scene::ForEachLiveBehaviour(const Call& call) const {
    ForEachLive(behaviours, call);
}

void Scene::FixedUpdateAll() {
    ForEachLive(fixedUpdaters, [](Behaviour& b) { b.FixedUpdate(); });
}
void Scene::UpdateAll() {
    ForEachLive(updaters, [](Behaviour& b) { b.Update(); });
}
void Scene::BroadcastPause(bool paused) {
    ForEachLiveBehaviour([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}
void Scene::BroadcastFocus(bool focused) {
    ForEachLiveBehaviour([focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}
void Scene::BroadcastQuit() {
    ForEachLiveBehaviour([](Behaviour& b) { b.OnApplicationQuit(); });
}
void Scene::BroadcastScreenResize() {
    ForEachLiveBehaviour([](Behaviour& b) { b.OnScreenResize(); });
}

const std::vector<Button*>& Scene::ButtonsRunning(const std::string& handler) {
    // A handler is named as its button is built; should one be renamed later (or a name not be found), the
    // index is made again.
    const auto renamed = [&] {
        const auto found = buttonsByHandler.find(handler);
        return found == buttonsByHandler.end() || std::any_of(found->second.begin(), found->second.end(),
                                                              [&](const Button* b) { return b->handler != handler; });
    };
    if (buttonsIndexed != buttonsMade || renamed()) {
        buttonsByHandler.clear();
        for (const auto& o : all)
            if (auto* b = o->GetComponent<Button>()) buttonsByHandler[b->handler].push_back(b);
        buttonsIndexed = buttonsMade;
    }
    static const std::vector<Button*> none;
    const auto found = buttonsByHandler.find(handler);
    return found == buttonsByHandler.end() ? none : found->second;
}

GameObject* Scene::Find(const std::string& name) const {
    for (const auto& o : all)
        if (o->name == name) return o.get();
    return nullptr;
}

}  // namespace Engine

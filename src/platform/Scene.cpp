#include "platform/Scene.h"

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
        behaviours.push_back(b);
        unstarted.push_back(b);
    }
    if (auto* p = dynamic_cast<ParticleSystem*>(&component)) particles.push_back(p);
}

void Scene::AwakePending() {
    // Awake may build further objects; they wake in the same pass.
    for (size_t i = 0; i < pendingAwake.size(); ++i) {
        Component* c = pendingAwake[i];
        c->awoken = true;
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            b->Awake();
            if (b->enabled && b->gameObject().activeInHierarchy()) b->OnEnable();
        }
    }
    pendingAwake.clear();
}

// Only the behaviours not started yet are looked at, in the order they were made; one whose Start builds
// objects sees them start in the same pass, as they are added to the end.
void Scene::StartPending() {
    bool anyStarted = false;
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Behaviour* b = unstarted[i];
        if (b->awoken && b->enabled && b->gameObject().activeInHierarchy()) {
            b->started = true;
            anyStarted = true;
            b->Start();
        }
    }
    if (anyStarted) std::erase_if(unstarted, [](const Behaviour* b) { return b->started; });
}

template <class Call>
void Scene::ForEachLiveBehaviour(const Call& call) const {
    for (size_t i = 0; i < behaviours.size(); ++i) {
        Behaviour* b = behaviours[i];
        if (b->started && b->enabled && b->gameObject().activeInHierarchy()) call(*b);
    }
}

void Scene::FixedUpdateAll() {
    ForEachLiveBehaviour([](Behaviour& b) { b.FixedUpdate(); });
}
void Scene::UpdateAll() {
    ForEachLiveBehaviour([](Behaviour& b) { b.Update(); });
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

GameObject* Scene::Find(const std::string& name) const {
    for (const auto& o : all)
        if (o->name == name) return o.get();
    return nullptr;
}

}  // namespace Engine

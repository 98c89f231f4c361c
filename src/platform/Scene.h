#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"

namespace Engine {

class ParticleSystem;
class Button;

// Owns every scene object for the whole run. Objects are never destroyed: pieces are pooled.
class Scene {
public:
    GameObject& Create(const std::string& name, GameObject* parent = nullptr);
    // Builds a copy of a named template (registered with the resource store) and wakes it.
    GameObject* Instantiate(const std::string& templateName, GameObject* parent = nullptr);

    // Calls Awake on every component not yet woken, in creation order.
    void AwakePending();
    void StartPending();
    void FixedUpdateAll();
    void UpdateAll();
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();
    void BroadcastScreenResize();

    GameObject* Find(const std::string& name) const;
    const std::vector<GameObject*>& roots() const { return rootList; }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return all; }
    const std::vector<ParticleSystem*>& particleSystems() const { return particles; }
    // The buttons bound to `handler` ("Class.Method"), the first button of each object, in the order the objects
    // were made. Found in an index kept up to date as objects are made, not by searching every object.
    const std::vector<Button*>& ButtonsRunning(const std::string& handler);

    template <class T>
    T* FindComponent() const {
        for (const auto& o : all)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

private:
    friend class GameObject;
    void Register(Component& component);
    // A template, so the per-frame call of every live behaviour is inlined rather than made through a function
    // object.
    template <class Call>
    static void ForEachLive(const std::vector<Behaviour*>& list, const Call& call);
    template <class Call>
    void ForEachLiveBehaviour(const Call& call) const;
    void CameAlive();  // an object's activeInHierarchy turned true

    std::vector<std::unique_ptr<GameObject>> all;
    std::vector<GameObject*> rootList;
    std::vector<Component*> pendingAwake;
    std::vector<Behaviour*> behaviours;
    std::vector<Behaviour*> unstarted;      // in the order of `behaviours`
    std::vector<Behaviour*> updaters;       // those with an Update of their own, in the same order
    std::vector<Behaviour*> fixedUpdaters;  // those with a FixedUpdate of their own
    // Whether an unstarted behaviour may have become able to start since the last look: an object came alive,
    // a behaviour was added, or one stayed unstarted on a live object (held back while disabled).
    bool startsToLookAt = false;
    std::vector<ParticleSystem*> particles;  // kept apart so the frame never searches every object for them
    std::map<std::string, std::vector<Button*>> buttonsByHandler;
    size_t buttonsMade = 0, buttonsIndexed = 0;  // the index is made again when a button has been added since
};

}  // namespace Engine

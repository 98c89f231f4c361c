#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Math.h"
#include "platform/Routine.h"

namespace Engine {

class GameObject;
class Scene;

// Anything attached to a scene object.
class Component {
public:
    virtual ~Component() = default;
    GameObject& gameObject() const { return *owner; }
    bool enabled = true;

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner = nullptr;
    class Behaviour* behaviour = nullptr;  // this, when it is one: found once, as it is attached
    bool awoken = false;
};

// A component with a life: the scene and the frame loop call these.
class Behaviour : public Component {
public:
    virtual void Awake() {}
    virtual void Start() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    // Pointer held on this object's collision area (every frame while held), and its release.
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // The screen changed size (a resized window, a turned phone); the new size is in the runtime.
    virtual void OnScreenResize() {}

    // Timed calls by name, on the engine clock.
    void Invoke(const std::string& name, double delay, std::function<void()> call);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    // A multi-frame sequence owned by this behaviour: it ends when the object is deactivated.
    void StartRoutine(Routine routine);

private:
    friend class Scene;
    friend class GameObject;
    bool started = false;
    // Whether the class has an Update or FixedUpdate of its own: the frame passes call only those.
    bool updates = true;
    bool fixedUpdates = true;
};

enum class Layer { World, UI };

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::uint8_t tag = 0;  // the game's kind of object, from its own enum
    Layer layer = Layer::World;

    // Transform, local to the parent. Rotation is about z, in degrees.
    Vec3 localPosition;
    Vec3 localScale{1, 1, 1};
    float localRotation = 0;

    // Interface rectangle (UI layer): size in canvas units (0: the parent's on that axis), the anchor point in the
    // parent's rectangle (0..1), and the pivot of this rectangle that sits at anchor + localPosition.
    Vec2 size{100, 100};
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};

    Scene& scene() const { return *owningScene; }

    bool activeSelf() const { return active; }
    // Kept rather than walked up the parents: every frame asks it of each behaviour's object.
    bool activeInHierarchy() const { return inActiveHierarchy; }
    void SetActive(bool value);

    GameObject* parent() const { return parentObject; }
    const std::vector<GameObject*>& children() const { return childList; }
    size_t childCount() const { return childList.size(); }
    GameObject* child(size_t index) const { return index < childList.size() ? childList[index] : nullptr; }
    GameObject* FindChild(const std::string& childName) const;
    // Appends this object as the last child of `newParent` (null: the scene root), keeping local values.
    void SetParent(GameObject* newParent);
    int SiblingIndex() const;

    Vec3 position() const;
    void SetPosition(const Vec3& world);
    Vec3 lossyScale() const;
    float worldRotation() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            // `&T::Update` names the class that last declared it, so this tells an override from the empty one.
            Behaviour& b = ref;
            b.updates = !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
            b.fixedUpdates = !std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
        }
        Attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto* c : childList)
            if (auto* t = c->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& allComponents() const { return components; }

private:
    void Attach(std::unique_ptr<Component> component);
    void NotifyActivation(bool nowActive);
    void RefreshHierarchy();

    Scene* owningScene;
    bool active = true;
    bool inActiveHierarchy = true;  // active, and so is every parent
    GameObject* parentObject = nullptr;
    std::vector<GameObject*> childList;
    std::vector<std::unique_ptr<Component>> components;
};

}  // namespace Engine

#pragma once
#include "platform/GameObject.h"

namespace Engine {

// A behaviour the scene holds one of, reached through T::instance. It records itself when it wakes and clears
// the record when it ends, so a second game in the same process never reaches the first one's. `Base` is the
// kind of behaviour it is (a window, say).
template <class T, class Base = Behaviour>
class SingleInstance : public Base {
public:
    static inline T* instance = nullptr;

    void Awake() override {
        Base::Awake();
        instance = static_cast<T*>(this);
        self = this;
    }

protected:
    ~SingleInstance() override {
        if (self != this) return;
        instance = nullptr;
        self = nullptr;
    }

private:
    // A constant null, set before anything runs: nothing here needs the thread-safe start-up the check is about.
    static inline const SingleInstance* self = nullptr;  // NOLINT(bugprone-dynamic-static-initializers)
};

}  // namespace Engine

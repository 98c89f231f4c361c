#pragma once
#include <algorithm>
#include <vector>

#include "localization/ISILocalization.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/Runtime.h"

namespace Quillon::Localization {

// What every language-following component shares: its registry and the first refresh once the store is ready.
// `Self` provides _OnLanguageChanged().
template <class Self>
class LocalizedComponent : public Engine::Behaviour {
public:
    // Compared as the base: by now the derived part is gone.
    ~LocalizedComponent() override {
        std::erase_if(registered, [this](const LocalizedComponent* c) { return c == this; });
    }

    // Refreshes every registered component in registration order.
    static void OnLanguageChanged() {
        // A component may be added while refreshing (a window built on a change); it is already current.
        const std::vector<Self*> current = registered;
        for (Self* component : current) component->_OnLanguageChanged();
    }

protected:
    static inline std::vector<Self*> registered;

    // Called once the component has found its target.
    void Register() {
        if (ISILocalization::LoadIfNotInScene())
            Engine::Runtime::Get().scheduler.StartRoutine(this, RefreshOnceInitialized());
        auto* self = static_cast<Self*>(this);
        if (std::find(registered.begin(), registered.end(), self) == registered.end()) registered.push_back(self);
    }

private:
    Engine::Routine RefreshOnceInitialized() {
        while (!ISILocalization::IsInitialized()) co_await Engine::NextFrame{};
        static_cast<Self*>(this)->_OnLanguageChanged();
    }
};

}  // namespace Quillon::Localization

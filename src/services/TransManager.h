#pragma once
#include <string>

#include "economy/WindowBehaviour.h"
#include "platform/GameObject.h"
#include "platform/SingleInstance.h"

namespace UniversalPlugins::CommonToolComponents {

// The language picker; it also applies the saved or the device's language when the scene starts.
class TransManager : public Engine::SingleInstance<TransManager, Quillon::Lustra::WindowBehaviour> {
public:
    // The picker's entries, each named after the language it picks.
    Engine::GameObject* TransList = nullptr;
    Engine::GameObject* BtnTamil = nullptr;
    Engine::GameObject* BtnThai = nullptr;

    void Start() override;
    void UIShow();
    void UIHide();
    void Changelanguage(const std::string& name);
};

}  // namespace UniversalPlugins::CommonToolComponents

namespace Quillon::Lustra {
using UniversalPlugins::CommonToolComponents::TransManager;
}

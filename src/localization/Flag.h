#pragma once
#include <functional>

#include "localization/Language.h"
#include "platform/GameObject.h"

namespace Quillon::Localization {

// A language button: its press switches to `language` and keeps the choice under "userlanguage".
class Flag : public Engine::Behaviour {
public:
    Localization::Language language = Language::English;
    bool loadNextLevel = false;
    std::function<void(Language)> picked;  // told after the choice is made and kept

    void Start() override;
    void OnClick() const;
};

}  // namespace Quillon::Localization

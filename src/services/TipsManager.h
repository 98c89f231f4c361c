#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/SingleInstance.h"

namespace UniversalPlugins::CommonToolComponents {

// The banner's animator: one boolean parameter "show" that plays the show animation when set and the hide
// animation when cleared.
class TipsAnimator : public Engine::Behaviour {
public:
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

private:
    bool show = false;
};

// Short one-line messages in a banner, shown one at a time; a request that waited too long is dropped.
class TipsManager : public Engine::SingleInstance<TipsManager> {
public:
    struct ATip {
        std::string msg;
        float duration = 0;
        float requestTime = 0;  // engine running time of the request
    };

    Engine::GameObject* TipsUI = nullptr;
    Engine::GameObject* backgroundTransform = nullptr;
    Engine::GameObject* messageTransform = nullptr;
    bool isShowing = false;
    std::deque<ATip> queue;
    // Every message shown in this run, in order (what the automation driver prints).
    std::vector<std::string> shown;

    static constexpr float kStaleAfter = 2;
    static constexpr float kHideAllowance = 0.75f;
    static constexpr float kBackgroundPadding = 30;

    void ShowMessage(const std::string& msg, float duration);

    void Show(const ATip& aToast);
    void Hide();
    void CompleteHiding();
    void ShowOldestToast();
    void SetMessage(const std::string& msg);
};

// The tip of a text key in the current language, for the usual two seconds.
void ShowTipOf(const std::string& key);

}  // namespace UniversalPlugins::CommonToolComponents

namespace Quillon::Lustra {
using UniversalPlugins::CommonToolComponents::ShowTipOf;
using UniversalPlugins::CommonToolComponents::TipsManager;
}  // namespace Quillon::Lustra

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Graphics.h"

namespace Engine {
class Runtime;
}

namespace Engine::Desktop {

// What the desktop's ad stand-in puts on the screen, over everything else: a full-screen video (a showcase of the
// game's jewels with a countdown and a close button) and its consent form. Texts come in the player's language.
class AdScreens : public Behaviour {
public:
    using Texts = std::function<std::string(const std::string& key)>;
    struct VideoCalls {
        std::function<void()> watched;  // the countdown ran out
        std::function<void()> closed;   // the close button
        std::function<void()> clicked;  // the showcase itself
    };

    // The screens of this run, built on its canvas; they clear `self` when the scene goes.
    static AdScreens& Make(Runtime& runtime, AdScreens*& self);
    ~AdScreens() override;

    void ShowVideo(double seconds, const Texts& withTexts, VideoCalls with);
    void HideVideo();
    bool VideoShown() const { return video && video->activeSelf(); }

    void ShowConsent(const Texts& withTexts, std::function<void(bool personalised)> onAnswer);
    bool ConsentShown() const { return consent && consent->activeSelf(); }
    // The player's answer, as its two buttons give it.
    void Answer(bool personalised);

    void Update() override;

private:
    void BuildVideo(GameObject& canvas);
    void BuildConsent(GameObject& canvas);
    void ShowOnTop(GameObject& screen);
    void FitConsent();
    void WriteCountdown();
    void Animate();

    AdScreens** self = nullptr;
    GameObject* video = nullptr;
    GameObject* consent = nullptr;
    Text *sponsored = nullptr, *countdown = nullptr, *caption = nullptr;
    Text *consentTitle = nullptr, *consentLine1 = nullptr, *consentLine2 = nullptr;
    Text *agreeText = nullptr, *disagreeText = nullptr;
    GameObject* light = nullptr;
    Image* centre = nullptr;
    std::vector<GameObject*> ring;
    Texts texts;
    VideoCalls calls;
    std::function<void(bool)> answered;
    double length = 0, elapsed = 0;
    bool watched = false;
};

}  // namespace Engine::Desktop

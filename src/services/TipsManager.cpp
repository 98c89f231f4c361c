/*
 * Shows queued messages one at a time in a banner sized to its text. ShowMessage queues a request,
 * and ShowOldestToast starts it if the banner is free. Show, Hide and CompleteHiding then follow
 * one another through timed Invoke calls, and the last one asks for the next message. isShowing
 * stays set until the hide animation is over, which keeps two messages from sharing the banner.
 */
#include "services/TipsManager.h"

#include "localization/ISILocalization.h"
#include "platform/Graphics.h"
#include "platform/Runtime.h"
#include "platform/Tween.h"
#include "platform/Utf8.h"

namespace UniversalPlugins::CommonToolComponents {

namespace T = Engine::Tweens;

namespace {

float RunningTime() { return static_cast<float>(Engine::Runtime::Get().time()); }

// Wide scripts (CJK, Hangul, kana) take a full em per character, the rest about half of one.
bool IsWide(char32_t c) {
    return c >= 0x1100 && (c <= 0x115F || (c >= 0x2E80 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                           (c >= 0xFF00 && c <= 0xFF60));
}

char32_t NextCodePoint(const std::string& s, size_t& i) {
    size_t length = 1;
    const char32_t c = Engine::DecodeUtf8(s, i, length);
    i += length;
    return c;
}

// The label's preferred width for its text, in canvas units.
float PreferredWidth(const Engine::Text& label) {
    // An estimate, not a measurement: two wide characters and two Latin letters make 2 + 1.1 = 3.1
    // ems, or 62 units at font size 20.
    float ems = 0;
    for (size_t i = 0; i < label.text.size();) ems += IsWide(NextCodePoint(label.text, i)) ? 1.0f : 0.55f;
    return ems * label.fontSize;
}

}  // namespace

void TipsAnimator::SetBool(const std::string& name, bool value) {
    if (name != "show" || value == show) return;
    show = value;
    Engine::GameObject& banner = gameObject();
    // Ends a scale tween still running, so that it does not work against the new one.
    T::Kill(banner);
    if (show) banner.localScale = {0.6f, 0.6f, 1};
    T::Scale(banner, show ? 1.0f : 0.0f, show ? 0.25 : 0.5);
}

bool TipsAnimator::GetBool(const std::string& name) const { return name == "show" && show; }

void TipsManager::ShowMessage(const std::string& msg, float duration) {
    queue.push_back({msg, duration, RunningTime()});
    ShowOldestToast();
}

void TipsManager::ShowOldestToast() {
    while (!queue.empty() && !isShowing) {
        const ATip oldest = queue.front();
        queue.pop_front();
        // A request made at 10 is dropped at 12.5, since 10 < 10.5, but still shown at exactly 12.
        // The loop goes on to the next one.
        if (oldest.requestTime < RunningTime() - kStaleAfter) continue;
        Show(oldest);
        return;
    }
}

void TipsManager::Show(const ATip& aToast) {
    TipsUI->SetActive(true);
    SetMessage(aToast.msg);
    shown.push_back(aToast.msg);
    TipsUI->GetComponent<TipsAnimator>()->SetBool("show", true);
    Invoke("Hide", aToast.duration, [this] { Hide(); });
    isShowing = true;
}

void TipsManager::Hide() {
    TipsUI->GetComponent<TipsAnimator>()->SetBool("show", false);
    // The allowance of 0.75 outlasts the 0.5 shrink, so the banner is not switched off in
    // mid-animation.
    Invoke("CompleteHiding", kHideAllowance, [this] { CompleteHiding(); });
}

void TipsManager::CompleteHiding() {
    TipsUI->SetActive(false);
    isShowing = false;
    ShowOldestToast();
}

void TipsManager::SetMessage(const std::string& msg) {
    Engine::Text& label = *messageTransform->GetComponent<Engine::Text>();
    label.text = msg;
    backgroundTransform->size.x = PreferredWidth(label) + kBackgroundPadding;
}

void ShowTipOf(const std::string& key) {
    TipsManager::instance->ShowMessage(Quillon::Localization::ISILocalization::GetValueOf(key).value_or(""), 2);
}

}  // namespace UniversalPlugins::CommonToolComponents

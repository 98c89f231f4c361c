#include "services/RateUsManger.h"

#include <memory>
#include <vector>

#include "core/GameDataManager.h"
#include "core/StoredKeys.h"
#include "platform/AddressOpener.h"
#include "platform/Log.h"
#include "platform/Review.h"
#include "platform/Runtime.h"
#include "services/SoundManager.h"

namespace Quillon::Lustra {

namespace {

// The offer waits until the player has seen the game grow past its first jewels.
constexpr int32_t kOfferAfterLevel = 7;

// One answer of the review flow, read by the routine that waits for it.
struct Answer {
    bool given = false;
    int error = 0;
};

}  // namespace

void RateUsManger::Start() { num = StoredKeys::ReadInt(StoredKeys::AutoShowRate); }

// The shown buttons of the bottom row stand side by side, centred, so that none covers another: the store
// window after a failed review request offers "Never" beside "Rate Us".
void RateUsManger::ShowButtons(bool automatic, bool never) {
    NeverBtn->SetActive(never);
    AutoBtn->SetActive(automatic);
    NormalBtn->SetActive(!automatic);
    CloseBtn->SetActive(!automatic);
    constexpr float kGap = 40;
    std::vector<Engine::GameObject*> row;
    float width = -kGap;
    for (Engine::GameObject* button : {NeverBtn, AutoBtn, NormalBtn})
        if (button->activeSelf()) {
            row.push_back(button);
            width += button->size.x + kGap;
        }
    float left = -width / 2;
    for (Engine::GameObject* button : row) {
        button->localPosition.x = left + button->size.x / 2;
        left += button->size.x + kGap;
    }
}

// Stored before the window opens, so a game closed before the answer never asks again. It never opens over
// another window: a later payment offers it once that one is closed.
void RateUsManger::RateUIAutoShow() {
    if (num != 0 || GameDataManager::instance->lastUnlock <= kOfferAfterLevel) return;
    if (OfferHeldBack && OfferHeldBack()) return;
    StoredKeys::WriteInt(StoredKeys::AutoShowRate, 1);
    num = 1;
    ShowButtons(true, true);
    ShowWindow(false);
}

void RateUsManger::RateUIShow() {
    ShowButtons(false, false);
    ShowWindow();
}

void RateUsManger::RateUIHide() { HideWindow(); }

void RateUsManger::BtnAuto() {
    RateUIHide();
    OpenReview();
}

// The window's closing plays the button sound.
void RateUsManger::BtnNever() {
    StoredKeys::WriteInt(StoredKeys::AutoShowRate, 1);
    num = 1;
    RateUIHide();
}

// The window stays open, so the player comes back to it from the store.
void RateUsManger::BtnNormal() {
    SoundManager::instance->PlayButtonSound();
    if (Engine::AddressOpener* opener = Engine::Runtime::Get().services.addresses; opener && Engine::IsWebAddress(Link))
        opener->Open(Link);
    StoredKeys::WriteInt(StoredKeys::AutoShowRate, 1);
    num = 1;
}

void RateUsManger::BtnClose() { RateUIHide(); }

void RateUsManger::OpenReview() { StartRoutine(IE_Review()); }

Engine::Routine RateUsManger::IE_Review() {
    Engine::InAppReview* review = Engine::Runtime::Get().services.review;
    if (!review) co_return;
    const auto request = std::make_shared<Answer>();
    review->RequestReviewFlow([request](int error) { *request = {true, error}; });
    while (!request->given) co_await Engine::NextFrame{};
    if (request->error != 0) {
        Engine::Log::Info("requestFlowOperation:" + std::to_string(request->error));
        StoredKeys::WriteInt(StoredKeys::InAppRate, 0);
        ShowButtons(false, true);
        ShowWindow();
        co_return;
    }
    const auto launch = std::make_shared<Answer>();
    review->LaunchReviewFlow([launch](int error) { *launch = {true, error}; });
    while (!launch->given) co_await Engine::NextFrame{};
    if (launch->error == 0) {
        StoredKeys::WriteInt(StoredKeys::InAppRate, 1);
        Engine::Log::Info("open review over !");
    }
}

}  // namespace Quillon::Lustra

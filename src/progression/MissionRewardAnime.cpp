#include "progression/MissionRewardAnime.h"

#include <string>
#include <utility>

#include "core/GameDataManager.h"
#include "core/PlayerAction.h"
#include "economy/FlyAniManager.h"
#include "economy/MainUIManager.h"
#include "localization/ISILocalization.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "services/ADManager.h"
#include "services/SoundManager.h"

namespace Quillon::Lustra {

namespace T = Engine::Tweens;

namespace {
constexpr int kSteps = 5;
constexpr double kStepSeconds = 0.1;
constexpr double kPause = 0.75;
constexpr double kCountInSeconds = 0.6;
}  // namespace

void MissionRewardAnime::UIShow(int Num) {
    rewardNum = Num;
    addNum = Num / kSteps;
    addCount = kSteps;
    StartAnime();
}

void MissionRewardAnime::StartAnime() {
    videoPaid = false;
    for (Engine::GameObject* o : {title, videoZone, btnZone, &mainSlider->gameObject(), &paidTxt->gameObject(),
                                  detailTxt1, detailTxt2, detailTxt3, detailTxt4})
        o->SetActive(false);
    gotNum = 0;
    SetBar(rewardNum);
    ShowPaid(rewardNum);
    ShowWindow(false);  // it pops in by its own animation, with the coin sound
    coinImg->localScale = lightImg->localScale = {0, 0, 0};
    SoundManager::instance->PlayGetCoinSound();
    Pay(kPaySeconds);
    StartRoutine(Present());
}

// The rubies are stored now, with what earned them; the counter holds them back until the dialog shows them paid.
void MissionRewardAnime::Pay(double showAfter) {
    GameDataManager::instance->AddTickets(rewardNum);
    MainUIManager& ui = *MainUIManager::instance;
    ui.ticketsCountUp.Start(ui.TicketsTxt->gameObject(), rewardNum, showAfter + kCountInSeconds, kCountInSeconds,
                            [&ui] { ui.ResetTicketsTxt(); });
}

void MissionRewardAnime::ShowPaid(int32_t rubies) {
    paidTxt->text =
        Localization::ISILocalization::GetFormatedValueOf("TxtRubies", {std::to_string(rubies)}).value_or("");
}

void MissionRewardAnime::SetBar(int32_t total) {
    mainSlider->value = total > 0 ? static_cast<float>(gotNum) / static_cast<float>(total) : 1;
    sliderTxt->text = std::to_string(gotNum) + "/" + std::to_string(total);
}

// One step of a count-up toward `total`; the last one lands on it, whatever the step's size.
void MissionRewardAnime::Step(int32_t total) {
    SoundManager::instance->PlayButtonSound();
    --addCount;
    if (gotNum < total) gotNum += addNum;
    if (addCount == 0 || gotNum > total) gotNum = total;
    SetBar(total);
}

// Shows a detail line at full size, grows it to `to` and back; the returned tween ends with the shrink.
Engine::Tween& MissionRewardAnime::Pop(Engine::GameObject& line, float to) {
    line.SetActive(true);
    line.localScale = {1, 1, 1};
    T::Scale(line, {to, to, 1}, 0.15);
    return T::Scale(line, 1.0f, 0.15).SetDelay(0.15);
}

Engine::Routine MissionRewardAnime::Present() {
    T::Scale(*lightImg, 1.0f, 0.15);
    co_await T::Scale(*coinImg, 1.75f, 0.15);
    co_await T::Scale(*coinImg, 1.0f, 0.15);
    Engine::Log::Info("UIAnime");
    videoZone->SetActive(true);  // its detail lines show one at a time, each when its turn comes
    co_await Pop(*detailTxt1, 1.5f);
    title->SetActive(true);
    title->localScale = {0, 1, 1};
    co_await T::Scale(*title, 1.0f, 0.5);
    // The rubies arrive now: they fly to the counter, which counts them in, and the bar counts them up.
    FlyAniManager::instance->CreateItemFrom(FlyAniManager::kTicketIcon, 5, *coinImg);
    mainSlider->gameObject().SetActive(true);
    paidTxt->gameObject().SetActive(true);
    for (int step = 0; step < kSteps; ++step) {
        if (step > 0) co_await T::Wait(Timer(), kStepSeconds);
        Step(rewardNum);
    }
    co_await T::Wait(Timer(), kPause);
    detailTxt1->SetActive(false);
    SoundManager::instance->PlayButtonSound();
    Pop(*detailTxt2, 1.25f);
    // The bar sinks to show what a video would add, only while one can be watched; without one it keeps the
    // reward whole for as long as the sinking would take.
    offerVideo = ADManager::instance->isRADReady();
    Engine::GameObject& bar = mainSlider->gameObject();
    co_await T::Wait(bar, 0.25);
    for (const auto& [value, total] : {std::pair{0.78f, 1.35}, std::pair{0.56f, 1.7}, std::pair{0.33f, 2.0}}) {
        co_await T::Scale(bar, 1.0f, 0.15);
        if (!offerVideo) continue;
        mainSlider->value = value;
        sliderTxt->text = std::to_string(rewardNum) + "/" + std::to_string(static_cast<int32_t>(rewardNum * total));
        SoundManager::instance->PlayButtonSound();
    }
    co_await T::Wait(Timer(), kPause);
    detailTxt2->SetActive(false);
    SoundManager::instance->PlayButtonSound();
    co_await Pop(offerVideo ? *detailTxt3 : *detailTxt4, 1.25f);
    videoBtn->SetActive(offerVideo);
    // Without the video the close button takes the middle of the column, so no empty panel stands above it.
    closeBtn->localPosition.y = offerVideo ? closeUnderVideoY : closeAloneY;
    btnZone->SetActive(true);
}

void MissionRewardAnime::BtnShowVideo() { ADManager::instance->PlayMode5Video(); }

void MissionRewardAnime::GetVideoReward() {
    if (videoPaid || !IsShown()) return;
    videoPaid = true;
    const PlayerAction action;  // the second payment is stored whole
    StartRoutine(VideoAnimeStart());
}

Engine::Routine MissionRewardAnime::VideoAnimeStart() {
    btnZone->SetActive(false);
    detailTxt3->SetActive(false);
    addCount = kSteps;
    Pay(0.3);
    ShowPaid(2 * rewardNum);
    co_await Pop(*detailTxt1, 1.5f);
    SoundManager::instance->PlayGetCoinSound();
    FlyAniManager::instance->CreateItemFrom(FlyAniManager::kTicketIcon, 10, *coinImg);
    for (int step = 0; step < kSteps; ++step) {
        if (step > 0) co_await T::Wait(Timer(), kStepSeconds);
        Step(2 * rewardNum);
    }
    co_await T::Wait(Timer(), kPause);
    detailTxt1->SetActive(false);
    SoundManager::instance->PlayButtonSound();
    co_await Pop(*detailTxt4, 1.25f);
    co_await T::Wait(Timer(), kPause);
    UIObj->SetActive(false);
}

void MissionRewardAnime::UIHide() {
    HideWindow();
    for (Engine::GameObject* o : {&Timer(), coinImg, lightImg, title, detailTxt1, detailTxt2, detailTxt3, detailTxt4,
                                  &mainSlider->gameObject()})
        T::Kill(*o);
}

}  // namespace Quillon::Lustra

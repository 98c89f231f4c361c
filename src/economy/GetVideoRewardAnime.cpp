#include "economy/GetVideoRewardAnime.h"

#include <string>

#include "core/GameDataManager.h"
#include "core/PlayerAction.h"
#include "economy/FlyAniManager.h"
#include "economy/MainUIManager.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"

namespace Quillon::Lustra {

namespace T = Engine::Tweens;

namespace {

enum FlyKind { kCoin = 0, kSpeed = 1, kTicket = 2, kStar = 3 };
// When the free rubies fly, and about how long their icons take to reach the counter.
constexpr double kRubiesFly = 1.85;
constexpr double kFlightSeconds = 0.6;

// Scales to `peak` and back to 1, 0.15 seconds each way.
void Pulse(Engine::GameObject& o, float peak) {
    T::Scale(o, peak, 0.15).OnComplete([&o] { T::Scale(o, 1.0f, 0.15); });
}

// Waits until `at` seconds after `start`, so the steps keep their times however the frames fall.
Engine::WaitSeconds Until(double start, double at) { return {start + at - Engine::EngineTimeNow()}; }

}  // namespace

void GetVideoRewardAnime::UIShow(int Num, int PuzzleID) {
    VideoMode = Num;
    const uint32_t showing = ++showings;
    for (Engine::GameObject* o : {title, detailTxt1, detailTxt2, rewardImg, lightImg, &rewardCountTxt->gameObject(),
                                  coinIcon, speedIcon, ticketIcon, stoneIcon, starIcon}) {
        T::Kill(*o);
        o->SetActive(false);
    }
    ShowWindow(false);
    ShowMode(Num, PuzzleID);
    rewardImg->localScale = {0, 0, 0};
    lightImg->localScale = {0, 0, 0};
    rewardImg->SetActive(true);
    lightImg->SetActive(true);
    SoundManager::instance->PlayGetCoinSound();
    T::Scale(*rewardImg, 1.75f, 0.15).OnComplete([this] { T::Scale(*rewardImg, 1.0f, 0.15); });
    T::Scale(*lightImg, 1.0f, 0.15);
    StartRoutine(Play(Num, showing));
}

void GetVideoRewardAnime::ShowMode(int mode, int amount) {
    Engine::GameObject* const icons[] = {coinIcon, ticketIcon, speedIcon, stoneIcon, starIcon};
    if (mode >= 0 && mode <= 4) icons[mode]->SetActive(true);
    const std::string lines[] = {"x ", "x " + std::to_string(kFreeRubies), "+" + std::to_string(amount) + "s", "x2",
                                 "100%"};
    rewardCountTxt->text = mode >= 0 && mode <= 4 ? lines[mode] : "";
    isIcon = true;
    hasCount = true;
}

Engine::Routine GetVideoRewardAnime::Play(int mode, uint32_t showing) {
    const double start = Engine::EngineTimeNow();
    co_await Until(start, 0.3);
    if (Latest(showing)) {
        rewardCountTxt->gameObject().SetActive(true);
        detailTxt1->SetActive(true);
        detailTxt2->localScale = {0, 0, 0};
        detailTxt2->SetActive(true);
        detailTxt1->localScale = {1, 1, 1};
        Pulse(*detailTxt1, 1.5f);
    }
    co_await Until(start, 0.6);
    if (Latest(showing)) {
        title->localScale = {0, 1, 1};
        title->SetActive(true);
        T::Scale(*title, Engine::Vec3{1, 1, 1}, 0.5);
    }
    co_await Until(start, kRubiesFly);
    FlyAtMiddle(mode);
    if (Latest(showing)) {
        detailTxt1->SetActive(false);
        SoundManager::instance->PlayButtonSound();
        detailTxt2->localScale = {1, 1, 1};
        Pulse(*detailTxt2, 1.25f);
    }
    co_await Until(start, 3.3);
    FlyAtEnd(mode);
    if (Latest(showing)) HideWindow();
}

void GetVideoRewardAnime::GrantFreeRubies() {
    const PlayerAction action;
    GameDataManager::instance->AddTickets(kFreeRubies);
    // The counter lets them in as their icons land, 1.85 s into the dialog.
    MainUIManager& ui = *MainUIManager::instance;
    ui.ticketsCountUp.Start(ui.TicketsTxt->gameObject(), kFreeRubies, kRubiesFly + kFlightSeconds, kFlightSeconds,
                            [&ui] { ui.ResetTicketsTxt(); });
    UIShow(1, 0);
}

// At 1.85 seconds: the coins of a doubled offline offer and the free rubies fly (both paid when granted).
void GetVideoRewardAnime::FlyAtMiddle(int mode) {
    if (mode == 0) FlyAniManager::instance->CreateItem(kCoin, 20);
    if (mode == 1) FlyAniManager::instance->CreateItem(kTicket, kFreeRubies);
}

// At 3.3 seconds: the boost, stone and star icons fly.
void GetVideoRewardAnime::FlyAtEnd(int mode) {
    if (mode == 2) FlyAniManager::instance->CreateItem(kSpeed, 10);
    if (mode == 3) FlyAniManager::instance->CreateItemList(0, 1, 1, 1, 1, 1, 1, 1);
    if (mode == 4) FlyAniManager::instance->CreateItem(kStar, 10);
}

}  // namespace Quillon::Lustra

#include "economy/BounsManager.h"

#include <cmath>
#include <string>

#include "board/BoardObjectManager.h"
#include "core/GameDataManager.h"
#include "core/PlayerAction.h"
#include "core/StoredKeys.h"
#include "economy/FlyAniManager.h"
#include "economy/GetVideoRewardAnime.h"
#include "economy/PlayerLevelManager.h"
#include "economy/UiPoint.h"
#include "platform/Runtime.h"
#include "services/ADManager.h"
#include "services/TipsManager.h"

namespace Quillon::Lustra {

namespace {
constexpr int kRaiseMode = 3;
}  // namespace

// Worked out in single precision and cut to a whole number.
int BounsManager::RaisePrice() const {
    return static_cast<int>(std::pow(static_cast<float>(TicketsCost), static_cast<float>(TimesNum + 1)));
}

// Counted after every jewel payment, also while the button or the window is shown.
void BounsManager::BounsAutoShow() {
    GameDataManager& data = *GameDataManager::instance;
    if (data.bounsAutoShowCount < static_cast<int32_t>(data.jewelList.size()) * kPaymentsPerSlot) {
        ++data.bounsAutoShowCount;
    } else {
        // Stored as it shows, so a kill before the next full save never takes it away.
        BtnUI->SetActive(true);
        StoredKeys::WriteInt(StoredKeys::bonusButton, 1);
        data.bounsAutoShowCount = 0;
    }
}

void BounsManager::Start() {
    const int stored = StoredKeys::ReadInt(StoredKeys::bonusOpen);
    if (stored > 0)
        Open(stored - 1);
    else if (StoredKeys::ReadInt(StoredKeys::bonusButton) == 1)
        BtnUI->SetActive(true);
}

void BounsManager::UIShow() { Open(0); }

void BounsManager::Open(int raises) {
    isHide = false;
    TimesNum = raises;
    BtnUI->SetActive(false);
    BtnAds->SetActive(ADManager::instance->isRADReady());
    BtnCost->SetActive(true);
    ResetUI();
    ShowWindow();
    SaveOpening();
}

// The gift and its raises are kept until taken, so rubies paid for a raise are never lost with the run; the
// button that opened it goes with the same write.
void BounsManager::SaveOpening() {
    const Engine::PrefsBatch batch(Engine::Runtime::Get().prefs);
    StoredKeys::WriteInt(StoredKeys::bonusOpen, isHide ? 0 : TimesNum + 1);
    StoredKeys::WriteInt(StoredKeys::bonusButton, 0);
}

void BounsManager::ResetUI() {
    const int n = TimesNum;
    TicketsCostText->text = std::to_string(RaisePrice());
    if (n >= kMostRaises) BtnCost->SetActive(false);
    if (n != 0) BtnAds->SetActive(false);
    stoneNum = (GameDataManager::instance->bestUnlock / 10 + 1) * (n + 1);
    for (Engine::Text* label : stoneText) label->text = std::to_string(stoneNum);
    TimesText->text = std::to_string(n * 100 + 100) + "%";
}

void BounsManager::RubyDoubleBtn() {
    GameDataManager& data = *GameDataManager::instance;
    const int price = RaisePrice();
    if (isHide || TimesNum >= kMostRaises) return;
    if (data.tickets < price) {
        ShowTipOf("TipsNeedMoreRuby");  // the player learns why nothing happened
        return;
    }
    const PlayerAction action;
    data.RemoveTickets(price);
    Raise();  // no "Thanks for watching!" over the take button: the raise shows in the dialog itself
    PlayerLevelManager::instance->UpdateProgress(1);
    const Engine::Vec3 at = UiPoint::WorldCentre(*BtnCost);
    BoardObjectManager::instance->ShowTicketEffect(at.x, at.y);
}

// A video that is not watched to the end raises nothing, and its button does not come back in this opening.
void BounsManager::AdsDoubleBtn() {
    ADManager::instance->PlayMode3Video();
    BtnAds->SetActive(false);
}

// The raise a watched video pays, thanked for by the video reward dialog.
void BounsManager::DoubleValue() {
    Raise();
    GetVideoRewardAnime::instance->UIShow(kRaiseMode, TimesNum);
}

void BounsManager::Raise() {
    ++TimesNum;
    ResetUI();
    SaveOpening();
}

void BounsManager::UIHide() {
    if (isHide) return;
    const PlayerAction action;
    isHide = true;
    const int n = stoneNum;
    GameDataManager::instance->AddStones(n, n, n, n, n, n, n);
    FlyAniManager::instance->CreateItemList(0, n, n, n, n, n, n, n);
    SaveOpening();
    HideWindow();
}

}  // namespace Quillon::Lustra

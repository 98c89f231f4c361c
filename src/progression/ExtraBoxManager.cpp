#include "progression/ExtraBoxManager.h"

#include <algorithm>

#include "board/BoardObjectManager.h"
#include "board/GiftBox.h"
#include "board/PillowsManager.h"
#include "core/ConfigManager.h"
#include "core/GameDataManager.h"
#include "core/PlayerAction.h"
#include "economy/GetVideoRewardAnime.h"
#include "economy/MainUIManager.h"
#include "economy/PlayerLevelManager.h"
#include "economy/TrimNumberText.h"
#include "economy/UiPoint.h"
#include "platform/Tween.h"
#include "progression/MissionData.h"
#include "progression/MissionManager.h"
#include "progression/StoneCounts.h"
#include "services/ADManager.h"
#include "services/SoundManager.h"
#include "services/TipsManager.h"

namespace Quillon::Lustra {

namespace T = Engine::Tweens;

namespace {

GameDataManager& Data() { return *GameDataManager::instance; }
const std::vector<JewelData>& Rows() { return ConfigManager::instance->JewelDataList; }
const JewelData* Row(int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < Rows().size() ? &Rows()[static_cast<size_t>(index)] : nullptr;
}
void PlayButtonSound() { SoundManager::instance->PlayButtonSound(); }

}  // namespace

// While a run catches up with the best one, the box holds the jewel seven levels under the run's best, but never
// more than it was upgraded to, nor less than the first.
int32_t ExtraBoxManager::CatchUpLevel(int32_t lastUnlock, int32_t unlocked) {
    return std::max(0, std::min(lastUnlock - 7, unlocked));
}

int32_t ExtraBoxManager::Target() const {
    const auto& targets = Data().extraJewelExpList;
    const auto level = static_cast<size_t>(std::max(Data().extraJewelLevel, 0));
    return level < targets.size() ? targets[level] : 0;
}

// An upgrade is offered while its level stays seven under the run's best jewel and the table has the next row.
bool ExtraBoxManager::CanUpgrade() const {
    const GameDataManager& data = Data();
    return data.lastUnlock - 7 >= data.extraJewelUnlocked && Row(data.extraJewelUnlocked + 1) != nullptr;
}

void ExtraBoxManager::ShowJewel(Engine::Image& image, int32_t levelIndex) const {
    if (const JewelData* row = Row(levelIndex)) BoardObjectManager::instance->GetImg(image, row->jewelImg);
}

void ExtraBoxManager::ResetExtraJewelUI() {
    GameDataManager& data = Data();
    UpGradeBtn->SetActive(CanUpgrade());
    if (data.lastUnlock < data.bestUnlock)
        data.extraJewelLevel = CatchUpLevel(data.lastUnlock, data.extraJewelUnlocked);
    ShowJewel(*jewelImage, data.extraJewelLevel);
    ResetProgress();
    ResetUpgradeWindow();
}

void ExtraBoxManager::ResetProgress() {
    const int32_t target = Target();
    const int32_t exp = Data().extraJewelExp;
    const bool full = exp >= target;
    progressTxt->text = std::to_string(full ? target : exp) + "/" + std::to_string(target);
    mainSlider->value = full ? 1 : std::min(static_cast<float>(exp) / static_cast<float>(target), 1.0f);
    progressImg->SetActive(mainSlider->value != 0);
    RewardBtn->SetActive(full);
    if (full)
        RewardVedioBtn->SetActive(false);
    else if (IsShown())
        RewardVedioBtn->SetActive(ADManager::instance->isRADReady());
    if (full)
        MainUIManager::instance->ShowExtraJewelTips();
    else
        MainUIManager::instance->HideExtraJewelTips();
}

void ExtraBoxManager::ResetUpgradeWindow() {
    const int32_t U = Data().extraJewelUnlocked;
    const JewelData* row = Row(U);
    ticketsCost = row ? row->extraTicketsCost : 0;
    upgradeStone = row ? row->extraStonesCost : 0;
    TrimNumberText::SetText(*upGradeCostTxt, std::to_string(ticketsCost));
    stoneCostTxt->text = std::to_string(upgradeStone);
    ShowJewel(*jewelImage01, U);
    ShowJewel(*jewelImage02, U + 1);
    Stones::Show(stoneTxt, Stones::Owned());
    StoneCounts price;
    price.fill(upgradeStone);
    const bool affordable = Stones::CanPay(price);
    UpGradeToBtn->GetComponent<Engine::Button>()->interactable = affordable;
    UpGradeToBtn->GetComponent<Engine::Image>()->color = affordable ? color1 : color2;
}

void ExtraBoxManager::ClampExp() {
    int32_t& exp = Data().extraJewelExp;
    exp = std::min(exp, Target());
}

// Every coin payout of a jewel on the board; the main screen's badge lights the moment the box is full.
void ExtraBoxManager::AddExp() {
    int32_t& exp = Data().extraJewelExp;
    if (exp < INT32_MAX) ++exp;
    ClampExp();
    ResetProgress();
}

// A watched mode-4 video fills the box at once; the fill is stored with the video's reward.
void ExtraBoxManager::AddAllExp() {
    const PlayerAction action;
    GetVideoRewardAnime::instance->UIShow(kVideoMode, 0);
    Data().extraJewelExp = Target();
    ResetProgress();
}

void ExtraBoxManager::ShowRewardVedio() {
    ADManager::instance->PlayMode4Video();
    RewardVedioBtn->SetActive(false);
}

// A full box pays a gift box of its jewel on the first free slot; with the board full it stays full.
void ExtraBoxManager::GetReward() {
    GameDataManager& data = Data();
    if (Target() <= 0 || data.extraJewelExp < Target()) return;  // only a full box of a level the table has
    if (Pillow* slot = PillowsManager::instance->GetEmptyPillow()) {
        const PlayerAction action;  // the box paid and the emptied bar are stored together
        PlayButtonSound();
        BoardObjectManager::instance->SpawnABox(data.extraJewelLevel, *slot).StartAutoOpen();
        PlayerLevelManager::instance->UpdateProgress(data.extraJewelLevel);
        MissionManager::instance->AddMissionNum(MissionData::kPurchases);
        MissionManager::instance->AddMissionNum(MissionData::kSales);
        if (data.lastUnlock < data.bestUnlock) {
            data.extraJewelLevel = CatchUpLevel(data.lastUnlock, data.extraJewelUnlocked);
            ShowJewel(*jewelImage, data.extraJewelLevel);
        } else {
            // Each claim outside the catch-up makes the next fill of this level longer.
            int32_t& target = data.extraJewelExpList[static_cast<size_t>(data.extraJewelLevel)];
            target = static_cast<int32_t>(std::min<int64_t>(int64_t{target} + data.extraJewelLevel + 10, INT32_MAX));
        }
        data.SaveExtarJewelExpData();
        data.extraJewelExp = 0;
        ResetProgress();
        data.SaveJewelAndBoxData();
    } else {
        ShowTipOf("TipNeedMoreSpace");
    }
    UIHide();
}

void ExtraBoxManager::BtnTicketsLevelUp() {
    GameDataManager& data = Data();
    if (!CanUpgrade() || data.tickets < ticketsCost) return;
    const PlayerAction action;
    data.RemoveTickets(ticketsCost);
    PlayButtonSound();
    LevelUp();
    const Engine::Vec3 at = UiPoint::WorldCentre(*ticketBtn);
    BoardObjectManager::instance->ShowTicketEffect(at.x, at.y);
}

// Seven times the price shown: that many stones of every kind.
void ExtraBoxManager::BtnStonesLevelUp() {
    StoneCounts price;
    price.fill(upgradeStone);
    if (!CanUpgrade() || !Stones::CanPay(price)) return;
    const PlayerAction action;
    Stones::Remove(price);
    PlayButtonSound();
    LevelUp();
}

// The box climbs one jewel level and starts empty; the experience it held is lost.
void ExtraBoxManager::LevelUp() {
    GameDataManager& data = Data();
    ++data.extraJewelLevel;
    ++data.extraJewelUnlocked;
    ShowJewel(*jewelImage, data.extraJewelLevel);
    data.extraJewelExp = 0;
    ResetProgress();
    HideWindow();
    ResetExtraJewelUI();
    PlayerLevelManager::instance->UpdateProgress(data.extraJewelLevel);
}

void ExtraBoxManager::UIShow() {
    CancelInvoke("HideUIObj");
    ResetExtraJewelUI();
    WindowBehaviour::ShowWindow();
    ResetProgress();
    AniMainShow();
}

void ExtraBoxManager::UIHide() {
    PlayButtonSound();
    AniMainHide();
    Invoke("HideUIObj", 0.3, [this] { UIObj->SetActive(false); });
}

void ExtraBoxManager::ShowWindow() {
    PlayButtonSound();
    AniMainHide();
    AniWindowShow();
}

void ExtraBoxManager::HideWindow() {
    PlayButtonSound();
    AniWindowHide();
    AniMainShow();
}

void ExtraBoxManager::AniMainShow() {
    T::Kill(*UIMain);
    UIMain->SetActive(true);
    UIMain->localPosition.x = -kSlide;
    T::MoveLocalX(*UIMain, 0, 0.3);
}

void ExtraBoxManager::AniMainHide() {
    T::Kill(*UIMain);
    T::MoveLocalX(*UIMain, -kSlide, 0.3).OnComplete([this] { UIMain->SetActive(false); });
}

void ExtraBoxManager::AniWindowShow() {
    T::Kill(*UIWindow);
    UIMain->SetActive(true);
    UIWindow->SetActive(true);
    UIWindow->localPosition.x = kSlide;
    T::MoveLocalX(*UIWindow, 0, 0.3);
}

void ExtraBoxManager::AniWindowHide() {
    T::Kill(*UIWindow);
    UIWindow->localPosition.x = kSlide;
    UIWindow->SetActive(false);
}

}  // namespace Quillon::Lustra

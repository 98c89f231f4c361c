#include "progression/MissionItem.h"

#include <algorithm>

#include "core/PlayerAction.h"
#include "economy/PlayerLevelManager.h"
#include "localization/CompositeFormat.h"
#include "localization/ISILocalization.h"
#include "progression/MissionManager.h"
#include "progression/MissionRewardAnime.h"
#include "services/DataManager.h"
#include "services/SoundManager.h"

namespace Quillon::Lustra {

namespace {

// The row's stage within the five, whatever a damaged store holds.
size_t StageOf(int32_t rewardLevel) { return static_cast<size_t>(std::clamp(rewardLevel, 0, MissionData::kLastStage)); }

}  // namespace

void MissionItem::SetInts() { missionInts = MissionData::Targets(MID); }

void MissionItem::updateMissionitem(int i) {
    Mlv = MissionData::GetLevel(i);
    MRlv = MissionData::GetRewardLevel(i);
    MNum = MissionData::GetBalance(i);
    M_Rubies_Num = MissionData::missionGems[StageOf(MRlv)];
    MTag = missionInts[StageOf(MRlv)];
    missionLable->text =
        Localization::FormatComposite(MissionData::missionText[static_cast<size_t>(i)], {std::to_string(MTag)});
    gemNumTxt->text =
        Localization::ISILocalization::GetFormatedValueOf("TxtRubies", {std::to_string(M_Rubies_Num)}).value_or("");
    SetIcon();
    SetBar(MNum, MTag);
    // A finished mission shows its last target reached, with its medal's check, never a count past it, and no
    // reward it could still pay.
    const bool finished = Mlv >= MissionData::kFinishedLevel;
    missionNumLable->text = std::to_string(finished ? MTag : MNum) + "/" + std::to_string(MTag);
    gemNumTxt->gameObject().parent()->SetActive(!finished);
    if (finished) missionSlider->value = 1;
}

void MissionItem::SetIcon() {
    if (Mlv >= MissionData::kFinishedLevel)
        missionIcon->sprite = icon3;
    else if (Mlv >= 2)
        missionIcon->sprite = icon2;
    else
        missionIcon->sprite = icon1;
}

// A full bar lights the claim button until the fifth claim; a finished mission keeps counting without it.
void MissionItem::SetBar(int32_t num, int32_t max) {
    if (num < max) {
        missionSlider->value = static_cast<float>(num) / static_cast<float>(max);
        rewardBtn->SetActive(false);
    } else {
        missionSlider->value = 1;
        rewardBtn->SetActive(MRlv <= MissionData::kLastStage - 1 || Mlv < MissionData::kFinishedLevel);
    }
}

void MissionItem::GetReward() {
    const PlayerAction action;  // the stage reached and the rubies it pays are stored together
    SoundManager::instance->PlayButtonSound();
    rewardBtn->SetActive(false);
    MissionRewardAnime::instance->UIShow(M_Rubies_Num);  // it pays the rubies
    if (MRlv < MissionData::kLastStage) MissionData::CreditRewardLevel(MID, 1);
    if (Mlv < MissionData::kFinishedLevel) MissionData::CreditLevel(MID, 1);
    updateMissionitem(MID);
    MissionManager::instance->RefreshIndicator();
    PlayerLevelManager::instance->UpdateProgress(Mlv);
    DataManager::instance->DataUpload("MID" + std::to_string(MID) + "MRlv" + std::to_string(MRlv));
}

}  // namespace Quillon::Lustra

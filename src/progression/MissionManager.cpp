/*
 * Builds one row per mission, counts events toward missions and keeps the rows and the indicator
 * in step with the store. An event is stored first, then its row is refreshed from the store, then
 * the indicator is worked out from the rows. The rows must therefore be built before the first
 * event is counted.
 */
#include "progression/MissionManager.h"

#include <algorithm>

#include "economy/ListLayout.h"
#include "localization/ISILocalization.h"
#include "platform/Runtime.h"
#include "progression/MissionData.h"
#include "progression/MissionItem.h"

namespace Quillon::Lustra {

void MissionManager::Awake() {
    SingleInstance::Awake();
    // The rows name their missions in the language the player reads now.
    Localization::ISILocalization::onLanguageChanged.push_back([this] {
        // The texts come first because the rows format from them; a hidden window picks them up
        // when it next opens.
        MissionData::CaptureTexts();
        if (IsShown()) SetCell();
    });
}

void MissionManager::UpdateMissionList() {
    MissionData::CaptureTexts();
    for (int i = 0; i < MissionData::kMissions; ++i) {
        Engine::GameObject& row = *Engine::Runtime::Get().scene.Instantiate(MissionCellTemplate);
        row.name = MissionCellTemplate;
        row.SetParent(MissionListObj);
        row.localScale = {1, 1, 1};
        row.localPosition = {};
        // A row's place in this list is its mission number, so a second call would append rows
        // with numbers past the last mission.
        MissionList.push_back(row.GetComponent<MissionItem>());
    }
    MissionListObj->GetComponent<ListLayout>()->ScrollTo(0);
    SetCell();
}

void MissionManager::AddMissionNum(int i) {
    MissionData::CreditBalance(i, 1);
    MissionItem& row = *MissionList.at(static_cast<size_t>(i));
    row.MID = i;
    // SetInts picks the targets by MID, and the update reads its target from them, so this order
    // matters.
    row.SetInts();
    row.updateMissionitem(i);
    RefreshIndicator();
}

void MissionManager::CountExploit() { AddMissionNum(MissionData::kExploits); }

void MissionManager::SetCell() {
    for (int i = 0; i < static_cast<int>(MissionList.size()); ++i) {
        MissionItem& row = *MissionList[static_cast<size_t>(i)];
        row.MID = i;
        row.SetInts();
        row.updateMissionitem(i);
    }
    RefreshIndicator();
}

void MissionManager::UIShow() {
    SetCell();
    ShowWindow();
}

void MissionManager::UIHide() { HideWindow(); }

void MissionManager::RefreshIndicator() {
    // This reads the claim buttons' active state, not the store, so rows must be updated
    // beforehand.
    pointAni->SetActive(
        std::any_of(MissionList.begin(), MissionList.end(), [](const MissionItem* row) { return row->Claimable(); }));
}

}  // namespace Quillon::Lustra

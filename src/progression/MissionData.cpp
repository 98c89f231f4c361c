/*
 * Keeps each mission's progress as three integers in the store and maps a mission number to its
 * row of stage targets. Nothing is cached here: the credit methods read the stored value, add to
 * it and write it back. The texts are held in memory instead, so they stay empty until captured
 * and must be captured again when the language changes.
 */
#include "progression/MissionData.h"

#include <algorithm>

#include "core/StoredKeys.h"
#include "localization/ISILocalization.h"

namespace Quillon::Lustra {

std::array<std::string, MissionData::kMissions> MissionData::missionText;

namespace {

// A counter at the int32 limit stays there rather than wrapping.
int32_t Sum(int32_t a, int32_t b) {
    // The sum is taken in 64 bits, so 2147483647 + 1 is clamped back to 2147483647 instead of
    // overflowing first.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, INT32_MIN, INT32_MAX));
}

}  // namespace

const MissionData::Stages& MissionData::Targets(int i) {
    // The order must match the mission numbers, as the index alone picks the row.
    static const std::array<const Stages*, kMissions> rows = {&mission1, &mission2, &mission3, &mission4,
                                                              &mission5, &mission6, &mission7};
    return *rows.at(static_cast<size_t>(i));
}

void MissionData::CaptureTexts() {
    // Text keys count from one, so mission 0 reads TxtMission01.
    for (int i = 0; i < kMissions; ++i)
        missionText[static_cast<size_t>(i)] =
            Localization::ISILocalization::GetValueOf("TxtMission0" + std::to_string(i + 1)).value_or("");
}

int32_t MissionData::GetBalance(int i) { return StoredKeys::ReadInt(StoredKeys::missionNum, i); }
void MissionData::SetBalance(int i, int32_t v) { StoredKeys::WriteInt(StoredKeys::missionNum, v, i); }
int32_t MissionData::GetLevel(int i) { return StoredKeys::ReadInt(StoredKeys::missionLv, i); }
void MissionData::SetLevel(int i, int32_t v) { StoredKeys::WriteInt(StoredKeys::missionLv, v, i); }
int32_t MissionData::GetRewardLevel(int i) { return StoredKeys::ReadInt(StoredKeys::missionRLv, i); }
void MissionData::SetRewardLevel(int i, int32_t v) { StoredKeys::WriteInt(StoredKeys::missionRLv, v, i); }
void MissionData::CreditBalance(int i, int32_t v) { SetBalance(i, Sum(GetBalance(i), v)); }
void MissionData::CreditLevel(int i, int32_t v) { SetLevel(i, Sum(GetLevel(i), v)); }
void MissionData::CreditRewardLevel(int i, int32_t v) { SetRewardLevel(i, Sum(GetRewardLevel(i), v)); }

}  // namespace Quillon::Lustra

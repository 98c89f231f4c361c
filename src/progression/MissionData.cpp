#include "progression/MissionData.h"

#include <algorithm>

#include "core/StoredKeys.h"
#include "localization/ISILocalization.h"
#include "platform/Runtime.h"

namespace Quillon::Lustra {

std::array<std::string, MissionData::kMissions> MissionData::missionText;

namespace {

Engine::Prefs& Store() { return Engine::Runtime::Get().prefs; }

std::string KeyOf(const char* word, int i) { return word + std::to_string(i); }

int32_t Read(const char* word, int i) { return StoredKeys::ReadInt(Store(), KeyOf(word, i)); }

// Every write reaches the disk at once, or with the action it belongs to.
void Write(const char* word, int i, int32_t v) { Store().SetInt(KeyOf(word, i), v); }

// A counter at the int32 limit stays there rather than wrapping.
int32_t Sum(int32_t a, int32_t b) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, INT32_MIN, INT32_MAX));
}

}  // namespace

const MissionData::Stages& MissionData::Targets(int i) {
    static const std::array<const Stages*, kMissions> rows = {&mission1, &mission2, &mission3, &mission4,
                                                              &mission5, &mission6, &mission7};
    return *rows.at(static_cast<size_t>(i));
}

void MissionData::CaptureTexts() {
    for (int i = 0; i < kMissions; ++i)
        missionText[static_cast<size_t>(i)] =
            Localization::ISILocalization::GetValueOf("TxtMission0" + std::to_string(i + 1)).value_or("");
}

int32_t MissionData::GetBalance(int i) { return Read("missionNum", i); }
void MissionData::SetBalance(int i, int32_t v) { Write("missionNum", i, v); }
int32_t MissionData::GetLevel(int i) { return Read("missionLv", i); }
void MissionData::SetLevel(int i, int32_t v) { Write("missionLv", i, v); }
int32_t MissionData::GetRewardLevel(int i) { return Read("missionRLv", i); }
void MissionData::SetRewardLevel(int i, int32_t v) { Write("missionRLv", i, v); }
void MissionData::CreditBalance(int i, int32_t v) { SetBalance(i, Sum(GetBalance(i), v)); }
void MissionData::CreditLevel(int i, int32_t v) { SetLevel(i, Sum(GetLevel(i), v)); }
void MissionData::CreditRewardLevel(int i, int32_t v) { SetRewardLevel(i, Sum(GetRewardLevel(i), v)); }

}  // namespace Quillon::Lustra

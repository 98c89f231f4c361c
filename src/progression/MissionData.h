#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace Quillon::Lustra {

// The seven missions' fixed definitions and their progress in the store. A mission counts one kind of event on
// one counter that never falls; each of its five stages asks for a higher total and pays more rubies.
struct MissionData {
    static constexpr int kMissions = 7;
    static constexpr int kStages = 5;
    using Stages = std::array<int32_t, kStages>;

    // The event each mission counts, by mission number.
    enum Kind : int {
        kMerges = 0,      // two equal jewels merged
        kNewLevels = 1,   // a merge into a level not reached since the last exploit
        kBoosts = 2,      // a speed-x2 boost started, bought or for a video
        kPurchases = 3,   // a jewel bought onto the board, and an extra-box claim
        kSales = 4,       // a jewel sold, and an extra-box claim
        kExploits = 5,    // the board polished and reset
        kDailyClaims = 6  // a daily reward claimed, or the game shared
    };

    static constexpr std::array<int32_t, kMissions> missionNum{};
    static constexpr std::array<int32_t, kMissions> missionLv{};
    // Each text names its mission's event, with "{0}" for the target.
    static std::array<std::string, kMissions> missionText;
    static constexpr Stages missionGems{10, 20, 30, 40, 50};
    static constexpr Stages mission1{25, 50, 150, 300, 500};
    static constexpr Stages mission2{5, 15, 25, 35, 45};
    static constexpr Stages mission3{25, 50, 150, 300, 500};
    static constexpr Stages mission4{10, 50, 100, 250, 500};
    static constexpr Stages mission5{25, 50, 150, 300, 500};
    static constexpr Stages mission6{3, 5, 7, 15, 30};
    static constexpr Stages mission7{3, 5, 7, 15, 30};
    // A mission is finished after its fifth claim; its reward level stays at the last stage.
    static constexpr int32_t kFinishedLevel = kStages;
    static constexpr int32_t kLastStage = kStages - 1;

    static const Stages& Targets(int i);
    // Reads the mission texts in the current language.
    static void CaptureTexts();

    static int32_t GetBalance(int i);
    static void SetBalance(int i, int32_t v);
    static int32_t GetLevel(int i);
    static void SetLevel(int i, int32_t v);
    static int32_t GetRewardLevel(int i);
    static void SetRewardLevel(int i, int32_t v);
    static void CreditBalance(int i, int32_t v);
    static void CreditLevel(int i, int32_t v);
    static void CreditRewardLevel(int i, int32_t v);
};

}  // namespace Quillon::Lustra

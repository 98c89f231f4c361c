/*
 * Turns experience points into player levels and draws the level bar. UpdateProgress adds the
 * points, calls LevelUp when the target is reached, and redraws through ResetSlider. The level,
 * experience and target live in GameDataManager, so nothing is kept here. At the highest level
 * UpdateProgress returns before adding anything.
 */
#include "economy/PlayerLevelManager.h"

#include "core/ConfigManager.h"
#include "core/GameDataManager.h"
#include "economy/LevelTarget.h"
#include "economy/MainUIManager.h"
#include "economy/TrimNumberText.h"
#include "economy/UIManager.h"

namespace Quillon::Lustra {

int PlayerLevelManager::HighestLevel() const {
    return static_cast<int>(ConfigManager::instance->LevelUpBonusList.size());
}

void PlayerLevelManager::UpdateProgress(int point) {
    GameDataManager& data = *GameDataManager::instance;
    if (data.playerLevel >= HighestLevel()) return;
    // Added in 64 bits: a huge merge never wraps the experience round to a negative number.
    int64_t e = static_cast<int64_t>(data.levelExp) + point;
    // Read before LevelUp, which replaces the stored target: the experience must drop by the
    // target just reached. At 38 of 40, 5 points make 43, so the level rises and 3 carry over. One
    // call raises the level at most once.
    const int32_t target = data.levelTargetExp;
    if (e >= target) {
        LevelUp();
        e -= target;
    }
    data.levelExp = static_cast<int32_t>(std::min<int64_t>(e, INT32_MAX));
    ResetSlider();
}

void PlayerLevelManager::LevelUp() {
    GameDataManager& data = *GameDataManager::instance;
    if (data.playerLevel < HighestLevel()) ++data.playerLevel;
    data.levelTargetExp = LevelTarget::Doubled(data.levelTargetExp);
    data.AddLevelUp(data.playerLevel);
    data.SaveLevelData();
    MainUIManager::instance->ResetLevelTxt();
    UIManager::instance->ShowLevelBonus(data.playerLevel);
}

void PlayerLevelManager::ResetSlider() {
    const GameDataManager& data = *GameDataManager::instance;
    auto* fill = BarImg->GetComponent<Engine::Image>();
    // With no experience the fill is fully transparent, so an empty bar shows no coloured remnant.
    fill->color = {1.0f, 0.48235294f, 0.0f, data.levelExp != 0 ? 1.0f : 0.0f};
    expSlider->value = data.playerLevel >= HighestLevel()
                           ? 1.0f
                           : static_cast<float>(data.levelExp) / static_cast<float>(data.levelTargetExp);
    // The figure reads "12 / 40"; at the highest level the full bar says it all.
    expTxt->text = data.playerLevel >= HighestLevel()
                       ? ""
                       : TrimNumberText::UpdateText(std::to_string(data.levelExp)) + " / " +
                             TrimNumberText::UpdateText(std::to_string(data.levelTargetExp));
}

}  // namespace Quillon::Lustra

#pragma once
#include <array>
#include <string>

#include "core/WindowBehaviour.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/SingleInstance.h"
#include "progression/StoneCounts.h"

namespace Quillon::Lustra {

// The treasure window: the bonus of the highest treasure, the price of the next one, and the way to the exploit
// and to the list of all treasures.
class TreasureManager : public Engine::SingleInstance<TreasureManager, WindowBehaviour> {
public:
    Engine::GameObject* UnlockZone = nullptr;
    Engine::GameObject* UnlockBtn = nullptr;
    Engine::GameObject* ExploitBtn = nullptr;
    Engine::Image* TreasureIocn = nullptr;
    Engine::Text* DetailTxt = nullptr;
    Engine::Text* NameTxt = nullptr;             // the highest treasure's name
    Engine::Text* NextNameTxt = nullptr;         // in the unlock zone: the next treasure's name
    Engine::Text* NextBonusTxt = nullptr;        // and the bonus it brings
    std::array<Engine::GameObject*, 7> stone{};  // the price field of each kind
    std::array<Engine::Text*, 7> stoneTxt{};
    std::array<Engine::Text*, 7> stoneCostTxt{};
    std::string Treasure0;  // the picture while no treasure is unlocked
    Engine::Color BtnColor1;
    Engine::Color BtnColor2;

    // The price of the treasure after `unlocked` ones (row `unlocked` of the buff table).
    static StoneCounts Price(int unlocked);
    // The bonus text's argument for `unlocked` treasures: the highest one's buff + 100, as a percentage.
    static std::string BonusText(int unlocked);
    // The name of the treasure of buff-table row `row` in the player's language.
    static std::string NameOf(size_t row);

    void UIShow();
    void UIHide();
    void ReSetAllUIData();
    void BtnUnlock();
    void BtnExploit();
    void BtnDisplay();

protected:
    void RefreshTexts() override;
};

}  // namespace Quillon::Lustra

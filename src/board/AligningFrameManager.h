#pragma once
#include "platform/GameObject.h"

namespace Quillon::Lustra {

// The frame under a dragged jewel and the sell-bag highlight.
class AligningFrameManager : public Engine::Behaviour {
public:
    static AligningFrameManager* instance;
    Engine::GameObject* AligningFrameObj = nullptr;
    Engine::GameObject* SellBagObj = nullptr;

    void Awake() override;
    void ShowFrame() { AligningFrameObj->SetActive(true); }
    void HideFrame() { AligningFrameObj->SetActive(false); }
    void ShowSellBag() { SellBagObj->SetActive(true); }
    void HideSellBag() { SellBagObj->SetActive(false); }
};

}  // namespace Quillon::Lustra

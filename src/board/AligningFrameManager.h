#pragma once
#include "platform/GameObject.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

// The frame under a dragged jewel and the sell-bag highlight.
class AligningFrameManager : public Engine::SingleInstance<AligningFrameManager> {
public:
    Engine::GameObject* AligningFrameObj = nullptr;
    Engine::GameObject* SellBagObj = nullptr;

    void ShowFrame() { AligningFrameObj->SetActive(true); }
    void HideFrame() { AligningFrameObj->SetActive(false); }
    void ShowSellBag() { SellBagObj->SetActive(true); }
    void HideSellBag() { SellBagObj->SetActive(false); }
};

}  // namespace Quillon::Lustra

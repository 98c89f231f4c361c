/*
 * Decides purchases, opens waiting boxes and passes game events on to the screens concerned. A
 * purchase looks up price, funds and a free slot, then charges, places the piece and raises the
 * price, with the board work left to BoardObjectManager and the stored values to GameDataManager.
 * A jewel's payout comes back through ShowGetCoinAnimation, and a merge that unlocks a level
 * through ShowMergeNewJewel.
 */
#include "board/HomeController.h"

#include <algorithm>

#include "board/BoardObjectManager.h"
#include "board/GiftBox.h"
#include "board/Jewel.h"
#include "board/PillowsManager.h"
#include "core/GameDataManager.h"
#include "core/NumberText.h"
#include "core/PlayerAction.h"
#include "economy/BestBuyButton.h"
#include "economy/BounsManager.h"
#include "economy/JewelShop.h"
#include "economy/Lustra.h"
#include "economy/MainUIManager.h"
#include "economy/OfflineEarning.h"
#include "economy/PlayerLevelManager.h"
#include "platform/Runtime.h"
#include "progression/ExtraBoxManager.h"
#include "progression/MissionData.h"
#include "progression/MissionManager.h"
#include "services/RateUsManger.h"
#include "services/TipsManager.h"

namespace Quillon::Lustra {

void HomeController::Start() { Engine::Runtime::Get().targetFrameRate = 60; }

void HomeController::CheckAndSpawnNewJewel(int jewelLevel, bool hasBox, Engine::Vec2 position) {
    const PlayerAction action;  // the price, the piece and the new price are stored together
    GameDataManager& data = *GameDataManager::instance;
    const size_t index = static_cast<size_t>(jewelLevel);
    const bool forTickets = jewelLevel >= data.TicketsLevel();
    const double coinPrice = forTickets ? 0 : data.coinsPriceList[index];
    const int ticketPrice = forTickets ? data.ticketsPriceList[index] : 0;
    if (data.coins >= coinPrice && data.tickets >= ticketPrice) {
        // The slot is found before anything is charged, so a full board costs the player nothing
        // and just shows the tip.
        if (Pillow* slot = PillowsManager::instance->GetEmptyPillow()) {
            data.RemoveCoins(coinPrice);
            data.RemoveTickets(ticketPrice);
            if (hasBox) {
                BoardObjectManager::instance->SpawnABox(jewelLevel, *slot);
                data.SaveJewelAndBoxData();
            } else {
                BoardObjectManager::instance->SpawnAJewel(jewelLevel, *slot, false).SetOrder();
                MainUIManager::instance->ResetEarningSpeedText();
            }
            if (forTickets) {
                int32_t& price = data.ticketsPriceList[index];  // stops at the int32 limit rather than wrapping
                // A ticket price rises by the jewel's index: 50 at index 12 becomes 62. The sum is
                // taken in 64 bits, as 32 could overflow before the limit is applied.
                price = static_cast<int32_t>(std::min<int64_t>(int64_t{price} + jewelLevel, INT32_MAX));
                BoardObjectManager::instance->ShowTicketEffect(position.x, position.y);
            } else {
                // Kept as the store keeps it (15 significant digits): 100 x 1.1 is then 110 now as after a
                // restart, not 110.00000000000001, which the 110 coins the button shows could not pay.
                double& price = data.coinsPriceList[index];
                // The factor grows with the index: 1.1 at index 0, 1.6 at index 5, so a price of
                // 100 there becomes 160.
                price =
                    NumberText::Parse(NumberText::Format(price * (static_cast<double>(jewelLevel) / 10.0 + 1.0 + 0.1)));
                BoardObjectManager::instance->ShowCoinEffect({position.x, position.y, 0});
            }
            MissionManager::instance->AddMissionNum(MissionData::kPurchases);
            PlayerLevelManager::instance->UpdateProgress(forTickets ? 1 : 0);
        } else {
            ShowTipOf("TipNeedMoreSpace");
        }
    } else if (!forTickets) {
        ShowTipOf("TipsNeedMoreCoins");
        JudgeShopAni();
    }
    data.SaveCoinsPriceData();
    data.SaveTicketsPriceData();
    if (jewelLevel == 0) MainUIManager::instance->ResetStoneCostTxt();
    BestBuyButton::instance->Refresh();  // the price it shows may have risen
}

void HomeController::OpenAllBox() {
    extraBoxList.clear();
    std::vector<GiftBox*> boxes;
    // The slots are asked, not extraBoxList, so a box counts only while it stands on one. The
    // local list is filled first and then emptied from the back, so the box of the last slot opens
    // first.
    for (const Pillow* slot : PillowsManager::instance->pillowsList)
        if (GiftBox* box = slot->GetBox()) boxes.push_back(box);
    while (!boxes.empty()) {
        GiftBox* last = boxes.back();
        boxes.pop_back();
        last->StartAutoOpen();
    }
}

void HomeController::JudgeShopAni() {
    const GameDataManager& data = *GameDataManager::instance;
    // With the shop open or no slot free, pointing at the shop would not help, so nothing plays.
    if (JewelShop::instance->UIObj->activeInHierarchy() || !PillowsManager::instance->GetEmptyPillow()) return;
    for (const double price : data.coinsPriceList)
        if (data.coins > price) {
            MainUIManager::instance->ShopImgAni01();
            return;
        }
}

void HomeController::ShowMergeNewJewel(int fromIndex) {
    Lustra::instance->ShowLustra(fromIndex);
    // Merge has already raised lastUnlock here, so the new level itself counts: the shop animation
    // starts with a lastUnlock of 4.
    if (GameDataManager::instance->lastUnlock > 3) MainUIManager::instance->ShopImgAni01();
}

void HomeController::CheckAndShowOfflineEarning() {
    const GameDataManager& data = *GameDataManager::instance;
    // Under a minute away, or with a clock set back, away is too small to earn. A stored offer is
    // still shown then, with 0 new seconds; an hour away with jewels earning hands over 3600.
    const double away = data.GetCurrentTime() - data.leavingTime;
    const bool earned = away >= 60 && PillowsManager::instance->GetEarnNum() > 0;
    if (earned || OfflineEarning::StoredOffer() > 0) {
        offlineSecondsOffered = earned ? away : 0;
        OfflineEarning::instance->ShowEarning(offlineSecondsOffered);
    }
}

void HomeController::ActiveSpeedUpObj() { SpeedUpObj->SetActive(true); }
void HomeController::DisActiveSpeedUpObj() { SpeedUpObj->SetActive(false); }

void HomeController::ShowGetCoinAnimation() {
    MainUIManager::instance->RewardBtnAutoShowCount();
    ExtraBoxManager::instance->AddExp();
    BounsManager::instance->BounsAutoShow();
    RateUsManger::instance->RateUIAutoShow();
}

}  // namespace Quillon::Lustra

/*
 * Compares the clock with the boost's end and refreshes the button, music and income text only
 * when the answer changes.
 */
#include "economy/SpeedUpManager.h"

#include "core/GameDataManager.h"
#include "economy/MainUIManager.h"
#include "economy/SpeedX2Dialog.h"
#include "services/MusicManager.h"

namespace Quillon::Lustra {

void SpeedUpManager::FixedUpdate() {
    const GameDataManager& data = *GameDataManager::instance;
    MainUIManager& ui = *MainUIManager::instance;
    const bool running = data.GetCurrentTime() < data.speedUpTime;
    if (running != hasSpeedX2) {
        hasSpeedX2 = running;
        ui.UpdateButtonState(running);
        MusicManager::instance->ReSetBGM();
        ui.ResetEarningSpeedText();
    }
    // Tested after the change is handled, so the step that ends a boost resets the display before
    // the object goes inactive.
    if (hasSpeedX2) {
        ui.UpdateSpeedBtnTime();
        SpeedX2Dialog& dialog = *SpeedX2Dialog::instance;
        if (dialog.UIObj->activeInHierarchy()) dialog.UpdateTime();
    } else {
        gameObject().SetActive(false);
    }
}

}  // namespace Quillon::Lustra

#pragma once
#include <cstdint>

#include "core/WindowBehaviour.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Routine.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

// The short celebration of a reward: its icon and amount pop in, and as it ends the icons fly to their counter.
// Modes: 0 coins (offline earnings doubled), 1 five rubies, 2 boost seconds, 3 a bonus raise, 4 a full extra box.
// Every reward is paid and stored before the dialog opens; the dialog only shows it. It closes itself after 3.3 s.
class GetVideoRewardAnime : public Engine::SingleInstance<GetVideoRewardAnime, WindowBehaviour> {
public:
    int32_t VideoMode = 0;
    Engine::GameObject* title = nullptr;
    Engine::GameObject* detailTxt1 = nullptr;
    Engine::GameObject* detailTxt2 = nullptr;
    Engine::Text* rewardCountTxt = nullptr;
    Engine::GameObject *coinIcon = nullptr, *speedIcon = nullptr, *ticketIcon = nullptr, *stoneIcon = nullptr,
                       *starIcon = nullptr;
    Engine::GameObject* rewardImg = nullptr;
    Engine::GameObject* lightImg = nullptr;
    bool isIcon = false;
    bool hasCount = false;

    // Rubies the free-rubies video grants.
    static constexpr int kFreeRubies = 5;

    void UIShow(int Num, int PuzzleID);
    // The free-rubies video watched: the rubies are stored at once, as one player action, and then shown.
    void GrantFreeRubies();

private:
    // One showing: it flies its own mode's icons even when a later showing has taken over the window, and
    // only the latest showing moves the window's elements.
    Engine::Routine Play(int mode, uint32_t showing);
    bool Latest(uint32_t showing) const { return showing == showings; }
    void ShowMode(int mode, int amount);
    static void FlyAtMiddle(int mode);
    static void FlyAtEnd(int mode);

    uint32_t showings = 0;
};

}  // namespace Quillon::Lustra

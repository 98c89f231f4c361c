#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

// Sprays small reward icons from a start point to the counter or window that received the reward.
// Icon kinds: 0 coin, 1 speed, 2 ticket, 3 star, 4 to 10 the stones 0 to 6. Points are canvas units.
class FlyAniManager : public Engine::SingleInstance<FlyAniManager> {
public:
    static constexpr int kMostStoneIcons = 30;  // per kind, for one gift or haul
    Engine::Vec2 start;
    Engine::Vec2 end;
    int32_t count = 0;
    int32_t SpawnType = 0;
    std::string flyAniTemplate;
    Engine::GameObject* startPos = nullptr;
    Engine::GameObject* deleteBtnPos = nullptr;
    Engine::GameObject* coinPos = nullptr;
    Engine::GameObject* speedPos = nullptr;
    Engine::GameObject* speedUIPos = nullptr;
    Engine::GameObject* gemPos = nullptr;
    Engine::GameObject* stonePos = nullptr;
    Engine::GameObject* treasurePos = nullptr;
    Engine::GameObject* starPos = nullptr;
    std::vector<int32_t> TypeList;

    // How far icons pop out around the start point, in canvas units.
    static constexpr float kSpread = 100;
    // The kinds of icon that fly to a counter (then the seven stones).
    static constexpr int kCoinIcon = 0, kSpeedIcon = 1, kTicketIcon = 2, kStarIcon = 3;

    void CreateItem(int itemType, int aniCount);
    // The same spray from the element that showed the reward, such as a dialog's reward item. These icons keep
    // their own path and picture: a later request does not redirect them.
    void CreateItemFrom(int itemType, int aniCount, const Engine::GameObject& from);
    void CreateItemList(int PosID, int Count0, int Count1, int Count2, int Count3, int Count4, int Count5, int Count6);
    Engine::GameObject* GetAniObj();

private:
    struct Path {
        Engine::Vec2 start, end;
    };
    Engine::Vec2 TargetOf(int kind) const;
    // Without a path of its own a flight follows the manager's current points.
    void SpwanFlyAni(int kind, std::shared_ptr<const Path> own = nullptr);
    Engine::Routine Flight(int kind, std::shared_ptr<const Path> own);
};

}  // namespace Quillon::Lustra

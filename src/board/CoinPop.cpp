#include "board/CoinPop.h"

#include "board/PillowsManager.h"
#include "core/GameDataManager.h"
#include "economy/MainUIManager.h"
#include "platform/Tween.h"
#include "services/SettingManager.h"

namespace Quillon::Lustra {

namespace T = Engine::Tweens;

namespace {
constexpr float kStart = 0.35f;  // slot units over the jewel's centre, clear of the burst
constexpr float kRise = 0.5f;
}  // namespace

void CoinPop::Play(Engine::Vec3 at, double earnings) {
    Engine::GameObject& self = gameObject();
    Engine::GameObject& anime = *AnimeObj;
    T::Kill(self);
    T::Kill(anime);
    EarningsTxt->text = MainUIManager::JewelPerSecondText(earnings);
    // The board's scale, so the coin keeps to its slot however large the board is drawn.
    self.localScale = PillowsManager::instance->pillowHolder->lossyScale();
    self.SetPosition(at);
    self.SetActive(true);
    anime.localPosition = {0, kStart + kRise * 0.5f, 0};
    anime.localScale = {1, 1, 1};
    if (!SettingManager::MotionReduced()) {
        anime.localPosition = {0, kStart, 0};
        anime.localScale = {0, 0, 1};
        T::Scale(anime, 1.15f, 0.12).OnComplete([&anime] { T::Scale(anime, 1.0f, 0.08); });
        T::MoveLocal(anime, {0, kStart + kRise, 0}, kShownSeconds * 0.7);
    }
    T::Wait(self, kShownSeconds).OnComplete([&self] { self.SetActive(false); });
}

}  // namespace Quillon::Lustra

#include "economy/CoinsAniManager.h"

#include "board/Recover.h"
#include "economy/AmountText.h"
#include "platform/Tween.h"

namespace Quillon::Lustra {

namespace T = Engine::Tweens;

void CoinsAniManager::OnEnable() {
    Engine::GameObject& anime = *AnimeObj;
    T::Kill(anime);
    anime.localScale = {0, 0, 0};
    anime.localPosition = {};
    T::MoveLocal(anime, {0, 100, 0}, 0.15);
    T::Scale(anime, 1.5f, 0.1).OnComplete([this, &anime] {
        T::Scale(anime, 1.0f, 0.05).SetDelay(0.1).OnComplete([this] { SetInPool(); });
    });
}

void CoinsAniManager::OnDisable() {
    T::Kill(*AnimeObj);
    AnimeObj->localScale = {1, 1, 1};
}

void CoinsAniManager::SetNum(double num) { CoinsText->text = "+" + AmountText::F0(num); }

void CoinsAniManager::SetInPool() { Recover::instance->SetInPool(gameObject()); }

}  // namespace Quillon::Lustra

#include "economy/CoinsAniManager.h"

#include "board/PillowsManager.h"
#include "board/Recover.h"
#include "economy/TrimNumberText.h"
#include "platform/Tween.h"

namespace Quillon::Lustra {

namespace T = Engine::Tweens;

namespace {
// In the text's own units, a hundredth of a board unit: it rises from the jewel's centre to the top of its slot
// and, once grown, is never wider than a slot, so amounts on neighbouring slots never touch.
constexpr float kRise = 50;
constexpr float kFirstScale = 0.6f;
}  // namespace

void CoinsAniManager::OnEnable() {
    // The text takes the board's scale, so it keeps to its slot however large the board is drawn.
    gameObject().localScale = PillowsManager::instance->pillowHolder->lossyScale();
    Engine::GameObject& anime = *AnimeObj;
    T::Kill(anime);
    anime.localScale = {kFirstScale, kFirstScale, 1};
    anime.localPosition = {};
    T::MoveLocal(anime, {0, kRise, 0}, 0.15);
    T::Scale(anime, 1.0f, 0.1).OnComplete([this, &anime] { T::Wait(anime, 0.15).OnComplete([this] { SetInPool(); }); });
}

void CoinsAniManager::OnDisable() {
    T::Kill(*AnimeObj);
    AnimeObj->localScale = {1, 1, 1};
}

// In the short form of the coin counter, so a large payment reads as "+312.8M" and fits over its slot.
void CoinsAniManager::SetNum(double num) {
    if (numShown.Changes(num)) CoinsText->text = "+" + TrimNumberText::ShortAmount(num);
}

void CoinsAniManager::SetInPool() { Recover::instance->SetInPool(gameObject()); }

}  // namespace Quillon::Lustra

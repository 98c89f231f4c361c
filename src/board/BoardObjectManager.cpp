/*
 * Dresses pooled or freshly built objects as jewels, gift boxes, bursts and coin texts, and puts
 * them on the board. A piece goes through TakeOrBuild, then gets its data, its slot as parent and
 * its start animation; a burst goes through PlayEffect, which finds it by name. Taking from a pool
 * does not detach the object, so the reparenting that follows is what keeps it from being handed
 * out twice.
 */
#include "board/BoardObjectManager.h"

#include "board/BoardShake.h"
#include "board/CoinPop.h"
#include "board/GiftBox.h"
#include "board/HomeController.h"
#include "board/Jewel.h"
#include "board/Pillow.h"
#include "board/Recover.h"
#include "core/ConfigManager.h"
#include "economy/CoinsAniManager.h"
#include "platform/Haptics.h"
#include "platform/Runtime.h"
#include "services/SettingManager.h"

namespace Quillon::Lustra {

Engine::GameObject& BoardObjectManager::TakeOrBuild(Engine::GameObject* pool, const std::string& templateName) {
    if (pool && pool->childCount() > 0) return *pool->child(0);
    return *Engine::Runtime::Get().scene.Instantiate(templateName);
}

// jewelLevel counts from 0 and must lie inside the jewel table, while jewel.level comes from the
// row and counts from 1: index 3 gives a level 4 jewel. The piece may still be a child of the pool
// when it is returned; SpawnAJewel moves it.
Jewel& BoardObjectManager::GetJewelFromPool(int jewelLevel) {
    Engine::GameObject& piece = TakeOrBuild(Recover::instance->JewelPool, JewelObj);
    const JewelData& row = ConfigManager::instance->JewelDataList[static_cast<size_t>(jewelLevel)];
    piece.name = row.jewelImg;
    Jewel& jewel = *piece.GetComponent<Jewel>();
    jewel.level = row.level;
    jewel.earnings = row.earnings;
    const Engine::SpriteRef picture = GetSprite(row.jewelImg);
    jewel.jewelImg->sprite = picture;
    jewel.jewelCell01->GetComponent<Engine::SpriteRenderer>()->sprite = picture;
    jewel.jewelCell02->GetComponent<Engine::SpriteRenderer>()->sprite = picture;
    return jewel;
}

Jewel& BoardObjectManager::SpawnAJewel(int jewelLevel, Pillow& trayCell, bool scaleUp) {
    Jewel& jewel = GetJewelFromPool(jewelLevel);
    Engine::GameObject& piece = jewel.gameObject();
    piece.SetActive(true);
    piece.SetParent(&trayCell.gameObject());
    // Set after waking, since Jewel::OnEnable puts the scale back to 1. The first pulse, or the
    // pop-in, carries it on to rest size. The drawing order is left to the caller, through
    // SetOrder.
    piece.localScale = {0.5f, 0.5f, 0.5f};
    piece.localPosition = {};
    jewel.setPillow = &trayCell;
    if (scaleUp)
        jewel.AniJewelShow();
    else
        jewel.JewelAniPlay();
    return jewel;
}

GiftBox& BoardObjectManager::SpawnABox(int jewelLevel, Pillow& trayCell) {
    Engine::GameObject& piece = TakeOrBuild(Recover::instance->BoxPool, BoxObj);
    piece.SetActive(true);
    piece.SetParent(&trayCell.gameObject());
    piece.localScale = {1, 1, 1};
    piece.localPosition = {};
    GiftBox& box = *piece.GetComponent<GiftBox>();
    box.SetUpBox(jewelLevel, trayCell);
    HomeController::instance->extraBoxList.push_back(&box);
    return box;
}

// Effects are reused by name; an effect's template carries the same name.
Engine::GameObject& BoardObjectManager::GetPSFromPool(const std::string& name, int /*level*/) {
    if (Engine::GameObject* pooled = Recover::instance->PSPool->FindChild(name)) return *pooled;
    Engine::GameObject& effect = *Engine::Runtime::Get().scene.Instantiate(name);
    // A later search of the pool goes by this name, so a new effect must carry it.
    effect.name = name;
    return effect;
}

// Bursts only show what happened, so reduced motion leaves every one of them out.
void BoardObjectManager::PlayEffect(const std::string& name, int level, Engine::Vec3 at) {
    if (SettingManager::MotionReduced()) return;
    Engine::GameObject& effect = GetPSFromPool(name, level);
    effect.localScale = {1, 1, 1};
    effect.SetParent(PSHolder);
    // Placed after the change of parent, so that the position holds under PSHolder.
    effect.SetPosition(at);
    effect.SetActive(true);  // its particles start as it wakes
}

void BoardObjectManager::ShowCoinEffect(Engine::Vec3 at) { PlayEffect(CoinPS, 0, at); }
void BoardObjectManager::ShowTicketEffect(float x, float y) { PlayEffect(TicketPS, 0, {x, y, 0}); }
void BoardObjectManager::ShowLustraEffect(Engine::Vec3 at) { PlayEffect(JewelPS[0], 0, at); }
void BoardObjectManager::ShowOpenBoxEffect(Engine::Vec3 at, int tier) {
    // tier comes from GiftBox::Tier, 0 to 4, so BoxPS needs five names.
    PlayEffect(BoxPS[static_cast<size_t>(tier)], tier, at);
}

// A burst and a coin with what the new jewel pays, a shake of the board and a short buzz of the phone. Reduced
// motion keeps the coin, standing still.
void BoardObjectManager::CelebrateMerge(Engine::Vec3 at, double earnings) {
    ShowLustraEffect(at);
    if (!MergePS.empty()) PlayEffect(MergePS, 0, at);
    if (coinPop) coinPop->Play(at, earnings);
    if (SettingManager::MotionReduced()) return;
    if (boardShake) boardShake->Shake();
    if (Engine::Haptics* motor = Engine::Runtime::Get().services.haptics) motor->Vibrate(kMergeBuzzMilliseconds);
}

void BoardObjectManager::PlayAddCoinsAni(Engine::Vec3 at, double amount) {
    Engine::GameObject& text = TakeOrBuild(HomeController::instance->AniPool, AddCoinAni);
    text.name = AddCoinAni;
    text.SetParent(&HomeController::instance->gameObject());
    text.localScale = {1, 1, 1};
    text.SetPosition(at);
    text.SetActive(true);
    text.GetComponent<CoinsAniManager>()->SetNum(amount);
    // More than a picture: this call also drives the reward button, the extra box progress and the
    // other checks tied to a payout.
    HomeController::instance->ShowGetCoinAnimation();
}

Engine::SpriteRef BoardObjectManager::GetSprite(const std::string& name) const {
    return Engine::Runtime::Get().resources.LoadSprite(name);
}

void BoardObjectManager::GetImg(Engine::Image& image, const std::string& name) const {
    Engine::SpriteRef sprite = GetSprite(name);
    if (sprite) {
        // The loaded sprite may be shared with other users, so the pivot is changed on a copy. A
        // sprite that did not load is passed on as null.
        auto lowerLeft = std::make_shared<Engine::Sprite>(*sprite);
        lowerLeft->pivot = {0, 0};
        sprite = lowerLeft;
    }
    image.sprite = sprite;
}

}  // namespace Quillon::Lustra

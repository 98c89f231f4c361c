/*
 * Runs a jewel's life on the board: its income pulse, dragging, and what a drop does. Waking
 * resets the object for reuse from the pool, then JewelAniPlay or PopIn starts a routine; Pulse
 * pays at the end of each beat. A drag stops the routine, and Drop picks between return, move,
 * swap, merge and sale. setPillow and settling are the shared guards: a jewel without a slot or
 * still popping in takes no input. The ways back to rest end in JewelAniPlay, without which the
 * jewel would stop earning.
 */
#include "board/Jewel.h"

#include <cmath>
#include <limits>

#include "board/AligningFrameManager.h"
#include "board/BoardObjectManager.h"
#include "board/HomeController.h"
#include "board/PillowsManager.h"
#include "board/Recover.h"
#include "board/SellConfirm.h"
#include "core/ConfigManager.h"
#include "core/GameDataManager.h"
#include "core/PlayerAction.h"
#include "economy/FlyAniManager.h"
#include "economy/MainUIManager.h"
#include "economy/PlayerLevelManager.h"
#include "economy/UIManager.h"
#include "platform/Runtime.h"
#include "platform/Tween.h"
#include "progression/GuideManager.h"
#include "progression/MissionData.h"
#include "progression/MissionManager.h"
#include "services/SoundManager.h"

namespace Quillon::Lustra {

namespace T = Engine::Tweens;

namespace {

constexpr float kRestScale = 0.7f;
constexpr double kMergeSeconds = 0.45;
constexpr float kMergeSpread = 0.4f;

// Experience of a merge of two level-L jewels: 1.5^L in single precision, cut to a whole number.
int MergeExperience(int level) {
    const float points = std::pow(1.5f, static_cast<float>(level));
    // 1.5^3 is 3.375 and gives 3; from level 53 the power passes the int32 range and the cap is
    // given. The test comes before the cast, which is undefined for a float too large for int, and
    // its negated form catches NaN as well.
    if (!(points < static_cast<float>(std::numeric_limits<int32_t>::max()))) return std::numeric_limits<int32_t>::max();
    return static_cast<int>(points);
}

// Levels count from 1, so the number of rows is also the highest level.
int TopLevel() { return static_cast<int>(ConfigManager::instance->JewelDataList.size()); }

}  // namespace

void Jewel::OnEnable() {
    ResetPieces();
    gameObject().localScale = {1, 1, 1};
}

void Jewel::OnDisable() { ResetPieces(); }

// Undoes whatever a cut-off animation may have left: a hidden picture, a disabled collider, copies
// parted or showing. It runs on waking and on sleeping, so a pooled jewel starts from the same
// state as a new one.
void Jewel::ResetPieces() {
    StopAnimations();
    settling = false;
    jewelImg->enabled = true;
    SetGrabbable(true);
    for (Engine::GameObject* copy : {jewelCell01, jewelCell02}) {
        copy->localPosition = {};
        copy->localScale = {kRestScale, kRestScale, 1};
        copy->SetActive(false);
    }
}

// The two copies have tweens of their own, so killing those on the jewel alone would leave them
// moving.
void Jewel::StopAnimations() {
    T::Kill(gameObject());
    T::Kill(*jewelCell01);
    T::Kill(*jewelCell02);
}

void Jewel::JewelAniPlay() {
    StopAnimations();
    jewelImg->enabled = true;
    StartRoutine(Pulse());
}

// The income pulse: a beat every 0.71 seconds, each paying once; any new animation cancels it without pay.
Engine::Routine Jewel::Pulse() {
    Engine::GameObject& self = gameObject();
    for (;;) {
        co_await T::Scale(self, kRestScale, kSettleSeconds).SetDelay(kRestSeconds);
        co_await T::Scale(self, 0.75f, kSqueezeSeconds);
        co_await T::Scale(self, kRestScale, kSqueezeSeconds);
        // Reached only when the whole beat has run, so a pulse cut short by a drag pays nothing.
        GetCoins();
    }
}

void Jewel::AniJewelShow() {
    StopAnimations();
    StartRoutine(PopIn(0));
}

void Jewel::ArriveFromMerge(double delay) {
    StopAnimations();
    StartRoutine(PopIn(delay));
}

// A new jewel pops in, after `hidden` seconds unseen while a merge shows; until it has, it cannot be picked up or
// dropped on.
Engine::Routine Jewel::PopIn(double hidden) {
    Engine::GameObject& self = gameObject();
    // settling makes a drop on this jewel bounce and keeps a drag out; the collider alone would
    // not stop a drop, which looks up the slot.
    settling = true;
    SetGrabbable(false);
    if (hidden > 0) {
        jewelImg->enabled = false;
        co_await T::Wait(self, hidden);
    }
    jewelImg->enabled = true;
    self.localScale = {0, 0, 0};
    co_await T::Wait(self, 0.05);
    co_await T::Scale(self, 0.9f, 0.1);
    co_await T::Scale(self, kRestScale, 0.1);
    settling = false;
    SetGrabbable(true);
    JewelAniPlay();
    MainUIManager::instance->ResetEarningSpeedText();
}

void Jewel::SetGrabbable(bool grabbable) {
    if (auto* collider = gameObject().GetComponent<Engine::Collider2D>()) collider->enabled = grabbable;
}

void Jewel::SetOrder() {
    if (gameObject().activeSelf() && setPillow) jewelImg->sortingOrder = setPillow->pillowID + kOrderAboveSlot;
}

void Jewel::GetCoins() {
    SoundManager::instance->PlayGetCoinSound();
    const double amount = earnings * GameDataManager::instance->CoinRatio();
    GameDataManager::instance->AddCoins(amount);
    BoardObjectManager::instance->PlayAddCoinsAni(gameObject().position(), amount);
}

void Jewel::BackToZero() {
    SoundManager::instance->PlayUnswapSound();
    SetOrder();
    // The pulse resumes after the glide home, not before, because JewelAniPlay kills the tweens on
    // this object and would stop the glide.
    T::MoveLocal(gameObject(), {0, 0, 0}, 0.1).OnComplete([this] { JewelAniPlay(); });
}

bool Jewel::NearSellSpot() const {
    const Engine::GameObject* spot = MainUIManager::instance->DeleteBtnPos;
    return spot && Engine::Distance2D(gameObject().position(), spot->position()) < 0.5f;
}

void Jewel::OnMouseDrag() {
    if (UIManager::instance->blockTapJewel() || settling || !setPillow) return;
    StopAnimations();
    PillowsManager::instance->SetMergeBG(level);
    auto& rt = Engine::Runtime::Get();
    Engine::Vec3 point = rt.ScreenToWorld(rt.input.mousePosition());
    point.z = 0;
    AligningFrameManager& frame = *AligningFrameManager::instance;
    frame.AligningFrameObj->SetPosition(point);
    frame.ShowFrame();
    gameObject().SetPosition(point);
    jewelImg->sortingOrder = kDragOrder;
    if (NearSellSpot())
        frame.ShowSellBag();
    else
        frame.HideSellBag();
}

void Jewel::OnMouseUp() {
    if (UIManager::instance->blockTapJewel() || settling || !setPillow) return;
    const PlayerAction action;
    Drop();
}

void Jewel::Drop() {
    PillowsManager& board = *PillowsManager::instance;
    AligningFrameManager::instance->HideFrame();
    const Engine::Vec3 at = gameObject().position();
    Pillow* target = board.GetNearestPillow(at.x, at.y);
    if (!target || target == setPillow) {
        // A sale needs both the drop near the sack and the sack shown; otherwise the jewel glides
        // home.
        if (NearSellSpot() && MainUIManager::instance->DeleteBtn->activeInHierarchy()) {
            if (SellConfirm::IsAmongTheBest(*this)) {
                BackToZero();  // home while the player is asked
                SellConfirm::instance->Ask(*setPillow);
            } else {
                SellOnTheSack();
            }
        } else {
            BackToZero();
        }
        GameDataManager::instance->SaveJewelAndBoxData();
    } else if (target->IsEmpty()) {
        MoveTo(*target);
    } else if (Jewel* other = target->GetJewel(); other && !other->settling) {
        // Two jewels of the top level have nothing to merge into, so they swap like an unequal
        // pair.
        if (other->level != level || level == TopLevel())
            SwapWith(*other);
        else
            Merge(*other, *target);
    } else {
        BackToZero();  // a gift box, a jewel being born, or a slot whose jewel is leaving in a merge
    }
    MainUIManager::instance->ResetEarningSpeedText();
    board.SetNormalBG();
    SetOrder();
}

void Jewel::SettleOn(Pillow& slot) {
    setPillow = &slot;
    gameObject().SetParent(&slot.gameObject());
    gameObject().localPosition = {};
    SetOrder();
    JewelAniPlay();
}

void Jewel::MoveTo(Pillow& target) {
    // Clears the slot being left, so it must come before SettleOn replaces setPillow.
    setPillow->SetNormalBG();
    SettleOn(target);
    GameDataManager::instance->SaveJewelAndBoxData();
}

void Jewel::SwapWith(Jewel& other) {
    Pillow& mine = *setPillow;
    Pillow& theirs = *other.setPillow;
    SettleOn(theirs);
    other.SettleOn(mine);
    GameDataManager::instance->SaveJewelAndBoxData();
}

// The merge is decided in this frame: the two jewels leave the board, the new one is on the target slot and in
// the board text, and the experience is given. The animation that follows only shows it.
void Jewel::Merge(Jewel& other, Pillow& target) {
    GameDataManager& data = *GameDataManager::instance;
    const int oldLevel = level;
    // Read before other goes to the pool, from where SpawnAJewel may take the same object as the
    // new jewel. Past that point other must not be used.
    const Engine::Vec3 mergeAt = other.gameObject().position();
    MissionManager::instance->AddMissionNum(MissionData::kMerges);
    Recover::instance->SetInPool(other.gameObject());
    // The old level, counted from 1, is the table index of the next one: two jewels of level 3 ask
    // for index 3, the row of level 4. SpawnAJewel starts the pulse and ArriveFromMerge replaces
    // it, so the new jewel earns nothing until it has popped in.
    Jewel& born = BoardObjectManager::instance->SpawnAJewel(oldLevel, target, false);
    born.SetOrder();
    born.ArriveFromMerge(kMergeSeconds);
    gameObject().SetPosition(target.gameObject().position());
    LeaveBoardForMerge();
    JewelAniMerge();
    const double bornEarnings = born.earnings;
    // This tween is also the timer that returns the merged jewel to the pool, so nothing may kill
    // it early; that is why LeaveBoardForMerge and JewelAniMerge shut out input first.
    T::Scale(gameObject(), 1.0f, kMergeSeconds).OnComplete([this, mergeAt, bornEarnings] {
        Recover::instance->SetInPool(gameObject());
        BoardObjectManager::instance->CelebrateMerge(mergeAt, bornEarnings);
        MainUIManager::instance->ResetEarningSpeedText();
    });
    // True the first time a level is made: with lastUnlock 3, merging level 3 raises it to 4.
    if (data.lastUnlock < oldLevel + 1) {
        ++data.lastUnlock;
        data.BestUnlockAdd();
        HomeController::instance->ShowMergeNewJewel(oldLevel - 1);
    } else {
        SoundManager::instance->PlayMergeSound();
    }
    PlayerLevelManager::instance->UpdateProgress(MergeExperience(oldLevel));
    PillowsManager::instance->SetNormalBG();
    target.SetNormalBG();
    data.SaveJewelAndBoxData();
    GuideManager::instance->MergeStep();
}

// The merging jewel plays its animation beside the slots, no longer on its own slot; that slot stays taken
// until the animation has run.
void Jewel::LeaveBoardForMerge() {
    Pillow& from = *setPillow;
    from.SetNormalBG();
    from.Reserve(kMergeSeconds);
    // The world position is kept across the change of parent, so the jewel stays over the merge
    // slot where Merge put it.
    const Engine::Vec3 at = gameObject().position();
    gameObject().SetParent(from.gameObject().parent());
    gameObject().SetPosition(at);
    setPillow = nullptr;
}

void Jewel::JewelAniMerge() {
    jewelImg->enabled = false;
    SetGrabbable(false);
    // The copies part only as far as keeps both over the merge slot while the jewel grows to full size.
    const float offsets[] = {-kMergeSpread, kMergeSpread};
    Engine::GameObject* copies[] = {jewelCell01, jewelCell02};
    for (int i = 0; i < 2; ++i) {
        Engine::GameObject& copy = *copies[i];
        copy.SetActive(true);
        const Engine::Vec3 home = copy.localPosition;
        // Out 0.2 seconds and back 0.2, which ends within the 0.45 of the merge, before the jewel
        // is pooled.
        T::MoveLocal(copy, home + Engine::Vec3{offsets[i], 0, 0}, 0.2).OnComplete([&copy, home] {
            T::MoveLocal(copy, home, 0.2).OnComplete([&copy] { copy.SetActive(false); });
        });
    }
}

void Jewel::SellOnTheSack() {
    gameObject().SetPosition(MainUIManager::instance->DeleteBtnPos->position());
    setPillow->SetNormalBG();
    SellJewel();
    MissionManager::instance->AddMissionNum(MissionData::kSales);
}

void Jewel::SellJewel() {
    if (!MainUIManager::instance->DeleteBtn->activeInHierarchy()) return;
    SoundManager::instance->PlayGetCoinSound();
    // level counts from 1 and the table from 0.
    const JewelData& row = ConfigManager::instance->JewelDataList[level - 1];
    GameDataManager::instance->AddStones(row.stone0, row.stone1, row.stone2, row.stone3, row.stone4, row.stone5,
                                         row.stone6);
    FlyAniManager::instance->CreateItemList(1, row.stone0, row.stone1, row.stone2, row.stone3, row.stone4, row.stone5,
                                            row.stone6);
    Recover::instance->SetInPool(gameObject());
}

}  // namespace Quillon::Lustra

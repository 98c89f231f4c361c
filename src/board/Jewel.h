#pragma once
#include <cstdint>

#include "platform/GameObject.h"
#include "platform/Graphics.h"

namespace Quillon::Lustra {

class Pillow;

// A jewel on the board: it pulses and pays while resting, and is dragged to merge, move, swap or sell.
class Jewel : public Engine::Behaviour {
public:
    int32_t level = 0;
    double earnings = 0;
    Engine::SpriteRenderer* jewelImg = nullptr;
    Engine::GameObject* jewelCell01 = nullptr;
    Engine::GameObject* jewelCell02 = nullptr;
    Pillow* setPillow = nullptr;
    // True while the jewel is being born from a merge: it is on the board (stored, counted) but cannot be picked up
    // or dropped on until its pop-in ends.
    bool settling = false;

    // One beat of the income pulse: a rest, a settle, a squeeze and its release, then the jewel pays.
    static constexpr double kRestSeconds = 0.5, kSettleSeconds = 0.01, kSqueezeSeconds = 0.1;
    static constexpr double kPulseSeconds = kRestSeconds + kSettleSeconds + 2 * kSqueezeSeconds;  // 0.71
    // What a jewel paying `perPulse` at every beat earns in a second.
    static constexpr double PerSecond(double perPulse) { return perPulse / kPulseSeconds; }

    static constexpr int kDragOrder = 100;
    static constexpr int kOrderAboveSlot = 20;

    void OnEnable() override;
    void OnDisable() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    void JewelAniPlay();
    void AniJewelShow();
    void SetOrder();
    void GetCoins();
    void BackToZero();
    void SellJewel();
    // Dropped on the sack: the sale, counted for the sales mission.
    void SellOnTheSack();
    void JewelAniMerge();
    // The jewel a merge makes: on its slot at once, shown when the merge animation has run.
    void ArriveFromMerge(double delay);

private:
    void ResetPieces();
    void SetGrabbable(bool grabbable);
    Engine::Routine Pulse();
    Engine::Routine PopIn(double hidden);
    void StopAnimations();
    void Drop();
    void MoveTo(Pillow& target);
    void SwapWith(Jewel& other);
    void Merge(Jewel& other, Pillow& target);
    void LeaveBoardForMerge();
    void SettleOn(Pillow& slot);
    bool NearSellSpot() const;
};

}  // namespace Quillon::Lustra

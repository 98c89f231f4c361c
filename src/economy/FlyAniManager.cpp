/*
 * Runs each reward icon as its own routine: a short random wait, a pop outwards from the start
 * point, a pause, then the flight to the target and the return to the pool. CreateItem and
 * CreateItemList write the shared start, end and kind fields before spawning, and their icons read
 * those fields while under way. CreateItemFrom leaves the shared fields alone and gives its icons
 * a path of their own.
 */
#include "economy/FlyAniManager.h"

#include <algorithm>

#include "board/Recover.h"
#include "economy/SpeedX2Dialog.h"
#include "economy/UiPoint.h"
#include "platform/Runtime.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"

namespace Quillon::Lustra {

namespace T = Engine::Tweens;

namespace {

constexpr int kFirstStone = 4;

Engine::Vec2 RandomInUnitCircle() {
    Engine::Random& random = Engine::Runtime::Get().random;
    // Draws points from the enclosing square until one falls inside the circle, which spreads them
    // evenly over its area.
    for (;;) {
        const Engine::Vec2 p{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1) return p;
    }
}

bool Shown(const Engine::GameObject* window) { return window && window->activeInHierarchy(); }

}  // namespace

// Where icons of a kind land; other kinds keep the current target.
Engine::Vec2 FlyAniManager::TargetOf(int kind) const {
    switch (kind) {
        case 0:
            return UiPoint::CanvasCentre(*coinPos);
        case 1:
            // The target depends on whether the speed dialog is open at the moment of the request.
            return UiPoint::CanvasCentre(Shown(SpeedX2Dialog::instance->UIObj) ? *speedUIPos : *speedPos);
        case 2:
            return UiPoint::CanvasCentre(*gemPos);
        case 3:
            return UiPoint::CanvasCentre(*starPos);
        default:
            return end;
    }
}

void FlyAniManager::CreateItem(int itemType, int aniCount) {
    start = UiPoint::CanvasCentre(*startPos);
    count = aniCount;
    SpawnType = itemType;
    // An empty list makes Flight take its picture from SpawnType.
    TypeList.clear();
    end = TargetOf(itemType);
    for (int i = 0; i < count; ++i) SpwanFlyAni(itemType);
    SoundManager::instance->PlayGetCoinSound();
}

void FlyAniManager::CreateItemFrom(int itemType, int aniCount, const Engine::GameObject& from) {
    // All icons of this request share one constant path, which lives until the last of their
    // routines ends.
    const auto path = std::make_shared<const Path>(Path{UiPoint::CanvasCentre(from), TargetOf(itemType)});
    for (int i = 0; i < aniCount; ++i) SpwanFlyAni(itemType, path);
    SoundManager::instance->PlayGetCoinSound();
}

void FlyAniManager::CreateItemList(int PosID, int Count0, int Count1, int Count2, int Count3, int Count4, int Count5,
                                   int Count6) {
    Engine::GameObject* const from[] = {startPos, deleteBtnPos, startPos};
    Engine::GameObject* const to[] = {stonePos, stonePos, treasurePos};
    // Any other PosID keeps the start and end of the previous request.
    if (PosID >= 0 && PosID <= 2) {
        start = UiPoint::CanvasCentre(*from[PosID]);
        end = UiPoint::CanvasCentre(*to[PosID]);
    }
    TypeList.clear();
    const int counts[] = {Count0, Count1, Count2, Count3, Count4, Count5, Count6};
    for (int k = 0; k < 7; ++k)
        if (counts[k] > 0) {
            SpawnType = kFirstStone + k;
            // One icon for every five stones, and one more, up to a handful: a reset's haul of thousands would
            // otherwise leave thousands of icons in the pool, every frame after slower.
            const int icons = std::min(counts[k] / 5 + 1, kMostStoneIcons);
            // 12 stones give 12 / 5 + 1 = 3 icons; from 145 stones on the cap of 30 holds.
            TypeList.insert(TypeList.end(), static_cast<size_t>(icons), kFirstStone + k);
        }
    for (const int32_t kind : TypeList) SpwanFlyAni(kind);
    SoundManager::instance->PlayGetCoinSound();
}

// None only when the scene lacks the icon's template.
Engine::GameObject* FlyAniManager::GetAniObj() {
    Engine::GameObject* pool = Recover::instance->FlyAniPool;
    // Reuses the first pooled icon and instantiates the template only when the pool is empty.
    Engine::GameObject* const taken =
        pool->childCount() > 0 ? pool->child(0) : Engine::Runtime::Get().scene.Instantiate(flyAniTemplate);
    if (!taken) return nullptr;
    Engine::GameObject& icon = *taken;
    icon.name = flyAniTemplate;
    icon.localScale = {1, 1, 1};
    icon.localPosition = {};
    icon.SetActive(true);
    return &icon;
}

void FlyAniManager::SpwanFlyAni(int kind, std::shared_ptr<const Path> own) {
    Engine::Runtime::Get().scheduler.StartRoutine(this, Flight(kind, std::move(own)));
}

// Without a path of its own, start, end and the kinds are read from the manager at each step, so a newer
// request redirects the icons still on their way.
Engine::Routine FlyAniManager::Flight(int kind, std::shared_ptr<const Path> own) {
    // These are references, so a flight without its own path sees later changes to start and end
    // after each wait.
    const Engine::Vec2& from = own ? own->start : start;
    const Engine::Vec2& to = own ? own->end : end;
    const float t = Engine::Runtime::Get().random.Range(0.0f, 0.15f);
    co_await Engine::WaitSeconds{t};
    Engine::GameObject* const taken = GetAniObj();
    if (!taken) co_return;
    Engine::GameObject& icon = *taken;
    // Reparenting takes a reused icon out of the pool, so the next request cannot pick it up while
    // it flies.
    icon.SetParent(&gameObject());
    icon.localPosition = {from.x, from.y, 0};
    icon.localScale = {1, 1, 1};
    const int shown = own || !TypeList.empty() ? kind : SpawnType;
    // An icon has one child per kind, and only the child whose index equals the kind stays
    // visible.
    for (size_t i = 0; i < icon.childCount(); ++i) icon.child(i)->SetActive(static_cast<int>(i) == shown);
    const Engine::Vec2 spread = RandomInUnitCircle();
    T::MoveLocal(icon, {from.x + spread.x * kSpread, from.y + spread.y * kSpread, 0}, 0.2);
    // The pop takes 0.2 of these seconds, so the icon rests for 0.2 + t. Reusing t widens the
    // stagger: the last leg starts 0.4 + 2t after the request, between 0.4 and 0.7 seconds.
    co_await Engine::WaitSeconds{t + 0.4};
    T::MoveLocal(icon, {to.x, to.y, 0}, 0.2).OnComplete([&icon] {
        Recover::instance->SetFlyAniInPool(icon);
        SoundManager::instance->PlayGetCoinSound();
    });
    co_await Engine::WaitSeconds{0.25};
}

}  // namespace Quillon::Lustra

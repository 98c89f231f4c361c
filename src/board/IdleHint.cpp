#include "board/IdleHint.h"

#include <cmath>
#include <numbers>

#include "board/Jewel.h"
#include "board/PillowsManager.h"
#include "core/ConfigManager.h"
#include "core/GameDataManager.h"
#include "economy/MainUIManager.h"
#include "economy/UIManager.h"
#include "platform/Runtime.h"

namespace Quillon::Lustra {

namespace {
constexpr int kTutorialOver = 5;

// A jewel at rest on its slot, which a drag could take now.
const Jewel* RestingOn(const Pillow& slot) {
    const Jewel* jewel = slot.GetJewel();
    return jewel && jewel->gameObject().activeSelf() && !jewel->settling ? jewel : nullptr;
}
}  // namespace

bool IdleHint::Quiet() {
    if (GameDataManager::instance->guide != kTutorialOver) return false;
    for (const UIManager::Window& window : UIManager::instance->windows)
        if (window.root->activeInHierarchy()) return false;
    return true;
}

// The pair of the highest level that can merge; else, on a full board that holds no gift box about to open, the
// sack (when it is shown: from five slots on).
std::vector<Engine::GameObject*> IdleHint::Target() {
    const auto& slots = PillowsManager::instance->pillowsList;
    const int top = static_cast<int>(ConfigManager::instance->JewelDataList.size());
    Pillow* first = nullptr;
    Pillow* second = nullptr;
    int best = 0;
    bool full = true;
    for (size_t i = 0; i < slots.size(); ++i) {
        const Jewel* held = slots[i]->GetJewel();
        full = full && held && held->gameObject().activeSelf();
        const Jewel* a = RestingOn(*slots[i]);
        if (!a || a->level >= top || a->level <= best) continue;
        for (size_t j = i + 1; j < slots.size(); ++j)
            if (const Jewel* b = RestingOn(*slots[j]); b && b->level == a->level) {
                first = slots[i], second = slots[j], best = a->level;
                break;
            }
    }
    if (first) return {&first->gameObject(), &second->gameObject()};
    Engine::GameObject* sack = MainUIManager::instance->DeleteBtn;
    if (full && sack->activeInHierarchy()) return {sack};
    return {};
}

void IdleHint::Update() {
    const Engine::Runtime& rt = Engine::Runtime::Get();
    const uint64_t activity = rt.input.activity();
    if (activity != lastActivity || rt.input.held() || !Quiet()) {
        lastActivity = activity;
        idleSince = rt.time();
        Stop();
        return;
    }
    if (rt.time() - idleSince < kIdleSeconds) return;
    std::vector<Engine::GameObject*> target = Target();
    if (target != pulsing) {
        Stop();
        pulsing = std::move(target);
        pulseSince = rt.time();
    }
    // A soft swell and back once a beat, from rest size.
    const double beat = std::sin(std::numbers::pi * std::fmod(rt.time() - pulseSince, kBeatSeconds) / kBeatSeconds);
    const float scale = 1 + kSwell * static_cast<float>(beat * beat);
    for (Engine::GameObject* o : pulsing) o->localScale = {scale, scale, 1};
}

void IdleHint::Stop() {
    for (Engine::GameObject* o : pulsing) o->localScale = {1, 1, 1};
    pulsing.clear();
}

}  // namespace Quillon::Lustra

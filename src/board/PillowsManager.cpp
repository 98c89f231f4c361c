/*
 * Builds the board's slots, lays them out with a camera size that depends on their number and the
 * screen ratio, and answers searches over them. A new slot starts at the holder's origin and
 * reaches its place only when a layout pass runs, either at once or as a glide. Places are
 * computed from a slot's index in pillowsList and the slot count, so adding a slot calls for a new
 * layout of the whole board. The match flag set with the merge background also widens the reach
 * within which a slot is found by position.
 */
#include "board/PillowsManager.h"

#include <cmath>
#include <sstream>

#include "board/BoardGeometry.h"
#include "board/Jewel.h"
#include "core/GameDataManager.h"
#include "economy/MainUIManager.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Tween.h"

namespace Quillon::Lustra {

namespace {

namespace T = Engine::Tweens;

constexpr double kGlideSeconds = 0.35;

struct CameraRow {
    float threshold;
    float sizes[4];  // n <= 4, 5..9, 10..12, >= 13
};
// Thresholds must not fall from row to row, because SetCameraPos lets the last row that fits win.
constexpr CameraRow kCameraRows[] = {
    {0.0f, {4.2f, 4.8f, 6, 6.5f}},    {1.5f, {4.2f, 4.8f, 6, 6.5f}},    {1.6f, {4.2f, 4.8f, 6, 6.5f}},
    {1.7f, {4.2f, 4.8f, 6, 6.5f}},    {1.8f, {4.2f, 4.8f, 6, 6.5f}},    {1.9f, {4.2f, 4.8f, 6, 6.5f}},
    {2.0f, {4.2f, 4.8f, 6, 6.5f}},    {2.1f, {4.6f, 5.8f, 6.4f, 7.2f}}, {2.2f, {4.6f, 5.8f, 6.4f, 7.4f}},
    {2.3f, {4.6f, 5.8f, 6.4f, 7.8f}},
};

std::string Number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

// The board camera follows the screen's new proportions.
void PillowsManager::OnScreenResize() {
    const auto& rt = Engine::Runtime::Get();
    SystemNum = rt.screenRatio();
    UpdatePillowPosition();
}

// Slots are appended to pillowsList without clearing it, so a second call would add a second set.
void PillowsManager::SpawnPillows() {
    for (int i = 0; i < GameDataManager::instance->pillows; ++i) SpawnNewPillow(i);
    UpdatePillowPosition();
    MainUIManager::instance->BtnCtrl();
}

// `i` has to be the slot's index in pillowsList: the ID and sorting order come from it, while the
// layout goes by list position.
void PillowsManager::SpawnNewPillow(int i) {
    Engine::GameObject* slot = Engine::Runtime::Get().scene.Instantiate(pillowCell, pillowHolder);
    slot->localPosition = {};
    slot->localRotation = 0;
    slot->localScale = {1, 1, 1};
    Pillow* pillow = slot->GetComponent<Pillow>();
    pillowsList.push_back(pillow);
    pillow->pillowID = i + 1;
    pillow->pillowImg->sortingOrder = i + 1;
}

void PillowsManager::UpdatePillowPosition() {
    const int n = static_cast<int>(pillowsList.size());
    SetCameraPos(n);
    for (int i = 0; i < n; ++i)
        pillowsList[static_cast<size_t>(i)]->gameObject().localPosition = BoardGeometry::SlotPosition(i, n);
}

void PillowsManager::GlidePillowsToPlaces() {
    const int n = static_cast<int>(pillowsList.size());
    SetCameraPos(n);
    for (int i = 0; i < n; ++i) {
        Engine::GameObject& slot = pillowsList[static_cast<size_t>(i)]->gameObject();
        T::Kill(slot);  // a glide still running starts again from where it is
        const Engine::Vec3 place = BoardGeometry::SlotPosition(i, n);
        if (i == n - 1) {
            slot.localPosition = place;
            slot.localScale = {0, 0, 0};
        } else {
            T::MoveLocal(slot, place, kGlideSeconds);
        }
        // The kill above may have cut short an earlier pop-in, so the older slots are brought to
        // full size too.
        T::Scale(slot, 1.0f, kGlideSeconds);
    }
}

void PillowsManager::SetCameraPos(int n) {
    const float s = SystemNum;
    Engine::Log::Info("!!SetCameraPos-SystemNum" + Number(s));
    const int column = n <= 4 ? 0 : (n <= 9 ? 1 : (n <= 12 ? 2 : 3));
    // There is no early exit, so each matching row overwrites the one before. With a ratio of 2.15
    // and 8 slots, column 1 gives 4.8 up to the 2.0 row, then 5.8 from the 2.1 row, which stays.
    for (const CameraRow& row : kCameraRows) {
        if (s < row.threshold) continue;
        Engine::Log::Info("initialSize-" + Number(row.sizes[0]) + " sizeThreshold1-" + Number(row.sizes[1]) +
                          " sizeThreshold2-" + Number(row.sizes[2]) + " sizeThreshold3-" + Number(row.sizes[3]));
        mainCamera->orthographicSize = row.sizes[column];
    }
    MainUIManager::instance->BtnCtrl();
}

// IsEmpty may hand a stray piece back to the pools, so this search can change the board although
// it is const.
Pillow* PillowsManager::GetEmptyPillow() const {
    for (Pillow* p : pillowsList)
        if (p->IsEmpty()) return p;
    return nullptr;
}

// IsFree changes nothing, so a slot holding a stray inactive piece counts as taken here.
int PillowsManager::EmptyPillowCount() const {
    int count = 0;
    for (const Pillow* p : pillowsList) count += p->IsFree() ? 1 : 0;
    return count;
}

Pillow* PillowsManager::GetNearestPillow(float x, float y) const {
    const Engine::Vec3 point{x, y, 0};
    // The first slot in list order within reach wins, even if a later one is closer. At a distance
    // of 0.4 a matching slot is found and a plain one is not.
    for (Pillow* p : pillowsList)
        if (Engine::Distance2D(p->gameObject().position(), point) < (p->isMatch ? 0.5f : 0.25f)) return p;
    return nullptr;
}

double PillowsManager::GetEarnNum() {
    earningPerSec = 0;
    for (const Pillow* p : pillowsList)
        if (const Jewel* jewel = p->GetJewel()) earningPerSec += jewel->earnings;
    return earningPerSec;
}

void PillowsManager::SetMergeBG(int level) {
    for (Pillow* p : pillowsList) {
        const Jewel* jewel = p->GetJewel();
        if (jewel && jewel->level == level)
            p->SetMergeBG();
        else
            p->SetNormalBG();
    }
}

void PillowsManager::SetNormalBG() {
    for (Pillow* p : pillowsList)
        if (p->gameObject().childCount() > 0) p->SetNormalBG();
}

}  // namespace Quillon::Lustra

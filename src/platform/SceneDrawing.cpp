/*
 * Turns scene state into drawing decisions: which world objects are shown and in what order, where
 * a sprite's box falls in pixels, how a button's state alters its look, and at what size a text is
 * rendered. The functions keep no state, so a caller collects the world anew for each drawing.
 */
#include "platform/SceneDrawing.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"
#include "platform/Scene.h"

namespace Engine {
namespace {

constexpr float kPressedScale = 0.94f;
constexpr Color kPressedTint{0.82f, 0.82f, 0.82f, 1};
constexpr Color kDisabledTint{0.55f, 0.55f, 0.58f, 1};

}  // namespace

void CollectWorld(const Scene& scene, std::vector<WorldItem>& items) {
    items.clear();
    size_t sequence = 0;
    for (const auto& o : scene.objects()) {
        if (o->layer != Layer::World || !o->activeInHierarchy()) continue;
        for (const auto& c : o->allComponents()) {
            if (!c->enabled) continue;
            if (const auto* s = dynamic_cast<const SpriteRenderer*>(c.get()); s && s->sprite)
                items.push_back({s->sortingOrder, sequence++, s});
            else if (const auto* t = dynamic_cast<const Text*>(c.get()); t && !t->text.empty())
                items.push_back({t->sortingOrder, sequence++, t});
            else if (const auto* p = dynamic_cast<const ParticleSystem*>(c.get()); p && !p->live().empty())
                items.push_back({p->sortingOrder, sequence++, p});
        }
    }
    // std::sort may swap equal elements, so `sequence` settles ties: of two items with the same
    // order, the one met later in the scene is drawn on top.
    std::sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
}

float WorldPixelsPerUnit(const Runtime& runtime) {
    const float size = runtime.mainCamera ? runtime.mainCamera->orthographicSize : 5;
    return static_cast<float>(runtime.screenHeight()) / (2 * size);
}

std::optional<SpriteOnScreen> PlaceSprite(const Runtime& runtime, const SpriteRenderer& sprite, float pixelsPerUnit) {
    const Vec3 scale = sprite.gameObject().lossyScale();
    const float w = sprite.size.x * std::abs(scale.x) * pixelsPerUnit,
                h = sprite.size.y * std::abs(scale.y) * pixelsPerUnit;
    if (w < 0.5f || h < 0.5f) return std::nullopt;
    const Vec2 at = runtime.WorldToScreen(sprite.gameObject().position());
    // `sprite.sprite` must not be null here; CollectWorld lists only renderers that have one.
    const Vec2 pivot = sprite.sprite->pivot;
    // The pivot is measured from the bottom while screen y runs down: a 100-pixel-high box at y
    // 500 with pivot.y 0.25 has its top at 425.
    return SpriteOnScreen{{at.x - w * pivot.x, at.y - h * (1 - pivot.y), w, h}, scale.x < 0, scale.y < 0};
}

void ApplyButtonLook(const GameObject& object, UiPlacement& place, Color& tint) {
    const auto* button = object.GetComponent<Button>();
    if (!button || !button->enabled) return;
    // Disabled wins over held, so a button switched off while pressed greys without sinking.
    if (!button->interactable) {
        tint = Times(tint, kDisabledTint);
    } else if (button->pressed) {
        place.ScaleAbout(place.laid.Center(), kPressedScale, kPressedScale);
        tint = Times(tint, kPressedTint);
    }
}

int TextPictureSize(float pixels) {
    // Rounding up keeps each rung whole: 6, 7, 8, 9, 10, 11. A text of 10.5 pixels is drawn at 11
    // and scaled down; the 0.01 slack keeps 10.005 on rung 10.
    float size = 6;
    while (size < pixels - 0.01f) size = std::ceil(size * 1.08f);
    return static_cast<int>(size);
}

}  // namespace Engine

/*
 * Turns queued pointer events into button clicks and board-piece callbacks, once per Process call.
 * A press picks its target, either a button or a piece, and that target is remembered until the
 * release, which clicks the button only if the pointer is still over it. Interface hits come from
 * walking the UI tree in drawing order, board hits from testing collider boxes in world space.
 * Pieces hear drags after the queue has been drained, so a press and release within one Process
 * call bring no drag.
 */
#include "platform/Input.h"

#include <functional>

#include "platform/Graphics.h"
#include "platform/Runtime.h"

namespace Engine {
namespace {

// Climbs from the hit object through its UI parents, so pressing a label or icon inside a button
// counts as pressing the button.
Button* OwnButton(GameObject* o) {
    for (; o && o->layer == Layer::UI; o = o->parent())
        if (auto* b = o->GetComponent<Button>()) return b;
    return nullptr;
}

// A button catches the pointer even when disabled, so a press on it does not fall through to
// whatever lies behind.
bool CatchesPointer(const GameObject& o) {
    if (o.GetComponent<Button>()) return true;
    const auto* image = o.GetComponent<Image>();
    return image && image->enabled && image->raycastTarget;
}

int SortingOrderOf(const GameObject& o) {
    const auto* r = o.GetComponentInChildren<SpriteRenderer>();
    return r ? r->sortingOrder : 0;
}

}  // namespace

void Input::PointerDown(Vec2 screen) { queue.push_back({Kind::Down, screen}); }
void Input::PointerMove(Vec2 screen) { queue.push_back({Kind::Move, screen}); }
void Input::PointerUp(Vec2 screen) { queue.push_back({Kind::Up, screen}); }

bool Input::IsClickable(const Button& button) {
    return button.enabled && button.interactable && button.gameObject().activeInHierarchy();
}

bool Input::Click(Button& button) {
    if (!IsClickable(button)) return false;
    ++clicks;
    button.Click();
    return true;
}

void Input::Process() {
    std::vector<Event> events;
    // Swapping empties the queue before any handler runs, so an event queued by a handler waits
    // for the next Process and cannot disturb this loop.
    events.swap(queue);
    for (const Event& e : events) {
        ++handled;
        position = e.screen;
        if (e.kind == Kind::Down) Press(e.screen);
        if (e.kind == Kind::Up) Release(e.screen);
    }
    // A held piece hears about the drag every frame, moved or not.
    if (down && pressedPiece && pressedPiece->activeInHierarchy())
        for (const auto& c : pressedPiece->allComponents())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->enabled) b->OnMouseDrag();
}

void Input::Press(Vec2 screen) {
    down = true;
    // Anything of the interface under the pointer shields the board behind it.
    GameObject* front = FrontMostUi(screen);
    // A front object without a clickable button leaves both targets null: a plain panel swallows
    // the press.
    pressedButton = ButtonOf(front);
    pressedPiece = front ? nullptr : PieceAt(screen);
    if (pressedButton) pressedButton->pressed = true;
}

void Input::Release(Vec2 screen) {
    down = false;
    if (pressedButton) {
        pressedButton->pressed = false;
        Button* target = pressedButton;
        // Cleared before the click, so the handler already sees this press as finished.
        pressedButton = nullptr;
        if (ButtonAt(screen) == target) Click(*target);
    }
    if (GameObject* piece = std::exchange(pressedPiece, nullptr); piece && piece->activeInHierarchy())
        for (const auto& c : piece->allComponents())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->enabled) b->OnMouseUp();
}

GameObject* Input::FrontMostUi(Vec2 screen) const {
    const auto& layout = Runtime::Get().layout;
    const Vec2 canvas = layout.ScreenToCanvas(screen);
    GameObject* front = nullptr;
    // Depth-first in drawing order, placed as drawn: the last object hit is the front-most.
    std::function<void(GameObject&, const UiPlacement&)> visit = [&](GameObject& o, const UiPlacement& place) {
        // Returning here skips the whole subtree, which is why checking activeSelf alone is enough
        // on the way down.
        if (!o.activeSelf() || o.layer != Layer::UI) return;
        if (CatchesPointer(o) && place.Contains(canvas)) front = &o;
        for (auto* c : o.children()) visit(*c, UiLayout::Place(*c, place));
    };
    for (auto* root : Runtime::Get().scene.roots())
        if (root->layer == Layer::UI) visit(*root, layout.Whole());
    return front;
}

Button* Input::ButtonOf(GameObject* front) {
    Button* button = OwnButton(front);
    return button && IsClickable(*button) ? button : nullptr;
}

Button* Input::ButtonAt(Vec2 screen) const { return ButtonOf(FrontMostUi(screen)); }

bool Input::IsInFront(const Button& button) const {
    const auto& layout = Runtime::Get().layout;
    return ButtonAt(layout.CanvasToScreen(layout.RectOf(button.gameObject()).Center())) == &button;
}

GameObject* Input::PieceAt(Vec2 screen) const {
    const Vec3 world = Runtime::Get().ScreenToWorld(screen);
    GameObject* best = nullptr;
    for (const auto& o : Runtime::Get().scene.objects()) {
        const auto* collider = o->GetComponent<Collider2D>();
        if (!collider || !collider->enabled || o->layer != Layer::World || !o->activeInHierarchy()) continue;
        const Vec3 p = o->position();
        const Vec3 s = o->lossyScale();
        // The absolute scale keeps a mirrored piece hittable: size 1 at scale -2 gives a half
        // width of 1, where a negative one would match nothing.
        const float hw = collider->size.x * std::abs(s.x) * 0.5f, hh = collider->size.y * std::abs(s.y) * 0.5f;
        if (world.x < p.x - hw || world.x > p.x + hw || world.y < p.y - hh || world.y > p.y + hh) continue;
        // On equal sorting orders the piece that comes first in the scene's list stays chosen.
        if (!best || SortingOrderOf(*o) > SortingOrderOf(*best)) best = o.get();
    }
    return best;
}

}  // namespace Engine

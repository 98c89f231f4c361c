#include "app/web/WebProbe.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "board/PillowsManager.h"
#include "localization/ISILocalization.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Runtime.h"

namespace Quillon::Lustra {
namespace {

struct FrameCost {
    long frames = 0, drawn = 0;
    double busy = 0, worst = 0, firstFrameAt = 0;
};
FrameCost cost;
std::string answer;

// "x y" of a screen point in device pixels, or empty.
const char* Point(Engine::Vec2 at) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f %.1f", static_cast<double>(at.x), static_cast<double>(at.y));
    answer = text;
    return answer.c_str();
}

// The first object named `name` among the descendants of `under`.
const Engine::GameObject* Below(const Engine::GameObject& under, const std::string& name) {
    for (const Engine::GameObject* child : under.children()) {
        if (child->name == name) return child;
        if (const Engine::GameObject* found = Below(*child, name)) return found;
    }
    return nullptr;
}

// "Window/Part": the object named Part inside the object named Window (and "Window/Part/Piece" on down); a single
// name finds the first of that name.
const Engine::GameObject* Named(const std::string& path) {
    size_t cut = path.find('/');
    const Engine::GameObject* found = Engine::Runtime::Get().scene.Find(path.substr(0, cut));
    while (found && cut != std::string::npos) {
        const size_t next = path.find('/', cut + 1);
        found = Below(*found, path.substr(cut + 1, next == std::string::npos ? std::string::npos : next - cut - 1));
        cut = next;
    }
    return found;
}

}  // namespace

void WebProbe::FrameDrawn(double milliseconds, bool drawn) {
    if (cost.frames == 0) cost.firstFrameAt = emscripten_get_now();
    ++cost.frames;
    cost.drawn += drawn ? 1 : 0;
    cost.busy += milliseconds;
    cost.worst = std::max(cost.worst, milliseconds);
}

}  // namespace Quillon::Lustra

extern "C" {

// "frames busyMs worstMs firstFrameAtMs drawn": frames run so far, their total and largest cost, when the first one
// was drawn (on the page's clock), and how many of them drew the canvas.
EMSCRIPTEN_KEEPALIVE const char* lustra_probe_frames() {
    using Quillon::Lustra::cost;
    char text[128];
    std::snprintf(text, sizeof text, "%ld %.3f %.3f %.1f %ld", cost.frames, cost.busy, cost.worst, cost.firstFrameAt,
                  cost.drawn);
    Quillon::Lustra::answer = text;
    return Quillon::Lustra::answer.c_str();
}

// Whether the object of that name ("Window/Part" for one inside a window) is shown.
EMSCRIPTEN_KEEPALIVE int lustra_probe_shown(const char* name) {
    const Engine::GameObject* object = Quillon::Lustra::Named(name);
    return object && object->activeInHierarchy() ? 1 : 0;
}

// The centre of the shown interface object of that name ("Window/Part"), or empty.
EMSCRIPTEN_KEEPALIVE const char* lustra_probe_object(const char* name) {
    Engine::Runtime& rt = Engine::Runtime::Get();
    const Engine::GameObject* object = Quillon::Lustra::Named(name);
    if (!object || !object->activeInHierarchy()) return "";
    return Quillon::Lustra::Point(rt.layout.CanvasToScreen(rt.layout.RectOf(*object).Center()));
}

// The rectangle of the shown interface object of that name on the screen, "left top right bottom" in device pixels,
// or empty.
EMSCRIPTEN_KEEPALIVE const char* lustra_probe_rect(const char* name) {
    Engine::Runtime& rt = Engine::Runtime::Get();
    const Engine::GameObject* object = Quillon::Lustra::Named(name);
    if (!object || !object->activeInHierarchy()) return "";
    const Engine::Rect box = rt.layout.ToScreen(rt.layout.RectOf(*object));
    char text[128];
    std::snprintf(text, sizeof text, "%.1f %.1f %.1f %.1f", static_cast<double>(box.x), static_cast<double>(box.y),
                  static_cast<double>(box.x + box.w), static_cast<double>(box.y + box.h));
    Quillon::Lustra::answer = text;
    return Quillon::Lustra::answer.c_str();
}

// The centre of the clickable button bound to `handler`, or empty when none is shown.
EMSCRIPTEN_KEEPALIVE const char* lustra_probe_button(const char* handler) {
    Engine::Runtime& rt = Engine::Runtime::Get();
    for (const auto& o : rt.scene.objects())
        if (auto* b = o->GetComponent<Engine::Button>(); b && b->handler == handler && Engine::Input::IsClickable(*b))
            return Quillon::Lustra::Point(rt.layout.CanvasToScreen(rt.layout.RectOf(*o).Center()));
    return "";
}

// The name of the language the game's texts are shown in.
EMSCRIPTEN_KEEPALIVE const char* lustra_probe_language() {
    Quillon::Lustra::answer = Quillon::Localization::NameOf(Quillon::Localization::ISILocalization::CurrentLanguage());
    return Quillon::Lustra::answer.c_str();
}

// The centre of the piece on board slot `index`, or empty when the slot holds none.
EMSCRIPTEN_KEEPALIVE const char* lustra_probe_slot(int index) {
    const auto& slots = Quillon::Lustra::PillowsManager::instance->pillowsList;
    if (index < 0 || static_cast<size_t>(index) >= slots.size()) return "";
    const Engine::GameObject* piece = slots[static_cast<size_t>(index)]->gameObject().child(0);
    if (!piece || !piece->activeInHierarchy()) return "";
    return Quillon::Lustra::Point(Engine::Runtime::Get().WorldToScreen(piece->position()));
}
}

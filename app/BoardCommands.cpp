// Driver commands that play the board as a finger would: drag, tap and button presses.
#include <charconv>
#include <ostream>

#include "app/Driver.h"
#include "app/headless/HeadlessGame.h"
#include "board/PillowsManager.h"
#include "economy/MainUIManager.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Runtime.h"

namespace Quillon::Lustra {
namespace {

// Simulated time per gesture frame. A drag takes one frame for the press, twelve for the moves and
// one for the release: 14 frames, or about 0.23 seconds of game time.
constexpr double kFrame = 1.0 / 60;
constexpr int kDragSteps = 12;

// On failure the message is already printed and the slot pointer is left untouched, so callers
// just return false.
bool SlotIndex(DriverContext& c, const std::string& text, Pillow*& slot) {
    int index = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    const auto& slots = PillowsManager::instance->pillowsList;
    // The whole text must be an integer, so "3x" is refused, and the sign is checked before the
    // value is cast to an unsigned size.
    if (error != std::errc() || end != text.data() + text.size() || index < 0 ||
        static_cast<size_t>(index) >= slots.size()) {
        c.err << "error: '" << text << "' is not a slot (0 to " << slots.size() - 1 << ")\n";
        return false;
    }
    slot = slots[static_cast<size_t>(index)];
    return true;
}

bool Coordinate(DriverContext& c, const std::string& text, float& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size()) return true;
    c.err << "error: '" << text << "' is not a board coordinate\n";
    return false;
}

// The piece's centre, where a finger would press it.
Engine::Vec3 PieceCentre(const Pillow& slot) {
    // An empty slot has no child, so its own position serves and the press still lands on that
    // slot.
    const Engine::GameObject* piece = slot.gameObject().child(0);
    return piece ? piece->position() : slot.gameObject().position();
}

// Each pointer event is followed by its own frame, so the game handles press, moves and release
// one after another instead of all at once. Screen positions are worked out anew for each event,
// after the previous frame has run. With zero steps the loop is skipped, and with it the division
// by steps.
void Gesture(HeadlessGame& game, Engine::Vec3 from, Engine::Vec3 to, int steps) {
    Engine::Runtime& rt = game.runtime();
    rt.input.PointerDown(rt.WorldToScreen(from));
    rt.Frame(kFrame);
    for (int s = 1; s <= steps; ++s) {
        // With 12 steps t runs from 1/12 to 1, so the last move already reaches the target and the
        // release happens at that same point.
        const float t = static_cast<float>(s) / static_cast<float>(steps);
        rt.input.PointerMove(rt.WorldToScreen(from + (to - from) * t));
        rt.Frame(kFrame);
    }
    rt.input.PointerUp(rt.WorldToScreen(to));
    rt.Frame(kFrame);
}

bool Drag(DriverContext& c, const std::vector<std::string>& args) {
    Pillow* from = nullptr;
    // SlotIndex reports its own error, so the usage line below is printed only for a wrong
    // argument count.
    if (args.size() < 2 || args.size() > 3 || !SlotIndex(c, args[0], from)) {
        if (args.size() < 2 || args.size() > 3) c.err << "error: drag A B | drag A sell | drag A X Y\n";
        return false;
    }
    Engine::Vec3 to;
    if (args.size() == 3) {
        // Three arguments are always read as coordinates, so "sell" is recognised only in the
        // two-argument form.
        if (!Coordinate(c, args[1], to.x) || !Coordinate(c, args[2], to.y)) return false;
    } else if (args[1] == "sell") {
        to = MainUIManager::instance->DeleteBtnPos->position();
    } else {
        Pillow* target = nullptr;
        if (!SlotIndex(c, args[1], target)) return false;
        // The drop aims at the slot itself, not at the piece in it.
        to = target->gameObject().position();
    }
    // The depth of the button or slot is dropped, so that every form of the command ends its drag
    // on the plane z = 0.
    to.z = 0;
    Gesture(c.game, PieceCentre(*from), to, kDragSteps);
    return true;
}

bool Tap(DriverContext& c, const std::vector<std::string>& args) {
    Pillow* slot = nullptr;
    if (args.size() != 1) {
        c.err << "error: tap takes one slot\n";
        return false;
    }
    if (!SlotIndex(c, args[0], slot)) return false;
    const Engine::Vec3 at = PieceCentre(*slot);
    // The same point twice with no steps is a press and a release, two frames in all.
    Gesture(c.game, at, at, 0);
    return true;
}

bool Press(DriverContext& c, const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2) {
        c.err << "error: press Class.Method [CELL]\n";
        return false;
    }
    int cell = 0;
    if (args.size() == 2) {
        const auto [end, error] = std::from_chars(args[1].data(), args[1].data() + args[1].size(), cell);
        if (error != std::errc() || end != args[1].data() + args[1].size() || cell < 0) {
            c.err << "error: '" << args[1] << "' is not a cell index\n";
            return false;
        }
    }
    const std::vector<Engine::Button*>& matches = c.game.runtime().scene.ButtonsRunning(args[0]);
    if (matches.empty()) {
        c.err << "error: no button runs " << args[0] << "\n";
        return false;
    }
    // Without a cell, the shown button of that handler (the buy button has two forms).
    Engine::Button* button = nullptr;
    if (args.size() == 2) {
        // A cell past the end leaves the button null, which gives the notice below and not an
        // error.
        if (static_cast<size_t>(cell) < matches.size()) button = matches[static_cast<size_t>(cell)];
    } else {
        // The first match is the fallback, so a handler whose buttons are all hidden still gets a
        // notice. The loop does not stop at a hit, so the last clickable button wins.
        button = matches.front();
        for (auto* b : matches)
            if (Engine::Input::IsClickable(*b)) button = b;
    }
    const std::string named = args[0] + (args.size() == 2 ? " " + args[1] : "");
    // The null test must come first, since the later tests dereference the button. A press that
    // cannot land is a notice and the command still succeeds, so a script can try a button without
    // failing.
    if (!button || !Engine::Input::IsClickable(*button))
        c.err << "notice: " << named << " is not shown or not active\n";
    else if (!c.game.runtime().input.IsInFront(*button))  // a finger reaches only what is in front
        c.err << "notice: " << named << " is covered by something in front of it\n";
    else
        Engine::Input::Click(*button);
    return true;
}

const bool registered =
    RegisterDriverCommand("drag", Drag) && RegisterDriverCommand("tap", Tap) && RegisterDriverCommand("press", Press);

}  // namespace
}  // namespace Quillon::Lustra

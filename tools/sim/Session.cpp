/*
 * Keeps one install of the game going over many visits, with at most one running game at a time.
 * Open starts it, Advance and Do move it on, and Leave ends it, carrying the clock and the played
 * time over to the next visit. Open, Advance and Do each drop the set of button handlers already
 * read, because the screen may have changed.
 */
#include "Session.hpp"

#include <algorithm>
#include <sstream>

#include "app/Driver.h"
#include "core/GameDataManager.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/headless/HeadlessLoop.h"

namespace LustraSim {

Session::Session(std::string dataDir, std::string assetDir, int framesPerSecond)
    : dir(std::move(dataDir)), assets(std::move(assetDir)), fps(framesPerSecond) {}

Session::~Session() {
    if (game) Leave();
}

void Session::Open(double clock) {
    // Time never runs backwards: a visit planned for 10:00 after a leave at 10:05 starts at 10:05.
    nextClock = std::max(nextClock, clock);
    Quillon::Lustra::HeadlessGame::Options options;
    options.dataDir = dir;
    options.clock = nextClock;
    options.assetDir = assets;
    game = std::make_unique<Quillon::Lustra::HeadlessGame>(options);
    // The pointers in allButtons belong to the game before; a count of zero makes FindButtons
    // collect them anew.
    objectsSearched = 0;
    openedAt = nextClock;
    buttonsRead = false;
}

void Session::Leave() {
    // Both figures come from the running game, so they are taken before it goes.
    playedBefore = played();
    nextClock = clock();
    game->runtime().Quit();
    game.reset();
}

void Session::Advance(double seconds) {
    Engine::Headless::RunFrames(game->runtime(), seconds, fps);
    buttonsRead = false;
}

bool Session::Do(const std::string& line) {
    std::ostringstream out, err;
    Quillon::Lustra::DriverContext context{*game, out, err};
    std::istringstream script(line);
    const bool ok = Quillon::Lustra::RunScript(context, script);
    buttonsRead = false;
    // A command can run through and still report a problem, so any error text counts as a failure
    // too.
    return ok && err.str().empty();
}

void Session::FindButtons() const {
    // Objects are never destroyed, so the buttons are searched for again only when the scene has grown.
    const auto& objects = game->runtime().scene.objects();
    if (objects.size() == objectsSearched) return;
    allButtons.clear();
    for (const auto& o : objects)
        if (const auto* b = o->GetComponent<Engine::Button>()) allButtons.push_back(b);
    objectsSearched = objects.size();
}

// What the player can press: shown, active, and not under a window.
bool Session::Pressable(const Engine::Button& b) const {
    return Engine::Input::IsClickable(b) && game->runtime().input.IsInFront(b);
}

const std::set<std::string>& Session::Buttons() const {
    if (buttonsRead) return buttons;
    FindButtons();
    buttons.clear();
    for (const Engine::Button* b : allButtons)
        if (Pressable(*b)) buttons.insert(b->handler);
    buttonsRead = true;
    return buttons;
}

// Finding what lies in front walks the whole interface, so one question looks only at that handler's buttons.
bool Session::Shown(const std::string& handler) const {
    if (buttonsRead) return buttons.count(handler) > 0;
    FindButtons();
    return std::any_of(allButtons.begin(), allButtons.end(),
                       [&](const Engine::Button* b) { return b->handler == handler && Pressable(*b); });
}

// With 600 s from earlier visits, a visit opened at clock 1000 and now at 1090 gives 690.
double Session::played() const { return playedBefore + (game ? clock() - openedAt : 0); }

double Session::clock() const {
    return game ? Quillon::Lustra::GameDataManager::instance->GetCurrentTime() : nextClock;
}

}  // namespace LustraSim

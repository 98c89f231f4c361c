#pragma once
// One install of the game played by a bot over many visits: it starts the game on a virtual clock, acts through
// the automation driver's commands (the same pointer and button paths a player's finger takes) and leaves
// through the quit notice, so the time away is earned back by the game's own offline earnings.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/headless/HeadlessGame.h"
#include "platform/Graphics.h"

namespace LustraSim {

class Session {
public:
    // `dataDir` holds the save. The game runs at `framesPerSecond`, 60 as a phone at full rate; a slower phone
    // (30) costs half the frames, for the long runs of the test suite.
    Session(std::string dataDir, std::string assetDir, int framesPerSecond = 60);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Starts the game with its clock at `clock` (local seconds since 1970, never before the last leave): the
    // start-up sequence runs and offers offline earnings and the daily reward.
    void Open(double clock);
    // The quit notice (the full save), then the game ends.
    void Leave();
    bool open() const { return game != nullptr; }

    // Runs game time in frames, as the phone would.
    void Advance(double seconds);
    // One driver command (for example "press MainUIManager.ShowJewelShop" or "drag 3 5"); false when the driver
    // refused it or said the button was not shown.
    bool Do(const std::string& line);
    // Does the screen show a button of this handler that a press would reach?
    bool Shown(const std::string& handler) const;
    // The clickable buttons of the screen, read once; valid until the next Advance or Do.
    const std::set<std::string>& Buttons() const;

    double clock() const;  // the game's local time, seconds since 1970
    // Game time played with the game open since the first start, in seconds.
    double played() const;

private:
    void FindButtons() const;
    bool Pressable(const Engine::Button& b) const;

    std::string dir, assets;
    int fps = 60;
    double nextClock = 0;     // the clock when the game was left
    double playedBefore = 0;  // in the visits before this one
    double openedAt = 0;      // the clock when this visit began
    std::unique_ptr<Quillon::Lustra::HeadlessGame> game;
    mutable std::vector<const Engine::Button*> allButtons;
    mutable size_t objectsSearched = 0;
    mutable std::set<std::string> buttons;
    mutable bool buttonsRead = false;
};

}  // namespace LustraSim

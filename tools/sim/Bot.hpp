#pragma once
// A player, as a few habits: when they open the game, for how long, and whether they watch videos.
#include <set>
#include <string>
#include <vector>

#include "Session.hpp"

namespace LustraSim {

struct Visit {
    double hour;     // local hour of the day the game is opened
    double minutes;  // how long it stays open
};

struct Habits {
    std::string name;
    std::vector<Visit> day;  // the same visits every day
    bool watchesVideos = true;
    // Game time of play without a new jewel level after which the run is reset for its stones.
    double stallMinutes = 30;
};

// The three players of the balance runs.
Habits ActivePlayer();
Habits IdlePlayer();
Habits NoVideoPlayer();

class Bot {
public:
    Bot(Session& session, Habits habits) : s(session), h(std::move(habits)) {}
    // Keeps the game open for `seconds` of game time, playing it.
    void Play(double seconds);
    int merges() const { return merged; }

private:
    // Answers whatever dialog, form or video asks for the player; false when none did.
    bool Tend();
    bool Press(const std::string& handler);
    void Watch();
    void Calm();
    void Settle();

    bool OpenBoxes();
    bool Merge();
    bool Shop();
    bool PressCell(int level);
    bool Sell(int slot);
    void Errands();
    void TakeBoost();
    void TakeFreeRubies();
    void TakeBonus();
    void ClaimMissions();
    void VisitTreasures();
    void VisitExtraBox();

    Session& s;
    Habits h;
    std::set<std::string> watched;  // video answers given to the dialogs now open
    double nextErrands = 0;         // played seconds at which the windows of the dock are checked again
    double nextShop = 0;
    int merged = 0;
    int bestSeen = 0;  // the best jewel level of this run, and when it was first seen
    double bestSeenAt = 0;
};

}  // namespace LustraSim

#pragma once
// A player, as a few habits: when they open the game, for how long, and whether they watch videos.
#include <array>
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
    // Whether the run is ever reset for its stones (when the bot's estimate says the reset pays).
    bool resets = true;
};

// The players of the balance runs: the active one, one who never resets (the baseline every target is judged
// against), an idle one and one who never watches a video.
Habits ActivePlayer();
Habits NeverResetPlayer();
Habits IdlePlayer();
Habits NoVideoPlayer();

// The bot's estimate of what a reset pays: the treasures the stones held plus the yields would unlock in a row, and
// the income multiplier they would give.
struct ResetEstimate {
    int treasures = 0;      // unlocked after the reset
    double multiplier = 1;  // the income multiplier then (without the boost)
};
ResetEstimate EstimateReset(const std::array<long long, 7>& stones, int treasuresNow);
// The income multiplier of `treasures` unlocked treasures, as the game pays it.
double TreasureMultiplier(int treasures);

class Bot {
public:
    Bot(Session& session, Habits habits) : s(session), h(std::move(habits)) {}
    // Keeps the game open for `seconds` of game time, playing it.
    void Play(double seconds);
    int merges() const { return merged; }
    int resets() const { return resetsTaken; }
    double offlineCoins() const { return offline; }  // taken from the offline earnings offers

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
    bool VisitExtraBox(bool video);
    bool ClaimExtraBox();
    void UpgradeExtraBox();
    bool ResetPays(const std::array<long long, 7>& yields) const;
    bool TakeOfflineEarnings();

    Session& s;
    Habits h;
    std::set<std::string> watched;  // video answers given to the dialogs now open
    double nextErrands = 0;         // played seconds at which the windows of the dock are checked again
    double nextShop = 0;
    int merged = 0;
    int resetsTaken = 0;
    double offline = 0;
    int bestSeen = 0;  // the best jewel level of this run, and when it was first seen
    double bestSeenAt = 0;
    double stepBefore = 0;  // played seconds the run's last new level took to come after the one before
    double runStartedAt = 0;
};

}  // namespace LustraSim

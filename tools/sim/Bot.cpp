#include "Bot.hpp"

#include <algorithm>

#include "Board.hpp"
#include "core/GameDataManager.h"
#include "economy/JewelShop.h"
#include "economy/ShopJewelCell.h"
#include "economy/UIManager.h"
#include "platform/Graphics.h"
#include "platform/Input.h"

namespace LustraSim {

using Quillon::Lustra::GameDataManager;
using Quillon::Lustra::JewelShop;

Habits ActivePlayer() {
    // Morning, lunch, the way home and the evening: an hour a day in four sittings.
    return {"active", {{8, 15}, {12.5, 10}, {18, 20}, {22, 15}}, true, 30};
}

Habits IdlePlayer() { return {"idle", {{9, 3}, {21, 3}}, true, 30}; }

Habits NoVideoPlayer() {
    Habits h = ActivePlayer();
    h.name = "no-video";
    h.watchesVideos = false;
    return h;
}

namespace {

constexpr double kVideoSeconds = 5.5;  // a little longer than the ad stand-in's videos
constexpr double kErrandSeconds = 60;  // how often the dock's windows are looked into
constexpr double kLook = 0.25;         // a glance at the screen between two taps

// The answers a player gives to what opens by itself, in the order they are looked for; `video` answers are
// given only by players who watch videos, and only once per dialog.
struct Answer {
    const char* handler;
    bool video;
};
constexpr Answer kAnswers[] = {
    {"AdConsent.Agree", false},
    {"RateUsManger.BtnNever", false},
    {"DailyRewardManager.BtnReward", false},
    {"OfflineEarning.DoubleClaimClick", true},
    {"OfflineEarning.ClaimClick", false},
    {"LevelUpBonus.ClaimClick", false},
    {"Lustra.UIHide", false},
    {"MissionRewardAnime.BtnShowVideo", true},
    {"MissionRewardAnime.UIHide", false},
    {"ExploitRewardAnime.BtnShowVideo", true},
    {"ExploitRewardAnime.UIHide", false},
};

bool AnyWindow() {
    const auto& windows = Quillon::Lustra::UIManager::instance->windows;
    return std::any_of(windows.begin(), windows.end(), [](const auto& w) { return w.root->activeInHierarchy(); });
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

bool Bot::Press(const std::string& handler) {
    if (!s.Shown(handler.substr(0, handler.find(' '))) || !s.Do("press " + handler)) return false;
    s.Advance(kLook);
    return true;
}

// Lets a video run to its end, or closes it at once for a player who does not watch.
void Bot::Watch() {
    if (!s.Shown("AdVideo.Close")) return;
    if (!h.watchesVideos) {
        s.Do("press AdVideo.Close");
        return;
    }
    s.Advance(kVideoSeconds);
    s.Do("video earn");
    s.Advance(kLook);
}

bool Bot::Tend() {
    if (s.Shown("AdVideo.Close")) {
        Watch();
        return true;
    }
    for (const Answer& a : kAnswers) {
        if (a.video && (!h.watchesVideos || watched.count(a.handler))) continue;
        if (!Press(a.handler)) continue;
        if (a.video) {
            watched.insert(a.handler);
            Watch();
        } else {
            watched.clear();
        }
        return true;
    }
    return false;
}

// Answers what a press brought up (a reward dialog, a video) while the bot's own window stays open.
// A timed animation over everything (a reward flying in, a treasure opening) has no button: the player waits it out.
void Bot::Calm() {
    for (int glances = 0, looks = 0; glances < 6 && looks < 400; ++looks) {
        if (Tend()) {
            glances = 0;
            continue;
        }
        s.Advance(kLook);
        glances = s.Buttons().empty() ? 0 : glances + 1;
    }
}

// Answers dialogs until the board is free again; a window nobody answers within 20 s is closed.
void Bot::Settle() {
    for (int glances = 0; glances < 80;) {
        if (Tend()) {
            glances = 0;
            continue;
        }
        if (!AnyWindow()) return;
        s.Advance(kLook);
        ++glances;
    }
    const std::set<std::string> shown = s.Buttons();
    for (const std::string& handler : shown)
        if (EndsWith(handler, ".UIHide") || EndsWith(handler, ".HideWindow")) Press(handler);
}

bool Bot::OpenBoxes() {
    const std::vector<Piece> board = ReadBoard();
    for (size_t i = 0; i < board.size(); ++i)
        if (board[i].box) return s.Do("tap " + std::to_string(i));
    return false;
}

bool Bot::Merge() {
    int from = 0, to = 0;
    const std::vector<Piece> before = ReadBoard();
    if (!FindPair(before, from, to)) return false;
    s.Do("drag " + std::to_string(from) + " " + std::to_string(to));
    s.Advance(kLook);
    // A merge leaves the dragged jewel's slot empty and a higher jewel where it was dropped.
    const std::vector<Piece> after = ReadBoard();
    const auto f = static_cast<size_t>(from), t = static_cast<size_t>(to);
    if (after[f].jewel == 0 && after[t].jewel > before[t].jewel) ++merged;
    return true;
}

bool Bot::PressCell(int level) {
    const Engine::Button& buy = *JewelShop::instance->JewelCellList[static_cast<size_t>(level - 1)]->buyBtn;
    // The shop shows six cells a page: page up, then down, until the cell's button shows.
    for (int page = 0; page < 10 && !Engine::Input::IsClickable(buy) && s.Do("press ListLayout.PageUp"); ++page) {
    }
    for (int page = 0; page < 10 && !Engine::Input::IsClickable(buy) && s.Do("press ListLayout.PageDown"); ++page) {
    }
    return Press("ShopJewelCell.SetBtnIndex " + std::to_string(level - 1));
}

// Buys the best jewels the shop sells for what the player holds, into the empty slots. On a full board it sells
// the lowest jewel instead, when a jewel at least two levels above it is affordable, and buys next time.
bool Bot::Shop() {
    const GameDataManager& data = *GameDataManager::instance;
    if (data.coins < data.coinsPriceList.front() || !Press("MainUIManager.ShowJewelShop")) return false;
    s.Advance(0.5);
    bool acted = false;
    for (int best = BestAffordable(); best > 0; best = BestAffordable()) {
        const std::vector<Piece> board = ReadBoard();
        if (std::any_of(board.begin(), board.end(), [](const Piece& p) { return !p.jewel && !p.box; })) {
            // A refused purchase leaves the board as it was: stop there rather than press again.
            if (!PressCell(best) || ReadBoard() == board) break;
            acted = true;
            continue;
        }
        const int lowest = LowestJewel(board);
        if (acted || lowest < 0 || board[static_cast<size_t>(lowest)].jewel + 2 > best) break;
        Press("JewelShop.UIHide");
        Settle();
        return Sell(lowest);
    }
    Press("JewelShop.UIHide");
    Settle();
    return acted;
}

bool Bot::Sell(int slot) {
    const bool sold = s.Do("drag " + std::to_string(slot) + " sell");
    s.Advance(kLook);
    return sold && ReadBoard()[static_cast<size_t>(slot)].jewel == 0;
}

void Bot::TakeBoost() {
    if (!h.watchesVideos || GameDataManager::instance->IsSpeedX2() || !Press("MainUIManager.ShowSpeedX2")) return;
    s.Advance(0.5);
    if (Press("SpeedX2Dialog.FreeBtn")) Watch();
    Calm();
    Press("SpeedX2Dialog.UIHide");
    Settle();
}

void Bot::TakeFreeRubies() {
    if (h.watchesVideos && Press("MainUIManager.ShowAds")) Watch();
    Settle();
}

void Bot::TakeBonus() {
    if (!Press("BounsManager.UIShow")) return;
    s.Advance(0.5);
    if (h.watchesVideos && Press("BounsManager.AdsDoubleBtn")) Watch();
    Calm();
    Press("BounsManager.UIHide");
    Settle();
}

void Bot::ClaimMissions() {
    if (!Press("MainUIManager.ShowMission")) return;
    s.Advance(0.5);
    for (int mission = 0; mission < 7 && s.Shown("MissionItem.GetReward"); ++mission)
        if (s.Do("press MissionItem.GetReward " + std::to_string(mission))) {
            Calm();
            break;
        }
    Press("MissionManager.UIHide");
    Settle();
}

// Unlocks the next treasure when the stones suffice; resets a run that has stopped finding new jewel levels.
void Bot::VisitTreasures() {
    if (!Press("MainUIManager.BtnShowTreasureUI")) return;
    s.Advance(0.5);
    if (Press("TreasureManager.BtnUnlock")) s.Advance(1);
    const bool stalled = s.played() - bestSeenAt > h.stallMinutes * 60;
    if (stalled && Press("TreasureManager.BtnExploit")) {
        s.Advance(0.5);
        if (Press("ExploitManager.BtnExploit")) bestSeen = 0;
        Calm();
    }
    Press("TreasureManager.UIHide");
    Press("ExploitManager.UIHide");
    Settle();
}

void Bot::VisitExtraBox() {
    if (!Press("MainUIManager.ShowExtraBoxUI")) return;
    s.Advance(0.5);
    if (h.watchesVideos && Press("ExtraBoxManager.ShowRewardVedio")) Watch();
    if (Press("ExtraBoxManager.GetReward")) Calm();
    Press("ExtraBoxManager.UIHide");
    Settle();
}

void Bot::Errands() {
    TakeBoost();
    TakeFreeRubies();
    TakeBonus();
    ClaimMissions();
    VisitTreasures();
    VisitExtraBox();
}

void Bot::Play(double seconds) {
    const double end = s.played() + seconds;
    while (s.played() < end) {
        Settle();
        if (const int best = GameDataManager::instance->lastUnlock; best > bestSeen) {
            bestSeen = best;
            bestSeenAt = s.played();
        }
        if (OpenBoxes() || Merge()) continue;
        if (s.played() >= nextErrands) {
            Errands();
            nextErrands = s.played() + kErrandSeconds;
        }
        if (s.played() >= nextShop) {
            if (Shop()) continue;
            nextShop = s.played() + 5;
        }
        s.Advance(1);
    }
}

}  // namespace LustraSim

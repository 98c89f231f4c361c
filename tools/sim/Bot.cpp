#include "Bot.hpp"

#include <algorithm>
#include <cstdlib>

#include "Board.hpp"
#include "board/Jewel.h"
#include "board/PillowsManager.h"
#include "board/SellConfirm.h"
#include "core/ConfigManager.h"
#include "core/GameDataManager.h"
#include "economy/JewelShop.h"
#include "economy/MainUIManager.h"
#include "economy/OfflineEarning.h"
#include "economy/ShopJewelCell.h"
#include "economy/TrimNumberText.h"
#include "economy/UIManager.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "progression/ExploitManager.h"
#include "progression/ExtraBoxManager.h"

namespace LustraSim {

using Quillon::Lustra::GameDataManager;
using Quillon::Lustra::JewelShop;

Habits ActivePlayer() {
    // Morning, lunch, the way home and the evening: an hour a day in four sittings.
    return {"active", {{8, 15}, {12.5, 10}, {18, 20}, {22, 15}}, true, true};
}

Habits NeverResetPlayer() {
    Habits h = ActivePlayer();
    h.name = "no-reset";
    h.resets = false;
    return h;
}

Habits IdlePlayer() { return {"idle", {{9, 3}, {21, 3}}, true, true}; }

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
constexpr int kShopWithin = 4;         // levels below the shop's top coin level still worth buying
constexpr double kTicketsKept = 3;     // rubies held, in upgrade prices, before the extra box gets them
constexpr int kBoxTicketsFrom = 20;    // the run's best jewel from which rubies go to the box rather than the shop
constexpr double kResetHorizon = 2;    // levels to come over which a reset's income gain is weighed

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

// The number a label shows, as the player reads it; 0 when it shows none.
double ReadLabel(const Engine::Text* label) {
    return label ? Quillon::Lustra::TrimNumberText::Read(label->text).value_or(0) : 0;
}

// The least a label can stand for: a shortened one ("1.6M") is rounded to one decimal of its suffix, so it may
// stand for as little as 1.55M. A player counting on the yields to pay a treasure counts on no more than that.
double LeastOfLabel(const Engine::Text* label) {
    const double shown = ReadLabel(label);
    const double mantissa = label ? std::strtod(label->text.c_str(), nullptr) : 0;
    if (mantissa <= 0 || shown < 1000) return shown;
    return shown - 0.05 * (shown / mantissa);
}

}  // namespace

double TreasureMultiplier(int treasures) { return GameDataManager::TreasureMultiplier(treasures); }

ResetEstimate EstimateReset(const std::array<long long, 7>& stones, int treasuresNow) {
    const auto& buffs = Quillon::Lustra::ConfigManager::instance->BuffList;
    std::array<long long, 7> left = stones;
    int t = std::max(treasuresNow, 0);
    for (; static_cast<size_t>(t) < buffs.size(); ++t) {
        const auto& next = buffs[static_cast<size_t>(t)];
        bool payable = true;
        for (int k = 0; k < 7; ++k) payable = payable && left[static_cast<size_t>(k)] >= next.Stone(k);
        if (!payable) break;
        for (int k = 0; k < 7; ++k) left[static_cast<size_t>(k)] -= next.Stone(k);
    }
    return {t, TreasureMultiplier(t)};
}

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

// The offer is doubled by a video once the ad service has one ready (a moment after the start), else for its
// rubies when the doubling is worth more than ten minutes of the board's income; otherwise it is taken as it is.
// False when no button could be pressed.
bool Bot::TakeOfflineEarnings() {
    const std::string video = "OfflineEarning.DoubleClaimClick";
    if (h.watchesVideos && !watched.count(video)) {
        for (int looks = 0; looks < 24 && !s.Shown(video); ++looks) s.Advance(kLook);
        if (Press(video)) {
            watched.insert(video);  // once per offer: a video that does not pay leaves the other buttons
            Watch();
            return true;
        }
    }
    const auto& offer = *Quillon::Lustra::OfflineEarning::instance;
    const GameDataManager& data = *GameDataManager::instance;
    const double perSecond =
        Quillon::Lustra::Jewel::PerSecond(Quillon::Lustra::PillowsManager::instance->GetEarnNum() * data.CoinRatio());
    const bool paid = (data.tickets >= offer.ticketsCost && ReadLabel(offer.valueTxt) >= 600 * perSecond &&
                       Press("OfflineEarning.TicketsDoubleBtn")) ||
                      Press("OfflineEarning.ClaimClick");
    if (paid) watched.clear();
    return paid;
}

bool Bot::Tend() {
    if (s.Shown("AdVideo.Close")) {
        Watch();
        return true;
    }
    if (s.Shown("OfflineEarning.ClaimClick")) {
        const double before = GameDataManager::instance->totalCoins;
        const bool pressed = TakeOfflineEarnings();
        offline += GameDataManager::instance->totalCoins - before;
        if (pressed) return true;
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
        if (board[i].box) {
            // A box that will not open yet (it is still landing) must not hold the clock still.
            const bool tapped = s.Do("tap " + std::to_string(i));
            s.Advance(kLook);
            return tapped;
        }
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
    if (after[f].jewel == 0 && after[t].jewel > before[t].jewel) {
        ++merged;
        return true;
    }
    return false;  // the pair would not merge yet (a jewel still popping in): play on rather than drag again at once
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
    // At most a board's worth of presses a visit, whatever the shop answers.
    for (int best = BestAffordable(kShopWithin), presses = 0; best > 0 && presses < 24;
         best = BestAffordable(kShopWithin), ++presses) {
        const std::vector<Piece> board = ReadBoard();
        const auto empty = [](const std::vector<Piece>& b) {
            return std::count_if(b.begin(), b.end(), [](const Piece& p) { return !p.jewel && !p.box; });
        };
        if (const auto free = empty(board); free > 0) {
            // A purchase fills a slot; a refused one does not (boxes opening meanwhile change the board): stop
            // there rather than press again.
            if (!PressCell(best) || empty(ReadBoard()) >= free) break;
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
    // One of the best jewels is sold only once the player says so; the bot means it.
    if (Quillon::Lustra::SellConfirm::instance->IsShown()) Press("SellConfirm.BtnSell");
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
    // Several treasures may be payable at once after a reset; each opens its dialog for a few seconds.
    for (int unlocked = 0; unlocked < 6 && Press("TreasureManager.BtnUnlock"); ++unlocked) {
        s.Advance(1);
        Calm();
    }
    if (h.resets && Press("TreasureManager.BtnExploit")) {
        s.Advance(0.5);
        std::array<long long, 7> yields{};
        for (size_t k = 0; k < yields.size(); ++k)
            yields[k] = static_cast<long long>(LeastOfLabel(Quillon::Lustra::ExploitManager::instance->stoneTxt[k]));
        if (ResetPays(yields) && Press("ExploitManager.BtnExploit")) {
            ++resetsTaken;
            bestSeen = 0;
            bestSeenAt = runStartedAt = s.played();
            stepBefore = 0;
        }
        Calm();
    }
    Press("TreasureManager.UIHide");
    Press("ExploitManager.UIHide");
    Settle();
}

// A reset pays when climbing back to this run's best with the income the new treasures give, and on over the next
// levels, is expected to take less than those levels in this run: the run took its time so far at today's income
// (the climb back takes that over the gain), and each step to come is the longer of the last step and the wait so
// far. Once the table's top jewel is reached no level is left to wait for, and a treasure is the only gain left.
bool Bot::ResetPays(const std::array<long long, 7>& yields) const {
    const GameDataManager& data = *GameDataManager::instance;
    const std::array<long long, 7> held = {data.stone0, data.stone1, data.stone2, data.stone3,
                                           data.stone4, data.stone5, data.stone6};
    std::array<long long, 7> after{};
    const long long videos = h.watchesVideos ? 2 : 1;  // the reward dialog's video pays the yields again
    for (size_t k = 0; k < after.size(); ++k) after[k] = held[k] + videos * yields[k];
    const double now = TreasureMultiplier(data.TreasureBuffLevel);
    const ResetEstimate estimate = EstimateReset(after, data.TreasureBuffLevel);
    if (estimate.multiplier <= now) return false;
    if (data.lastUnlock >= static_cast<int>(Quillon::Lustra::ConfigManager::instance->JewelDataList.size()))
        return true;
    const double gain = now / estimate.multiplier;
    const double waited = s.played() - bestSeenAt, ahead = kResetHorizon * std::max(stepBefore, waited);
    const double climbBack = (bestSeenAt - runStartedAt) * gain;
    return climbBack + ahead * gain < ahead;
}

bool Bot::VisitExtraBox(bool video) {
    if (!Press("MainUIManager.ShowExtraBoxUI")) return false;
    s.Advance(0.5);
    if (video && h.watchesVideos && Press("ExtraBoxManager.ShowRewardVedio")) Watch();
    const bool claimed = Press("ExtraBoxManager.GetReward");
    if (claimed) Calm();  // the claim closes the window
    Press("ExtraBoxManager.UIHide");
    Settle();
    UpgradeExtraBox();
    return claimed;
}

// Raises the box's jewel while an upgrade is offered and payable: with stones when they suffice (only then can that
// button be pressed), else with rubies when they are plenty and the run is past its first levels (early on the
// shop's ruby jewels are worth far more than the box's). An upgrade empties the box, so it comes after the claim.
void Bot::UpgradeExtraBox() {
    // The player knows the price from the last look at the upgrade panel: no visit while it cannot be paid.
    const GameDataManager& data = *GameDataManager::instance;
    const auto& rows = Quillon::Lustra::ConfigManager::instance->JewelDataList;
    const auto row = static_cast<size_t>(std::max(data.extraJewelUnlocked, 0));
    if (data.lastUnlock - 7 < data.extraJewelUnlocked || row + 1 >= rows.size()) return;
    const int32_t stones = rows[row].extraStonesCost;
    const bool byStones =
        std::min({data.stone0, data.stone1, data.stone2, data.stone3, data.stone4, data.stone5, data.stone6}) >= stones;
    const bool byTickets =
        data.lastUnlock >= kBoxTicketsFrom && data.tickets >= kTicketsKept * rows[row].extraTicketsCost;
    if (!byStones && !byTickets) return;
    if (!Press("MainUIManager.ShowExtraBoxUI")) return;
    s.Advance(0.5);
    const auto& box = *Quillon::Lustra::ExtraBoxManager::instance;
    for (int step = 0; step < 8 && Press("ExtraBoxManager.ShowWindow"); ++step) {
        s.Advance(0.5);
        const bool upgraded = Press("ExtraBoxManager.BtnStonesLevelUp") ||
                              (byTickets && GameDataManager::instance->tickets >= ReadLabel(box.upGradeCostTxt) &&
                               Press("ExtraBoxManager.BtnTicketsLevelUp"));
        if (!upgraded) {
            Press("ExtraBoxManager.HideWindow");
            break;
        }
        s.Advance(0.5);
    }
    Press("ExtraBoxManager.UIHide");
    Settle();
}

void Bot::Errands() {
    TakeBoost();
    TakeFreeRubies();
    TakeBonus();
    ClaimMissions();
    VisitTreasures();
    VisitExtraBox(true);
}

// The extra box's badge lights when it is full: the player claims it when the board has room for its jewel.
bool Bot::ClaimExtraBox() {
    const auto* badge = Quillon::Lustra::MainUIManager::instance->ExtraJewelTipsImg;
    if (!badge || !badge->activeInHierarchy()) return false;
    const std::vector<Piece> board = ReadBoard();
    if (std::none_of(board.begin(), board.end(), [](const Piece& p) { return !p.jewel && !p.box; })) return false;
    // A claim that does not take (the window would not open) lets the clock run rather than try again at once.
    return VisitExtraBox(false);
}

void Bot::Play(double seconds) {
    const double end = s.played() + seconds;
    while (s.played() < end) {
        Settle();
        if (const int best = GameDataManager::instance->lastUnlock; best > bestSeen) {
            if (bestSeen > 0) stepBefore = s.played() - bestSeenAt;
            bestSeen = best;
            bestSeenAt = s.played();
        }
        if (OpenBoxes() || Merge() || ClaimExtraBox()) continue;
        if (s.played() >= nextErrands) {
            Errands();
            nextErrands = s.played() + kErrandSeconds;
        }
        if (s.played() >= nextShop) {
            // After a purchase or a sale the shop is looked into again soon, not at once: a full board that keeps
            // trading its lowest jewel must still let the clock run.
            const bool acted = Shop();
            nextShop = s.played() + (acted ? 2 : 5);
            if (acted) continue;
        }
        s.Advance(1);
    }
}

}  // namespace LustraSim

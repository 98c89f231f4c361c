#include "app/StateJson.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "board/GiftBox.h"
#include "board/Jewel.h"
#include "board/PillowsManager.h"
#include "core/GameDataManager.h"
#include "economy/MainUIManager.h"
#include "economy/UIManager.h"
#include "scene/Game.h"

namespace Quillon::Lustra {
namespace {

// Ordered, so the fields come out in the order scripts have always read them.
using Json = nlohmann::ordered_json;

// Whole amounts stay integers (coins 20000, not 20000.0) up to where they used to turn into exponent form;
// the rest in the shortest text that reads back as the same double.
Json Number(double v) {
    if (!std::isfinite(v)) return nullptr;
    if (v == std::trunc(v) && std::fabs(v) < 1e17) return static_cast<std::int64_t>(v);
    return v;
}

Json Numbers(const std::vector<double>& list) {
    Json json = Json::array();
    for (const double v : list) json.push_back(Number(v));
    return json;
}

Json Board() {
    Json json = Json::array();
    for (const Pillow* slot : PillowsManager::instance->pillowsList) {
        const Engine::GameObject* piece = slot->gameObject().child(0);
        const bool live = piece && piece->activeSelf();
        const Jewel* jewel = live ? piece->GetComponent<Jewel>() : nullptr;
        const GiftBox* box = live ? piece->GetComponent<GiftBox>() : nullptr;
        json.push_back({{"jewel", jewel ? jewel->level : 0}, {"box", box ? box->level + 1 : 0}});
    }
    return json;
}

Json Windows() {
    Json json = Json::array();
    for (const auto& w : UIManager::instance->windows)
        if (w.root->activeInHierarchy()) json.push_back(w.owner);
    return json;
}

// The main screen's counters as the player reads them.
Json Labels() {
    const MainUIManager& ui = *MainUIManager::instance;
    return {{"coins", ui.CoinsTxt->text},
            {"tickets", ui.TicketsTxt->text},
            {"level", ui.LevelTxt->text},
            {"income", ui.earningPerSecTxt->text},
            {"buyPrice", ui.StoneCostTxt->text}};
}

}  // namespace

std::string StateJson(Game& /*game*/) {
    const GameDataManager& d = *GameDataManager::instance;
    Json j;
    j["jewelList"] = d.jewelList;
    j["boxList"] = d.boxList;
    j["coinsPriceList"] = Numbers(d.coinsPriceList);
    j["ticketsPriceList"] = d.ticketsPriceList;
    j["extraJewelExpList"] = d.extraJewelExpList;
    j["TreasureBuffLevel"] = d.TreasureBuffLevel;
    j["guide"] = d.guide;
    j["pillows"] = d.pillows;
    j["jewelString"] = d.jewelString;
    j["boxString"] = d.boxString;
    j["coinsPriceString"] = d.coinsPriceString;
    j["ticketsPriceString"] = d.ticketsPriceString;
    j["extraJewelExpString"] = d.extraJewelExpString;
    j["playerLevel"] = d.playerLevel;
    j["levelTargetExp"] = d.levelTargetExp;
    j["levelExp"] = d.levelExp;
    j["bestUnlock"] = d.bestUnlock;
    j["lastUnlock"] = d.lastUnlock;
    j["totalCoins"] = Number(d.totalCoins);
    j["speedUpTime"] = Number(d.speedUpTime);
    j["speedUpSec"] = Number(d.speedUpSec);
    j["leavingTime"] = Number(d.leavingTime);
    j["bounsAutoShowCount"] = d.bounsAutoShowCount;
    j["extraJewelLevel"] = d.extraJewelLevel;
    j["extraJewelExp"] = d.extraJewelExp;
    j["extraJewelUnlocked"] = d.extraJewelUnlocked;
    j["exploit"] = d.exploit;
    j["tickets"] = d.tickets;
    j["coins"] = Number(d.coins);
    const int32_t stones[] = {d.stone0, d.stone1, d.stone2, d.stone3, d.stone4, d.stone5, d.stone6};
    for (int k = 0; k < 7; ++k) j["stone" + std::to_string(k)] = stones[k];
    j["lastDay"] = d.lastDay;
    j["ticketsSpeedCount"] = d.ticketsSpeedCount;
    j["dailyRewardTime"] = d.dailyRewardTime;
    j["dailyRewardCount"] = d.dailyRewardCount;
    j["dailyRewardYear"] = d.dailyRewardYear;
    j["board"] = Board();
    j["windows"] = Windows();
    j["labels"] = Labels();
    j["clock"] = Number(d.GetCurrentTime());
    // A damaged store can hold bytes that are not UTF-8: they come out as U+FFFD rather than break the line.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Quillon::Lustra

#include "app/StateJson.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "board/GiftBox.h"
#include "board/Jewel.h"
#include "board/PillowsManager.h"
#include "core/GameDataManager.h"
#include "economy/MainUIManager.h"
#include "economy/UIManager.h"
#include "scene/Game.h"

namespace Quillon::Lustra {
namespace {

// JSON writer for one flat object.
class Json {
public:
    template <class T>
    Json& Field(const std::string& name, const T& value) {
        Key(name);
        Write(value);
        return *this;
    }
    Json& Raw(const std::string& name, const std::string& json) {
        Key(name);
        out << json;
        return *this;
    }
    std::string Close() { return out.str() + "}"; }

    static std::string Quote(const std::string& s) {
        std::string q = "\"";
        for (const char c : s) {
            if (c == '"' || c == '\\') q += '\\';
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                q += buf;
                continue;
            }
            q += c;
        }
        return q + "\"";
    }
    static std::string Number(double v) {
        if (!std::isfinite(v)) return "null";
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.17g", v);
        return buf;
    }

private:
    void Key(const std::string& name) {
        out << (first ? "{" : ",") << Quote(name) << ":";
        first = false;
    }
    void Write(int32_t v) { out << v; }
    void Write(double v) { out << Number(v); }
    void Write(const std::string& v) { out << Quote(v); }
    template <class T>
    void Write(const std::vector<T>& list) {
        out << "[";
        for (size_t i = 0; i < list.size(); ++i) {
            if (i) out << ",";
            Write(list[i]);
        }
        out << "]";
    }
    std::ostringstream out;
    bool first = true;
};

std::string Board() {
    std::string json = "[";
    bool first = true;
    for (const Pillow* slot : PillowsManager::instance->pillowsList) {
        const Engine::GameObject* piece = slot->gameObject().child(0);
        const bool live = piece && piece->activeSelf();
        const Jewel* jewel = live ? piece->GetComponent<Jewel>() : nullptr;
        const GiftBox* box = live ? piece->GetComponent<GiftBox>() : nullptr;
        json += std::string(first ? "" : ",") + "{\"jewel\":" + std::to_string(jewel ? jewel->level : 0) +
                ",\"box\":" + std::to_string(box ? box->level + 1 : 0) + "}";
        first = false;
    }
    return json + "]";
}

std::string Windows() {
    std::string json = "[";
    bool first = true;
    for (const auto& w : UIManager::instance->windows)
        if (w.root->activeInHierarchy()) {
            json += (first ? "" : ",") + Json::Quote(w.owner);
            first = false;
        }
    return json + "]";
}

// The main screen's counters as the player reads them.
std::string Labels() {
    const MainUIManager& ui = *MainUIManager::instance;
    Json j;
    j.Field("coins", ui.CoinsTxt->text).Field("tickets", ui.TicketsTxt->text).Field("level", ui.LevelTxt->text);
    j.Field("income", ui.earningPerSecTxt->text).Field("buyPrice", ui.StoneCostTxt->text);
    return j.Close();
}

}  // namespace

std::string StateJson(Game& /*game*/) {
    const GameDataManager& d = *GameDataManager::instance;
    Json j;
    j.Field("jewelList", d.jewelList).Field("boxList", d.boxList).Field("coinsPriceList", d.coinsPriceList);
    j.Field("ticketsPriceList", d.ticketsPriceList).Field("extraJewelExpList", d.extraJewelExpList);
    j.Field("TreasureBuffLevel", d.TreasureBuffLevel).Field("guide", d.guide).Field("pillows", d.pillows);
    j.Field("jewelString", d.jewelString).Field("boxString", d.boxString);
    j.Field("coinsPriceString", d.coinsPriceString).Field("ticketsPriceString", d.ticketsPriceString);
    j.Field("extraJewelExpString", d.extraJewelExpString).Field("playerLevel", d.playerLevel);
    j.Field("levelTargetExp", d.levelTargetExp).Field("levelExp", d.levelExp).Field("bestUnlock", d.bestUnlock);
    j.Field("lastUnlock", d.lastUnlock).Field("totalCoins", d.totalCoins).Field("speedUpTime", d.speedUpTime);
    j.Field("speedUpSec", d.speedUpSec).Field("leavingTime", d.leavingTime);
    j.Field("bounsAutoShowCount", d.bounsAutoShowCount).Field("extraJewelLevel", d.extraJewelLevel);
    j.Field("extraJewelExp", d.extraJewelExp).Field("extraJewelUnlocked", d.extraJewelUnlocked);
    j.Field("exploit", d.exploit).Field("tickets", d.tickets).Field("coins", d.coins);
    const int32_t stones[] = {d.stone0, d.stone1, d.stone2, d.stone3, d.stone4, d.stone5, d.stone6};
    for (int k = 0; k < 7; ++k) j.Field("stone" + std::to_string(k), stones[k]);
    j.Field("lastDay", d.lastDay).Field("ticketsSpeedCount", d.ticketsSpeedCount);
    j.Field("dailyRewardTime", d.dailyRewardTime).Field("dailyRewardCount", d.dailyRewardCount);
    j.Raw("board", Board()).Raw("windows", Windows()).Raw("labels", Labels()).Field("clock", d.GetCurrentTime());
    return j.Close();
}

}  // namespace Quillon::Lustra

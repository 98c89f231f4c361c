#include "core/StoredKeys.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "core/ConfigManager.h"
#include "core/NumberText.h"

namespace Quillon::Lustra::StoredKeys {
namespace {

double Clamp(double value, const Key& key) { return std::max(key.min, std::min(value, key.max)); }

// The next boost costs 3 x count + 3 tickets, which must stay an int32.
constexpr int32_t kMostBoosts = (INT32_MAX - 3) / 3;

}  // namespace

std::vector<Key> All(const Tables& t) {
    const double slots = 4 + t.slotBonuses;
    // The extra box is upgraded while lastUnlock - 7 reaches its upgrade level, so it stops 6 below the top jewel.
    const double extraTop = std::max(0, t.jewelRows - 6);
    std::vector<Key> keys = {
        // Tutorial steps; 5 means finished.
        {"guide", Form::Integer, "0", 0, 5},
        // Four slots at the start and one more for each level-up bonus that grants one.
        {"pillows", Form::Integer, "4", 4, slots},
        // Counters and currencies are never negative and live in int32.
        {"exploit", Form::Integer, "0", 0, INT32_MAX},
        {"tickets", Form::Integer, "0", 0, INT32_MAX},
        // No income reaches 1e300, and it leaves room for any payout to be added without running to infinity.
        {"coins", Form::NumberText, "20000", 0, 1e300},
    };
    for (int k = 0; k < 7; ++k) keys.push_back({"stone" + std::to_string(k), Form::Integer, "0", 0, INT32_MAX});
    const std::vector<Key> rest = {
        // The per-level lists and the board texts are checked against the jewel table when they are parsed.
        {"extraJewelExpString", Form::Text, ""},
        // A level index the upgrades can reach.
        {"extraJewelLevel", Form::Integer, "0", 0, extraTop},
        {"extraJewelExp", Form::Integer, "0", 0, INT32_MAX},
        // Upgrades bought: one per level index the box can climb.
        {"extraJewelUnlocked", Form::Integer, "0", 0, extraTop},
        {"totalCoins", Form::NumberText, "0", 0, 1e300},
        {"jewelString", Form::Text, "0,0,0,0"},
        {"boxString", Form::Text, "0,0,0,0"},
        {"coinsPriceString", Form::Text, ""},
        {"ticketsPriceString", Form::Text, ""},
        // Levels reached whose bonus waits to be claimed; checked against the levels reached when parsed.
        {"pendingLevelUps", Form::Text, ""},
        // Jewel levels: rows of the jewel table, from 1.
        {"bestUnlock", Form::Integer, "1", 1, static_cast<double>(t.jewelRows)},
        {"lastUnlock", Form::Integer, "1", 1, static_cast<double>(t.jewelRows)},
        // Levels run from 1 to the number of level-up rows.
        {"playerLevel", Form::Integer, "1", 1, static_cast<double>(t.levelRows)},
        {"levelExp", Form::Integer, "0", 0, INT32_MAX},
        // The first level needs 10 and each one doubles it, up to the int32 limit.
        {"levelTargetExp", Form::Integer, "10", 10, INT32_MAX},
        // The remaining boost is counted in single precision, which steps whole seconds only up to 2^24 s
        // (194 days): more than a full purse of tickets buys in a day (about 52 days).
        {"speedUpSec", Form::NumberText, "0", 0, 16777216},
        // A second of the local clock, at most the last second of the year 9999 that a date can show.
        {"leavingTime", Form::NumberText, "0", 0, 253402300799},
        // The bonus offer shows once the count reaches 180 per slot, and then starts again from 0.
        {"bounsAutoShowCount", Form::Integer, "0", 0, slots * 180},
        // The bonus gift left open: 0 none, else its raises (at most five) + 1.
        {"bonusOpen", Form::Integer, "0", 0, 6},
        // Treasures unlocked: at most one per row of the buff table.
        {"TreasureBuffLevel", Form::Integer, "0", 0, static_cast<double>(t.buffRows)},
        // The local date of the last start, year_month_day: a new one resets the boost counter.
        {"lastDay", Form::Text, ""},
        {"ticketsSpeedCount", Form::Integer, "0", 0, kMostBoosts},
        {"dailyRewardTime", Form::Text, ""},
        // A streak has seven days.
        {"dailyRewardCount", Form::Integer, "0", 0, 7},
        // The year of the last daily claim, beside its month and day; 0 when a save holds none.
        {"dailyRewardYear", Form::Integer, "0", 0, 9999},
        // Switches: 0 or 1.
        {"firstLoad", Form::Integer, "0", 0, 1},
        {"Sound", Form::Integer, "1", 0, 1},
        {"Music", Form::Integer, "1", 0, 1},
        {"Notice", Form::Integer, "1", 0, 1},
        // Language names; one that names no language leaves the language as it is.
        {"userlanguage", Form::Text, "null"},
        {"___DEFAULT_LANGUAGE_PREF___", Form::Text, "English"},
        // Written at each language change and never read back.
        {"___APPLICATION_LANGUAGE___", Form::Text, ""},
        // The desktop's installation id, read by the platform layer.
        {"installId", Form::Text, ""},
        // The desktop ad stand-in's record of the consent answer: 0 none yet, 1 personalised, 2 not personalised.
        {"adConsent", Form::Integer, "0", 0, 2},
        // The rate-us window: 1 once it was offered (or never to be); the review flow's last answer, 1 done.
        {"AutoShowRate", Form::Integer, "0", 0, 1},
        {"InAppRate", Form::Integer, "0", 0, 1},
    };
    keys.insert(keys.end(), rest.begin(), rest.end());
    // Each mission's counter never falls; its level counts the five claims, its reward level the stage shown.
    for (int i = 0; i < 7; ++i) {
        const std::string n = std::to_string(i);
        keys.push_back({"missionNum" + n, Form::Integer, "0", 0, INT32_MAX});
        keys.push_back({"missionLv" + n, Form::Integer, "0", 0, 5});
        keys.push_back({"missionRLv" + n, Form::Integer, "0", 0, 4});
    }
    return keys;
}

Tables Loaded() {
    const ConfigManager& config = *ConfigManager::instance;
    const auto& bonuses = config.LevelUpBonusList;
    Tables t;
    t.jewelRows = static_cast<int32_t>(config.JewelDataList.size());
    t.levelRows = static_cast<int32_t>(bonuses.size());
    // Reaching level n grants row n - 2, so the last row is never granted.
    for (size_t row = 0; row + 1 < bonuses.size(); ++row)
        if (bonuses[row].pillow != 0) ++t.slotBonuses;
    t.buffRows = static_cast<int32_t>(config.BuffList.size());
    return t;
}

const Key& Find(const std::vector<Key>& keys, std::string_view name) {
    const auto found = std::find_if(keys.begin(), keys.end(), [name](const Key& key) { return key.name == name; });
    if (found == keys.end()) throw std::out_of_range("no stored key " + std::string(name));
    return *found;
}

int32_t ReadInt(const Engine::Prefs& prefs, const Key& key) {
    const auto fallback = static_cast<int>(NumberText::Parse(key.fallback));
    return static_cast<int32_t>(Clamp(static_cast<double>(prefs.GetInt(key.name, fallback)), key));
}

double ReadNumber(const Engine::Prefs& prefs, const Key& key) {
    return Clamp(NumberText::Parse(prefs.GetString(key.name, key.fallback)), key);
}

std::string ReadText(const Engine::Prefs& prefs, const Key& key) { return prefs.GetString(key.name, key.fallback); }

int32_t ReadInt(const Engine::Prefs& prefs, std::string_view name) { return ReadInt(prefs, Find(All({}), name)); }

std::string ReadText(const Engine::Prefs& prefs, std::string_view name) { return ReadText(prefs, Find(All({}), name)); }

}  // namespace Quillon::Lustra::StoredKeys

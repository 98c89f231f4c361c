// Hostile values in every stored key: the game starts, holds each value in its valid range and plays on.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <variant>

#include "GameHarness.h"
#include "board/SellConfirm.h"
#include "core/ConfigManager.h"
#include "core/GameDataManager.h"
#include "core/LoadingManager.h"
#include "core/StoredKeys.h"
#include "economy/BounsManager.h"
#include "economy/GetVideoRewardAnime.h"
#include "economy/OfflineEarning.h"
#include "economy/SpeedX2Dialog.h"
#include "progression/MissionItem.h"
#include "progression/MissionManager.h"
#include "services/MusicManager.h"
#include "services/RateUsManger.h"
#include "services/SettingManager.h"
#include "services/SoundManager.h"

using namespace LustraTest;
namespace Keys = Quillon::Lustra::StoredKeys;
using UniversalPlugins::CommonToolComponents::LoadingManager;
using UniversalPlugins::CommonToolComponents::MusicManager;
using UniversalPlugins::CommonToolComponents::SettingManager;
using UniversalPlugins::CommonToolComponents::SoundManager;

namespace {

using Stored = std::variant<long long, double, std::string>;

// What a damaged or tampered store may hold under any key, in each of the three column kinds.
const std::vector<Stored>& HostileValues() {
    static const std::vector<Stored> values = {
        0LL,
        -1LL,
        static_cast<long long>(INT32_MIN),
        static_cast<long long>(INT32_MAX),
        2147483648LL,
        LLONG_MIN,
        LLONG_MAX,
        1e308,
        -1e308,
        std::string(),
        std::string("-5"),
        std::string("2147483648"),
        std::string("1E2300"),
        std::string("-1e308"),
        std::string("1.7976931348623157E+308"),
        std::string("NaN"),
        std::string("-inf"),
        std::string(20000, '9'),
        std::string("\xff\xfe,\x01junk,-1,,"),
    };
    return values;
}

std::string Describe(const Stored& value) {
    if (const auto* i = std::get_if<long long>(&value)) return "integer " + std::to_string(*i);
    if (const auto* d = std::get_if<double>(&value)) return "real " + std::to_string(*d);
    const auto& text = std::get<std::string>(value);
    return "text '" + text.substr(0, 24) + (text.size() > 24 ? "...'" : "'");
}

// Writes `value` under `key` as the column kind it is, as a foreign tool editing the file would.
void WriteRaw(const std::string& path, const std::string& key, const Stored& value) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1, &stmt, nullptr),
              SQLITE_OK);
    sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (const auto* i = std::get_if<long long>(&value)) sqlite3_bind_int64(stmt, 2, *i);
    if (const auto* d = std::get_if<double>(&value)) sqlite3_bind_double(stmt, 2, *d);
    if (const auto* s = std::get_if<std::string>(&value))
        sqlite3_bind_text(stmt, 2, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

std::vector<std::string> KeyNames() {
    std::vector<std::string> names;
    for (const auto& key : Keys::All({})) names.push_back(key.name);
    return names;
}

class StoreFixture : public GameHarness {
protected:
    // The value the running game holds for each integer and number key. A switch whose picture disagrees
    // with what the game does reads as -1, outside every range.
    std::map<std::string, std::function<double()>> Held() {
        auto& d = data();
        std::map<std::string, std::function<double()>> held = {
            {"guide", [&] { return d.guide; }},
            {"pillows", [&] { return d.pillows; }},
            {"exploit", [&] { return d.exploit; }},
            {"tickets", [&] { return d.tickets; }},
            {"coins", [&] { return d.coins; }},
            {"extraJewelLevel", [&] { return d.extraJewelLevel; }},
            {"extraJewelExp", [&] { return d.extraJewelExp; }},
            {"extraJewelUnlocked", [&] { return d.extraJewelUnlocked; }},
            {"totalCoins", [&] { return d.totalCoins; }},
            {"bestUnlock", [&] { return d.bestUnlock; }},
            {"lastUnlock", [&] { return d.lastUnlock; }},
            {"playerLevel", [&] { return d.playerLevel; }},
            {"levelExp", [&] { return d.levelExp; }},
            {"levelTargetExp", [&] { return d.levelTargetExp; }},
            {"speedUpSec", [&] { return d.speedUpSec; }},
            {"leavingTime", [&] { return d.leavingTime; }},
            {"bounsAutoShowCount", [&] { return d.bounsAutoShowCount; }},
            {"TreasureBuffLevel", [&] { return d.TreasureBuffLevel; }},
            {"ticketsSpeedCount", [&] { return d.ticketsSpeedCount; }},
            {"dailyRewardCount", [&] { return d.dailyRewardCount; }},
            {"dailyRewardYear", [&] { return d.dailyRewardYear; }},
            {"AutoShowRate", [] { return Quillon::Lustra::RateUsManger::instance->num; }},
            // Written for the store's sake and never read back.
            {"InAppRate", [] { return 0; }},
            {"dailyRewardTime", [&] { return d.dailyRewardTime == "3_15" ? 0 : -1; }},
            {"firstLoad", [] { return LoadingManager::instance->firstLoad ? 0 : 1; }},
            {"Sound",
             [] {
                 const SettingManager& s = *SettingManager::instance;
                 const bool muted = SoundManager::instance->IsMuted;
                 return (s.soundBtn->sprite == s.soundoff) == muted ? !muted : -1;
             }},
            {"Music",
             [] {
                 const SettingManager& s = *SettingManager::instance;
                 const bool muted = MusicManager::instance->IsMuted;
                 return (s.musicBtn->sprite == s.musicoff) == muted ? !muted : -1;
             }},
            {"Notice",
             [] {
                 const SettingManager& s = *SettingManager::instance;
                 return s.noticeBtn->sprite == s.noticeon ? 1 : 0;
             }},
            {"ReduceMotion",
             [] {
                 const SettingManager& s = *SettingManager::instance;
                 const bool reduced = SettingManager::MotionReduced();
                 return (s.motionBtn->sprite == s.motionoff) == reduced ? reduced : -1;
             }},
            {"bonusOpen",
             [] {
                 const Quillon::Lustra::BounsManager& bonus = *Quillon::Lustra::BounsManager::instance;
                 return bonus.UIObj->activeSelf() ? bonus.TimesNum + 1 : 0;
             }},
            {"bonusButton", [] { return Quillon::Lustra::BounsManager::instance->BtnUI->activeSelf() ? 1 : 0; }},
            // The offer shown again, in the open dialog.
            {"offlineOffer",
             [] {
                 const Quillon::Lustra::OfflineEarning& offer = *Quillon::Lustra::OfflineEarning::instance;
                 return offer.UIObj->activeSelf() ? offer.value : 0;
             }},
            // The time away shown again with it.
            {"offlineAway",
             [] {
                 const Quillon::Lustra::OfflineEarning& offer = *Quillon::Lustra::OfflineEarning::instance;
                 return offer.UIObj->activeSelf() ? offer.awaySeconds : 0;
             }},
            {"offlineCounted",
             [] {
                 const Quillon::Lustra::OfflineEarning& offer = *Quillon::Lustra::OfflineEarning::instance;
                 return offer.UIObj->activeSelf() ? offer.countedSeconds : 0;
             }},
            // The sale question shown again, about a slot that holds a jewel.
            {"sellAsk",
             [] {
                 const Quillon::Lustra::SellConfirm& confirm = *Quillon::Lustra::SellConfirm::instance;
                 return confirm.IsShown() ? confirm.AskedSlot() + 1 : 0;
             }},
            {"adConsent",
             [this] {
                 const Engine::Desktop::DesktopAds& ads = game->ads();
                 return ads.PersonalisedAdsAllowed() ? 1 : ads.CanRequestAds() ? 2 : 0;
             }},
        };
        for (int k = 0; k < 7; ++k) held["stone" + std::to_string(k)] = [&d, k] { return d.Stone(k); };
        // The missions as their rows read them at start-up.
        for (size_t i = 0; i < 7; ++i) {
            const auto row = [i] { return Quillon::Lustra::MissionManager::instance->MissionList.at(i); };
            held["missionNum" + std::to_string(i)] = [row] { return row()->MNum; };
            held["missionLv" + std::to_string(i)] = [row] { return row()->Mlv; };
            held["missionRLv" + std::to_string(i)] = [row] { return row()->MRlv; };
        }
        return held;
    }

    // Every integer and number value the game holds lies in the range of its key.
    void ExpectEveryValueInRange(const std::string& context) {
        const auto held = Held();
        for (const auto& key : Keys::All(Keys::Loaded())) {
            if (key.form == Keys::Form::Text) continue;
            const auto found = held.find(key.name);
            if (found == held.end()) {
                ADD_FAILURE() << "no loaded value known for the key " << key.name;
                continue;
            }
            const double value = found->second();
            EXPECT_TRUE(std::isfinite(value) && value >= key.min && value <= key.max)
                << key.name << " holds " << value << ", outside [" << key.min << ", " << key.max << "], " << context;
        }
        // The found days: one a jewel level, each a day a date can show, none for a level never reached.
        const auto& days = data().foundDays;
        EXPECT_EQ(days.size(), static_cast<size_t>(Keys::Loaded().jewelRows)) << context;
        for (size_t i = 0; i < days.size(); ++i) {
            EXPECT_TRUE(days[i] >= 0 && days[i] <= 2932896)
                << "level " << i + 1 << " found on day " << days[i] << ", " << context;
            if (static_cast<int>(i) >= data().bestUnlock) {
                EXPECT_EQ(days[i], 0) << "level " << i + 1 << ", " << context;
            }
        }
    }

    // The found days of the first `levels` levels, as the game holds them.
    std::string FoundDaysText(int levels) {
        std::string text;
        for (int level = 1; level <= levels; ++level)
            text += (level > 1 ? "," : "") + std::to_string(data().FoundDay(level));
        return text;
    }
    static std::string ManyDays(int count, int day) {
        std::string text;
        for (int i = 0; i < count; ++i) text += (i ? "," : "") + std::to_string(day);
        return text;
    }
    // The board, the first stones and the stored sale question.
    std::string SaleText() {
        data().SaveJewelAndBoxData();
        return "jewels " + data().jewelString + ", stone0 " + std::to_string(data().Stone(0)) + ", asked " +
               std::to_string(Keys::ReadInt(Keys::sellAsk));
    }
    static int64_t StonesOfLevel(int level) {
        return Quillon::Lustra::ConfigManager::instance->JewelDataList.at(static_cast<size_t>(level - 1)).Stone(0);
    }

    // The game is left (a full save), `value` is written under `key` and the game starts again on that store.
    void RestartWith(const std::string& key, const Stored& value) {
        game->runtime().Quit();
        game.reset();
        WriteRaw(Quillon::Lustra::HeadlessGame::StorePath(dir->str()), key, value);
        Start();
    }
};

class HostileStore : public StoreFixture, public ::testing::WithParamInterface<std::string> {
protected:
    // A player's first moments: time passes, jewels are bought, the shop and the statistics are looked at.
    void Play() {
        Advance(3);
        data().AddCoins(1e6);
        Press("MainUIManager.BtnBuyStone");
        for (const char* button : {"MainUIManager.ShowJewelShop", "ShopJewelCell.SetBtnIndex", "JewelShop.UIHide",
                                   "MainUIManager.ShowCauseInfo", "CauseInfo.UIHide"}) {
            Press(button);
            Advance(0.5);
        }
    }
};

// The values follow one another on one store, so each start also loads what the run before saved.
TEST_P(HostileStore, StartWithinRangeAndPlayOn) {
    const std::string key = GetParam();
    for (const Stored& value : HostileValues()) {
        const std::string context = "after " + Describe(value) + " in " + key;
        RestartWith(key, value);
        ExpectEveryValueInRange(context);
        Play();
    }
    Restart(kClock + 60);
    ExpectEveryValueInRange("after the last save of " + key);
}

INSTANTIATE_TEST_SUITE_P(EveryStoredKey, HostileStore, ::testing::ValuesIn(KeyNames()),
                         [](const auto& tested) { return tested.param; });

// Where a value lands: the whole 64-bit integer is clamped (never cut to 32 bits), a number text beyond the
// range saturates, a value of the wrong kind reads as the default, and a switch acts as it shows.
TEST_F(StoreFixture, OutOfRangeValuesAreClampedNotWrapped) {
    const struct {
        const char* key;
        Stored stored;
        double held;
    } cases[] = {
        {"tickets", 2147483648LL, INT32_MAX},
        {"tickets", LLONG_MIN, 0},
        {"stone3", LLONG_MAX, INT32_MAX},
        {"pillows", static_cast<long long>(INT32_MAX), 20},
        {"pillows", 0LL, 4},
        {"guide", std::string("3"), 0},
        {"coins", 5LL, 20000},
        {"coins", std::string("1E2300"), 1e300},
        {"coins", std::string("1.7976931348623157E+308"), 1e300},
        {"totalCoins", std::string("-1e308"), 0},
        {"speedUpSec", std::string("1e308"), 16777216},
        {"playerLevel", LLONG_MAX, 28},
        {"levelTargetExp", -5LL, 1342177280},         // the level stays 28 from the case before
        {"dailyRewardTime", std::string("3_15"), 0},  // claimed today, so the streak holds the count
        {"dailyRewardCount", 9LL, 7},
        {"dailyRewardYear", 2026LL, 2026},
        {"dailyRewardYear", 100000LL, 9999},
        {"Sound", 7LL, 1},
        {"Music", -3LL, 0},
    };
    for (const auto& c : cases) {
        RestartWith(c.key, c.stored);
        EXPECT_EQ(Held().at(c.key)(), c.held) << c.key << " after " << Describe(c.stored);
        EXPECT_EQ(board().pillowsList.size(), static_cast<size_t>(data().pillows));
    }
}

// A key at the top of its range, then the one action that grows it: nothing wraps, and what the action is paid
// is never cut away at the next start.
TEST_F(StoreFixture, AtItsBoundAnActionNeitherWrapsNorLosesWhatWasPaid) {
    struct Case {
        const char* name;
        std::map<std::string, Stored> save;
        std::function<void()> act;
        std::function<std::string()> after;  // what must hold, the same after the action and after a restart
        std::string expected;
    };
    // Level 3 made and two level-3 jewels to merge; the found days as given.
    const auto FoundSave = [](const Stored& days) {
        return std::map<std::string, Stored>{{"foundDays", days},
                                             {"bestUnlock", 3LL},
                                             {"lastUnlock", 3LL},
                                             {"pillows", 8LL},
                                             {"jewelString", std::string("3,3,0,0,0,0,0,0")}};
    };
    const std::function<void()> merge = [&] { Drag(0, 1); };
    const std::function<std::string()> found = [&] { return FoundDaysText(5); };
    const std::function<void()> answerBoth = [&] {
        EXPECT_FALSE(Press("SellConfirm.BtnSell"));
        EXPECT_FALSE(Press("SellConfirm.BtnKeep"));
    };
    const Case cases[] = {
        // The boost's price 3 x count + 3 at its last step: bought once, then it stays at its top.
        {"a boost bought at the last price step",
         {{"ticketsSpeedCount", static_cast<long long>((INT32_MAX - 3) / 3)}, {"tickets", LLONG_MAX}},
         [&] {
             Quillon::Lustra::SpeedX2Dialog::instance->UIShow();
             Advance(1);
             EXPECT_TRUE(Press("SpeedX2Dialog.BuySpeedX2"));
             EXPECT_TRUE(Press("SpeedX2Dialog.BuySpeedX2"));
         },
         [&] {
             return "tickets " + std::to_string(data().tickets) + ", price " +
                    std::to_string(data().TicketsSpeedCost());
         },
         "tickets 1, price 2147483646"},
        // A boost that would pass the cap of 2^24 s is not sold, so nothing is paid for seconds cut away later.
        {"a boost bought near the boost-time cap",
         {{"speedUpSec", std::string("16777200")}, {"tickets", 100LL}},
         [&] {
             Quillon::Lustra::SpeedX2Dialog::instance->UIShow();
             Advance(1);
             Press("SpeedX2Dialog.BuySpeedX2");
         },
         [&] { return "tickets " + std::to_string(data().tickets); },
         "tickets 100"},
        // Rubies at their top: a reward saturates.
        {"free rubies at the top of the rubies",
         {{"tickets", static_cast<long long>(INT32_MAX) - 2}},
         [&] { Quillon::Lustra::GetVideoRewardAnime::instance->GrantFreeRubies(); },
         [&] { return "tickets " + std::to_string(data().tickets); },
         "tickets " + std::to_string(INT32_MAX)},
        // Stones at their top: a bonus gift saturates every kind.
        {"a bonus gift at the top of the stones",
         {{"stone0", static_cast<long long>(INT32_MAX) - 1}, {"bonusOpen", 1LL}, {"bestUnlock", 25LL}},
         [&] { Press("BounsManager.UIHide"); },
         [&] { return "stone0 " + std::to_string(data().Stone(0)) + ", stone1 " + std::to_string(data().Stone(1)); },
         "stone0 " + std::to_string(INT32_MAX) + ", stone1 3"},
        // Found days from a damaged or oversized text, then the merge that finds level 4: its day is today's
        // (day 20527), stored with the merge, and the days kept for levels reached stay theirs.
        {"found days as damaged text, then a new level", FoundSave(std::string("\xff\xfe,\x01junk,-1,,")), merge, found,
         "0,0,0,20527,0"},
        {"found days as a 20000-digit number, then a new level", FoundSave(std::string(20000, '9')), merge, found,
         "0,0,0,20527,0"},
        {"found days for far more levels than the table, then a new level", FoundSave(ManyDays(5000, 20000)), merge,
         found, "20000,20000,20000,20527,0"},
        // A sale question about a slot past the board or an empty one asks nothing: answering it sells nothing.
        {"a sale question about a slot past the board, then answered",
         {{"sellAsk", 20LL}, {"pillows", 8LL}, {"jewelString", std::string("1,2,3,4,5,6,7,8")}},
         answerBoth,
         [&] { return SaleText(); },
         "jewels 1,2,3,4,5,6,7,8, stone0 0, asked 0"},
        {"a sale question about an empty slot, then answered",
         {{"sellAsk", 5LL}, {"pillows", 8LL}, {"jewelString", std::string("1,2,3,0,0,0,0,8")}},
         answerBoth,
         [&] { return SaleText(); },
         "jewels 1,2,3,0,0,0,0,8, stone0 0, asked 0"},
        // A question about a jewel still there is asked again; the sale pays it once.
        {"a sale question about the best jewel, then sold",
         {{"sellAsk", 8LL}, {"pillows", 8LL}, {"jewelString", std::string("1,2,3,0,0,0,0,8")}},
         [&] { EXPECT_TRUE(Press("SellConfirm.BtnSell")); },
         [&] { return SaleText(); },
         "jewels 1,2,3,0,0,0,0,0, stone0 " + std::to_string(StonesOfLevel(8)) + ", asked 0"},
    };
    for (const auto& c : cases) {
        game->runtime().Quit();
        game.reset();
        dir = std::make_unique<LustraTest::TempDir>();
        Start();
        Advance(1);
        game->runtime().Quit();
        game.reset();
        for (const auto& [key, value] : c.save)
            WriteRaw(Quillon::Lustra::HeadlessGame::StorePath(dir->str()), key, value);
        const std::string store = Quillon::Lustra::HeadlessGame::StorePath(dir->str());
        WriteRaw(store, "guide", 5LL);
        WriteRaw(store, "dailyRewardTime", std::string("3_15"));  // claimed today: no daily window in front
        WriteRaw(store, "dailyRewardYear", 2026LL);
        Start();
        Advance(1);
        c.act();
        Advance(1);
        EXPECT_EQ(c.after(), c.expected) << c.name;
        ExpectEveryValueInRange(c.name);
        Restart(kClock + 2);
        Advance(1);
        EXPECT_EQ(c.after(), c.expected) << c.name << ", after a restart";
    }
}

}  // namespace

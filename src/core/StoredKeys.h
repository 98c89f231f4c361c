#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameDataManager.h"

namespace Quillon::Lustra::StoredKeys {

// How a value is kept in the store.
enum class Form : uint8_t {
    Integer,     // an integer column; a value beyond the range is clamped into it, never wrapped
    NumberText,  // a double as number text (core/NumberText.h)
    Text,        // free text, read as it is
};

// The sizes of the balance tables that bound some values.
struct Tables {
    int32_t jewelRows = 0;
    int32_t levelRows = 0;    // rows of the level-up bonus table, which is also the highest player level
    int32_t slotBonuses = 0;  // level-up bonuses that grant a board slot
    int32_t buffRows = 0;
};

// One end of a key's range: a fixed number, or one the balance tables decide.
struct Bound {
    double fixed = 0;
    double (*ofTables)(const Tables&) = nullptr;
    constexpr Bound(double value) : fixed(value) {}
    constexpr Bound(int value) : fixed(value) {}  // so 0 is a number, not a null function
    constexpr Bound(double (*of)(const Tables&)) : ofTables(of) {}
    double Of(const Tables& tables) const { return ofTables ? ofTables(tables) : fixed; }
};

// The field of the saved game a key loads into and saves from; none for a key its own component reads and writes.
struct Field {
    enum class Holds : uint8_t { Nothing, Integer, Number, Text, Counted };
    Holds holds = Holds::Nothing;
    int32_t GameDataManager::*integer = nullptr;
    double GameDataManager::*number = nullptr;
    std::string GameDataManager::*text = nullptr;
    int32_t& (*counted)(GameDataManager&, int) = nullptr;  // one field per copy of a counted key
    constexpr Field() = default;
    constexpr Field(int32_t GameDataManager::*f) : holds(Holds::Integer), integer(f) {}
    constexpr Field(double GameDataManager::*f) : holds(Holds::Number), number(f) {}
    constexpr Field(std::string GameDataManager::*f) : holds(Holds::Text), text(f) {}
    constexpr Field(int32_t& (*f)(GameDataManager&, int)) : holds(Holds::Counted), counted(f) {}
    constexpr bool Any() const { return holds != Holds::Nothing; }
    // The form a value of this field is stored in.
    constexpr Form StoredAs() const {
        return holds == Holds::Number ? Form::NumberText : holds == Holds::Text ? Form::Text : Form::Integer;
    }
};

// When a key bound to a field is written: with every full save, or only by the code that changes it.
enum class Saved : uint8_t { OnChange, WithEverySave };

// Every key the game keeps, named in code by these entries, so a misspelt key does not compile. A counted key
// (the stones, the missions) is one entry for its copies, stored as the name followed by the copy's index.
enum class Key : uint8_t {
    guide,
    pillows,
    exploit,
    tickets,
    coins,
    stone,
    extraJewelExpString,
    extraJewelLevel,
    extraJewelExp,
    extraJewelUnlocked,
    totalCoins,
    jewelString,
    boxString,
    coinsPriceString,
    ticketsPriceString,
    pendingLevelUps,
    bestUnlock,
    lastUnlock,
    playerLevel,
    levelExp,
    levelTargetExp,
    speedUpSec,
    leavingTime,
    bounsAutoShowCount,
    bonusOpen,
    bonusButton,
    offlineOffer,
    offlineAway,
    offlineCounted,
    TreasureBuffLevel,
    lastDay,
    ticketsSpeedCount,
    dailyRewardTime,
    dailyRewardCount,
    dailyRewardYear,
    firstLoad,
    Sound,
    Music,
    Notice,
    userlanguage,
    defaultLanguage,
    applicationLanguage,
    installId,
    adConsent,
    AutoShowRate,
    InAppRate,
    missionNum,
    missionLv,
    missionRLv,
    sellAsk,
    foundDays,
    ReduceMotion,
    count
};
using enum Key;

// One row of the table: the key, its stored name, form, value when absent, range, field and copies.
struct Row {
    Key key;
    const char* name;
    Form form;
    const char* fallback;  // written as the store would hold it
    Bound min = 0;
    Bound max = 0;
    Field field = {};
    Saved saved = Saved::OnChange;
    int copies = 1;
};

namespace Range {
// Four slots at the start and one more for each level-up bonus that grants one.
constexpr double Slots(const Tables& t) { return 4 + t.slotBonuses; }
// The bonus offer shows once the count reaches 180 per slot, and then starts again from 0.
constexpr double BonusCount(const Tables& t) { return Slots(t) * 180; }
// Jewel levels: rows of the jewel table, from 1.
constexpr double JewelRows(const Tables& t) { return t.jewelRows; }
// The extra box is upgraded while lastUnlock - 7 reaches its upgrade level, so it stops 6 below the top jewel.
constexpr double ExtraTop(const Tables& t) { return t.jewelRows > 6 ? t.jewelRows - 6 : 0; }
// Levels run from 1 to the number of level-up rows.
constexpr double LevelRows(const Tables& t) { return t.levelRows; }
// Treasures unlocked: at most one per row of the buff table.
constexpr double BuffRows(const Tables& t) { return t.buffRows; }
// Counters and currencies are never negative and live in int32.
constexpr double kCounter = INT32_MAX;
// The next boost costs 3 x count + 3 tickets, which must stay an int32.
constexpr int32_t kMostBoosts = (INT32_MAX - 3) / 3;
// The remaining boost is counted in single precision, which steps whole seconds only up to 2^24 s.
constexpr double kMostBoostSeconds = 16777216;
// A second of the local clock from 1970, at most the last second of the year 9999 that a date can show.
constexpr double kLastSecond = 253402300799.0;
// No income reaches 1e300, and it leaves room for any payout to be added without running to infinity.
constexpr double kCoins = 1e300;
}  // namespace Range

using GD = GameDataManager;
inline int32_t& StoneOf(GameDataManager& data, int kind) { return data.Stone(kind); }
constexpr Saved kEvery = Saved::WithEverySave;

// The one table of stored values. To add one: a field (if the saved game holds it), an entry above, a row here.
inline constexpr std::array<Row, static_cast<size_t>(Key::count)> kTable = {{
    // Tutorial steps; 5 means finished.
    {guide, "guide", Form::Integer, "0", 0, 5, &GD::guide},
    {pillows, "pillows", Form::Integer, "4", 4, Range::Slots, &GD::pillows},
    {exploit, "exploit", Form::Integer, "0", 0, Range::kCounter, &GD::exploit},
    {tickets, "tickets", Form::Integer, "0", 0, Range::kCounter, &GD::tickets},
    {coins, "coins", Form::NumberText, "20000", 0, Range::kCoins, &GD::coins, kEvery},
    {stone, "stone", Form::Integer, "0", 0, Range::kCounter, StoneOf, Saved::OnChange, 7},
    // The per-level lists and the board texts are checked against the jewel table when they are parsed.
    {extraJewelExpString, "extraJewelExpString", Form::Text, "", 0, 0, &GD::extraJewelExpString, kEvery},
    // A level index the upgrades can reach.
    {extraJewelLevel, "extraJewelLevel", Form::Integer, "0", 0, Range::ExtraTop, &GD::extraJewelLevel, kEvery},
    {extraJewelExp, "extraJewelExp", Form::Integer, "0", 0, Range::kCounter, &GD::extraJewelExp, kEvery},
    // Upgrades bought: one per level index the box can climb.
    {extraJewelUnlocked, "extraJewelUnlocked", Form::Integer, "0", 0, Range::ExtraTop, &GD::extraJewelUnlocked, kEvery},
    {totalCoins, "totalCoins", Form::NumberText, "0", 0, Range::kCoins, &GD::totalCoins, kEvery},
    {jewelString, "jewelString", Form::Text, "0,0,0,0", 0, 0, &GD::jewelString, kEvery},
    {boxString, "boxString", Form::Text, "0,0,0,0", 0, 0, &GD::boxString, kEvery},
    {coinsPriceString, "coinsPriceString", Form::Text, "", 0, 0, &GD::coinsPriceString, kEvery},
    {ticketsPriceString, "ticketsPriceString", Form::Text, "", 0, 0, &GD::ticketsPriceString, kEvery},
    // Levels reached whose bonus waits to be claimed; checked against the levels reached when parsed.
    {pendingLevelUps, "pendingLevelUps", Form::Text, ""},
    {bestUnlock, "bestUnlock", Form::Integer, "1", 1, Range::JewelRows, &GD::bestUnlock, kEvery},
    {lastUnlock, "lastUnlock", Form::Integer, "1", 1, Range::JewelRows, &GD::lastUnlock, kEvery},
    {playerLevel, "playerLevel", Form::Integer, "1", 1, Range::LevelRows, &GD::playerLevel},
    {levelExp, "levelExp", Form::Integer, "0", 0, Range::kCounter, &GD::levelExp, kEvery},
    // The first level needs 10 and each one doubles it, up to the int32 limit.
    {levelTargetExp, "levelTargetExp", Form::Integer, "10", 10, Range::kCounter, &GD::levelTargetExp},
    // The remaining boost is counted in single precision, which steps whole seconds only up to 2^24 s
    // (194 days): more than a full purse of tickets buys in a day (about 52 days).
    {speedUpSec, "speedUpSec", Form::NumberText, "0", 0, Range::kMostBoostSeconds, &GD::speedUpSec, kEvery},
    // A second of the local clock. The full save writes the moment of the save; the field keeps the moment the
    // last run was left.
    {leavingTime, "leavingTime", Form::NumberText, "0", 0, Range::kLastSecond, &GD::leavingTime},
    {bounsAutoShowCount, "bounsAutoShowCount", Form::Integer, "0", 0, Range::BonusCount, &GD::bounsAutoShowCount,
     kEvery},
    // The bonus gift left open: 0 none, else its raises (at most five) + 1.
    {bonusOpen, "bonusOpen", Form::Integer, "0", 0, 6},
    // The bonus button once shown and not yet pressed: 1, else 0.
    {bonusButton, "bonusButton", Form::Integer, "0", 0, 1},
    // The coins of the offline offer on display and not yet taken, else 0.
    {offlineOffer, "offlineOffer", Form::NumberText, "0", 0, Range::kCoins},
    // The seconds away the offer on display covers, and those of them it pays for (each absence counts up to
    // 40 000 s): the dialog shows both again after a restart.
    {offlineAway, "offlineAway", Form::NumberText, "0", 0, Range::kLastSecond},
    {offlineCounted, "offlineCounted", Form::NumberText, "0", 0, Range::kLastSecond},
    {TreasureBuffLevel, "TreasureBuffLevel", Form::Integer, "0", 0, Range::BuffRows, &GD::TreasureBuffLevel},
    // The local date of the last start, year_month_day: a new one resets the boost counter.
    {lastDay, "lastDay", Form::Text, "", 0, 0, &GD::lastDay},
    {ticketsSpeedCount, "ticketsSpeedCount", Form::Integer, "0", 0, Range::kMostBoosts, &GD::ticketsSpeedCount, kEvery},
    {dailyRewardTime, "dailyRewardTime", Form::Text, "", 0, 0, &GD::dailyRewardTime, kEvery},
    // A streak has seven days.
    {dailyRewardCount, "dailyRewardCount", Form::Integer, "0", 0, 7, &GD::dailyRewardCount, kEvery},
    // The year of the last daily claim, beside its month and day; 0 when a save holds none.
    {dailyRewardYear, "dailyRewardYear", Form::Integer, "0", 0, 9999, &GD::dailyRewardYear, kEvery},
    // Switches: 0 or 1.
    {firstLoad, "firstLoad", Form::Integer, "0", 0, 1},
    {Sound, "Sound", Form::Integer, "1", 0, 1},
    {Music, "Music", Form::Integer, "1", 0, 1},
    {Notice, "Notice", Form::Integer, "1", 0, 1},
    // Language names; one that names no language leaves the language as it is.
    {userlanguage, "userlanguage", Form::Text, "null"},
    {defaultLanguage, "___DEFAULT_LANGUAGE_PREF___", Form::Text, "English"},
    // Written at each language change and never read back.
    {applicationLanguage, "___APPLICATION_LANGUAGE___", Form::Text, ""},
    // The desktop's installation id, read and written by the platform layer under this name.
    {installId, "installId", Form::Text, ""},
    // The desktop ad stand-in's record of the consent answer: 0 none yet, 1 personalised, 2 not personalised;
    // kept by the platform layer under this name.
    {adConsent, "adConsent", Form::Integer, "0", 0, 2},
    // The rate-us window: 1 once it was offered (or never to be); the review flow's last answer, 1 done.
    {AutoShowRate, "AutoShowRate", Form::Integer, "0", 0, 1},
    {InAppRate, "InAppRate", Form::Integer, "0", 0, 1},
    // Each mission's counter never falls; its level counts the five claims, its reward level the stage shown.
    {missionNum, "missionNum", Form::Integer, "0", 0, Range::kCounter, {}, Saved::OnChange, 7},
    {missionLv, "missionLv", Form::Integer, "0", 0, 5, {}, Saved::OnChange, 7},
    {missionRLv, "missionRLv", Form::Integer, "0", 0, 4, {}, Saved::OnChange, 7},
    // The sale of one of the best jewels the player is asked to confirm: its slot + 1, else 0.
    {sellAsk, "sellAsk", Form::Integer, "0", 0, Range::Slots},
    // The local day each jewel level was first reached, one entry a level; checked against the levels reached
    // when parsed.
    {foundDays, "foundDays", Form::Text, "", 0, 0, &GD::foundDayString, kEvery},
    // The settings' switch that keeps the board still: no shakes, bursts or vibration. 0 or 1.
    {ReduceMotion, "ReduceMotion", Form::Integer, "0", 0, 1},
}};

constexpr const Row& RowOf(Key key) { return kTable[static_cast<size_t>(key)]; }

// Each row sits at its entry, and a field holds the form its key is stored in.
constexpr bool TableIsSound() {
    for (size_t i = 0; i < kTable.size(); ++i) {
        const Row& row = kTable[i];
        if (static_cast<size_t>(row.key) != i) return false;
        const Field& f = row.field;
        if (f.Any() && f.StoredAs() != row.form) return false;
        if ((f.holds == Field::Holds::Counted) != (f.Any() && row.copies > 1)) return false;
        if (row.saved == Saved::WithEverySave && !f.Any()) return false;
    }
    return true;
}
static_assert(TableIsSound(), "a row of the stored-key table is out of place or holds a field of another form");

// An entry checked while compiling to be stored in form F, so a value cannot go to a key of another form.
template <Form F>
struct OfForm {
    Key key;
    consteval OfForm(Key k) : key(k) {
        if (RowOf(k).form != F) throw std::logic_error("this key is stored in another form");
    }
};
using IntKey = OfForm<Form::Integer>;
using NumberKey = OfForm<Form::NumberText>;
using TextKey = OfForm<Form::Text>;

// An entry checked while compiling to be bound to a field of the saved game.
struct FieldKey {
    Key key;
    consteval FieldKey(Key k) : key(k) {
        if (!RowOf(k).field.Any()) throw std::logic_error("this key has no field in the saved game");
    }
};

// The stored name of a key, or of one copy of a counted key; `copy` is given for counted keys only.
std::string NameOf(Key key, int copy = -1);

// The tables the scene has loaded.
Tables Loaded();

// A key of the store as written, with its range for some tables (a counted key gives one per copy).
struct Stored {
    std::string name;
    Form form;
    std::string fallback;
    double min = 0;
    double max = 0;
};
// Every key the game keeps in the store, with its default and valid range for these tables.
std::vector<Stored> All(const Tables& tables);

// A stored value in its range: absent or of another form reads as the default, out of range is clamped.
// Ranges that follow the balance tables are read off the loaded tables.
int32_t ReadInt(IntKey key, int copy = -1);
double ReadNumber(NumberKey key);
std::string ReadText(TextKey key);
// Written at once (or with the action it belongs to).
void WriteInt(IntKey key, int32_t value, int copy = -1);
void WriteNumber(NumberKey key, double value);
void WriteText(TextKey key, const std::string& value);

// The fields of the saved game from the store, each in its range for these tables.
void LoadFields(GameDataManager& data, const Tables& tables);
// The fields written with every full save.
void SaveFields(GameDataManager& data);
// One field written now, as the change it holds is made (a counted key's copy is given).
void SaveField(FieldKey key, GameDataManager& data, int copy = -1);

}  // namespace Quillon::Lustra::StoredKeys

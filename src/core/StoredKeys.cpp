#include "core/StoredKeys.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "core/ConfigManager.h"
#include "core/NumberText.h"
#include "platform/Runtime.h"

namespace Quillon::Lustra::StoredKeys {
namespace {

Engine::Prefs& Store() { return Engine::Runtime::Get().prefs; }

bool FollowsTables(const Row& row) { return row.min.ofTables || row.max.ofTables; }

// The tables are read only for the ranges that follow them: the settings and texts are read by components
// that may start before the tables are loaded.
Tables TablesFor(const Row& row) { return FollowsTables(row) ? Loaded() : Tables{}; }

double Clamp(double value, const Row& row, const Tables& tables) {
    return std::max(row.min.Of(tables), std::min(value, row.max.Of(tables)));
}

int32_t ReadIntOf(const Row& row, const std::string& name, const Tables& tables) {
    const auto fallback = static_cast<int>(NumberText::Parse(row.fallback));
    return static_cast<int32_t>(Clamp(static_cast<double>(Store().GetInt(name, fallback)), row, tables));
}

double ReadNumberOf(const Row& row, const Tables& tables) {
    return Clamp(NumberText::Parse(Store().GetString(row.name, row.fallback)), row, tables);
}

std::string ReadTextOf(const Row& row) { return Store().GetString(row.name, row.fallback); }

// The copies of a row as NameOf takes them: -1 alone for a single key, 0 to copies - 1 for a counted one.
template <class Fn>
void ForEachCopy(const Row& row, Fn fn) {
    if (row.copies == 1) fn(-1);
    for (int copy = 0; row.copies > 1 && copy < row.copies; ++copy) fn(copy);
}

// The field of `row` (its copy `copy`) read from the store, in its range.
void ReadField(const Row& row, GameDataManager& data, int copy, const Tables& tables) {
    const Field& f = row.field;
    switch (f.holds) {
        case Field::Holds::Nothing:
            break;
        case Field::Holds::Integer:
            data.*f.integer = ReadIntOf(row, row.name, tables);
            break;
        case Field::Holds::Number:
            data.*f.number = ReadNumberOf(row, tables);
            break;
        case Field::Holds::Text:
            data.*f.text = ReadTextOf(row);
            break;
        case Field::Holds::Counted:
            f.counted(data, copy) = ReadIntOf(row, NameOf(row.key, copy), tables);
            break;
    }
}

// The field of `row` (its copy `copy`) written to the store as it stands.
void WriteField(const Row& row, GameDataManager& data, int copy) {
    const std::string name = NameOf(row.key, copy);
    const Field& f = row.field;
    switch (f.holds) {
        case Field::Holds::Nothing:
            break;
        case Field::Holds::Integer:
            Store().SetInt(name, data.*f.integer);
            break;
        case Field::Holds::Number:
            Store().SetString(name, NumberText::Format(data.*f.number));
            break;
        case Field::Holds::Text:
            Store().SetString(name, data.*f.text);
            break;
        case Field::Holds::Counted:
            Store().SetInt(name, f.counted(data, copy));
            break;
    }
}

}  // namespace

std::string NameOf(Key key, int copy) {
    const Row& row = RowOf(key);
    if (row.copies == 1 && copy == -1) return row.name;
    if (row.copies > 1 && copy >= 0 && copy < row.copies) return row.name + std::to_string(copy);
    throw std::out_of_range(std::string("no copy ") + std::to_string(copy) + " of the stored key " + row.name);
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

std::vector<Stored> All(const Tables& tables) {
    std::vector<Stored> keys;
    for (const Row& row : kTable)
        ForEachCopy(row, [&](int copy) {
            keys.push_back({NameOf(row.key, copy), row.form, row.fallback, row.min.Of(tables), row.max.Of(tables)});
        });
    return keys;
}

int32_t ReadInt(IntKey key, int copy) {
    const Row& row = RowOf(key.key);
    return ReadIntOf(row, NameOf(key.key, copy), TablesFor(row));
}

double ReadNumber(NumberKey key) {
    const Row& row = RowOf(key.key);
    return ReadNumberOf(row, TablesFor(row));
}

std::string ReadText(TextKey key) { return ReadTextOf(RowOf(key.key)); }

void WriteInt(IntKey key, int32_t value, int copy) { Store().SetInt(NameOf(key.key, copy), value); }
void WriteNumber(NumberKey key, double value) { Store().SetString(RowOf(key.key).name, NumberText::Format(value)); }
void WriteText(TextKey key, const std::string& value) { Store().SetString(RowOf(key.key).name, value); }

// Every value is brought into its valid range here, so the rest of the game never meets one it cannot hold.
void LoadFields(GameDataManager& data, const Tables& tables) {
    for (const Row& row : kTable) ForEachCopy(row, [&](int copy) { ReadField(row, data, copy, tables); });
}

void SaveFields(GameDataManager& data) {
    for (const Row& row : kTable)
        if (row.saved == Saved::WithEverySave) ForEachCopy(row, [&](int copy) { WriteField(row, data, copy); });
}

void SaveField(FieldKey key, GameDataManager& data, int copy) { WriteField(RowOf(key.key), data, copy); }

}  // namespace Quillon::Lustra::StoredKeys

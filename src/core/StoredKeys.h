#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Prefs.h"

namespace Quillon::Lustra::StoredKeys {

// How a value is kept in the store.
enum class Form {
    Integer,     // an integer column; a value beyond the range is clamped into it, never wrapped
    NumberText,  // a double as number text (core/NumberText.h)
    Text,        // free text, read as it is
};

// One key of the store. `fallback` is the value when the key is absent or of another form, written as
// the store would hold it; integer and number keys are brought into [min, max] when read.
struct Key {
    std::string name;
    Form form;
    std::string fallback;
    double min = 0;
    double max = 0;
};

// The sizes of the balance tables that bound some values.
struct Tables {
    int32_t jewelRows = 0;
    int32_t levelRows = 0;    // rows of the level-up bonus table, which is also the highest player level
    int32_t slotBonuses = 0;  // level-up bonuses that grant a board slot
    int32_t buffRows = 0;
};

// Every key the game keeps in the store, with its default and valid range for these tables.
std::vector<Key> All(const Tables& tables);
// The tables the scene has loaded.
Tables Loaded();
// The key of that name in `keys`; a name that is not there is a programming error (std::out_of_range).
const Key& Find(const std::vector<Key>& keys, std::string_view name);

// A stored value in its range: absent or of another form reads as the default, out of range is clamped.
int32_t ReadInt(const Engine::Prefs& prefs, const Key& key);
double ReadNumber(const Engine::Prefs& prefs, const Key& key);
std::string ReadText(const Engine::Prefs& prefs, const Key& key);
// The same by key name, for the settings and texts, whose ranges never follow the balance tables (the
// components that read them may start before the tables are loaded).
int32_t ReadInt(const Engine::Prefs& prefs, std::string_view name);
std::string ReadText(const Engine::Prefs& prefs, std::string_view name);

}  // namespace Quillon::Lustra::StoredKeys

/*
 * Ties each language to its text form through one name table, which serves saving, parsing and
 * flag pictures alike.
 */
#include "localization/Language.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Quillon::Localization {

namespace {

// In the order of the enum, since a value is its index here: Korean is 5 in both. A language added
// in the middle must go to the same place in both lists.
const std::array<std::string, kLanguageCount> kNames = {
    "English",    "French",   "Spanish",   "Italian",    "German",     "Korean", "Chinese",   "Japanese", "Russian",
    "Portuguese", "Polish",   "Bengali",   "Bosnian",    "Catalan",    "Czech",  "Welsh",     "Danish",   "Finnish",
    "Hindi",      "Croatian", "Hungarian", "Indonesian", "Dutch",      "Slovak", "Albanian",  "Serbian",  "Swedish",
    "Swahili",    "Tamil",    "Thai",      "Turkish",    "Vietnamese", "Arabic", "ChineseTW",
};

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

// at() throws std::out_of_range for a value outside the list.
const std::string& NameOf(Language language) { return kNames.at(static_cast<size_t>(language)); }

// ChineseTW gives "flags/chinesetw_flag"; the folder and suffix are lowered too.
std::string FlagPictureName(Language language) {
    std::string name = "Flags/" + NameOf(language) + "_FLAG";
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

std::optional<Language> ParseLanguage(const std::string& name, bool ignoreCase) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (ignoreCase ? SameIgnoringCase(kNames[i], name) : kNames[i] == name) return static_cast<Language>(i);
    return std::nullopt;
}

}  // namespace Quillon::Localization

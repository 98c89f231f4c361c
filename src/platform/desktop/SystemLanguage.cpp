// The desktop reads the device language from the locale environment (LC_ALL, LC_MESSAGES, LANG).
#include "platform/SystemLanguage.h"

#include <cstdlib>
#include <map>

namespace Engine {

namespace {

// The first variable that is set and not empty wins, so an empty LC_ALL falls through to
// LC_MESSAGES.
std::string LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return "";
}

}  // namespace

// Gives an empty string when the locale is unset or its code is not in the table, as with "C"; the
// caller has to choose a language then.
std::string SystemLanguage() {
    static const std::map<std::string, std::string> kByCode = {
        {"en", "English"},   {"fr", "French"},     {"es", "Spanish"},    {"it", "Italian"},  {"de", "German"},
        {"ko", "Korean"},    {"zh", "Chinese"},    {"ja", "Japanese"},   {"ru", "Russian"},  {"pt", "Portuguese"},
        {"pl", "Polish"},    {"bn", "Bengali"},    {"bs", "Bosnian"},    {"ca", "Catalan"},  {"cs", "Czech"},
        {"cy", "Welsh"},     {"da", "Danish"},     {"fi", "Finnish"},    {"hi", "Hindi"},    {"hr", "Croatian"},
        {"hu", "Hungarian"}, {"id", "Indonesian"}, {"in", "Indonesian"}, {"nl", "Dutch"},    {"sk", "Slovak"},
        {"sq", "Albanian"},  {"sr", "Serbian"},    {"sv", "Swedish"},    {"sw", "Swahili"},  {"ta", "Tamil"},
        {"th", "Thai"},      {"tr", "Turkish"},    {"vi", "Vietnamese"}, {"ar", "Arabic"},   {"el", "Greek"},
        {"he", "Hebrew"},    {"nb", "Norwegian"},  {"uk", "Ukrainian"},  {"ro", "Romanian"}, {"bg", "Bulgarian"},
    };
    const std::string locale = LocaleName();  // e.g. fr_FR.UTF-8, zh_TW.UTF-8, C
    // Without a separator find_first_of gives npos and the whole name is kept: "fr_FR.UTF-8"
    // becomes "fr", "C" stays "C".
    const std::string code = locale.substr(0, locale.find_first_of("_.@"));
    if (code == "zh") {
        // The region sits after "zh_", at index 3. The length test keeps substr from throwing on a
        // bare "zh", which then counts as "Chinese"; "zh_TW.UTF-8" gives "TW" and so "ChineseTW".
        const std::string region = locale.size() >= 5 ? locale.substr(3, 2) : "";
        return region == "TW" || region == "HK" || region == "MO" ? "ChineseTW" : "Chinese";
    }
    const auto found = kByCode.find(code);
    return found == kByCode.end() ? std::string() : found->second;
}

}  // namespace Engine

/*
 * Describes languages from one fixed table of names and codes. ToLocale, Code and DisPlayName join
 * a Language value to its row by the name NameOf gives, so both spellings must agree exactly.
 */
#include "localization/Locale.h"

namespace Quillon::Localization {

Locale::Locale(std::string languageName, std::string displayName, std::string code, std::string countryName)
    : language(std::move(languageName)),
      languageDisplayName(std::move(displayName)),
      languageCode(std::move(code)),
      country(std::move(countryName)) {}

// An empty country leaves the end bare: French gives "French : fr : ".
std::string Locale::Informations() const { return language + " : " + languageCode + " : " + country; }

// Built once on first use and shared by reference. Its order does not follow the Language enum, so
// rows are found by name, not by index.
const std::vector<Locale>& Locale::AllLocales() {
    static const std::vector<Locale> all = {
        {"Bengali", "孟加拉语", "bn"},      {"Bosnian", "波斯尼亚语", "bs"}, {"Catalan", "加泰罗尼亚语", "ca"},
        {"Czech", "捷克语", "cs"},          {"Welsh", "威尔士语", "cy"},     {"Danish", "丹麦语", "da"},
        {"German", "德语", "de"},           {"English", "英语", "en"},       {"Spanish", "西班牙语", "es"},
        {"Finnish", "芬兰语", "fi"},        {"French", "法语", "fr"},        {"Hindi", "印地语", "hi"},
        {"Croatian", "克罗地亚语", "hr"},   {"Hungarian", "匈牙利语", "hu"}, {"Indonesian", "印度尼西亚语", "in"},
        {"Italian", "意大利语", "it"},      {"Japanese", "日语", "ja"},      {"Korean", "韩语", "ko"},
        {"Dutch", "荷兰语", "nl"},          {"Polish", "波兰语", "pl"},      {"Portuguese", "葡萄牙语", "pt"},
        {"Russian", "俄语", "ru"},          {"Slovak", "斯洛伐克语", "sk"},  {"Albanian", "阿尔巴尼亚语", "sq"},
        {"Serbian", "塞尔维亚语", "sr"},    {"Swedish", "瑞典语", "sv"},     {"Swahili", "斯瓦西里语", "sw"},
        {"Tamil", "泰米尔语", "ta"},        {"Thai", "泰语", "th"},          {"Turkish", "土耳其语", "tr"},
        {"Vietnamese", "越南语", "vi"},     {"Chinese", "简体中文", "zh"},   {"Arabic", "阿拉伯语", "ar"},
        {"ChineseTW", "繁体中文", "zh-tw"},
    };
    return all;
}

// Returns a copy, so the setters called on it leave the shared table as it was.
std::optional<Locale> Locale::WithName(const std::string& name) {
    for (const Locale& locale : AllLocales())
        if (locale.Language() == name) return locale;
    return std::nullopt;
}

namespace LanguageExtensions {
std::optional<Locale> ToLocale(Localization::Language language) { return Locale::WithName(NameOf(language)); }
// Dereferenced without a check, which holds because each of the 34 languages has a row; a new
// Language needs one as well. ChineseTW gives "zh-tw".
std::string Code(Localization::Language language) { return ToLocale(language)->LanguageCode(); }
std::string DisPlayName(Localization::Language language) { return ToLocale(language)->LanguageDisplayName(); }
}  // namespace LanguageExtensions

}  // namespace Quillon::Localization

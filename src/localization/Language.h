#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Quillon::Localization {

// The supported languages. A value's name is its text form wherever a language is saved or parsed.
enum class Language : std::int32_t {
    English,
    French,
    Spanish,
    Italian,
    German,
    Korean,
    Chinese,
    Japanese,
    Russian,
    Portuguese,
    Polish,
    Bengali,
    Bosnian,
    Catalan,
    Czech,
    Welsh,
    Danish,
    Finnish,
    Hindi,
    Croatian,
    Hungarian,
    Indonesian,
    Dutch,
    Slovak,
    Albanian,
    Serbian,
    Swedish,
    Swahili,
    Tamil,
    Thai,
    Turkish,
    Vietnamese,
    Arabic,
    ChineseTW,
};

constexpr int kLanguageCount = 34;

const std::string& NameOf(Language language);
// The language's flag in the resource store: "flags/<name in lower case>_flag".
std::string FlagPictureName(Language language);
// Whether the language's lines read from the right, so rows of pictures and words turn around for it.
constexpr bool ReadsFromTheRight(Language language) { return language == Language::Arabic; }
// The language with this exact name, or with this name in any letter case when `ignoreCase` is set.
std::optional<Language> ParseLanguage(const std::string& name, bool ignoreCase = false);

}  // namespace Quillon::Localization

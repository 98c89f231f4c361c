#pragma once
#include <optional>
#include <string>
#include <vector>

#include "localization/Language.h"

namespace Quillon::Localization {

// A descriptor of one language: its English name, its name written in Chinese, its code and country.
class Locale {
public:
    Locale(std::string language, std::string displayName, std::string code, std::string country = "");

    const std::string& Language() const { return language; }
    const std::string& LanguageDisplayName() const { return languageDisplayName; }
    const std::string& LanguageCode() const { return languageCode; }
    const std::string& Country() const { return country; }
    void SetLanguage(std::string value) { language = std::move(value); }
    void SetLanguageDisplayName(std::string value) { languageDisplayName = std::move(value); }
    void SetLanguageCode(std::string value) { languageCode = std::move(value); }
    void SetCountry(std::string value) { country = std::move(value); }

    std::string Informations() const;
    const std::string& ToString() const { return language; }

    // Every descriptor, in declared order.
    static const std::vector<Locale>& AllLocales();
    // The first descriptor whose language name equals `name` exactly.
    static std::optional<Locale> WithName(const std::string& name);

private:
    std::string language, languageDisplayName, languageCode, country;
};

namespace LanguageExtensions {
std::optional<Locale> ToLocale(Localization::Language language);
std::string Code(Localization::Language language);
std::string DisPlayName(Localization::Language language);
}  // namespace LanguageExtensions

}  // namespace Quillon::Localization

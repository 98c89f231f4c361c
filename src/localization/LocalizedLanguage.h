#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "localization/Language.h"
#include "platform/Audio.h"
#include "platform/Graphics.h"

namespace Quillon::Localization {

// One language's tables: texts, clips and sprites by key. Each key occurs once per list.
class LocalizedLanguage {
public:
    template <class V>
    using Pairs = std::vector<std::pair<std::string, V>>;

    LocalizedLanguage() = default;
    explicit LocalizedLanguage(Pairs<std::string> strings) : m_localizedStrings(std::move(strings)) {}
    // A table whose texts are read the first time one is asked for: a start reads only the languages it shows.
    explicit LocalizedLanguage(std::function<Pairs<std::string>()> readStrings)
        : m_readStrings(std::move(readStrings)) {}

    // Authoring-tool state for filling a language's texts.
    int translationStep = 0;
    bool isExpanded = false;
    bool isBeingAutoTranslated = false;
    float translationProgress = 0;

    Localization::Language Language() const { return m_language; }
    // Also loads the language's flag picture, "flags/<name>_flag" in lower case.
    void SetLanguage(Localization::Language value);
    const std::string& LanguageName();
    const std::string& LanguageCode();
    const std::string& LanguageDisplayName();
    const Engine::SpriteRef& Flag() const { return m_flag; }
    const std::string& ToString() const { return NameOf(m_language); }

    std::optional<std::string> GetString(const std::string& key) const;
    Engine::ClipRef GetAudio(const std::string& key) const;
    Engine::SpriteRef GetSprite(const std::string& key) const;
    void SetString(const std::string& key, std::string value);
    void SetAudio(const std::string& key, Engine::ClipRef value);
    void SetSprite(const std::string& key, Engine::SpriteRef value);

    void UpdateTranslationProgress(int totalSteps);

    // The texts, read first if they were not yet.
    Pairs<std::string>& LocalizedStrings();
    const Pairs<std::string>& LocalizedStrings() const;
    bool TextsRead() const { return !m_readStrings; }

    Pairs<Engine::ClipRef> m_localizedAudio;
    Pairs<Engine::SpriteRef> m_localizedSprites;

private:
    // Read once, on the first need; the texts themselves stay what they were read as.
    mutable Pairs<std::string> m_localizedStrings;
    mutable std::function<Pairs<std::string>()> m_readStrings;
    Engine::SpriteRef m_flag;
    Localization::Language m_language = Language::English;
    std::string m_languageName, m_languageDisplayName, m_languageCode;
};

}  // namespace Quillon::Localization

#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "localization/Language.h"
#include "localization/LocalizedLanguage.h"
#include "platform/GameObject.h"

namespace Quillon::Localization {

// The store of every language's texts, clips and sprites; one object of the scene. Lookups go to the
// current language only: a key it lacks has no text, never another language's.
class ISILocalization : public Engine::Behaviour {
public:
    static ISILocalization* InstanceReference;
    // The store's object template in the resource store, used when the scene carries no store.
    static constexpr const char* TemplateName = "ISILocalization";
    // Raised after every successful language change.
    static std::vector<std::function<void()>> onLanguageChanged;

    // Loaded by LoadNextLevel, m_loadSceneDelay seconds after a language is chosen; may stay empty.
    std::function<void()> m_nextScene;
    int m_loadSceneDelay = 3;

    ~ISILocalization() override;
    void Awake() override;
    void Update() override;

    static bool LoadIfNotInScene();
    static bool ChangeLanguage(Language language);
    // The player's choice: shown now, or, while the language's table is on its way (the browser brings most of them
    // while the game plays), kept and shown once it arrives; a later choice or change takes its place.
    static bool ChooseLanguage(Language language);
    // The language chosen whose table is still on its way, if any.
    static std::optional<Language> ArrivingLanguage();
    static std::optional<std::string> GetValueOf(const std::string& key);
    static std::optional<std::string> GetFormatedValueOf(const std::string& key,
                                                         const std::vector<std::string>& arguments);
    static Engine::ClipRef GetAudio(const std::string& key);
    static Engine::SpriteRef GetSprite(const std::string& key);
    static bool IsInitialized();
    static Language CurrentLanguage();
    static Language DefaultLanguage();
    static void LoadNextLevel();

    // The tables of this store.
    std::vector<LocalizedLanguage>& LocalizedLanguages() { return m_languages; }
    std::vector<std::string>& StringKeys() { return m_stringKeys; }
    std::vector<std::string>& AudioKeys() { return m_audiosKeys; }
    std::vector<std::string>& SpriteKeys() { return m_spriteKeys; }
    int LanguageCount() const { return static_cast<int>(m_languages.size()); }
    std::map<std::string, std::vector<std::string>> Keys() const;
    void AddLanguage(LocalizedLanguage language);
    void ReplaceLocalizedLanguage(const LocalizedLanguage& language);
    bool HasLanguage(Language language) const;
    // Drops every pair whose key is not in the matching master key list.
    void Validate();
    int GetStringMaxRange() const { return static_cast<int>(m_stringKeys.size()); }
    int GetAudioMaxRange() const { return static_cast<int>(m_audiosKeys.size()); }
    int GetSpriteMaxRange() const { return static_cast<int>(m_spriteKeys.size()); }

private:
    static ISILocalization* FindStore();
    static const LocalizedLanguage* Current();

    std::optional<size_t> m_currentLanguage;  // index into m_languages
    std::optional<Language> m_arriving;
    Language m_defaultLanguage = Language::English;
    bool m_isInitialized = false;
    std::vector<LocalizedLanguage> m_languages;
    std::vector<std::string> m_stringKeys, m_audiosKeys, m_spriteKeys;
};

}  // namespace Quillon::Localization

/*
 * Holds one language's texts, clips and sprites as lists of key and value pairs, searched from
 * front to back. Texts may come from a reader function that runs on first access, so lookups and
 * changes of texts go through LocalizedStrings() to have them read first. Clips and sprites have
 * no such step.
 */
#include "localization/LocalizedLanguage.h"

#include <algorithm>
#include <utility>

#include "localization/Locale.h"
#include "platform/Runtime.h"

namespace Quillon::Localization {

namespace {

// A template over the list type, so a const list gives a const iterator and a mutable one an
// iterator that Put can write through.
template <class Pairs>
auto Find(Pairs& pairs, const std::string& key) {
    return std::find_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == key; });
}

// Overwrites the value in place when the key exists, which keeps its position and keeps keys
// unique; a new key goes to the end.
template <class V>
void Put(LocalizedLanguage::Pairs<V>& pairs, const std::string& key, V value) {
    if (const auto found = Find(pairs, key); found != pairs.end())
        found->second = std::move(value);
    else
        pairs.emplace_back(key, std::move(value));
}

// The value of the first pair with the key, or null.
template <class V>
V PointerOf(const LocalizedLanguage::Pairs<V>& pairs, const std::string& key) {
    const auto found = Find(pairs, key);
    return found == pairs.end() ? nullptr : found->second;
}

}  // namespace

void LocalizedLanguage::SetLanguage(Localization::Language value) {
    m_language = value;
    m_flag = Engine::Runtime::Get().resources.LoadSprite(FlagPictureName(value));
}

const std::string& LocalizedLanguage::LanguageName() {
    if (m_languageName.empty()) m_languageName = NameOf(m_language);
    return m_languageName;
}

const std::string& LocalizedLanguage::LanguageCode() {
    if (m_languageCode.empty()) m_languageCode = LanguageExtensions::Code(m_language);
    return m_languageCode;
}

const std::string& LocalizedLanguage::LanguageDisplayName() {
    if (m_languageDisplayName.empty()) m_languageDisplayName = LanguageExtensions::DisPlayName(m_language);
    return m_languageDisplayName;
}

const LocalizedLanguage::Pairs<std::string>& LocalizedLanguage::LocalizedStrings() const {
    // The exchange empties m_readStrings before the reader is called, so it runs only once and
    // TextsRead() is true from then on. Both members are mutable because a const lookup may be
    // what triggers the read.
    if (m_readStrings) m_localizedStrings = std::exchange(m_readStrings, nullptr)();
    return m_localizedStrings;
}

LocalizedLanguage::Pairs<std::string>& LocalizedLanguage::LocalizedStrings() {
    // as_const selects the const overload, which does the reading; without it this function would
    // call itself without end.
    std::as_const(*this).LocalizedStrings();
    return m_localizedStrings;
}

std::optional<std::string> LocalizedLanguage::GetString(const std::string& key) const {
    const Pairs<std::string>& strings = LocalizedStrings();
    const auto found = Find(strings, key);
    // An empty optional means the key is absent, which differs from a key whose text is empty.
    if (found == strings.end()) return std::nullopt;
    return found->second;
}

Engine::ClipRef LocalizedLanguage::GetAudio(const std::string& key) const { return PointerOf(m_localizedAudio, key); }

Engine::SpriteRef LocalizedLanguage::GetSprite(const std::string& key) const {
    return PointerOf(m_localizedSprites, key);
}

void LocalizedLanguage::SetString(const std::string& key, std::string value) {
    Put(LocalizedStrings(), key, std::move(value));
}
void LocalizedLanguage::SetAudio(const std::string& key, Engine::ClipRef value) {
    Put(m_localizedAudio, key, std::move(value));
}
void LocalizedLanguage::SetSprite(const std::string& key, Engine::SpriteRef value) {
    Put(m_localizedSprites, key, std::move(value));
}

void LocalizedLanguage::UpdateTranslationProgress(int totalSteps) {
    ++translationStep;
    // The casts avoid integer division, which would give 0 until the last step. With totalSteps 4
    // the first three calls give 0.25, 0.5 and 0.75; the fourth reaches 1, and the block below
    // clears it to 0.
    translationProgress = static_cast<float>(translationStep) / static_cast<float>(totalSteps);
    if (translationStep >= totalSteps) {
        isBeingAutoTranslated = false;
        translationProgress = 0;
    }
}

}  // namespace Quillon::Localization

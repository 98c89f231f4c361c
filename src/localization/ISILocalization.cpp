/*
 * Keeps the language tables behind one shared store and answers lookups from the current one. The
 * static calls reach it through InstanceReference, which Awake, a scene search or the template
 * fills. ChooseLanguage either goes straight to ChangeLanguage or parks the language in
 * m_arriving, for Update to apply once its file is in. ChangeLanguage alone sets the current
 * index, then refreshes texts, sprites, rows and subscribers in that order. A lookup with no
 * language current applies the default first.
 */
#include "localization/ISILocalization.h"

#include <algorithm>

#include "core/StoredKeys.h"
#include "localization/CompositeFormat.h"
#include "localization/LanguageTable.h"
#include "localization/LocalizedRow.h"
#include "localization/LocalizedSprite.h"
#include "localization/LocalizedString.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace Quillon::Localization {

ISILocalization* ISILocalization::InstanceReference = nullptr;
std::vector<std::function<void()>> ISILocalization::onLanguageChanged;

ISILocalization::~ISILocalization() {
    // Only the store in use clears the shared state; a spare one going away must leave the pointer
    // and the subscribers alone.
    if (InstanceReference != this) return;
    InstanceReference = nullptr;
    onLanguageChanged.clear();  // the subscribers belong to the scene that ends with the store
}

void ISILocalization::Awake() {
    if (!InstanceReference) InstanceReference = this;
}

namespace {
bool TableArriving(Language language) { return Engine::Runtime::Get().resources.Arriving(TableFile(language)); }
}  // namespace

void ISILocalization::Update() {
    // ChangeLanguage empties m_arriving whether or not it succeeds, so a kept choice is applied
    // once and not retried each frame.
    if (m_arriving && !TableArriving(*m_arriving)) ChangeLanguage(*m_arriving);
}

// True can mean kept rather than shown. While its file is on the way, a language the store has no
// entry for is refused, and an earlier kept choice then stands.
bool ISILocalization::ChooseLanguage(Language language) {
    if (!TableArriving(language)) return ChangeLanguage(language);
    if (!FindStore() || !InstanceReference->HasLanguage(language)) return false;
    InstanceReference->m_arriving = language;
    // Nothing shown changes language yet, but the picker's mark follows the choice at once.
    for (const auto& subscriber : onLanguageChanged) subscriber();
    return true;
}

std::optional<Language> ISILocalization::ArrivingLanguage() {
    return FindStore() ? InstanceReference->m_arriving : std::nullopt;
}

ISILocalization* ISILocalization::FindStore() {
    if (!InstanceReference) InstanceReference = Engine::Runtime::Get().scene.FindComponent<ISILocalization>();
    return InstanceReference;
}

const LocalizedLanguage* ISILocalization::Current() {
    const ISILocalization* store = InstanceReference;
    return store && store->m_currentLanguage ? &store->m_languages[*store->m_currentLanguage] : nullptr;
}

// True promises a store, not a current language: when a store is already there, the result of
// applying the default is not passed on. Lookups therefore test Current() as well.
bool ISILocalization::LoadIfNotInScene() {
    if (FindStore()) {
        if (!InstanceReference->m_currentLanguage) ChangeLanguage(DefaultLanguage());
        return true;
    }
    auto& rt = Engine::Runtime::Get();
    Engine::GameObject* made = rt.resources.BuildTemplate(TemplateName, rt.scene);
    if (!made || !made->GetComponent<ISILocalization>()) {
        Engine::Log::Error(std::string("The ") + TemplateName + " template is not in the resource store");
        return false;
    }
    // Set before ChangeLanguage runs, so its FindStore succeeds at once and it does not call back
    // into this function.
    InstanceReference = made->GetComponent<ISILocalization>();
    if (InstanceReference->m_languages.empty()) {
        Engine::Log::Error("ISILocalization is not Setup ! ");
        return false;
    }
    const Language fallback = DefaultLanguage();
    if (!ChangeLanguage(fallback)) {
        Engine::Log::Error(NameOf(fallback) + " language is not register in ISILocalization !");
        return false;
    }
    return true;
}

bool ISILocalization::ChangeLanguage(Language language) {
    // With no store yet, LoadIfNotInScene first applies the default, so listeners may hear of two
    // changes in one call.
    if (!FindStore() && !LoadIfNotInScene()) return false;
    ISILocalization& store = *InstanceReference;
    store.m_arriving.reset();
    const auto found = std::find_if(store.m_languages.begin(), store.m_languages.end(),
                                    [language](const LocalizedLanguage& l) { return l.Language() == language; });
    // Cleared before the check, so a language without an entry leaves none current, and the next
    // lookup applies the default.
    store.m_currentLanguage.reset();
    if (found == store.m_languages.end()) return false;
    store.m_currentLanguage = static_cast<size_t>(found - store.m_languages.begin());
    store.m_isInitialized = true;
    Lustra::StoredKeys::WriteText(Lustra::StoredKeys::applicationLanguage, NameOf(language));
    // The index is set by now, so a component or subscriber that looks something up while
    // refreshing gets the new language.
    LocalizedString::OnLanguageChanged();
    LocalizedSprite::OnLanguageChanged();
    LocalizedRow::OnLanguageChanged();
    for (const auto& subscriber : onLanguageChanged) subscriber();
    return true;
}

std::optional<std::string> ISILocalization::GetValueOf(const std::string& key) {
    const LocalizedLanguage* current = LoadIfNotInScene() ? Current() : nullptr;
    if (!current) {
        Engine::Log::Error("ISI Localization is not initialized !");
        return std::nullopt;
    }
    return current->GetString(key);
}

std::optional<std::string> ISILocalization::GetFormatedValueOf(const std::string& key,
                                                               const std::vector<std::string>& arguments) {
    const std::optional<std::string> pattern = GetValueOf(key);
    // An empty pattern counts as missing. The pattern "{0}/{1}" with 3 and 5 gives "3/5".
    if (!pattern || pattern->empty()) return std::nullopt;
    return FormatComposite(*pattern, arguments);
}

Engine::ClipRef ISILocalization::GetAudio(const std::string& key) {
    const LocalizedLanguage* current = LoadIfNotInScene() ? Current() : nullptr;
    if (!current) Engine::Log::Error("ISILocalization is not initialized !");
    return current ? current->GetAudio(key) : nullptr;
}

Engine::SpriteRef ISILocalization::GetSprite(const std::string& key) {
    const LocalizedLanguage* current = LoadIfNotInScene() ? Current() : nullptr;
    if (!current) Engine::Log::Error("ISILocalization is not initialized !");
    return current ? current->GetSprite(key) : nullptr;
}

bool ISILocalization::IsInitialized() { return FindStore() && InstanceReference->m_isInitialized; }

// Not a plain read: with no language current it may build the store, apply the default and notify
// listeners. English is the answer when even that fails.
Language ISILocalization::CurrentLanguage() {
    const LocalizedLanguage* current = LoadIfNotInScene() ? Current() : nullptr;
    return current ? current->Language() : Language::English;
}

Language ISILocalization::DefaultLanguage() {
    const std::string saved = Lustra::StoredKeys::ReadText(Lustra::StoredKeys::defaultLanguage);
    // The saved name must match exactly, letter case included: "French" gives French, "french"
    // gives English.
    const Language language = ParseLanguage(saved).value_or(Language::English);
    if (FindStore()) InstanceReference->m_defaultLanguage = language;
    return language;
}

void ISILocalization::LoadNextLevel() {
    ISILocalization* store = FindStore();
    if (!store || !store->m_nextScene) {
        Engine::Log::Info("There is no specifed scene to load");
        return;
    }
    store->Invoke("LoadNextLevel", store->m_loadSceneDelay, store->m_nextScene);
}

std::map<std::string, std::vector<std::string>> ISILocalization::Keys() const {
    return {{"strings", m_stringKeys}, {"audios", m_audiosKeys}, {"sprites", m_spriteKeys}};
}

void ISILocalization::AddLanguage(LocalizedLanguage language) { m_languages.push_back(std::move(language)); }

// Takes over the texts only: an existing table keeps its clips and sprites, while an unknown
// language is appended whole. No refresh is raised here.
void ISILocalization::ReplaceLocalizedLanguage(const LocalizedLanguage& language) {
    bool matched = false;
    for (LocalizedLanguage& table : m_languages)
        if (table.Language() == language.Language()) {
            table.LocalizedStrings() = language.LocalizedStrings();
            matched = true;
        }
    if (!matched) m_languages.push_back(language);
}

bool ISILocalization::HasLanguage(Language language) const {
    return std::any_of(m_languages.begin(), m_languages.end(),
                       [language](const LocalizedLanguage& l) { return l.Language() == language; });
}

namespace {
// The pairs that stay keep their order. An empty key list removes every pair.
template <class V>
void KeepKnown(LocalizedLanguage::Pairs<V>& pairs, const std::vector<std::string>& keys) {
    std::erase_if(pairs, [&keys](const auto& p) { return std::find(keys.begin(), keys.end(), p.first) == keys.end(); });
}
}  // namespace

void ISILocalization::Validate() {
    for (LocalizedLanguage& table : m_languages) {
        KeepKnown(table.LocalizedStrings(), m_stringKeys);
        KeepKnown(table.m_localizedAudio, m_audiosKeys);
        KeepKnown(table.m_localizedSprites, m_spriteKeys);
    }
}

}  // namespace Quillon::Localization

#include "localization/ISILocalization.h"
#include "localization/LanguageTable.h"
#include "localization/Locale.h"
#include "localization/R3.h"
#include "localization/R3Keys.h"
#include "platform/Log.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;
using Localization::ISILocalization;

namespace {

// The store with every shipped table (assets/lang/<Language>.tsv) and the catalogue's keys. A table's file is read
// when its texts are first asked for: at a start, the languages shown; the others at a change of language.
Engine::GameObject& LocalizationStore(Engine::Scene& scene) {
    Engine::GameObject& object = scene.Create(ISILocalization::TemplateName);
    auto& store = object.AddComponent<ISILocalization>();
#define KEY(name) store.StringKeys().push_back(#name);
    LUSTRA_R3_STRING_KEYS
#undef KEY
    store.SpriteKeys().push_back(Localization::R3::sprites::ImgLanguageFlag);
    for (int i = 0; i < Localization::kLanguageCount; ++i) {
        const auto language = static_cast<Localization::Language>(i);
        const std::string file = Localization::TableFile(language);
        if (!Rt().resources.HasText(file)) {
            Engine::Log::Warning("no language table for " + Localization::NameOf(language));
            continue;
        }
        const Engine::Resources& resources = Rt().resources;
        Localization::LocalizedLanguage table(std::function([&resources, file] {
            const auto text = resources.LoadText(file);
            if (!text) Engine::Log::Warning("cannot read the language table " + file);
            return Localization::ParseLanguageTable(text.value_or(""));
        }));
        table.SetLanguage(language);
        // Each language shows its own flag where the game names the current language.
        table.SetSprite(Localization::R3::sprites::ImgLanguageFlag, table.Flag());
        store.AddLanguage(std::move(table));
    }
    return object;
}

}  // namespace

void BuildLocalization() {
    Rt().resources.RegisterTemplate(ISILocalization::TemplateName, LocalizationStore);
    LocalizationStore(Rt().scene);
    // The drawing backend picks its faces (the regional forms of Chinese characters) by the texts' language.
    ISILocalization::onLanguageChanged.push_back(
        [] { Rt().textLanguage = Localization::LanguageExtensions::Code(ISILocalization::CurrentLanguage()); });
}

}  // namespace Quillon::Lustra::SceneParts

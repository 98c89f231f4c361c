/*
 * Creates the manager objects under one "Managers" root and gives some of them their data: table
 * texts, sound clips and template names. Other builders then reach several of them through
 * The<T>() and fill in their widget fields, as BuildHud does for MainUIManager and
 * PlayerLevelManager, so this step comes before those.
 */
#include "board/AligningFrameManager.h"
#include "board/BoardObjectManager.h"
#include "board/HomeController.h"
#include "board/IdleHint.h"
#include "board/PillowsManager.h"
#include "board/Recover.h"
#include "core/CanvasFit.h"
#include "core/ConfigManager.h"
#include "core/GameDataManager.h"
#include "core/KeepScreenAwake.h"
#include "core/LoadingManager.h"
#include "economy/MainUIManager.h"
#include "economy/PlayerLevelManager.h"
#include "economy/UIManager.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"
#include "services/DataManager.h"
#include "services/SaveWatcher.h"
#include "services/SoundManager.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;
using namespace UniversalPlugins::CommonToolComponents;

namespace {

// Gives each manager a child object of its own and returns the new component, so the caller can
// set its fields at once.
template <class T>
T& Manager(Engine::GameObject& root, const std::string& name) {
    return Rt().scene.Create(name, &root).AddComponent<T>();
}

void BuildSound(Engine::GameObject& root) {
    // The seven sources all sit on the manager's own object. The loop below goes through the
    // addresses of the fields, so that it can assign each pointer in place.
    auto& sound = Manager<SoundManager>(root, "SoundManager");
    // A voice for each kind of effect: with the music's, the eight voices the mixer keeps for players.
    for (Engine::AudioSource** voice : {&sound.audioSource, &sound.boxSource, &sound.coinSource, &sound.spendSource,
                                        &sound.mergeSource, &sound.unlockSource, &sound.levelUpSource})
        *voice = &sound.gameObject().AddComponent<Engine::AudioSource>();
    auto& res = Rt().resources;
    // There are eight clips for seven sources, so not every clip can have a voice to itself.
    sound.btnFX = res.LoadClip("btn");
    sound.unswapFx = res.LoadClip("unswap");
    sound.mergeFx = res.LoadClip("merge");
    sound.unlockFx = res.LoadClip("unlock");
    sound.levelUpFx = res.LoadClip("levelup");
    sound.coinGetFx = res.LoadClip("coin_get");
    sound.coinSpendFx = res.LoadClip("coin_spend");
    sound.openBoxFx = res.LoadClip("open_box");
}

}  // namespace

void BuildManagers() {
    // BuildGuides finds this root by the name "Managers" to hang its own manager there, so the two
    // strings must stay the same.
    Engine::GameObject& root = Rt().scene.Create("Managers");
    auto& config = Manager<ConfigManager>(root, "ConfigManager");
    config.JewelDataText = Rt().resources.LoadText("tables/jewel.tsv");
    config.BonusDataText = Rt().resources.LoadText("tables/bonus.tsv");
    config.BuffDataText = Rt().resources.LoadText("tables/buff.tsv");
    Manager<GameDataManager>(root, "GameDataManager");
    Manager<DataManager>(root, "DataManager");
    Manager<LoadingManager>(root, "LoadingManager");
    Manager<KeepScreenAwake>(root, "KeepScreenAwake");
    Manager<SaveWatcher>(root, "SaveWatcher");
    BuildSound(root);
    Manager<PillowsManager>(root, "PillowsManager").pillowCell = "PillowCell";
    // The factory is given names, not objects, so a misspelt one still compiles.
    auto& factory = Manager<BoardObjectManager>(root, "BoardObjectManager");
    factory.CoinPS = "CoinPS";
    factory.TicketPS = "TicketPS";
    for (int tier = 0; tier < 5; ++tier) {
        // Names are pushed in tier order, so an index equals its tier: BoxPS[3] is "BoxPS3", and
        // JewelPS follows the same rule.
        factory.BoxPS.push_back("BoxPS" + std::to_string(tier));
        factory.JewelPS.push_back("JewelPS" + std::to_string(tier));
    }
    factory.BoxObj = "BoxObj";
    factory.JewelObj = "JewelObj";
    factory.AddCoinAni = "AddCoinAni";
    factory.MergePS = "MergePS";
    Manager<Recover>(root, "Recover");
    Manager<AligningFrameManager>(root, "AligningFrameManager");
    Manager<HomeController>(root, "HomeController");
    Manager<MainUIManager>(root, "MainUIManager");
    Manager<PlayerLevelManager>(root, "PlayerLevelManager");
    Manager<UIManager>(root, "UIManager");
    Manager<IdleHint>(root, "IdleHint");
}

}  // namespace Quillon::Lustra::SceneParts

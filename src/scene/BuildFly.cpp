#include "economy/FlyAniManager.h"
#include "economy/MainUIManager.h"
#include "economy/SpeedX2Dialog.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;

namespace {

// One child picture per icon kind: coin, speed, ticket, star, then the seven stones.
Engine::GameObject& FlyIcon(Engine::Scene& scene) {
    Engine::GameObject& icon = scene.Create("FlyAniObj");
    icon.layer = Engine::Layer::UI;
    icon.size = {84, 84};
    icon.anchor = {0, 0};
    for (const char* name : {"icon_coin", "icon_speed", "icon_ruby", "icon_star"}) UiImage(Fill(name, icon), name);
    for (int k = 0; k < 7; ++k) {
        const std::string name = "icon_stone" + std::to_string(k);
        UiImage(Fill(name, icon), name);
    }
    return icon;
}

Engine::GameObject* Parent(Engine::Text* label) { return label->gameObject().parent(); }

}  // namespace

void BuildFly() {
    Rt().resources.RegisterTemplate("FlyAniObj", FlyIcon);
    // Icons fly over every window, so their layer is made after the windows.
    Engine::GameObject& layer = Fill("FlyLayer", *Rt().canvas);
    auto& fly = layer.AddComponent<FlyAniManager>();
    fly.flyAniTemplate = "FlyAniObj";
    fly.startPos = &Ui("FlyStart", layer, {10, 10}, {0.5f, 0.5f}, {0, 100});

    const MainUIManager& ui = The<MainUIManager>();
    fly.deleteBtnPos = ui.DeleteBtn;
    fly.coinPos = Parent(ui.CoinsTxt);
    fly.gemPos = Parent(ui.TicketsTxt);
    fly.starPos = Parent(ui.LevelTxt);
    fly.speedPos = ui.SpeedBtn;
    fly.speedUIPos = The<SpeedX2Dialog>().UIObj->FindChild("Panel")->FindChild("Icon");
    // Stones are spent on treasures, so they fly to the treasure button.
    fly.stonePos = ui.BuffBtn;
    fly.treasurePos = ui.BuffBtn;
}

}  // namespace Quillon::Lustra::SceneParts

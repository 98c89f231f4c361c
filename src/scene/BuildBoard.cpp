#include "board/AligningFrameManager.h"
#include "board/BoardFraming.h"
#include "board/BoardObjectManager.h"
#include "board/HomeController.h"
#include "board/PillowsManager.h"
#include "board/Recover.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;

void BuildBoard() {
    auto& scene = Rt().scene;
    Engine::GameObject& eye = scene.Create("Main Camera");
    eye.localPosition = {0, 0, -10};
    auto& framing = eye.AddComponent<BoardFraming>();
    auto& camera = eye.AddComponent<Engine::Camera>();
    camera.background = {0.09f, 0.03f, 0.16f, 1};
    camera.backdrop = Picture("bg_main");
    Rt().mainCamera = &camera;

    Engine::GameObject& board = scene.Create("Board");
    auto& slots = The<PillowsManager>();
    slots.mainCamera = &camera;
    slots.pillowHolder = &scene.Create("PillowHolder", &board);
    framing.holder = slots.pillowHolder;
    The<BoardObjectManager>().PSHolder = &scene.Create("PSHolder", &board);

    auto& pools = The<Recover>();
    Engine::GameObject& poolRoot = scene.Create("Pools");
    pools.PSPool = &scene.Create("PSPool", &poolRoot);
    pools.JewelPool = &scene.Create("JewelPool", &poolRoot);
    pools.BoxPool = &scene.Create("BoxPool", &poolRoot);
    pools.FlyAniPool = &scene.Create("FlyAniPool", &poolRoot);
    pools.WaitPool = &scene.Create("WaitPool", &poolRoot);

    auto& home = The<HomeController>();
    home.AniPool = &scene.Create("AniPool", &home.gameObject());
    pools.CoinTextPool = home.AniPool;
    home.SpeedUpObj = &scene.Create("SpeedUpObj", &home.gameObject());
    home.SpeedUpObj->SetActive(false);

    auto& frame = The<AligningFrameManager>();
    // Under the slots' holder, so the frame keeps to a slot's size however large the board is drawn.
    frame.AligningFrameObj = &WorldSprite("AligningFrame", slots.pillowHolder, "frame_drag", {1.9f, 1.9f}, 99);
    frame.AligningFrameObj->SetActive(false);
}

}  // namespace Quillon::Lustra::SceneParts

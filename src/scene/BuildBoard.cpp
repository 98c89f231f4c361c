#include "board/AligningFrameManager.h"
#include "board/BoardFraming.h"
#include "board/BoardObjectManager.h"
#include "board/BoardShake.h"
#include "board/CoinPop.h"
#include "board/HomeController.h"
#include "board/PillowsManager.h"
#include "board/Recover.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;

namespace {

// The coin a merge throws out of its new jewel, with what the jewel pays a second under it, over every piece.
CoinPop& BuildCoinPop(Engine::GameObject& board) {
    auto& scene = Rt().scene;
    Engine::GameObject& root = scene.Create("CoinPop", &board);
    auto& pop = root.AddComponent<CoinPop>();
    pop.AnimeObj = &scene.Create("AnimeObj", &root);
    // The coin over its figure.
    WorldSprite("Coin", pop.AnimeObj, "icon_coin", {0.45f, 0.45f}, 121).localPosition = {0, 0.3f, 0};
    // The text is sized in its own units, a hundredth of a board unit each, as the coin amounts are.
    Engine::GameObject& units = scene.Create("Units", pop.AnimeObj);
    units.localScale = {0.01f, 0.01f, 1};
    units.localPosition = {0, -0.05f, 0};
    auto& text = scene.Create("Text", &units).AddComponent<Engine::Text>();
    text.fontSize = 30;
    text.bold = true;
    text.color = {1.0f, 0.86f, 0.25f, 1};
    text.outline = {0.35f, 0.16f, 0.0f, 1};
    text.sortingOrder = 121;
    pop.EarningsTxt = &text;
    root.SetActive(false);
    return pop;
}

}  // namespace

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
    auto& factory = The<BoardObjectManager>();
    factory.PSHolder = &scene.Create("PSHolder", &board);
    factory.boardShake = &board.AddComponent<BoardShake>();
    factory.coinPop = &BuildCoinPop(board);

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

/*
 * Builds the question asked before a jewel is sold: the jewel's picture, two lines of text, a row
 * of stones and the two answers. SellConfirm keeps the picture and the row's fields and counts, so
 * it can fill them later, and both answers go to its handlers. This builder adds no close button
 * besides them.
 */
#include "board/SellConfirm.h"
#include "scene/MainScene.h"
#include "scene/ProgressionKit.h"
#include "scene/SceneKit.h"
#include "scene/WindowKit.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;
namespace W = WindowKit;

void BuildSellConfirm() {
    const W::Window window = W::Build("SellConfirm", "TitleSellJewel", {900, 1060});
    auto& confirm = window.manager.AddComponent<SellConfirm>();
    confirm.UIObj = &window.root;

    Engine::GameObject& panel = window.panel;
    // jewel_01 is just the picture the image starts with; the component keeps the image and can
    // put another in its place.
    confirm.jewelImg = &UiImage(Ui("Jewel", panel, {300, 300}, {0.5f, 1}, {0, -300}), "jewel_01");
    W::KeyLabel("TxtSellBest", panel, {800, 110}, {0.5f, 1}, {0, -520}, 44, W::kSoft);
    W::KeyLabel("TxtSellPays", panel, {800, 60}, {0.5f, 1}, {0, -620}, 40, W::kGold);
    const ProgressionKit::StoneRow stones = ProgressionKit::Stones("Stones", panel, -760);
    confirm.stoneFields = stones.fields;
    confirm.stoneTexts = stones.counts;

    // Keeping is the safe answer, so it stands where the eye lands first.
    const W::Row pair{2, 380};
    W::TextButton("KeepBtn", panel, {340, 140}, {pair.At(0), 110}, "btn_green", "BtnKeep", 52,
                  LUSTRA_HANDLER(SellConfirm, confirm, BtnKeep));
    W::TextButton("SellBtn", panel, {340, 140}, {pair.At(1), 110}, "btn_orange", "TxtDelete", 52,
                  LUSTRA_HANDLER(SellConfirm, confirm, BtnSell));
}

}  // namespace Quillon::Lustra::SceneParts

#include "economy/MainUIManager.h"
#include "progression/BuyGuide.h"
#include "progression/GuideManager.h"
#include "progression/MergeGuide.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"
#include "scene/WindowKit.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;
namespace W = WindowKit;

namespace {

constexpr float kHandSize = 170;        // canvas units
constexpr float kBoardHandSize = 1.2f;  // board units: about two thirds of a slot
constexpr int kHandOrder = 200;         // over every jewel, dragged ones too
const Engine::Color kHintInk{1, 0.95f, 0.6f, 1};

// The hint's line over the buy row, in the console under the board.
Engine::GameObject& HintLine(const std::string& key, Engine::GameObject& parent) {
    Engine::GameObject& line = Ui("Hint", parent, {900, 90}, {0.5f, 0.5f}, {0, 150});
    Engine::Text& text = W::KeyLabel(key, line, {900, 90}, {0.5f, 0.5f}, {0, 0}, 44, kHintInk);
    text.bold = true;
    return line;
}

}  // namespace

void BuildGuides() {
    auto& scene = Rt().scene;
    auto& guides = scene.Create("GuideManager", scene.Find("Managers")).AddComponent<GuideManager>();
    MainUIManager& ui = The<MainUIManager>();

    // Over the buy button, which sits in the middle of the buy row.
    Engine::GameObject& buy = Ui("BuyGuide", *ui.BottomBtns, {440, 190});
    auto& buyGuide = buy.AddComponent<BuyGuide>();
    buyGuide.PointRangeObj = &buy;
    UiImage(Ui("Frame", buy, {470, 220}), "frame_drag").type = Engine::Image::Type::Sliced;
    // The fingertip (near the picture's top) rests on the button's lower right corner, clear of the price.
    buyGuide.PointObj = &Ui("Hand", buy, {kHandSize, kHandSize}, {0.5f, 0.5f}, {196, -100});
    UiImage(*buyGuide.PointObj, "guide_hand");
    HintLine("Tour01", buy);
    buy.SetActive(false);
    guides.Guide1 = &buy;

    Engine::GameObject& merge = scene.Create("MergeGuide", scene.Find("Board"));
    auto& mergeGuide = merge.AddComponent<MergeGuide>();
    mergeGuide.PointRangeObj = &scene.Create("Range", &merge);
    mergeGuide.PointObj =
        &WorldSprite("Hand", mergeGuide.PointRangeObj, "guide_hand", {kBoardHandSize, kBoardHandSize}, kHandOrder);
    mergeGuide.PointObj->localPosition.y = -0.36f * kBoardHandSize;  // the fingertip on the line of the slots
    mergeGuide.tipObj = &HintLine("Tour02", *ui.BottomBtns);
    mergeGuide.tipObj->SetActive(false);
    merge.SetActive(false);
    guides.Guide2 = &merge;
}

}  // namespace Quillon::Lustra::SceneParts

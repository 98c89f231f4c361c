#include "economy/ZoomAnime.h"
#include "progression/MissionRewardAnime.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"
#include "scene/WindowKit.h"
#include "services/ADManager.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;
namespace W = WindowKit;

namespace {
constexpr float kLinesY = -560;  // the detail lines take turns in one place, above the bar
}  // namespace

// The rubies pop in over their light, the detail lines take turns above the bar, and the buttons come last: the
// video that doubles the reward above the close button, or the close button alone in the middle of their column.
void BuildMissionReward() {
    const W::Window window =
        W::Build("MissionRewardAnime", "TitleMissionRewardAnime", W::kDialogPanel, {.slides = false});
    auto& dialog = window.manager.AddComponent<MissionRewardAnime>();
    The<ADManager>().OnReward(ADManager::kMissionPaidAgain, [&dialog] { dialog.GetVideoReward(); });
    dialog.UIObj = &window.root;
    dialog.title = &window.title;

    Engine::GameObject& panel = window.panel;
    dialog.lightImg = &W::Light(panel, 600, -340);
    dialog.coinImg = &Ui("Rubies", panel, {200, 200}, {0.5f, 1}, {0, -340});
    UiImage(*dialog.coinImg, "icon_ruby");

    dialog.videoZone = &Ui("VideoZone", panel, {800, 260}, {0.5f, 1}, {0, kLinesY - 60});
    Engine::GameObject* lines[] = {nullptr, nullptr, nullptr, nullptr};
    for (int i = 0; i < 4; ++i) {
        const std::string key = "TxtMissionRewardAnimeDetail" + std::to_string(i + 1);
        lines[i] = &W::KeyLabel(key, *dialog.videoZone, {800, 80}, {0.5f, 1}, {0, -40}, 46).gameObject();
    }
    dialog.detailTxt1 = lines[0];
    dialog.detailTxt2 = lines[1];
    dialog.detailTxt3 = lines[2];
    dialog.detailTxt4 = lines[3];
    dialog.mainSlider = &ProgressBar("Bar", *dialog.videoZone, {640, 64}, {0.5f, 1}, {0, -150});
    dialog.sliderTxt = &UiText(Ui("Count", dialog.mainSlider->gameObject(), {640, 64}), 44);
    dialog.sliderTxt->bold = true;
    // Under the bar, once it shows: the rubies paid, a count with its unit.
    dialog.paidTxt = &UiText(Ui("Paid", *dialog.videoZone, {640, 56}, {0.5f, 1}, {0, -222}), 44, W::kGold);

    dialog.btnZone = &Ui("BtnZone", panel, {800, 360}, {0.5f, 0}, {0, 230});
    Engine::GameObject& video = W::PictureButton("VideoBtn", *dialog.btnZone, {480, 150}, {0.5f, 1}, {0, -75},
                                                 "btn_blue", LUSTRA_HANDLER(MissionRewardAnime, dialog, BtnShowVideo));
    UiImage(Ui("Video", video, {90, 90}, {0, 0.5f}, {70, 4}), "icon_video");
    W::KeyLabel("BtnDoubleClaim", video, {340, 90}, {0.5f, 0.5f}, {40, 4}, 50);
    video.AddComponent<ZoomAnime>();
    dialog.videoBtn = &video;
    dialog.closeUnderVideoY = 30;
    dialog.closeAloneY = 180;  // the middle of the column the two buttons share
    dialog.closeBtn = &W::TextButton("CloseBtn", *dialog.btnZone, W::kMainButton, {0, dialog.closeUnderVideoY},
                                     "btn_green", "BtnOk", 56, LUSTRA_HANDLER(MissionRewardAnime, dialog, UIHide));
}

}  // namespace Quillon::Lustra::SceneParts

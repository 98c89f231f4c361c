#include <string>

#include "economy/BoostTime.h"
#include "economy/FlyAniManager.h"
#include "economy/SpeedX2Dialog.h"
#include "economy/ZoomAnime.h"
#include "progression/MissionData.h"
#include "progression/MissionManager.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"
#include "scene/WindowKit.h"
#include "services/DailyRewardItem.h"
#include "services/DailyRewardManager.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;
namespace W = WindowKit;

namespace {

// The boost starts a moment after the claim, while the icons fly; these seconds make up for it.
constexpr int kFlightSeconds = 2;

const Engine::Color kInk{0.24f, 0.09f, 0.34f, 1};  // dark text on the light cells
const Engine::Color kCover{0.16f, 0.06f, 0.26f, 0.6f};

Engine::Text& Ink(Engine::Text& text) {
    text.color = kInk;
    text.outline = {0, 0, 0, 0};
    return text;
}

// One day's cell: its day, the boost icon, the amount, and the cover and mark of a claimed day.
DailyRewardItem& Cell(const std::string& name, Engine::GameObject& parent, Engine::Vec2 size, Engine::Vec2 offset,
                      int day) {
    Engine::GameObject& cell = Ui(name, parent, size, {0.5f, 1}, offset);
    auto& item = cell.AddComponent<DailyRewardItem>();
    item.cardImg = &UiImage(cell, "panel_light");
    item.cardImg->type = Engine::Image::Type::Sliced;
    item.todayColor = {1, 0.84f, 0.42f, 1};  // gold, as the picker's current language
    item.day = day;
    const std::string dayKey = "TxtDay0" + std::to_string(day > 7 ? 7 : day);
    Ink(W::KeyLabel(dayKey, cell, {size.x - 20, 60}, {0.5f, 1}, {0, -40}, 40));
    UiImage(Ui("Speed", cell, {120, 120}, {0.5f, 0.5f}, {0, 5}), "icon_speed");
    item.rewardTxt = &Ink(UiText(Ui("Amount", cell, {size.x - 20, 60}, {0.5f, 0}, {0, 42}), 44));
    item.rewardTxt->bold = true;
    item.coverImg = &Ui("Cover", cell, size);
    Engine::Image& cover = UiImage(*item.coverImg, "panel_light");
    cover.type = Engine::Image::Type::Sliced;
    cover.color = kCover;
    item.getedImg = &Ui("Got", cell, {130, 130});
    UiImage(*item.getedImg, "icon_check");
    return item;
}

}  // namespace

void BuildDaily() {
    // It opens at once, with no slide, at the end of start-up. It holds back neither the board nor a level-up:
    // the board stays in play around its panel.
    const W::Window window =
        W::Build("DailyRewardManager", "TitleDailyReward", {900, 1360}, {.blocks = false, .slides = false});
    auto& daily = window.manager.AddComponent<DailyRewardManager>();
    daily.UIObj = &window.root;
    window.root.GetComponent<Engine::Image>()->raycastTarget = false;
    // A day's boost, its icons flying from the cell to the boost, and one more claim for the daily mission.
    // The boost's minutes and seconds, as its timer counts them: "+01:00" for a minute.
    daily.AmountText = [](int32_t seconds) { return "+" + BoostTime::TimerText(static_cast<float>(seconds)); };
    daily.PayReward = [](int32_t seconds, Engine::GameObject& cell) {
        SpeedX2Dialog::instance->AddSpeedUp(seconds + kFlightSeconds);
        FlyAniManager::instance->CreateItemFrom(FlyAniManager::kSpeedIcon, seconds / 5, cell);
        MissionManager::instance->AddMissionNum(MissionData::kDailyClaims);
    };

    Engine::GameObject& panel = window.panel;
    constexpr Engine::Vec2 kCellSize{260, 290};
    for (int day = 1; day <= 6; ++day) {
        const int column = (day - 1) % 3;
        const int row = (day - 1) / 3;
        const Engine::Vec2 at{static_cast<float>(column - 1) * 280, -330 - static_cast<float>(row) * 310};
        daily.itemsList.push_back(&Cell("Day" + std::to_string(day), panel, kCellSize, at, day));
    }
    constexpr Engine::Vec2 kWeekSize{820, 290};
    daily.rewardCell7 = &Cell("Day7", panel, kWeekSize, {0, -950}, 7);
    daily.itemsList.push_back(daily.rewardCell7);
    daily.rewardCell8 = &Cell("Day8", panel, kWeekSize, {0, -950}, 8);

    Engine::GameObject& claim = W::PictureButton("ClaimBtn", panel, {420, 140}, {0.5f, 0}, {0, 110}, "btn_green",
                                                 LUSTRA_HANDLER(DailyRewardManager, daily, BtnReward));
    W::KeyLabel("BtnReceive", claim, {380, 100}, {0.5f, 0.5f}, {0, 6}, 54);
    claim.AddComponent<ZoomAnime>();
}

}  // namespace Quillon::Lustra::SceneParts

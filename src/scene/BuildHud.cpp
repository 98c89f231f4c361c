#include "board/AligningFrameManager.h"
#include "core/CanvasFit.h"
#include "economy/MainUIManager.h"
#include "economy/PlayerLevelManager.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;

namespace {

const Engine::Color kGold{1.0f, 0.87f, 0.36f, 1};

// A pill-shaped counter: an icon on the left and a number label.
Engine::Text& Counter(const std::string& name, Engine::GameObject& parent, Engine::Vec2 anchor, float width,
                      const std::string& icon) {
    Engine::GameObject& box = Ui(name, parent, {width, 96}, anchor);
    UiImage(box, "counter_bg").type = Engine::Image::Type::Sliced;
    UiImage(Ui("Icon", box, {112, 112}, {0, 0.5f}, {20, 4}), icon);
    Engine::GameObject& label = Ui("Text", box, {width - 130, 90}, {0.5f, 0.5f}, {40, 0});
    return UiText(label, 52, {1, 1, 1, 1});
}

Engine::GameObject& RoundButton(const std::string& name, Engine::GameObject& parent, Engine::Vec2 anchor,
                                Engine::Vec2 offset, const std::string& icon, float size = 170) {
    Engine::GameObject& button = Ui(name, parent, {size, size}, anchor, offset);
    UiImage(button, "btn_round", true);
    UiImage(Ui("Icon", button, {size * 0.72f, size * 0.72f}), icon);
    return button;
}

Engine::GameObject& Badge(Engine::GameObject& button) {
    Engine::GameObject& badge = Ui("Badge", button, {48, 48}, {0.85f, 0.85f});
    UiImage(badge, "badge_red");
    return badge;
}

void BuildTop(Engine::GameObject& canvas, MainUIManager& ui) {
    Engine::GameObject& top = Ui("TopBar", canvas, {1040, 140}, {0.5f, 1}, {0, -95});
    ui.CoinsTxt = &Counter("Coins", top, {0.29f, 0.5f}, 500, "icon_coin");
    ui.TicketsTxt = &Counter("Tickets", top, {0.79f, 0.5f}, 340, "icon_ruby");

    Engine::GameObject& level = Ui("LevelBar", canvas, {640, 110}, {0.5f, 1}, {0, -225});
    Engine::GameObject& bar = Ui("Bar", level, {500, 44}, {0.5f, 0.5f}, {40, 0});
    UiImage(bar, "bar_bg").type = Engine::Image::Type::Sliced;
    Engine::GameObject& fill = Ui("Fill", bar, {0, 0});
    auto& fillImage = UiImage(fill, "bar_fill");
    fillImage.type = Engine::Image::Type::Filled;
    auto& slider = bar.AddComponent<Engine::Slider>();
    slider.fill = &fill;
    Engine::GameObject& badge = Ui("LevelBadge", level, {120, 120}, {0, 0.5f}, {60, 0});
    UiImage(badge, "icon_level");
    ui.LevelTxt = &UiText(Ui("Text", badge, {110, 70}, {0.5f, 0.5f}, {0, 4}), 50);
    auto& levels = The<PlayerLevelManager>();
    levels.expSlider = &slider;
    levels.BarImg = &fill;

    Engine::GameObject& income = Ui("Income", canvas, {700, 64}, {0.5f, 1}, {0, -310});
    ui.earningPerSecTxt = &UiText(income, 46, kGold);
}

void BuildLeft(Engine::GameObject& canvas, MainUIManager& ui) {
    ui.LeftBtns = &Ui("LeftBtns", canvas, {180, 900}, {0, 1}, {100, -110});
    ui.LeftBtns->pivot = {0.5f, 1};
    Engine::GameObject& shop = RoundButton("ShopBtn", *ui.LeftBtns, {0.5f, 1}, {0, -330}, "icon_shop");
    ui.ShopImg = shop.FindChild("Icon");
    UiButton(shop, "MainUIManager.ShowJewelShop", [&ui] { ui.ShowJewelShop(); });
    ui.BuffBtn = &RoundButton("BuffBtn", *ui.LeftBtns, {0.5f, 1}, {0, -520}, "icon_treasure");
    ui.TreasureTipsImg = &Badge(*ui.BuffBtn);
    ui.ExtraBtn = &RoundButton("ExtraBtn", *ui.LeftBtns, {0.5f, 1}, {0, -710}, "icon_extrabox");
    ui.ExtraJewelTipsImg = &Badge(*ui.ExtraBtn);

    Engine::GameObject& right = Ui("RightBtns", canvas, {180, 900}, {1, 1}, {-100, -110});
    right.pivot = {0.5f, 1};
    Engine::GameObject& missions = RoundButton("MissionBtn", right, {0.5f, 1}, {0, -330}, "icon_mission");
    ui.MissionTipsImg = &Badge(missions);
    ui.rewardBtn = &RoundButton("RewardBtn", right, {0.5f, 1}, {0, -520}, "icon_video");
    UiButton(*ui.rewardBtn, "MainUIManager.ShowAds", [&ui] { ui.ShowAds(); });
    Engine::GameObject& stats = RoundButton("StatsBtn", right, {0.5f, 1}, {0, -710}, "icon_stats");
    UiButton(stats, "MainUIManager.ShowCauseInfo", [&ui] { ui.ShowCauseInfo(); });
}

void BuildBottom(Engine::GameObject& canvas, MainUIManager& ui) {
    ui.BottomBtns = &Ui("BottomBtns", canvas, {1040, 220}, {0.5f, 0.5f}, {0, -390});
    const auto buy = [&ui] { ui.BtnBuyStone(); };

    ui.StartBtn = &Ui("StartBtn", *ui.BottomBtns, {440, 200});
    UiImage(*ui.StartBtn, "btn_green", true).type = Engine::Image::Type::Sliced;
    UiButton(*ui.StartBtn, "MainUIManager.BtnBuyStone", buy);
    UiImage(Ui("Jewel", *ui.StartBtn, {170, 170}), "jewel_01");

    ui.StoneBtn = &Ui("StoneBtn", *ui.BottomBtns, {440, 200});
    UiImage(*ui.StoneBtn, "btn_green", true).type = Engine::Image::Type::Sliced;
    UiButton(*ui.StoneBtn, "MainUIManager.BtnBuyStone", buy);
    UiImage(Ui("Jewel", *ui.StoneBtn, {150, 150}, {0, 0.5f}, {95, 6}), "jewel_01");
    UiImage(Ui("Coin", *ui.StoneBtn, {64, 64}, {0.5f, 0.5f}, {10, -40}), "icon_coin");
    ui.StoneCostTxt = &UiText(Ui("Price", *ui.StoneBtn, {230, 70}, {0.5f, 0.5f}, {110, -40}), 50);

    ui.DeleteBtn = &Ui("DeleteBtn", *ui.BottomBtns, {190, 190}, {0.5f, 0.5f}, {-395, 0});
    UiImage(*ui.DeleteBtn, "sell_bag", true);
    Engine::GameObject& glow = Ui("SellBag", *ui.DeleteBtn, {250, 250});
    UiImage(glow, "sell_bag_glow");
    glow.SetActive(false);
    The<AligningFrameManager>().SellBagObj = &glow;

    ui.SpeedBtn = &RoundButton("SpeedBtn", *ui.BottomBtns, {0.5f, 0.5f}, {395, 0}, "icon_speed", 190);
    ui.speedImg = ui.SpeedBtn->FindChild("Icon");
    UiButton(*ui.SpeedBtn, "MainUIManager.ShowSpeedX2", [&ui] { ui.ShowSpeedX2(); });
    Engine::GameObject& timer = Ui("Timer", *ui.SpeedBtn, {180, 70});
    ui.speedTimeTxt = &UiText(timer, 44, kGold);
    timer.SetActive(false);

    // The sell spot lives in the board's world, kept on the sell button by the main screen.
    ui.DeleteBtnPos = &Rt().scene.Create("DeleteBtnPos");
}

}  // namespace

void BuildHud() {
    Engine::GameObject& canvas = Rt().scene.Create("Canvas");
    canvas.layer = Engine::Layer::UI;
    auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
    canvas.AddComponent<UniversalPlugins::CommonToolComponents::CanvasFit>().GameCanvas = &scaler;
    Rt().canvas = &canvas;
    Rt().RefreshLayout();
    auto& ui = The<MainUIManager>();
    BuildTop(canvas, ui);
    BuildLeft(canvas, ui);
    BuildBottom(canvas, ui);
}

}  // namespace Quillon::Lustra::SceneParts

#include "board/AligningFrameManager.h"
#include "board/BoardFraming.h"
#include "core/CanvasFit.h"
#include "economy/BestBuyButton.h"
#include "economy/DockLayout.h"
#include "economy/MainScreenFit.h"
#include "economy/MainUIManager.h"
#include "economy/NextJewelGoal.h"
#include "economy/PlayerLevelManager.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"
#include "scene/WindowKit.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;

namespace {

const Engine::Color kGold{1.0f, 0.87f, 0.36f, 1};

// The main screen at the 1080 x 1920 reference: the counters at the top, the board in the middle, and a console
// at the bottom (the buy row, level and income, a dock of feature buttons), so a board of four rows and four
// columns never runs under a button at 9:16, 9:19.5 or 3:4.
constexpr float kCounterHeight = 96;
constexpr float kDockButton = 156;
constexpr float kDockStep = 170;
constexpr float kDockHeight = 250;  // centre of the dock buttons above the bottom edge

// A pill-shaped counter: an icon on the left and a number label.
Engine::Text& Counter(const std::string& name, Engine::GameObject& parent, Engine::Vec2 anchor, Engine::Vec2 offset,
                      float width, const std::string& icon, Engine::Color color = {1, 1, 1, 1}) {
    Engine::GameObject& box = Ui(name, parent, {width, kCounterHeight}, anchor, offset);
    UiImage(box, "counter_bg").type = Engine::Image::Type::Sliced;
    UiImage(Ui("Icon", box, {112, 112}, {0, 0.5f}, {22, 2}), icon);
    Engine::GameObject& label = Ui("Text", box, {width - 140, 80}, {0.5f, 0.5f}, {42, 0});
    Engine::Text& text = UiText(label, 54, color);
    text.bold = true;
    return text;
}

Engine::GameObject& RoundButton(const std::string& name, Engine::GameObject& parent, Engine::Vec2 anchor,
                                Engine::Vec2 offset, const std::string& icon, float size = kDockButton) {
    Engine::GameObject& button = Ui(name, parent, {size, size}, anchor, offset);
    UiImage(button, "btn_round", true);
    UiImage(Ui("Icon", button, {size * 0.68f, size * 0.68f}), icon);
    return button;
}

Engine::GameObject& Badge(Engine::GameObject& button) {
    Engine::GameObject& badge = Ui("Badge", button, {50, 50}, {0.86f, 0.86f});
    UiImage(badge, "badge_red");
    return badge;
}

Engine::GameObject& BuildTop(Engine::GameObject& canvas, MainUIManager& ui) {
    Engine::GameObject& top = Ui("TopBar", canvas, {0, kCounterHeight}, {0.5f, 1}, {0, -66});
    ui.CoinsTxt = &Counter("Coins", top, {0, 0.5f}, {290, 0}, 500, "icon_coin");
    ui.TicketsTxt = &Counter("Tickets", top, {1, 0.5f}, {-200, 0}, 340, "icon_ruby");
    return top;
}

// The player's level and the income sit in the console under the buy row, which keeps the top bar short
// enough for a board of four rows.
void BuildInfoRow(Engine::GameObject& bottom, MainUIManager& ui) {
    Engine::GameObject& level = Ui("LevelBar", bottom, {480, 100}, {0, 0}, {20, -66});
    level.pivot = {0, 0.5f};
    Engine::Slider& slider = ProgressBar("Bar", level, {350, 40}, {0, 0.5f}, {270, 0});
    Engine::GameObject& badge = Ui("LevelBadge", level, {104, 104}, {0, 0.5f}, {60, 0});
    UiImage(badge, "icon_level");
    Engine::Text& levelText = UiText(Ui("Text", badge, {58, 46}, {0.5f, 0.5f}, {0, 3}), 40, {0.35f, 0.2f, 0.02f, 1});
    levelText.bold = true;
    levelText.outline = {1, 0.95f, 0.7f, 0.9f};
    ui.LevelTxt = &levelText;
    auto& levels = The<PlayerLevelManager>();
    levels.expSlider = &slider;
    levels.BarImg = slider.fill;
    levels.expTxt = &UiText(Ui("Exp", slider.gameObject(), {350, 56}), 36);
    levels.expTxt->bold = true;

    Engine::GameObject& income = Ui("Income", bottom, {460, 76}, {1, 0}, {-20, -66});
    income.pivot = {1, 0.5f};
    UiImage(income, "counter_bg").type = Engine::Image::Type::Sliced;
    UiImage(Ui("Icon", income, {64, 64}, {0, 0.5f}, {44, 0}), "icon_coin");
    ui.earningPerSecTxt = &UiText(Ui("Text", income, {360, 64}, {0.5f, 0.5f}, {30, 0}), 44, kGold);
    ui.earningPerSecTxt->bold = true;
}

// The dock hangs from the bottom corners: the screen fit sets the left group's anchored position to (100, -110).
Engine::GameObject& BuildDock(Engine::GameObject& parent, MainUIManager& ui) {
    Engine::GameObject& dock = Fill("Dock", parent);
    const Engine::Vec2 column{kDockButton, kDockHeight * 2 + 110};
    ui.LeftBtns = &Ui("LeftBtns", dock, column, {0, 0}, {100, -110});
    ui.LeftBtns->pivot = {0.5f, 0};
    const Engine::Vec2 row{0.5f, 0};
    const float y = kDockHeight + 110;
    Engine::GameObject& shop = RoundButton("ShopBtn", *ui.LeftBtns, row, {0, y}, "icon_shop");
    ui.ShopImg = shop.FindChild("Icon");
    UiButton(shop, LUSTRA_HANDLER(MainUIManager, ui, ShowJewelShop));
    // The collection is there from the start, beside the shop; the treasures and the extra box come later.
    Engine::GameObject& collection = RoundButton("CollectionBtn", *ui.LeftBtns, row, {kDockStep, y}, "icon_collection");
    UiButton(collection, LUSTRA_HANDLER(MainUIManager, ui, ShowCollection));
    ui.BuffBtn = &RoundButton("BuffBtn", *ui.LeftBtns, row, {2 * kDockStep, y}, "icon_treasure");
    ui.TreasureTipsImg = &Badge(*ui.BuffBtn);
    ui.ExtraBtn = &RoundButton("ExtraBtn", *ui.LeftBtns, row, {3 * kDockStep, y}, "icon_extrabox");
    ui.ExtraJewelTipsImg = &Badge(*ui.ExtraBtn);

    Engine::GameObject& right = Ui("RightBtns", dock, column, {1, 0}, {-100, -110});
    right.pivot = {0.5f, 0};
    Engine::GameObject& missions = RoundButton("MissionBtn", right, row, {0, y}, "icon_mission");
    ui.MissionTipsImg = &Badge(missions);
    UiButton(missions, LUSTRA_HANDLER(MainUIManager, ui, ShowMission));
    ui.rewardBtn = &RoundButton("RewardBtn", right, row, {-2 * kDockStep, y}, "icon_video");
    UiButton(*ui.rewardBtn, LUSTRA_HANDLER(MainUIManager, ui, ShowAds));
    Engine::GameObject& stats = RoundButton("StatsBtn", right, row, {-kDockStep, y}, "icon_stats");
    UiButton(stats, LUSTRA_HANDLER(MainUIManager, ui, ShowCauseInfo));
    auto& places = dock.AddComponent<DockLayout>();
    places.leftGroup = ui.LeftBtns;
    places.rightGroup = &right;
    places.left = {&shop, &collection, ui.BuffBtn, ui.ExtraBtn};
    places.right = {&missions, &stats, ui.rewardBtn};
    places.step = kDockStep;
    return dock;
}

// One form of the buy button: the level-1 jewel and its price, so the price shows from the first purchase on.
Engine::GameObject& BuyButton(const std::string& name, MainUIManager& ui, Engine::Text*& price) {
    Engine::GameObject& button = Ui(name, *ui.BottomBtns, {440, 190});
    UiImage(button, "btn_green", true).type = Engine::Image::Type::Sliced;
    UiButton(button, LUSTRA_HANDLER(MainUIManager, ui, BtnBuyStone));
    UiImage(Ui("Jewel", button, {150, 150}, {0, 0.5f}, {100, 6}), "jewel_01");
    UiImage(Ui("Coin", button, {70, 70}, {0.5f, 0.5f}, {-10, 0}), "icon_coin");
    price =
        &UiText(Ui("Price", button, {210, 80}, {0.5f, 0.5f}, {120, 2}), 52, {1, 1, 1, 1}, Engine::Text::Align::Left);
    price->bold = true;
    price->outline = {0.05f, 0.3f, 0.05f, 0.9f};
    return button;
}

// The best buy at the right end of the buy row, shown where the console is wide enough to hold it.
void BuildBestBuy(Engine::GameObject& row) {
    auto& best = row.AddComponent<BestBuyButton>();
    Engine::GameObject& button = Ui("BestBuyBtn", row, {340, 170}, {1, 0.5f}, {-210, 4});
    UiImage(button, "btn_green", true).type = Engine::Image::Type::Sliced;
    UiButton(button, LUSTRA_HANDLER(BestBuyButton, best, BtnBestBuy));
    best.button = &button;
    best.jewelImg = &UiImage(Ui("Jewel", button, {120, 120}, {0, 0.5f}, {78, 6}), "jewel_01");
    WindowKit::KeyLabel("BtnBestBuy", button, {190, 56}, {0.5f, 0.5f}, {65, 36}, 36);
    UiImage(Ui("Coin", button, {50, 50}, {0.5f, 0.5f}, {0, -26}), "icon_coin");
    best.priceTxt =
        &UiText(Ui("Price", button, {130, 60}, {0.5f, 0.5f}, {98, -24}), 42, {1, 1, 1, 1}, Engine::Text::Align::Left);
    best.priceTxt->bold = true;
    best.priceTxt->outline = {0.05f, 0.3f, 0.05f, 0.9f};
    button.SetActive(false);
}

Engine::GameObject& BuildBottom(Engine::GameObject& console, MainUIManager& ui) {
    ui.BottomBtns = &Ui("BottomBtns", console, {0, 200}, {0.5f, 0.5f}, {0, -390});
    // A tray under the buy row reaching past the bottom edge, so the row and the dock read as one console.
    Engine::GameObject& tray = Ui("Tray", *ui.BottomBtns, {2400, 1400}, {0.5f, 1}, {0, 22});
    tray.pivot = {0.5f, 1};
    auto& trayImage = UiImage(tray, "panel");
    trayImage.type = Engine::Image::Type::Sliced;
    trayImage.color = {1, 1, 1, 0.92f};

    ui.StartBtn = &BuyButton("StartBtn", ui, ui.StartCostTxt);
    ui.StoneBtn = &BuyButton("StoneBtn", ui, ui.StoneCostTxt);

    ui.DeleteBtn = &Ui("DeleteBtn", *ui.BottomBtns, {180, 180}, {0.5f, 0.5f}, {-400, 4});
    UiImage(*ui.DeleteBtn, "sell_bag", true);
    Engine::GameObject& glow = Ui("SellBag", *ui.DeleteBtn, {250, 250});
    UiImage(glow, "sell_bag_glow");
    glow.SetActive(false);
    The<AligningFrameManager>().SellBagObj = &glow;

    ui.SpeedBtn = &RoundButton("SpeedBtn", *ui.BottomBtns, {0.5f, 0.5f}, {400, 4}, "icon_speed", 176);
    ui.speedImg = ui.SpeedBtn->FindChild("Icon");
    UiButton(*ui.SpeedBtn, LUSTRA_HANDLER(MainUIManager, ui, ShowSpeedX2));
    Engine::GameObject& timer = Ui("Timer", *ui.SpeedBtn, {160, 64});
    ui.speedTimeTxt = &UiText(timer, 44, kGold);
    ui.speedTimeTxt->bold = true;
    timer.SetActive(false);

    BuildBestBuy(*ui.BottomBtns);
    BuildInfoRow(*ui.BottomBtns, ui);

    // The sell spot lives in the board's world, kept on the sell button by the main screen.
    ui.DeleteBtnPos = &Rt().scene.Create("DeleteBtnPos");
    return tray;
}

// The next goal: the next jewel of the run over what it pays a second, in a pill the screen fit places over the board.
Engine::GameObject& BuildNextGoal(Engine::GameObject& parent) {
    Engine::GameObject& pill = Ui("NextGoal", parent, {440, 104});
    UiImage(pill, "counter_bg").type = Engine::Image::Type::Sliced;
    auto& goal = pill.AddComponent<NextJewelGoal>();
    goal.goalObj = &pill;
    // A glow behind the jewel, so its silhouette reads on the dark pill.
    UiImage(Ui("Glow", pill, {150, 150}, {0, 0.5f}, {62, 0}), "particle_glow").color = {1, 0.9f, 0.6f, 0.9f};
    goal.jewelIcon = &UiImage(Ui("Jewel", pill, {112, 112}, {0, 0.5f}, {62, 4}), "");
    WindowKit::KeyLabel("TxtNextJewel", pill, {300, 44}, {0.5f, 0.5f}, {52, 22}, 32, WindowKit::kSoft);
    goal.earningsTxt = &UiText(Ui("Earnings", pill, {300, 52}, {0.5f, 0.5f}, {52, -20}), 40, kGold);
    goal.earningsTxt->bold = true;
    return pill;
}

}  // namespace

void BuildHud() {
    Engine::GameObject& canvas = Rt().scene.Create("Canvas");
    canvas.layer = Engine::Layer::UI;
    auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
    canvas.AddComponent<UniversalPlugins::CommonToolComponents::CanvasFit>().GameCanvas = &scaler;
    Rt().canvas = &canvas;
    Rt().RefreshLayout();
    auto& fit = canvas.AddComponent<MainScreenFit>();
    auto& ui = The<MainUIManager>();
    // The counters and buttons of the main screen stand inside the edges the phone keeps for itself.
    fit.safeArea = &Fill("SafeArea", canvas);
    fit.topBar = &BuildTop(*fit.safeArea, ui);
    fit.console = &Fill("Console", *fit.safeArea);
    fit.tray = &BuildBottom(*fit.console, ui);
    fit.dock = &BuildDock(*fit.console, ui);
    // After the console, so it is drawn over the console's panel where it stands in the info row.
    fit.nextGoal = &BuildNextGoal(*fit.safeArea);
    fit.levelBar = ui.BottomBtns->FindChild("LevelBar");
    fit.income = ui.BottomBtns->FindChild("Income");
    // An empty rectangle: the room the board may take, which the board camera frames.
    fit.boardBand = &Ui("BoardBand", canvas, {});
    The<BoardFraming>().band = fit.boardBand;
    fit.framing = &The<BoardFraming>();
}

}  // namespace Quillon::Lustra::SceneParts

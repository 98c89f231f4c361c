#include "economy/MainScreenFit.h"

#include <algorithm>

#include "board/BoardFraming.h"
#include "board/PillowsManager.h"
#include "economy/BestBuyButton.h"
#include "economy/MainUIManager.h"
#include "economy/UIManager.h"
#include "platform/Runtime.h"
#include "platform/WindowFit.h"

namespace Quillon::Lustra {

namespace {
// Canvas width over height above which the console moves to the side: a wider upright layout would leave the
// board less room than the side panel does.
constexpr float kWideFrom = 1.1f;
constexpr float kSideWidth = 1080;   // the console's rows, as wide as on a phone
constexpr float kPanelPadding = 40;  // the panel's frame around them
constexpr float kSideGap = 40;       // between the panel, the board and the screen's edge
constexpr float kTrayBelowDock = 36;
// Wide screens: the counters' row is never narrower than the coins, the gear and the rubies need side by side,
// and the side panel grows into the room the board leaves it, up to this much and to this share of the height.
constexpr float kTopRowLeast = 1200;
constexpr float kTopRowFull = 1080;  // at least this wide, the counters' row has its full size
constexpr float kPanelLargest = 2.0f;
constexpr float kPanelHeightShare = 0.8f;
// Upright screens as broad as a tablet's (height over width 4:3) draw the console smaller, so the board gains the
// height it needs to fill more of the width; from this height over width on (phones) it has its full size.
constexpr float kFullConsoleFrom = 1.6f;
constexpr float kTabletConsole = 0.8f;
// The console's rows with room for the best buy beside the buy row; wide screens take them, when a best buy is on
// offer, where the room beside the board at its largest still draws them a little larger than a phone's rows.
constexpr float kBestBuyRow = 1780;
constexpr float kWideRowsLeast = 1.1f;
constexpr float kGoalMargin = 14;  // around the next goal
}  // namespace

void MainScreenFit::Awake() { traySize = tray->size; }

void MainScreenFit::Update() {
    // A grown board needs another width beside the console, and a best buy on offer wider rows on a wide screen.
    if (static_cast<int>(PillowsManager::instance->pillowsList.size()) != fittedSlots ||
        BestBuyButton::Offered() != fittedBestBuy)
        Fit();
}

void MainScreenFit::Fit() {
    const Engine::Rect safe = Engine::Runtime::Get().layout.SafeRect();
    fittedSlots = static_cast<int>(PillowsManager::instance->pillowsList.size());
    fittedBestBuy = BestBuyButton::Offered();
    safeArea->anchor = safeArea->pivot = {0, 0};
    safeArea->localPosition = {safe.x, safe.y, 0};
    safeArea->size = {safe.w, safe.h};
    if (safe.w > safe.h * kWideFrom)
        FitWide(safe);
    else
        FitUpright(safe);
    FitWindows();
    BestBuyButton::instance->Refresh();
}

namespace {

// The dock's row as laid out at full size: a crowded dock shrinks its buttons about their centres, and the rows
// keep their places whatever the dock shows.
Engine::Rect DockRow(const Engine::UiLayout& layout) {
    const Engine::GameObject& button = *MainUIManager::instance->LeftBtns->child(0);
    const Engine::Rect shown = layout.RectOf(button);
    const float k = button.localScale.y;
    return {shown.x + shown.w * 0.5f * (1 - 1 / k), shown.y + shown.h * 0.5f * (1 - 1 / k), shown.w / k, shown.h / k};
}

}  // namespace

// Under the buy row, the info row and the dock share the height left down to the console's bottom: the same gap
// above, between and below them.
void MainScreenFit::SpreadRows(float scale) {
    const Engine::UiLayout& layout = Engine::Runtime::Get().layout;
    const float floor = layout.RectOf(*console).y;
    const Engine::Rect buy = layout.RectOf(*MainUIManager::instance->BottomBtns);
    const Engine::Rect info = layout.RectOf(*levelBar);
    const Engine::Rect button = DockRow(layout);
    const float gap = std::max(0.0f, (buy.y - floor - info.h - button.h) / 3);
    // Measured on the canvas, moved in the console's own units.
    const float infoShift = ((buy.y - gap - info.h * 0.5f) - info.Center().y) / scale;
    levelBar->localPosition.y += infoShift;
    income->localPosition.y += infoShift;
    dock->localPosition.y += ((floor + gap + button.h * 0.5f) - button.Center().y) / scale;
}

void MainScreenFit::FitUpright(const Engine::Rect& safe) {
    // Scaled about the middle of its bottom edge, and as wide before scaling as the safe area over the scale, so the
    // dock still hangs from the safe area's corners.
    const float high = safe.h / safe.w;
    const float k =
        std::clamp(kTabletConsole + (1 - kTabletConsole) * (high - 4.0f / 3) / (kFullConsoleFrom - 4.0f / 3),
                   kTabletConsole, 1.0f);
    console->anchor = console->pivot = {0.5f, 0};
    console->size = {safe.w / k, safe.h};
    console->localPosition = {};
    console->localScale = {k, k, 1};
    tray->size = traySize;  // reaching past both edges and the bottom
    BestBuyButton::instance->hasRoom = console->size.x >= kBestBuyRow;
    SpreadRows(k);
    PlaceTopRow(safe, safe.x, safe.w);
    const Engine::UiLayout& layout = Engine::Runtime::Get().layout;
    const Engine::Rect panel = layout.RectOf(*tray);
    const float bottom = panel.y + panel.h;
    SetBand(safe.x, bottom, safe.x + safe.w,
            PlaceGoalUpright(safe.x, safe.x + safe.w, bottom, layout.RectOf(*topBar).y));
}

// The height the next goal takes off the top of the band when it stands over the board.
float MainScreenFit::GoalStrip() const { return nextGoal ? nextGoal->size.y + 2 * kGoalMargin : 0; }

// The goal's centre at (x, y) on the canvas.
void MainScreenFit::PlaceGoal(float x, float y) {
    const Engine::Rect safe = Engine::Runtime::Get().layout.SafeRect();
    nextGoal->anchor = {0, 0};
    nextGoal->pivot = {0.5f, 0.5f};
    nextGoal->localPosition = {x - safe.x, y - safe.y, 0};
}

// Upright, the next goal stands between the level and the income where the console is that wide (a tablet), else in
// the band's top left corner where the board leaves that much room at its side, else it takes a strip off the band's
// top, over the board. The band's new top.
float MainScreenFit::PlaceGoalUpright(float left, float right, float bottom, float top) {
    if (!nextGoal) return top;
    const Engine::UiLayout& layout = Engine::Runtime::Get().layout;
    const Engine::Rect level = layout.RectOf(*levelBar), earned = layout.RectOf(*income);
    const float k = console->localScale.x;  // in the row, as large as the row's own pills
    nextGoal->localScale = {1, 1, 1};
    if (earned.x - (level.x + level.w) >= (nextGoal->size.x + 2 * kGoalMargin) * k) {
        nextGoal->localScale = {k, k, 1};
        PlaceGoal((level.x + level.w + earned.x) * 0.5f, level.Center().y);
        return top;
    }
    const float pixels = layout.scaleFactor();
    const float board = std::min(right - left, framing->WidthAt((top - bottom) * pixels, fittedSlots) / pixels);
    const Engine::Vec2 goal = nextGoal->size;
    const float y = top - kGoalMargin - goal.y * 0.5f;
    if ((right - left - board) * 0.5f >= goal.x + 2 * kGoalMargin) {
        PlaceGoal(left + kGoalMargin + goal.x * 0.5f, y);
        return top;
    }
    PlaceGoal((left + right) * 0.5f, y);
    return top - GoalStrip();
}

// One composed scene: the board as wide as the height under the counters lets it be, the console's panel beside it
// grown into the room left, the two centred together and the counters' row over the board. Where the room holds the
// console's rows drawn large and wide enough for the best buy, and there is a best buy to offer, the panel takes that
// width; without one, the phone's rows are drawn larger first (wide rows at a small size would open an empty middle)
// and widen only into the room the panel's largest size leaves, so no margins open.
void MainScreenFit::FitWide(const Engine::Rect& safe) {
    const Engine::UiLayout& layout = Engine::Runtime::Get().layout;
    // The next goal takes a strip under the counters, over the board.
    const float counters = layout.RectOf(*topBar).y;
    const float below = counters - GoalStrip();
    const float high = below - safe.y;
    const float pixels = layout.scaleFactor();
    const float board = std::max(kTopRowLeast, framing->WidthAt(high * pixels, fittedSlots) / pixels);
    const float room = safe.w - 3 * kSideGap - board;  // for the panel, between the board and the edges' gaps
    const bool wideRoom = room >= (kBestBuyRow + 2 * kPanelPadding) * kWideRowsLeast;
    const bool wideRows = wideRoom && fittedBestBuy;
    float rows = wideRows ? kBestBuyRow : kSideWidth;

    console->anchor = console->pivot = {1, 0};
    console->size = {rows, safe.h};
    console->localPosition = {-kSideGap - kPanelPadding, 0, 0};
    console->localScale = {1, 1, 1};
    SpreadRows(1);
    // The panel hangs from above the buy row and hugs the rows, down to just under the dock.
    const Engine::Rect hung = layout.RectOf(*tray);
    const float panelTop = hung.y + hung.h;
    const float dockBottom = DockRow(layout).y;
    tray->size = {rows + 2 * kPanelPadding, panelTop - dockBottom + kTrayBelowDock};

    // A screen too narrow for the two at full size (a landscape tablet) draws the panel smaller, as an upright
    // tablet draws its console, so the board gains the width it needs to fill the height; the board takes the rest.
    float k = std::max(kTabletConsole, std::min(1.0f, room / tray->size.x));
    float boardWidth = std::min(board, safe.w - 3 * kSideGap - tray->size.x * k);
    float left = safe.x + (safe.w - boardWidth - kSideGap - tray->size.x * k) * 0.5f;
    if (room >= tray->size.x) {
        k = std::clamp(std::min(room / tray->size.x, high * kPanelHeightShare / tray->size.y), 1.0f, kPanelLargest);
        // A panel already as tall as it may be widens its rows into the room still left, so no margins open.
        rows = std::clamp(room / k - 2 * kPanelPadding, rows, kBestBuyRow);
        console->size.x = rows;
        tray->size.x = rows + 2 * kPanelPadding;
        const float group = board + kSideGap + tray->size.x * k;
        left = safe.x + (safe.w - group) * 0.5f;
        boardWidth = board;
    }
    BestBuyButton::instance->hasRoom = rows >= kBestBuyRow;
    console->localScale = {k, k, 1};
    const float panelRight = left + boardWidth + kSideGap + tray->size.x * k;
    console->localPosition.x = panelRight - kPanelPadding * k - (safe.x + safe.w);
    // Centred in the height under the top bar.
    const Engine::Rect panel = layout.RectOf(*tray);
    console->localPosition.y = (safe.y + counters) * 0.5f - (panel.y + panel.h * 0.5f);
    PlaceTopRow(safe, left, std::max(boardWidth, kTopRowLeast));
    SetBand(left, safe.y, left + boardWidth, below);
    if (nextGoal) PlaceGoal(left + boardWidth * 0.5f, below + GoalStrip() * 0.5f);
}

// The counters' row from `left` (canvas units), `width` wide; the gear keeps its place beside the middle. A row
// narrower than a phone's (rounded corners cut into it) draws the counters and the gear smaller, so they keep apart.
void MainScreenFit::PlaceTopRow(const Engine::Rect& safe, float left, float width) {
    const bool whole = left == safe.x && width == safe.w;
    const float k = std::min(1.0f, width / kTopRowFull);
    const float shift = whole ? 0 : left + width * 0.5f - (safe.x + safe.w * 0.5f);
    topBar->size.x = whole && k == 1 ? 0 : width / k;  // 0: stretched over the safe area
    topBar->localPosition.x = shift;
    topBar->localScale = {k, k, 1};
    if (Engine::GameObject* gear = safeArea->FindChild("SettingBtn")) {
        if (!gearX) gearX = gear->localPosition.x;
        gear->localPosition.x = *gearX * k + shift;
        gear->localScale = {k, k, 1};
    }
}

// Every window of the game by the one rule of windows.
void MainScreenFit::FitWindows() {
    for (const UIManager::Window& window : UIManager::instance->windows)
        if (const Engine::GameObject* panel = window.root->FindChild("Panel"))
            Engine::FitWindow(*window.root, panel->size, Engine::Runtime::Get().layout);
}

void MainScreenFit::SetBand(float left, float bottom, float right, float top) {
    boardBand->anchor = boardBand->pivot = {0, 0};
    boardBand->localPosition = {left, bottom, 0};
    boardBand->size = {std::max(1.0f, right - left), std::max(1.0f, top - bottom)};
}

}  // namespace Quillon::Lustra

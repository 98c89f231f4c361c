#include "economy/MainScreenFit.h"

#include <algorithm>

#include "economy/MainUIManager.h"
#include "platform/Runtime.h"

namespace Quillon::Lustra {

namespace {
// Canvas width over height above which the console moves to the side: a wider upright layout would leave the
// board less room than the side panel does.
constexpr float kWideFrom = 1.1f;
// The buy row's height over the bottom edge on a 9:16 phone, where the console's rows sit close together.
constexpr float kCompactBuyRow = 570;
constexpr float kSideWidth = 1120;  // the side panel, wide enough for the upright console's rows
constexpr float kSideGap = 40;      // between the panel, the board and the screen's edge
constexpr float kDockInset = 40;    // the dock's buttons inside the panel's frame
constexpr float kTrayBelowDock = 36;
}  // namespace

void MainScreenFit::Awake() {
    traySize = tray->size;
    infoRowY = levelBar->localPosition.y;
}

void MainScreenFit::Fit() {
    const Engine::Vec2 canvas = Engine::Runtime::Get().layout.canvasSize();
    if (canvas.x > canvas.y * kWideFrom)
        FitWide(canvas);
    else
        FitUpright(canvas);
}

// The rows below the buy row move down, and the dock up, by a third each of what the buy row rose.
void MainScreenFit::SpreadRows(float consoleHeight) {
    const float buyRow = consoleHeight * 0.5f + MainUIManager::instance->BottomBtns->localPosition.y;
    const float share = std::max(0.0f, buyRow - kCompactBuyRow) / 3;
    levelBar->localPosition.y = infoRowY - share;
    income->localPosition.y = infoRowY - share;
    dock->localPosition.y = share;
}

void MainScreenFit::FitUpright(Engine::Vec2 canvas) {
    console->anchor = console->pivot = {0.5f, 0.5f};
    console->size = {};  // stretched over the canvas
    console->localPosition = {};
    dock->size = {};
    tray->size = traySize;  // reaching past both edges and the bottom
    SpreadRows(canvas.y);
    const Engine::UiLayout& layout = Engine::Runtime::Get().layout;
    const Engine::Rect panel = layout.RectOf(*tray);
    SetBand(0, panel.y + panel.h, canvas.x, layout.RectOf(*topBar).y);
}

void MainScreenFit::FitWide(Engine::Vec2 canvas) {
    console->anchor = console->pivot = {1, 0};
    console->size = {kSideWidth, canvas.y};
    console->localPosition = {-kSideGap, 0, 0};
    dock->size = {kSideWidth - 2 * kDockInset, 0};
    SpreadRows(canvas.y);
    const Engine::UiLayout& layout = Engine::Runtime::Get().layout;
    // The panel hangs from above the buy row and hugs the rows, down to just under the dock.
    const Engine::Rect hung = layout.RectOf(*tray);
    const float panelTop = hung.y + hung.h;
    const float dockBottom = layout.RectOf(*MainUIManager::instance->LeftBtns->child(0)).y;
    tray->size = {kSideWidth, panelTop - dockBottom + kTrayBelowDock};
    // Centred in the height under the top bar.
    const float below = layout.RectOf(*topBar).y;
    const float panelMiddle = panelTop - tray->size.y * 0.5f;
    console->localPosition.y = below * 0.5f - panelMiddle;
    SetBand(kSideGap, 0, canvas.x - kSideWidth - 2 * kSideGap, below);
}

void MainScreenFit::SetBand(float left, float bottom, float right, float top) {
    boardBand->anchor = boardBand->pivot = {0, 0};
    boardBand->localPosition = {left, bottom, 0};
    boardBand->size = {std::max(1.0f, right - left), std::max(1.0f, top - bottom)};
}

}  // namespace Quillon::Lustra

#include "economy/MainScreenFit.h"

#include <algorithm>

#include "economy/MainUIManager.h"
#include "platform/Runtime.h"

namespace Quillon::Lustra {

namespace {
// Canvas width over height above which the console moves to the side: a wider upright layout would leave the
// board less room than the side panel does.
constexpr float kWideFrom = 1.1f;
constexpr float kSideWidth = 1080;   // the console's rows, as wide as on a phone
constexpr float kPanelPadding = 40;  // the panel's frame around them
constexpr float kSideGap = 40;       // between the panel, the board and the screen's edge
constexpr float kTrayBelowDock = 36;
}  // namespace

void MainScreenFit::Awake() { traySize = tray->size; }

void MainScreenFit::Fit() {
    const Engine::Rect safe = Engine::Runtime::Get().layout.SafeRect();
    safeArea->anchor = safeArea->pivot = {0, 0};
    safeArea->localPosition = {safe.x, safe.y, 0};
    safeArea->size = {safe.w, safe.h};
    if (safe.w > safe.h * kWideFrom)
        FitWide(safe);
    else
        FitUpright(safe);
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
void MainScreenFit::SpreadRows() {
    const Engine::UiLayout& layout = Engine::Runtime::Get().layout;
    const float floor = layout.RectOf(*console).y;
    const Engine::Rect buy = layout.RectOf(*MainUIManager::instance->BottomBtns);
    const Engine::Rect info = layout.RectOf(*levelBar);
    const Engine::Rect button = DockRow(layout);
    const float gap = std::max(0.0f, (buy.y - floor - info.h - button.h) / 3);
    const float infoShift = (buy.y - gap - info.h * 0.5f) - info.Center().y;
    levelBar->localPosition.y += infoShift;
    income->localPosition.y += infoShift;
    dock->localPosition.y += (floor + gap + button.h * 0.5f) - button.Center().y;
}

void MainScreenFit::FitUpright(const Engine::Rect& safe) {
    console->anchor = console->pivot = {0.5f, 0.5f};
    console->size = {};  // stretched over the canvas
    console->localPosition = {};
    tray->size = traySize;  // reaching past both edges and the bottom
    SpreadRows();
    const Engine::UiLayout& layout = Engine::Runtime::Get().layout;
    const Engine::Rect panel = layout.RectOf(*tray);
    SetBand(safe.x, panel.y + panel.h, safe.x + safe.w, layout.RectOf(*topBar).y);
}

void MainScreenFit::FitWide(const Engine::Rect& safe) {
    console->anchor = console->pivot = {1, 0};
    console->size = {kSideWidth, safe.h};
    console->localPosition = {-kSideGap - kPanelPadding, 0, 0};
    SpreadRows();
    const Engine::UiLayout& layout = Engine::Runtime::Get().layout;
    // The panel hangs from above the buy row and hugs the rows, down to just under the dock.
    const Engine::Rect hung = layout.RectOf(*tray);
    const float panelTop = hung.y + hung.h;
    const float dockBottom = DockRow(layout).y;
    tray->size = {kSideWidth + 2 * kPanelPadding, panelTop - dockBottom + kTrayBelowDock};
    // Centred in the height under the top bar.
    const float below = layout.RectOf(*topBar).y;
    const float panelMiddle = panelTop - tray->size.y * 0.5f;
    console->localPosition.y = (safe.y + below) * 0.5f - panelMiddle;
    SetBand(safe.x + kSideGap, safe.y, safe.x + safe.w - kSideWidth - 2 * (kPanelPadding + kSideGap), below);
}

void MainScreenFit::SetBand(float left, float bottom, float right, float top) {
    boardBand->anchor = boardBand->pivot = {0, 0};
    boardBand->localPosition = {left, bottom, 0};
    boardBand->size = {std::max(1.0f, right - left), std::max(1.0f, top - bottom)};
}

}  // namespace Quillon::Lustra

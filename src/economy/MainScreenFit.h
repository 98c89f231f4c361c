#pragma once
#include <optional>

#include "platform/GameObject.h"
#include "platform/UiLayout.h"

namespace Quillon::Lustra {

class BoardFraming;

// Fits the main screen to the screen's shape and marks the board's band, the room left to the board. Everything
// stays inside the safe area, the part of the screen the platform leaves clear of cut-outs and rounded corners.
// Upright screens: the console spans the bottom and the board fills the band between it and the top bar; the buy
// row stands where the aspect table of the main screen puts it, and the console's other rows share the height
// under it evenly, so no gap opens above or below the dock. On a tablet the console is drawn smaller.
// Wide screens: one composed scene, the board as wide as the height under the counters lets it be and the console a
// framed panel beside it, the two centred together, the counters' row over the board; where the two do not fit
// at full size (a tablet held sideways) the panel is drawn smaller, as on an upright tablet.
// Windows grow with the room on tablets and wide screens.
class MainScreenFit : public Engine::Behaviour {
public:
    Engine::GameObject* safeArea = nullptr;  // the canvas inside the platform's insets; holds the rows below
    Engine::GameObject* topBar = nullptr;
    Engine::GameObject* console = nullptr;  // holds the buy row and the dock
    Engine::GameObject* tray = nullptr;     // the console's panel
    Engine::GameObject* dock = nullptr;     // the row of feature buttons at the bottom
    Engine::GameObject* levelBar = nullptr;
    Engine::GameObject* income = nullptr;
    Engine::GameObject* nextGoal = nullptr;   // the next goal, beside the board or over it
    Engine::GameObject* boardBand = nullptr;  // set here, framed by the board camera
    BoardFraming* framing = nullptr;          // tells how wide the board is at a height

    // Added to the canvas after its scaler's fit, so a new screen size is measured in the new canvas units.
    void Awake() override;
    void Start() override { Fit(); }
    void Update() override;
    void OnScreenResize() override { Fit(); }

private:
    void Fit();
    void SpreadRows(float scale);
    void PlaceTopRow(const Engine::Rect& safe, float left, float width);
    void FitWindows();
    void FitUpright(const Engine::Rect& safe);
    void FitWide(const Engine::Rect& safe);
    void SetBand(float left, float bottom, float right, float top);
    float GoalStrip() const;
    void PlaceGoal(float x, float y);
    float PlaceGoalUpright(float left, float right, float bottom, float top);
    Engine::Vec2 traySize;
    int fittedSlots = 0;
    bool fittedBestBuy = false;
    std::optional<float> gearX;
};

}  // namespace Quillon::Lustra

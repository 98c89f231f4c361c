#pragma once

namespace Quillon::Lustra {

// What the browser tests and the page's measurements read of the running game, through functions the page can
// call: frames drawn and their cost, whether a window is shown, where a button or a board piece is on screen.
class WebProbe {
public:
    // A frame of the game ran, taking `milliseconds`, and drew the canvas (or found it showing the frame already).
    void FrameDrawn(double milliseconds, bool drawn);
};

}  // namespace Quillon::Lustra

#pragma once

namespace Quillon::Lustra {

// What the browser tests and the page's measurements read of the running game, through functions the page can
// call: frames drawn and their cost, whether a window is shown, where a button or a board piece is on screen.
class WebProbe {
public:
    void FrameDrawn(double milliseconds);
};

}  // namespace Quillon::Lustra

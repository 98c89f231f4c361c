#pragma once
#include <optional>
#include <string_view>

namespace Engine {

// The edges a phone keeps for itself (a camera cut-out, rounded corners, the home bar), in screen pixels measured
// in from each edge. Counters and buttons stay inside them; backdrops and the board's art may run under them.
struct SafeArea {
    int top = 0, right = 0, bottom = 0, left = 0;
    bool operator==(const SafeArea&) const = default;
};

// "T,R,B,L" as four whole numbers of at least 0, or none when the text is not that.
std::optional<SafeArea> ParseSafeArea(std::string_view text);
// The insets limited to the screen: never negative, and never so large that less than half of a side is left.
SafeArea ClampSafeArea(SafeArea insets, int screenWidth, int screenHeight);

}  // namespace Engine

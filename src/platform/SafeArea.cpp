#include "platform/SafeArea.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace Engine {

std::optional<SafeArea> ParseSafeArea(std::string_view text) {
    std::array<int, 4> sides{};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (size_t i = 0; i < sides.size(); ++i) {
        if (i > 0) {
            if (at == end || *at != ',') return std::nullopt;
            ++at;
        }
        const auto [after, error] = std::from_chars(at, end, sides[i]);
        if (error != std::errc() || sides[i] < 0) return std::nullopt;
        at = after;
    }
    if (at != end) return std::nullopt;
    return SafeArea{sides[0], sides[1], sides[2], sides[3]};
}

SafeArea ClampSafeArea(SafeArea insets, int screenWidth, int screenHeight) {
    // A quarter of a side at most from each edge keeps half of the screen for the game whatever a platform says.
    const auto clamp = [](int inset, int side) { return std::clamp(inset, 0, std::max(0, side / 4)); };
    return {clamp(insets.top, screenHeight), clamp(insets.right, screenWidth), clamp(insets.bottom, screenHeight),
            clamp(insets.left, screenWidth)};
}

}  // namespace Engine

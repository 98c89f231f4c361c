/*
 * Shrinks a picture to half size by averaging 2x2 blocks of ARGB pixels. HalvePixels takes a quick
 * lane-wise path for opaque pictures and an alpha-weighted one for the rest. The target must
 * already have its size and memory set, since its width and height drive the loops.
 */
#include "platform/PictureHalving.h"

#include <algorithm>

namespace Engine {
namespace {

// The plain mean of each 2x2 block. Two channels of a pixel are summed at once in 16-bit lanes, which four bytes'
// sums never overflow.
void HalveOpaque(const ArgbPixels& from, ArgbPixels& to) {
    constexpr std::uint32_t kLanes = 0x00FF00FF;
    for (int y = 0; y < to.height; ++y) {
        const std::uint32_t* top = from.Row(2 * y);
        // A side of 1 stays 1 when halved, so the clamp lets its single row serve as both.
        const std::uint32_t* below = from.Row(std::min(from.height - 1, 2 * y + 1));
        std::uint32_t* q = to.Row(y);
        for (int x = 0; x < to.width; ++x) {
            const int left = 2 * x, right = std::min(from.width - 1, 2 * x + 1);
            const std::uint32_t p[4] = {top[left], top[right], below[left], below[right]};
            std::uint32_t even = 0, odd = 0;
            for (const std::uint32_t v : p) {
                even += v & kLanes;
                odd += (v >> 8) & kLanes;
            }
            // The shift pushes the upper lane's low bits into the lower lane, and the mask removes
            // them. Means round down: 10, 20, 30 and 41 sum to 101 and give 25.
            q[x] = ((even >> 2) & kLanes) | (((odd >> 2) & kLanes) << 8);
        }
    }
}

}  // namespace

std::string HalvedPictureName(const std::string& name, int times) {
    return (times <= 1 ? "halves/" : "quarters/") + name;
}

int HalvedSide(int side) { return std::max(1, side / 2); }

void HalvePixels(const ArgbPixels& from, ArgbPixels& to, bool opaque) {
    if (opaque) {
        HalveOpaque(from, to);
        return;
    }
    for (int y = 0; y < to.height; ++y) {
        std::uint32_t* q = to.Row(y);
        for (int x = 0; x < to.width; ++x) {
            unsigned sum[4] = {0, 0, 0, 0};  // b, g, r weighted by alpha; alpha
            for (int k = 0; k < 4; ++k) {
                const int sx = std::min(from.width - 1, 2 * x + (k & 1)),
                          sy = std::min(from.height - 1, 2 * y + (k >> 1));
                const std::uint32_t p = from.Row(sy)[sx];
                const unsigned alpha = p >> 24;
                for (int c = 0; c < 3; ++c) sum[c] += ((p >> (8 * c)) & 0xFF) * alpha;
                sum[3] += alpha;
            }
            std::uint32_t out = (sum[3] / 4) << 24;
            // One opaque pixel with red 200 beside three clear ones gives 51000 / 255 = 200 at
            // alpha 63, so the red is not dimmed. A fully clear block has no weight to divide by
            // and becomes 0.
            for (int c = 0; c < 3; ++c) out |= (sum[3] ? sum[c] / sum[3] : 0) << (8 * c);
            q[x] = out;
        }
    }
}

}  // namespace Engine

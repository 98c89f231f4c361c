// The generated jewel pictures: each showpiece level must be told apart from every other level by its outline
// alone, at the size a slot has on a small phone.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kSide = 80;  // a slot's width on a 360-pixel-wide screen
constexpr size_t kCells = static_cast<size_t>(kSide) * kSide;
constexpr int kLevels = 50;
constexpr int kFirstShowpiece = 33;

// Where the picture is solid at kSide × kSide; soft glows and shadows stay out.
std::vector<bool> Silhouette(int level) {
    const std::string name = std::string(level < 10 ? "jewel_0" : "jewel_") + std::to_string(level) + ".png";
    SDL_Surface* loaded = IMG_Load((std::string(LUSTRA_ASSET_DIR) + "/pictures/" + name).c_str());
    if (!loaded) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::vector<bool> mask(kCells);
    const auto* px = static_cast<const Uint8*>(rgba->pixels);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // Mean alpha over the source pixels that fall into this cell.
            const int x0 = x * rgba->w / kSide, x1 = (x + 1) * rgba->w / kSide;
            const int y0 = y * rgba->h / kSide, y1 = (y + 1) * rgba->h / kSide;
            int sum = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) sum += px[sy * rgba->pitch + sx * 4 + 3];
            mask[static_cast<size_t>(y) * kSide + static_cast<size_t>(x)] = sum > 190 * (x1 - x0) * (y1 - y0);
        }
    SDL_FreeSurface(rgba);
    return mask;
}

// Shared solid area over the area either covers: 1 for the same outline.
double Overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
    int both = 0, either = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    return either ? static_cast<double>(both) / either : 1;
}

TEST(JewelArt, EveryShowpieceHasAnOutlineNoOtherLevelShares) {
    std::vector<std::vector<bool>> masks(kLevels + 1);
    for (int level = 1; level <= kLevels; ++level) {
        masks[static_cast<size_t>(level)] = Silhouette(level);
        ASSERT_EQ(masks[static_cast<size_t>(level)].size(), kCells) << "level " << level;
        const long solid =
            std::count(masks[static_cast<size_t>(level)].begin(), masks[static_cast<size_t>(level)].end(), true);
        EXPECT_GT(solid, static_cast<long>(kCells / 10)) << "level " << level << " is nearly empty";
    }
    // Different outlines of about the same size still overlap by up to 0.9; a repeated setting comes near 1.
    for (int a = kFirstShowpiece; a <= kLevels; ++a)
        for (int b = 1; b < a; ++b)
            EXPECT_LT(Overlap(masks[static_cast<size_t>(a)], masks[static_cast<size_t>(b)]), 0.92)
                << "levels " << b << " and " << a << " have nearly the same outline";
}

}  // namespace

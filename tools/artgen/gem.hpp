// Faceted gemstones: cut silhouettes, stone colours and the facet renderer.
#pragma once

#include <vector>

#include "shapes.hpp"

enum class Cut {
    Round,
    Oval,
    Pear,
    Marquise,
    Heart,
    Emerald,
    Princess,
    Trillion,
    Cushion,
    Hexagon,
    Star,
    Cluster,
    Shield,
    Baguette,
    Profile  // Profile: a brilliant seen from the side, crown above and point below
};
inline constexpr int cut_count = 12;  // the cuts the lower levels cycle through

enum class Hue { Ruby, Peridot, Sapphire, Citrine, Amethyst, Aquamarine, Topaz, Emerald, Rose, Diamond, Onyx, Prism };
inline constexpr int gem_hue_count = 10;  // the hues jewel levels cycle through

struct Stone {
    Rgb deep, base, light;
    bool prism = false;  // every facet takes its own rainbow hue
};

const Stone& stone(Hue hue);

// Silhouette of a cut centred at c with half-size r; detail is the number of outline points
// for round shapes (polygonal cuts subdivide their sides to roughly match).
std::vector<Pt> gem_outline(Cut cut, Pt c, double r, int detail);
// The visible edge: smooth for curved cuts, the outline itself for polygonal ones.
std::vector<Pt> gem_silhouette(Cut cut, Pt c, double r, int detail);
void gem_path(cairo_t* cr, Cut cut, Pt c, double r, int detail);
void draw_gem(cairo_t* cr, Cut cut, const Stone& s, Pt c, double r, int detail);

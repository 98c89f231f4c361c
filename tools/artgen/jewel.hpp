// The jewel of each level, drawn at any size; shared by the board pictures and the share cards.
#pragma once

#include "gem.hpp"

inline constexpr int jewel_levels = 50;
// From this level on each jewel is a showpiece with a setting of its own outline.
inline constexpr int first_showpiece = 33;

// Draws the level's jewel into the square (0,0)-(size,size) of the current user space.
void draw_jewel(cairo_t* cr, int level, double size);
Hue jewel_hue(int level);

// A showpiece level's jewel in a 256×256 user space, and its main stone's hue.
void draw_showpiece(cairo_t* cr, int level);
Hue showpiece_hue(int level);

// Moves every point away from c by d, keeping the silhouette's character.
std::vector<Pt> grow(const std::vector<Pt>& pts, Pt c, double d);
// count points spaced evenly along a closed outline.
std::vector<Pt> resample(const std::vector<Pt>& pts, int count);
// A few glints over a picture of the given size.
void draw_sparkles(cairo_t* cr, int count, double size);
// A metal rim along a closed outline, with a dark edge.
void stroke_metal(cairo_t* cr, const std::vector<Pt>& pts, Pt c, double r, double width, Metal metal = Metal::Gold);

// A gold crown whose band is centred on base; used on the grandest jewels and on treasures.
void draw_crown(cairo_t* cr, Pt base, double width, double height, Hue jewels);

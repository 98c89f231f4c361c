// The jewel of each level, drawn at any size; shared by the board pictures and the share cards.
#pragma once

#include "gem.hpp"

inline constexpr int jewel_levels = 50;

// Draws the level's jewel into the square (0,0)-(size,size) of the current user space.
void draw_jewel(cairo_t* cr, int level, double size);
Hue jewel_hue(int level);

// A gold crown whose band is centred on base; used on the grandest jewels and on treasures.
void draw_crown(cairo_t* cr, Pt base, double width, double height, Hue jewels);

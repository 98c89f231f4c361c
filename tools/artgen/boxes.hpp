// Gift boxes, reused by the gift and magic-box icons.
#pragma once

#include <cairo.h>

inline constexpr int box_tiers = 5;

// Draws the box of a tier (0 wood … 4 cosmic) in a 256×256 user space.
void draw_gift_box(cairo_t* cr, int tier);

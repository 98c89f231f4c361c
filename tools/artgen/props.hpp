// Small props that several families show: coins and the velvet sack.
#pragma once

#include "shapes.hpp"

void draw_coin(cairo_t* cr, Pt c, double r);
// A tied velvet sack holding a coin, in a 128×128 user space.
void draw_sack(cairo_t* cr);

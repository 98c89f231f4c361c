/*
 * Paints a coin and a sack from layered cairo paths, back to front. The sack reuses the coin
 * painter for its emblem, so a change to the coin shows there too.
 */
#include "props.hpp"

void draw_coin(cairo_t* cr, Pt c, double r) {
    circle(cr, c.x, c.y, r);
    metal_fill(cr, Metal::Gold, {c.x - r, c.y - r}, {c.x + r, c.y + r}, r * 0.08);
    circle(cr, c.x, c.y, r * 0.74);
    set_colour(cr, {0.6, 0.38, 0.05}, 0.7);
    cairo_set_line_width(cr, r * 0.07);
    cairo_stroke(cr);
    star_path(cr, c.x, c.y, 5, r * 0.48, r * 0.2);
    // The gradient runs opposite to the coin's own, so the star stands out from the metal behind
    // it.
    metal_fill(cr, Metal::Gold, {c.x + r, c.y + r}, {c.x - r, c.y - r}, r * 0.05);
    circle(cr, c.x - r * 0.35, c.y - r * 0.4, r * 0.5);
    fill_radial(cr, {c.x - r * 0.35, c.y - r * 0.4}, r * 0.5, {1, 1, 1}, 0.45, {1, 1, 1}, 0);
}

void draw_sack(cairo_t* cr) {
    const Rgb velvet{0.62, 0.18, 0.42}, deep{0.25, 0.03, 0.18};
    cairo_move_to(cr, 50, 40);
    cairo_curve_to(cr, 20, 60, 8, 118, 40, 120);
    cairo_line_to(cr, 88, 120);
    cairo_curve_to(cr, 120, 118, 108, 60, 78, 40);
    cairo_close_path(cr);
    paint_fill(cr, shade(velvet, 0.2), deep, {20, 40}, {108, 120}, 3);
    cairo_move_to(cr, 50, 40);
    cairo_curve_to(cr, 36, 24, 44, 12, 54, 22);
    cairo_curve_to(cr, 60, 10, 68, 10, 74, 22);
    cairo_curve_to(cr, 84, 12, 92, 24, 78, 40);
    cairo_close_path(cr);
    paint_fill(cr, shade(velvet, 0.3), velvet, {40, 10}, {90, 40}, 3);
    // The gold tie covers the seam at y = 40, where the body and the gathered top meet.
    rounded_rect(cr, 44, 36, 40, 9, 4);
    metal_fill(cr, Metal::Gold, {44, 36}, {84, 45}, 2);
    draw_coin(cr, {64, 86}, 22);
}

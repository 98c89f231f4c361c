// The tutorial's pointing hand: a white glove whose fingertip, at the top left, marks the spot.
#include "families.hpp"
#include "shapes.hpp"

namespace {

void glove(cairo_t* m) {
    rounded_rect(m, 46, 10, 26, 76, 13);                                          // the pointing finger
    rounded_rect(m, 40, 58, 70, 60, 20);                                          // the palm
    ellipse(m, 40, 86, 14, 22);                                                   // the thumb
    for (const double x : {80.0, 98.0}) rounded_rect(m, x - 11, 50, 22, 34, 11);  // the folded fingers
}

void hand(cairo_t* cr) {
    glow(cr, glove, 8, {0, 0, 0}, 0.45, 3, 5);
    cairo_new_path(cr);
    glove(cr);
    paint_fill(cr, {1, 1, 1}, {0.82, 0.84, 0.92}, {40, 10}, {110, 118}, 4);
    // The tap ring round the fingertip.
    cairo_new_path(cr);
    circle(cr, 59, 18, 16);
    set_colour(cr, {1, 0.9, 0.3}, 0.85);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

}  // namespace

void make_guides(Sink& sink) {
    const Canvas canvas(128, 128);
    hand(canvas.cr());
    sink.save("guide_hand", canvas);
}

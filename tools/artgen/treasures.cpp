// Twenty treasures, from a plain crown to a dragon idol; later ones glow brighter.
#include <cmath>
#include <cstdio>

#include "families.hpp"
#include "gem.hpp"
#include "jewel.hpp"

namespace {

// Draws twenty 256 by 256 pictures and saves each through the sink. For every index draw_treasure
// paints a warm halo, with rays behind the later ones, calls that index's routine from the
// treasures table and adds glints on top. The routines build an object from back to front,
// finishing one cairo path before starting the next, so statement order decides what covers what.
// This helper and gem supply the usual gradient, line width and cut. Each picture has its own
// canvas, so drawing state does not pass from one to the next.
void metal(cairo_t* cr, Metal m, Pt a = {40, 40}, Pt b = {216, 216}, double line = 3.5) {
    metal_fill(cr, m, a, b, line);
}

void gem(cairo_t* cr, Hue h, double x, double y, double r, Cut cut = Cut::Round) {
    draw_gem(cr, cut, stone(h), {x, y}, r, 12);
}

void crown(cairo_t* cr) { draw_crown(cr, {128, 196}, 190, 150, Hue::Ruby); }

void chalice(cairo_t* cr) {
    cairo_move_to(cr, 56, 50);
    // With both control points at y 140 the bowl bottoms out at 0.25 * 50 + 0.75 * 140 = 117.5,
    // just where the stem starts at 118; move one and the other must follow.
    cairo_curve_to(cr, 56, 140, 200, 140, 200, 50);
    cairo_close_path(cr);
    metal(cr, Metal::Gold);
    cairo_rectangle(cr, 118, 118, 20, 64);
    metal(cr, Metal::Gold);
    ellipse(cr, 128, 200, 56, 19.6);
    metal(cr, Metal::Gold, {72, 190}, {184, 214});
    gem(cr, Hue::Ruby, 128, 86, 16);
}

void sceptre(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 128, 128);
    cairo_rotate(cr, pi / 6);
    rounded_rect(cr, -9, -60, 18, 160, 8);
    // The gradient's ends share a y, so the sheen runs across the shaft's width and not along it.
    metal(cr, Metal::Gold, {-9, 0}, {9, 0});
    for (double y : {-10.0, 40.0, 90.0}) {
        rounded_rect(cr, -14, y, 28, 10, 4);
        metal(cr, Metal::Gold, {-14, 0}, {14, 0}, 2.5);
    }
    star_path(cr, 0, -86, 4, 40, 16, 0);
    metal(cr, Metal::Gold, {-40, -120}, {40, -50});
    gem(cr, Hue::Sapphire, 0, -86, 20);
    cairo_restore(cr);
}

void ring(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 128, 160);
    // The squash applies only while the circles are added, turning radius 70 into 70 by 50.4.
    // Restoring before the paint keeps the outline an even width, as cairo stores path points
    // already transformed.
    cairo_scale(cr, 1, 0.72);
    circle(cr, 0, 0, 70);
    circle(cr, 0, 0, 52);
    cairo_restore(cr);
    // Even-odd leaves the inner circle as a hole, where the default winding rule would fill it,
    // both circles running the same way. The rule outlives the path, so it is set back for the
    // shapes that follow.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    metal(cr, Metal::Gold, {60, 110}, {196, 220});
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    polygon(cr, {{98, 112}, {158, 112}, {146, 92}, {110, 92}});
    metal(cr, Metal::Gold, {98, 90}, {158, 112});
    gem(cr, Hue::Diamond, 128, 70, 38);
}

void amulet(cairo_t* cr) {
    for (int i = 0; i <= 12; ++i) {
        // With y growing downward, angles between pi and 2 pi cross the top, so the 13 beads run
        // from 1.05 pi at the left, over {128, 38}, to 1.95 pi at the right.
        const double a = pi * (1.05 + 0.9 * i / 12.0);
        circle(cr, 128 + 82 * std::cos(a), 120 + 82 * std::sin(a), 6);
        metal(cr, Metal::Gold, {0, 30}, {256, 120}, 2);
    }
    cairo_move_to(cr, 128, 92);
    cairo_curve_to(cr, 60, 150, 90, 232, 128, 232);
    cairo_curve_to(cr, 166, 232, 196, 150, 128, 92);
    metal(cr, Metal::Gold);
    gem(cr, Hue::Emerald, 128, 178, 38, Cut::Pear);
}

void tiara(cairo_t* cr) {
    cairo_move_to(cr, 30, 190);
    cairo_curve_to(cr, 60, 60, 196, 60, 226, 190);
    cairo_curve_to(cr, 190, 150, 66, 150, 30, 190);
    metal(cr, Metal::Silver);
    for (int i = 0; i < 5; ++i) {
        // Spreads the stones along an arc whose middle, at 1.5 pi, is {128, 90}, close to the
        // band's peak at 0.25 * 190 + 0.75 * 60 = 92.5.
        const double a = pi * (1.2 + 0.6 * i / 4.0), x = 128 + 78 * std::cos(a), y = 168 + 78 * std::sin(a);
        gem(cr, i == 2 ? Hue::Sapphire : Hue::Diamond, x, y, i == 2 ? 20 : 11);
    }
}

void orb(cairo_t* cr) {
    circle(cr, 128, 150, 72);
    // Preserving the path lets ink_stroke outline the same circle. The gradient's centre sits up
    // and left of the ball's own, which makes it look lit from that side.
    fill_radial(cr, {104, 124}, 100, {0.5, 0.6, 1.0}, 1, {0.05, 0.08, 0.35}, 1, true);
    ink_stroke(cr, 3.5);
    rounded_rect(cr, 56, 138, 144, 18, 8);
    metal(cr, Metal::Gold, {56, 0}, {200, 0}, 2.5);
    rounded_rect(cr, 119, 78, 18, 144, 8);
    metal(cr, Metal::Gold, {119, 0}, {137, 0}, 2.5);
    polygon(cr, {{120, 30},
                 {136, 30},
                 {136, 44},
                 {150, 44},
                 {150, 58},
                 {136, 58},
                 {136, 80},
                 {120, 80},
                 {120, 58},
                 {106, 58},
                 {106, 44},
                 {120, 44}});
    metal(cr, Metal::Gold, {106, 30}, {150, 80}, 2.5);
    gem(cr, Hue::Ruby, 128, 147, 13);
}

void mirror(cairo_t* cr) {
    rounded_rect(cr, 116, 160, 24, 84, 10);
    metal(cr, Metal::Rose, {116, 0}, {140, 0});
    ellipse(cr, 128, 100, 67.2, 84);
    metal(cr, Metal::Rose);
    ellipse(cr, 128, 100, 52.8, 66);
    paint_fill(cr, {0.85, 0.95, 1.0}, {0.35, 0.5, 0.7}, {80, 40}, {176, 160});
    polygon(cr, {{90, 90}, {130, 44}, {146, 52}, {100, 110}});
    set_colour(cr, {1, 1, 1}, 0.55);
    cairo_fill(cr);
    gem(cr, Hue::Rose, 128, 22, 12);
}

void lamp(cairo_t* cr) {
    cairo_move_to(cr, 150, 150);
    cairo_curve_to(cr, 190, 150, 214, 120, 238, 96);
    cairo_curve_to(cr, 226, 136, 200, 176, 160, 184);
    cairo_close_path(cr);
    metal(cr, Metal::Gold);
    cairo_move_to(cr, 70, 140);
    cairo_curve_to(cr, 20, 130, 20, 200, 76, 180);
    // The handle is an open curve, so it is stroked twice instead of filled: ink at 14, then metal
    // at 8, leaves an edge of 3 on each side. The body, drawn next, covers the root of the spout.
    set_colour(cr, ink);
    cairo_set_line_width(cr, 14);
    cairo_stroke_preserve(cr);
    set_metal(cr, Metal::Gold, {20, 130}, {76, 200});
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    ellipse(cr, 118, 164, 62, 34.1);
    metal(cr, Metal::Gold);
    ellipse(cr, 118, 214, 36, 10.8);
    metal(cr, Metal::Gold);
    cairo_move_to(cr, 92, 136);
    cairo_curve_to(cr, 96, 96, 140, 96, 144, 136);
    cairo_close_path(cr);
    metal(cr, Metal::Gold);
    gem(cr, Hue::Aquamarine, 118, 100, 10);
    gem(cr, Hue::Ruby, 118, 166, 12);
}

void music_box(cairo_t* cr) {
    polygon(cr, {{40, 120}, {216, 120}, {236, 40}, {60, 40}});
    paint_fill(cr, {0.75, 0.35, 0.35}, {0.4, 0.1, 0.15}, {40, 40}, {236, 120});
    rounded_rect(cr, 40, 120, 176, 100, 8);
    paint_fill(cr, {0.8, 0.35, 0.35}, {0.35, 0.08, 0.12}, {40, 120}, {216, 220});
    cairo_rectangle(cr, 40, 150, 176, 10);
    metal(cr, Metal::Gold, {40, 150}, {216, 160}, 2);
    circle(cr, 128, 190, 14);
    metal(cr, Metal::Gold, {114, 176}, {142, 204}, 2);
    for (int i = 0; i < 3; ++i) {
        const double x = 90 + i * 40, y = 100 - i * 22;
        ellipse(cr, x, y, 9.6, 7.2);
        cairo_rectangle(cr, x + 7, y - 34, 3, 34);
        set_colour(cr, {0.98, 0.85, 0.35});
        cairo_fill(cr);
    }
}

void goblet(cairo_t* cr) {
    polygon(cr, {{64, 30}, {192, 30}, {160, 130}, {96, 130}});
    metal(cr, Metal::Silver);
    polygon(cr, {{116, 130}, {140, 130}, {134, 196}, {122, 196}});
    metal(cr, Metal::Silver);
    polygon(cr, {{76, 226}, {180, 226}, {150, 196}, {106, 196}});
    metal(cr, Metal::Silver);
    for (int i = 0; i < 4; ++i) gem(cr, Hue::Emerald, 92 + i * 24, 62, 9);
    gem(cr, Hue::Emerald, 128, 100, 14, Cut::Emerald);
}

void compass(cairo_t* cr) {
    circle(cr, 128, 128, 96);
    metal(cr, Metal::Gold);
    circle(cr, 128, 128, 78);
    paint_fill(cr, {1, 0.97, 0.88}, {0.85, 0.78, 0.6}, {60, 60}, {196, 196});
    for (int i = 0; i < 8; ++i) {
        // Even steps are the up, down, left and right marks and reach 72; the diagonals between
        // them stop at 62. They all start at 50, and one stroke paints the lot.
        const double a = i * pi / 4, len = i % 2 ? 62 : 72;
        cairo_move_to(cr, 128 + 50 * std::cos(a), 128 + 50 * std::sin(a));
        cairo_line_to(cr, 128 + len * std::cos(a), 128 + len * std::sin(a));
    }
    set_colour(cr, ink, 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    polygon(cr, {{128, 62}, {142, 128}, {114, 128}});
    paint_fill(cr, {1, 0.35, 0.3}, {0.7, 0.05, 0.05}, {114, 62}, {142, 128});
    polygon(cr, {{128, 194}, {142, 128}, {114, 128}});
    paint_fill(cr, {0.5, 0.65, 1}, {0.1, 0.2, 0.6}, {114, 128}, {142, 194});
    // The hub hides the seam where the two needle halves share their base at y 128.
    circle(cr, 128, 128, 8);
    metal(cr, Metal::Gold, {120, 120}, {136, 136}, 2);
    circle(cr, 128, 24, 14);
    metal(cr, Metal::Gold, {114, 10}, {142, 38});
}

void hourglass(cairo_t* cr) {
    cairo_move_to(cr, 78, 52);
    cairo_curve_to(cr, 78, 110, 120, 118, 120, 128);
    cairo_curve_to(cr, 120, 138, 78, 146, 78, 204);
    cairo_line_to(cr, 178, 204);
    cairo_curve_to(cr, 178, 146, 136, 138, 136, 128);
    cairo_curve_to(cr, 136, 118, 178, 110, 178, 52);
    cairo_close_path(cr);
    paint_fill(cr, {0.85, 0.95, 1}, {0.55, 0.7, 0.85}, {78, 52}, {178, 204});
    polygon(cr, {{96, 90}, {160, 90}, {130, 122}, {126, 122}});
    set_colour(cr, {0.95, 0.75, 0.35});
    cairo_fill(cr);
    cairo_move_to(cr, 86, 202);
    cairo_curve_to(cr, 100, 160, 156, 160, 170, 202);
    cairo_close_path(cr);
    set_colour(cr, {0.95, 0.75, 0.35});
    cairo_fill(cr);
    for (double x : {62.0, 186.0}) {
        rounded_rect(cr, x - 6, 44, 12, 168, 5);
        metal(cr, Metal::Gold, {x - 6, 0}, {x + 6, 0}, 2.5);
    }
    // Drawn after the posts so the plates cover their ends: the posts run from 44 to 212, while
    // the upper plate ends at 48 and the lower one starts at 208.
    for (double y : {28.0, 208.0}) {
        rounded_rect(cr, 46, y, 164, 20, 8);
        metal(cr, Metal::Gold, {46, y}, {210, y + 20});
    }
}

void key(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 128, 128);
    cairo_rotate(cr, -pi / 4);
    // The four lobes form one path, and the winding rule fills their overlaps. Each centre is 26
    // from the middle with a radius of 24, so a small gap stays there, which the amethyst of
    // radius 18 covers.
    for (int i = 0; i < 4; ++i) circle(cr, -66 + 26 * std::cos(i * pi / 2), 26 * std::sin(i * pi / 2), 24);
    metal(cr, Metal::Gold, {-110, -50}, {-20, 50});
    rounded_rect(cr, -40, -10, 150, 20, 8);
    metal(cr, Metal::Gold, {0, -10}, {0, 10});
    cairo_rectangle(cr, 70, 10, 14, 30);
    cairo_rectangle(cr, 94, 10, 14, 40);
    metal(cr, Metal::Gold, {70, 10}, {108, 50});
    gem(cr, Hue::Amethyst, -66, 0, 18);
    cairo_restore(cr);
}

void shield(cairo_t* cr) {
    // One outline serves both the rim and the field. The inset moves the top and sides by its full
    // value but lifts the bottom tip by 1.4 times as much: 14 raises it by 19.6, from 236 to
    // 216.4.
    auto outline = [](cairo_t* c, double inset) {
        cairo_move_to(c, 40 + inset, 36 + inset);
        cairo_line_to(c, 216 - inset, 36 + inset);
        cairo_curve_to(c, 216 - inset, 150, 180, 200, 128, 236 - inset * 1.4);
        cairo_curve_to(c, 76, 200, 40 + inset, 150, 40 + inset, 36 + inset);
        cairo_close_path(c);
    };
    outline(cr, 0);
    metal(cr, Metal::Gold);
    outline(cr, 14);
    paint_fill(cr, {0.3, 0.45, 0.9}, {0.05, 0.1, 0.4}, {40, 36}, {216, 236});
    // The bars are fitted to the inset of 14: the upright starts at 36 + 14 = 50 and the crossbar
    // spans 40 + 14 = 54 to 216 - 14 = 202, so they must change with it.
    cairo_rectangle(cr, 120, 50, 16, 160);
    cairo_rectangle(cr, 54, 104, 148, 16);
    set_metal(cr, Metal::Gold, {54, 50}, {202, 210});
    cairo_fill(cr);
    gem(cr, Hue::Ruby, 128, 112, 24, Cut::Cushion);
}

void harp(cairo_t* cr) {
    // Strings come first so that the base, which starts at y 210, covers their lower ends at 214.
    // Each top is 8 lower than the one to its left.
    for (int i = 0; i < 7; ++i) {
        const double x = 86 + i * 16;
        cairo_move_to(cr, x, 72 + i * 8);
        cairo_line_to(cr, x, 214);
    }
    set_colour(cr, {1, 0.95, 0.8});
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 64, 226);
    cairo_line_to(cr, 64, 60);
    cairo_curve_to(cr, 100, 30, 150, 110, 206, 90);
    cairo_line_to(cr, 206, 110);
    cairo_curve_to(cr, 150, 130, 100, 60, 80, 72);
    cairo_line_to(cr, 80, 226);
    cairo_close_path(cr);
    metal(cr, Metal::Gold);
    rounded_rect(cr, 56, 210, 160, 20, 8);
    metal(cr, Metal::Gold, {56, 210}, {216, 230});
    cairo_move_to(cr, 206, 100);
    cairo_line_to(cr, 206, 214);
    set_colour(cr, ink);
    cairo_set_line_width(cr, 12);
    cairo_stroke_preserve(cr);
    set_metal(cr, Metal::Gold, {200, 0}, {212, 0});
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    gem(cr, Hue::Sapphire, 64, 56, 14);
}

void egg(cairo_t* cr) {
    auto shell = [](cairo_t* c) {
        cairo_move_to(c, 128, 26);
        cairo_curve_to(c, 196, 26, 206, 130, 200, 160);
        cairo_curve_to(c, 192, 206, 160, 220, 128, 220);
        cairo_curve_to(c, 96, 220, 64, 206, 56, 160);
        cairo_curve_to(c, 50, 130, 60, 26, 128, 26);
        cairo_close_path(c);
    };
    polygon(cr, {{96, 214}, {160, 214}, {180, 244}, {76, 244}});
    metal(cr, Metal::Gold);
    shell(cr);
    fill_radial(cr, {104, 80}, 170, {1, 0.6, 0.8}, 1, {0.55, 0.05, 0.3}, 1, true);
    ink_stroke(cr, 3.5);
    cairo_save(cr);
    // The shell is traced again as a clip, which keeps the lattice inside the egg. The restore
    // below lifts it before the stones are drawn.
    shell(cr);
    cairo_clip(cr);
    for (int i = -3; i <= 3; ++i) {
        cairo_move_to(cr, 128 + i * 36 - 120, 20);
        cairo_line_to(cr, 128 + i * 36 + 120, 240);
        cairo_move_to(cr, 128 + i * 36 + 120, 20);
        cairo_line_to(cr, 128 + i * 36 - 120, 240);
    }
    set_metal(cr, Metal::Gold, {50, 20}, {206, 240});
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_restore(cr);
    for (int i = -2; i <= 2; ++i) gem(cr, Hue::Diamond, 128 + i * 34, 120 + 4 * std::abs(i), 7);
    gem(cr, Hue::Emerald, 128, 60, 11);
}

void mask(cairo_t* cr) {
    // The feathers go first so the face covers their shared root at {196, 96}; they fan out at
    // -0.5, -0.15 and 0.2 radians.
    for (int i = 0; i < 3; ++i) {
        const double a = -0.5 + i * 0.35;
        cairo_save(cr);
        cairo_translate(cr, 196, 96);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -20, -50, 10, -100, 24, -110);
        cairo_curve_to(cr, 30, -80, 20, -30, 0, 0);
        paint_fill(cr, hsv(0.8 + i * 0.07, 0.7, 0.95), hsv(0.8 + i * 0.07, 0.9, 0.45), {0, -110}, {20, 0});
        cairo_restore(cr);
    }
    auto face = [](cairo_t* c) {
        cairo_move_to(c, 20, 110);
        cairo_curve_to(c, 60, 80, 100, 100, 128, 120);
        cairo_curve_to(c, 156, 100, 196, 80, 236, 110);
        cairo_curve_to(c, 230, 170, 190, 190, 160, 180);
        cairo_curve_to(c, 144, 176, 136, 160, 128, 160);
        cairo_curve_to(c, 120, 160, 112, 176, 96, 180);
        cairo_curve_to(c, 66, 190, 26, 170, 20, 110);
        cairo_close_path(c);
    };
    face(cr);
    paint_fill(cr, {0.7, 0.35, 0.95}, {0.25, 0.05, 0.45}, {20, 80}, {236, 190});
    for (const double x : {82.0, 174.0}) {
        ellipse(cr, x, 136, 25.5, 13.6);
    }
    set_colour(cr, {0.08, 0.02, 0.12});
    cairo_fill(cr);
    // Filling the eyes cleared the path, so the face is traced again for its gold edge.
    face(cr);
    set_metal(cr, Metal::Gold, {20, 80}, {236, 190});
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    gem(cr, Hue::Citrine, 128, 132, 10, Cut::Marquise);
}

void star_statue(cairo_t* cr) {
    polygon(cr, {{76, 206}, {180, 206}, {196, 240}, {60, 240}});
    paint_fill(cr, {0.95, 0.95, 1}, {0.55, 0.55, 0.65}, {60, 206}, {196, 240});
    rounded_rect(cr, 110, 160, 36, 50, 6);
    metal(cr, Metal::Gold, {110, 0}, {146, 0});
    star_path(cr, 128, 96, 5, 86, 38);
    metal(cr, Metal::Gold, {60, 20}, {196, 180});
    // A paler star reaching 56 of the 86 lightens the middle and leaves the tips in plain gold.
    star_path(cr, 128, 96, 5, 56, 24);
    set_colour(cr, {1, 1, 0.8}, 0.35);
    cairo_fill(cr);
    gem(cr, Hue::Citrine, 128, 100, 18, Cut::Star);
}

void dragon_idol(cairo_t* cr) {
    polygon(cr, {{54, 210}, {202, 210}, {222, 244}, {34, 244}});
    metal(cr, Metal::Gold);
    // A coiled jade serpent-dragon rising from the plinth.
    cairo_move_to(cr, 70, 206);
    cairo_curve_to(cr, 10, 150, 200, 170, 190, 110);
    cairo_curve_to(cr, 182, 70, 110, 90, 104, 60);
    const Rgb jade{0.2, 0.7, 0.4};
    set_colour(cr, ink);
    cairo_set_line_width(cr, 40);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The body is one curve stroked at falling widths, with the path preserved for the next
    // stroke: 40 of ink under 33 of jade leaves 3.5 of outline on each side.
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(40, 60, 200, 220);
    add_stop(p, 0, shade(jade, 0.4));
    add_stop(p, 1, shade(jade, -0.5));
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, 33);
    cairo_stroke_preserve(cr);
    // cairo_set_source took its own reference, so this one can be dropped while the gradient is
    // still the source.
    cairo_pattern_destroy(p);
    const double dash[] = {4, 14};
    cairo_set_dash(cr, dash, 2, 0);
    set_colour(cr, shade(jade, 0.6), 0.8);
    cairo_set_line_width(cr, 24);
    cairo_stroke(cr);
    // A count of zero restores solid lines; otherwise the outlines of the crest, head and snout
    // below would be drawn broken.
    cairo_set_dash(cr, nullptr, 0, 0);
    polygon(cr, {{86, 56}, {100, 14}, {112, 48}, {134, 24}, {130, 62}});
    metal(cr, Metal::Gold, {86, 14}, {134, 62}, 2.5);
    ellipse(cr, 106, 60, 35.1, 26);
    paint_fill(cr, shade(jade, 0.4), shade(jade, -0.4), {76, 34}, {140, 86});
    polygon(cr, {{136, 60}, {168, 70}, {140, 78}});
    metal(cr, Metal::Gold, {136, 60}, {168, 78}, 2);
    gem(cr, Hue::Ruby, 104, 54, 7);
}

// The order of the treasures' pictures: picture n (treasure_<n>, row n of the treasure table) is named by the text
// TreasureName<n> of every language table, so the names follow this list (01 a crown ... 20 a jade dragon); moving
// or redrawing one here means renaming that text in all 34 tables.
using Draw = void (*)(cairo_t*);
// The array takes its length from this list, but the 20 in make_treasures and the 19.0 in
// draw_treasure are written out by hand, so adding an entry means changing both.
const Draw treasures[] = {crown,  chalice, sceptre,   ring, amulet, tiara, orb, mirror, lamp,        music_box,
                          goblet, compass, hourglass, key,  shield, harp,  egg, mask,   star_statue, dragon_idol};

void draw_treasure(cairo_t* cr, int index) {
    // Maps index 0 to 19 onto 0 to 1, which drives the brightness: the halo's inner alpha goes
    // from 0.15 to 0.6. Rays join at index 12, the hourglass, at about 0.37 and reach 0.5.
    const double grandeur = index / 19.0;
    if (index >= 12) rays(cr, {128, 128}, 128, 12, {1, 0.9, 0.55}, 0.15 + 0.35 * grandeur, index * 0.2);
    circle(cr, 128, 128, 110);
    fill_radial(cr, {128, 128}, 120, {1, 0.9, 0.6}, 0.15 + 0.45 * grandeur, {1, 0.9, 0.6}, 0);
    treasures[index](cr);
    static const Pt glints[] = {{60, 56}, {200, 70}, {210, 190}, {46, 180}, {128, 30}};
    // Integer division gives one glint for index 0 to 4 and four for 15 to 19, while their radius
    // grows from 12 to 16.
    for (int i = 0; i < 1 + index / 5; ++i) sparkle(cr, glints[i].x, glints[i].y, 12 + 4 * grandeur);
}

}  // namespace

void make_treasures(Sink& sink) {
    for (int i = 0; i < 20; ++i) {
        const Canvas canvas(256, 256);
        draw_treasure(canvas.cr(), i);
        sink.save(numbered_name("treasure_", i + 1), canvas);
    }
}

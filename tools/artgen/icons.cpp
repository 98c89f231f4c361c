// 128×128 icons for currencies, stones, menus and toggles.
#include <cmath>
#include <string>

#include "boxes.hpp"
#include "families.hpp"
#include "gem.hpp"
#include "props.hpp"

namespace {

// Light and dark partners, passed to paint_fill as the two ends of a gradient, with the light one
// nearer the top or the upper left.
const Rgb gold_light{1, 0.88, 0.35}, gold_dark{0.8, 0.45, 0.05};
const Rgb cream{1, 0.97, 0.88}, paper_dark{0.86, 0.76, 0.56};
const Rgb green_light{0.55, 0.95, 0.35}, green_dark{0.1, 0.5, 0.1};
const Rgb red_light{1, 0.45, 0.4}, red_dark{0.65, 0.05, 0.08};
const Rgb blue_light{0.55, 0.8, 1}, blue_dark{0.1, 0.3, 0.75};

// Takes a function rather than a finished path because glow draws the shape itself. Call it before
// painting the icon, so that the shadow ends up underneath.
void shadowed(cairo_t* cr, const PathFn& shape) { glow(cr, shape, 6, {0, 0, 0}, 0.4, 0, 4); }

// Strokes the current path twice: first in ink, 6 units wider, then in colour, leaving a 3-unit
// border on both sides. The first stroke must preserve the path for the second, which then clears
// it. The round cap and join stay set on cr afterwards.
void thick_line(cairo_t* cr, Rgb colour, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set_colour(cr, ink, 0.9);
    cairo_set_line_width(cr, width + 6);
    cairo_stroke_preserve(cr);
    set_colour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A red diagonal bar that turns an "on" icon into its "off" form.
void strike(cairo_t* cr) {
    // Must be drawn after the icon it crosses out, since it only paints over what is there.
    cairo_move_to(cr, 24, 24);
    cairo_line_to(cr, 104, 104);
    thick_line(cr, {0.9, 0.12, 0.12}, 9);
}

void coin(cairo_t* cr) {
    shadowed(cr, [](cairo_t* m) { circle(m, 64, 64, 50); });
    draw_coin(cr, {64, 64}, 50);
}

void ruby(cairo_t* cr) {
    // The same cut, centre, radius and detail go to gem_path and draw_gem, so the shadow has
    // exactly the outline of the stone.
    shadowed(cr, [](cairo_t* m) { gem_path(m, Cut::Cushion, {64, 64}, 50, 16); });
    draw_gem(cr, Cut::Cushion, stone(Hue::Ruby), {64, 64}, 50, 16);
    sparkle(cr, 40, 38, 14);
}

// Only builds the path, so that speed() can use it both for the shadow and for the fill.
void bolt(cairo_t* cr) { polygon(cr, {{74, 8}, {30, 72}, {60, 72}, {48, 120}, {98, 50}, {68, 50}, {82, 8}}); }

void speed(cairo_t* cr) {
    shadowed(cr, bolt);
    bolt(cr);
    paint_fill(cr, {1, 0.98, 0.6}, {1, 0.6, 0.05}, {40, 8}, {90, 120}, 4);
    // Three streaks at heights 40, 62 and 84, each 3 units shorter than the one above. They are
    // gathered into one path and stroked together after the loop.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 10, 40 + i * 22);
        cairo_line_to(cr, 26 - i * 3, 40 + i * 22);
    }
    thick_line(cr, {1, 0.95, 0.7}, 5);
}

void star(cairo_t* cr) {
    shadowed(cr, [](cairo_t* m) { star_path(m, 64, 68, 5, 58, 26); });
    star_path(cr, 64, 68, 5, 58, 26);
    paint_fill(cr, gold_light, gold_dark, {20, 10}, {108, 120}, 4);
    star_path(cr, 64, 68, 5, 34, 15);
    set_colour(cr, {1, 1, 0.85}, 0.5);
    cairo_fill(cr);
}

struct StoneKind {
    Cut cut;
    Hue hue;
};
// The position in this table is the number in the saved name, icon_stone0 to icon_stone6, so
// moving an entry changes which picture a name refers to.
const StoneKind stone_kinds[] = {{Cut::Cushion, Hue::Onyx},     {Cut::Trillion, Hue::Peridot},
                                 {Cut::Hexagon, Hue::Sapphire}, {Cut::Marquise, Hue::Citrine},
                                 {Cut::Heart, Hue::Amethyst},   {Cut::Emerald, Hue::Emerald},
                                 {Cut::Star, Hue::Diamond}};

void stone_icon(cairo_t* cr, int kind) {
    // kind is not checked and must be 0 to 6.
    const StoneKind k = stone_kinds[kind];
    shadowed(cr, [k](cairo_t* m) { gem_path(m, k.cut, {64, 64}, 52, 18); });
    draw_gem(cr, k.cut, stone(k.hue), {64, 64}, 52, 18);
}

void shop(cairo_t* cr) {
    rounded_rect(cr, 18, 54, 92, 62, 6);
    paint_fill(cr, cream, paper_dark, {18, 54}, {110, 116});
    rounded_rect(cr, 50, 76, 28, 40, 4);
    paint_fill(cr, {0.7, 0.45, 0.25}, {0.4, 0.2, 0.08}, {50, 76}, {78, 116});
    // Five awning stripes of 21.6 units run from 10 to 118, red first and last. They come after
    // the wall and cover its top edge. Each hem is a curve whose control points at 62 pull it down
    // to 59 at its lowest.
    for (int i = 0; i < 5; ++i) {
        const double x = 10 + i * 21.6;
        cairo_move_to(cr, x, 24);
        cairo_line_to(cr, x + 21.6, 24);
        cairo_line_to(cr, x + 21.6, 50);
        cairo_curve_to(cr, x + 21.6, 62, x, 62, x, 50);
        cairo_close_path(cr);
        const Rgb c = i % 2 ? cream : Rgb{0.9, 0.15, 0.25};
        paint_fill(cr, c, shade(c, -0.25), {x, 24}, {x, 60}, 3);
    }
    draw_coin(cr, {96, 96}, 20);
}

void gear_path(cairo_t* cr, double cx, double cy, double r) {
    const int teeth = 8;
    cairo_new_sub_path(cr);
    // Four points per tooth, two on the rim and then two in the gap: i = 0 and 1 use r, 2 and 3
    // use 0.78r. The half step in the angle keeps the points symmetrical about the axes.
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = (i + 0.5) * 2 * pi / (teeth * 4);
        const double rad = (i / 2) % 2 ? r * 0.78 : r;
        cairo_line_to(cr, cx + rad * std::cos(a), cy + rad * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // Drawn against the direction of the teeth, so under cairo's default winding rule the two
    // cancel and the centre stays a hole. The new sub-path before it prevents a line from the
    // teeth to the circle.
    cairo_arc_negative(cr, cx, cy, r * 0.34, 2 * pi, 0);
    cairo_close_path(cr);
}

void settings(cairo_t* cr) {
    shadowed(cr, [](cairo_t* m) { gear_path(m, 64, 64, 54); });
    gear_path(cr, 64, 64, 54);
    metal_fill(cr, Metal::Silver, {10, 10}, {118, 118}, 4);
}

void stats(cairo_t* cr) {
    const double heights[] = {40, 66, 94};
    const Rgb colours[] = {{0.3, 0.8, 1}, {0.5, 0.9, 0.3}, {1, 0.75, 0.2}};
    for (int i = 0; i < 3; ++i) {
        // Rectangles are placed by their top edge, so each bar starts at 112 minus its height and
        // all share one baseline; the first, 40 high, starts at 72.
        rounded_rect(cr, 16 + i * 34, 112 - heights[i], 26, heights[i], 5);
        paint_fill(cr, colours[i], shade(colours[i], -0.45), {0, 112 - heights[i]}, {0, 112});
    }
    cairo_move_to(cr, 10, 116);
    cairo_line_to(cr, 118, 116);
    thick_line(cr, cream, 4);
}

void mission(cairo_t* cr) {
    rounded_rect(cr, 22, 12, 84, 104, 8);
    paint_fill(cr, cream, paper_dark, {22, 12}, {106, 116});
    for (int i = 0; i < 3; ++i) {
        const double y = 36 + i * 28;
        cairo_move_to(cr, 34, y);
        cairo_line_to(cr, 41, y + 7);
        cairo_line_to(cr, 52, y - 6);
        thick_line(cr, green_light, 4);
        cairo_move_to(cr, 60, y);
        cairo_line_to(cr, 94, y);
        set_colour(cr, paper_dark);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    // The rollers come last because they are centred on the page's top and bottom edges, at 12 and
    // 116, and have to cover them.
    for (double y : {12.0, 116.0}) {
        rounded_rect(cr, 14, y - 7, 100, 14, 7);
        paint_fill(cr, {0.75, 0.5, 0.3}, {0.45, 0.25, 0.1}, {0, y - 7}, {0, y + 7}, 3);
    }
}

void chest(cairo_t* cr) {
    shadowed(cr, [](cairo_t* m) { rounded_rect(m, 12, 30, 104, 86, 10); });
    cairo_move_to(cr, 12, 62);
    // With both control points at 20 the lid peaks at 30.5, just inside the shadow's rounded box,
    // which starts at 30.
    cairo_curve_to(cr, 12, 20, 116, 20, 116, 62);
    cairo_close_path(cr);
    paint_fill(cr, {0.8, 0.5, 0.25}, {0.45, 0.22, 0.08}, {12, 24}, {116, 62});
    rounded_rect(cr, 12, 62, 104, 54, 6);
    paint_fill(cr, {0.75, 0.45, 0.2}, {0.4, 0.18, 0.06}, {12, 62}, {116, 116});
    // The bands go on after lid and body because they cross the seam at 62; the lock plate, from
    // 56 to 84, then covers the seam in the middle.
    for (double x : {26.0, 94.0}) {
        cairo_rectangle(cr, x, 32, 8, 84);
        metal_fill(cr, Metal::Gold, {x, 0}, {x + 8, 0}, 2);
    }
    rounded_rect(cr, 52, 56, 24, 28, 4);
    metal_fill(cr, Metal::Gold, {52, 56}, {76, 84}, 2.5);
    circle(cr, 64, 68, 4);
    set_colour(cr, ink);
    cairo_fill(cr);
}

void scaled_box(cairo_t* cr, int tier) {
    cairo_save(cr);
    // The box is drawn at half its own scale. Save and restore confine that to the box, so
    // sparkles added later use plain icon units.
    cairo_scale(cr, 0.5, 0.5);
    draw_gift_box(cr, tier);
    cairo_restore(cr);
}

void extrabox(cairo_t* cr) {
    // Tiers count from zero, so this is the last one.
    scaled_box(cr, box_tiers - 1);
    sparkle(cr, 22, 30, 14);
    sparkle(cr, 108, 90, 10);
}

void gift(cairo_t* cr) { scaled_box(cr, 2); }

void exploit(cairo_t* cr) {
    cairo_new_path(cr);
    // Runs clockwise from -63 to 243 degrees, through the bottom, and leaves a 54-degree gap
    // centred at the top. The new path beforehand keeps a leftover point from being joined to the
    // arc.
    cairo_arc(cr, 64, 68, 40, -pi * 0.35, pi * 1.35);
    thick_line(cr, blue_light, 12);
    // The arc's starting end, at about (82, 32), recomputed from the same angle and radius so that
    // the arrowhead sits on it. A change to the arc has to be repeated here.
    const double a = -pi * 0.35, x = 64 + 40 * std::cos(a), y = 68 + 40 * std::sin(a);
    polygon(cr, {{x - 18, y - 14}, {x + 20, y - 10}, {x + 2, y + 22}});
    paint_fill(cr, blue_light, blue_dark, {x - 18, y - 14}, {x + 20, y + 22}, 3);
    sparkle(cr, 64, 68, 26);
}

void close(cairo_t* cr) {
    cairo_move_to(cr, 30, 30);
    cairo_line_to(cr, 98, 98);
    // Both bars belong to one path, so all the ink is laid down before any colour and no dark
    // border cuts across the middle.
    cairo_move_to(cr, 98, 30);
    cairo_line_to(cr, 30, 98);
    thick_line(cr, {0.95, 0.3, 0.3}, 16);
}

void share(cairo_t* cr) {
    const Pt nodes[] = {{92, 26}, {32, 64}, {92, 102}};
    cairo_move_to(cr, nodes[0].x, nodes[0].y);
    cairo_line_to(cr, nodes[1].x, nodes[1].y);
    cairo_line_to(cr, nodes[2].x, nodes[2].y);
    // The links are stroked first, so the discs painted next hide their ends.
    thick_line(cr, cream, 7);
    for (const Pt p : nodes) {
        circle(cr, p.x, p.y, 18);
        paint_fill(cr, green_light, green_dark, {p.x - 18, p.y - 18}, {p.x + 18, p.y + 18}, 4);
    }
}

void speaker(cairo_t* cr) {
    polygon(cr, {{14, 48}, {36, 48}, {64, 22}, {64, 106}, {36, 80}, {14, 80}});
    paint_fill(cr, cream, paper_dark, {14, 22}, {64, 106}, 4);
}

void sound_on(cairo_t* cr) {
    speaker(cr);
    for (int i = 0; i < 2; ++i) {
        // Starts afresh for each wave; otherwise cairo would draw a line from an existing current
        // point to the start of the arc.
        cairo_new_path(cr);
        cairo_arc(cr, 64, 64, 20 + i * 18, -pi / 4, pi / 4);
        thick_line(cr, cream, 6);
    }
}

void sound_off(cairo_t* cr) {
    speaker(cr);
    strike(cr);
}

void note(cairo_t* cr) {
    for (double x : {26.0, 82.0}) {
        cairo_save(cr);
        cairo_translate(cr, x + 10, 96);
        cairo_rotate(cr, -0.35);
        cairo_scale(cr, 1.3, 1);
        circle(cr, 0, 0, 14);
        // Cairo stores path points already transformed, so the note head stays tilted and
        // stretched after the restore, while the fill's gradient points are read in plain icon
        // units.
        cairo_restore(cr);
        paint_fill(cr, blue_light, blue_dark, {x, 80}, {x + 28, 112}, 4);
    }
    // Stems and slanting beam form a single polygon, painted after the heads so that the stems
    // overlap them.
    polygon(cr, {{42, 94}, {42, 22}, {110, 10}, {110, 86}, {102, 86}, {102, 30}, {50, 40}, {50, 94}});
    paint_fill(cr, blue_light, blue_dark, {42, 10}, {110, 94}, 3);
}

void music_on(cairo_t* cr) { note(cr); }

void music_off(cairo_t* cr) {
    note(cr);
    strike(cr);
}

void bell(cairo_t* cr) {
    cairo_move_to(cr, 64, 14);
    cairo_curve_to(cr, 28, 14, 34, 60, 26, 86);
    cairo_line_to(cr, 18, 96);
    cairo_line_to(cr, 110, 96);
    cairo_line_to(cr, 102, 86);
    cairo_curve_to(cr, 94, 60, 100, 14, 64, 14);
    cairo_close_path(cr);
    paint_fill(cr, gold_light, gold_dark, {20, 14}, {108, 96}, 4);
    // The clapper's top, 106 - 10 = 96, just touches the lower edge of the bell.
    circle(cr, 64, 106, 10);
    paint_fill(cr, gold_light, gold_dark, {54, 96}, {74, 116}, 3);
}

void notice_on(cairo_t* cr) {
    bell(cr);
    circle(cr, 98, 26, 13);
    paint_fill(cr, red_light, red_dark, {86, 14}, {110, 38}, 3);
}

void notice_off(cairo_t* cr) {
    bell(cr);
    strike(cr);
}

void video(cairo_t* cr) {
    rounded_rect(cr, 10, 22, 108, 84, 18);
    paint_fill(cr, red_light, red_dark, {10, 22}, {118, 106}, 4);
    polygon(cr, {{52, 42}, {88, 64}, {52, 86}});
    paint_fill(cr, {1, 1, 1}, {0.85, 0.85, 0.9}, {52, 42}, {88, 86}, 3);
}

void lock(cairo_t* cr) {
    cairo_new_path(cr);
    // From pi to 2 * pi passes over the top on screen, from (38, 54) to (90, 54). The legs carry
    // on to 64, and the body, which starts at 58, is painted afterwards and hides their ends.
    cairo_arc(cr, 64, 54, 26, pi, 2 * pi);
    cairo_line_to(cr, 90, 64);
    cairo_move_to(cr, 38, 64);
    cairo_line_to(cr, 38, 54);
    thick_line(cr, {0.8, 0.82, 0.88}, 10);
    rounded_rect(cr, 22, 58, 84, 60, 10);
    metal_fill(cr, Metal::Gold, {22, 58}, {106, 118}, 4);
    circle(cr, 64, 82, 8);
    // Joins the circle in the same path, so one fill paints the whole keyhole.
    cairo_rectangle(cr, 61, 84, 6, 18);
    set_colour(cr, ink);
    cairo_fill(cr);
}

void check(cairo_t* cr) {
    cairo_move_to(cr, 20, 66);
    cairo_line_to(cr, 50, 96);
    cairo_line_to(cr, 108, 30);
    thick_line(cr, green_light, 16);
}

void daily(cairo_t* cr) {
    rounded_rect(cr, 14, 20, 100, 96, 12);
    paint_fill(cr, cream, paper_dark, {14, 20}, {114, 116}, 4);
    rounded_rect(cr, 14, 20, 100, 28, 12);
    paint_fill(cr, red_light, red_dark, {14, 20}, {14, 48}, 4);
    for (int i = 0; i < 9; ++i) {
        // Lays the nine days out in rows of three; i = 4 is column 1, row 1, the middle cell,
        // which is the one picked out in red.
        const int column = i % 3, row = i / 3;
        rounded_rect(cr, 26 + column * 28, 56 + row * 18, 20, 12, 3);
        set_colour(cr, i == 4 ? Rgb{0.9, 0.3, 0.2} : paper_dark);
        cairo_fill(cr);
    }
    for (double x : {38.0, 90.0}) {
        rounded_rect(cr, x - 4, 10, 8, 22, 4);
        metal_fill(cr, Metal::Silver, {x - 4, 0}, {x + 4, 0}, 2);
    }
}

void heart_path(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.4, cy - s * 0.1, cx - s * 0.6, cy - s * 1.1, cx, cy - s * 0.4);
    cairo_curve_to(cr, cx + s * 0.6, cy - s * 1.1, cx + s * 1.4, cy - s * 0.1, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

void rate(cairo_t* cr) {
    star(cr);
    heart_path(cr, 64, 70, 22);
    paint_fill(cr, red_light, red_dark, {42, 50}, {86, 90}, 3);
}

void pouch(cairo_t* cr) {
    const Hue hues[] = {Hue::Sapphire, Hue::Emerald, Hue::Ruby};
    // The jewels come first, with their lower parts reaching below 40, so the pouch and its gold
    // band are painted over them and they seem to stick out of it.
    for (int i = 0; i < 3; ++i) draw_gem(cr, Cut::Round, stone(hues[i]), {40.0 + i * 24, 34.0 - (i % 2) * 8}, 15, 10);
    cairo_move_to(cr, 30, 42);
    cairo_curve_to(cr, 0, 70, 10, 118, 44, 118);
    cairo_line_to(cr, 84, 118);
    cairo_curve_to(cr, 118, 118, 128, 70, 98, 42);
    cairo_close_path(cr);
    paint_fill(cr, {0.85, 0.6, 0.35}, {0.45, 0.25, 0.1}, {10, 42}, {118, 118}, 4);
    rounded_rect(cr, 26, 40, 76, 12, 6);
    metal_fill(cr, Metal::Gold, {26, 40}, {102, 52}, 3);
    draw_gem(cr, Cut::Star, stone(Hue::Citrine), {64, 86}, 18, 10);
}

void level_badge(cairo_t* cr) {
    for (const double side : {-1.0, 1.0})
        for (int i = 0; i < 6; ++i) {
            // pi / 2 points down on screen, so both branches start near the bottom and climb by
            // 0.38 radians per leaf. The last leaf is 2.4 radians from the bottom, which leaves
            // the wreath open at the top.
            const double a = pi / 2 + side * (0.5 + i * 0.38);
            const double x = 64 + 46 * std::cos(a), y = 60 + 46 * std::sin(a);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            // Turns the long axis of the leaf along the circle. As with any path built under a
            // transform, the shape survives the restore and only the gradient is in icon units.
            cairo_rotate(cr, a + side * pi / 2 + (side > 0 ? pi : 0));
            cairo_scale(cr, 1, 0.45);
            circle(cr, 0, 0, 13);
            cairo_restore(cr);
            paint_fill(cr, green_light, green_dark, {x - 12, y - 12}, {x + 12, y + 12}, 2.5);
        }
    circle(cr, 64, 60, 34);
    metal_fill(cr, Metal::Gold, {30, 26}, {98, 94}, 4);
    star_path(cr, 64, 62, 5, 22, 10);
    set_colour(cr, {1, 1, 0.85}, 0.8);
    cairo_fill(cr);
}

void sell(cairo_t* cr) { draw_sack(cr); }

// A jewel with a burst about it: what the merges show, and what reduced motion leaves out.
void bursting_gem(cairo_t* cr) {
    for (int i = 0; i < 8; ++i) {
        // The rays start 10 units outside the jewel's radius of 34. With their ink border the
        // round ends reach 6 units further in, to 38, and still clear it.
        const double a = i * pi / 4 + pi / 8, inner = 44, outer = 58;
        cairo_move_to(cr, 64 + inner * std::cos(a), 66 + inner * std::sin(a));
        cairo_line_to(cr, 64 + outer * std::cos(a), 66 + outer * std::sin(a));
    }
    thick_line(cr, gold_light, 6);
    shadowed(cr, [](cairo_t* m) { gem_path(m, Cut::Round, {64, 66}, 34, 16); });
    draw_gem(cr, Cut::Round, stone(Hue::Sapphire), {64, 66}, 34, 16);
}

void motion_on(cairo_t* cr) {
    bursting_gem(cr);
    sparkle(cr, 100, 26, 12);
}

void motion_off(cairo_t* cr) {
    bursting_gem(cr);
    strike(cr);
}

// An album page of four jewels, the collection's.
void collection(cairo_t* cr) {
    shadowed(cr, [](cairo_t* m) { rounded_rect(m, 14, 12, 100, 104, 10); });
    rounded_rect(cr, 14, 12, 100, 104, 10);
    paint_fill(cr, cream, paper_dark, {14, 12}, {114, 116}, 4);
    const Cut cuts[] = {Cut::Round, Cut::Heart, Cut::Emerald, Cut::Pear};
    const Hue hues[] = {Hue::Ruby, Hue::Emerald, Hue::Sapphire, Hue::Citrine};
    for (int i = 0; i < 4; ++i) {
        // Two by two: the remainder picks the column and the quotient the row, with centres at 40
        // and 88, so i = 2 is lower left.
        const Pt at{40.0 + (i % 2) * 48, 40.0 + (i / 2) * 48};
        draw_gem(cr, cuts[i], stone(hues[i]), at, 19, 12);
    }
}

struct Icon {
    const char* name;
    void (*draw)(cairo_t*);
};

// The names become file names after the icon_ prefix and need not match the function: treasure is
// drawn by chest, bonus by pouch.
const Icon icons[] = {
    {"coin", coin},
    {"ruby", ruby},
    {"speed", speed},
    {"star", star},
    {"shop", shop},
    {"settings", settings},
    {"stats", stats},
    {"mission", mission},
    {"treasure", chest},
    {"extrabox", extrabox},
    {"exploit", exploit},
    {"close", close},
    {"share", share},
    {"sound_on", sound_on},
    {"sound_off", sound_off},
    {"music_on", music_on},
    {"music_off", music_off},
    {"notice_on", notice_on},
    {"notice_off", notice_off},
    {"video", video},
    {"gift", gift},
    {"lock", lock},
    {"check", check},
    {"daily", daily},
    {"rate", rate},
    {"bonus", pouch},
    {"sell", sell},
    {"level", level_badge},
    {"motion_on", motion_on},
    {"motion_off", motion_off},
    {"collection", collection},
};

}  // namespace

void make_icons(Sink& sink) {
    for (const Icon& icon : icons) {
        // A new canvas for each icon, so the line caps, joins and leftover paths of one drawing
        // cannot affect the next.
        const Canvas canvas(128, 128);
        icon.draw(canvas.cr());
        sink.save(std::string("icon_") + icon.name, canvas);
    }
    // The limit equals the number of entries in stone_kinds and has to change along with that
    // table.
    for (int kind = 0; kind < 7; ++kind) {
        const Canvas canvas(128, 128);
        stone_icon(canvas.cr(), kind);
        sink.save("icon_stone" + std::to_string(kind), canvas);
    }
}

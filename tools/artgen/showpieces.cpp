// The showpieces of the top levels: each stone sits in a setting whose outline no other level shares,
// so a player tells them apart at a glance; crowns are kept for the last three.
#include <cmath>
#include <functional>

#include "jewel.hpp"

namespace {

// Paints the picture of a top level by looking up its table row and calling the setting function
// stored there. Settings share one signature, so a row can pair any of them with a cut and two
// hues. They paint from back to front, which makes statement order the layering. Coordinates
// assume a 256 by 256 picture, and the helpers that move, turn or mirror the context restore it
// before returning.
struct Showpiece;
using Setting = void (*)(cairo_t*, const Showpiece&);

struct Showpiece {
    Setting setting;
    Cut cut;
    // The setting decides which stones take which hue. Those without an accent stone, such as
    // pendant, ignore second.
    Hue hue, second;
};

constexpr Pt centre{128, 128};
constexpr int detail = 24;

void gem(cairo_t* cr, Cut cut, Hue hue, Pt c, double r) { draw_gem(cr, cut, stone(hue), c, r, detail); }

// A stone in a metal bezel that follows its edge.
void set_stone(cairo_t* cr, Cut cut, Hue hue, Pt c, double r, double rim, Metal metal = Metal::Gold) {
    // Metal goes down first, on the silhouette grown by 0.4 of the rim (3.6 for a rim of 9), so
    // the gem painted next covers any metal inside the stone's edge.
    stroke_metal(cr, grow(gem_silhouette(cut, c, r, detail), c, rim * 0.4), c, r, rim, metal);
    gem(cr, cut, hue, c, r);
}

// Draws with the origin moved to p and turned by angle (radians, clockwise).
void turned(cairo_t* cr, Pt p, double angle, const std::function<void()>& draw) {
    cairo_save(cr);
    // Moving before turning makes p the pivot: a stone drawn at {0, -74} lands 74 away from p in
    // the direction of the angle, with 0 pointing up.
    cairo_translate(cr, p.x, p.y);
    cairo_rotate(cr, angle);
    draw();
    cairo_restore(cr);
}

// The turn that makes a stone's top point from `from` toward `to`.
double pointing(Pt from, Pt to) { return std::atan2(to.x - from.x, from.y - to.y); }

// Draws twice, the second time mirrored across the picture's upright middle.
void both_sides(cairo_t* cr, const std::function<void()>& draw) {
    draw();
    cairo_save(cr);
    // Together these two calls map x to 256 - x, so 76 lands on 180. Since draw runs twice, it
    // must finish its own paths.
    cairo_translate(cr, 256, 0);
    cairo_scale(cr, -1, 1);
    draw();
    cairo_restore(cr);
}

void gold(cairo_t* cr, Pt a, Pt b, double line = 3) { metal_fill(cr, Metal::Gold, a, b, line); }

// Strokes the current path as a gold wire with a dark edge.
void metal_line(cairo_t* cr, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The dark stroke is 4 wider than the gold one, which leaves 2 showing on either side.
    // Preserving the path lets the gold stroke reuse it; that stroke then clears it.
    cairo_set_line_width(cr, width + 4);
    set_colour(cr, ink, 0.9);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    set_metal(cr, Metal::Gold, {40, 40}, {216, 216});
    cairo_stroke(cr);
}

void pendant(cairo_t* cr, const Showpiece& p) {
    circle(cr, 128, 34, 17);
    metal_line(cr, 8);
    set_stone(cr, p.cut, p.hue, {128, 146}, 88, 9);
    polygon(cr, {{117, 46}, {139, 46}, {144, 76}, {112, 76}});
    gold(cr, {112, 46}, {144, 76});
}

void claws(cairo_t* cr, const Showpiece& p) {
    const double r = 86;
    set_stone(cr, p.cut, p.hue, centre, r, 11, Metal::Silver);
    const std::vector<Pt> edge = gem_silhouette(p.cut, centre, r + 4, detail);
    for (int k = 0; k < 4; ++k) {
        const double a = pi / 4 + k * pi / 2, dx = std::cos(a), dy = std::sin(a);
        // Finds where a claw grips by taking the silhouette point that reaches furthest along the
        // diagonal, which works for any cut. The centre has a reach of 0, so any point lying
        // outward on that side replaces it.
        Pt tip = centre;
        for (const Pt& e : edge)
            if ((e.x - centre.x) * dx + (e.y - centre.y) * dy > (tip.x - centre.x) * dx + (tip.y - centre.y) * dy)
                tip = e;
        circle(cr, tip.x, tip.y, 16);
        metal_fill(cr, Metal::Silver, {tip.x - 16, tip.y - 16}, {tip.x + 16, tip.y + 16}, 3);
    }
}

void sunburst(cairo_t* cr, const Showpiece& p) {
    star_path(cr, 128, 128, 16, 126, 90);
    gold(cr, {10, 10}, {246, 246});
    // A turn of pi / 16 is half the spacing of 16 points, so these points fall in the gaps of the
    // larger star, where their radius of 104 clears its inner radius of 90.
    star_path(cr, 128, 128, 16, 104, 84, -pi / 2 + pi / 16);
    metal_fill(cr, Metal::Gold, {246, 10}, {10, 246}, 2);
    set_stone(cr, p.cut, p.hue, centre, 72, 8);
}

void crescent(cairo_t* cr, const Showpiece& p) {
    cairo_save(cr);
    // Under the even-odd rule the square and the circle cancel where they overlap, leaving a clip
    // that covers the picture outside the circle. The gold disc drawn through it becomes a
    // crescent.
    cairo_rectangle(cr, 0, 0, 256, 256);
    circle(cr, 162, 100, 100);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    circle(cr, 120, 136, 116);
    gold(cr, {10, 30}, {230, 250}, 4);
    cairo_restore(cr);
    circle(cr, 120, 136, 116);
    // The clipped disc has ink only along its own rim, so the inner curve is outlined here, held
    // within the disc by a second clip. Saving leaves the current path in place for cairo_clip to
    // use.
    cairo_save(cr);
    cairo_clip(cr);
    circle(cr, 162, 100, 100);
    ink_stroke(cr, 4);
    cairo_restore(cr);
    set_stone(cr, p.cut, p.hue, {150, 110}, 64, 7);
    gem(cr, Cut::Star, p.second, {220, 52}, 26);
}

void heraldic(cairo_t* cr, const Showpiece& p) {
    const Pt c{128, 124};
    set_stone(cr, p.cut, p.hue, c, 100, 14);
    // The beads sit on the rim: 5.5 nearly matches the 0.4 * 14 = 5.6 by which set_stone grows its
    // outline, so the two belong together.
    for (const Pt& s : resample(grow(gem_outline(p.cut, c, 100, detail), c, 5.5), 12)) {
        circle(cr, s.x, s.y, 5);
        gold(cr, {s.x - 5, s.y - 5}, {s.x + 5, s.y + 5}, 1.5);
    }
}

void daisy(cairo_t* cr, const Showpiece& p) {
    for (int k = 0; k < 8; ++k) turned(cr, centre, k * pi / 4, [&] { gem(cr, Cut::Oval, p.second, {0, -74}, 42); });
    set_stone(cr, p.cut, p.hue, centre, 46, 8);
}

void fan(cairo_t* cr, const Showpiece& p) {
    const Pt base{128, 186};
    for (int k = -3; k <= 3; ++k) turned(cr, base, k * 0.38, [&] { gem(cr, p.cut, p.hue, {0, -84}, 46); });
    set_stone(cr, Cut::Round, p.second, base, 32, 12);
}

void pair(cairo_t* cr, const Showpiece& p) {
    // Two pears side by side, points turned opposite ways.
    const Pt a{88, 140}, b{168, 116};
    turned(cr, a, 0.35, [&] { set_stone(cr, p.cut, p.hue, {0, 0}, 76, 8); });
    turned(cr, b, 0.35 + pi, [&] { set_stone(cr, p.cut, p.second, {0, 0}, 76, 8); });
}

// A pointed leaf growing from the origin toward local -y.
void leaf(cairo_t* cr, double len, double width) {
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, width, -len * 0.3, width, -len * 0.75, 0, -len);
    cairo_curve_to(cr, -width, -len * 0.75, -width, -len * 0.3, 0, 0);
    cairo_close_path(cr);
    gold(cr, {-width, -len}, {width, 0}, 2.5);
}

void laurel(cairo_t* cr, const Showpiece& p) {
    both_sides(cr, [&] {
        // A branch from below the stone up its left side, a pair of leaves at every step.
        auto at = [](double a) { return Pt{128 + 100 * std::cos(a), 132 + 108 * std::sin(a)}; };
        // With no current point cairo_line_to acts as a move, so the branch relies on the path
        // being empty here. As y grows downward, 0.52 pi is just left of the bottom and the last
        // angle, 1.36 pi, is high on the left.
        for (int k = 0; k <= 12; ++k) cairo_line_to(cr, at(pi * (0.52 + 0.07 * k)).x, at(pi * (0.52 + 0.07 * k)).y);
        metal_line(cr, 4);
        for (int k = 0; k < 6; ++k) {
            const double a = pi * (0.56 + 0.13 * k);
            const Pt base = at(a), ahead = at(a + 0.1);
            // Aiming at a point 0.1 radians further along gives the branch's local direction; the
            // two leaves open 0.7 to either side of it.
            const double along = pointing(base, ahead);
            for (const double side : {-0.7, 0.7}) turned(cr, base, along + side, [&] { leaf(cr, 34, 10); });
        }
    });
    set_stone(cr, p.cut, p.hue, {128, 124}, 88, 10);
}

void butterfly(cairo_t* cr, const Showpiece& p) {
    both_sides(cr, [&] {
        const Pt upper{76, 92}, lower{88, 178};
        // pointing gives 0 for straight up and pi / 2 for right. From {76, 92} to {128, 132} it
        // yields about 2.23, so the stone's top faces down toward the body.
        turned(cr, upper, pointing(upper, {128, 132}), [&] { gem(cr, p.cut, p.hue, {0, 0}, 66); });
        turned(cr, lower, pointing(lower, {128, 146}), [&] { gem(cr, p.cut, p.second, {0, 0}, 44); });
        cairo_move_to(cr, 122, 66);
        cairo_curve_to(cr, 116, 44, 104, 32, 92, 30);
        metal_line(cr, 4);
        circle(cr, 92, 30, 7);
        gold(cr, {85, 23}, {99, 37}, 2);
    });
    rounded_rect(cr, 116, 58, 24, 150, 12);
    gold(cr, {116, 58}, {140, 208});
}

void clover(cairo_t* cr, const Showpiece& p) {
    cairo_move_to(cr, 128, 128);
    cairo_curve_to(cr, 150, 170, 150, 210, 184, 238);
    metal_line(cr, 9);
    for (int k = 0; k < 4; ++k) turned(cr, {128, 118}, k * pi / 2, [&] { gem(cr, p.cut, p.hue, {0, -54}, 54); });
    set_stone(cr, Cut::Round, p.second, {128, 118}, 16, 5);
}

void wing(cairo_t* cr, Pt root, double scale) {
    static const double feathers[][2] = {{-0.25, 54}, {0.0, 72}, {0.3, 88}, {0.62, 100}};  // angle up, length
    for (const auto& f : feathers) {
        const double a = f[0], len = f[1] * scale;
        // A turn of -pi / 2 lays the feather out to the left of root, and subtracting a swings it
        // further anticlockwise. The ellipse is centred half its length out, so one end stays at
        // the root.
        turned(cr, root, -pi / 2 - a, [&] {
            ellipse(cr, 0, -len / 2, 15 * scale, len / 2);
            gold(cr, {-15, -len}, {15, 0}, 2.5);
        });
    }
}

void wings(cairo_t* cr, const Showpiece& p) {
    both_sides(cr, [&] { wing(cr, {80, 128}, 1.0); });
    set_stone(cr, p.cut, p.hue, {128, 138}, 74, 9);
}

void star_brooch(cairo_t* cr, const Showpiece& p) {
    for (int k = 0; k < 5; ++k) turned(cr, {128, 136}, k * 2 * pi / 5, [&] { gem(cr, p.cut, p.hue, {0, -66}, 62); });
    set_stone(cr, Cut::Round, p.second, {128, 136}, 32, 7);
}

void planet_ring(cairo_t* cr, bool front) {
    turned(cr, centre, -0.35, [&] {
        if (front) {
            // Keeps only the lower half in the tilted frame. planet draws the whole ring, then the
            // stone, then this half again, so the ring seems to pass around it. The restore in
            // turned removes the clip.
            cairo_rectangle(cr, -140, 0, 280, 60);
            cairo_clip(cr);
        }
        ellipse(cr, 0, 0, 122, 34);
        metal_line(cr, 10);
    });
}

void planet(cairo_t* cr, const Showpiece& p) {
    planet_ring(cr, false);
    set_stone(cr, p.cut, p.hue, centre, 78, 6);
    planet_ring(cr, true);
    gem(cr, Cut::Round, Hue::Diamond, {222, 48}, 12);
    gem(cr, Cut::Round, Hue::Diamond, {36, 214}, 9);
}

void snowflake(cairo_t* cr, const Showpiece& p) {
    for (int k = 0; k < 6; ++k)
        turned(cr, centre, k * pi / 3, [&] {
            gem(cr, p.cut, p.hue, {0, -72}, 40);
            gem(cr, Cut::Round, p.second, {0, -120}, 10);
        });
    set_stone(cr, Cut::Round, p.second, centre, 38, 7, Metal::Silver);
}

void crowned(cairo_t* cr, const Showpiece& p) {
    set_stone(cr, p.cut, p.hue, {128, 156}, 80, 10);
    draw_crown(cr, {128, 92}, 150, 84, p.hue);
}

void winged_crown(cairo_t* cr, const Showpiece& p) {
    both_sides(cr, [&] { wing(cr, {76, 150}, 1.0); });
    set_stone(cr, p.cut, p.hue, {128, 158}, 74, 10);
    draw_crown(cr, {128, 98}, 132, 80, p.hue);
}

void grand(cairo_t* cr, const Showpiece& p) {
    const Pt c{128, 150};
    rays(cr, c, 128, 16, {1, 0.9, 0.5}, 0.9);
    circle(cr, c.x, c.y, 88);
    metal_line(cr, 16);
    static const Hue ring[] = {Hue::Ruby,    Hue::Topaz,    Hue::Citrine,  Hue::Peridot,
                               Hue::Emerald, Hue::Sapphire, Hue::Amethyst, Hue::Rose};
    // Using sin and -cos puts k = 0 at the top and goes clockwise: the ruby is at {128, 62} and
    // the citrine, k = 2, at {216, 150}.
    for (int k = 0; k < 8; ++k)
        gem(cr, Cut::Round, ring[k], {c.x + 88 * std::sin(k * pi / 4), c.y - 88 * std::cos(k * pi / 4)}, 14);
    set_stone(cr, p.cut, p.hue, c, 66, 6);
    draw_crown(cr, {128, 68}, 128, 64, Hue::Ruby);
}

// Levels 33 to 50 in order.
const Showpiece showpieces[jewel_levels - first_showpiece + 1] = {
    {pendant, Cut::Pear, Hue::Emerald, Hue::Emerald},
    {claws, Cut::Cushion, Hue::Aquamarine, Hue::Aquamarine},
    {sunburst, Cut::Round, Hue::Ruby, Hue::Ruby},
    {crescent, Cut::Round, Hue::Sapphire, Hue::Citrine},
    {heraldic, Cut::Shield, Hue::Amethyst, Hue::Amethyst},
    {daisy, Cut::Round, Hue::Citrine, Hue::Diamond},
    {fan, Cut::Baguette, Hue::Peridot, Hue::Ruby},
    {pair, Cut::Pear, Hue::Ruby, Hue::Diamond},
    {laurel, Cut::Oval, Hue::Onyx, Hue::Onyx},
    {butterfly, Cut::Pear, Hue::Topaz, Hue::Citrine},
    {clover, Cut::Heart, Hue::Emerald, Hue::Diamond},
    {wings, Cut::Heart, Hue::Rose, Hue::Rose},
    {star_brooch, Cut::Marquise, Hue::Sapphire, Hue::Diamond},
    {planet, Cut::Round, Hue::Aquamarine, Hue::Aquamarine},
    {snowflake, Cut::Baguette, Hue::Diamond, Hue::Sapphire},
    {crowned, Cut::Cushion, Hue::Ruby, Hue::Ruby},
    {winged_crown, Cut::Emerald, Hue::Emerald, Hue::Emerald},
    {grand, Cut::Round, Hue::Prism, Hue::Diamond},
};

// level must lie between first_showpiece and jewel_levels, as the index is not checked. The
// array's length follows those constants, so a level added without a row gets a zeroed one with a
// null setting.
const Showpiece& showpiece(int level) { return showpieces[level - first_showpiece]; }

}  // namespace

Hue showpiece_hue(int level) { return showpiece(level).hue; }

void draw_showpiece(cairo_t* cr, int level) {
    const Showpiece& p = showpiece(level);
    const Stone& s = stone(p.hue);
    glow(
        cr, [](cairo_t* m) { circle(m, 128, 128, 104); }, 22, s.light, 0.55);
    p.setting(cr, p);
    // Integer division adds a sparkle every four levels: 2 at level 33, 3 at 37 and 6 at 50.
    draw_sparkles(cr, 2 + (level - first_showpiece) / 4, 256);
}

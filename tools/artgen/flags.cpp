// Simplified flags for the language menu, 128×96; languages without one fitting flag get an emblem.
#include <cmath>
#include <initializer_list>
#include <string>

#include "families.hpp"
#include "shapes.hpp"

namespace {

// Kept as doubles so that stripe widths divide without truncation; make_flags casts them for the
// canvas size.
constexpr double W = 128, H = 96;

const Rgb red{0.82, 0.1, 0.15}, white{1, 1, 1}, blue{0.0, 0.22, 0.6}, navy{0.0, 0.14, 0.42};
const Rgb green{0.0, 0.55, 0.3}, yellow{1.0, 0.8, 0.0}, black{0.05, 0.05, 0.05};
const Rgb saffron{1.0, 0.6, 0.2}, sky{0.2, 0.5, 0.85};

// Fills the whole current path, so a caller's unfinished path would be painted along with the
// rectangle.
void rect(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
    cairo_rectangle(cr, x, y, w, h);
    set_colour(cr, c);
    cairo_fill(cr);
}

// Weights share out the height: {1, 2, 1} gives 24, 48 and 24. Without weights the stripes are
// equal. When given, there must be one weight for each colour, as they are read by the same index.
void horizontal(cairo_t* cr, std::initializer_list<Rgb> colours, std::initializer_list<double> weights = {}) {
    double total = 0;
    for (const double w : weights) total += w;
    double y = 0;
    size_t i = 0;
    for (const Rgb c : colours) {
        const double h = weights.size() ? H * weights.begin()[i] / total : H / static_cast<double>(colours.size());
        // The extra half unit runs under the next stripe, which is painted over it. Otherwise the
        // ground could shine through where an edge falls inside a pixel, as with thirds or ninths
        // of a side.
        rect(cr, 0, y, W, h + 0.5, c);
        y += h;
        ++i;
    }
}

void vertical(cairo_t* cr, std::initializer_list<Rgb> colours) {
    double x = 0;
    for (const Rgb c : colours) {
        rect(cr, x, 0, W / static_cast<double>(colours.size()) + 0.5, H, c);
        x += W / static_cast<double>(colours.size());
    }
}

void nordic(cairo_t* cr, Rgb field, Rgb cross) {
    rect(cr, 0, 0, W, H, field);
    // The upright is centred on 42 rather than 64, which moves the cross toward the left edge; the
    // bar is centred on the height at 48.
    rect(cr, 34, 0, 16, H, cross);
    rect(cr, 0, 40, W, 16, cross);
}

// The default rotation of -pi / 2 means straight up, since y grows downward.
void star(cairo_t* cr, double x, double y, double r, Rgb c, double rotation = -pi / 2) {
    star_path(cr, x, y, 5, r, r * 0.38, rotation);
    set_colour(cr, c);
    cairo_fill(cr);
}

void disc(cairo_t* cr, double x, double y, double r, Rgb c) {
    circle(cr, x, y, r);
    set_colour(cr, c);
    cairo_fill(cr);
}

// Cairo's default line ends are cut square at the end points, so a slanting line that must fill a
// corner has to start beyond it.
void line(cairo_t* cr, Pt a, Pt b, double width, Rgb c) {
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    set_colour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void united_kingdom(cairo_t* cr) {
    rect(cr, 0, 0, W, H, navy);
    // White goes under red, and the diagonals under the upright cross. Widths 18 and 6 leave 6 of
    // white on each side of the red; the cross below, with 24 and 14, leaves 5.
    line(cr, {0, 0}, {W, H}, 18, white);
    line(cr, {W, 0}, {0, H}, 18, white);
    line(cr, {0, 0}, {W, H}, 6, red);
    line(cr, {W, 0}, {0, H}, 6, red);
    rect(cr, 52, 0, 24, H, white);
    rect(cr, 0, 36, W, 24, white);
    rect(cr, 57, 0, 14, H, red);
    rect(cr, 0, 41, W, 14, red);
}

void france(cairo_t* cr) { vertical(cr, {blue, white, red}); }
void italy(cairo_t* cr) { vertical(cr, {green, white, red}); }
void spain(cairo_t* cr) { horizontal(cr, {red, yellow, red}, {1, 2, 1}); }
void germany(cairo_t* cr) { horizontal(cr, {black, {0.87, 0, 0}, yellow}); }
void russia(cairo_t* cr) { horizontal(cr, {white, blue, red}); }
void poland(cairo_t* cr) { horizontal(cr, {white, red}); }
void hungary(cairo_t* cr) { horizontal(cr, {red, white, green}); }
void indonesia(cairo_t* cr) { horizontal(cr, {red, white}); }
void netherlands(cairo_t* cr) { horizontal(cr, {red, white, blue}); }
void serbia(cairo_t* cr) { horizontal(cr, {red, blue, white}); }
// The weights add up to 6, so a unit is 16 and the navy band is 32 high.
void thailand(cairo_t* cr) { horizontal(cr, {red, white, navy, white, red}, {1, 1, 2, 1, 1}); }
void denmark(cairo_t* cr) { nordic(cr, red, white); }
void finland(cairo_t* cr) { nordic(cr, white, blue); }
void sweden(cairo_t* cr) { nordic(cr, sky, yellow); }

void japan(cairo_t* cr) {
    rect(cr, 0, 0, W, H, white);
    disc(cr, 64, 48, 28, {0.74, 0, 0.18});
}

void bangladesh(cairo_t* cr) {
    rect(cr, 0, 0, W, H, {0, 0.42, 0.3});
    disc(cr, 58, 48, 28, {0.95, 0.16, 0.25});
}

void china(cairo_t* cr) {
    rect(cr, 0, 0, W, H, {0.93, 0.11, 0.14});
    star(cr, 24, 26, 14, yellow);
    // The angle is the direction from each small star to the large one's centre at (24, 26). For
    // (54, 20) it is atan2(6, -30), about 2.94: left and slightly down.
    for (const Pt p : {Pt{46, 10}, Pt{54, 20}, Pt{54, 34}, Pt{46, 43}})
        star(cr, p.x, p.y, 4.5, yellow, std::atan2(26 - p.y, 24 - p.x));
}

void vietnam(cairo_t* cr) {
    rect(cr, 0, 0, W, H, {0.85, 0.12, 0.11});
    // Centred 2 below the middle because a five-pointed star reaches less far down than up: it
    // spans about 22 to 73, which looks centred on 48.
    star(cr, 64, 50, 28, yellow);
}

void turkey(cairo_t* cr) {
    rect(cr, 0, 0, W, H, {0.89, 0.04, 0.09});
    // The crescent is a white disc with a smaller one in the field colour on top. The second lies
    // 6 to the right and reaches 75, past the white edge at 74, so the crescent opens on that
    // side.
    disc(cr, 50, 48, 24, white);
    disc(cr, 56, 48, 19, {0.89, 0.04, 0.09});
    star(cr, 82, 48, 11, white, pi);
}

void korea(cairo_t* cr) {
    rect(cr, 0, 0, W, H, white);
    const Rgb kred{0.8, 0.05, 0.18}, kblue{0.0, 0.2, 0.55};
    cairo_save(cr);
    cairo_translate(cr, 64, 48);
    cairo_rotate(cr, 0.59);
    // With y pointing down, pi to 2 pi is the upper half. Filling closes each arc with a straight
    // line, and the two halves meet along it.
    cairo_arc(cr, 0, 0, 22, pi, 2 * pi);
    set_colour(cr, kred);
    cairo_fill(cr);
    cairo_arc(cr, 0, 0, 22, 0, pi);
    set_colour(cr, kblue);
    cairo_fill(cr);
    // Discs of half the radius on the dividing line bend it into an S: red dips into the lower
    // half on the left, blue rises into the upper on the right. They must follow both halves.
    disc(cr, -11, 0, 11, kred);
    disc(cr, 11, 0, 11, kblue);
    cairo_restore(cr);
    // Four trigrams as plain bar groups in the corners.
    const Pt corners[] = {{26, 20}, {102, 76}, {102, 20}, {26, 76}};
    // The first two corners lie on one diagonal and the last two on the other, so each pair shares
    // a tilt that sets its bars across the line to the centre.
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, corners[i].x, corners[i].y);
        cairo_rotate(cr, i < 2 ? -0.98 : 0.98);
        for (int b = 0; b < 3; ++b) {
            // Whole and broken bars alternate: group 0 breaks only its middle bar, group 1 its
            // outer two. A broken bar is 10, a gap of 4 and 10, the same 24 as a whole one.
            const bool broken = (i + b) % 2 == 1;
            rect(cr, -12, -9 + b * 7, broken ? 10 : 24, 4, black);
            if (broken) rect(cr, 2, -9 + b * 7, 10, 4, black);
        }
        cairo_restore(cr);
    }
}

void portugal(cairo_t* cr) {
    rect(cr, 0, 0, W, H, {0.85, 0.0, 0.1});
    // The strip takes two fifths of the width, and the ring is centred on its edge at 51.
    rect(cr, 0, 0, 51, H, {0.0, 0.4, 0.0});
    circle(cr, 51, 48, 20);
    set_colour(cr, yellow);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    rounded_rect(cr, 42, 36, 18, 22, 5);
    set_colour(cr, white);
    cairo_fill_preserve(cr);
    set_colour(cr, {0.85, 0.0, 0.1});
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void bosnia(cairo_t* cr) {
    rect(cr, 0, 0, W, H, {0.0, 0.14, 0.5});
    polygon(cr, {{34, 0}, {100, 0}, {100, 96}});
    set_colour(cr, {1, 0.8, 0.0});
    cairo_fill(cr);
    // The stars step 10.5 across and 14.5 down, nearly parallel to the triangle's long side. The
    // first is centred at y = 2, so the canvas cuts off its upper tip.
    for (int i = 0; i < 7; ++i) star(cr, 20 + i * 10.5, 2 + i * 14.5, 5.5, white);
}

void catalonia(cairo_t* cr) { horizontal(cr, {yellow, red, yellow, red, yellow, red, yellow, red, yellow}); }

void czechia(cairo_t* cr) {
    horizontal(cr, {white, {0.84, 0.08, 0.18}});
    // Painted over both stripes, with its tip in the exact middle of the flag.
    polygon(cr, {{0, 0}, {64, 48}, {0, 96}});
    set_colour(cr, {0.07, 0.27, 0.49});
    cairo_fill(cr);
}

void wales(cairo_t* cr) {
    horizontal(cr, {white, {0.0, 0.6, 0.25}});
    // A plain striding dragon: body, neck and head, raised wing, tail, legs.
    const Rgb dragon{0.82, 0.07, 0.12};
    polygon(cr, {{34, 56},
                 {80, 52},
                 {92, 40},
                 {100, 30},
                 {110, 30},
                 {104, 40},
                 {96, 56},
                 {86, 64},
                 {86, 76},
                 {80, 76},
                 {78, 64},
                 {54, 66},
                 {50, 78},
                 {44, 78},
                 {44, 64},
                 {30, 62},
                 {16, 70},
                 {10, 58},
                 {20, 62}});
    set_colour(cr, dragon);
    cairo_fill(cr);
    // The wing needs no colour of its own: a fill clears the path but keeps the source, so it
    // takes the dragon's red.
    polygon(cr, {{50, 54}, {44, 22}, {58, 32}, {66, 18}, {72, 34}, {80, 26}, {76, 52}});
    cairo_fill(cr);
}

void india(cairo_t* cr) {
    horizontal(cr, {saffron, white, {0.07, 0.53, 0.03}});
    const Rgb chakra{0.0, 0.0, 0.5};
    circle(cr, 64, 48, 12);
    set_colour(cr, chakra);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Each line runs right across the wheel, so 12 of them, 15 degrees apart, make 24 spokes.
    for (int i = 0; i < 12; ++i) {
        const double a = i * pi / 12;
        line(cr, {64 + 12 * std::cos(a), 48 + 12 * std::sin(a)}, {64 - 12 * std::cos(a), 48 - 12 * std::sin(a)}, 1,
             chakra);
    }
}

// A small red-and-white chequered shield between the stripes.
void croatia(cairo_t* cr) {
    horizontal(cr, {red, white, {0.09, 0.09, 0.59}});
    // The squares fill 52 to 77 across and 30 to 60 down, the area of the outline below. Even sums
    // are red, which makes the four corners red.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col) rect(cr, 52 + col * 5, 30 + row * 6, 5, 6, (row + col) % 2 ? white : red);
    cairo_rectangle(cr, 52, 30, 25, 30);
    set_colour(cr, red);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void slovakia(cairo_t* cr) {
    horizontal(cr, {white, {0.04, 0.3, 0.63}, {0.93, 0.11, 0.14}});
    cairo_move_to(cr, 26, 24);
    cairo_line_to(cr, 58, 24);
    cairo_curve_to(cr, 58, 62, 50, 70, 42, 76);
    cairo_curve_to(cr, 34, 70, 26, 62, 26, 24);
    cairo_close_path(cr);
    set_colour(cr, {0.93, 0.11, 0.14});
    // Keeps the path, so the white border follows the very edge of the fill.
    cairo_fill_preserve(cr);
    set_colour(cr, white);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    rect(cr, 40, 30, 4, 30, white);
    rect(cr, 33, 36, 18, 4, white);
    rect(cr, 35, 45, 14, 4, white);
    disc(cr, 42, 70, 8, {0.04, 0.3, 0.63});
}

void albania(cairo_t* cr) {
    rect(cr, 0, 0, W, H, {0.89, 0.04, 0.11});
    // A two-headed eagle reduced to a symmetric silhouette.
    for (const double s : {-1.0, 1.0}) {
        // With s at -1 and 1 the same points give mirrored halves that share the line x = 64. Both
        // go into one path and are filled together, so no seam shows down the middle.
        polygon(cr, {{64, 30},
                     {64 + s * 10, 18},
                     {64 + s * 18, 14},
                     {64 + s * 14, 24},
                     {64 + s * 8, 34},
                     {64 + s * 40, 24},
                     {64 + s * 36, 36},
                     {64 + s * 44, 40},
                     {64 + s * 34, 48},
                     {64 + s * 38, 54},
                     {64 + s * 14, 58},
                     {64 + s * 10, 74},
                     {64, 80}});
    }
    set_colour(cr, black);
    cairo_fill(cr);
}

void tanzania(cairo_t* cr) {
    polygon(cr, {{0, 0}, {W, 0}, {0, H}});
    set_colour(cr, {0.1, 0.7, 0.23});
    cairo_fill(cr);
    polygon(cr, {{W, 0}, {W, H}, {0, H}});
    set_colour(cr, {0.0, 0.64, 0.87});
    cairo_fill(cr);
    // Both ends pass the corners by 4 across and 3 down, the slope of the diagonal itself, so the
    // square line ends fall outside the picture. The band hides the joint between the triangles,
    // and the black leaves 5 of yellow on each side.
    line(cr, {W + 4, -3}, {-4, H + 3}, 34, {0.99, 0.82, 0.0});
    line(cr, {W + 4, -3}, {-4, H + 3}, 24, black);
}

void emblem_field(cairo_t* cr, Rgb top, Rgb bottom) {
    cairo_rectangle(cr, 0, 0, W, H);
    fill_linear(cr, {0, 0}, {0, H}, top, bottom);
}

// Tamil: a brass oil lamp with its flame on deep maroon.
void tamil(cairo_t* cr) {
    emblem_field(cr, {0.6, 0.1, 0.15}, {0.35, 0.03, 0.08});
    cairo_move_to(cr, 64, 16);
    cairo_curve_to(cr, 74, 30, 72, 40, 64, 44);
    cairo_curve_to(cr, 56, 40, 54, 30, 64, 16);
    // The gradient's centre lies low in the flame, so the pale core sits near its base and the tip
    // turns orange.
    fill_radial(cr, {64, 36}, 16, {1, 1, 0.7}, 1, {1, 0.6, 0.1}, 1);
    cairo_move_to(cr, 40, 48);
    cairo_curve_to(cr, 44, 60, 84, 60, 88, 48);
    cairo_close_path(cr);
    rect(cr, 61, 56, 6, 20, {0.95, 0.75, 0.25});
    polygon(cr, {{46, 84}, {82, 84}, {72, 74}, {56, 74}});
    set_metal(cr, Metal::Gold, {40, 48}, {88, 84});
    cairo_fill(cr);
}

// Arabic: an eight-pointed gold star of two squares on deep teal.
void arabic(cairo_t* cr) {
    emblem_field(cr, {0.0, 0.45, 0.4}, {0.0, 0.25, 0.22});
    // Restoring the context brings back the rotation but keeps the path, so both squares gather in
    // one path. They run in the same direction, so the overlap is filled too and the outline
    // becomes a star.
    for (const double a : {0.0, pi / 4}) {
        cairo_save(cr);
        cairo_translate(cr, 64, 48);
        cairo_rotate(cr, a);
        cairo_rectangle(cr, -22, -22, 44, 44);
        cairo_restore(cr);
    }
    set_metal(cr, Metal::Gold, {34, 18}, {94, 78});
    cairo_fill(cr);
    disc(cr, 64, 48, 10, {0.0, 0.35, 0.31});
}

// Traditional Chinese: a red paper lantern on jade green.
void lantern(cairo_t* cr) {
    emblem_field(cr, {0.05, 0.45, 0.35}, {0.02, 0.25, 0.2});
    rect(cr, 62, 6, 4, 12, {0.95, 0.75, 0.25});
    ellipse(cr, 64, 48, 35, 28);
    fill_radial(cr, {58, 42}, 40, {1, 0.45, 0.3}, 1, {0.7, 0.05, 0.05}, 1);
    for (const double dx : {-16.0, 0.0, 16.0}) {
        cairo_save(cr);
        cairo_translate(cr, 64, 48);
        // The scale is 0.5 for the middle rib, which stays straight, and about 1.17 for the outer
        // two. Those bulge to some 35 from the centre, the lantern's own half width.
        cairo_scale(cr, 0.5 + std::abs(dx) / 24, 1);
        cairo_move_to(cr, dx, -28);
        cairo_curve_to(cr, dx * 2.2, -10, dx * 2.2, 10, dx, 28);
        cairo_restore(cr);
    }
    set_colour(cr, {0.5, 0.02, 0.02}, 0.7);
    // Stroked only after the scaling is undone; otherwise the outer ribs would be drawn with an
    // uneven width.
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // These caps are drawn after the body and ribs so that they cover the ends where the ribs run
    // together.
    for (const double y : {18.0, 74.0}) rect(cr, 50, y, 28, 6, {0.95, 0.75, 0.25});
    for (int i = 0; i < 5; ++i) line(cr, {58.0 + i * 3, 80}, {58.0 + i * 3, 92}, 1.5, {0.95, 0.75, 0.25});
}

// The language becomes part of the file name, so it must match the manifest's spelling. The
// function draws in the 128×96 space and must leave the transform as it found it, since finish
// uses the same context.
struct Flag {
    const char* language;
    void (*draw)(cairo_t*);
};

const Flag flags[] = {
    {"english", united_kingdom},
    {"french", france},
    {"spanish", spain},
    {"italian", italy},
    {"german", germany},
    {"korean", korea},
    {"chinese", china},
    {"japanese", japan},
    {"russian", russia},
    {"portuguese", portugal},
    {"polish", poland},
    {"bengali", bangladesh},
    {"bosnian", bosnia},
    {"catalan", catalonia},
    {"czech", czechia},
    {"welsh", wales},
    {"danish", denmark},
    {"finnish", finland},
    {"hindi", india},
    {"croatian", croatia},
    {"hungarian", hungary},
    {"indonesian", indonesia},
    {"dutch", netherlands},
    {"slovak", slovakia},
    {"albanian", albania},
    {"serbian", serbia},
    {"swedish", sweden},
    {"swahili", tanzania},
    {"tamil", tamil},
    {"thai", thailand},
    {"turkish", turkey},
    {"vietnamese", vietnam},
    {"arabic", arabic},
    {"chinesetw", lantern},
};

// A light sheen and a thin edge so flags sit well on dark panels.
void finish(cairo_t* cr) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, H);
    add_stop(p, 0, {1, 1, 1}, 0.18);
    add_stop(p, 0.5, {1, 1, 1}, 0);
    add_stop(p, 1, {0, 0, 0}, 0.15);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // The half-unit inset lets the 1-wide line cover exactly the outermost pixels. On the edge
    // itself, half of it would fall outside.
    cairo_rectangle(cr, 0.5, 0.5, W - 1, H - 1);
    set_colour(cr, {0, 0, 0}, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

}  // namespace

void make_flags(Sink& sink) {
    for (const Flag& f : flags) {
        // A fresh canvas for each flag keeps one flag's colours, line widths and leftover path out
        // of the next.
        const Canvas canvas(static_cast<int>(W), static_cast<int>(H));
        f.draw(canvas.cr());
        finish(canvas.cr());
        sink.save(std::string("flags/") + f.language + "_flag", canvas);
    }
}

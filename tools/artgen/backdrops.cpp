// Full-screen backdrops, the game's emblem and the plain tintable square.
#include "families.hpp"
#include "gem.hpp"

namespace {

constexpr int screen_w = 1080, screen_h = 1920;

// A faint diamond lattice with a small motif at each crossing, like embossed velvet.
void lattice(cairo_t* cr, Rgb colour, double alpha) {
    // The shift of half a step on even rows sets the motifs between the lines drawn below. Those
    // cross at y = 0 on x = 0, 120, 240, while the first row of motifs sits at x = 60, 180, 300.
    const double step = 120, half = step / 2;
    // One small diamond in the middle of every lattice cell.
    for (int row = 0; row * half <= screen_h + half; ++row)
        for (int col = -1; col * step <= screen_w + step; ++col) {
            const double x = col * step + (row % 2 ? 0 : half), y = row * half;
            polygon(cr, {{x, y - 14}, {x + 8, y}, {x, y + 14}, {x - 8, y}});
        }
    set_colour(cr, colour, alpha * 1.6);
    cairo_fill(cr);
    // The start is a multiple of the step, which ties the lines to the motifs. The range runs a
    // full screen height past both sides, because a 45-degree line ending in a bottom corner
    // starts that far out.
    for (double d = -screen_h; d < screen_w + screen_h; d += step) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + screen_h, screen_h);
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d - screen_h, screen_h);
    }
    set_colour(cr, colour, alpha);
    cairo_set_line_width(cr, 2);
    // One stroke for the whole net keeps the crossings as faint as the lines; separate strokes
    // would add up there.
    cairo_stroke(cr);
}

void vignette(cairo_t* cr, double strength) {
    // Clear within 324 of the centre and full strength only at 1440. The farthest corner is about
    // 1186 away, so it gets some 77 % of the strength.
    cairo_pattern_t* p = cairo_pattern_create_radial(screen_w / 2.0, screen_h * 0.45, screen_w * 0.3, screen_w / 2.0,
                                                     screen_h * 0.45, screen_h * 0.75);
    add_stop(p, 0, {0, 0, 0}, 0);
    add_stop(p, 1, {0, 0, 0}, strength);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this releases only ours.
    cairo_pattern_destroy(p);
}

void bg_main(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, screen_w, screen_h);
    fill_linear(cr, {0, 0}, {0, screen_h}, {0.3, 0.08, 0.36}, {0.1, 0.02, 0.16});
    lattice(cr, {1, 0.8, 1}, 0.05);
    circle(cr, screen_w / 2.0, screen_h * 0.42, 640);
    // The glow reaches zero alpha exactly at the circle's radius, so no rim shows.
    fill_radial(cr, {screen_w / 2.0, screen_h * 0.42}, 640, {0.75, 0.35, 0.8}, 0.25, {0.75, 0.35, 0.8}, 0);
    vignette(cr, 0.7);
}

void bg_loading(cairo_t* cr) {
    const Pt c{screen_w / 2.0, screen_h * 0.4};
    cairo_rectangle(cr, 0, 0, screen_w, screen_h);
    fill_linear(cr, {0, 0}, {0, screen_h}, {0.12, 0.08, 0.4}, {0.04, 0.01, 0.12});
    rays(cr, c, 1100, 20, {0.7, 0.6, 1.0}, 0.2);
    lattice(cr, {0.8, 0.8, 1}, 0.04);
    circle(cr, c.x, c.y, 700);
    fill_radial(cr, c, 700, {0.85, 0.7, 1.0}, 0.4, {0.85, 0.7, 1.0}, 0);
    vignette(cr, 0.65);
}

// Draws in a 512-unit square and paints no ground, so callers scale it and choose what lies
// behind.
void logo_gem(cairo_t* cr) {
    const Pt c{256, 256};
    rays(cr, c, 256, 16, {1, 0.92, 0.6}, 0.8, 0.1);
    glow(
        cr, [c](cairo_t* m) { circle(m, c.x, c.y, 180); }, 40, {1, 0.85, 0.95}, 0.8);
    glow(
        cr, [c](cairo_t* m) { circle(m, c.x, c.y + 12, 172); }, 16, {0.05, 0, 0.1}, 0.5);
    // The 16-wide ring covers radii 168 to 184, and its inner edge meets the 168 given to the gem.
    circle(cr, c.x, c.y, 176);
    set_metal(cr, Metal::Gold, {80, 80}, {432, 432});
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
    draw_gem(cr, Cut::Round, stone(Hue::Amethyst), c, 168, 24);
    sparkle(cr, 168, 150, 46);
    sparkle(cr, 366, 340, 30);
    sparkle(cr, 390, 130, 22);
}

}  // namespace

void make_backdrops(Sink& sink) {
    const Canvas main(screen_w, screen_h, Canvas::Alpha::None);
    bg_main(main.cr());
    sink.save("bg_main", main);
    const Canvas loading(screen_w, screen_h, Canvas::Alpha::None);
    bg_loading(loading.cr());
    sink.save("bg_loading", loading);
    const Canvas logo(512, 512);
    logo_gem(logo.cr());
    sink.save("logo_gem", logo);
    // The browser page's icons: the emblem at 192 pixels, and a full square whose emblem keeps to the middle 70 %,
    // inside the circle a phone may cut an icon to.
    const Canvas small(192, 192);
    cairo_scale(small.cr(), 192.0 / 512, 192.0 / 512);
    logo_gem(small.cr());
    sink.save("icon_192", small);
    const Canvas maskable(512, 512, Canvas::Alpha::None);
    set_colour(maskable.cr(), {0.106, 0.043, 0.149});
    cairo_paint(maskable.cr());
    // Points go through these calls in reverse order: 0 becomes -256, then -179.2, then 76.8. The
    // centre stays at 256.
    cairo_translate(maskable.cr(), 256, 256);
    cairo_scale(maskable.cr(), 0.7, 0.7);
    cairo_translate(maskable.cr(), -256, -256);
    logo_gem(maskable.cr());
    sink.save("icon_maskable", maskable);
    const Canvas plain(8, 8);
    set_colour(plain.cr(), {1, 1, 1});
    cairo_paint(plain.cr());
    sink.save("backdrop", plain);
}

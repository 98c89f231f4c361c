// Window and button parts; the stretchable ones keep all edge detail inside the outer 32 px.
#include <string>

#include "families.hpp"
#include "gem.hpp"
#include "props.hpp"

namespace {

// The same gold serves the round button's rim, the header's two lines and the counter's border, so
// a change here shows in all three.
const Rgb gold_rim{0.98, 0.8, 0.32};
const Rgb violet_deep{0.12, 0.03, 0.2}, violet_mid{0.3, 0.1, 0.42};

// `light` colours the top of the face and `dark` the bottom; the lip is a darker shade of `dark`,
// so a new colour needs only these two values. `name` becomes the picture's name after "btn_".
struct ButtonColour {
    const char* name;
    Rgb light, dark;
};

const ButtonColour buttons[] = {
    {"green", {0.55, 0.92, 0.3}, {0.12, 0.55, 0.12}}, {"blue", {0.45, 0.75, 1.0}, {0.1, 0.3, 0.8}},
    {"orange", {1.0, 0.78, 0.3}, {0.9, 0.4, 0.05}},   {"purple", {0.8, 0.5, 1.0}, {0.42, 0.15, 0.7}},
    {"red", {1.0, 0.5, 0.45}, {0.75, 0.08, 0.12}},    {"gray", {0.72, 0.72, 0.76}, {0.42, 0.42, 0.47}},
    {"ruby", {1.0, 0.42, 0.66}, {0.62, 0.02, 0.3}},  // prices in rubies: the ruby's own crimson, bluer than red
};

// `btn_edge` shortens the face at the bottom only. The outer shape spans y 2 to 110 and the face 5
// to 97, which leaves 13 px of lip below but 3 px on the other sides.
constexpr double btn_w = 256, btn_h = 112, btn_r = 28, btn_edge = 10;

// Glossy face over a darker lip: the lip reads as the button's thickness.
void glossy(cairo_t* cr, const PathFn& outer, const PathFn& face, const PathFn& gloss, Rgb light, Rgb dark, double top,
            double bottom) {
    // The three shapes are painted over one another, so the order matters: the face must leave the
    // lower part of the outer shape visible, and the gloss must come last.
    outer(cr);
    set_colour(cr, shade(dark, -0.45));
    cairo_fill(cr);
    face(cr);
    // The closing true keeps the path after the fill, so the stroke below outlines the same face.
    fill_linear(cr, {0, top}, {0, bottom}, light, dark, true);
    set_colour(cr, shade(light, 0.5), 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    gloss(cr);
    // The gloss fades over the upper half only; past the midpoint the gradient holds its last
    // stop, 0.08. For the wide buttons top 5 and bottom 102 put the midpoint at 53.5, below the
    // gloss, which ends at y 45.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, (top + bottom) / 2);
    add_stop(p, 0, {1, 1, 1}, 0.55);
    add_stop(p, 1, {1, 1, 1}, 0.08);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern from cairo_set_source, so this releases
    // just the one made here; without it each call would leak a pattern.
    cairo_pattern_destroy(p);
}

void button(cairo_t* cr, Rgb light, Rgb dark) {
    glossy(
        cr, [](cairo_t* c) { rounded_rect(c, 2, 2, btn_w - 4, btn_h - 4, btn_r); },
        [](cairo_t* c) { rounded_rect(c, 5, 5, btn_w - 10, btn_h - 10 - btn_edge, btn_r - 3); },
        [](cairo_t* c) { rounded_rect(c, 14, 9, btn_w - 28, 36, 18); }, light, dark, 5, btn_h - btn_edge);
}

void make_buttons(Sink& sink) {
    for (const ButtonColour& b : buttons) {
        const Canvas canvas(static_cast<int>(btn_w), static_cast<int>(btn_h));
        button(canvas.cr(), b.light, b.dark);
        sink.save(std::string("btn_") + b.name, canvas);
    }
    // The overlay repeats the buttons' outer outline, lip included, so it darkens a whole button
    // without spilling past it. Change the two outlines together.
    const Canvas overlay(static_cast<int>(btn_w), static_cast<int>(btn_h));
    rounded_rect(overlay.cr(), 2, 2, btn_w - 4, btn_h - 4, btn_r);
    set_colour(overlay.cr(), {0.05, 0, 0.1}, 0.35);
    cairo_fill(overlay.cr());
    sink.save("btn_pressed_overlay", overlay);

    const Canvas round(128, 128);
    glossy(
        round.cr(), [](cairo_t* c) { circle(c, 64, 64, 60); }, [](cairo_t* c) { circle(c, 64, 60, 54); },
        [](cairo_t* c) {
            // The scale squashes the circle into an ellipse 78.4 px wide and 39.2 px high.
            // Restoring brings back the transform but not the path, so the ellipse survives for
            // the fill in `glossy`.
            cairo_save(c);
            cairo_translate(c, 64, 34);
            cairo_scale(c, 1.4, 0.7);
            circle(c, 0, 0, 28);
            cairo_restore(c);
        },
        {0.75, 0.5, 1.0}, {0.35, 0.12, 0.6}, 6, 114);
    // The rim is centred on the outer circle's edge: a width of 4 at radius 60 covers radii 58 to
    // 62, still inside the 64 px half canvas.
    circle(round.cr(), 64, 64, 60);
    set_colour(round.cr(), gold_rim);
    cairo_set_line_width(round.cr(), 4);
    cairo_stroke(round.cr());
    sink.save("btn_round", round);
}

void panel(cairo_t* cr) {
    glow(
        cr, [](cairo_t* m) { rounded_rect(m, 8, 10, 240, 240, 30); }, 8, {0, 0, 0}, 0.5, 0, 3);
    // The gold plate starts at 6 and the violet field over it at 16, so what remains visible is a
    // 10 px frame.
    rounded_rect(cr, 6, 6, 244, 244, 30);
    set_metal(cr, Metal::Gold, {0, 0}, {256, 256});
    cairo_fill(cr);
    rounded_rect(cr, 16, 16, 224, 224, 22);
    fill_linear(cr, {0, 16}, {0, 240}, violet_mid, violet_deep, true);
    set_colour(cr, {0.25, 0.12, 0.02});
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    rounded_rect(cr, 21, 21, 214, 214, 18);
    set_colour(cr, {1, 0.85, 0.5}, 0.35);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The gems sit 14 px in from both edges at each corner (242 is 256 - 14), on top of the frame
    // and so drawn after it.
    for (const Pt p : {Pt{14, 14}, Pt{242, 14}, Pt{14, 242}, Pt{242, 242}})
        draw_gem(cr, Cut::Round, stone(Hue::Ruby), p, 8, 8);
}

void panel_light(cairo_t* cr) {
    rounded_rect(cr, 4, 4, 248, 248, 24);
    fill_linear(cr, {0, 4}, {0, 252}, {0.98, 0.94, 1.0}, {0.84, 0.78, 0.92}, true);
    set_colour(cr, {0.55, 0.4, 0.7});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    rounded_rect(cr, 10, 10, 236, 236, 19);
    set_colour(cr, {1, 1, 1}, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void panel_header(cairo_t* cr) {
    const Rgb red{0.85, 0.15, 0.3}, red_dark{0.45, 0.03, 0.15};
    // Folded ribbon tails at both ends, then the band over them.
    for (const bool right : {false, true}) {
        // `dir` mirrors the tail: on the left the points run inward from 0 to 30 with the notch at
        // 12, on the right from 512 to 482 with the notch at 500. The band spans 18 to 494 and
        // hides the inner 12 px of each tail.
        const double x = right ? 512 : 0, dir = right ? -1 : 1;
        polygon(cr, {{x, 34}, {x + dir * 30, 34}, {x + dir * 30, 104}, {x, 104}, {x + dir * 12, 69}});
        fill_linear(cr, {0, 34}, {0, 104}, shade(red, -0.25), red_dark, true);
        ink_stroke(cr, 2.5);
    }
    rounded_rect(cr, 18, 8, 476, 86, 14);
    fill_linear(cr, {0, 8}, {0, 94}, shade(red, 0.2), red_dark, true);
    ink_stroke(cr, 3);
    // Both lines go into one path and share the stroke after the loop. They lie 8 px inside the
    // band's top at 8 and its bottom at 94.
    for (const double y : {16.0, 86.0}) {
        cairo_move_to(cr, 28, y);
        cairo_line_to(cr, 484, y);
    }
    set_colour(cr, gold_rim);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    rounded_rect(cr, 30, 20, 452, 30, 12);
    set_colour(cr, {1, 1, 1}, 0.18);
    cairo_fill(cr);
}

void badge(cairo_t* cr) {
    circle(cr, 24, 24, 21);
    set_colour(cr, {1, 1, 1});
    cairo_fill(cr);
    // Radius 17 over the white disc's 21 leaves a 4 px white ring.
    circle(cr, 24, 24, 17);
    fill_radial(cr, {19, 17}, 24, {1, 0.45, 0.4}, 1, {0.78, 0.05, 0.1}, 1);
    circle(cr, 20, 17, 6);
    set_colour(cr, {1, 1, 1}, 0.5);
    cairo_fill(cr);
}

void frame_drag(cairo_t* cr) {
    const PathFn ring = [](cairo_t* m) {
        rounded_rect(m, 14, 14, 228, 228, 44);
        rounded_rect(m, 30, 30, 196, 196, 32);
        // Even-odd filling leaves the inner rectangle empty, so the glow follows a 16 px band.
        // Under the default winding rule two outlines drawn in the same direction would fill the
        // middle too.
        cairo_set_fill_rule(m, CAIRO_FILL_RULE_EVEN_ODD);
    };
    glow(cr, ring, 14, {1, 0.85, 0.3}, 1);
    rounded_rect(cr, 20, 20, 216, 216, 40);
    set_colour(cr, {1, 0.95, 0.6}, 0.95);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // cairo_stroke clears the path, so the outline is built again for the thin white core over the
    // wider gold line.
    rounded_rect(cr, 20, 20, 216, 216, 40);
    set_colour(cr, {1, 1, 1}, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void sell_bag(cairo_t* cr) {
    glow(
        cr, [](cairo_t* m) { circle(m, 128, 150, 88); }, 16, {0, 0, 0}, 0.35, 0, 8);
    // The shadow above is placed in canvas pixels; the doubling applies to the sack alone.
    cairo_save(cr);
    cairo_scale(cr, 2, 2);
    draw_sack(cr);
    cairo_restore(cr);
}

void sell_bag_glow(cairo_t* cr) {
    const PathFn ring = [](cairo_t* m) {
        circle(m, 128, 128, 116);
        circle(m, 128, 128, 92);
        cairo_set_fill_rule(m, CAIRO_FILL_RULE_EVEN_ODD);
    };
    glow(cr, ring, 18, {1, 0.8, 0.25}, 1);
    // Radius 104 is midway between the ring's 92 and 116, so the crisp line runs along the centre
    // of the glow.
    circle(cr, 128, 128, 104);
    set_colour(cr, {1, 0.95, 0.65}, 0.9);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void light_rays(cairo_t* cr) {
    // The 16 rays must match the 16 turns in light_rays' row of `parts`. The radial light added
    // below looks the same at every angle and leaves that symmetry intact.
    rays(cr, {256, 256}, 256, 16, {1, 1, 1}, 0.55);
    circle(cr, 256, 256, 160);
    fill_radial(cr, {256, 256}, 160, {1, 1, 1}, 0.45, {1, 1, 1}, 0);
}

void bar_bg(cairo_t* cr) {
    rounded_rect(cr, 1, 1, 510, 46, 23);
    set_colour(cr, {0.08, 0.02, 0.12}, 0.9);
    // Preserving the path lets the border trace exactly the filled shape.
    cairo_fill_preserve(cr);
    set_colour(cr, {0.85, 0.65, 0.3});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    rounded_rect(cr, 5, 5, 502, 14, 7);
    set_colour(cr, {0, 0, 0}, 0.35);
    cairo_fill(cr);
}

void bar_fill(cairo_t* cr) {
    // This pill lies 3 px inside bar_bg's outline on every side, so on equal 512 by 48 canvases
    // the border stays visible around the filling.
    rounded_rect(cr, 4, 4, 504, 40, 20);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 4, 0, 44);
    add_stop(p, 0, {1, 0.95, 0.6});
    add_stop(p, 0.45, {1, 0.78, 0.2});
    add_stop(p, 1, {0.75, 0.42, 0.05});
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    rounded_rect(cr, 16, 8, 480, 12, 6);
    set_colour(cr, {1, 1, 1}, 0.45);
    cairo_fill(cr);
}

void counter_bg(cairo_t* cr) {
    rounded_rect(cr, 2, 6, 380, 84, 42);
    set_colour(cr, {0.06, 0.01, 0.1}, 0.72);
    cairo_fill_preserve(cr);
    set_colour(cr, gold_rim, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    rounded_rect(cr, 24, 12, 336, 24, 12);
    set_colour(cr, {1, 1, 1}, 0.08);
    cairo_fill(cr);
}

// The round icons of the maker's pages, each a disc of its own colour that sits inside the round button.
void disc(cairo_t* cr, Rgb light, Rgb dark) {
    circle(cr, 64, 64, 54);
    fill_linear(cr, {0, 10}, {0, 118}, light, dark, true);
    set_colour(cr, {1, 1, 1}, 0.85);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void round_stroke(cairo_t* cr, Rgb colour, double width) {
    // Cap and join stay set on the context after the stroke; tiktok_note wraps its call in save
    // and restore to undo them.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set_colour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// More games: four game tiles, the last one a plus.
void icon_more(cairo_t* cr) {
    const Rgb tiles[][2] = {{{0.55, 0.8, 1}, {0.1, 0.3, 0.8}},
                            {{0.55, 0.95, 0.35}, {0.1, 0.5, 0.1}},
                            {{1, 0.6, 0.55}, {0.7, 0.08, 0.15}},
                            {{1, 0.9, 0.4}, {0.85, 0.5, 0.05}}};
    for (int i = 0; i < 4; ++i) {
        // `i % 2` is the column and `i / 2` the row: tile 3 starts at 68, 68. Half of 46 added to
        // 14 or 68 gives the centres 37 and 91 used for the gems and the plus.
        const double x = 14 + (i % 2) * 54, y = 14 + (i / 2) * 54;
        rounded_rect(cr, x, y, 46, 46, 12);
        paint_fill(cr, tiles[i][0], tiles[i][1], {x, y}, {x, y + 46}, 3.5);
    }
    draw_gem(cr, Cut::Round, stone(Hue::Sapphire), {37, 37}, 13, 8);
    draw_gem(cr, Cut::Heart, stone(Hue::Emerald), {91, 37}, 13, 8);
    draw_gem(cr, Cut::Cushion, stone(Hue::Ruby), {37, 91}, 13, 8);
    rounded_rect(cr, 86.5, 76, 9, 30, 4.5);
    rounded_rect(cr, 76, 86.5, 30, 9, 4.5);
    set_colour(cr, {1, 1, 1});
    cairo_fill(cr);
}

void icon_facebook(cairo_t* cr) {
    disc(cr, {0.35, 0.6, 1}, {0.06, 0.32, 0.85});
    cairo_move_to(cr, 70, 112);
    cairo_line_to(cr, 70, 50);
    cairo_curve_to(cr, 70, 34, 78, 28, 94, 28);
    // A new subpath for the crossbar keeps it unconnected to the hook, while one stroke paints
    // both.
    cairo_move_to(cr, 50, 62);
    cairo_line_to(cr, 90, 62);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    set_colour(cr, {1, 1, 1});
    cairo_set_line_width(cr, 15);
    cairo_stroke(cr);
}

// The X network: a broad stroke crossed by a thin one.
void icon_x(cairo_t* cr) {
    disc(cr, {0.3, 0.3, 0.34}, {0.02, 0.02, 0.04});
    polygon(cr, {{34, 32}, {56, 32}, {94, 96}, {72, 96}});
    set_colour(cr, {1, 1, 1});
    cairo_fill(cr);
    cairo_move_to(cr, 90, 32);
    cairo_line_to(cr, 38, 96);
    round_stroke(cr, {1, 1, 1}, 6);
}

// TikTok: a note drawn three times, the cyan and red copies just off the white one.
void tiktok_note(cairo_t* cr, double dx, double dy, Rgb colour) {
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    // cairo_arc joins itself by a line to an existing current point, and cairo_save does not set
    // the path aside, so the note starts from an empty path.
    cairo_new_path(cr);
    cairo_arc(cr, 52, 84, 16, 0, 2 * pi);
    cairo_set_line_width(cr, 9);
    set_colour(cr, colour);
    cairo_stroke(cr);
    // The stem stands at x 68, the right edge of the head's circle (52 + 16).
    cairo_move_to(cr, 68, 84);
    cairo_line_to(cr, 68, 28);
    cairo_curve_to(cr, 72, 42, 80, 50, 94, 52);
    round_stroke(cr, colour, 10);
    cairo_restore(cr);
}

void icon_tiktok(cairo_t* cr) {
    disc(cr, {0.3, 0.3, 0.34}, {0.02, 0.02, 0.04});
    tiktok_note(cr, -3, -3, {0.15, 0.95, 0.95});
    tiktok_note(cr, 3, 3, {1, 0.2, 0.4});
    // White goes last, so the coloured copies show only as fringes at the upper left and lower
    // right.
    tiktok_note(cr, 0, 0, {1, 1, 1});
}

// The draw functions use fixed pixel coordinates, so changing `w` or `h` here crops or pads a
// picture rather than scaling it.
struct Part {
    const char* name;
    int w, h;
    void (*draw)(cairo_t*);
    int turns = 1;  // equal turns in a full circle that take the picture onto itself
};

const Part parts[] = {
    {"panel", 256, 256, panel},
    {"panel_light", 256, 256, panel_light},
    {"panel_header", 512, 112, panel_header},
    {"badge_red", 48, 48, badge},
    {"frame_drag", 256, 256, frame_drag},
    {"sell_bag", 256, 256, sell_bag},
    {"sell_bag_glow", 256, 256, sell_bag_glow},
    {"light_rays", 512, 512, light_rays, 16},
    {"bar_bg", 512, 48, bar_bg},
    {"bar_fill", 512, 48, bar_fill},
    {"counter_bg", 384, 96, counter_bg},
    {"icon_more", 128, 128, icon_more},
    {"icon_facebook", 128, 128, icon_facebook},
    {"icon_x", 128, 128, icon_x},
    {"icon_tiktok", 128, 128, icon_tiktok},
};

}  // namespace

void make_ui(Sink& sink) {
    make_buttons(sink);
    for (const Part& part : parts) {
        // A fresh canvas for each part means that a fill rule, line width or colour left set by
        // one drawing cannot reach the next.
        const Canvas canvas(part.w, part.h);
        part.draw(canvas.cr());
        sink.save(part.name, canvas, part.turns);
    }
}

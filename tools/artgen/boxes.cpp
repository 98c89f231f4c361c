// Gift boxes of the five tiers and the board's slot cushions.
#include "boxes.hpp"

#include <string>

#include "families.hpp"
#include "gem.hpp"

namespace {

enum class Pattern { Dots, Stripes, Diamonds, Studs, Stars };

struct BoxLook {
    Rgb body_light, body_dark;
    Rgb ribbon_light, ribbon_dark;
    Metal trim;
    // Each step keeps the extras of the one before: from 1 a metal strip on the lid, from 2 a
    // jewel on the knot and a sparkle, at 4 a glow behind the box.
    int richness;  // 0 plain paper … 4 cosmic
    Pattern pattern;
};

// Wrapping papers in the jewels' own colours, growing richer with the tier.
const BoxLook box_looks[] = {
    {{0.45, 0.9, 0.98}, {0.04, 0.46, 0.66}, {1.0, 0.62, 0.84}, {0.78, 0.16, 0.48}, Metal::Silver, 0, Pattern::Dots},
    {{1.0, 0.62, 0.84}, {0.72, 0.12, 0.44}, {1.0, 1.0, 1.0}, {0.66, 0.72, 0.86}, Metal::Silver, 1, Pattern::Stripes},
    {{1.0, 0.36, 0.4}, {0.58, 0.02, 0.12}, {1.0, 0.93, 0.52}, {0.8, 0.52, 0.08}, Metal::Gold, 2, Pattern::Diamonds},
    {{0.24, 0.86, 0.52}, {0.02, 0.36, 0.2}, {1.0, 0.9, 0.5}, {0.7, 0.48, 0.1}, Metal::Gold, 3, Pattern::Studs},
    {{0.42, 0.28, 0.82}, {0.08, 0.04, 0.26}, {0.9, 0.97, 1.0}, {0.5, 0.65, 0.95}, Metal::Silver, 4, Pattern::Stars},
};

// Multiplying each x offset by dir, -1 or 1, mirrors one outline about the knot, so both loops
// match.
void bow_loop(cairo_t* cr, const BoxLook& b, double dir) {
    const double x = 128, y = 70;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + dir * 20, y - 50, x + dir * 70, y - 40, x + dir * 56, y - 6);
    cairo_curve_to(cr, x + dir * 48, y + 10, x + dir * 20, y + 6, x, y);
    cairo_close_path(cr);
    fill_linear(cr, {x, y - 40}, {x, y + 10}, b.ribbon_light, b.ribbon_dark, true);
    ink_stroke(cr, 3);
}

void draw_bow(cairo_t* cr, const BoxLook& b) {
    // Each side's tail goes down before its loop, and the knot comes last to cover the point where
    // the four pieces meet.
    for (const double dir : {-1.0, 1.0}) {
        cairo_move_to(cr, 128, 74);
        cairo_line_to(cr, 128 + dir * 30, 110);
        cairo_line_to(cr, 128 + dir * 16, 108);
        cairo_close_path(cr);
        fill_linear(cr, {128, 74}, {128, 110}, b.ribbon_light, b.ribbon_dark, true);
        ink_stroke(cr, 2.5);
        bow_loop(cr, b, dir);
    }
    circle(cr, 128, 70, 13);
    fill_radial(cr, {124, 65}, 16, b.ribbon_light, 1, b.ribbon_dark, 1, true);
    ink_stroke(cr, 3);
    if (b.richness >= 2) {
        const Hue h = b.richness == 2 ? Hue::Ruby : b.richness == 3 ? Hue::Emerald : Hue::Prism;
        draw_gem(cr, Cut::Round, stone(h), {128, 70}, 10, 12);
    }
}

// Works in the box's own coordinates and runs past the faces, so it needs the clip that paper
// sets. The same positions serve lid and body, so the pattern runs on from one to the other.
void print(cairo_t* cr, const BoxLook& b) {
    const Rgb light = shade(b.body_light, 0.55);
    switch (b.pattern) {
        case Pattern::Dots:
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 9; ++x) circle(cr, 40 + x * 24 + (y % 2) * 12, 100 + y * 20, 5);
            set_colour(cr, light, 0.75);
            cairo_fill(cr);
            break;
        case Pattern::Stripes:
            // The stripes rise at 45 degrees, 30 apart sideways, which is about 21 across. At a
            // width of 10 roughly half the paper stays bare. The range starts well left of the box
            // because each stripe moves 150 to the right on its way up.
            for (int i = -6; i < 10; ++i) {
                cairo_move_to(cr, i * 30, 240);
                cairo_line_to(cr, i * 30 + 150, 90);
            }
            set_colour(cr, light, 0.45);
            cairo_set_line_width(cr, 10);
            cairo_stroke(cr);
            break;
        case Pattern::Diamonds:
            for (int y = 0; y < 7; ++y)
                for (int x = 0; x < 8; ++x) {
                    // Odd rows shift by 13, half the spacing of 26, so each diamond sits below a
                    // gap.
                    const double cx = 44 + x * 26 + (y % 2) * 13, cy = 104 + y * 20;
                    polygon(cr, {{cx, cy - 7}, {cx + 5, cy}, {cx, cy + 7}, {cx - 5, cy}});
                }
            set_colour(cr, shade(b.ribbon_light, 0.2), 0.8);
            cairo_fill(cr);
            break;
        // Nothing goes on the paper here; draw_box adds the studs itself, after the ribbon and the
        // trim.
        case Pattern::Studs:
            break;
        case Pattern::Stars:
            for (const Pt p : {Pt{70, 150}, Pt{186, 200}, Pt{80, 206}, Pt{176, 146}, Pt{62, 180}, Pt{70, 110}})
                sparkle(cr, p.x, p.y, 9, 0.9);
            break;
    }
}

// The paper's print and a glossy sheen, kept inside one face of the box.
void paper(cairo_t* cr, const BoxLook& b, void (*face)(cairo_t*)) {
    // Making the clip uses up the path, so face is called again for the outline. That stroke comes
    // after the restore, since inside the clip only the inner half of its width would show.
    cairo_save(cr);
    face(cr);
    cairo_clip(cr);
    print(cr, b);
    polygon(cr, {{30, 90}, {120, 90}, {50, 240}, {30, 240}});
    fill_radial(cr, {40, 100}, 150, {1, 1, 1}, 0.45, {1, 1, 1}, 0);
    cairo_restore(cr);
    face(cr);
    ink_stroke(cr, 3.5);
}

// Paints from back to front: glow and shadow, body, top face, lid, ribbon, trim, studs, bow. Each
// part hides the edges of those before it, so the order matters.
void draw_box(cairo_t* cr, const BoxLook& b) {
    if (b.richness >= 4)
        glow(
            cr, [](cairo_t* m) { rounded_rect(m, 30, 60, 196, 176, 20); }, 22, {0.7, 0.6, 1.0}, 0.9);
    glow(
        cr, [](cairo_t* m) { rounded_rect(m, 42, 110, 172, 124, 10); }, 10, {0, 0, 0}, 0.5, 0, 8);
    // Body, then the lid's front and the top face seen from slightly above.
    rounded_rect(cr, 48, 118, 160, 112, 8);
    // The final true keeps the path, which ink_stroke then outlines. The print covers the inner
    // half of that ink, and paper strokes the edge once more.
    fill_linear(cr, {48, 118}, {208, 230}, b.body_light, b.body_dark, true);
    ink_stroke(cr, 3.5);
    paper(cr, b, [](cairo_t* m) { rounded_rect(m, 48, 118, 160, 112, 8); });
    // The front edge runs from 34 to 222, the width of the lid's front, and reaches 2 below the
    // lid's upper edge so that no gap opens between them.
    polygon(cr, {{50, 76}, {206, 76}, {222, 96}, {34, 96}});
    fill_linear(cr, {0, 76}, {0, 96}, shade(b.body_light, 0.35), b.body_light, true);
    ink_stroke(cr, 3);
    rounded_rect(cr, 34, 94, 188, 34, 6);
    fill_linear(cr, {34, 94}, {34, 128}, b.body_light, b.body_dark, true);
    ink_stroke(cr, 3.5);
    paper(cr, b, [](cairo_t* m) { rounded_rect(m, 34, 94, 188, 34, 6); });
    // Ribbon down the front and across the lid.
    polygon(cr, {{116, 76}, {140, 76}, {146, 96}, {110, 96}});
    fill_linear(cr, {0, 76}, {0, 96}, shade(b.ribbon_light, 0.3), b.ribbon_light, true);
    ink_stroke(cr, 2.5);
    // Starts at the lid's upper edge and ends at 230, the bottom of the body. Its 36 width matches
    // the wide end of the ribbon piece above.
    cairo_rectangle(cr, 110, 94, 36, 136);
    fill_linear(cr, {110, 0}, {146, 0}, b.ribbon_light, b.ribbon_dark, true);
    ink_stroke(cr, 2.5);
    if (b.richness >= 1) {
        // Ends at 128, the lower edge of the lid, and crosses the ribbon because it is drawn
        // later.
        cairo_rectangle(cr, 34, 123, 188, 5);
        set_metal(cr, b.trim, {34, 120}, {222, 130});
        cairo_fill(cr);
    }
    if (b.pattern == Pattern::Studs)
        for (const Pt p : {Pt{58, 218}, Pt{198, 218}, Pt{46, 110}, Pt{210, 110}}) {
            circle(cr, p.x, p.y, 7);
            set_metal(cr, b.trim, {p.x - 7, p.y - 7}, {p.x + 7, p.y + 7});
            cairo_fill_preserve(cr);
            ink_stroke(cr, 1.5);
        }
    draw_bow(cr, b);
    // The sparkle grows with the tier: 20, 23 and 26 for richness 2, 3 and 4.
    if (b.richness >= 2) sparkle(cr, 176, 60, 14 + b.richness * 3);
}

void draw_pillow(cairo_t* cr, bool can_merge) {
    const Rgb top{0.5, 0.2, 0.48}, edge{0.2, 0.05, 0.22};
    if (can_merge)
        glow(
            cr, [](cairo_t* m) { rounded_rect(m, 8, 14, 240, 232, 56); }, 24, {0.75, 1.0, 0.35}, 1.0);
    glow(
        cr, [](cairo_t* m) { rounded_rect(m, 22, 36, 212, 204, 48); }, 10, {0, 0, 0}, 0.45, 0, 6);
    // The cushion's thickness shows below its top, as the board is seen a little from above.
    rounded_rect(cr, 22, 40, 212, 196, 48);
    // The same shape as the top but 16 lower, so a strip 16 high stays visible below it.
    set_colour(cr, edge);
    cairo_fill(cr);
    rounded_rect(cr, 22, 24, 212, 196, 48);
    fill_radial(cr, {110, 100}, 170, shade(top, 0.2), 1, shade(top, -0.35), 1, true);
    if (can_merge) {
        // Two strokes on one path make a bright line with coloured rims: the 3-wide cream leaves 3
        // of the 9-wide lime on each side. The first must preserve the path, as the stroke after
        // the branches uses it again.
        cairo_set_line_width(cr, 9);
        set_colour(cr, {0.85, 1.0, 0.4});
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 3);
        set_colour(cr, {1, 1, 0.85});
    } else {
        cairo_set_line_width(cr, 3);
        set_colour(cr, shade(top, -0.5));
    }
    cairo_stroke(cr);
    // Stitched seam and a soft hollow where a jewel rests.
    rounded_rect(cr, 40, 42, 176, 160, 36);
    const double dash[] = {7, 6};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 2.5);
    set_colour(cr, can_merge ? Rgb{1, 0.9, 0.5} : shade(top, 0.35), 0.8);
    cairo_stroke(cr);
    // The dash belongs to the context, not to the path, so later strokes would come out broken
    // without this reset.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_save(cr);
    cairo_translate(cr, 128, 124);
    // The squeeze applies to circle and gradient alike, giving a hollow 140 wide and 126 high that
    // still fades out evenly at its rim.
    cairo_scale(cr, 1.0, 0.9);
    circle(cr, 0, 0, 70);
    fill_radial(cr, {0, 0}, 70, shade(top, -0.45), 0.6, shade(top, -0.45), 0);
    cairo_restore(cr);
    circle(cr, 84, 60, 46);
    fill_radial(cr, {84, 60}, 46, {1, 1, 1}, 0.22, {1, 1, 1}, 0);
}

}  // namespace

// The tier indexes the table directly, so it must lie between 0 and 4.
void draw_gift_box(cairo_t* cr, int tier) { draw_box(cr, box_looks[tier]); }

void make_boxes(Sink& sink) {
    // box_tiers and the number of rows in box_looks must change together.
    for (int tier = 0; tier < box_tiers; ++tier) {
        const Canvas canvas(256, 256);
        draw_gift_box(canvas.cr(), tier);
        sink.save("box_" + std::to_string(tier), canvas);
    }
    for (const bool can_merge : {false, true}) {
        const Canvas canvas(256, 256);
        draw_pillow(canvas.cr(), can_merge);
        sink.save(can_merge ? "pillow_canmerge" : "pillow_normal", canvas);
    }
}

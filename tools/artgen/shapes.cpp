/*
 * Supplies the path, fill, blur and metal helpers that the pictures are built from. Path functions
 * only add to the current path of the cairo context, and a fill or stroke helper then paints it
 * and, unless told to preserve it, clears it. Glows and shadows instead draw into a separate alpha
 * mask, blur that with repeated box passes and paint a colour through it. They read the size of
 * image surfaces, so glow needs a context that targets one.
 */
#include "shapes.hpp"

#include <algorithm>
#include <cmath>

void polygon(cairo_t* cr, const std::vector<Pt>& pts) {
    // Makes the first cairo_line_to act as a move, so no line joins this outline to an earlier
    // one.
    cairo_new_sub_path(cr);
    for (const Pt& p : pts) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    // Without a new sub-path cairo would draw a line from the current point to the start of the
    // arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * pi);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    circle(cr, 0, 0, 1);
    // Points are stored already transformed, so the ellipse survives the restore, while a later
    // stroke gets an even width. Both radii must be nonzero, or the scale cannot be inverted.
    cairo_restore(cr);
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the corner to half the shorter side, so arcs never overlap: a 40×9 box asked for 10
    // gets 4.5. The straight sides come from cairo joining one arc to the next.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void star_path(cairo_t* cr, double cx, double cy, int points, double r_out, double r_in, double rotation) {
    std::vector<Pt> pts;
    // Alternates outer and inner radius in half steps, beginning with a tip at the angle rotation;
    // five points make ten corners.
    for (int i = 0; i < points * 2; ++i) {
        const double a = rotation + i * pi / points;
        const double r = i % 2 ? r_in : r_out;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    polygon(cr, pts);
}

// Takes over the caller's pattern. The context holds its own reference once the source is set, so
// releasing it here is correct.
static void fill_with(cairo_t* cr, cairo_pattern_t* p, bool preserve) {
    cairo_set_source(cr, p);
    preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void fill_linear(cairo_t* cr, Pt a, Pt b, Rgb from, Rgb to, bool preserve) {
    cairo_pattern_t* p = cairo_pattern_create_linear(a.x, a.y, b.x, b.y);
    add_stop(p, 0, from);
    add_stop(p, 1, to);
    fill_with(cr, p, preserve);
}

// Past r the outer colour simply continues, so a path larger than the gradient is still painted
// unless outer_alpha is 0.
void fill_radial(cairo_t* cr, Pt c, double r, Rgb inner, double inner_alpha, Rgb outer, double outer_alpha,
                 bool preserve) {
    cairo_pattern_t* p = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, r);
    add_stop(p, 0, inner, inner_alpha);
    add_stop(p, 1, outer, outer_alpha);
    fill_with(cr, p, preserve);
}

// One box pass along a row or column; three passes approximate a gaussian.
static void box_pass(unsigned char* data, int count, std::ptrdiff_t step, int r, std::vector<int>& line) {
    line.assign(static_cast<size_t>(count), 0);
    // Works from a copy, because results overwrite data while the window still needs the old
    // values.
    for (int i = 0; i < count; ++i) line[static_cast<size_t>(i)] = data[i * step];
    int sum = 0;
    const int width = 2 * r + 1;
    for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < count) ? line[static_cast<size_t>(i)] : 0;
    for (int i = 0; i < count; ++i) {
        data[i * step] = static_cast<unsigned char>(sum / width);
        const int out = i - r, in = i + r + 1;
        // Sliding the sum by one cell keeps the cost the same for any radius.
        sum -= (out >= 0) ? line[static_cast<size_t>(out)] : 0;
        sum += (in < count) ? line[static_cast<size_t>(in)] : 0;
    }
}

struct Box {
    int x0, y0, x1, y1;
};

// Only the shape's neighbourhood needs blurring; the rest of the mask stays empty.
static Box blur_box(cairo_t* mc, int w, int h, double radius) {
    double x0, y0, x1, y1;
    // Needs the path still in place, so it must run before the fill that clears it.
    cairo_fill_extents(mc, &x0, &y0, &x1, &y1);
    cairo_user_to_device(mc, &x0, &y0);
    cairo_user_to_device(mc, &x1, &y1);
    // Room for the blur to spread. At radius 8 each pass reaches 4 cells, 12 over three passes,
    // and the pad is 18.
    const double pad = radius * 2 + 2;
    // Sorting the corners copes with a flipped axis, and clamping keeps the box within the mask.
    return {
        std::max(0, static_cast<int>(std::min(x0, x1) - pad)), std::max(0, static_cast<int>(std::min(y0, y1) - pad)),
        std::min(w, static_cast<int>(std::max(x0, x1) + pad)), std::min(h, static_cast<int>(std::max(y0, y1) + pad))};
}

static void blur_alpha(cairo_surface_t* s, Box b, double radius) {
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s) + b.y0 * stride + b.x0;
    const int w = b.x1 - b.x0, h = b.y1 - b.y0;
    // A shape wholly off the canvas leaves an empty or negative box and nothing to blur.
    if (w <= 0 || h <= 0) return;
    const int r = std::max(1, static_cast<int>(radius / 2));
    std::vector<int> line;
    for (int pass = 0; pass < 3; ++pass) {
        // Neighbours along a row are 1 byte apart and along a column stride bytes apart, as the
        // mask has one byte a pixel.
        for (int y = 0; y < h; ++y) box_pass(data + y * stride, w, 1, r, line);
        for (int x = 0; x < w; ++x) box_pass(data + x, h, stride, r, line);
    }
}

void glow(cairo_t* cr, const PathFn& shape, double radius, Rgb colour, double alpha, double dx, double dy) {
    // A soft glow loses nothing when drawn at reduced resolution and scaled back up.
    const int down = std::clamp(static_cast<int>(radius / 4), 1, 4);
    cairo_surface_t* target = cairo_get_target(cr);
    // The extra pixel covers the remainder lost when the size does not divide evenly.
    const int w = cairo_image_surface_get_width(target) / down + 1;
    const int h = cairo_image_surface_get_height(target) / down + 1;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* mc = cairo_create(mask);
    cairo_scale(mc, 1.0 / down, 1.0 / down);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // Applied after the scale, so the shape is placed by the caller's transform first and then
    // shrunk to the mask's size.
    cairo_transform(mc, &m);
    shape(mc);
    const Box box = blur_box(mc, w, h, radius / down);
    cairo_fill(mc);
    cairo_destroy(mc);
    cairo_surface_flush(mask);
    blur_alpha(mask, box, radius / down);
    cairo_surface_mark_dirty(mask);
    cairo_save(cr);
    // The mask is already in device pixels, so the caller's transform must not apply twice. It
    // follows that radius, dx and dy are in pixels, not user units.
    cairo_identity_matrix(cr);
    cairo_translate(cr, dx, dy);
    cairo_scale(cr, down, down);
    set_colour(cr, colour, alpha);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(mask);
    cairo_pattern_set_filter(p, CAIRO_FILTER_BILINEAR);
    cairo_mask(cr, p);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

void shadow_of(cairo_t* cr, cairo_surface_t* picture, double radius, Rgb colour, double alpha, double dx, double dy) {
    const int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* mc = cairo_create(mask);
    cairo_set_source_surface(mc, picture, 0, 0);
    // An A8 surface keeps only alpha, so this leaves the picture's silhouette.
    cairo_paint(mc);
    cairo_destroy(mc);
    cairo_surface_flush(mask);
    // The mask is as large as the picture, so blur spreading past its edges is cut off.
    blur_alpha(mask, {0, 0, w, h}, radius);
    cairo_surface_mark_dirty(mask);
    set_colour(cr, colour, alpha);
    // Unlike in glow, the offsets here follow the caller's transform. The context is left with the
    // shadow colour as its source.
    cairo_mask_surface(cr, mask, dx, dy);
    cairo_surface_destroy(mask);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, double alpha) {
    fill_radial(cr, {cx, cy}, r * 0.9, {1, 1, 1}, 0.55 * alpha, {1, 1, 1}, 0);
    circle(cr, cx, cy, r * 0.9);
    cairo_new_path(cr);
    // Concave four-point star: curves pulled toward the centre.
    const double k = r * 0.12;
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + k, cy - k, cx + k, cy - k, cx + r, cy);
    cairo_curve_to(cr, cx + k, cy + k, cx + k, cy + k, cx, cy + r);
    cairo_curve_to(cr, cx - k, cy + k, cx - k, cy + k, cx - r, cy);
    cairo_curve_to(cr, cx - k, cy - k, cx - k, cy - k, cx, cy - r);
    cairo_close_path(cr);
    set_colour(cr, {1, 1, 1}, alpha);
    cairo_fill(cr);
}

namespace {
struct MetalTones {
    Rgb light, mid, dark;
};

MetalTones tones(Metal metal) {
    switch (metal) {
        case Metal::Gold:
            return {{1.0, 0.95, 0.62}, {0.93, 0.69, 0.18}, {0.55, 0.33, 0.05}};
        case Metal::Silver:
            return {{1.0, 1.0, 1.0}, {0.76, 0.79, 0.85}, {0.38, 0.40, 0.47}};
        case Metal::Bronze:
            return {{0.98, 0.78, 0.55}, {0.72, 0.44, 0.22}, {0.36, 0.19, 0.08}};
        case Metal::Rose:
            return {{1.0, 0.88, 0.85}, {0.88, 0.58, 0.52}, {0.50, 0.26, 0.24}};
    }
    return {};
}
}  // namespace

// Only sets the source, so callers can fill or stroke with it. The dark band halfway between two
// light ones gives the look of polished metal.
void set_metal(cairo_t* cr, Metal metal, Pt a, Pt b) {
    const MetalTones t = tones(metal);
    cairo_pattern_t* p = cairo_pattern_create_linear(a.x, a.y, b.x, b.y);
    add_stop(p, 0.0, t.light);
    add_stop(p, 0.3, t.mid);
    add_stop(p, 0.5, t.dark);
    add_stop(p, 0.7, t.light);
    add_stop(p, 1.0, t.mid);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void rays(cairo_t* cr, Pt c, double r_out, int count, Rgb colour, double alpha, double rotation) {
    cairo_pattern_t* p = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, r_out);
    add_stop(p, 0, colour, alpha);
    add_stop(p, 0.55, colour, alpha * 0.45);
    add_stop(p, 1, colour, 0);
    // Rays fill 45 percent of the circle: with 12 of them, each spans 13.5 of its 30 degrees.
    const double half = pi / count * 0.45;
    for (int i = 0; i < count; ++i) {
        const double a = rotation + 2 * pi * i / count;
        cairo_move_to(cr, c.x, c.y);
        cairo_arc(cr, c.x, c.y, r_out, a - half, a + half);
        cairo_close_path(cr);
    }
    cairo_set_source(cr, p);
    // Fills all wedges at once, along with anything already in the path, so the path should be
    // empty on entry.
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Ends the current path. Half the line falls inside the shape, so it must come after the fill.
void ink_stroke(cairo_t* cr, double width) {
    set_colour(cr, ink, 0.9);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void metal_fill(cairo_t* cr, Metal m, Pt a, Pt b, double line) {
    set_metal(cr, m, a, b);
    cairo_fill_preserve(cr);
    ink_stroke(cr, line);
}

void paint_fill(cairo_t* cr, Rgb light, Rgb dark, Pt a, Pt b, double line) {
    fill_linear(cr, a, b, light, dark, true);
    ink_stroke(cr, line);
}

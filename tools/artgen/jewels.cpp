// The fifty jewel levels: each level has its own cut and hue, and grander settings as it climbs.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "families.hpp"
#include "jewel.hpp"

namespace {

// Derived by look from the level number alone; draw_stone_level hands it on to the halo, side
// stone and prong steps so they all agree on cut and hue.
struct Look {
    Cut cut;
    Hue hue;
    int tier;    // 0 bare stone, 1 bezel, 2 prongs and side stones, 3 halo
    int detail;  // outline points: more facets as the level climbs
};

// Levels count from 1. Cuts repeat every cut_count levels, while the tier steps up after ten:
// level 10 still gives 0 and level 11 gives 1.
Look look(int level) {
    // A bare square stone reads as a floor tile, so the first square level is shown in profile instead.
    const Cut cycled = static_cast<Cut>((level - 1) % cut_count);
    const Cut cut = cycled == Cut::Princess && level < 10 ? Cut::Profile : cycled;
    // Hearts and pears need enough points to keep their curves.
    const int least = cut == Cut::Heart || cut == Cut::Pear ? 18 : 12;
    // Level 25 gets tier 24 / 10 = 2 and 8 + 2 * 6 = 20 points. Level 3 works out at 10 points,
    // which is raised to 12, or to 18 for a heart or pear.
    return {cut, jewel_hue(level), (level - 1) / 10, std::max(least, std::min(32, 8 + 2 * ((level + 1) / 4)))};
}

}  // namespace

// Walks the outline by arc length, starting on pts[0]. A unit square with count 8 yields a point
// every 0.5, so corners and edge middles alternate. pts must not be empty, since the walk reads
// acc[1] at once.
std::vector<Pt> resample(const std::vector<Pt>& pts, int count) {
    // Running length up to each corner, with the closing edge included, so it holds one entry more
    // than pts and ends with the whole perimeter.
    std::vector<double> acc{0};
    for (size_t i = 0; i < pts.size(); ++i) {
        const Pt a = pts[i], b = pts[(i + 1) % pts.size()];
        acc.push_back(acc.back() + std::hypot(b.x - a.x, b.y - a.y));
    }
    std::vector<Pt> out;
    // Distances only rise with k, so seg never has to move back. Each d stays below the perimeter,
    // which stops the search on the last edge at the latest.
    size_t seg = 0;
    for (int k = 0; k < count; ++k) {
        const double d = acc.back() * k / count;
        while (acc[seg + 1] < d) ++seg;
        const Pt a = pts[seg], b = pts[(seg + 1) % pts.size()];
        // The floor keeps the division finite on an edge without length, as two equal points make.
        const double t = (d - acc[seg]) / std::max(1e-9, acc[seg + 1] - acc[seg]);
        out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
    return out;
}

namespace {

// The index wraps, so the edge from the last point back to the first counts too, just as in
// resample.
double perimeter(const std::vector<Pt>& pts) {
    double sum = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Pt a = pts[i], b = pts[(i + 1) % pts.size()];
        sum += std::hypot(b.x - a.x, b.y - a.y);
    }
    return sum;
}

}  // namespace

// Shifts along the ray from c by a fixed distance rather than scaling: with c at the origin and d
// = 5, (3,4) becomes (6,8). A negative d pulls points inward, and a point lying on c stays put
// because its offset is zero.
std::vector<Pt> grow(const std::vector<Pt>& pts, Pt c, double d) {
    std::vector<Pt> out;
    for (const Pt& p : pts) {
        const double dx = p.x - c.x, dy = p.y - c.y, len = std::max(1e-9, std::hypot(dx, dy));
        out.push_back({p.x + dx / len * d, p.y + dy / len * d});
    }
    return out;
}

namespace {

// Halos and bezels follow the stone where it is convex enough, a circle otherwise.
std::vector<Pt> setting_outline(Cut cut, Pt c, double r, int detail) {
    const bool follows = cut != Cut::Star && cut != Cut::Trillion && cut != Cut::Cluster && cut != Cut::Hexagon;
    // Asks for at least 24 points, so a setting stays smooth round a stone that has fewer facets.
    return gem_outline(follows ? cut : Cut::Round, c, r, std::max(detail, 24));
}

// The result always differs from the main hue, so small stones stand out from the big one.
Hue accent(Hue main) { return main == Hue::Diamond ? Hue::Sapphire : Hue::Diamond; }

}  // namespace

// Strokes one path twice, the dark line first and the metal over it. Only the gradient uses c and
// r: it runs corner to corner over the square around the stone.
void stroke_metal(cairo_t* cr, const std::vector<Pt>& pts, Pt c, double r, double width, Metal metal) {
    polygon(cr, pts);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Two units wider than the metal, which leaves one unit of dark edge showing on either side.
    cairo_set_line_width(cr, width + 2);
    set_colour(cr, {0.32, 0.18, 0.02}, 0.9);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    set_metal(cr, metal, {c.x - r, c.y - r}, {c.x + r, c.y + r});
    cairo_stroke(cr);
}

namespace {

void draw_halo(cairo_t* cr, const Look& l, Pt c, double r, double gem_r) {
    // The path lies 1.6 gem radii outside the stone and the ring is 2.7 wide, so metal covers 0.25
    // to 2.95 gem radii out and frames the gems, which cover 0.6 to 2.6.
    const std::vector<Pt> path = grow(setting_outline(l.cut, c, r, l.detail), c, gem_r * 1.6);
    stroke_metal(cr, path, c, r, gem_r * 2.7);
    // A gem is 2 radii wide, so steps of 2.3 leave a sliver of metal between neighbours. At tier 3
    // a round path of radius 0.332 size is about 2.08 size long; divided by 0.0966 size that gives
    // 21 gems.
    const int count = std::max(8, static_cast<int>(perimeter(path) / (gem_r * 2.3)));
    for (const Pt& p : resample(path, count)) draw_gem(cr, Cut::Round, stone(accent(l.hue)), p, gem_r, 8);
}

// Must run after draw_gem, as the prongs lie on top of the stone's edge.
void draw_prongs(cairo_t* cr, const Look& l, Pt c, double r, double size) {
    const std::vector<Pt> outline = gem_outline(l.cut, c, r, l.detail);
    std::vector<Pt> spots;
    if (l.cut == Cut::Star) {
        // A star takes its prongs from alternate outline points, not from even spacing, so they
        // stay tied to its corners.
        for (size_t i = 0; i < outline.size(); i += 2) spots.push_back(outline[i]);
    } else {
        spots = resample(outline, l.tier >= 3 ? 6 : 4);
    }
    const double pr = size * 0.024;
    // Pulled in by a fifth of a prong's radius, so that each one grips the stone instead of merely
    // touching it.
    for (const Pt& p : grow(spots, c, -pr * 0.2)) {
        circle(cr, p.x, p.y, pr);
        set_colour(cr, {0.35, 0.2, 0.02});
        cairo_fill(cr);
        // The smaller disc leaves a dark ring of the first one visible, and the off-centre
        // highlight makes it look like a bead lit from the upper left.
        circle(cr, p.x, p.y, pr * 0.82);
        fill_radial(cr, {p.x - pr * 0.3, p.y - pr * 0.35}, pr, {1, 0.97, 0.75}, 1, {0.78, 0.52, 0.1}, 1);
    }
}

// Crystal clusters sit in a gold cup instead of a bezel.
void draw_cup(cairo_t* cr, Pt c, double r) {
    // The rim is 0.74 r below the centre. The lower curve sinks three quarters of its control
    // offset, 0.825 h, so the cup ends about 1.02 r below the centre.
    const double y = c.y + 0.74 * r, w = 0.62 * r, h = 0.34 * r;
    cairo_move_to(cr, c.x - w, y);
    cairo_curve_to(cr, c.x - w, y + h * 1.1, c.x + w, y + h * 1.1, c.x + w, y);
    cairo_curve_to(cr, c.x + w * 0.5, y + h * 0.25, c.x - w * 0.5, y + h * 0.25, c.x - w, y);
    cairo_close_path(cr);
    set_metal(cr, Metal::Gold, {c.x - w, y - h}, {c.x + w, y + h});
    cairo_fill_preserve(cr);
    set_colour(cr, {0.35, 0.2, 0.02});
    cairo_set_line_width(cr, r * 0.03);
    cairo_stroke(cr);
}

// Three-stone setting: a small accent stone on a gold mount at each side of the main stone.
void draw_side_stones(cairo_t* cr, const Look& l, Pt c, double r, double size) {
    const double gr = size * 0.055;
    double half_width = 0;
    // Measures how far this cut really reaches sideways, so that narrow and wide stones both get
    // their mounts right at the edge.
    for (const Pt& p : gem_silhouette(l.cut, c, r, l.detail)) half_width = std::max(half_width, std::abs(p.x - c.x));
    for (const double side : {-1.0, 1.0}) {
        // The mount's radius is 1.3 gr at a distance of 1.2 gr, so it tucks slightly under the
        // main stone, which is drawn later. For a half width of 0.32 size it reaches 0.4575 size,
        // inside the picture's 0.5.
        const Pt p{c.x + side * (half_width + gr * 1.2), c.y + r * 0.1};
        circle(cr, p.x, p.y, gr * 1.3);
        set_metal(cr, Metal::Gold, {p.x - gr, p.y - gr}, {p.x + gr, p.y + gr});
        cairo_fill_preserve(cr);
        set_colour(cr, {0.32, 0.18, 0.02}, 0.9);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        draw_gem(cr, Cut::Round, stone(accent(l.hue)), p, gr, 10);
    }
}

}  // namespace

void draw_sparkles(cairo_t* cr, int count, double size) {
    // Centre x, centre y and radius as fractions of the picture size. Lower counts use the first
    // rows, so the order decides which glints appear first.
    static const double spots[][3] = {{0.3, 0.3, 0.1},   {0.72, 0.26, 0.07}, {0.78, 0.7, 0.08}, {0.22, 0.74, 0.06},
                                      {0.5, 0.14, 0.06}, {0.88, 0.48, 0.05}, {0.12, 0.5, 0.05}};
    // The cap equals the number of rows in spots and must change along with it.
    for (int i = 0; i < std::min(count, 7); ++i)
        sparkle(cr, spots[i][0] * size, spots[i][1] * size, spots[i][2] * size, 0.95);
}

// Below the showpieces the hues cycle with the level; level must be at least 1, or the remainder
// turns negative.
Hue jewel_hue(int level) {
    return level >= first_showpiece ? showpiece_hue(level) : static_cast<Hue>((level - 1) % gem_hue_count);
}

namespace {

// Returns 13 points: the two base corners with 11 between them. The tips therefore sit at odd
// indexes of the result, which draw_crown relies on to place its beads.
std::vector<Pt> crown_outline(Pt base, double width, double height) {
    const double x0 = base.x - width / 2;
    const int points = 10;
    std::vector<Pt> outline{{x0, base.y}};
    for (int i = 0; i <= points; ++i) {
        // Even points are the tips, rising toward the middle; odd points are the dips between them.
        const double rise = i % 2 == 0 ? height * (0.8 + 0.2 * std::sin(pi * i / points)) : height * 0.42;
        outline.push_back({x0 + width * i / points, base.y - rise});
    }
    outline.push_back({x0 + width, base.y});
    return outline;
}

// Works on the path already set and uses it up: the fill keeps it for the outline, the stroke
// clears it.
void gold_outlined(cairo_t* cr, Pt a, Pt b, double line) {
    set_metal(cr, Metal::Gold, a, b);
    cairo_fill_preserve(cr);
    set_colour(cr, {0.35, 0.2, 0.02});
    cairo_set_line_width(cr, line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

}  // namespace

// Paints body, beads, band and stones in that order, so the band hides the lower part of the body.
// base is the middle of the band's bottom edge.
void draw_crown(cairo_t* cr, Pt base, double width, double height, Hue jewels) {
    const double x0 = base.x - width / 2, band = height * 0.26, line = height * 0.035;
    const std::vector<Pt> outline = crown_outline(base, width, height);
    polygon(cr, outline);
    gold_outlined(cr, {x0, base.y - height}, {x0 + width, base.y}, line);
    for (size_t i = 1; i + 1 < outline.size(); i += 2) {
        const Pt tip = outline[i];
        circle(cr, tip.x, tip.y, height * 0.075);
        fill_radial(cr, {tip.x - height * 0.03, tip.y - height * 0.03}, height * 0.09, {1, 1, 0.85}, 1,
                    {0.8, 0.55, 0.1}, 1);
    }
    rounded_rect(cr, x0 - width * 0.03, base.y - band, width * 1.06, band, band * 0.4);
    gold_outlined(cr, {x0, base.y - band}, {x0, base.y}, line);
    for (int i = 0; i < 3; ++i) {
        const Hue h = i == 1 ? jewels : accent(jewels);
        // Only the middle stone can be Prism, as accent never returns it; a ruby takes its place
        // there.
        draw_gem(cr, i == 1 ? Cut::Oval : Cut::Round, stone(h == Hue::Prism ? Hue::Ruby : h),
                 {base.x + (i - 1) * width * 0.3, base.y - band / 2}, band * 0.42, 8);
    }
}

namespace {

// A loose or set stone of the lower levels, without its shadow.
void draw_stone_level(cairo_t* cr, int level, double size) {
    // Paints from back to front: rays, glow, halo or side stones, bezel, stone, then the cup or
    // prongs that hold it, and glints last.
    const Look l = look(level);
    // Indexed by tier. The stone shrinks as its setting needs more room, so the whole jewel still
    // fits the square.
    static const double radius[] = {0.41, 0.355, 0.32, 0.265};
    const double r = size * radius[l.tier];
    const double mini = size * 0.042;
    const Pt c{size / 2, size / 2};
    const Stone& s = stone(l.hue);
    // Outer radius of stone and setting together, so the glow shows beyond the metal. At tier 3 it
    // is 0.265 + 0.126 = 0.391 size, just past the halo's ring.
    const double reach = l.tier >= 3 ? r + mini * 3 : l.tier >= 1 ? r * 1.08 : r;

    if (l.tier >= 3) rays(cr, c, size * 0.5, 12, s.light, 0.35, level * 0.1);
    if (level >= 6)
        glow(
            cr, [&](cairo_t* m) { circle(m, c.x, c.y, reach * 1.05); }, size * 0.08, s.light,
            std::min(0.8, 0.15 + level * 0.013));
    if (l.tier >= 3) draw_halo(cr, l, c, r, mini);
    if (l.tier == 2) draw_side_stones(cr, l, c, r, size);
    // The rim spans from 0.003 size inside the silhouette to 0.027 outside, and the stone painted
    // next covers the inner part, leaving no gap.
    if (l.tier >= 1 && l.cut != Cut::Cluster)
        stroke_metal(cr, grow(gem_silhouette(l.cut, c, r, l.detail), c, size * 0.012), c, r, size * 0.03);
    draw_gem(cr, l.cut, s, c, r, l.detail);
    if (l.tier >= 1 && l.cut == Cut::Cluster) draw_cup(cr, c, r);
    if (l.tier >= 2 && l.cut != Cut::Cluster) draw_prongs(cr, l, c, r, size);
    // Levels ending in 5 to 9 get one glint more than their tier: level 25 shows three, level 30
    // only two.
    draw_sparkles(cr, l.tier + (level % 10 >= 5 ? 1 : 0), size);
}

struct Bounds {
    double x0, y0, x1, y1;
};

// The box around a picture's solid pixels; soft glows fall outside it.
Bounds solid_bounds(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    // Starts inside out so the first solid pixel sets all four sides. A picture without one
    // returns this box unchanged, with x0 = w and x1 = 0.
    Bounds b{static_cast<double>(w), static_cast<double>(h), 0, 0};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t px;
            std::memcpy(&px, data + y * stride + std::ptrdiff_t{x} * 4, sizeof px);
            // Pixels below 160 of 255 alpha, about 63 percent, do not count as solid.
            if ((px >> 24) < 160) continue;
            // The far sides are one past the pixel: a lone pixel at (10,20) gives 10, 20, 11, 21.
            b = {std::min(b.x0, 1.0 * x), std::min(b.y0, 1.0 * y), std::max(b.x1, x + 1.0), std::max(b.y1, y + 1.0)};
        }
    return b;
}

}  // namespace

void draw_jewel(cairo_t* cr, int level, double size) {
    const int px = static_cast<int>(std::ceil(size));
    // The jewel needs a layer of its own, because shadow_of takes its shape from the finished
    // picture and the shadow must go down before it.
    const Canvas art(px, px);
    if (level >= first_showpiece) {
        cairo_scale(art.cr(), size / 256, size / 256);
        draw_showpiece(art.cr(), level);
    } else {
        draw_stone_level(art.cr(), level, size);
    }
    // A dark rim below the whole jewel lifts it off any backdrop.
    shadow_of(cr, art.surface(), size * 0.03, {0.05, 0, 0.08}, 0.5, 0, size * 0.03);
    cairo_set_source_surface(cr, art.surface(), 0, 0);
    cairo_paint(cr);
}

void make_jewels(Sink& sink) {
    const double size = 256, inner = 0.84;
    for (int level = 1; level <= jewel_levels; ++level) {
        // The jewel keeps a margin inside its slot and stands a little high, over its contact shadow.
        const Canvas art(256, 256);
        // Comes to 20 across and 15 down. Whole numbers keep the jewel's layer aligned with the
        // pixels, so painting it does not blur it.
        cairo_translate(art.cr(), std::round(size * (1 - inner) / 2), std::round(size * (1 - inner) * 0.36));
        draw_jewel(art.cr(), level, size * inner);
        const Bounds b = solid_bounds(art.surface());
        const Canvas canvas(256, 256);
        // The shadow follows the jewel's real width but never gets thinner than 40.96: a solid
        // width of 200 gives 76, a width of 100 would give 38 and is raised.
        const double cx = (b.x0 + b.x1) / 2, rx = std::max(size * 0.16, (b.x1 - b.x0) * 0.38);
        glow(
            canvas.cr(), [&](cairo_t* m) { ellipse(m, cx, b.y1 - size * 0.015, rx, size * 0.045); }, size * 0.035,
            {0.08, 0, 0.1}, 0.7);
        cairo_set_source_surface(canvas.cr(), art.surface(), 0, 0);
        cairo_paint(canvas.cr());
        sink.save(numbered_name("jewel_", level), canvas);
    }
}

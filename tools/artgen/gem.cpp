/*
 * Builds the outline of a cut as a list of points, divides it into flat polygons and paints each
 * with a gradient whose brightness depends on which side of the stone it lies. An outline starts
 * as a rough unit shape, is scaled to the requested radius, and goes to one of four cutting
 * functions, which share a Cutter holding the drawing context, colours, centre and radius.
 * Clusters take their own route, as five leaning crystals painted one after another. A gloss and a
 * dark rim go on last, over the facets. Coordinates follow the screen, with y growing downwards.
 */
#include "gem.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Close to unit length (0.51² + 0.86² is about 1), so the dot product in facing() stays within
// about -1 to 1.
const Pt light_dir{-0.51, -0.86};  // light falls from the upper left

Pt lerp(Pt a, Pt b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Area-weighted centre by the shoelace sum. Here area holds twice the signed area, so dividing by
// 3 * area equals the usual 6A, and the sign cancels, which makes the winding direction
// irrelevant. The list must not be empty.
Pt centroid(const std::vector<Pt>& pts) {
    double area = 0, x = 0, y = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Pt a = pts[i], b = pts[(i + 1) % pts.size()];
        const double cross = a.x * b.y - b.x * a.y;
        area += cross;
        x += (a.x + b.x) * cross;
        y += (a.y + b.y) * cross;
    }
    // Points that enclose no area would divide by zero, so the first point stands for the whole
    // shape.
    if (std::abs(area) < 1e-9) return pts.front();
    return {x / (3 * area), y / (3 * area)};
}

// Splits each side of a polygon into equal parts so facets stay even.
std::vector<Pt> subdivide(const std::vector<Pt>& corners, int per_side) {
    std::vector<Pt> out;
    for (size_t i = 0; i < corners.size(); ++i)
        for (int k = 0; k < per_side; ++k)
            out.push_back(lerp(corners[i], corners[(i + 1) % corners.size()], static_cast<double>(k) / per_side));
    return out;
}

// Samples one full turn and stops short of 2 * pi, so the first point is not repeated at the end.
// The round formulas below start at the top and run clockwise on screen.
std::vector<Pt> parametric(int n, double (*fx)(double), double (*fy)(double)) {
    std::vector<Pt> out;
    for (int k = 0; k < n; ++k) {
        const double t = 2 * pi * k / n;
        out.push_back({fx(t), fy(t)});
    }
    return out;
}

std::vector<Pt> trillion(int per_side) {
    const std::vector<Pt> c{{0, -1}, {0.96, 0.72}, {-0.96, 0.72}};
    std::vector<Pt> out;
    for (size_t i = 0; i < 3; ++i) {
        const Pt a = c[i], b = c[(i + 1) % 3];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        // The corners run clockwise on screen, so this perpendicular points out of the triangle.
        // Listing them the other way round would turn the bulge into a dent.
        const Pt normal{(b.y - a.y) / len, -(b.x - a.x) / len};
        for (int k = 0; k < per_side; ++k) {
            const double s = static_cast<double>(k) / per_side;
            // Zero at the corners and 0.12 halfway along, so the sides swell while the three
            // corners stay put.
            const double bulge = 0.12 * std::sin(pi * s);
            const Pt p = lerp(a, b, s);
            out.push_back({p.x + normal.x * bulge, p.y + normal.y * bulge});
        }
    }
    return out;
}

// A flat top with a dip, straight shoulders and a rounded point below, like a heraldic shield.
std::vector<Pt> shield() {
    const int steps = 10;
    std::vector<Pt> side;
    for (int k = 0; k <= steps; ++k) {
        const double a = pi / 2 * k / steps;
        side.push_back({0.86 * std::cos(a), -0.5 + 1.5 * std::sin(a)});
    }
    std::vector<Pt> out{{-0.86, -1}, {0, -0.9}, {0.86, -1}};
    out.insert(out.end(), side.begin(), side.end());
    // Starts one step above the tip, which side already supplied, so the tip appears once. The
    // whole outline is 3 + 11 + 10 = 24 points, whatever detail was asked for.
    for (int k = steps - 1; k >= 0; --k)
        out.push_back({-side[static_cast<size_t>(k)].x, side[static_cast<size_t>(k)].y});
    return out;
}

std::vector<Pt> unit_outline(Cut cut, int n) {
    const int sides = std::max(1, n / 4);
    switch (cut) {
        case Cut::Round:
            return parametric(
                n, [](double t) { return std::sin(t); }, [](double t) { return -std::cos(t); });
        case Cut::Oval:
            return parametric(
                n, [](double t) { return 0.74 * std::sin(t); }, [](double t) { return -std::cos(t); });
        case Cut::Pear:
            // The sin(t / 2) factor is near 0 at the top and 1 at the bottom, which narrows one
            // end to a point and leaves the other round.
            return parametric(
                n, [](double t) { return 0.9 * std::sin(t) * std::sin(t / 2); }, [](double t) { return -std::cos(t); });
        case Cut::Marquise:
            // Multiplying by the absolute value squares the sine but keeps its sign, so both ends
            // narrow to points.
            return parametric(
                n, [](double t) { return 0.56 * std::sin(t) * std::abs(std::sin(t)); },
                [](double t) { return -std::cos(t); });
        case Cut::Heart:
            // This curve is about 32 units wide rather than 2; gem_outline rescales every shape,
            // so the size used here does not matter.
            return parametric(
                n, [](double t) { return 16 * std::pow(std::sin(t), 3); },
                [](double t) {
                    return -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
                });
        case Cut::Emerald:
            return {{-0.5, -1}, {0.5, -1}, {0.74, -0.76}, {0.74, 0.76},
                    {0.5, 1},   {-0.5, 1}, {-0.74, 0.76}, {-0.74, -0.76}};
        case Cut::Princess:
            return subdivide({{-0.9, -0.9}, {0.9, -0.9}, {0.9, 0.9}, {-0.9, 0.9}}, sides);
        case Cut::Trillion:
            // At least two parts per side, since with one only the corners would be emitted and
            // the bulge would vanish.
            return trillion(std::max(2, n / 3));
        case Cut::Cushion:
            // A power below 1 pushes points out towards the corners of a square: at t = pi / 4 the
            // sine of 0.71 becomes about 0.83. The root is taken of the absolute value and the
            // sign put back, because pow gives NaN for a negative base with a fractional exponent.
            return parametric(
                n, [](double t) { return 0.95 * std::copysign(std::pow(std::abs(std::sin(t)), 0.55), std::sin(t)); },
                [](double t) { return -std::copysign(std::pow(std::abs(std::cos(t)), 0.55), std::cos(t)); });
        case Cut::Hexagon: {
            std::vector<Pt> hex;
            hex.reserve(6);
            for (int k = 0; k < 6; ++k) hex.push_back({std::cos(-pi / 2 + k * pi / 3), std::sin(-pi / 2 + k * pi / 3)});
            return hex;
        }
        case Cut::Star: {
            std::vector<Pt> star;
            for (int k = 0; k < 10; ++k) {
                // Even points are tips and odd ones are notches; star_cut counts on this
                // alternation to give each arm a light and a dark half.
                const double a = -pi / 2 + k * pi / 5, rad = k % 2 ? 0.47 : 1.0;
                star.push_back({rad * std::cos(a), rad * std::sin(a)});
            }
            return star;
        }
        case Cut::Shield:
            return shield();
        case Cut::Baguette:
            return {{-0.36, -1}, {0.36, -1}, {0.36, 1}, {-0.36, 1}};
        case Cut::Profile:
            // profile_cut reads these five corners by index, so their number and order must not
            // change.
            return {{-0.52, -0.7}, {0.52, -0.7}, {1, -0.22}, {0, 0.9}, {-1, -0.22}};
        case Cut::Cluster:
            // gem_path and draw_gem deal with clusters before asking for an outline, so only a
            // direct call for one gets the plain circle below.
            break;
    }
    return parametric(
        n, [](double t) { return std::sin(t); }, [](double t) { return -std::cos(t); });
}

Rgb ramp(const Stone& s, double t) {
    // Callers do overshoot: a facet fully towards the light with offset 0.1 has t = 0.96, and
    // facet() adds 0.12 to reach 1.08.
    t = std::clamp(t, 0.0, 1.0);
    return t < 0.5 ? mix(s.deep, s.base, t * 2) : mix(s.base, s.light, (t - 0.5) * 2);
}

Stone prism_stone(double hue) { return {hsv(hue, 0.85, 0.5), hsv(hue, 0.6, 0.95), hsv(hue, 0.12, 1.0)}; }

// Everything a facet needs to shade itself.
struct Cutter {
    cairo_t* cr;
    // Held by reference, so the Stone must outlive the Cutter.
    const Stone& stone;
    Pt centre;
    double r;

    // Cosine of the angle between the light and the direction from the stone's centre to the
    // facet: 1 on the lit side, -1 on the far side. A facet centred on the stone has no direction
    // and gets 0, a neutral tone.
    double facing(const std::vector<Pt>& poly) const {
        const Pt q = centroid(poly);
        const double dx = q.x - centre.x, dy = q.y - centre.y, len = std::hypot(dx, dy);
        return len < 1e-9 ? 0 : (dx * light_dir.x + dy * light_dir.y) / len;
    }

    void facet(const std::vector<Pt>& poly, double t) const {
        const Pt q = centroid(poly);
        // atan2 gives -pi to pi, which this maps to a hue from 0 to 1; a facet directly right of
        // the centre gets 0.5. Hues therefore run once round the stone.
        const Stone s = stone.prism ? prism_stone(std::atan2(q.y - centre.y, q.x - centre.x) / (2 * pi) + 0.5) : stone;
        polygon(cr, poly);
        // Each facet darkens away from the light so it reads as glass, not flat paint.
        fill_linear(cr, {q.x + light_dir.x * r * 0.3, q.y + light_dir.y * r * 0.3},
                    {q.x - light_dir.x * r * 0.3, q.y - light_dir.y * r * 0.3}, ramp(s, t + 0.12), ramp(s, t - 0.12),
                    !tiny());
        // The path has to survive the fill for the stroke below, which is why the last argument of
        // fill_linear is the opposite of this test.
        if (tiny()) return;
        set_colour(cr, s.light, 0.35);
        cairo_set_line_width(cr, std::max(0.5, r * 0.008));
        cairo_stroke(cr);
    }

    // Facet edges on small stones are finer than a pixel, so they are left out.
    bool tiny() const { return r < 12; }

    void lit(const std::vector<Pt>& poly, double offset) const { facet(poly, 0.5 + 0.36 * facing(poly) + offset); }
};

// For each outline corner, t lies on the table edge, m halfway along the side and q just inside m.
// The facets built from them cover the outline without gaps: n wedges inside the table and 4n
// around it, so 16 corners give 80 facets.
void brilliant(const Cutter& c, const std::vector<Pt>& p) {
    const size_t n = p.size();
    std::vector<Pt> t(n), m(n), q(n);
    for (size_t k = 0; k < n; ++k) {
        t[k] = lerp(c.centre, p[k], 0.52);
        m[k] = lerp(p[k], p[(k + 1) % n], 0.5);
        q[k] = lerp(c.centre, m[k], 0.8);
    }
    // The pavilion seen through the table: light and dark wedges, lit from the opposite side.
    for (size_t k = 0; k < n; ++k) {
        const std::vector<Pt> wedge{c.centre, t[k], t[(k + 1) % n]};
        // The minus sign reverses the light. An even wedge facing it gets 0.58 - 0.25 - 0.08 =
        // 0.25, while an odd one on the far side gets 0.97.
        c.facet(wedge, 0.58 - 0.25 * c.facing(wedge) + (k % 2 ? 0.14 : -0.08));
    }
    for (size_t k = 0; k < n; ++k) {
        // n is added before subtracting because size_t is unsigned and 0 - 1 would wrap to a huge
        // number.
        const size_t next = (k + 1) % n, prev = (k + n - 1) % n;
        c.lit({t[k], t[next], q[k]}, 0.1);
        c.lit({t[k], q[prev], p[k], q[k]}, 0.0);
        c.lit({q[k], p[k], m[k]}, -0.1);
        c.lit({q[k], m[k], p[next]}, 0.07);
    }
}

void step_cut(const Cutter& c, const std::vector<Pt>& p, int rings) {
    const size_t n = p.size();
    auto ring = [&](int j) {
        std::vector<Pt> out;
        out.reserve(n);
        // Ring 0 is the outline itself and the last ring is the table at 0.54 of its size; with
        // three rings the scales are 1, 0.85, 0.69 and 0.54. rings must be above zero.
        const double s = 1.0 - 0.46 * j / rings;
        for (const Pt& pt : p) out.push_back(lerp(c.centre, pt, s));
        return out;
    };
    for (int j = 0; j < rings; ++j) {
        const std::vector<Pt> outer = ring(j), inner = ring(j + 1);
        for (size_t k = 0; k < n; ++k) {
            const size_t next = (k + 1) % n;
            const std::vector<Pt> quad{outer[k], outer[next], inner[next], inner[k]};
            // Contrast falls by 0.18 per ring going inwards, and the alternating offset keeps
            // neighbouring steps apart where the light alone would give them the same tone.
            c.facet(quad, 0.5 + 0.42 * c.facing(quad) * (1 - 0.18 * j) + (j % 2 ? 0.06 : -0.04));
        }
    }
    const std::vector<Pt> table = ring(rings);
    c.facet(table, 0.62);
    // Step cuts mirror their own steps inside the table.
    for (double s : {0.7, 0.4}) {
        std::vector<Pt> echo;
        echo.reserve(table.size());
        for (const Pt& pt : table) echo.push_back(lerp(c.centre, pt, s));
        // Painted over the table from large to small; in the other order the 0.7 echo would hide
        // the 0.4 one.
        c.facet(echo, s > 0.5 ? 0.48 : 0.7);
    }
}

void star_cut(const Cutter& c, const std::vector<Pt>& p) {
    for (size_t k = 0; k < p.size(); ++k) {
        const std::vector<Pt> tri{c.centre, p[k], p[(k + 1) % p.size()]};
        c.lit(tri, k % 2 ? 0.12 : -0.12);
    }
}

// Side view: crown facets zigzag between the table edge and the girdle, pavilion facets meet at the point.
void profile_cut(const Cutter& c, const std::vector<Pt>& p) {
    const Pt table_l = p[0], table_r = p[1], girdle_r = p[2], culet = p[3], girdle_l = p[4];
    std::vector<Pt> zigzag;
    for (int k = 0; k <= 4; ++k) {
        zigzag.push_back(lerp(girdle_l, girdle_r, k / 4.0));
        // Five girdle points alternate with four table points, giving nine in all and seven
        // overlapping triples, each of which is one crown triangle.
        if (k < 4) zigzag.push_back(lerp(table_l, table_r, k / 3.0));
    }
    for (size_t k = 0; k + 2 < zigzag.size(); ++k)
        c.facet({zigzag[k], zigzag[k + 1], zigzag[k + 2]}, 0.82 - 0.09 * static_cast<double>(k) + (k % 2 ? 0.1 : 0));
    for (int k = 0; k < 4; ++k) {
        const Pt a = lerp(girdle_l, girdle_r, k / 4.0), b = lerp(girdle_l, girdle_r, (k + 1) / 4.0);
        // An inner point 45% of the way from the girdle to the culet. Joining it to a, b and the
        // culet splits each pavilion quarter into three triangles with no gap.
        const Pt mid = lerp(lerp(a, b, 0.5), culet, 0.45);
        c.facet({a, mid, culet}, 0.62 - 0.12 * k);
        c.facet({a, b, mid}, 0.5 - 0.1 * k + 0.12);
        c.facet({b, culet, mid}, 0.36 - 0.06 * k);
    }
}

struct Crystal {
    Pt base;
    double angle, length, width;

    // Maps crystal coordinates to the canvas: across runs from -0.5 to 0.5 of the width, along
    // from 0 at the foot to 1 at the tip. With angle 0 the crystal stands upright, and a positive
    // angle leans it right.
    Pt at(double across, double along) const {
        const double ux = std::sin(angle), uy = -std::cos(angle);
        return {base.x - uy * across * width + ux * along * length, base.y + ux * across * width + uy * along * length};
    }
    std::vector<Pt> silhouette() const { return {at(-0.5, 0), at(0.5, 0), at(0.5, 0.74), at(0, 1), at(-0.5, 0.74)}; }
};

std::vector<Crystal> cluster(Pt c, double r) {
    const Pt base{c.x, c.y + 0.78 * r};
    // Painted in this order, so the outer crystals lie behind and the upright one covers their
    // feet. Its tip is 1.78r above a base 0.78r below the centre, exactly r above c.
    return {{base, -0.62, 1.25 * r, 0.34 * r},
            {base, 0.66, 1.2 * r, 0.32 * r},
            {base, -0.3, 1.6 * r, 0.4 * r},
            {base, 0.32, 1.5 * r, 0.38 * r},
            {base, 0.0, 1.78 * r, 0.46 * r}};
}

void draw_crystal(const Cutter& c, const Crystal& k) {
    // Three visible prism faces, each ending in a facet of the point.
    const double edges[] = {-0.5, -0.17, 0.17, 0.5};
    const double tone[] = {0.8, 0.55, 0.28};
    for (int f = 0; f < 3; ++f) {
        const double a = edges[f], b = edges[f + 1];
        // The outer edges get 0.74, matching the corners in silhouette(), and the inner ones about
        // 0.78. Adjoining faces compute the same height for their shared edge, so they meet.
        const double shoulder_a = 0.74 + 0.06 * (1 - std::abs(a) * 2);
        const double shoulder_b = 0.74 + 0.06 * (1 - std::abs(b) * 2);
        c.facet({k.at(a, 0), k.at(b, 0), k.at(b, shoulder_b), k.at(a, shoulder_a)}, tone[f]);
        c.facet({k.at(a, shoulder_a), k.at(b, shoulder_b), k.at(0, 1)}, tone[f] + 0.15);
    }
}

void finish(cairo_t* cr, const Stone& s, const std::vector<Pt>& outline, Pt c, double r) {
    cairo_save(cr);
    polygon(cr, outline);
    cairo_clip(cr);
    circle(cr, c.x - 0.35 * r, c.y - 0.45 * r, r);
    fill_radial(cr, {c.x - 0.35 * r, c.y - 0.45 * r}, r, {1, 1, 1}, 0.38, {1, 1, 1}, 0);
    // Lifts the clip before the rim is stroked, otherwise its outer half would be cut away.
    cairo_restore(cr);
    polygon(cr, outline);
    set_colour(cr, shade(s.deep, -0.35), 0.9);
    cairo_set_line_width(cr, std::max(0.8, r * 0.025));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

}  // namespace

const Stone& stone(Hue hue) {
    // Indexed by the numeric value of Hue, so rows must stay in the order of that enum. Being
    // static, the table keeps returned references valid.
    static const Stone stones[] = {
        {{0.35, 0.0, 0.05}, {0.86, 0.07, 0.2}, {1.0, 0.62, 0.66}},   // ruby
        {{0.2, 0.36, 0.0}, {0.6, 0.86, 0.12}, {0.94, 1.0, 0.7}},     // peridot
        {{0.02, 0.06, 0.35}, {0.12, 0.32, 0.92}, {0.65, 0.8, 1.0}},  // sapphire
        {{0.55, 0.3, 0.0}, {1.0, 0.8, 0.08}, {1.0, 0.98, 0.7}},      // citrine
        {{0.22, 0.02, 0.38}, {0.6, 0.22, 0.9}, {0.9, 0.75, 1.0}},    // amethyst
        {{0.0, 0.3, 0.38}, {0.22, 0.82, 0.9}, {0.82, 1.0, 1.0}},     // aquamarine
        {{0.45, 0.13, 0.0}, {1.0, 0.5, 0.07}, {1.0, 0.86, 0.6}},     // topaz
        {{0.0, 0.25, 0.1}, {0.04, 0.66, 0.32}, {0.62, 1.0, 0.76}},   // emerald
        {{0.45, 0.05, 0.25}, {1.0, 0.45, 0.74}, {1.0, 0.86, 0.95}},  // rose
        {{0.5, 0.58, 0.7}, {0.86, 0.93, 1.0}, {1.0, 1.0, 1.0}},      // diamond
        {{0.03, 0.03, 0.06}, {0.22, 0.22, 0.28}, {0.7, 0.72, 0.8}},  // onyx
        {{0.5, 0.5, 0.6}, {0.9, 0.9, 1.0}, {1.0, 1.0, 1.0}, true},   // prism
    };
    return stones[static_cast<int>(hue)];
}

std::vector<Pt> gem_outline(Cut cut, Pt c, double r, int detail) {
    std::vector<Pt> pts = unit_outline(cut, std::max(6, detail));
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const Pt& p : pts) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // The longer side of the bounding box becomes 2r and the proportions are kept. A princess cut,
    // 1.8 units across, is scaled by 1.11 to reach r on each side; a baguette keeps its narrow
    // width.
    const double scale = 2.0 / std::max(x1 - x0, y1 - y0);
    for (Pt& p : pts) p = {c.x + r * (p.x - (x0 + x1) / 2) * scale, c.y + r * (p.y - (y0 + y1) / 2) * scale};
    return pts;
}

static bool curved(Cut cut) {
    switch (cut) {
        case Cut::Round:
        case Cut::Oval:
        case Cut::Pear:
        case Cut::Marquise:
        case Cut::Heart:
        case Cut::Cushion:
            return true;
        default:
            return false;
    }
}

std::vector<Pt> gem_silhouette(Cut cut, Pt c, double r, int detail) {
    return gem_outline(cut, c, r, curved(cut) ? 72 : detail);
}

void gem_path(cairo_t* cr, Cut cut, Pt c, double r, int detail) {
    if (cut != Cut::Cluster) {
        polygon(cr, gem_silhouette(cut, c, r, detail));
        return;
    }
    for (const Crystal& k : cluster(c, r)) polygon(cr, k.silhouette());
}

void draw_gem(cairo_t* cr, Cut cut, const Stone& s, Pt c, double r, int detail) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (cut == Cut::Cluster) {
        for (const Crystal& k : cluster(c, r)) {
            // Each crystal is its own small stone, lit about its middle with its length as the
            // radius, and gets its rim before the next is painted, so nearer crystals cover the
            // rims behind them.
            draw_crystal({cr, s, k.at(0, 0.5), k.length}, k);
            finish(cr, s, k.silhouette(), k.at(0, 0.6), k.width);
        }
        cairo_restore(cr);
        return;
    }
    const std::vector<Pt> edge = gem_silhouette(cut, c, r, detail);
    std::vector<Pt> outline = gem_outline(cut, c, r, detail);
    // Facets radiate from the centre of area, which for a lopsided cut differs from c, the middle
    // of the bounding box.
    const Pt centre = centroid(outline);
    if (curved(cut)) {
        // Facet corners sit a little outside the smooth edge, which then trims them.
        const double push = 1.0 / std::cos(pi / static_cast<double>(outline.size()));
        for (Pt& p : outline) p = lerp(centre, p, push);
        polygon(cr, edge);
        cairo_clip(cr);
    }
    const Cutter cutter{cr, s, centre, r};
    switch (cut) {
        case Cut::Emerald:
        case Cut::Hexagon:
        case Cut::Baguette:
            // Integer division: detail 10 gives two rings, 16 gives three.
            step_cut(cutter, outline, 2 + detail / 12);
            break;
        case Cut::Star:
            star_cut(cutter, outline);
            break;
        case Cut::Profile:
            profile_cut(cutter, outline);
            break;
        default:
            brilliant(cutter, outline);
            break;
    }
    // The rim straddles the edge, so the clip must go first. The closing cairo_restore brings back
    // the clip that was in force on entry.
    cairo_reset_clip(cr);
    finish(cr, s, edge, centre, r);
    cairo_restore(cr);
}

// Path builders and effects shared by every picture family.
#pragma once

#include <functional>
#include <numbers>
#include <vector>

#include "canvas.hpp"

inline constexpr double pi = std::numbers::pi;

struct Pt {
    double x, y;
};

using PathFn = std::function<void(cairo_t*)>;

void polygon(cairo_t* cr, const std::vector<Pt>& pts);
void circle(cairo_t* cr, double cx, double cy, double r);
// An axis-aligned ellipse path centred on (cx, cy) with radii rx and ry.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);
void star_path(cairo_t* cr, double cx, double cy, int points, double r_out, double r_in, double rotation = -pi / 2);

// Fills the current path with a gradient running from a to b.
void fill_linear(cairo_t* cr, Pt a, Pt b, Rgb from, Rgb to, bool preserve = false);
void fill_radial(cairo_t* cr, Pt c, double r, Rgb inner, double inner_alpha, Rgb outer, double outer_alpha,
                 bool preserve = false);

// Soft blurred copy of a shape painted under the current drawing (shadows, glows); radius in pixels.
void glow(cairo_t* cr, const PathFn& shape, double radius, Rgb colour, double alpha, double dx = 0, double dy = 0);

// Soft blurred copy of a finished picture's silhouette, painted at (dx, dy); radius in the picture's pixels.
void shadow_of(cairo_t* cr, cairo_surface_t* picture, double radius, Rgb colour, double alpha, double dx, double dy);

// A four-pointed glint with a soft halo.
void sparkle(cairo_t* cr, double cx, double cy, double r, double alpha = 1.0);

enum class Metal { Gold, Silver, Bronze, Rose };
// Sets a polished-metal gradient running from a to b as the source.
void set_metal(cairo_t* cr, Metal metal, Pt a, Pt b);

// Soft light rays fanning out from c, fading toward r_out.
void rays(cairo_t* cr, Pt c, double r_out, int count, Rgb colour, double alpha, double rotation = 0);

// The dark outline every cartoon-style object gets.
inline constexpr Rgb ink{0.16, 0.07, 0.05};
void ink_stroke(cairo_t* cr, double width);
// Fill the current path (metal or a two-colour gradient), then outline it in ink.
void metal_fill(cairo_t* cr, Metal m, Pt a, Pt b, double line = 3.5);
void paint_fill(cairo_t* cr, Rgb light, Rgb dark, Pt a, Pt b, double line = 3.5);

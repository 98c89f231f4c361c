// 64×64 particles with soft edges for bursts and trails.
#include "families.hpp"
#include "gem.hpp"
#include "props.hpp"

namespace {

void spark(cairo_t* cr) {
    circle(cr, 32, 32, 30);
    fill_radial(cr, {32, 32}, 30, {1, 0.95, 0.7}, 0.9, {1, 0.8, 0.3}, 0);
    sparkle(cr, 32, 32, 28);
}

void star(cairo_t* cr) {
    // Uses a slightly larger star than the solid one and is painted first, so the light shows
    // around its edges.
    glow(
        cr, [](cairo_t* m) { star_path(m, 32, 33, 5, 24, 10); }, 6, {1, 0.9, 0.4}, 0.9);
    star_path(cr, 32, 33, 5, 22, 9.5);
    fill_radial(cr, {32, 30}, 24, {1, 1, 0.9}, 1, {1, 0.75, 0.15}, 1);
}

void soft_glow(cairo_t* cr) {
    circle(cr, 32, 32, 32);
    cairo_pattern_t* p = cairo_pattern_create_radial(32, 32, 0, 32, 32, 32);
    add_stop(p, 0, {1, 1, 1}, 1);
    // Falls to 0.55 within the first third, then fades slowly to nothing exactly at the circle's
    // edge, so no rim shows where the 64-unit picture ends.
    add_stop(p, 0.35, {1, 1, 1}, 0.55);
    add_stop(p, 1, {1, 1, 1}, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void coin(cairo_t* cr) { draw_coin(cr, {32, 32}, 26); }

void ruby(cairo_t* cr) {
    glow(
        cr, [](cairo_t* m) { circle(m, 32, 32, 22); }, 6, {1, 0.3, 0.4}, 0.7);
    draw_gem(cr, Cut::Cushion, stone(Hue::Ruby), {32, 32}, 24, 12);
}

void shard(cairo_t* cr) {
    glow(
        cr,
        [](cairo_t* m) {
            polygon(m, {{34, 4}, {48, 40}, {26, 60}, {18, 26}});
        },
        6, {0.7, 0.9, 1}, 0.7);
    // The three facets meet at (30,36) and together fill the same four-cornered outline the glow
    // used. Moving an outer corner means changing it in both places. They darken downward, which
    // gives the shard its depth.
    polygon(cr, {{34, 4}, {48, 40}, {30, 36}});
    fill_linear(cr, {34, 4}, {30, 36}, {1, 1, 1}, {0.6, 0.85, 1});
    polygon(cr, {{34, 4}, {30, 36}, {18, 26}});
    fill_linear(cr, {34, 4}, {18, 26}, {0.85, 0.95, 1}, {0.35, 0.6, 0.95});
    polygon(cr, {{18, 26}, {30, 36}, {48, 40}, {26, 60}});
    fill_linear(cr, {30, 36}, {26, 60}, {0.5, 0.75, 1}, {0.2, 0.35, 0.8});
}

struct Particle {
    const char* name;
    void (*draw)(cairo_t*);
};

// The name is what the picture is saved under; a new particle needs a drawing function and a row
// here.
const Particle particles[] = {{"particle_spark", spark}, {"particle_star", star}, {"particle_glow", soft_glow},
                              {"particle_coin", coin},   {"particle_ruby", ruby}, {"particle_shard", shard}};

}  // namespace

void make_particles(Sink& sink) {
    for (const Particle& p : particles) {
        // A fresh canvas for each particle keeps paths and colours from carrying over.
        const Canvas canvas(64, 64);
        p.draw(canvas.cr());
        sink.save(p.name, canvas);
    }
}

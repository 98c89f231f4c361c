// Share cards: each level's jewel large on a radiant backdrop of its own colour.
#include <cstdio>

#include "families.hpp"
#include "jewel.hpp"

namespace {

// Paints a square card for each level from back to front (a dark radial backdrop, two fans of
// rays, a pale halo, then the jewel) and saves it through the sink.
void draw_share(cairo_t* cr, int level, double size) {
    const Hue hue = jewel_hue(level);
    const Stone& s = stone(hue == Hue::Prism ? Hue::Amethyst : hue);
    const Pt c{size / 2, size / 2};
    cairo_rectangle(cr, 0, 0, size, size);
    fill_radial(cr, c, size * 0.75, shade(s.base, -0.35), 1, shade(s.deep, -0.65), 1);
    rays(cr, c, size * 0.75, 18, shade(s.light, 0.3), 0.28, level * 0.05);
    rays(cr, c, size * 0.6, 9, {1, 0.95, 0.75}, 0.18, level * 0.05 + 0.17);
    circle(cr, c.x, c.y, size * 0.42);
    fill_radial(cr, c, size * 0.42, shade(s.light, 0.5), 0.75, s.light, 0);
    cairo_save(cr);
    // Leaves a tenth of the card free on every side: at 512 the jewel's box starts at 51.2 and is
    // 409.6 wide.
    cairo_translate(cr, size * 0.1, size * 0.1);
    draw_jewel(cr, level, size * 0.8);
    cairo_restore(cr);
}

}  // namespace

void make_shares(Sink& sink) {
    for (int level = 1; level <= jewel_levels; ++level) {
        const Canvas canvas(512, 512);
        draw_share(canvas.cr(), level, 512);
        sink.save(numbered_name("share_", level), canvas);
    }
}

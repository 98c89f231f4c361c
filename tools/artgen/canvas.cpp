/*
 * Mixes colours, owns the cairo surface and context behind each picture, and turns finished
 * pictures into PNG files. Drawing code works on a Canvas and hands it to Sink::save, which ticks
 * the name off in the manifest, writes the file and any listed halved copies, and adds a line to
 * the measures text. Sink::finish must come after the last save, because it checks the manifest
 * and writes out the gathered lines.
 */
#include "canvas.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "platform/PictureHalving.h"
#include "png.hpp"

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// The amount is a share of the way to white or black: 0.5 becomes 0.6 at 0.2, and 0.25 at -0.5.
Rgb shade(Rgb c, double amount) {
    const double t = std::clamp(amount, -1.0, 1.0);
    return t >= 0 ? mix(c, {1, 1, 1}, t) : mix(c, {0, 0, 0}, -t);
}

Rgb hsv(double hue, double sat, double val) {
    // Hue counts in turns and wraps, so 1.25 equals 0.25: h is 1.5, sector 1, f 0.5. Full
    // saturation and value then give {0.5, 1, 0}. The remainder below also brings an h rounded up
    // to 6 back to sector 0.
    const double h = (hue - std::floor(hue)) * 6.0;
    const int sector = static_cast<int>(h) % 6;
    const double f = h - std::floor(h);
    const double p = val * (1 - sat), q = val * (1 - sat * f), t = val * (1 - sat * (1 - f));
    switch (sector) {
        case 0:
            return {val, t, p};
        case 1:
            return {q, val, p};
        case 2:
            return {p, val, t};
        case 3:
            return {p, q, val};
        case 4:
            return {t, p, val};
        default:
            return {val, p, q};
    }
}

void set_colour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void add_stop(cairo_pattern_t* p, double offset, Rgb c, double alpha) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

Canvas::Canvas(int width, int height, Alpha alpha)
    : surface_(
          cairo_image_surface_create(alpha == Alpha::None ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

Sink::Sink(std::filesystem::path root, const std::filesystem::path& manifest)
    : root_(std::move(root)), manifest_(manifest) {}

void Sink::save(const std::string& name, const Canvas& canvas, int turns) {
    // Cairo keeps the first error in the context, so one check here covers the whole drawing.
    if (cairo_status(canvas.cr()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(name + ": " + cairo_status_to_string(cairo_status(canvas.cr())));
    manifest_.written(name);
    int w = cairo_image_surface_get_width(canvas.surface()), h = cairo_image_surface_get_height(canvas.surface());
    const bool rgb = cairo_image_surface_get_format(canvas.surface()) == CAIRO_FORMAT_RGB24;
    std::vector<std::uint32_t> pixels = straight_argb(canvas.surface());
    // The halved copies the manifest lists, each the one before it halved as the game halves it.
    int halvings = 0;
    // Stops at the first size not listed, so a quarter is made only where the half is listed too.
    while (halvings < Engine::kSavedHalvings && manifest_.listed(Engine::HalvedPictureName(name, halvings + 1)))
        ++halvings;
    const std::string coverage = coverage_text(pixels, w, h, halvings, turns);
    const bool opaque = std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return p >> 24 == 255; });
    write_png(pixels, w, h, rgb, file_of(name), coverage);
    // Only the full-size picture gets a line, and it must be added before the loop overwrites w
    // and h.
    measures_ += name + ' ' + std::to_string(w) + ' ' + std::to_string(h) + ' ' + coverage + '\n';
    for (int times = 1; times <= halvings; ++times) {
        const std::string half_name = Engine::HalvedPictureName(name, times);
        manifest_.written(half_name);
        const int hw = Engine::HalvedSide(w), hh = Engine::HalvedSide(h);
        std::vector<std::uint32_t> half(static_cast<size_t>(hw) * static_cast<size_t>(hh));
        // This view points into pixels, so the halving must finish before the move replaces that
        // buffer.
        const Engine::ArgbPixels from{pixels.data(), w, h, w * 4};
        Engine::ArgbPixels to{half.data(), hw, hh, hw * 4};
        Engine::HalvePixels(from, to, opaque);
        pixels = std::move(half);
        w = hw, h = hh;
        write_png(pixels, w, h, rgb, file_of(half_name), coverage_text(pixels, w, h, 0));
    }
}

void Sink::finish() const {
    // Comes first, so an incomplete run throws before the list is touched.
    manifest_.check_complete();
    std::ofstream list(root_ / kMeasuresFile, std::ios::binary | std::ios::trunc);
    // Flushing here brings out a failed write, such as on a full disk, which the destructor would
    // swallow.
    if (!(list << measures_) || !list.flush()) throw std::runtime_error("cannot write " + std::string(kMeasuresFile));
}

std::filesystem::path Sink::file_of(const std::string& name) const {
    const std::filesystem::path file = root_ / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    return file;
}

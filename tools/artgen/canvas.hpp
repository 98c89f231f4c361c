// A picture being drawn and the folder the finished pictures go to.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>

#include "manifest.hpp"

struct Rgb {
    double r, g, b;
};

Rgb mix(Rgb a, Rgb b, double t);
// Positive amounts move toward white, negative toward black.
Rgb shade(Rgb c, double amount);
Rgb hsv(double hue, double sat, double val);
void set_colour(cairo_t* cr, Rgb c, double alpha = 1.0);
void add_stop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1.0);

class Canvas {
public:
    // An opaque canvas keeps no alpha channel, so its file is a quarter smaller and quicker to decode at start.
    enum class Alpha { Kept, None };
    Canvas(int width, int height, Alpha alpha = Alpha::Kept);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }

private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

class Sink {
public:
    // Only the pictures the manifest lists may be saved, and every one of them must be.
    Sink(std::filesystem::path root, const std::filesystem::path& manifest);
    // Writes <root>/<name>.png; a "/" in the name makes a sub-folder. Throws on failure. `turns` equal turns in a
    // full circle take the picture onto itself (16 for light rays of sixteen beams), which the game may use to draw
    // a turning picture from a few turned copies.
    void save(const std::string& name, const Canvas& canvas, int turns = 1);
    // The same for an opaque full-screen backdrop, with halves/<name>.png beside it: the copy the game would make
    // for a screen of half the size, so a phone-sized window decodes a quarter of the pixels.
    void save_with_half(const std::string& name, const Canvas& canvas);
    // Throws when a listed picture was never saved.
    void finish() const { manifest_.check_complete(); }
    size_t saved() const { return manifest_.count(); }

private:
    std::filesystem::path root_;
    Manifest manifest_;
};

// "jewel_07": a picture name with a two-digit number.
inline std::string numbered_name(const std::string& prefix, int number) {
    return prefix + (number < 10 ? "0" : "") + std::to_string(number);
}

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
    // a turning picture from a few turned copies. When the manifest lists halves/<name> (and quarters/<name>), the
    // copies the game would make for drawing it at half (a quarter of) its size are saved there too, so a
    // phone-sized window decodes a quarter (a sixteenth) of the pixels and halves none.
    void save(const std::string& name, const Canvas& canvas, int turns = 1);
    // Throws when a listed picture was never saved; then writes the list of every picture's size and measures,
    // which the game reads at its start instead of each picture's header.
    void finish() const;
    static constexpr const char* kMeasuresFile = "measures.txt";
    size_t saved() const { return manifest_.count(); }

private:
    std::filesystem::path file_of(const std::string& name) const;

    std::filesystem::path root_;
    Manifest manifest_;
    std::string measures_;
};

// "jewel_07": a picture name with a two-digit number.
inline std::string numbered_name(const std::string& prefix, int number) {
    return prefix + (number < 10 ? "0" : "") + std::to_string(number);
}

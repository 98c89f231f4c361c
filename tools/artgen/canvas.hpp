// A picture being drawn and the folder the finished pictures go to.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>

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
    Canvas(int width, int height);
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
    explicit Sink(std::filesystem::path root);
    // Writes <root>/<name>.png; a "/" in the name makes a sub-folder. Throws on failure.
    void save(const std::string& name, const Canvas& canvas);
    int saved() const { return saved_; }

private:
    std::filesystem::path root_;
    int saved_ = 0;
};

// "jewel_07": a picture name with a two-digit number.
inline std::string numbered_name(const std::string& prefix, int number) {
    return prefix + (number < 10 ? "0" : "") + std::to_string(number);
}

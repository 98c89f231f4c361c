// Writes cairo image surfaces as PNG files.
#pragma once

#include <cairo.h>

#include <filesystem>

// Straight-alpha RGBA with quick compression, so the whole set is written in moments. Throws on failure.
void write_png(cairo_surface_t* surface, const std::filesystem::path& file);

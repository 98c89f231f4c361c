// Writes cairo image surfaces as PNG files.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>

// Straight-alpha RGBA with quick compression, so the whole set is written in moments. Throws on failure.
// `coverage`, when given, goes into a text chunk ahead of the pixels (see coverage_text).
void write_png(cairo_surface_t* surface, const std::filesystem::path& file, const std::string& coverage = {});

// What the game's renderer needs to know of a picture's pixels, measured here so it never decodes a picture to
// learn it: "opaque=0|1 plain=AARRGGBB|- inset=N" (every pixel opaque; the one colour of a picture that is that
// colour all over, as the game decodes it; how far in from the edges every pixel is opaque, -1 when that leaves
// nothing), then " half=1" when a copy halved as the game halves it is saved under halves/, and " turns=N" when N
// equal turns in a full circle take the picture onto itself.
std::string coverage_text(cairo_surface_t* surface, bool half, int turns = 1);

// The picture halved as the game halves an opaque picture: the plain mean of each 2x2 block, rounded down.
void halve_opaque(cairo_surface_t* from, cairo_surface_t* to);

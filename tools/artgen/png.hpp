// Writes cairo image surfaces as PNG files.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A canvas's pixels as straight (not premultiplied) ARGB, a row after another: what its file holds and the game
// decodes (an opaque canvas's alpha is 255).
std::vector<std::uint32_t> straight_argb(cairo_surface_t* surface);

// Writes straight ARGB pixels as a PNG: RGBA, or RGB when `opaque` (the canvas has no alpha), with quick compression,
// so the whole set is written in moments. Throws on failure. `coverage`, when given, goes into a text chunk ahead of
// the pixels (see coverage_text).
void write_png(const std::vector<std::uint32_t>& pixels, int w, int h, bool opaque, const std::filesystem::path& file,
               const std::string& coverage = {});

// What the game's renderer needs to know of a picture's pixels, measured here so it never decodes a picture to
// learn it: "opaque=0|1 plain=AARRGGBB|- inset=N" (every pixel opaque; the one colour of a picture that is that
// colour all over, as the game decodes it; how far in from the edges every pixel is opaque, -1 when that leaves
// nothing), then " half=N" when N copies halved as the game halves it are saved beside it (halved once, twice), and
// " turns=N" when N equal turns in a full circle take the picture onto itself.
std::string coverage_text(const std::vector<std::uint32_t>& pixels, int w, int h, int halvings, int turns = 1);

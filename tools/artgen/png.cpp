/*
 * Turns cairo surfaces into straight ARGB pixels, measures those pixels, and encodes them as PNG
 * through libpng. The three public functions share no state: straight_argb produces the pixel
 * vector that the other two take, and the text from coverage_text can be passed to write_png,
 * which stores it ahead of the image data. Pixels are packed row by row without padding, so the
 * vector must hold w times h entries.
 */
#include "png.hpp"

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// cairo stores premultiplied native-endian ARGB; the file and the game hold it straight.
std::uint32_t straight(std::uint32_t p) {
    // Full alpha means nothing was scaled down, so the pixel is already straight.
    const unsigned a = p >> 24;
    if (a == 255) return p;
    std::uint32_t out = p & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const unsigned v = (p >> shift) & 0xff;
        // Adding a / 2 rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. At alpha
        // 0 the colour becomes 0, avoiding a division by zero. A premultiplied channel never
        // exceeds alpha, so the result fits its byte.
        out |= (a ? (v * 255 + a / 2) / a : 0) << shift;
    }
    return out;
}

}  // namespace

std::vector<std::uint32_t> straight_argb(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // The top byte of an RGB24 pixel is undefined in cairo, so it is set to 255 below instead of
    // being read as alpha.
    const bool rgb = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        // Rows are found by stride, which may be larger than the width in bytes.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x)
            pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                rgb ? row[x] | 0xFF000000u : straight(row[x]);
    }
    return pixels;
}

std::string coverage_text(const std::vector<std::uint32_t>& pixels, int w, int h, int halvings, int turns) {
    bool opaque = true, plain = true;
    const std::uint32_t first = pixels.empty() ? 0 : pixels[0];
    // Stays -1 while all pixels are opaque, which makes the inset 0.
    int deepest = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t argb = pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
            plain = plain && argb == first;
            if (argb >> 24 != 255) {
                opaque = false;
                // Distance from this pixel to its nearest edge; the largest one decides the inset.
                // In a 10×10 picture a clear pixel at (2,5) gives 2, so the inset is 3. One at
                // (5,5) gives 4 and an inset of 5, which leaves nothing and is written as -1.
                deepest = std::max(deepest, std::min({x, w - 1 - x, y, h - 1 - y}));
            }
        }
    const int inset = deepest + 1;
    char text[96];
    if (plain)
        std::snprintf(text, sizeof text, "opaque=%d plain=%08X inset=%d", opaque, first,
                      2 * inset < std::min(w, h) ? inset : -1);
    else
        std::snprintf(text, sizeof text, "opaque=%d plain=- inset=%d", opaque, 2 * inset < std::min(w, h) ? inset : -1);
    return std::string(text) + (halvings > 0 ? " half=" + std::to_string(halvings) : "") +
           (turns > 1 ? " turns=" + std::to_string(turns) : "");
}

void write_png(const std::vector<std::uint32_t>& pixels, int w, int h, bool opaque, const std::filesystem::path& file,
               const std::string& coverage) {
    const std::unique_ptr<std::FILE, FileCloser> f(std::fopen(file.c_str(), "wb"));
    if (!f) throw std::runtime_error("cannot write " + file.string());
    // Nothing with a destructor may be created after setjmp: libpng errors jump back past it.
    std::vector<unsigned char> row(static_cast<size_t>(w) * 4);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Reached a second time, with a nonzero result, when a later libpng call fails. Both cases
    // share the cleanup, and the throw then releases the row and the file normally.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot encode " + file.string());
    }
    png_init_io(png, f.get());
    png_set_compression_level(png, 1);
    png_set_filter(png, 0, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_text chunk{};
    chunk.compression = PNG_TEXT_COMPRESSION_NONE;
    chunk.key = const_cast<char*>("lustra-coverage");
    chunk.text = const_cast<char*>(coverage.c_str());
    // Must be set before png_write_info, which writes the chunks that precede the pixels.
    if (!coverage.empty()) png_set_text(png, info, &chunk, 1);
    png_write_info(png, info);
    // Straight RGBA bytes, or RGB for an opaque canvas, which has no alpha to keep.
    const int channels = opaque ? 3 : 4;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
            unsigned char* out = &row[static_cast<size_t>(x) * static_cast<size_t>(channels)];
            // Shifts of 16, 8 and 0 pick red, green and blue by value, so the byte order in the
            // file does not depend on the machine.
            for (int c = 0; c < 3; ++c) out[c] = static_cast<unsigned char>(p >> (16 - 8 * c));
            if (!opaque) out[3] = static_cast<unsigned char>(p >> 24);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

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

// cairo stores premultiplied native-endian ARGB; PNG wants straight RGBA bytes.
void rgba_row(std::vector<unsigned char>& row, const unsigned char* src, int width) {
    const auto* px = reinterpret_cast<const std::uint32_t*>(src);
    for (int x = 0; x < width; ++x) {
        const std::uint32_t p = px[x];
        const unsigned a = p >> 24;
        unsigned char* out = &row[static_cast<size_t>(x) * 4];
        for (int c = 0; c < 3; ++c) {
            const unsigned v = (p >> (16 - 8 * c)) & 0xff;
            out[c] = static_cast<unsigned char>(a == 255 ? v : a ? (v * 255 + a / 2) / a : 0);
        }
        out[3] = static_cast<unsigned char>(a);
    }
}

// An opaque canvas (cairo's RGB24) has no alpha to keep: its file holds three bytes a pixel.
void rgb_row(std::vector<unsigned char>& row, const unsigned char* src, int width) {
    const auto* px = reinterpret_cast<const std::uint32_t*>(src);
    for (int x = 0; x < width; ++x)
        for (int c = 0; c < 3; ++c)
            row[static_cast<size_t>(x) * 3 + static_cast<size_t>(c)] =
                static_cast<unsigned char>((px[x] >> (16 - 8 * c)) & 0xff);
}

}  // namespace

std::string coverage_text(cairo_surface_t* surface, bool half, int turns) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const bool rgb = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
    // The pixels as the file holds them and the game reads them back: straight ARGB.
    std::vector<unsigned char> row(static_cast<size_t>(w) * 4);
    bool opaque = true, plain = true;
    std::uint32_t first = 0;
    int deepest = -1;
    for (int y = 0; y < h; ++y) {
        const unsigned char* src = data + static_cast<ptrdiff_t>(y) * stride;
        rgba_row(row, src, w);
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = &row[static_cast<size_t>(x) * 4];
            const unsigned a = rgb ? 255 : p[3];
            const std::uint32_t argb = (a << 24) | (unsigned{p[0]} << 16) | (unsigned{p[1]} << 8) | p[2];
            if (x == 0 && y == 0) first = argb;
            plain = plain && argb == first;
            if (a != 255) {
                opaque = false;
                deepest = std::max(deepest, std::min({x, w - 1 - x, y, h - 1 - y}));
            }
        }
    }
    const int inset = deepest + 1;
    char text[96];
    if (plain)
        std::snprintf(text, sizeof text, "opaque=%d plain=%08X inset=%d", opaque, first,
                      2 * inset < std::min(w, h) ? inset : -1);
    else
        std::snprintf(text, sizeof text, "opaque=%d plain=- inset=%d", opaque, 2 * inset < std::min(w, h) ? inset : -1);
    return std::string(text) + (half ? " half=1" : "") + (turns > 1 ? " turns=" + std::to_string(turns) : "");
}

void halve_opaque(cairo_surface_t* from, cairo_surface_t* to) {
    cairo_surface_flush(from);
    const int w = cairo_image_surface_get_width(to), h = cairo_image_surface_get_height(to);
    const int fw = cairo_image_surface_get_width(from), fh = cairo_image_surface_get_height(from);
    const int fs = cairo_image_surface_get_stride(from), ts = cairo_image_surface_get_stride(to);
    const unsigned char* src = cairo_image_surface_get_data(from);
    unsigned char* dst = cairo_image_surface_get_data(to);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int xs[2] = {2 * x, std::min(fw - 1, 2 * x + 1)}, ys[2] = {2 * y, std::min(fh - 1, 2 * y + 1)};
            std::uint32_t out = 0xFF000000u;
            for (int c = 0; c < 3; ++c) {
                unsigned sum = 0;
                for (const int sy : ys)
                    for (const int sx : xs)
                        sum += (reinterpret_cast<const std::uint32_t*>(src + static_cast<ptrdiff_t>(sy) * fs)[sx] >>
                                (8 * c)) &
                               0xff;
                out |= (sum >> 2) << (8 * c);
            }
            reinterpret_cast<std::uint32_t*>(dst + static_cast<ptrdiff_t>(y) * ts)[x] = out;
        }
    cairo_surface_mark_dirty(to);
}

void write_png(cairo_surface_t* surface, const std::filesystem::path& file, const std::string& coverage) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const bool opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
    const std::unique_ptr<std::FILE, FileCloser> f(std::fopen(file.c_str(), "wb"));
    if (!f) throw std::runtime_error("cannot write " + file.string());
    // Nothing with a destructor may be created after setjmp: libpng errors jump back past it.
    std::vector<unsigned char> row(static_cast<size_t>(w) * 4);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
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
    if (!coverage.empty()) png_set_text(png, info, &chunk, 1);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) {
        const unsigned char* src = data + static_cast<ptrdiff_t>(y) * stride;
        opaque ? rgb_row(row, src, w) : rgba_row(row, src, w);
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

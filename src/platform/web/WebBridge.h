#pragma once
// The page's side of the web backend (lustra_web.js), as the C++ side calls it.
#include <cstdint>

extern "C" {
// The canvas: its size in device pixels (times the scale below) follows the page.
void lustra_canvas_fit(int* width, int* height);
// A point of the page (CSS pixels from the window's corner) on the canvas, in device pixels: x, y.
void lustra_page_point(double x, double y, float* point);
// Canvas pixels a CSS pixel.
double lustra_device_ratio();
// The canvas drawn with `scale` (at most 1) of the device's pixels, taking effect at the next fit.
void lustra_canvas_scale(double scale);
// A count that steps whenever what the canvas shows changed under the same drawings (a picture decoded, the canvas
// resized and so cleared).
int lustra_canvas_changes();
// The kept layer: drawings between begin and end go into it; the copy draws its box (all of it when w is 0) on
// the canvas.
int lustra_layer_begin();
void lustra_layer_end();
int lustra_layer_draw(int x, int y, int w, int h);
// The drawings after it change only the canvas pixels of the box; w 0: the whole canvas again.
void lustra_clip(int x, int y, int w, int h);
void lustra_clear(float r, float g, float b);
// Pictures by handle, decoded in the background; -1 for a file that is missing. The page is shown from the first
// frame drawn with every picture decoded.
int lustra_picture_open(const char* path);
// What a decoded picture's pixels are: bit 0 every one opaque, bit 1 all one colour (`argb`, 0xAARRGGBB), and how
// far in from its edges every pixel is opaque (-1 when none is known); -1 while it is still decoding.
int lustra_picture_facts(int handle, int* solidInset, uint32_t* argb);
// A text drawn at `px` pixels, in lines lined up by `align` (-1, 0, 1) and shrunk to fit a box of boxW x boxH when
// one is given, as a picture of `size` (width, height) kept while it is drawn; -1 for empty text.
// The width of one line of text and the height of a line, for the fitting rule every renderer shares.
double lustra_text_width(const char* line, const char* language, int px, int bold, int outline);
double lustra_text_line_height(const char* language, int px, int bold, int outline);
int lustra_text_open(const char* text, const char* language, int px, int bold, float r, float g, float b,
                     float outlineR, float outlineG, float outlineB, float outlineA, int align, int boxW, int boxH,
                     int* size);
void lustra_draw_picture(int handle, float sx, float sy, float sw, float sh, float dx, float dy, float dw, float dh,
                         float r, float g, float b, float a, float degrees, float aboutX, float aboutY, int flipX,
                         int flipY);
void lustra_fill(float x, float y, float w, float h, float r, float g, float b, float a, float degrees);
void lustra_end_frame();

// Web Audio, one voice a channel.
void lustra_sound_play(int channel, const char* path, int loop);
void lustra_sound_stop(int channel);
void lustra_sound_mute(int channel, int mute);
int lustra_sound_playing(int channel);

// The page's local storage: the text under a key as UTF-8 of `length` bytes (freed by the caller, null when there
// is none), and its replacement (0 when the browser refused it).
char* lustra_store_read(const char* key, int* length);
int lustra_store_write(const char* key, const char* text, int length);

// The part of the loading bar, in percent, the page filled while it downloaded the game.
int lustra_page_bar_share();
// A line kept at the top of the page until an empty text takes it away.
void lustra_page_banner(const char* text);
// The screen's safe-area insets in device pixels: top, right, bottom, left.
void lustra_safe_insets(float* insets);

int lustra_open_address(const char* address);
// A short buzz of the device, where the browser can (navigator.vibrate); nothing elsewhere.
void lustra_vibrate(int milliseconds);

// Sharing: what this browser can share (kShareSheet for texts through its share sheet, kShareClipboard for texts
// through the clipboard, kShareFiles for pictures), then a picture or a text handed over (0 when it cannot be; for
// a text, how it goes). The sheet opens after the call returns.
int lustra_share_kinds();
int lustra_share_picture(const char* path);
int lustra_share_text(const char* text);
}

namespace Engine::Web {
constexpr int kShareSheet = 1, kShareClipboard = 2, kShareFiles = 4;
}

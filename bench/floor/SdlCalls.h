#pragma once
// The record of a program's SDL drawing calls, as floor_record writes it and floor_replay reads it: one operation
// after another, each a one-byte code and its arguments in the machine's own layout. Textures are numbered in
// the order they are made; 0 is the window.
#include <cstdint>

namespace FloorCalls {

enum Op : std::uint8_t {
    kWindow = 'W',        // int w, h: the renderer was made for a window of that size
    kFromSurface = 'T',   // u32 id, format, int w, h, pitch, u8 blend-mode, r, g, b, a, then h * pitch bytes
    kCreate = 'C',        // u32 id, format, int access, w, h
    kDestroy = 'D',       // u32 id
    kTarget = 'R',        // u32 id
    kCopy = 'c',          // u32 id, u8 has-src, SDL_Rect src, u8 has-dst, SDL_Rect dst
    kCopyExF = 'x',       // u32 id, u8 has-src, SDL_Rect src, u8 has-dst, SDL_FRect dst, double angle,
                          // u8 has-centre, SDL_FPoint centre, int flip
    kFillF = 'f',         // u8 has-rect, SDL_FRect
    kGeometry = 'g',      // u32 id, int vertices, SDL_Vertex[vertices], int indices, int[indices]
    kDrawColor = 'K',     // u8 r, g, b, a
    kDrawBlend = 'B',     // int mode
    kTextureBlend = 'b',  // u32 id, int mode
    kTextureColor = 'm',  // u32 id, u8 r, g, b
    kTextureAlpha = 'a',  // u32 id, u8 a
    kTextureScale = 's',  // u32 id, int mode
    kClear = 'L',         //
    kPresent = 'P',       // the end of a frame
    kHint = 'H',          // u32 length, the name, u32 length, the value (SDL_SetHint)
};

}  // namespace FloorCalls

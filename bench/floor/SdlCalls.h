#pragma once
// The record of a program's SDL drawing calls, as floor_record writes it and floor_replay reads it: one operation
// after another, each a one-byte code and its arguments in the machine's own layout. Textures are numbered in
// the order they are made; 0 is the window. Pictures decoded and fonts opened are numbered the same way.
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
    // With LUSTRA_RECORD_SOURCES set, where the pixels come from, so a replay does that work too:
    kDecode = 'I',         // u32 length, the file (IMG_Load): picture number n, counted from 1
    kFromDecoded = 'U',    // u32 texture id, u32 picture, u8 blend-mode, r, g, b, a: a texture of a picture's own
                           // pixels, unchanged since it was decoded
    kFont = 'F',           // u32 font id, int size, long face index, u32 length, the file (TTF_OpenFontIndex)
    kFontSize = 'z',       // u32 font id, int size
    kFontOutline = 'o',    // u32 font id, int outline
    kFontHinting = 'h',    // u32 font id, int hinting
    kFontScript = 'S',     // u32 font id, u32 length, the script's name
    kFontDirection = 'd',  // u32 font id, int direction
    kCloseFont = 'X',      // u32 font id
    kText = 't',           // u32 font id, u8 r, g, b, a, u32 length, the text (TTF_RenderUTF8_Blended)
};

}  // namespace FloorCalls

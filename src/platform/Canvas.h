#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Graphics.h"
#include "platform/Math.h"
#include "platform/UiLayout.h"

namespace Engine {

// What a drawing backend paints on. The scene walk decides what is drawn, where, in which order and what hides
// what; a canvas only prepares pictures and texts and puts them on the screen.

// A box of whole screen pixels, x and y its top-left corner.
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelBox&) const = default;
};

// A picture or a text as the backend prepared it for drawing at some size: a picture may be a smaller copy.
struct PreparedPicture {
    std::uintptr_t id = 0;      // the backend's own; 0 when there is nothing to draw
    int width = 0, height = 0;  // texels of this copy
    bool opaque = false;        // every texel is fully opaque
    int solidInset = -1;        // every texel at least this far in from the edges is opaque; -1 when none is known
    int pixels = 0;             // a text's: the font size its fit drew it at
    int turns = 1;              // equal turns in a full circle that take the picture onto itself
    bool operator==(const PreparedPicture&) const = default;
};

// The look of a text: its letters drawn at `pixels`, lines lined up by `alignment`, wrapped and then shrunk (to
// `minimumPixels` at least) to fit a box when one is given.
struct TextStyle {
    int pixels = 32;  // font height
    bool bold = false;
    Color color;
    Color outline{0, 0, 0, 0};        // alpha 0: no outline
    int alignment = 0;                // -1 left, 0 centre, 1 right: how lines of different widths line up
    int boxWidth = 0, boxHeight = 0;  // wraps, then shrinks, to fit inside when above 0
    int minimumPixels = 0;            // the smallest size the fit shrinks to
};

// One drawing of a prepared picture: its part `part` (all of it when none) stretched over `dst` (screen pixels,
// top-left corner), multiplied by `tint`, turned counter-clockwise by `degrees` about the point `about` of `dst`
// (from its corner; its centre when none) and mirrored.
struct PictureDraw {
    PreparedPicture picture;
    std::optional<PixelBox> part;
    Rect dst;
    Color tint;
    float degrees = 0;
    std::optional<Vec2> about;
    bool flipX = false, flipY = false;
    PixelBox solid;         // the screen pixels it paints opaque; empty when none
    bool unscaled = false;  // upright and texel for pixel, so any part of it may be drawn alone
};

class Canvas {
public:
    virtual ~Canvas() = default;
    // Paints the whole screen in one opaque colour.
    virtual void Clear(Color colour) = 0;
    // The picture prepared for drawing at about `width` x `height` pixels; nothing to draw when it is missing.
    virtual PreparedPicture Picture(const Sprite& sprite, float width, float height) = 0;
    // Whether every pixel of the picture is fully opaque.
    virtual bool Opaque(const Sprite& sprite) = 0;
    // The one colour of a picture that is that colour all over (which draws as a filled box); none otherwise.
    virtual std::optional<Color> Plain(const Sprite& sprite) = 0;
    // A text drawn in `style`, kept while it is shown; nothing to draw for empty text.
    virtual PreparedPicture Label(const std::string& utf8, const TextStyle& style) = 0;
    // A drawing as it is added to the frame, which the backend may swap for a copy it prepared at its size and
    // tint (the copy then paints the same pixels).
    virtual void Steady(PictureDraw& /*drawing*/) {}
    // Puts a drawing on the screen, blended over what is there.
    virtual void Draw(const PictureDraw& drawing) = 0;
    // A box of one colour turned counter-clockwise by `degrees` about its centre, blended.
    virtual void Fill(const Rect& box, Color colour, float degrees) = 0;
    // A backend may keep an opaque layer: the drawings from BeginLayer to EndLayer go into it, and DrawLayer
    // copies it (or its part `box`) onto the screen. BeginLayer is false, and DrawLayer too while there is no
    // layer, for a backend that keeps none (or has lost it); the caller then draws without one.
    virtual bool BeginLayer() { return false; }
    virtual void EndLayer() {}
    virtual bool DrawLayer(const std::optional<PixelBox>& /*box*/) { return false; }
    // Whether the screen keeps what was drawn on it until the next frame, so that a frame may draw only where it
    // differs from the last one.
    virtual bool KeepsPixels() const { return false; }
    // The drawings after it change only the pixels of `box` (all of the screen when none).
    virtual void Clip(const std::optional<PixelBox>& /*box*/) {}
    // After the last drawing of a frame.
    virtual void EndFrame() {}
};

// The corners of a box turned counter-clockwise by `degrees` about its centre, clockwise from its top-left one.
struct Corners {
    Vec2 at[4];
};
Corners TurnedCorners(const Rect& box, float degrees);

}  // namespace Engine

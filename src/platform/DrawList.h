#pragma once
#include <vector>

#include "platform/Canvas.h"

namespace Engine {

// A frame's drawings, held until the frame is complete so that whatever a later opaque drawing hides entirely is
// never drawn: under a stack of windows most of the lower ones is hidden, and blending them costs the most. A
// frame whose drawings are those of the last frame drawn is not drawn at all: the screen shows it already, and on a
// screen that keeps its pixels a frame that changed draws only the few boxes where it differs from the last one.
class DrawList {
public:
    // Paints the whole screen in one opaque colour, under everything added after it.
    void Clear(Color colour);
    void Add(const PictureDraw& picture);
    // A box of one colour turned counter-clockwise by `degrees` about its centre, blended.
    void Fill(const Rect& box, Color colour, float degrees);
    // Marks `solid` as painted opaque by the drawings added next (the slices of one picture), which draw nothing
    // before them can show through.
    void Cover(const PixelBox& solid);
    // Draws on `canvas`, in order, each held drawing that shows, and empties the list. Draws nothing and returns
    // false when what shows is the very same as in the last frame drawn, unless `force` (the screen lost it).
    // A prepared picture's id stands for its pixels: what the last frame drew is kept until a frame without it.
    // When the canvas keeps its pixels, only the boxes of `screen` where this frame differs are drawn.
    bool Flush(Canvas& canvas, const PixelBox& screen, bool force = false);
    // The boxes of the screen the last drawn frame drew, apart from one another: the whole screen, or the parts
    // that changed. What a window has to present.
    const std::vector<PixelBox>& drawnBoxes() const { return drawn; }
    // Frames drawn one after the other in which more drawings than the layer holds stayed still, before the layer
    // is made again to hold them.
    static constexpr int kGrowAfter = 12;
    // The most boxes a frame is drawn in; more are joined to the nearest ones.
    static constexpr size_t kMostBoxes = 6;

private:
    enum class Kind { Picture, Box, Shape, Cover, Clear };
    struct Item {
        Kind kind;
        PictureDraw picture;
        Rect box;
        Color colour;
        float degrees;
        PixelBox reach;  // every screen pixel the drawing may change
        PixelBox solid;  // screen pixels it paints opaque
    };
    // A drawing that shows, with the parts of it that do (all of it when none).
    struct Shown {
        Item item;
        std::vector<PixelBox> parts;
    };
    void Cull();
    size_t Layer(Canvas& canvas);
    bool Damage(const PixelBox& screen, size_t above, std::vector<PixelBox>& boxes) const;
    bool DrawBoxes(Canvas& canvas, size_t base, const std::vector<PixelBox>& boxes);
    static void Draw(Canvas& canvas, const Shown& shown);
    static void Draw(Canvas& canvas, const Item& item);
    static bool Same(const Shown& a, const Shown& b);
    static bool Clippable(const Item& item);
    static bool Meets(const Item& item, const PixelBox& box);
    static size_t SameFor(const std::vector<Shown>& a, const std::vector<Shown>& b);

    std::vector<Item> items;
    std::vector<PixelBox> hiding;  // solid boxes of the drawings after the one culled
    std::vector<Shown> frame;      // what shows of this frame, in order
    std::vector<Shown> last;       // of the last frame drawn
    std::vector<Shown> layer;      // the lower drawings the canvas keeps composed in its layer
    int heldOver = 0;              // frames drawn in a row in which more than the layer held still
    std::vector<PixelBox> drawn;   // the screen boxes the last drawn frame drew
};

}  // namespace Engine

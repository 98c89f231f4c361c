#pragma once
#include <vector>

#include "platform/Canvas.h"

namespace Engine {

// A frame's drawings, held until the frame is complete so that whatever a later opaque drawing hides entirely is
// never drawn: under a stack of windows most of the lower ones is hidden, and blending them costs the most.
class DrawList {
public:
    void Add(const PictureDraw& picture);
    // A box of one colour turned counter-clockwise by `degrees` about its centre, blended.
    void Fill(const Rect& box, Color colour, float degrees);
    // Marks `solid` as painted opaque by the drawings added next (the slices of one picture), which draw nothing
    // before them can show through.
    void Cover(const PixelBox& solid);
    // Draws on `canvas`, in order, each held drawing that shows, and empties the list.
    void Flush(Canvas& canvas);

private:
    enum class Kind { Picture, Box, Shape, Cover };
    struct Item {
        Kind kind;
        PictureDraw picture;
        Rect box;
        Color colour;
        float degrees;
        PixelBox reach;  // every screen pixel the drawing may change
        PixelBox solid;  // screen pixels it paints opaque
    };
    static void Draw(Canvas& canvas, const Item& item, const std::vector<PixelBox>& parts);
    static void Draw(Canvas& canvas, const Item& item);

    std::vector<Item> items;
    std::vector<PixelBox> hiding;              // solid boxes of the drawings after the one culled
    std::vector<std::vector<PixelBox>> shown;  // of each drawing, the parts that show; all of it when none
};

}  // namespace Engine

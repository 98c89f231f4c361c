#pragma once
#include <SDL_render.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Engine::Sdl {

// A frame's drawings, held until the frame is complete so that whatever a later opaque drawing hides entirely is
// never drawn: under a stack of windows most of the lower ones is hidden, and blending them costs the most.
class DrawList {
public:
    // A picture, or its part `src`, drawn at `dst`, tinted by `tint` (0xAARRGGBB), turned `degrees` clockwise about
    // the point `about` of it (its centre when none) and mirrored by `flip`; `solid` is the box of screen pixels it
    // paints opaque, empty when none.
    struct Picture {
        SDL_Texture* texture = nullptr;
        uint32_t tint = 0xFFFFFFFF;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        std::optional<SDL_Rect> src;
        SDL_FRect dst{};
        double degrees = 0;
        std::optional<SDL_FPoint> about;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_Rect solid{};
        bool unscaled = false;  // upright and texel for pixel, so any part of it may be drawn alone
    };

    explicit DrawList(SDL_Renderer* target) : renderer(target) {}
    void Add(const Picture& picture);
    // A box of one colour, blended.
    void Fill(const SDL_FRect& box, SDL_Color colour);
    // A four-cornered shape of one colour, blended (a turned box).
    void Shape(const std::array<SDL_Vertex, 4>& corners);
    // Marks `solid` as painted opaque by the drawings added next (the slices of one picture), which draw nothing
    // before them can show through.
    void Cover(const SDL_Rect& solid);
    // Draws, in order, each held drawing that shows, and empties the list.
    void Flush();

private:
    enum class Kind { Picture, Box, Shape, Cover };
    struct Item {
        Kind kind;
        Picture picture;
        SDL_FRect box;
        SDL_Color colour;
        std::array<SDL_Vertex, 4> corners;
        SDL_Rect reach;  // every screen pixel the drawing may change
        SDL_Rect solid;  // screen pixels it paints opaque
    };
    void Draw(const Item& item, const std::vector<SDL_Rect>& parts);
    void Draw(const Item& item);

    SDL_Renderer* renderer;
    std::vector<Item> items;
    std::vector<SDL_Rect> hiding;              // solid boxes of the drawings after the one culled
    std::vector<std::vector<SDL_Rect>> shown;  // of each drawing, the parts that show; all of it when none
};

}  // namespace Engine::Sdl

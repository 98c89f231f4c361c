#include "platform/sdl/DrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Sdl {
namespace {

// The pixels a drawing spanning [x0, x1) x [y0, y1) may touch: edges widened to whole pixels plus one for the
// renderer's rounding and smoothing.
SDL_Rect Span(float x0, float y0, float x1, float y1) {
    const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
    return {left, top, static_cast<int>(std::ceil(x1)) + 1 - left, static_cast<int>(std::ceil(y1)) + 1 - top};
}

SDL_Rect ReachOf(const SDL_FRect& dst, double degrees, const std::optional<SDL_FPoint>& about) {
    if (degrees == 0) return Span(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
    const SDL_FPoint pivot = about.value_or(SDL_FPoint{dst.w / 2, dst.h / 2});
    const float cx = dst.x + pivot.x, cy = dst.y + pivot.y;
    const auto rad = static_cast<float>(degrees * std::numbers::pi / 180), cs = std::cos(rad), sn = std::sin(rad);
    float x0 = cx, y0 = cy, x1 = cx, y1 = cy;
    for (const SDL_FPoint corner : {SDL_FPoint{dst.x, dst.y}, SDL_FPoint{dst.x + dst.w, dst.y},
                                    SDL_FPoint{dst.x, dst.y + dst.h}, SDL_FPoint{dst.x + dst.w, dst.y + dst.h}}) {
        // Clockwise on a screen whose rows run downwards.
        const float dx = corner.x - cx, dy = corner.y - cy;
        const float x = cx + dx * cs - dy * sn, y = cy + dx * sn + dy * cs;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    // Turning resamples the picture, which may smear it a pixel further.
    const SDL_Rect r = Span(x0, y0, x1, y1);
    return {r.x - 1, r.y - 1, r.w + 2, r.h + 2};
}

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The pixels a fill or an unscaled picture covers exactly: its box cut to whole pixels towards zero, as the
// renderer places it.
SDL_Rect Exact(const SDL_FRect& r, bool fill) {
    const int w = static_cast<int>(r.w), h = static_cast<int>(r.h);
    return {static_cast<int>(r.x), static_cast<int>(r.y), fill ? std::max(w, 1) : w, fill ? std::max(h, 1) : h};
}

// The parts of `r` outside `hole`: up to four boxes, added to `out`.
void Subtract(const SDL_Rect& r, const SDL_Rect& hole, std::vector<SDL_Rect>& out) {
    SDL_Rect o;
    if (!SDL_IntersectRect(&r, &hole, &o)) {
        out.push_back(r);
        return;
    }
    const int right = r.x + r.w, bottom = r.y + r.h;
    if (o.y > r.y) out.push_back({r.x, r.y, r.w, o.y - r.y});
    if (o.y + o.h < bottom) out.push_back({r.x, o.y + o.h, r.w, bottom - o.y - o.h});
    if (o.x > r.x) out.push_back({r.x, o.y, o.x - r.x, o.h});
    if (o.x + o.w < right) out.push_back({o.x + o.w, o.y, right - o.x - o.w, o.h});
}

// The parts of `r` no solid box covers, cut only while they stay few.
std::vector<SDL_Rect> Uncovered(const SDL_Rect& r, const std::vector<SDL_Rect>& solids) {
    constexpr size_t kMostParts = 16;
    std::vector<SDL_Rect> parts{r}, next;
    for (const SDL_Rect& solid : solids) {
        next.clear();
        for (const SDL_Rect& part : parts) Subtract(part, solid, next);
        if (next.size() > kMostParts) break;
        parts.swap(next);
        if (parts.empty()) break;
    }
    return parts;
}

}  // namespace

void DrawList::Add(const Picture& picture) {
    items.push_back(
        {Kind::Picture, picture, {}, {}, {}, ReachOf(picture.dst, picture.degrees, picture.about), picture.solid});
}

void DrawList::Fill(const SDL_FRect& box, SDL_Color colour) {
    // The renderer fills from the corner cut towards zero; one pixel in from each edge is surely covered.
    const SDL_Rect solid = colour.a == 255 ? SDL_Rect{static_cast<int>(box.x) + 1, static_cast<int>(box.y) + 1,
                                                      static_cast<int>(box.w) - 2, static_cast<int>(box.h) - 2}
                                           : SDL_Rect{};
    items.push_back({Kind::Box, {}, box, colour, {}, ReachOf(box, 0, std::nullopt), solid});
}

void DrawList::Shape(const std::array<SDL_Vertex, 4>& corners) {
    float x0 = corners[0].position.x, y0 = corners[0].position.y, x1 = x0, y1 = y0;
    for (const SDL_Vertex& v : corners) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    items.push_back({Kind::Shape, {}, {}, corners[0].color, corners, Span(x0, y0, x1, y1), {}});
}

void DrawList::Cover(const SDL_Rect& solid) { items.push_back({Kind::Cover, {}, {}, {}, {}, {}, solid}); }

void DrawList::Flush() {
    // From the front back: a drawing wholly inside a solid box drawn after it cannot show.
    // A large fill or unscaled picture is drawn only in the parts no solid box covers: each of its pixels is
    // blended on its own, so the parts draw just what the whole would.
    constexpr int kLargeArea = 128 * 128;
    hiding.clear();
    shown.assign(items.size(), {});
    std::vector<bool> shows(items.size(), true);
    for (size_t i = items.size(); i-- > 0;) {
        const Item& item = items[i];
        shows[i] = item.kind == Kind::Cover ||
                   std::none_of(hiding.begin(), hiding.end(), [&](const SDL_Rect& s) { return Inside(item.reach, s); });
        const bool cuttable = item.kind == Kind::Box || (item.kind == Kind::Picture && item.picture.unscaled);
        if (shows[i] && cuttable && item.reach.w * item.reach.h >= kLargeArea) {
            shown[i] =
                Uncovered(Exact(item.kind == Kind::Box ? item.box : item.picture.dst, item.kind == Kind::Box), hiding);
            shows[i] = !shown[i].empty();
        }
        if (shows[i] && item.solid.w > 0 && item.solid.h > 0) hiding.push_back(item.solid);
    }
    for (size_t i = 0; i < items.size(); ++i)
        if (shows[i]) Draw(items[i], shown[i]);
    items.clear();
}

void DrawList::Draw(const Item& item, const std::vector<SDL_Rect>& parts) {
    if (parts.empty()) {
        Draw(item);
        return;
    }
    const SDL_Rect whole = Exact(item.kind == Kind::Box ? item.box : item.picture.dst, item.kind == Kind::Box);
    for (const SDL_Rect& part : parts) {
        Item piece = item;
        const SDL_FRect at{static_cast<float>(part.x), static_cast<float>(part.y), static_cast<float>(part.w),
                           static_cast<float>(part.h)};
        if (item.kind == Kind::Box) {
            piece.box = at;
        } else {
            const SDL_Rect from = item.picture.src.value_or(SDL_Rect{0, 0, whole.w, whole.h});
            piece.picture.src = SDL_Rect{from.x + part.x - whole.x, from.y + part.y - whole.y, part.w, part.h};
            piece.picture.dst = at;
        }
        Draw(piece);
    }
}

void DrawList::Draw(const Item& item) {
    const auto byte = [](uint32_t v, int shift) { return static_cast<Uint8>(v >> shift); };
    switch (item.kind) {
        case Kind::Picture: {
            const Picture& p = item.picture;
            SDL_SetTextureColorMod(p.texture, byte(p.tint, 16), byte(p.tint, 8), byte(p.tint, 0));
            SDL_SetTextureAlphaMod(p.texture, byte(p.tint, 24));
            SDL_SetTextureBlendMode(p.texture, p.blend);
            SDL_RenderCopyExF(renderer, p.texture, p.src ? &*p.src : nullptr, &p.dst, p.degrees,
                              p.about ? &*p.about : nullptr, p.flip);
            break;
        }
        case Kind::Box:
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, item.colour.r, item.colour.g, item.colour.b, item.colour.a);
            SDL_RenderFillRectF(renderer, &item.box);
            break;
        case Kind::Cover:
            break;
        case Kind::Shape: {
            const int triangles[6] = {0, 1, 2, 0, 2, 3};
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(renderer, nullptr, item.corners.data(), 4, triangles, 6);
            break;
        }
    }
}

}  // namespace Engine::Sdl

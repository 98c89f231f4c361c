#include "platform/DrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ColorByte.h"

namespace Engine {
namespace {

// The pixels a drawing spanning [x0, x1) x [y0, y1) may touch: edges widened to whole pixels plus one for the
// renderer's rounding and smoothing.
PixelBox Span(float x0, float y0, float x1, float y1) {
    const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
    return {left, top, static_cast<int>(std::ceil(x1)) + 1 - left, static_cast<int>(std::ceil(y1)) + 1 - top};
}

PixelBox ReachOf(const Rect& dst, float degrees, const std::optional<Vec2>& about) {
    if (degrees == 0) return Span(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
    const Vec2 pivot = about.value_or(Vec2{dst.w / 2, dst.h / 2});
    const float cx = dst.x + pivot.x, cy = dst.y + pivot.y;
    // Clockwise on a screen whose rows run downwards.
    const double clockwise = -static_cast<double>(degrees);
    const auto rad = static_cast<float>(clockwise * std::numbers::pi / 180), cs = std::cos(rad), sn = std::sin(rad);
    float x0 = cx, y0 = cy, x1 = cx, y1 = cy;
    for (const Vec2 corner : {Vec2{dst.x, dst.y}, Vec2{dst.x + dst.w, dst.y}, Vec2{dst.x, dst.y + dst.h},
                              Vec2{dst.x + dst.w, dst.y + dst.h}}) {
        const float dx = corner.x - cx, dy = corner.y - cy;
        const float x = cx + dx * cs - dy * sn, y = cy + dx * sn + dy * cs;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    // Turning resamples the picture, which may smear it a pixel further.
    const PixelBox r = Span(x0, y0, x1, y1);
    return {r.x - 1, r.y - 1, r.w + 2, r.h + 2};
}

bool Inside(const PixelBox& inner, const PixelBox& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The common part of two boxes; false when they do not overlap (or either is empty).
bool Overlap(const PixelBox& a, const PixelBox& b, PixelBox& out) {
    if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0) return false;
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
    out = {left, top, right - left, bottom - top};
    return out.w > 0 && out.h > 0;
}

// The pixels a fill or an unscaled picture covers exactly: its box cut to whole pixels towards zero, as the
// renderer places it.
PixelBox Exact(const Rect& r, bool fill) {
    const int w = static_cast<int>(r.w), h = static_cast<int>(r.h);
    return {static_cast<int>(r.x), static_cast<int>(r.y), fill ? std::max(w, 1) : w, fill ? std::max(h, 1) : h};
}

// The parts of `r` outside `hole`: up to four boxes, added to `out`.
void Subtract(const PixelBox& r, const PixelBox& hole, std::vector<PixelBox>& out) {
    PixelBox o;
    if (!Overlap(r, hole, o)) {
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
std::vector<PixelBox> Uncovered(const PixelBox& r, const std::vector<PixelBox>& solids) {
    constexpr size_t kMostParts = 16;
    std::vector<PixelBox> parts{r}, next;
    for (const PixelBox& solid : solids) {
        next.clear();
        for (const PixelBox& part : parts) Subtract(part, solid, next);
        if (next.size() > kMostParts) break;
        parts.swap(next);
        if (parts.empty()) break;
    }
    return parts;
}

}  // namespace

Corners TurnedCorners(const Rect& box, float degrees) {
    const Vec2 m = box.Center();
    const float rad = degrees * std::numbers::pi_v<float> / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
    const float hw = box.w / 2, hh = box.h / 2;
    const Vec2 corners[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    Corners out;
    // Screen rows run downwards, so a counter-clockwise turn takes (x, y) to (x cos + y sin, y cos - x sin).
    for (size_t i = 0; i < 4; ++i)
        out.at[i] = {m.x + corners[i].x * cs + corners[i].y * sn, m.y + corners[i].y * cs - corners[i].x * sn};
    return out;
}

void DrawList::Add(const PictureDraw& picture) {
    items.push_back(
        {Kind::Picture, picture, {}, {}, 0, ReachOf(picture.dst, picture.degrees, picture.about), picture.solid});
}

void DrawList::Fill(const Rect& box, Color colour, float degrees) {
    if (degrees != 0) {
        const Corners turned = TurnedCorners(box, degrees);
        float x0 = turned.at[0].x, y0 = turned.at[0].y, x1 = x0, y1 = y0;
        for (const Vec2& v : turned.at) {
            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        }
        items.push_back({Kind::Shape, {}, box, colour, degrees, Span(x0, y0, x1, y1), {}});
        return;
    }
    // The renderer fills from the corner cut towards zero; one pixel in from each edge is surely covered.
    const PixelBox solid = ColorByte(colour.a) == 255
                               ? PixelBox{static_cast<int>(box.x) + 1, static_cast<int>(box.y) + 1,
                                          static_cast<int>(box.w) - 2, static_cast<int>(box.h) - 2}
                               : PixelBox{};
    items.push_back({Kind::Box, {}, box, colour, 0, ReachOf(box, 0, std::nullopt), solid});
}

void DrawList::Cover(const PixelBox& solid) { items.push_back({Kind::Cover, {}, {}, {}, 0, {}, solid}); }

void DrawList::Clear(Color colour) { items.push_back({Kind::Clear, {}, {}, colour, 0, {}, {}}); }

// From the front back: a drawing wholly inside a solid box drawn after it cannot show. A large fill or unscaled
// picture is drawn only in the parts no solid box covers: each of its pixels is blended on its own, so the parts
// draw just what the whole would.
void DrawList::Cull() {
    constexpr int kLargeArea = 128 * 128;
    hiding.clear();
    frame.clear();
    for (size_t i = items.size(); i-- > 0;) {
        const Item& item = items[i];
        bool shows =
            item.kind == Kind::Clear || item.kind == Kind::Cover ||
            std::none_of(hiding.begin(), hiding.end(), [&](const PixelBox& s) { return Inside(item.reach, s); });
        std::vector<PixelBox> parts;
        const bool cuttable = item.kind == Kind::Box || (item.kind == Kind::Picture && item.picture.unscaled);
        if (shows && cuttable && item.reach.w * item.reach.h >= kLargeArea) {
            parts =
                Uncovered(Exact(item.kind == Kind::Box ? item.box : item.picture.dst, item.kind == Kind::Box), hiding);
            shows = !parts.empty();
        }
        if (shows && item.solid.w > 0 && item.solid.h > 0) hiding.push_back(item.solid);
        if (shows && item.kind != Kind::Cover) frame.push_back({item, std::move(parts)});
    }
    std::reverse(frame.begin(), frame.end());
}

bool DrawList::Flush(Canvas& canvas, const PixelBox& screen, bool force) {
    Cull();
    items.clear();
    if (!force && frame.size() == last.size() && SameFor(frame, last) == frame.size()) {
        heldOver = 0;
        return false;
    }
    const size_t base = Layer(canvas);
    std::vector<PixelBox> boxes;
    const bool part = !force && !last.empty() && canvas.KeepsPixels() && Damage(screen, base, boxes);
    if (!part) boxes.clear();
    if (part && boxes.empty()) {
        // What changed lies off the screen.
        drawn.clear();
        last.swap(frame);
        return false;
    }
    if (!DrawBoxes(canvas, base, boxes)) {
        // The canvas lost its layer: the whole frame is drawn without it, and the next one makes it again.
        layer.clear();
        boxes.clear();
        DrawBoxes(canvas, 0, boxes);
    }
    if (boxes.empty()) boxes.push_back(screen);
    drawn.swap(boxes);
    last.swap(frame);
    return true;
}

// The drawings from the bottom up that stay as they were (the backdrop, the slots) are composed once into an
// opaque layer the canvas keeps, and each frame copies that layer instead of blending them again. The layer is
// made again when a drawing in it changes, or when more drawings over it have held still through kGrowAfter
// frames drawn one after the other (a window's turning rays over jewels at rest): making it costs a copy more, so
// the coins that rise for a few frames after each beat do not pay for it. Returns how many drawings it holds.
size_t DrawList::Layer(Canvas& canvas) {
    // The layer is opaque: it starts with a clear of the whole screen.
    if (frame.empty() || frame.front().item.kind != Kind::Clear) {
        layer.clear();
        return 0;
    }
    const size_t steady = SameFor(frame, last);
    heldOver = steady > layer.size() ? heldOver + 1 : 0;
    const bool holds = !layer.empty() && SameFor(frame, layer) == layer.size();
    if (holds && heldOver < kGrowAfter) return layer.size();
    // Worth a layer only with something over the clear.
    layer.clear();
    heldOver = 0;
    if (steady < 2 || !canvas.BeginLayer()) return 0;
    for (size_t i = 0; i < steady; ++i) Draw(canvas, frame[i]);
    canvas.EndLayer();
    layer.assign(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(steady));
    return steady;
}

namespace {

long long Area(const PixelBox& b) { return static_cast<long long>(b.w) * b.h; }

PixelBox Joint(const PixelBox& a, const PixelBox& b) {
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.w, b.x + b.w), bottom = std::max(a.y + a.h, b.y + b.h);
    return {left, top, right - left, bottom - top};
}

// Joins boxes that overlap, or whose joint box has no more pixels than both, until they lie apart; then the two
// whose joint box adds the fewest pixels, until they are at most `most`.
void Join(std::vector<PixelBox>& boxes, size_t most) {
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t a = 0; a < boxes.size(); ++a)
            for (size_t b = a + 1; b < boxes.size(); ++b) {
                PixelBox common;
                const PixelBox joint = Joint(boxes[a], boxes[b]);
                if (!Overlap(boxes[a], boxes[b], common) && Area(joint) > Area(boxes[a]) + Area(boxes[b])) continue;
                boxes[a] = joint;
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(b));
                joined = true;
                b = a;
            }
        if (joined || boxes.size() <= most) continue;
        size_t first = 0, second = 1;
        long long fewest = -1;
        for (size_t a = 0; a < boxes.size(); ++a)
            for (size_t b = a + 1; b < boxes.size(); ++b) {
                const long long added = Area(Joint(boxes[a], boxes[b])) - Area(boxes[a]) - Area(boxes[b]);
                if (fewest < 0 || added < fewest) fewest = added, first = a, second = b;
            }
        boxes[first] = Joint(boxes[first], boxes[second]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(second));
        joined = true;
    }
}

}  // namespace

// Whether a drawing clipped to a box paints inside it what it paints there unclipped: fills and copies texel for
// pixel do, pixel by pixel; a scaled or turned copy is sampled from where its clipped part starts, so it is only
// ever drawn whole.
bool DrawList::Clippable(const Item& item) {
    return item.kind == Kind::Clear || item.kind == Kind::Box || item.kind == Kind::Cover ||
           (item.kind == Kind::Picture && item.picture.unscaled);
}

bool DrawList::Meets(const Item& item, const PixelBox& box) {
    PixelBox common;
    return item.kind == Kind::Clear || Overlap(item.reach, box, common);
}

// The boxes of the screen where this frame can differ from the last one drawn: the reach, old and new, of every
// drawing that is not in both frames in the same order. Every other pixel is painted by the same drawings in the
// same order in both, so it is as it was. Grown so that the drawings from `base` up that cannot be clipped lie
// whole inside any box they meet, and joined to a few boxes apart. False when the whole screen is to be drawn.
bool DrawList::Damage(const PixelBox& screen, size_t base, std::vector<PixelBox>& boxes) const {
    constexpr size_t kLookAhead = 16;
    bool whole = false;
    const auto changed = [&](const Shown& shown) {
        PixelBox on;
        if (shown.item.kind == Kind::Clear)
            whole = true;
        else if (Overlap(shown.item.reach, screen, on))
            boxes.push_back(on);
    };
    // Both frames walked together; a drawing found a little further on in the other frame is matched there, and
    // what it passes over has changed (a coin that appeared, a jewel that went).
    size_t i = 0, j = 0;
    while (i < frame.size() && j < last.size()) {
        if (Same(frame[i], last[j])) {
            ++i, ++j;
            continue;
        }
        size_t later = 0, sooner = 0;
        for (size_t k = 1; k <= kLookAhead && later == 0 && j + k < last.size(); ++k)
            if (Same(frame[i], last[j + k])) later = k;
        for (size_t k = 1; k <= kLookAhead && sooner == 0 && i + k < frame.size(); ++k)
            if (Same(frame[i + k], last[j])) sooner = k;
        if (later > 0 && (sooner == 0 || later <= sooner)) {
            for (; later > 0; --later) changed(last[j++]);
        } else if (sooner > 0) {
            for (; sooner > 0; --sooner) changed(frame[i++]);
        } else {
            changed(frame[i++]);
            changed(last[j++]);
        }
    }
    while (i < frame.size()) changed(frame[i++]);
    while (j < last.size()) changed(last[j++]);
    if (whole) return false;
    for (bool grown = true; grown;) {
        Join(boxes, kMostBoxes);
        grown = false;
        for (PixelBox& box : boxes)
            for (size_t k = base; k < frame.size(); ++k) {
                const Item& item = frame[k].item;
                PixelBox on;
                if (Clippable(item) || !Meets(item, box) || !Overlap(item.reach, screen, on) || Inside(on, box))
                    continue;
                box = Joint(box, on);
                grown = true;
            }
    }
    // Drawing most of the screen in parts saves nothing.
    long long area = 0;
    for (const PixelBox& box : boxes) area += Area(box);
    return area * 10 < Area(screen) * 6;
}

// Draws the frame over its layer's `base` drawings, in each box with the drawings that meet it (the whole screen
// when there are none). False, with the screen half drawn, when the canvas has lost the layer.
bool DrawList::DrawBoxes(Canvas& canvas, size_t base, const std::vector<PixelBox>& boxes) {
    const auto pass = [&](const std::optional<PixelBox>& box) {
        if (base > 0 && !canvas.DrawLayer(box)) return false;
        for (size_t i = base; i < frame.size(); ++i)
            if (!box || Meets(frame[i].item, *box)) Draw(canvas, frame[i]);
        return true;
    };
    if (boxes.empty()) return pass(std::nullopt);
    bool kept = true;
    for (const PixelBox& box : boxes) {
        canvas.Clip(box);
        kept = kept && pass(box);
    }
    canvas.Clip(std::nullopt);
    return kept;
}

// Whether two drawings paint the same pixels: the same drawing to the bit, in the same parts.
bool DrawList::Same(const Shown& a, const Shown& b) {
    const auto same = [](const Rect& p, const Rect& q) { return p.x == q.x && p.y == q.y && p.w == q.w && p.h == q.h; };
    const auto samePoint = [](const std::optional<Vec2>& p, const std::optional<Vec2>& q) {
        return p.has_value() == q.has_value() && (!p || (p->x == q->x && p->y == q->y));
    };
    const Item &x = a.item, &y = b.item;
    const PictureDraw &p = x.picture, &q = y.picture;
    return x.kind == y.kind && same(x.box, y.box) && x.colour == y.colour && x.degrees == y.degrees &&
           p.picture == q.picture && p.part == q.part && same(p.dst, q.dst) && p.tint == q.tint &&
           p.degrees == q.degrees && samePoint(p.about, q.about) && p.flipX == q.flipX && p.flipY == q.flipY &&
           a.parts == b.parts;
}

// How many drawings from the bottom up two frames share.
size_t DrawList::SameFor(const std::vector<Shown>& a, const std::vector<Shown>& b) {
    size_t n = 0;
    while (n < a.size() && n < b.size() && Same(a[n], b[n])) ++n;
    return n;
}

void DrawList::Draw(Canvas& canvas, const Shown& shown) {
    const Item& item = shown.item;
    if (shown.parts.empty()) {
        Draw(canvas, item);
        return;
    }
    const PixelBox whole = Exact(item.kind == Kind::Box ? item.box : item.picture.dst, item.kind == Kind::Box);
    for (const PixelBox& part : shown.parts) {
        Item piece = item;
        const Rect at{static_cast<float>(part.x), static_cast<float>(part.y), static_cast<float>(part.w),
                      static_cast<float>(part.h)};
        if (item.kind == Kind::Box) {
            piece.box = at;
        } else {
            const PixelBox from = item.picture.part.value_or(PixelBox{0, 0, whole.w, whole.h});
            piece.picture.part = PixelBox{from.x + part.x - whole.x, from.y + part.y - whole.y, part.w, part.h};
            piece.picture.dst = at;
        }
        Draw(canvas, piece);
    }
}

void DrawList::Draw(Canvas& canvas, const Item& item) {
    switch (item.kind) {
        case Kind::Picture:
            canvas.Draw(item.picture);
            break;
        case Kind::Box:
        case Kind::Shape:
            canvas.Fill(item.box, item.colour, item.degrees);
            break;
        case Kind::Clear:
            canvas.Clear(item.colour);
            break;
        case Kind::Cover:
            break;
    }
}

}  // namespace Engine

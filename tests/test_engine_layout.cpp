// Placement on the interface canvas: anchors, pivots, offsets, stretching, scales and turns of every ancestor,
// and the pointer landing exactly where a button is drawn, even under a throbbing or zooming parent.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "platform/Graphics.h"

#ifdef LUSTRA_HAS_SDL
#include "platform/sdl/OffscreenView.h"
#endif

namespace {

using Engine::Rect;
using Engine::Vec2;

struct Node {
    Vec2 size, anchor, pivot, offset;
    float scale = 1, rotation = 0;
};

// A chain of objects under a canvas of its own; the last one is the object placed.
struct Case {
    const char* what;
    std::vector<Node> chain;
    Rect shown;          // canvas units, before any turn
    float rotation = 0;  // the turn it is drawn with
};

const Vec2 kCentre{0.5f, 0.5f}, kCorner{0, 0};

const Case kCases[] = {
    {"anchored in a corner of its parent",
     {{{400, 200}, kCorner, kCorner, {10, 20}}, {{100, 50}, {1, 1}, {1, 1}, {-5, -5}}},
     {305, 165, 100, 50}},
    {"stretched over its parent",
     {{{400, 200}, kCorner, kCorner, {10, 20}}, {{0, 0}, kCentre, kCentre, {}}},
     {10, 20, 400, 200}},
    {"under a parent zoomed about its centre",
     {{{200, 100}, kCorner, kCentre, {500, 500}, 2}, {{50, 20}, {1, 0.5f}, {0, 0.5f}, {10, 0}}},
     {720, 480, 100, 40}},
    {"scaled about its own pivot under a scaled parent",
     {{{200, 100}, kCorner, kCentre, {500, 500}, 2}, {{50, 20}, kCentre, kCorner, {}, 1.5f}},
     {500, 500, 150, 60}},
    {"stretched under a scaled parent",
     {{{200, 100}, kCorner, kCentre, {500, 500}, 2}, {{0, 0}, kCentre, kCentre, {}}},
     {300, 400, 400, 200}},
    {"a button under a throbbing parent that was moved",
     {{{300, 120}, kCorner, kCentre, {400, 300}, 1.2f}, {{200, 80}, kCentre, kCentre, {30, 10}}},
     {316, 264, 240, 96}},
    {"a button throbbing itself",
     {{{300, 120}, kCorner, kCentre, {400, 300}}, {{200, 80}, kCentre, kCentre, {30, 10}, 1.2f}},
     {310, 262, 240, 96}},
    {"a shrunk window inside a zoomed one",
     {{{400, 400}, kCorner, kCorner, {100, 100}, 0.5f},
      {{200, 100}, kCentre, kCentre, {}, 2},
      {{50, 50}, kCentre, kCentre, {40, 0}}},
     {215, 175, 50, 50}},
    {"turned with its parent, in place",
     {{{300, 300}, kCorner, kCentre, {400, 400}, 1, 90}, {{200, 40}, kCentre, kCentre, {0, 50}}},
     {300, 430, 200, 40},
     90},
};

// Probes just inside and just outside the middle of each edge, turned with the object.
struct Probe {
    Vec2 at;
    bool inside;
    std::string where;
};
std::vector<Probe> EdgeProbes(const Case& c, float margin) {
    const Vec2 centre = c.shown.Center();
    const float rad = c.rotation * std::numbers::pi_v<float> / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
    const auto turned = [&](float dx, float dy) {
        return Vec2{centre.x + dx * cs - dy * sn, centre.y + dx * sn + dy * cs};
    };
    const float hw = c.shown.w / 2, hh = c.shown.h / 2;
    std::vector<Probe> probes;
    for (const float side : {-1.0f, 1.0f}) {
        const std::string end = side < 0 ? "left/bottom" : "right/top";
        probes.push_back({turned(side * (hw - margin), 0), true, "inside the " + end + " side"});
        probes.push_back({turned(side * (hw + margin), 0), false, "outside the " + end + " side"});
        probes.push_back({turned(0, side * (hh - margin)), true, "inside the " + end + " edge"});
        probes.push_back({turned(0, side * (hh + margin)), false, "outside the " + end + " edge"});
    }
    return probes;
}

// Builds a case under a canvas of its own, in front of the game's; the placed object is a plain box button.
struct Built {
    Engine::GameObject* root = nullptr;
    Engine::GameObject* placed = nullptr;
    int clicks = 0;
};
void Build(Engine::Runtime& rt, const Case& c, Built& out) {
    out.root = &rt.scene.Create("ProbeCanvas");
    out.root->layer = Engine::Layer::UI;
    Engine::GameObject* parent = out.root;
    for (const Node& n : c.chain) {
        Engine::GameObject& o = rt.scene.Create("ProbeNode", parent);
        o.size = n.size;
        o.anchor = n.anchor;
        o.pivot = n.pivot;
        o.localPosition = {n.offset.x, n.offset.y, 0};
        o.localScale = {n.scale, n.scale, 1};
        o.localRotation = n.rotation;
        parent = &o;
    }
    out.placed = parent;
    parent->AddComponent<Engine::Image>().color = {1, 0, 1, 1};
    parent->AddComponent<Engine::Button>().onClick = [&out] { ++out.clicks; };
}

class EngineLayout : public LustraTest::GameHarness {};

TEST_F(EngineLayout, RectsFollowEveryAncestor) {
    for (const Case& c : kCases) {
        Built built;
        Build(rt(), c, built);
        const Rect r = rt().layout.RectOf(*built.placed);
        EXPECT_NEAR(r.x, c.shown.x, 1e-3) << c.what;
        EXPECT_NEAR(r.y, c.shown.y, 1e-3) << c.what;
        EXPECT_NEAR(r.w, c.shown.w, 1e-3) << c.what;
        EXPECT_NEAR(r.h, c.shown.h, 1e-3) << c.what;
        EXPECT_FLOAT_EQ(rt().layout.PlacementOf(*built.placed).rotation, c.rotation) << c.what;
        built.root->SetActive(false);
    }
}

// A press and release just inside the drawn edge clicks the button; just outside it does not.
TEST_F(EngineLayout, AClickLandsWhereTheButtonIsDrawn) {
    for (const Case& c : kCases) {
        Built built;
        Build(rt(), c, built);
        rt().Frame(1.0 / 60);
        for (const Probe& p : EdgeProbes(c, 1)) {
            const int before = built.clicks;
            const Vec2 at = rt().layout.CanvasToScreen(p.at);
            rt().input.PointerDown(at);
            rt().Frame(1.0 / 60);
            rt().input.PointerUp(at);
            rt().Frame(1.0 / 60);
            EXPECT_EQ(built.clicks - before, p.inside ? 1 : 0) << c.what << ", " << p.where;
        }
        built.root->SetActive(false);
    }
}

// A held button sinks a little as it is drawn, but a release at its edge still clicks it.
TEST_F(EngineLayout, AHeldButtonTakesTheReleaseAtItsEdge) {
    const Case& c = kCases[5];
    Built built;
    Build(rt(), c, built);
    const Vec2 centre = rt().layout.CanvasToScreen(c.shown.Center());
    const Vec2 edge = rt().layout.CanvasToScreen({c.shown.x + 1, c.shown.Center().y});
    rt().input.PointerDown(centre);
    rt().Frame(1.0 / 60);
    EXPECT_TRUE(built.placed->GetComponent<Engine::Button>()->pressed);
    rt().input.PointerUp(edge);
    rt().Frame(1.0 / 60);
    EXPECT_EQ(built.clicks, 1);
}

#ifdef LUSTRA_HAS_SDL
// The renderer draws each case's box exactly over the rect the pointer takes (a small screen keeps it quick).
class EngineLayoutDrawn : public LustraTest::GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        rt().SetScreenSize(360, 640);
    }
};

TEST_F(EngineLayoutDrawn, BoxesAreDrawnOverTheirRects) {
    Engine::Sdl::OffscreenView view(rt());
    ASSERT_TRUE(view.isOpen());
    Advance(0.5);
    constexpr float kMarginPixels = 2;
    const float margin = kMarginPixels / rt().layout.scaleFactor();
    constexpr uint32_t kBox = 0xFFFF00FF;
    for (const Case& c : kCases) {
        Built built;
        Build(rt(), c, built);
        const Engine::Sdl::Pixels drawn = view.Capture();
        built.root->SetActive(false);
        const Engine::Sdl::Pixels behind = view.Capture();
        for (const Probe& p : EdgeProbes(c, margin)) {
            const Vec2 at = rt().layout.CanvasToScreen(p.at);
            const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
            ASSERT_TRUE(x >= 0 && y >= 0 && x < drawn.width && y < drawn.height) << c.what << ", " << p.where;
            if (p.inside)
                EXPECT_EQ(drawn.At(x, y), kBox) << c.what << ", " << p.where;
            else
                EXPECT_EQ(drawn.At(x, y), behind.At(x, y)) << c.what << ", " << p.where;
        }
    }
}
#endif

}  // namespace

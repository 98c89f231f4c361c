// The scene walk every renderer shares, drawn onto a canvas that records what it is asked to draw: the backdrop,
// the world by drawing order and the interface by its tree; stacked shades drawn as one; nothing under a window
// that hides the whole screen or under an opaque drawing; nine slices that tile their box.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "platform/Canvas.h"
#include "platform/SceneWalk.h"

namespace {

using Engine::Color;
using Engine::PixelBox;
using Engine::Rect;

// One call the walk made on the canvas: "clear", "picture" (of the picture or text named) or "fill".
struct Call {
    std::string kind, name;
    Rect box;
    Color colour;
    std::optional<PixelBox> part;
};

// Pictures are drawn at their own size; a text is a picture 10 pixels wide a letter and as tall as its letters.
class RecordingCanvas final : public Engine::Canvas {
public:
    std::vector<Call> calls;
    std::set<std::string> opaque;        // pictures opaque all over
    std::map<std::string, Color> plain;  // pictures of one colour
    std::set<std::string> missing;       // pictures that cannot be drawn

    void Clear(Color colour) override { calls.push_back({"clear", "", {}, colour, {}}); }
    Engine::PreparedPicture Picture(const Engine::Sprite& sprite, float, float) override {
        if (missing.count(sprite.name)) return {};
        const bool solid = opaque.count(sprite.name) > 0;
        return {Id(sprite.name), sprite.width, sprite.height, solid, solid ? 0 : -1};
    }
    bool Opaque(const Engine::Sprite& sprite) override { return opaque.count(sprite.name) > 0; }
    std::optional<Color> Plain(const Engine::Sprite& sprite) override {
        const auto found = plain.find(sprite.name);
        return found == plain.end() ? std::nullopt : std::optional<Color>(found->second);
    }
    Engine::PreparedPicture Label(const std::string& utf8, const Engine::TextStyle& style) override {
        return {Id("text " + utf8), 10 * static_cast<int>(utf8.size()), style.pixels, false, -1};
    }
    void Draw(const Engine::PictureDraw& d) override {
        calls.push_back({"picture", names.at(d.picture.id), d.dst, d.tint, d.part});
    }
    void Fill(const Rect& box, Color colour, float) override { calls.push_back({"fill", "", box, colour, {}}); }
    // With `layers`, a kept layer as a backend keeps one: the drawings between BeginLayer and EndLayer go into it.
    bool layers = false;
    bool BeginLayer() override {
        if (layers) calls.push_back({"layer", "begin", {}, {}, {}});
        return layers;
    }
    void EndLayer() override { calls.push_back({"layer", "end", {}, {}, {}}); }
    bool DrawLayer(const std::optional<PixelBox>& box) override {
        if (layers) calls.push_back({"layer", "copy", {}, {}, box});
        return layers;
    }
    // With `keeps`, a screen that keeps its pixels: a frame may be drawn only in the boxes where it changed.
    bool keeps = false;
    bool KeepsPixels() const override { return keeps; }
    void Clip(const std::optional<PixelBox>& box) override {
        calls.push_back({"clip", box ? "" : "none", {}, {}, box});
    }

    // The names of the pictures drawn, in order; fills as "fill".
    std::vector<std::string> Order() const {
        std::vector<std::string> out;
        for (const Call& c : calls)
            if (c.kind != "clear" && c.kind != "layer" && c.kind != "clip")
                out.push_back(c.kind == "fill" ? "fill" : c.name);
        return out;
    }
    // Every call in order: pictures by name, "clear", "fill", and "layer begin" / "layer end" / "layer copy".
    std::vector<std::string> All() const {
        std::vector<std::string> out;
        for (const Call& c : calls)
            out.push_back(c.kind == "picture" ? c.name : c.name.empty() ? c.kind : c.kind + " " + c.name);
        return out;
    }
    std::vector<Call> Drawn(const std::string& name) const {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.name == name) out.push_back(c);
        return out;
    }

private:
    std::uintptr_t Id(const std::string& name) {
        for (const auto& [id, known] : names)
            if (known == name) return id;
        const std::uintptr_t id = names.size() + 1;
        names[id] = name;
        return id;
    }
    std::map<std::uintptr_t, std::string> names;
};

class SceneWalk : public LustraTest::GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        Advance(0.5);
        // The game's own scene is put away: each case builds the little scene it needs.
        for (Engine::GameObject* root : rt().scene.roots()) root->SetActive(false);
        ui = &rt().scene.Create("WalkCanvas");
        ui->layer = Engine::Layer::UI;
        world = &rt().scene.Create("WalkWorld");
        rt().mainCamera->backdrop = nullptr;
    }
    static Engine::SpriteRef Picture(const std::string& name, int w = 64, int h = 64) {
        return std::make_shared<Engine::Sprite>(Engine::Sprite{name, w, h, {0.5f, 0.5f}, {}});
    }
    // An interface object under `parent` (the test's canvas when none); a size of 0 stretches it over its parent.
    Engine::GameObject& Box(const std::string& name, Engine::Vec2 size, Engine::Vec2 at = {}, Color colour = {},
                            Engine::GameObject* parent = nullptr) {
        Engine::GameObject& o = rt().scene.Create(name, parent ? parent : ui);
        o.size = size;
        o.localPosition = {at.x, at.y, 0};
        auto& image = o.AddComponent<Engine::Image>();
        image.color = colour;
        image.sprite = Picture(name);
        return o;
    }
    Engine::SpriteRenderer& Sprite(const std::string& name, int order, float x) {
        Engine::GameObject& o = rt().scene.Create(name, world);
        o.localPosition = {x, 0, 0};
        auto& s = o.AddComponent<Engine::SpriteRenderer>();
        s.sprite = Picture(name);
        s.sortingOrder = order;
        return s;
    }
    Rect OnScreen(const Engine::GameObject& o) { return rt().layout.ToScreen(rt().layout.RectOf(o)); }
    RecordingCanvas& Walk() {
        canvas.calls.clear();
        Engine::SceneWalk walk(rt(), canvas);
        walk.Draw();
        return canvas;
    }
    // A frame of a walk that goes on from frame to frame, as a window's does.
    std::vector<std::string> Frame(Engine::SceneWalk& walk, bool drawn = true) {
        canvas.calls.clear();
        EXPECT_EQ(walk.Draw(), drawn);
        return canvas.All();
    }

    RecordingCanvas canvas;
    Engine::GameObject* ui = nullptr;
    Engine::GameObject* world = nullptr;
};

// The backdrop first, over the camera's colour; the world by drawing order and, at the same order, by its place in
// the scene; then the interface parent before child, a text after its own picture; a picture that cannot be drawn
// is left out.
TEST_F(SceneWalk, DrawsTheBackdropThenTheWorldByOrderThenTheInterfaceByItsTree) {
    rt().mainCamera->backdrop = Picture("backdrop", 540, 960);
    rt().mainCamera->background = {0.2f, 0.1f, 0.3f, 1};
    Sprite("late", 5, -1);
    Sprite("early", 1, 0);
    Sprite("alsoEarly", 1, 1);
    Engine::GameObject& panel = Box("panel", {400, 300});
    Box("icon", {50, 50}, {}, {}, &panel);
    Box("gone", {50, 50});
    canvas.missing.insert("gone");
    auto& label = panel.AddComponent<Engine::Text>();
    label.text = "Hi";

    const RecordingCanvas& drawn = Walk();
    ASSERT_FALSE(drawn.calls.empty());
    EXPECT_EQ(drawn.calls.front().kind, "clear");
    EXPECT_EQ(drawn.calls.front().colour, (Color{0.2f, 0.1f, 0.3f, 1}));
    EXPECT_EQ(drawn.Order(),
              (std::vector<std::string>{"backdrop", "early", "alsoEarly", "late", "panel", "text Hi", "icon"}));
    // The backdrop covers the whole screen keeping its proportions.
    const Rect back = drawn.Drawn("backdrop").at(0).box;
    EXPECT_LE(back.x, 0);
    EXPECT_LE(back.y, 0);
    EXPECT_GE(back.x + back.w, static_cast<float>(rt().screenWidth()) - 0.5f);
    EXPECT_GE(back.y + back.h, static_cast<float>(rt().screenHeight()) - 0.5f);
    EXPECT_NEAR(back.w / back.h, 540.0f / 960.0f, 1e-3f);
}

// Every open window lays a black shade over the screen; stacked, they are drawn as one fill where the lowest lies,
// at the cover of all of them, and what lies between them is darkened by the shades above it instead.
TEST_F(SceneWalk, StackedShadesAreDrawnAsOneAndDarkenWhatLiesBetween) {
    canvas.plain["shadeA"] = canvas.plain["shadeB"] = Color{1, 1, 1, 1};
    Box("ground", {300, 300});
    Box("shadeA", {}, {}, {0, 0, 0, 0.5f});
    Box("window", {300, 300});
    Box("shadeB", {}, {}, {0, 0, 0, 0.6f});
    Box("top", {300, 300});

    const RecordingCanvas& drawn = Walk();
    EXPECT_EQ(drawn.Order(), (std::vector<std::string>{"ground", "fill", "window", "top"}));
    const Call& shade = drawn.calls.at(2);
    ASSERT_EQ(shade.kind, "fill");
    EXPECT_NEAR(shade.colour.a, 1 - 0.5f * 0.4f, 1e-5f);
    EXPECT_EQ(shade.box.w, static_cast<float>(rt().screenWidth()));
    EXPECT_NEAR(drawn.Drawn("window").at(0).colour.r, 0.4f, 1e-5f);  // under the upper shade only
    EXPECT_EQ(drawn.Drawn("ground").at(0).colour.r, 1);              // the one fill darkens it
    EXPECT_EQ(drawn.Drawn("top").at(0).colour.r, 1);
}

// A window that hides the whole screen with an opaque picture (the loading screen) is drawn alone with what lies
// on it: no backdrop, no world, no window under it.
TEST_F(SceneWalk, NothingIsDrawnUnderAWindowThatHidesTheWholeScreen) {
    rt().mainCamera->backdrop = Picture("backdrop");
    Sprite("jewel", 1, 0);
    Box("below", {300, 300});
    Engine::GameObject& cover = Box("cover", {});
    Box("bar", {300, 40}, {}, {}, &cover);
    Box("above", {300, 300});
    canvas.opaque.insert("cover");

    const RecordingCanvas& drawn = Walk();
    EXPECT_EQ(drawn.Order(), (std::vector<std::string>{"cover", "bar", "above"}));
    EXPECT_EQ(drawn.calls.front().kind, "picture");  // the cover paints every pixel, so no clear is needed

    canvas.opaque.clear();  // a cover with holes hides nothing
    EXPECT_EQ(Walk().Order(), (std::vector<std::string>{"backdrop", "jewel", "below", "cover", "bar", "above"}));
}

// A drawing wholly inside an opaque one drawn after it is left out; one that shows partly is drawn whole, and a
// large fill only in the parts that show. A picture of one colour is drawn as a fill of that colour.
TEST_F(SceneWalk, WhatAnOpaqueDrawingHidesIsLeftOut) {
    canvas.plain["wash"] = Color{0.5f, 0.5f, 1, 1};
    Box("wash", {}, {}, {1, 1, 1, 1});
    Box("hidden", {100, 100});
    Box("peeking", {100, 100}, {300, 0});
    Box("wall", {500, 500});
    canvas.opaque.insert("wall");

    const RecordingCanvas& drawn = Walk();
    EXPECT_TRUE(drawn.Drawn("hidden").empty());
    EXPECT_EQ(drawn.Drawn("peeking").size(), 1u);
    EXPECT_EQ(drawn.Drawn("wall").size(), 1u);
    std::vector<Call> fills;
    for (const Call& c : drawn.calls)
        if (c.kind == "fill") fills.push_back(c);
    ASSERT_GT(fills.size(), 1u);  // the wash around the wall, in parts
    const Rect wall = OnScreen(*rt().scene.Find("wall"));
    long covered = 0;
    for (const Call& f : fills) {
        EXPECT_EQ(f.colour, (Color{0.5f, 0.5f, 1, 1}));
        covered += static_cast<long>(f.box.w * f.box.h);
        const bool insideWall = f.box.x >= wall.x + 1 && f.box.y >= wall.y + 1 &&
                                f.box.x + f.box.w <= wall.x + wall.w - 1 && f.box.y + f.box.h <= wall.y + wall.h - 1;
        EXPECT_FALSE(insideWall);
    }
    EXPECT_LT(covered, static_cast<long>(rt().screenWidth()) * rt().screenHeight());
}

// The nine slices of a sliced picture tile its box on whole pixels with no gap or overlap, the corners keep the
// border's size, and the slices cut the picture at its border.
TEST_F(SceneWalk, NineSlicesTileTheirBoxOnWholePixels) {
    struct Case {
        Engine::Vec2 size;
        float border;
    };
    int n = 0;
    for (const Case& c : {Case{{401.3f, 233.7f}, 20}, Case{{150, 100}, 24}, Case{{1000, 64}, 10}}) {
        const std::string name = "sliced" + std::to_string(n++);
        Engine::GameObject& panel = Box(name, c.size);
        auto* image = panel.GetComponent<Engine::Image>();
        image->type = Engine::Image::Type::Sliced;
        image->sliceBorder = c.border;
        const std::vector<Call> slices = Walk().Drawn(name);
        ASSERT_EQ(slices.size(), 9u);
        const Rect box = OnScreen(panel);
        float area = 0;
        for (const Call& s : slices) {
            EXPECT_EQ(s.box.x, std::round(s.box.x));
            EXPECT_EQ(s.box.y, std::round(s.box.y));
            area += s.box.w * s.box.h;
            ASSERT_TRUE(s.part);
        }
        EXPECT_NEAR(area, std::round(box.w) * std::round(box.h), box.w + box.h + 2);
        // Row by row the slices meet edge to edge.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 2; ++col) {
                const Rect& a = slices[static_cast<size_t>(row * 3 + col)].box;
                const Rect& b = slices[static_cast<size_t>(row * 3 + col + 1)].box;
                EXPECT_EQ(a.x + a.w, b.x);
                EXPECT_EQ(a.y, b.y);
            }
        const float corner = std::min({c.border * rt().layout.scaleFactor(), box.w / 2, box.h / 2});
        EXPECT_NEAR(slices[0].box.w, corner, 1.01f);
        EXPECT_EQ(slices[0].part->w, std::min(static_cast<int>(c.border), 32));
        panel.SetActive(false);
    }
}

// A frame that would show just what the last one drawn showed is not drawn: nothing reaches the canvas. Anything
// that changes what shows draws the whole frame again, and so does a frame the backend asks for (its screen lost
// the pixels); a change hidden under an opaque drawing changes nothing shown.
TEST_F(SceneWalk, AStillFrameIsNotDrawnAgain) {
    rt().mainCamera->backdrop = Picture("backdrop", 540, 960);
    Engine::GameObject& panel = Box("panel", {400, 300});
    auto& label = panel.AddComponent<Engine::Text>();
    label.text = "12";
    Engine::GameObject& jewel = Box("jewel", {50, 50}, {0, 200});
    Engine::GameObject& hidden = Box("hidden", {50, 50}, {0, -300});
    Box("wall", {300, 200}, {0, -300});
    canvas.opaque.insert("wall");
    Engine::SceneWalk walk(rt(), canvas);
    const std::vector<std::string> whole = Frame(walk);
    EXPECT_EQ(whole, (std::vector<std::string>{"clear", "backdrop", "panel", "text 12", "jewel", "wall"}));
    EXPECT_TRUE(Frame(walk, false).empty());

    struct Case {
        const char* what;
        std::function<void()> change;
        bool drawn;
    };
    const Case cases[] = {
        {"a jewel moves", [&] { jewel.localPosition.y += 1; }, true},
        {"a jewel grows",
         [&] {
             jewel.localScale = {1.1f, 1.1f, 1};
         },
         true},
        {"a text changes", [&] { label.text = "13"; }, true},
        {"a fade", [&] { panel.GetComponent<Engine::Image>()->color.a = 0.9f; }, true},
        {"the backend asks", [&] { walk.Invalidate(); }, true},
        {"a move under the wall", [&] { hidden.localPosition.x += 3; }, false},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(Frame(walk, c.drawn).empty(), !c.drawn) << c.what;
        EXPECT_TRUE(Frame(walk, false).empty()) << "after " << c.what;
    }
}

// The drawings from the bottom up that held still since the last frame are composed once into the backend's
// opaque layer; the frames after copy it and draw only what lies over it. A change inside the layer makes it
// again of what still holds; a backend without layers is handed every drawing of every frame.
TEST_F(SceneWalk, WhatHoldsStillIsDrawnFromOneKeptLayer) {
    rt().mainCamera->backdrop = Picture("backdrop", 540, 960);
    Engine::GameObject& slot = Box("slot", {100, 100}, {0, -200});
    Engine::GameObject& jewel = Box("jewel", {50, 50}, {0, 200});
    const auto pulse = [&] { jewel.localScale.x += 0.01f; };
    for (const bool layers : {true, false}) {
        canvas.layers = layers;
        Engine::SceneWalk walk(rt(), canvas);
        slot.GetComponent<Engine::Image>()->color = {1, 1, 1, 1};
        const std::vector<std::string> whole{"clear", "backdrop", "slot", "jewel"};
        EXPECT_EQ(Frame(walk), whole);
        pulse();
        if (!layers) {
            EXPECT_EQ(Frame(walk), whole);
            pulse();
            EXPECT_EQ(Frame(walk), whole);
            continue;
        }
        EXPECT_EQ(Frame(walk), (std::vector<std::string>{"layer begin", "clear", "backdrop", "slot", "layer end",
                                                         "layer copy", "jewel"}));
        pulse();
        EXPECT_EQ(Frame(walk), (std::vector<std::string>{"layer copy", "jewel"}));
        slot.GetComponent<Engine::Image>()->color = {1, 1, 1, 0.5f};
        pulse();
        EXPECT_EQ(Frame(walk), (std::vector<std::string>{"layer begin", "clear", "backdrop", "layer end", "layer copy",
                                                         "slot", "jewel"}));
        for (int held = 1; held < Engine::DrawList::kGrowAfter; ++held) {
            pulse();
            EXPECT_EQ(Frame(walk), (std::vector<std::string>{"layer copy", "slot", "jewel"})) << held;
        }
        pulse();
        // The slot has held still through enough frames drawn in a row: the layer takes it in again.
        EXPECT_EQ(Frame(walk), (std::vector<std::string>{"layer begin", "clear", "backdrop", "slot", "layer end",
                                                         "layer copy", "jewel"}));
    }
}

// On a screen that keeps its pixels, a frame that changed is drawn only in the boxes where it differs from the last
// one drawn (the old and the new place of what changed, joined when near), each box with the clear and the
// drawings that meet it. A scaled drawing is never cut: a box that meets it takes it whole. A change over most of
// the screen, or a frame the backend asks for, is drawn whole.
TEST_F(SceneWalk, AChangedFrameIsDrawnOnlyWhereItChanged) {
    canvas.keeps = true;
    // Pictures as large as they are drawn, so that any part of them may be drawn alone.
    const auto exact = [&](const std::string& name, Engine::Vec2 size, Engine::Vec2 at) -> Engine::GameObject& {
        Engine::GameObject& o = Box(name, size, at);
        const Rect r = OnScreen(o);
        o.GetComponent<Engine::Image>()->sprite = Picture(name, static_cast<int>(r.w), static_cast<int>(r.h));
        return o;
    };
    Engine::GameObject& sheet = exact("sheet", {1000, 1800}, {});
    Engine::GameObject& panel = exact("panel", {400, 100}, {0, -700});
    auto& label = panel.AddComponent<Engine::Text>();
    label.text = "12";
    Engine::GameObject& jewel = exact("jewel", {60, 60}, {-300, 600});
    Engine::GameObject& coin = exact("coin", {40, 40}, {300, 600});
    coin.SetActive(false);
    Engine::SceneWalk walk(rt(), canvas);
    const std::vector<std::string> whole{"sheet", "panel", "text 12", "jewel"};
    Frame(walk);
    EXPECT_EQ(canvas.Order(), whole);
    const PixelBox screen{0, 0, rt().screenWidth(), rt().screenHeight()};

    const auto covered = [](const Rect& r, const std::vector<PixelBox>& boxes) {
        const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
        const int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
        return std::any_of(boxes.begin(), boxes.end(), [&](const PixelBox& b) {
            return x0 >= b.x && y0 >= b.y && x1 <= b.x + b.w && y1 <= b.y + b.h;
        });
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> drawn;
        size_t boxes;                             // 0: the whole screen, unclipped
        std::vector<Engine::GameObject*> inside;  // whose old and new places lie inside a box
    };
    const Case cases[] = {
        {"a jewel moves", [&] { jewel.localPosition.x += 6; }, {"sheet", "jewel"}, 1, {&jewel}},
        {"a coin appears", [&] { coin.SetActive(true); }, {"sheet", "coin"}, 1, {&coin}},
        {"a text changes", [&] { label.text = "13"; }, {"sheet", "panel", "text 13"}, 1, {}},
        {"two far changes",
         [&] {
             jewel.localPosition.x -= 6;
             label.text = "14";
         },
         {"sheet", "panel", "text 14", "sheet", "jewel"},
         2,
         {&jewel}},
        {"a jewel scaled",
         [&] {
             jewel.localScale = {1.3f, 1.3f, 1};
         },
         {"sheet", "jewel"},
         1,
         {&jewel}},
        {"a coin onto the scaled jewel's edge",
         [&] { coin.localPosition.x = -250; },
         {"sheet", "jewel", "coin", "sheet"},
         2,
         {&jewel, &coin}},
        {"a fade over the screen",
         [&] { sheet.GetComponent<Engine::Image>()->color.a = 0.8f; },
         {"sheet", "panel", "text 14", "jewel", "coin"},
         0,
         {}},
        {"the backend asks", [&] { walk.Invalidate(); }, {"sheet", "panel", "text 14", "jewel", "coin"}, 0, {}},
    };
    for (const Case& c : cases) {
        std::vector<Rect> before;
        for (const Engine::GameObject* o : c.inside) before.push_back(OnScreen(*o));
        c.change();
        const std::vector<std::string> all = Frame(walk);
        std::vector<PixelBox> boxes;
        for (const Call& call : canvas.calls)
            if (call.kind == "clip" && call.part) boxes.push_back(*call.part);
        EXPECT_EQ(canvas.Order(), c.drawn) << c.what;
        EXPECT_EQ(boxes.size(), c.boxes) << c.what;
        if (c.boxes == 0) {
            EXPECT_EQ(walk.drawnBoxes(), std::vector<PixelBox>{screen}) << c.what;
            continue;
        }
        EXPECT_EQ(walk.drawnBoxes(), boxes) << c.what;
        // Every box begins with the clear, and the clip is let go at the end.
        EXPECT_EQ(std::count(all.begin(), all.end(), "clear"), static_cast<long>(c.boxes)) << c.what;
        EXPECT_EQ(all.back(), "clip none") << c.what;
        for (size_t i = 0; i < c.inside.size(); ++i) {
            EXPECT_TRUE(covered(before[i], boxes)) << c.what << ": the old place is not drawn";
            EXPECT_TRUE(covered(OnScreen(*c.inside[i]), boxes)) << c.what << ": the new place is not drawn";
        }
        for (const PixelBox& b : boxes)
            EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.w <= screen.w && b.y + b.h <= screen.h) << c.what;
        EXPECT_TRUE(Frame(walk, false).empty()) << "after " << c.what;
    }
}

}  // namespace

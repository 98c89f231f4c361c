// The SDL backend's layering on the offscreen driver: stacked window shades drawn as one, drawings hidden by an
// opaque one left out, and pictures halved for a small drawing drawn large again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "SdlBoardFixture.h"
#include "platform/sdl/OffscreenView.h"

namespace {

using Engine::Sdl::Pixels;

int Channel(uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xFF); }

// Whether `drawn` is `expected` darkened by `light` (0..1), within `slack` per colour channel.
bool DarkenedBy(uint32_t drawn, uint32_t expected, float light, int slack) {
    for (int shift = 0; shift < 24; shift += 8) {
        const float want = static_cast<float>(Channel(expected, shift)) * light;
        if (std::abs(static_cast<float>(Channel(drawn, shift)) - want) > static_cast<float>(slack)) return false;
    }
    return true;
}

class SdlLayers : public LustraTest::SdlBoard {
protected:
    void SetUp() override {
        SdlBoard::SetUp();
        Advance(0.5);
        root = &rt().scene.Create("LayerCanvas");
        root->layer = Engine::Layer::UI;
    }
    // An interface object under `parent` (the test's canvas when none); a size of 0 stretches it over its parent.
    Engine::GameObject& Box(const std::string& name, Engine::Vec2 size, Engine::Vec2 at, Engine::Color colour,
                            const char* picture = nullptr, Engine::GameObject* parent = nullptr) {
        Engine::GameObject& o = rt().scene.Create(name, parent ? parent : root);
        o.size = size;
        o.localPosition = {at.x, at.y, 0};
        auto& image = o.AddComponent<Engine::Image>();
        image.color = colour;
        if (picture) image.sprite = rt().resources.LoadSprite(picture);
        return o;
    }
    Engine::Vec2 Centre(const Engine::GameObject& o) { return rt().layout.ToScreen(rt().layout.RectOf(o)).Center(); }
    static uint32_t At(const Pixels& p, Engine::Vec2 point) {
        return p.At(static_cast<int>(point.x), static_cast<int>(point.y));
    }
    Engine::GameObject* root = nullptr;
};

// Each window's shade darkens what lies under it, the lower windows among it, exactly as if every shade were drawn
// in turn, on the first frame and on the frames after, which draw from prepared copies.
TEST_F(SdlLayers, StackedShadesDarkenEachWindowByTheShadesAboveIt) {
    Engine::Sdl::OffscreenView view(rt());
    ASSERT_TRUE(view.isOpen());
    Engine::GameObject& ground = Box("Ground", {}, {}, {0.8f, 0.6f, 0.4f, 1});
    const std::vector<std::vector<float>> stacks = {{0.5f}, {0.5f, 0.5f}, {0.3f, 0.6f, 0.5f}, {0.5f, 0.6f, 0.5f, 0.5f}};
    for (const std::vector<float>& covers : stacks) {
        std::vector<Engine::GameObject*> shades, jewels, marks;
        for (size_t k = 0; k < covers.size(); ++k) {
            const float x = -240.0f + 160.0f * static_cast<float>(k);
            Engine::GameObject& shade = Box("Window", {}, {}, {0, 0, 0, 0}, "backdrop");
            shades.push_back(&shade);
            jewels.push_back(&Box("Jewel", {130, 130}, {x, 200}, {1, 1, 1, 1}, "jewel_07", &shade));
            marks.push_back(&Box("Mark", {100, 100}, {x, -200}, {0.2f, 0.9f, 0.5f, 1}, nullptr, &shade));
        }
        const Pixels bright = view.Capture();
        for (size_t k = 0; k < covers.size(); ++k) shades[k]->GetComponent<Engine::Image>()->color.a = covers[k];
        for (int frame = 0; frame < 3; ++frame) {
            const Pixels shaded = view.Capture();
            float light = 1;  // what the shades above the window reached so far let through
            for (size_t k = covers.size(); k-- > 0;) {
                const std::string what = std::to_string(covers.size()) + " windows, window " + std::to_string(k) +
                                         ", frame " + std::to_string(frame);
                for (const Engine::GameObject* o : {jewels[k], marks[k]})
                    EXPECT_TRUE(DarkenedBy(At(shaded, Centre(*o)), At(bright, Centre(*o)), light, 3))
                        << what << ": " << o->name << " drawn " << std::hex << At(shaded, Centre(*o)) << " from "
                        << At(bright, Centre(*o));
                light *= 1 - covers[k];
            }
            const Engine::Vec2 corner{4, 4};
            EXPECT_TRUE(DarkenedBy(At(shaded, corner), At(bright, corner), light, 3))
                << covers.size() << " windows, frame " << frame << ": the ground drawn " << std::hex
                << At(shaded, corner);
        }
        for (Engine::GameObject* shade : shades) shade->SetActive(false);
    }
    EXPECT_EQ(Channel(At(view.Capture(), Centre(ground)), 16), 204) << "the ground is no longer shaded";
}

// A drawing is left out only where an opaque one drawn later hides every pixel of it: any part that pokes out, a
// cover that lets a little through and a picture's transparent corner all still show it.
TEST_F(SdlLayers, WhatAnOpaqueDrawingHidesOnlyPartlyStillShows) {
    Engine::Sdl::OffscreenView view(rt());
    ASSERT_TRUE(view.isOpen());
    Box("Ground", {}, {}, {0, 0, 0, 1});
    struct Case {
        const char* what;
        Engine::Vec2 size;
        float turn;
        Engine::Vec2 coverSize, coverAt;
        float coverAlpha;
        const char* coverPicture;
        Engine::Vec2 probe;  // canvas units from the red box's centre
    };
    const Case cases[] = {
        {"a column past the cover's edge", {200, 200}, 0, {160, 400}, {-20, 0}, 1, nullptr, {80, 0}},
        {"a cover that lets a little through", {200, 200}, 0, {400, 400}, {0, 0}, 0.8f, nullptr, {0, 0}},
        {"the corners of a turned box", {200, 200}, 45, {208, 208}, {0, 0}, 1, nullptr, {125, 0}},
        {"a panel's transparent corner", {200, 200}, 0, {800, 600}, {300, -200}, 1, "panel", {-97, 97}},
    };
    for (const Case& c : cases) {
        Engine::GameObject& red = Box("Red", c.size, {}, {1, 0, 0, 1});
        red.localRotation = c.turn;
        Engine::GameObject& cover = Box("Cover", c.coverSize, c.coverAt, {0, 0, 1, c.coverAlpha}, c.coverPicture);
        if (c.coverPicture) cover.GetComponent<Engine::Image>()->type = Engine::Image::Type::Sliced;
        const Engine::Vec2 middle = rt().layout.RectOf(red).Center();
        const Engine::Vec2 probe = rt().layout.CanvasToScreen({middle.x + c.probe.x, middle.y + c.probe.y});
        for (int frame = 0; frame < 2; ++frame) {
            const Pixels with = view.Capture();
            red.SetActive(false);
            const Pixels without = view.Capture();
            red.SetActive(true);
            EXPECT_GT(Channel(At(with, probe), 16) - Channel(At(without, probe), 16), 40)
                << c.what << ", frame " << frame << ": the red box does not show at " << probe.x << "," << probe.y;
        }
        red.SetActive(false);
        cover.SetActive(false);
    }
}

// A picture first drawn small keeps only its small copy; drawn large later it is decoded again and looks as if it
// had been drawn large from the start.
TEST_F(SdlLayers, APictureDrawnSmallThenLargeLooksAsDrawnLargeAtOnce) {
    Engine::GameObject& jewel = Box("Jewel", {40, 40}, {0, 0}, {1, 1, 1, 1}, "jewel_07");
    Engine::Sdl::OffscreenView grown(rt());
    ASSERT_TRUE(grown.isOpen());
    grown.Capture();
    jewel.size = {300, 300};
    const Pixels late = grown.Capture();
    Engine::Sdl::OffscreenView fresh(rt());
    ASSERT_TRUE(fresh.isOpen());
    const Pixels atOnce = fresh.Capture();
    ASSERT_EQ(late.argb.size(), atOnce.argb.size());
    const Engine::Vec2 centre = Centre(jewel);
    EXPECT_NE(At(late, centre), At(grown.Capture(), {4, 4})) << "no jewel drawn";
    EXPECT_TRUE(late.argb == atOnce.argb) << "the jewel drawn large after small differs from one drawn large at once";
}

}  // namespace

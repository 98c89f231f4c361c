// The SDL backend on the offscreen driver: the board as drawn, and shaped text in the scripts that need it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "GameHarness.h"
#include "economy/MainUIManager.h"
#include "platform/Input.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/OffscreenView.h"
#include "platform/sdl/TextPainter.h"

namespace {

using Engine::Sdl::Pixels;

bool Differs(uint32_t a, uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 40) return true;
    return false;
}

// The share of pixels in a square of `side` pixels around `centre` that differ between two frames.
float ChangedShare(const Pixels& before, const Pixels& after, Engine::Vec2 centre, int side) {
    int changed = 0, total = 0;
    for (int y = static_cast<int>(centre.y) - side / 2; y < static_cast<int>(centre.y) + side / 2; ++y)
        for (int x = static_cast<int>(centre.x) - side / 2; x < static_cast<int>(centre.x) + side / 2; ++x) {
            if (x < 0 || y < 0 || x >= after.width || y >= after.height) continue;
            ++total;
            changed += Differs(before.At(x, y), after.At(x, y)) ? 1 : 0;
        }
    return total ? static_cast<float>(changed) / static_cast<float>(total) : 0;
}

class SdlBoard : public LustraTest::GameHarness {
protected:
    void SetUp() override {
        Quillon::Lustra::HeadlessGame::Options options;
        options.dataDir = dir->str();
        options.clock = LustraTest::kClock;
        options.assetDir = LUSTRA_ASSET_DIR;
        options.screenWidth = 360;
        options.screenHeight = 640;
        game = std::make_unique<Quillon::Lustra::HeadlessGame>(options);
    }
};

TEST_F(SdlBoard, TwoBoughtJewelsAreDrawnOnTheirSlotsAndNowhereElse) {
    Engine::Sdl::OffscreenView view(rt());
    ASSERT_TRUE(view.isOpen());
    Advance(0.5);
    const Pixels empty = view.Capture();
    ASSERT_EQ(empty.width, 360);
    ASSERT_EQ(empty.height, 640);

    auto& buy = *Quillon::Lustra::MainUIManager::instance->StartBtn->GetComponent<Engine::Button>();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Engine::Input::Click(buy));
        Advance(0.5);
    }
    Advance(1.5);  // the purchase bursts are over
    const Pixels two = view.Capture();

    const float unitPixels = 640.0f / (2 * rt().mainCamera->orthographicSize);
    const int side = static_cast<int>(unitPixels * 0.9f);
    int drawn = 0;
    for (size_t i = 0; i < board().pillowsList.size(); ++i) {
        const float share = ChangedShare(empty, two, ScreenOf(Slot(static_cast<int>(i)).gameObject().position()), side);
        if (LevelOn(static_cast<int>(i)) > 0) {
            EXPECT_GT(share, 0.3f) << "no jewel picture on slot " << i;
            ++drawn;
        } else {
            EXPECT_LT(share, 0.02f) << "something drawn on the empty slot " << i;
        }
    }
    EXPECT_EQ(drawn, 2);
}

// Brightness along one axis of a screen area: the mean of r+g+b over each column (or each row).
std::vector<float> Profile(const Pixels& p, const Engine::Rect& area, bool columns) {
    const int x0 = static_cast<int>(area.x), y0 = static_cast<int>(area.y);
    const int w = static_cast<int>(area.w), h = static_cast<int>(area.h);
    std::vector<float> out;
    for (int i = 0; i < (columns ? w : h); ++i) {
        float sum = 0;
        for (int j = 0; j < (columns ? h : w); ++j) {
            const uint32_t c = columns ? p.At(x0 + i, y0 + j) : p.At(x0 + j, y0 + i);
            sum += static_cast<float>(((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF));
        }
        out.push_back(sum / static_cast<float>(columns ? h : w));
    }
    return out;
}

// The first line of a profile clearly darker than both of its neighbours, or -1.
int SeamIn(const std::vector<float>& profile) {
    for (size_t i = 1; i + 1 < profile.size(); ++i)
        if (profile[i] < 0.75f * std::min(profile[i - 1], profile[i + 1])) return static_cast<int>(i);
    return -1;
}

// Stretched pictures over a black screen, at scales that put their slice edges between pixels: no line of the
// background may show between the slices.
TEST_F(SdlBoard, SlicedPicturesHaveNoSeamsAtAnyScale) {
    Engine::Sdl::OffscreenView view(rt());
    ASSERT_TRUE(view.isOpen());
    Advance(0.5);
    Engine::GameObject& root = rt().scene.Create("SeamCanvas");
    root.layer = Engine::Layer::UI;
    Engine::GameObject& black = rt().scene.Create("SeamBackdrop", &root);
    black.AddComponent<Engine::Image>().color = {0, 0, 0, 1};
    Engine::GameObject& picture = rt().scene.Create("SeamPicture", &root);
    auto& image = picture.AddComponent<Engine::Image>();
    image.type = Engine::Image::Type::Sliced;

    struct Case {
        const char* picture;
        Engine::Vec2 size;
        float scale;
        Engine::Vec2 offset;
    };
    const Case cases[] = {
        {"btn_green", {600, 160}, 1, {0, 0}},
        {"btn_green", {600, 160}, 1.13f, {0.7f, 0.4f}},
        {"btn_green", {420, 150}, 1.37f, {1.3f, 2.1f}},
        {"btn_blue", {390, 170}, 0.71f, {0.5f, 0.5f}},
        {"panel_light", {600, 300}, 1.618f, {2.2f, 1.1f}},
        {"counter_bg", {420, 140}, 2.09f, {0.9f, 1.6f}},
        {"btn_purple", {333, 120}, 2.71f, {0.2f, 0.3f}},
    };
    for (const Case& c : cases) {
        image.sprite = rt().resources.LoadSprite(c.picture);
        ASSERT_TRUE(image.sprite) << c.picture;
        picture.size = c.size;
        picture.localScale = {c.scale, c.scale, 1};
        picture.localPosition = {c.offset.x, c.offset.y, 0};
        const Pixels drawn = view.Capture();
        const Engine::Rect shown = rt().layout.ToScreen(rt().layout.RectOf(picture));
        const std::string what = std::string(c.picture) + " at " + std::to_string(c.scale);
        ASSERT_TRUE(shown.x >= 0 && shown.y >= 0 && shown.x + shown.w <= static_cast<float>(drawn.width) &&
                    shown.y + shown.h <= static_cast<float>(drawn.height))
            << what << " does not fit on the screen";
        // Each column over the middle half of the height and each row over the middle half of the width, so the
        // rounded corners stay out; the outline at the ends stays out too.
        constexpr float kEdge = 4;
        const Engine::Rect middleRows{shown.x + kEdge, shown.y + shown.h / 4, shown.w - 2 * kEdge, shown.h / 2};
        const Engine::Rect middleColumns{shown.x + shown.w / 4, shown.y + kEdge, shown.w / 2, shown.h - 2 * kEdge};
        EXPECT_EQ(SeamIn(Profile(drawn, middleRows, true)), -1) << what << ": a dark column";
        EXPECT_EQ(SeamIn(Profile(drawn, middleColumns, false)), -1) << what << ": a dark row";
    }
}

// Columns of a text picture that hold ink, as runs of [first, last] separated by blank columns.
std::vector<std::pair<int, int>> InkSpans(const SDL_Surface& s) {
    std::vector<std::pair<int, int>> spans;
    bool inside = false;
    for (int x = 0; x < s.w; ++x) {
        bool ink = false;
        for (int y = 0; y < s.h && !ink; ++y) ink = static_cast<const Uint8*>(s.pixels)[y * s.pitch + x * 4 + 3] > 96;
        if (ink && !inside) spans.push_back({x, x});
        if (ink) spans.back().second = x;
        inside = ink;
    }
    return spans;
}

class SdlText : public ::testing::Test {
protected:
    Engine::Sdl::FontLibrary fonts;
    Engine::Sdl::TextPainter painter{fonts};
    SDL_Surface* Draw(const std::string& text) {
        Engine::Sdl::TextStyle style;
        style.pixels = 48;
        SDL_Surface* s = painter.Render(text, style);
        pictures.push_back(s);
        return s;
    }
    void TearDown() override {
        for (SDL_Surface* s : pictures) SDL_FreeSurface(s);
    }
    std::vector<SDL_Surface*> pictures;
};

TEST_F(SdlText, JapaneseIsDrawnInTheJapaneseFontWithGlyphs) {
    EXPECT_NE(fonts.FaceFor(Engine::Sdl::Script::Cjk, Engine::Sdl::CjkVariant::Japanese, false).family.find("CJK JP"),
              std::string::npos);
    const SDL_Surface* s = Draw("宝石を合わせよう");
    ASSERT_NE(s, nullptr);
    // Eight full-width characters, each with its own strokes: a box glyph or nothing would not give that.
    EXPECT_GT(s->w, 8 * 40);
    EXPECT_GE(InkSpans(*s).size(), 6u);
}

TEST_F(SdlText, ArabicIsJoinedAndReadsRightToLeft) {
    EXPECT_EQ(fonts.FaceFor(Engine::Sdl::Script::Arabic, Engine::Sdl::CjkVariant::SimplifiedChinese, false).family,
              "Noto Sans Arabic");
    // Four joined letters are far narrower than four letters standing alone.
    const SDL_Surface* joined = Draw("بببب");
    const SDL_Surface* alone = Draw("ب");
    ASSERT_NE(joined, nullptr);
    ASSERT_NE(alone, nullptr);
    EXPECT_LT(joined->w, 3 * alone->w);
    // An alef, then a long joined word: right to left the thin alef ends up on the right.
    const SDL_Surface* line = Draw("ا ببببب");
    ASSERT_NE(line, nullptr);
    const auto spans = InkSpans(*line);
    ASSERT_GE(spans.size(), 2u);
    const int leftWidth = spans.front().second - spans.front().first;
    const int rightWidth = spans.back().second - spans.back().first;
    EXPECT_LT(rightWidth * 3, leftWidth);
}

TEST(SdlTextRuns, ScriptsSplitIntoRunsInDisplayOrder) {
    using Engine::Sdl::Script;
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, Script>> runs;  // left to right on screen
    };
    const Case cases[] = {
        {"Coins 1250", {{"Coins 1250", Script::Latin}}},
        {"Монеты: 5", {{"Монеты: 5", Script::Cyrillic}}},
        {"5 ثانية", {{"ثانية", Script::Arabic}, {"5 ", Script::Latin}}},
        {"ثانية 25", {{"25", Script::Latin}, {"ثانية ", Script::Arabic}}},
        {"レベル 12", {{"レベル 12", Script::Cjk}}},
        {"x2 स्तर", {{"x2 ", Script::Latin}, {"स्तर", Script::Devanagari}}},
    };
    for (const Case& c : cases) {
        const auto lines = Engine::Sdl::SplitText(c.text);
        ASSERT_EQ(lines.size(), 1u) << c.text;
        std::vector<std::pair<std::string, Script>> got;
        for (const auto& run : lines[0].runs) got.push_back({run.utf8, run.script});
        EXPECT_EQ(got, c.runs) << c.text;
    }
    EXPECT_EQ(Engine::Sdl::SplitText("one\ntwo").size(), 2u);
}

}  // namespace

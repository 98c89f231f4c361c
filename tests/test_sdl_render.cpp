// The SDL backend on the offscreen driver: the board as drawn, and shaped text in the scripts that need it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "GameHarness.h"
#include "SdlBoardFixture.h"
#include "economy/MainUIManager.h"
#include "localization/ISILocalization.h"
#include "localization/Language.h"
#include "platform/Input.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/OffscreenView.h"
#include "platform/sdl/TextPainter.h"
#include "platform/sdl/Textures.h"
#include "scene/SceneKit.h"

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

using LustraTest::SdlBoard;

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

// What the art step measured of each picture is what decoding it finds: its opacity, its one colour and how far in
// it is opaque, as the renderer learns them from the pixels of a picture the art step did not measure.
TEST_F(SdlBoard, EveryPicturesMeasuresAreThoseOfItsPixels) {
    Engine::Sdl::OffscreenView view(rt());
    ASSERT_TRUE(view.isOpen());
    Engine::Sdl::Textures measured(view.screenShown()->renderer(), rt().resources);
    Engine::Sdl::Textures decoded(view.screenShown()->renderer(), rt().resources);
    const std::filesystem::path folder = std::filesystem::path(LUSTRA_ASSET_DIR) / "pictures";
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = std::filesystem::relative(entry.path(), folder).replace_extension().string();
        if (entry.path().extension() != ".png" || name.rfind("halves/", 0) == 0 || name.rfind("quarters/", 0) == 0)
            continue;
        const Engine::SpriteRef sprite = rt().resources.LoadSprite(name);
        ASSERT_TRUE(sprite && sprite->coverage) << name;
        Engine::Sprite unmeasured = *sprite;
        unmeasured.coverage.reset();
        EXPECT_EQ(measured.Opaque(*sprite), decoded.Opaque(unmeasured)) << name;
        EXPECT_EQ(measured.Plain(*sprite), decoded.Plain(unmeasured)) << name;
        const auto w = static_cast<float>(sprite->width), h = static_cast<float>(sprite->height);
        EXPECT_EQ(sprite->coverage->solidInset, decoded.Picture(unmeasured, w, h).solidInset) << name;
        ++pictures;
    }
    EXPECT_GT(pictures, 200);
}

// The art step's one list of sizes and measures, which a start reads instead of each picture's header, says what
// every picture's own header says, and lists every picture.
TEST_F(SdlBoard, TheListOfMeasuresSaysWhatEachPictureSays) {
    const std::filesystem::path folder = std::filesystem::path(LUSTRA_ASSET_DIR) / "pictures";
    std::ifstream list(std::filesystem::path(LUSTRA_ASSET_DIR) / Engine::Resources::kMeasuresFile);
    ASSERT_TRUE(list) << "no list of measures";
    int listed = 0;
    for (std::string line; std::getline(list, line);) listed += !line.empty();
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = std::filesystem::relative(entry.path(), folder).replace_extension().string();
        if (entry.path().extension() != ".png" || name.rfind("halves/", 0) == 0 || name.rfind("quarters/", 0) == 0)
            continue;
        ++pictures;
        Engine::Sprite header;
        ASSERT_TRUE(Engine::ReadPngHeader(entry.path().string(), header)) << name;
        const Engine::SpriteRef sprite = rt().resources.LoadSprite(name);
        ASSERT_TRUE(sprite && sprite->coverage && header.coverage) << name;
        EXPECT_EQ(sprite->width, header.width) << name;
        EXPECT_EQ(sprite->height, header.height) << name;
        EXPECT_EQ(sprite->coverage->opaque, header.coverage->opaque) << name;
        EXPECT_EQ(sprite->coverage->plain, header.coverage->plain) << name;
        EXPECT_EQ(sprite->coverage->solidInset, header.coverage->solidInset) << name;
        EXPECT_EQ(sprite->coverage->halvings, header.coverage->halvings) << name;
        EXPECT_EQ(sprite->coverage->turns, header.coverage->turns) << name;
    }
    EXPECT_EQ(listed, pictures);
}

// A line of the list that does not read as a picture's size and measures is left for the picture's own header;
// a picture the list does not name reads its header too.
TEST(PictureMeasures, ALineThatDoesNotReadSoLeavesThePictureToItsHeader) {
    const struct {
        const char* line;
        int width;  // 0: the header's
    } cases[] = {
        {"good 7 9 opaque=1 plain=- inset=0", 7},       {"zero 0 9 opaque=1 plain=- inset=0", 0},
        {"negative -7 9 opaque=1 plain=- inset=0", 0},  {"huge 99999999999 9 opaque=1 plain=- inset=0", 0},
        {"word 7 nine opaque=1 plain=- inset=0", 0},    {"unmeasured 7 9", 0},
        {"badmeasure 7 9 opaque=2 plain=- inset=0", 0}, {"short 7", 0},
        {"spaced  7\t9  opaque=1 plain=- inset=0", 7},  {"dashinset 7 9 opaque=1 plain=- inset=-", 0},
        {"trailing 7 9 opaque=1 plain=- inset=5-", 0},
    };
    LustraTest::TempDir dir;
    std::filesystem::create_directories(dir.path / "pictures");
    const std::filesystem::path picture = std::filesystem::path(LUSTRA_ASSET_DIR) / "pictures/flags/french_flag.png";
    Engine::Sprite header;
    ASSERT_TRUE(Engine::ReadPngHeader(picture.string(), header));
    std::ofstream list(dir.path / Engine::Resources::kMeasuresFile);
    for (const auto& c : cases) {
        list << c.line << "\n";
        const std::string name(c.line, std::string_view(c.line).find(' '));
        std::filesystem::copy_file(picture, dir.path / "pictures" / (name + ".png"));
    }
    std::filesystem::copy_file(picture, dir.path / "pictures/unlisted.png");
    list.close();
    Engine::Resources resources;
    resources.SetRoot(dir.str());
    for (const auto& c : cases) {
        const std::string name(c.line, std::string_view(c.line).find(' '));
        const Engine::SpriteRef sprite = resources.LoadSprite(name);
        ASSERT_TRUE(sprite) << c.line;
        EXPECT_EQ(sprite->width, c.width ? c.width : header.width) << c.line;
        EXPECT_EQ(sprite->height, c.width ? 9 : header.height) << c.line;
        EXPECT_TRUE(sprite->coverage) << c.line;
    }
    const Engine::SpriteRef unlisted = resources.LoadSprite("unlisted");
    ASSERT_TRUE(unlisted);
    EXPECT_EQ(unlisted->width, header.width);
}

// The halved backdrops the art step saves are the very copies the renderer halves: a screen of half the size
// draws the same pixels from either.
TEST_F(SdlBoard, SavedHalvesOfTheBackdropsAreTheRenderersOwn) {
    Engine::GameObject& root = rt().scene.Create("HalvesCanvas");
    root.layer = Engine::Layer::UI;
    auto& image = rt().scene.Create("HalvesBackdrop", &root).AddComponent<Engine::Image>();
    for (const char* name : {"bg_main", "bg_loading"}) {
        const Engine::SpriteRef sprite = rt().resources.LoadSprite(name);
        ASSERT_TRUE(sprite && sprite->coverage && sprite->coverage->halvings >= 1) << name;
        auto unmeasured = std::make_shared<Engine::Sprite>(*sprite);
        unmeasured->coverage.reset();
        Pixels drawn[2];
        for (int from = 0; from < 2; ++from) {
            image.sprite = from == 0 ? sprite : unmeasured;
            Engine::Sdl::OffscreenView view(rt());  // a renderer of its own, which has made no copy yet
            ASSERT_TRUE(view.isOpen());
            drawn[from] = view.Capture();
        }
        EXPECT_EQ(drawn[0].argb, drawn[1].argb) << name;
    }
}

namespace {

// The texels of a texture, copied as they are (no blending) through a render target.
std::vector<uint32_t> TexelsOf(SDL_Renderer* renderer, const Engine::Sdl::DrawTexture& picture) {
    std::vector<uint32_t> texels(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height));
    SDL_Texture* target =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, picture.width, picture.height);
    if (!target) return {};
    SDL_Texture* before = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(picture.texture, &blend);
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, picture.texture, nullptr, nullptr);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, texels.data(), picture.width * 4);
    SDL_SetTextureBlendMode(picture.texture, blend);
    SDL_SetRenderTarget(renderer, before);
    SDL_DestroyTexture(target);
    return texels;
}

}  // namespace

// The copies the art step saves halved once and twice (and a quarter halved again for a smaller drawing) hold the
// texels the renderer makes by halving the decoded picture itself, for opaque and transparent pictures alike.
TEST_F(SdlBoard, SavedHalvedCopiesAreTheRenderersOwnAtEverySize) {
    Engine::Sdl::OffscreenView view(rt());
    ASSERT_TRUE(view.isOpen());
    SDL_Renderer* renderer = view.screenShown()->renderer();
    for (const char* name : {"jewel_01", "jewel_50", "icon_coin", "btn_green", "bg_main"}) {
        const Engine::SpriteRef sprite = rt().resources.LoadSprite(name);
        ASSERT_TRUE(sprite && sprite->coverage && sprite->coverage->halvings >= 1) << name;
        Engine::Sprite unmeasured = *sprite;
        unmeasured.coverage.reset();
        for (int times = 1; times <= 3; ++times) {
            const float w = static_cast<float>(sprite->width >> times), h = static_cast<float>(sprite->height >> times);
            Engine::Sdl::Textures saved(renderer, rt().resources), halved(renderer, rt().resources);
            const Engine::Sdl::DrawTexture fromSaved = saved.Picture(*sprite, w, h);
            const Engine::Sdl::DrawTexture fromHalving = halved.Picture(unmeasured, w, h);
            const std::string what = std::string(name) + " halved " + std::to_string(times) + " times";
            ASSERT_TRUE(fromSaved.texture && fromHalving.texture) << what;
            ASSERT_EQ(fromSaved.width, fromHalving.width) << what;
            ASSERT_EQ(fromSaved.height, fromHalving.height) << what;
            EXPECT_EQ(fromSaved.width, sprite->width >> times) << what;
            EXPECT_TRUE(TexelsOf(renderer, fromSaved) == TexelsOf(renderer, fromHalving)) << what;
        }
    }
}

// A still scene drawn again from the copies prepared at each drawn size has the very pixels of its first frame,
// scaled while it is drawn: the board's jewel, faded, turned, sliced and cut pictures and a shrunk text among them.
TEST_F(SdlBoard, DrawingFromPreparedSizesChangesNoPixel) {
    Engine::Sdl::OffscreenView view(rt());
    ASSERT_TRUE(view.isOpen());
    auto& buy = *Quillon::Lustra::MainUIManager::instance->StartBtn->GetComponent<Engine::Button>();
    ASSERT_TRUE(Engine::Input::Click(buy));
    Advance(2);
    Engine::GameObject& root = rt().scene.Create("StillCanvas");
    root.layer = Engine::Layer::UI;
    struct Case {
        const char* picture;
        Engine::Image::Type type;
        Engine::Vec2 size, position;
        float rotation, alpha, fill;
    };
    const Case cases[] = {
        {"backdrop", Engine::Image::Type::Simple, {}, {}, 0, 0.5f, 1},
        {"panel", Engine::Image::Type::Sliced, {500, 300}, {-100, 300}, 0, 1, 1},
        // Light rays turn from copies of their own (TurningRaysAreDrawnFromAFewTurnedCopies); this turned picture
        // has no such symmetry.
        {"frame_drag", Engine::Image::Type::Simple, {333, 333}, {120, -200}, 17, 0.8f, 1},
        {"jewel_07", Engine::Image::Type::Simple, {141, 141}, {-200, -400}, 0, 1, 1},
        {"bar_fill", Engine::Image::Type::Filled, {300, 40}, {0, 0}, 0, 1, 0.63f},
    };
    for (const Case& c : cases) {
        Engine::GameObject& o = rt().scene.Create(c.picture, &root);
        auto& image = o.AddComponent<Engine::Image>();
        image.sprite = rt().resources.LoadSprite(c.picture);
        ASSERT_TRUE(image.sprite) << c.picture;
        image.type = c.type;
        image.color.a = c.alpha;
        image.fillAmount = c.fill;
        o.size = c.size;
        o.localPosition = {c.position.x, c.position.y, 0};
        o.localRotation = c.rotation;
    }
    Engine::GameObject& label = rt().scene.Create("StillText", &root);
    label.size = {300, 80};
    label.localScale = {0.93f, 0.93f, 1};
    auto& text = label.AddComponent<Engine::Text>();
    text.text = "1,234,567";
    text.fontSize = 47;

    const Pixels scaled = view.Capture();
    auto& textures = view.sceneRenderer()->textures();
    // Tinted drawings are drawn from copies from their first frame on; the others are scaled as drawn at first.
    const size_t tintedCopies = textures.sizedCopies();
    for (int frame = 1; frame <= 2; ++frame) {
        const Pixels again = view.Capture();
        ASSERT_EQ(again.argb.size(), scaled.argb.size());
        const auto first = std::mismatch(scaled.argb.begin(), scaled.argb.end(), again.argb.begin()).first;
        EXPECT_EQ(first, scaled.argb.end())
            << "frame " << frame << " differs at pixel " << (first - scaled.argb.begin());
    }
    EXPECT_GE(textures.sizedCopies(), std::size(cases)) << "the drawings were scaled again";
    EXPECT_GT(textures.sizedCopies(), tintedCopies) << "the untinted drawings were scaled again";
}

// A progress bar fills from the edge its language is read from, and turns back for a language read from the left.
// Each bar is compared with its track drawn without the fill, column by column across the middle of its track.
TEST_F(SdlBoard, BarsFillFromTheEdgeTheLanguageIsReadFrom) {
    using Quillon::Localization::ISILocalization;
    using Quillon::Localization::Language;
    Engine::Sdl::OffscreenView view(rt());
    ASSERT_TRUE(view.isOpen());
    Engine::GameObject& root = rt().scene.Create("BarCanvas");
    root.layer = Engine::Layer::UI;
    Engine::Slider& bar = Quillon::Lustra::SceneKit::ProgressBar("Bar", root, {600, 60}, {0.5f, 0.5f}, {0, 0});
    Advance(0.1);
    struct Case {
        Language language;
        float value;
        bool fromRight;
    };
    const Case cases[] = {
        {Language::Arabic, 0, true},   {Language::Arabic, 0.3f, true},   {Language::Arabic, 1, true},
        {Language::English, 0, false}, {Language::English, 0.3f, false}, {Language::English, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Quillon::Localization::NameOf(c.language)) + " at " + std::to_string(c.value));
        ASSERT_TRUE(ISILocalization::ChangeLanguage(c.language));
        auto& fillImage = *bar.fill->GetComponent<Engine::Image>();
        fillImage.enabled = false;
        Advance(0.02);
        const Pixels empty = view.Capture();
        fillImage.enabled = true;
        bar.value = c.value;
        Advance(0.02);
        const Pixels filled = view.Capture();
        const Engine::Rect track = rt().layout.ToScreen(rt().layout.RectOf(*bar.fill));
        const int x0 = static_cast<int>(std::ceil(track.x)), width = static_cast<int>(track.w);
        const int y0 = static_cast<int>(track.y + track.h / 3), y1 = static_cast<int>(track.y + 2 * track.h / 3);
        ASSERT_GT(width, 100);
        ASSERT_GT(y1, y0);
        // The share of the columns between two fractions of the track, counted from the reading edge, that the fill
        // changed.
        const auto filledShare = [&](float from, float to) {
            int changed = 0, total = 0;
            for (int i = static_cast<int>(from * static_cast<float>(width));
                 i < static_cast<int>(to * static_cast<float>(width)); ++i) {
                const int x = c.fromRight ? x0 + width - 1 - i : x0 + i;
                int differing = 0;
                for (int y = y0; y < y1; ++y) differing += Differs(empty.At(x, y), filled.At(x, y)) ? 1 : 0;
                changed += 2 * differing > y1 - y0 ? 1 : 0;
                ++total;
            }
            return total ? static_cast<float>(changed) / static_cast<float>(total) : 0.0f;
        };
        // The picture's rounded ends may leave a few columns at the cut as they were.
        const float margin = 0.04f;
        if (c.value > 0) {
            EXPECT_GT(filledShare(margin, c.value - margin), 0.9f) << "the reading side is not filled";
        }
        if (c.value < 1) {
            EXPECT_EQ(filledShare(c.value + margin, 1), 0.0f) << "the far side is filled";
        }
    }
}

// Frames drawn over the kept layer of what held still (the backdrop, the slots, jewels at rest) have the very
// pixels of the same frames drawn whole by a renderer that has drawn nothing before, while the jewels pulse, their
// coins rise and a window slides in over them.
TEST_F(SdlBoard, FramesDrawnOverTheKeptLayerHaveThePixelsOfFramesDrawnWhole) {
    Engine::Sdl::OffscreenView view(rt());
    ASSERT_TRUE(view.isOpen());
    auto& buy = *Quillon::Lustra::MainUIManager::instance->StartBtn->GetComponent<Engine::Button>();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Engine::Input::Click(buy));
        Advance(0.3);
    }
    Advance(1.5);
    bool layered = false;
    for (int frame = 0; frame < 14; ++frame) {
        if (frame == 8) Quillon::Lustra::MainUIManager::instance->ShowJewelShop();
        Advance(0.07);
        const Pixels kept = view.Capture();
        layered = layered || view.sceneRenderer()->keepsLayer();
        Engine::Sdl::OffscreenView fresh(rt());
        ASSERT_TRUE(fresh.isOpen());
        const Pixels whole = fresh.Capture();
        ASSERT_EQ(kept.argb.size(), whole.argb.size());
        const auto first = std::mismatch(whole.argb.begin(), whole.argb.end(), kept.argb.begin()).first;
        EXPECT_EQ(first, whole.argb.end()) << "frame " << frame << " differs at pixel " << (first - whole.argb.begin());
    }
    EXPECT_TRUE(layered) << "no frame was drawn over a kept layer";
}

// A window draws a frame only in the boxes where it changed. Through pulses, coins rising, a window sliding in and
// fading out and a jewel dragged, every frame so drawn has the pixels of the same frame drawn whole.
TEST_F(SdlBoard, FramesDrawnInPartsHaveThePixelsOfFramesDrawnWhole) {
    Engine::Sdl::OffscreenView parts(rt()), whole(rt());
    ASSERT_TRUE(parts.isOpen() && whole.isOpen());
    auto& buy = *Quillon::Lustra::MainUIManager::instance->StartBtn->GetComponent<Engine::Button>();
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(Engine::Input::Click(buy));
        Advance(0.3);
    }
    Advance(1.5);
    parts.Next();
    int inParts = 0, frames = 0;
    const auto compare = [&](const std::string& what) {
        const Pixels drawn = parts.Next();
        const std::vector<Engine::PixelBox>& boxes = parts.sceneRenderer()->drawnBoxes();
        inParts += boxes.size() == 1 && boxes[0] == Engine::PixelBox{0, 0, drawn.width, drawn.height} ? 0 : 1;
        ++frames;
        const Pixels expected = whole.Capture();
        ASSERT_EQ(drawn.argb.size(), expected.argb.size());
        const auto first = std::mismatch(expected.argb.begin(), expected.argb.end(), drawn.argb.begin()).first;
        const long at = first - expected.argb.begin();
        EXPECT_EQ(first, expected.argb.end())
            << what << ", frame " << frames << ": differs at (" << at % drawn.width << ", " << at / drawn.width << ")";
    };
    for (int i = 0; i < 30; ++i) {  // beats, and the coins rising after them
        Advance(0.05);
        compare("pulses");
    }
    ASSERT_TRUE(Engine::Input::Click(buy));  // a jewel bought drops onto its slot
    for (int i = 0; i < 12; ++i) {
        Advance(0.04);
        compare("a purchase");
    }
    Quillon::Lustra::MainUIManager::instance->ShowJewelShop();
    for (int i = 0; i < 10; ++i) {
        Advance(0.06);
        compare("the shop sliding in");
    }
    ASSERT_TRUE(Press("JewelShop.UIHide"));
    for (int i = 0; i < 10; ++i) {
        Advance(0.06);
        compare("the shop going");
    }
    Advance(1);
    const Engine::Vec3 start = Slot(0).gameObject().position(), to = Slot(1).gameObject().position();
    rt().input.PointerDown(ScreenOf(start));
    for (int s = 1; s <= 12; ++s) {
        rt().input.PointerMove(ScreenOf(start + (to - start) * (static_cast<float>(s) / 20)));
        rt().Frame(1.0 / 60);
        compare("a jewel dragged");
    }
    rt().input.PointerUp(ScreenOf(start + (to - start) * 0.6f));
    for (int i = 0; i < 8; ++i) {
        Advance(0.05);
        compare("a jewel let go");
    }
    EXPECT_GT(inParts, frames / 2) << "most frames were drawn whole";
}

// Light rays of sixteen beams turn endlessly; they are drawn from twelve copies turned across a sixteenth of the
// circle, at the step nearest their turn (within half a step, 0.94 degrees) and on the nearest whole pixel. Drawn so
// at any turn, forwards, backwards or past a full circle, they differ from the rays turned as drawn only along
// their beams' edges, and the copies stay twelve.
TEST_F(SdlBoard, TurningRaysAreDrawnFromAFewTurnedCopies) {
    Engine::Sdl::OffscreenView view(rt());
    ASSERT_TRUE(view.isOpen());
    Engine::GameObject& root = rt().scene.Create("RaysCanvas");
    root.layer = Engine::Layer::UI;
    Engine::GameObject& rays = rt().scene.Create("Rays", &root);
    auto& image = rays.AddComponent<Engine::Image>();
    image.sprite = rt().resources.LoadSprite("light_rays");
    ASSERT_TRUE(image.sprite && image.sprite->coverage);
    EXPECT_EQ(image.sprite->coverage->turns, 16);
    rays.size = {333, 333};
    rays.localPosition = {20, 100, 0};
    view.Capture();  // the look is drawn once, as a turning picture is before its copies are made
    const Engine::Rect box = rt().layout.ToScreen(rt().layout.RectOf(rays));
    const Engine::Vec2 centre = box.Center();
    const float reach = std::hypot(box.w, box.h) / 2 + 2;
    for (const float degrees : {0.0f, 0.4f, 17.0f, 22.4f, 23.0f, 95.6f, -40.0f, 400.0f, 731.9f, 1000.1f}) {
        rays.localRotation = degrees;
        const Pixels kept = view.Capture();
        Engine::Sdl::OffscreenView fresh(rt());
        const Pixels turned = fresh.Capture();
        ASSERT_EQ(kept.argb.size(), turned.argb.size());
        long difference = 0, inside = 0, outside = 0;
        for (int y = 0; y < kept.height; ++y)
            for (int x = 0; x < kept.width; ++x) {
                const bool near =
                    std::hypot(static_cast<float>(x) - centre.x, static_cast<float>(y) - centre.y) <= reach;
                inside += near ? 1 : 0;
                const uint32_t a = kept.At(x, y), b = turned.At(x, y);
                if (a == b) continue;
                outside += near ? 0 : 1;
                for (int shift = 0; shift < 24; shift += 8)
                    difference +=
                        std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
            }
        EXPECT_EQ(outside, 0) << degrees << " degrees: pixels changed beyond the rays";
        EXPECT_LT(static_cast<double>(difference) / (3.0 * static_cast<double>(inside)), 2.0)
            << degrees << " degrees: the rays are not where they turned to";
    }
    EXPECT_GT(view.sceneRenderer()->textures().turnedCopies(), 0u) << "the rays were turned as drawn";
    EXPECT_LE(view.sceneRenderer()->textures().turnedCopies(), 12u);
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
        Engine::TextStyle style;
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

// The texts of a language table under the game's assets, without their keys.
std::vector<std::string> TableTexts(const std::string& file) {
    std::ifstream in(std::string(LUSTRA_ASSET_DIR) + "/lang/" + file);
    std::vector<std::string> texts;
    std::string line;
    std::getline(in, line);  // the heading
    while (std::getline(in, line))
        if (const size_t tab = line.find('\t'); tab != std::string::npos) texts.push_back(line.substr(tab + 1));
    return texts;
}

std::string CodesOf(const std::u32string& characters) {
    std::string out;
    for (const char32_t c : characters) {
        char code[16];
        std::snprintf(code, sizeof code, " U+%04X", static_cast<unsigned>(c));
        out += code;
    }
    return out;
}

// Every character of the fixed texts, and of the numbers put into them, is in some face the painter tries.
TEST_F(SdlText, EveryCharacterOfTheLanguageTablesHasAFace) {
    struct Case {
        const char* table;
        const char* tag;
    };
    const Case cases[] = {{"Thai.tsv", "th"},    {"Arabic.tsv", "ar"},    {"Hindi.tsv", "hi"},
                          {"Bengali.tsv", "bn"}, {"Tamil.tsv", "ta"},     {"Japanese.tsv", "ja"},
                          {"Korean.tsv", "ko"},  {"Chinese.tsv", "zh"},   {"ChineseTW.tsv", "zh-tw"},
                          {"Russian.tsv", "ru"}, {"Vietnamese.tsv", "vi"}};
    for (const Case& c : cases) {
        painter.cjkFallback = Engine::Sdl::CjkVariantForLanguage(c.tag);
        const auto texts = TableTexts(c.table);
        ASSERT_GT(texts.size(), 50u) << c.table;
        for (const std::string& text : texts) {
            EXPECT_EQ(CodesOf(painter.Uncovered(text)), "") << c.table << ": " << text;
            EXPECT_EQ(CodesOf(painter.Uncovered(text + " 1234567890 %")), "") << c.table << ": " << text;
        }
    }
    // A character no face has is reported, once.
    EXPECT_EQ(CodesOf(painter.Uncovered("a\U0010FFFDb\U0010FFFD")), " U+10FFFD");
}

// Ink rows in the columns [first, last] of a text picture, as runs of [top, bottom] separated by blank rows.
std::vector<std::pair<int, int>> InkRows(const SDL_Surface& s, int first, int last) {
    std::vector<std::pair<int, int>> runs;
    bool inside = false;
    for (int y = 0; y < s.h; ++y) {
        bool ink = false;
        for (int x = first; x <= last && !ink; ++x)
            ink = static_cast<const Uint8*>(s.pixels)[y * s.pitch + x * 4 + 3] > 96;
        if (ink && !inside) runs.push_back({y, y});
        if (ink) runs.back().second = y;
        inside = ink;
    }
    return runs;
}

// The Thai face has no "!": it comes from the Latin face, a narrow stroke over a dot where a box would be wide.
TEST_F(SdlText, AThaiTitleEndsInADrawnExclamationMark) {
    const SDL_Surface* bare = Draw("เลเวลอัป");
    const SDL_Surface* title = Draw("เลเวลอัป!");
    ASSERT_NE(bare, nullptr);
    ASSERT_NE(title, nullptr);
    const auto bareSpans = InkSpans(*bare), titleSpans = InkSpans(*title);
    ASSERT_FALSE(bareSpans.empty());
    ASSERT_EQ(titleSpans.size(), bareSpans.size() + 1);
    const auto mark = titleSpans.back();
    EXPECT_GT(mark.first, bareSpans.back().second);
    EXPECT_LT(mark.second - mark.first, 48 / 5);  // under a fifth of the text height
    EXPECT_EQ(InkRows(*title, mark.first, mark.second).size(), 2u) << "a stroke and a dot";
}

// Pieces of a run by face, with a made-up coverage: Thai letters only in the Thai face, digits and "!" only in
// the Latin one, "★" only in the CJK one, and one character in none.
TEST(SdlTextRuns, CharactersAFaceLacksComeFromTheNextFace) {
    using Engine::Sdl::Script;
    const Engine::Sdl::GlyphCheck has = [](Script face, char32_t c) {
        const bool thai = c >= 0xE00 && c <= 0xE7F, arabic = c >= 0x600 && c <= 0x6FF;
        if (c == U' ') return true;
        if (c == U'★') return face == Script::Cjk;
        if (face == Script::Thai) return thai;
        if (face == Script::Arabic) return arabic;
        return face == Script::Latin && c < 0x80;
    };
    struct Case {
        Engine::Sdl::TextRun run;
        std::vector<std::pair<std::string, Script>> pieces;  // left to right on screen
    };
    const Case cases[] = {
        {{"เลเวลอัป!", Script::Thai, false}, {{"เลเวลอัป", Script::Thai}, {"!", Script::Latin}}},
        {{"เร็วขึ้น 2 เท่า", Script::Thai, false},
         {{"เร็วขึ้น ", Script::Thai}, {"2", Script::Latin}, {" เท่า", Script::Thai}}},
        {{"ثانية!", Script::Arabic, true}, {{"!", Script::Latin}, {"ثانية", Script::Arabic}}},
        {{"เลเวล★", Script::Thai, false}, {{"เลเวล", Script::Thai}, {"★", Script::Cjk}}},
        {{"เลเวล\U0010FFFD", Script::Thai, false}, {{"เลเวล\U0010FFFD", Script::Thai}}},
        {{"Coins 12!", Script::Latin, false}, {{"Coins 12!", Script::Latin}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, Script>> got;
        for (const auto& piece : Engine::Sdl::SplitByFace(c.run, has)) got.push_back({piece.utf8, piece.script});
        EXPECT_EQ(got, c.pieces) << c.run.utf8;
    }
}

// A one-line text and the runs it splits into, left to right on screen.
struct RunsCase {
    const char* text;
    std::vector<std::pair<std::string, Engine::Sdl::Script>> runs;
};

void ExpectRuns(const std::vector<RunsCase>& cases) {
    for (const RunsCase& c : cases) {
        const auto lines = Engine::Sdl::SplitText(c.text);
        ASSERT_EQ(lines.size(), 1u) << c.text;
        std::vector<std::pair<std::string, Engine::Sdl::Script>> got;
        for (const auto& run : lines[0].runs) got.push_back({run.utf8, run.script});
        EXPECT_EQ(got, c.runs) << c.text;
    }
}

TEST(SdlTextRuns, ScriptsSplitIntoRunsInDisplayOrder) {
    using Engine::Sdl::Script;
    ExpectRuns({
        {"Coins 1250", {{"Coins 1250", Script::Latin}}},
        {"Монеты: 5", {{"Монеты: 5", Script::Cyrillic}}},
        // In right-to-left text a space between a number and a word stays between them, on the Arabic side.
        {"5 ثانية", {{" ثانية", Script::Arabic}, {"5", Script::Latin}}},
        {"ثانية 25", {{"25", Script::Latin}, {"ثانية ", Script::Arabic}}},
        {"ادمج 25 مرة", {{" مرة", Script::Arabic}, {"25", Script::Latin}, {"ادمج ", Script::Arabic}}},
        {"سرعة x2 مرة", {{" مرة", Script::Arabic}, {"x2", Script::Latin}, {"سرعة ", Script::Arabic}}},
        {"レベル 12", {{"レベル 12", Script::Cjk}}},
        {"x2 स्तर", {{"x2 ", Script::Latin}, {"स्तर", Script::Devanagari}}},
    });
    EXPECT_EQ(Engine::Sdl::SplitText("one\ntwo").size(), 2u);
}

// Numbers, times and Latin names set apart (U+2068 … U+2069) in right-to-left text keep their own order as one
// piece, with their signs on their own side and the spaces around them where the text has them.
TEST(SdlTextRuns, IsolatedValuesStayWholeInRightToLeftText) {
    using Engine::Sdl::Script;
    ExpectRuns({
        {"ادمج \u206825\u2069 مرة", {{" مرة", Script::Arabic}, {"25", Script::Latin}, {"ادمج ", Script::Arabic}}},
        // Without the marks the plus sign would stand with the Arabic word, on the far side of the time.
        {"التعزيز \u2068+02:00\u2069", {{"+02:00", Script::Latin}, {"التعزيز ", Script::Arabic}}},
        {"مدة الغياب: \u20685:12:33\u2069", {{"5:12:33", Script::Latin}, {"مدة الغياب: ", Script::Arabic}}},
        {"الدخل \u2068200%\u2069", {{"200%", Script::Latin}, {"الدخل ", Script::Arabic}}},
        {"كنز \u2068Sun Engine\u2069 جديد",
         {{" جديد", Script::Arabic}, {"Sun Engine", Script::Latin}, {"كنز ", Script::Arabic}}},
        {"\u2068x2\u2069 سرعة", {{" سرعة", Script::Arabic}, {"x2", Script::Latin}}},
        // An Arabic value in an Arabic text reads on in the text's direction.
        {"الكنز: \u2068بوصلة نحاسية\u2069", {{"بوصلة نحاسية", Script::Arabic}, {"الكنز: ", Script::Arabic}}},
        // To the text around it an isolate is a neutral: between a Latin word and an Arabic one it reads in the
        // text's direction, as a browser lays it out.
        {"كنز Sun \u206812\u2069 جديد",
         {{" جديد", Script::Arabic},
          {"12", Script::Latin},
          {" ", Script::Arabic},
          {"Sun", Script::Latin},
          {"كنز ", Script::Arabic}}},
        // A stray closing mark is not drawn; an opening one without its end runs to the end of the line.
        {"\u2069عدد \u206812 x", {{"12 x", Script::Latin}, {"عدد ", Script::Arabic}}},
        {"Income \u2068200%\u2069", {{"Income ", Script::Latin}, {"200%", Script::Latin}}},
    });
}

}  // namespace

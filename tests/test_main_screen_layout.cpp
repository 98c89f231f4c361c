// The main screen at every screen shape, from the scene's own geometry: the board keeps to its band and fills it,
// the console holds its buttons, the floating amounts keep to the band and apart, and merge copies to their slot.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "GameHarness.h"
#include "board/AligningFrameManager.h"
#include "board/BoardFraming.h"
#include "board/BoardGeometry.h"
#include "board/Recover.h"
#include "economy/CoinsAniManager.h"
#include "economy/MainUIManager.h"
#include "platform/Graphics.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/TextPainter.h"

using namespace LustraTest;
using namespace Quillon::Lustra;
using Engine::Rect;

namespace {

struct Shape {
    int width, height;
};
// Phones of 9:16, 9:19.5, 9:20 and 9:21, a 3:4 tablet, a 16:9 screen, and desktop windows: a small landscape one,
// a square one and a very tall one.
constexpr Shape kShapes[] = {{1080, 1920}, {1080, 2340}, {1080, 2400}, {1080, 2520}, {1536, 2048},
                             {1920, 1080}, {1280, 720},  {1000, 1000}, {600, 1800}};

std::string Name(const Shape& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

std::string Show(const Rect& r) {
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ")";
    return out.str();
}

// Screen rectangles (x, y the top-left corner), with half a pixel of rounding allowed.
bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.w <= outer.x + outer.w + kSlack && inner.y + inner.h <= outer.y + outer.h + kSlack;
}
bool Overlap(const Rect& a, const Rect& b) {
    constexpr float kSlack = 0.5f;
    return a.x < b.x + b.w - kSlack && b.x < a.x + a.w - kSlack && a.y < b.y + b.h - kSlack && b.y < a.y + a.h - kSlack;
}

// The size of a floating amount as the window draws it, measured with the game's own fonts.
class TextSizes {
public:
    Engine::Vec2 Of(const Engine::Text& text, float pixels) {
        const auto key = std::make_pair(text.text, static_cast<int>(std::ceil(pixels)));
        auto found = sizes.find(key);
        if (found == sizes.end()) {
            Engine::TextStyle style;
            style.pixels = key.second;
            style.bold = text.bold;
            style.outline = text.outline;
            SDL_Surface* picture = painter.Render(text.text, style);
            const float shrink = pixels / static_cast<float>(key.second);
            const Engine::Vec2 size{static_cast<float>(picture ? picture->w : 0) * shrink,
                                    static_cast<float>(picture ? picture->h : 0) * shrink};
            SDL_FreeSurface(picture);
            found = sizes.emplace(key, size).first;
        }
        return found->second;
    }

private:
    Engine::Sdl::FontLibrary fonts;
    Engine::Sdl::TextPainter painter{fonts};
    std::map<std::pair<std::string, int>, Engine::Vec2> sizes;
};

class MainScreenShapes : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        Advance(0.5);  // the loading window has closed
    }
    MainUIManager& ui() { return *MainUIManager::instance; }
    const Engine::UiLayout& layout() { return rt().layout; }
    BoardFraming& framing() { return *rt().mainCamera->gameObject().GetComponent<BoardFraming>(); }
    Rect Screen() { return {0, 0, static_cast<float>(rt().screenWidth()), static_cast<float>(rt().screenHeight())}; }
    Rect OnScreen(const Engine::GameObject& uiObject) { return layout().ToScreen(layout().RectOf(uiObject)); }
    float PixelsPerUnit() { return static_cast<float>(rt().screenHeight()) / (2 * rt().mainCamera->orthographicSize); }

    // A new run on the same store, its screen of this shape from the start.
    void StartOn(const Shape& shape) {
        game.reset();
        HeadlessGame::Options options;
        options.dataDir = dir->str();
        options.clock = kClock;
        options.assetDir = LUSTRA_ASSET_DIR;
        options.screenWidth = shape.width;
        options.screenHeight = shape.height;
        game = std::make_unique<HeadlessGame>(options);
        game->ads().AnswerConsent(true);  // the first start's consent form
        Advance(0.5);
    }
    void GrowTo(int slots) {
        while (data().pillows < slots) ui().BtnTest();
        ui().BtnCtrl();
    }
    void ShowOn(const Shape& shape) {
        rt().SetScreenSize(shape.width, shape.height);
        Advance(0.2);  // the board is framed anew and the sell spot settles
    }
    // Jewels on every slot but the last, all placed at once so they pay together, with payments from a few coins
    // to hundreds of millions.
    void FillBoard() {
        const int slots = static_cast<int>(board().pillowsList.size());
        for (int i = 0; i < slots - 1; ++i)
            if (LevelOn(i) == 0) Place(1 + (i * 7) % 30, i);
        Advance(0.5);
    }

    void ExpectBoardInItsBand();
    void ExpectConsoleHoldsItsButtons();
    void ExpectAmountsInTheBandAndApart(TextSizes& sizes);
};

void MainScreenShapes::ExpectBoardInItsBand() {
    const Rect screen = Screen(), band = framing().Band();
    EXPECT_TRUE(Inside(band, screen)) << "band " << Show(band);
    EXPECT_FALSE(Overlap(band, OnScreen(*rt().scene.Find("TopBar"))))
        << "the band " << Show(band) << " runs under the counters " << Show(OnScreen(*rt().scene.Find("TopBar")));
    EXPECT_FALSE(Overlap(band, OnScreen(*rt().scene.Find("Tray"))))
        << "the band " << Show(band) << " runs under the console " << Show(OnScreen(*rt().scene.Find("Tray")));
    Rect outline{band.x + band.w, band.y + band.h, 0, 0};  // the slots' top-left corner, grown below
    float right = band.x, bottom = band.y;
    Engine::GameObject& frame = *AligningFrameManager::instance->AligningFrameObj;
    for (const Pillow* slot : board().pillowsList) {
        const Rect picture = BoardFraming::OnScreen(*slot->pillowImg);
        EXPECT_TRUE(Inside(picture, band))
            << "slot " << slot->pillowID << " at " << Show(picture) << " band " << Show(band);
        frame.SetPosition(slot->gameObject().position());
        const Rect dragFrame = BoardFraming::OnScreen(*frame.GetComponent<Engine::SpriteRenderer>());
        EXPECT_TRUE(Inside(dragFrame, band)) << "drag frame on slot " << slot->pillowID << " at " << Show(dragFrame);
        outline.x = std::min(outline.x, picture.x);
        outline.y = std::min(outline.y, picture.y);
        right = std::max(right, picture.x + picture.w);
        bottom = std::max(bottom, picture.y + picture.h);
    }
    // The board is as large as its band allows, the small tutorial board of a wide screen too: it fills the band's
    // width or its height.
    const float wide = (right - outline.x) / band.w, high = (bottom - outline.y) / band.h;
    EXPECT_GT(std::max(wide, high), 0.85f)
        << "the board takes " << wide << " of the band's width and " << high << " of its height";
}

void MainScreenShapes::ExpectConsoleHoldsItsButtons() {
    const Rect screen = Screen(), tray = OnScreen(*rt().scene.Find("Tray"));
    std::vector<Engine::GameObject*> buttons = {ui().StartBtn,
                                                ui().StoneBtn,
                                                ui().DeleteBtn,
                                                ui().SpeedBtn,
                                                ui().BottomBtns->FindChild("LevelBar"),
                                                ui().BottomBtns->FindChild("Income")};
    for (Engine::GameObject* group : {ui().LeftBtns, ui().rewardBtn->parent()})
        for (size_t i = 0; group->child(i); ++i) buttons.push_back(group->child(i));
    for (Engine::GameObject* button : buttons) {
        const Rect r = OnScreen(*button);
        EXPECT_TRUE(Inside(r, tray)) << button->name << " at " << Show(r) << " outside the console " << Show(tray);
        EXPECT_TRUE(Inside(r, screen)) << button->name << " at " << Show(r) << " off the screen";
    }
    for (const char* counter : {"Coins", "Tickets", "SettingBtn"}) {
        const Rect r = OnScreen(*rt().scene.Find(counter));
        EXPECT_TRUE(Inside(r, screen)) << counter << " at " << Show(r);
    }
    // On an upright phone (up to 9:21) the rows under the buy row share the console's height: no wide gap opens
    // above, between or below them.
    if (screen.h > screen.w && screen.h <= 2.4f * screen.w) {
        const Rect buy = OnScreen(*ui().BottomBtns), level = OnScreen(*ui().BottomBtns->FindChild("LevelBar"));
        // The dock's row at its full size: a crowded dock shrinks its buttons about their centres.
        const Rect shop = OnScreen(*ui().LeftBtns->child(0));
        const float shrink = ui().LeftBtns->child(0)->localScale.y;
        const Rect dock{shop.x, shop.y + shop.h * 0.5f * (1 - 1 / shrink), shop.w / shrink, shop.h / shrink};
        const float gaps[] = {level.y - (buy.y + buy.h), dock.y - (level.y + level.h), screen.h - (dock.y + dock.h)};
        const auto [least, most] = std::minmax({gaps[0], gaps[1], gaps[2]});
        EXPECT_LT(most - least, 2) << "gaps " << gaps[0] << ", " << gaps[1] << ", " << gaps[2];
        EXPECT_LT(most, 0.06f * screen.h) << "gaps " << gaps[0] << ", " << gaps[1] << ", " << gaps[2];
    }
}

void MainScreenShapes::ExpectAmountsInTheBandAndApart(TextSizes& sizes) {
    const Rect screen = Screen(), band = framing().Band();
    int seen = 0;
    for (int frame = 0; frame < 48; ++frame) {  // more than one pulse, one payment each
        rt().Frame(1.0 / 60);
        std::vector<std::pair<std::string, Rect>> shown;
        for (const auto& o : rt().scene.objects()) {
            const auto* amount = o->GetComponent<CoinsAniManager>();
            if (!amount || !o->activeInHierarchy()) continue;
            const Engine::Text& text = *amount->CoinsText;
            const float pixels = text.fontSize * std::abs(amount->AnimeObj->lossyScale().y) * PixelsPerUnit();
            const Engine::Vec2 size = sizes.Of(text, pixels);
            const Engine::Vec2 at = rt().WorldToScreen(amount->AnimeObj->position());
            shown.push_back({text.text, {at.x - size.x / 2, at.y - size.y / 2, size.x, size.y}});
        }
        for (size_t i = 0; i < shown.size(); ++i) {
            const auto& [text, r] = shown[i];
            EXPECT_TRUE(Inside(r, screen)) << text << " at " << Show(r) << " off the screen";
            EXPECT_TRUE(Inside(r, band)) << text << " at " << Show(r) << " outside the band " << Show(band);
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(Overlap(r, shown[j].second))
                    << text << " at " << Show(r) << " runs into " << shown[j].first << " at " << Show(shown[j].second);
        }
        seen += static_cast<int>(shown.size());
    }
    EXPECT_GT(seen, static_cast<int>(board().pillowsList.size())) << "too few floating amounts to judge";
}

// One run resized through every shape, the board growing from 4 to 13 to 20 slots.
TEST_F(MainScreenShapes, EveryShapeAndBoardSizeFits) {
    TextSizes sizes;
    for (const int slots : {4, 13, 20}) {
        GrowTo(slots);
        FillBoard();
        for (const Shape& shape : kShapes) {
            SCOPED_TRACE(std::to_string(slots) + " slots on " + Name(shape));
            ShowOn(shape);
            ExpectBoardInItsBand();
            ExpectConsoleHoldsItsButtons();
            ExpectAmountsInTheBandAndApart(sizes);
        }
    }
}

// A game started on a wide or a tall screen is laid out from its first frame, not only after a resize.
TEST_F(MainScreenShapes, WideAndTallScreensFitFromTheStart) {
    for (const Shape& shape : {Shape{1920, 1080}, Shape{1080, 2520}}) {
        SCOPED_TRACE(Name(shape));
        StartOn(shape);
        ExpectBoardInItsBand();
        ExpectConsoleHoldsItsButtons();
    }
}

// With every feature button of the dock shown at once (the bonus offer's among them) the dock tightens so no two
// touch, every one stays in the console, and they keep their order; without the bonus it loosens to what its seven
// places need.
TEST_F(MainScreenShapes, EveryDockButtonShownAtOnceStaysApart) {
    std::vector<Engine::GameObject*> dock;
    for (Engine::GameObject* group : {ui().LeftBtns, ui().rewardBtn->parent()})
        for (size_t i = 0; group->child(i); ++i) dock.push_back(group->child(i));
    Engine::GameObject* bonus = rt().scene.Find("BonusBtn");
    ASSERT_NE(bonus, nullptr);
    // A run past level 24 with a video ready and the bonus offered: every feature shows its button.
    data().lastUnlock = data().bestUnlock = 24;
    ui().BtnCtrl();
    GrowTo(5);
    FillBoard();
    ui().FreeRubiesBtnShowNum = 0;
    ReadyAVideo();
    bonus->SetActive(true);
    for (Engine::GameObject* button : dock) ASSERT_TRUE(button->activeSelf()) << button->name << " is not shown";
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(Name(shape));
        ShowOn(shape);
        ExpectConsoleHoldsItsButtons();
        for (size_t i = 0; i < dock.size(); ++i)
            for (size_t j = i + 1; j < dock.size(); ++j)
                EXPECT_FALSE(Overlap(OnScreen(*dock[i]), OnScreen(*dock[j])))
                    << dock[i]->name << " at " << Show(OnScreen(*dock[i])) << " runs into " << dock[j]->name << " at "
                    << Show(OnScreen(*dock[j]));
    }
    bonus->SetActive(false);
    Advance(0.1);
    const float full =
        rt().layout.RectOf(*ui().rewardBtn).Center().x - rt().layout.RectOf(*ui().rewardBtn->parent()).Center().x;
    // Seven places (the collection's is always shown) over the 880 units between the groups' first places.
    EXPECT_FLOAT_EQ(full, -2 * 880.0f / 6) << "the video button two places in from the right, not tightened further";
}

// The two copies of a merging jewel part and meet again over the merge slot, a corner slot too.
// A wide screen is one composed scene: the board and the console's panel side by side with one gap between them and
// the same margin left and right, the counters over the board; a tablet's board takes most of its width.
TEST_F(MainScreenShapes, WideScreensComposeBoardAndConsoleAndTabletsGiveTheBoardTheWidth) {
    for (const int slots : {4, 13, 20}) {
        GrowTo(slots);
        for (const Shape& shape : {Shape{2560, 1080}, Shape{1920, 1080}, Shape{1280, 720}}) {
            SCOPED_TRACE(std::to_string(slots) + " slots on " + Name(shape));
            ShowOn(shape);
            const Rect band = framing().Band(), panel = OnScreen(*rt().scene.Find("Tray"));
            const float gap = panel.x - (band.x + band.w);
            const float leftMargin = band.x, rightMargin = static_cast<float>(shape.width) - (panel.x + panel.w);
            EXPECT_GT(gap, 0) << "band " << Show(band) << " panel " << Show(panel);
            EXPECT_LT(gap, 0.04f * static_cast<float>(shape.width))
                << "band " << Show(band) << " panel " << Show(panel);
            EXPECT_NEAR(leftMargin, rightMargin, 2) << "band " << Show(band) << " panel " << Show(panel);
            if (shape.width == 2560) {
                // The board is as wide as the height lets it be; the console's panel takes the rest of the width.
                EXPECT_LT(leftMargin, 0.04f * static_cast<float>(shape.width)) << "panel " << Show(panel);
            }
            // The board takes the height under the counters, a tutorial board too: it is not left at a phone's size.
            float top = 1e9f, bottom = -1e9f;
            for (const Pillow* slot : board().pillowsList) {
                const Rect picture = BoardFraming::OnScreen(*slot->pillowImg);
                top = std::min(top, picture.y), bottom = std::max(bottom, picture.y + picture.h);
            }
            EXPECT_GT((bottom - top) / band.h, 0.85f)
                << "slots from " << top << " to " << bottom << " in the band " << Show(band);
            for (const char* counter : {"Coins", "Tickets", "SettingBtn"}) {
                const Rect r = OnScreen(*rt().scene.Find(counter));
                EXPECT_TRUE(r.x >= band.x - 0.5f && r.x + r.w <= band.x + band.w + 0.5f)
                    << counter << " at " << Show(r) << " not over the board's band " << Show(band);
            }
        }
        ShowOn({768, 1024});
        float left = 1e9f, right = -1e9f;
        for (const Pillow* slot : board().pillowsList) {
            const Rect picture = BoardFraming::OnScreen(*slot->pillowImg);
            left = std::min(left, picture.x), right = std::max(right, picture.x + picture.w);
        }
        if (slots == 20) {
            EXPECT_GT((right - left) / 768, 0.66f) << "the tablet's board spans " << left << " to " << right;
        }
    }
}

// A landscape tablet (4:3, 3:2) has no room for the board at the full height beside the console's panel at full
// size: the panel is drawn smaller, as an upright tablet's console, and the board grows into the width it leaves,
// the two centred together. Shares of the height under the counters the slots take at the least, per board size.
TEST_F(MainScreenShapes, LandscapeTabletsDrawThePanelSmallerSoTheBoardTakesTheHeight) {
    const struct {
        int slots;
        float height;  // the slots' share of the band's height
    } boards[] = {{4, 0.7f}, {13, 0.75f}, {20, 0.85f}};
    for (const auto& b : boards) {
        GrowTo(b.slots);
        for (const Shape& shape : {Shape{2048, 1536}, Shape{1024, 768}, Shape{2732, 2048}, Shape{1536, 1024}}) {
            SCOPED_TRACE(std::to_string(b.slots) + " slots on " + Name(shape));
            ShowOn(shape);
            const Rect band = framing().Band(), panel = OnScreen(*rt().scene.Find("Tray"));
            float top = 1e9f, bottom = -1e9f, left = 1e9f;
            for (const Pillow* slot : board().pillowsList) {
                const Rect picture = BoardFraming::OnScreen(*slot->pillowImg);
                top = std::min(top, picture.y), bottom = std::max(bottom, picture.y + picture.h);
                left = std::min(left, picture.x);
            }
            EXPECT_GT((bottom - top) / band.h, b.height)
                << "slots from " << top << " to " << bottom << " in the band " << Show(band);
            // Never smaller than an upright tablet's console, and the board and the panel centred together.
            EXPECT_GE(rt().scene.Find("Console")->localScale.x, 0.8f - 1e-4f);
            const float rightMargin = static_cast<float>(shape.width) - (panel.x + panel.w);
            EXPECT_NEAR(band.x, rightMargin, 2) << "band " << Show(band) << " panel " << Show(panel);
            EXPECT_GT(panel.x, band.x + band.w) << "band " << Show(band) << " panel " << Show(panel);
        }
    }
}

// The best buy stands beside the buy row where the console's row has room for it, inside the console's panel and
// clear of the buy row's buttons; it buys the highest level the coins pay for, straight onto the board. Beside a
// board of two columns a 16:9 screen has that room; a screen barely wider than high has not.
TEST_F(MainScreenShapes, TheBestBuyStandsWhereTheConsoleHasRoomAndBuysTheBestJewel) {
    const struct {
        Shape shape;
        bool room;
    } cases[] = {{{1080, 1920}, false}, {{1080, 2400}, false}, {{768, 1024}, true},  {{1280, 720}, true},
                 {{2560, 1080}, true},  {{1920, 1080}, true},  {{1400, 1080}, false}};
    const auto& prices = data().coinsPriceList;
    GrowTo(6);
    data().lastUnlock = 6;                           // levels 1 to 4 on sale
    const std::vector<double> startPrices = prices;  // each shape buys at the same prices
    for (const auto& c : cases) {
        SCOPED_TRACE(Name(c.shape));
        data().coinsPriceList = startPrices;
        ShowOn(c.shape);
        data().coins = prices[2] + 1;  // enough for level 3, not for level 4
        ui().ResetCoinsTxt();
        Engine::GameObject& best = *rt().scene.Find("BestBuyBtn");
        EXPECT_EQ(best.activeInHierarchy(), c.room);
        if (!c.room) continue;
        const Rect button = OnScreen(best), panel = OnScreen(*rt().scene.Find("Tray"));
        EXPECT_TRUE(button.x >= panel.x && button.x + button.w <= panel.x + panel.w) << Show(button) << Show(panel);
        for (const Engine::GameObject* other : {ui().StoneBtn, ui().SpeedBtn, ui().DeleteBtn}) {
            const Rect r = OnScreen(*other);
            EXPECT_TRUE(r.x + r.w <= button.x || button.x + button.w <= r.x) << other->name << " " << Show(r);
        }
        // It shows the jewel and the price it buys.
        const auto& shown = *best.FindChild("Jewel")->GetComponent<Engine::Image>();
        EXPECT_EQ(shown.sprite, Engine::Runtime::Get().resources.LoadSprite("jewel_03"));
        const double price = prices[2];
        int empty = 0;
        for (int i = 0; i < 6; ++i) empty += LevelOn(i) == 0 && !Slot(i).GetBox();
        ASSERT_TRUE(Press("BestBuyButton.BtnBestBuy"));
        Advance(0.1);
        int jewels = 0;
        for (int i = 0; i < 6; ++i) jewels += LevelOn(i) == 3;
        EXPECT_GE(jewels, 1) << "a level-3 jewel on the board, not in a box";
        EXPECT_EQ(data().coins, 1) << "its price paid";
        EXPECT_GT(prices[2], price);
        // Nothing affordable: it buys nothing and says so.
        ASSERT_TRUE(Press("BestBuyButton.BtnBestBuy"));
        Advance(0.1);
        int after = 0;
        for (int i = 0; i < 6; ++i) after += LevelOn(i) == 0 && !Slot(i).GetBox();
        EXPECT_EQ(after, empty - 1);
        EXPECT_NE(Run("tips\n").find("Not enough coins"), std::string::npos);
        for (int i = 0; i < 6; ++i)
            if (LevelOn(i) == 3) Recover::instance->SetInPool(Slot(i).GetJewel()->gameObject());
        data().SaveJewelAndBoxData();
    }
    // Only the first level on sale: it would buy what the green button buys, so it is not shown.
    data().lastUnlock = 3;
    ui().BtnCtrl();
    EXPECT_FALSE(rt().scene.Find("BestBuyBtn")->activeInHierarchy());
}

// Windows stand in the middle of the safe area; one wider than the safe area is drawn smaller to fit it, while its
// shade still darkens the whole screen.
TEST_F(MainScreenShapes, WindowsFitTheSafeAreaAndTheirShadeCoversTheScreen) {
    const struct {
        Shape shape;
        Engine::SafeArea insets;
    } cases[] = {
        {{1080, 1920}, {0, 260, 0, 140}}, {{1440, 3200}, {150, 40, 100, 40}}, {{2560, 1080}, {0, 130, 60, 330}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Name(c.shape));
        ShowOn(c.shape);
        rt().SetSafeArea(c.insets);
        Advance(0.2);
        const Rect safe{static_cast<float>(c.insets.left), static_cast<float>(c.insets.top),
                        static_cast<float>(c.shape.width - c.insets.left - c.insets.right),
                        static_cast<float>(c.shape.height - c.insets.top - c.insets.bottom)};
        const auto expectFitted = [&](const Engine::GameObject& root) {
            SCOPED_TRACE(root.name);
            const Rect panel = OnScreen(*root.FindChild("Panel")), shade = OnScreen(root);
            EXPECT_GE(panel.x, safe.x - 0.5f) << Show(panel) << " in " << Show(safe);
            EXPECT_LE(panel.x + panel.w, safe.x + safe.w + 0.5f) << Show(panel) << " in " << Show(safe);
            EXPECT_NEAR(panel.Center().x, safe.Center().x, 1) << Show(panel) << " in " << Show(safe);
            EXPECT_NEAR(panel.Center().y, safe.Center().y, 1) << Show(panel) << " in " << Show(safe);
            EXPECT_TRUE(shade.x <= 0.5f && shade.y <= 0.5f &&
                        shade.x + shade.w >= static_cast<float>(c.shape.width) - 0.5f &&
                        shade.y + shade.h >= static_cast<float>(c.shape.height) - 0.5f)
                << "the shade " << Show(shade);
            // A wide screen's windows grow with its height to most of the safe area or to their largest, the ad
            // service's consent form like the game's own.
            if (c.shape.width > c.shape.height) {
                EXPECT_TRUE(std::max(panel.w / safe.w, panel.h / safe.h) > 0.8f || root.localScale.x > 1.49f)
                    << Show(panel) << " in " << Show(safe) << " drawn at " << root.localScale.x;
            }
        };
        ASSERT_TRUE(Press("MainUIManager.ShowJewelShop"));
        Advance(1);
        expectFitted(*rt().scene.Find("JewelShopWindow"));
        ASSERT_TRUE(Press("JewelShop.UIHide"));
        Advance(1);
        game->ads().ResetConsentInfo();
        bool answered = false;
        game->ads().LoadAndShowConsentFormIfRequired([&answered](Engine::AdResult) { answered = true; });
        Advance(0.2);
        expectFitted(*rt().scene.Find("AdConsent"));
        ASSERT_TRUE(game->ads().AnswerConsent(true));
        EXPECT_TRUE(answered);
    }
}

// A phone's cut-out, rounded corners and home bar: the counters, the board and every button of the main screen
// stay inside the insets the platform reports, at the start and when they change (a phone turned over).
TEST_F(MainScreenShapes, CountersButtonsAndBoardStayInsideTheSafeArea) {
    struct Case {
        Shape shape;
        Engine::SafeArea insets;
    };
    const Case cases[] = {{{1440, 3200}, {150, 40, 100, 40}},
                          {{1080, 2400}, {220, 0, 0, 0}},
                          {{2560, 1080}, {0, 130, 60, 130}},
                          {{1536, 2048}, {60, 0, 40, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.shape));
        for (const bool atStart : {true, false}) {
            game.reset();
            HeadlessGame::Options options;
            options.dataDir = dir->str();
            options.clock = kClock;
            options.assetDir = LUSTRA_ASSET_DIR;
            options.screenWidth = c.shape.width;
            options.screenHeight = c.shape.height;
            if (atStart) options.safeArea = c.insets;
            game = std::make_unique<HeadlessGame>(options);
            game->ads().AnswerConsent(true);
            Advance(0.5);
            GrowTo(20);
            if (!atStart) rt().SetSafeArea(c.insets);
            Advance(0.1);
            const Rect safe{static_cast<float>(c.insets.left), static_cast<float>(c.insets.top),
                            static_cast<float>(c.shape.width - c.insets.left - c.insets.right),
                            static_cast<float>(c.shape.height - c.insets.top - c.insets.bottom)};
            int buttons = 0;
            for (const auto& o : rt().scene.objects()) {
                if (o->layer != Engine::Layer::UI || !o->activeInHierarchy() || !o->GetComponent<Engine::Button>())
                    continue;
                ++buttons;
                const Rect r = OnScreen(*o);
                EXPECT_TRUE(Inside(r, safe)) << o->name << " at " << Show(r) << " outside " << Show(safe);
            }
            EXPECT_GE(buttons, 6);
            // The counters, and the buttons the player drops on or that gain their press later.
            for (const char* counter : {"Coins", "Tickets", "DeleteBtn", "BuffBtn", "ExtraBtn", "LevelBar", "Income"}) {
                const Rect r = OnScreen(*rt().scene.Find(counter));
                EXPECT_TRUE(Inside(r, safe)) << counter << " at " << Show(r) << " outside " << Show(safe);
            }
            EXPECT_TRUE(Inside(framing().Band(), safe)) << Show(framing().Band()) << " outside " << Show(safe);
        }
    }
}

TEST_F(MainScreenShapes, MergeCopiesStayOverTheirSlot) {
    GrowTo(20);
    data().lastUnlock = 4;  // a level already reached: no new-jewel dialog covers the board
    for (const Shape shape : {Shape{1080, 2400}, Shape{1920, 1080}})
        for (const auto& [from, to] : {std::pair{1, 0}, std::pair{18, 19}}) {
            SCOPED_TRACE(Name(shape) + ", slot " + std::to_string(from) + " onto " + std::to_string(to));
            ShowOn(shape);
            Place(3, from);
            Place(3, to);
            Advance(0.5);
            Jewel& moving = *JewelOn(from);
            Drag(from, to);
            ASSERT_EQ(LevelOn(to), 4);
            const Engine::Vec3 centre = Slot(to).gameObject().position();
            const float scale = Slot(to).gameObject().lossyScale().x;
            const Engine::Vec2 halfCell{BoardGeometry::kColumnStep * 0.5f * scale,
                                        BoardGeometry::kRowStep * 0.5f * scale};
            const Engine::Vec2 topLeft = ScreenOf(centre + Engine::Vec3{-halfCell.x, halfCell.y, 0});
            const Engine::Vec2 bottomRight = ScreenOf(centre + Engine::Vec3{halfCell.x, -halfCell.y, 0});
            const Rect cell{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
            int seen = 0;
            for (int frame = 0; frame < 30; ++frame) {
                for (const Engine::GameObject* copy : {moving.jewelCell01, moving.jewelCell02}) {
                    if (!copy->activeInHierarchy()) continue;
                    ++seen;
                    const Rect r = BoardFraming::OnScreen(*copy->GetComponent<Engine::SpriteRenderer>());
                    EXPECT_TRUE(Inside(r, cell)) << "copy at " << Show(r) << " leaves its slot " << Show(cell);
                }
                rt().Frame(1.0 / 60);
            }
            EXPECT_GT(seen, 20) << "the merge copies were not shown";
            Advance(1);
            Recover::instance->SetInPool(JewelOn(to)->gameObject());  // the slot is free for the next case
        }
}

}  // namespace

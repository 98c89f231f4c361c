// Words drawn as the SDL backend fits them into their boxes: the language names of the picker and the shop's
// words in every language stay readable.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "GameHarness.h"
#include "economy/JewelShop.h"
#include "economy/ShopJewelCell.h"
#include "localization/Language.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/TextPainter.h"
#include "services/TransManager.h"

namespace {

// Texts drawn in their boxes as the backend fits them, measured in canvas units (1080 wide).
class SdlFit : public LustraTest::GameHarness {
protected:
    Engine::Sdl::FontLibrary fonts;
    Engine::Sdl::TextPainter painter{fonts};

    // The font size `label` is drawn at once its box has shrunk it.
    float DrawnSize(const Engine::Text& label) {
        Engine::TextStyle style;
        style.pixels = static_cast<int>(label.fontSize);
        SDL_Surface* natural = painter.Render(label.text, style);
        style.boxWidth = static_cast<int>(label.gameObject().size.x);
        style.boxHeight = static_cast<int>(label.gameObject().size.y);
        SDL_Surface* fitted = painter.Render(label.text, style);
        const float size =
            natural && fitted ? label.fontSize * static_cast<float>(fitted->h) / static_cast<float>(natural->h) : 0;
        SDL_FreeSurface(natural);
        SDL_FreeSurface(fitted);
        return size;
    }
};

// Below this a word on a phone is a smudge: about half the window title's size.
constexpr float kReadableFloor = 32;

TEST_F(SdlFit, EveryLanguageNameInThePickerIsDrawnAtOneReadableSize) {
    const auto& entries = Quillon::Lustra::TransManager::instance->TransList->children();
    ASSERT_EQ(entries.size(), 34u);
    const float common = entries[0]->FindChild("Text")->GetComponent<Engine::Text>()->fontSize;
    EXPECT_GE(common, kReadableFloor);
    for (const Engine::GameObject* entry : entries) {
        const auto& label = *entry->FindChild("Text")->GetComponent<Engine::Text>();
        const float drawn = DrawnSize(label);
        EXPECT_GE(drawn, kReadableFloor) << label.text;
        EXPECT_NEAR(drawn, common, 1) << label.text << " is not drawn at the size of the others";
    }
}

TEST_F(SdlFit, ShopWordsStayReadableInEveryLanguage) {
    auto& shop = *Quillon::Lustra::JewelShop::instance;
    const Engine::Text* words[] = {
        shop.JewelCellList.at(30)->unlockTxt,  // locked on a new board, with a two-digit level to reach
        shop.UIObj->FindChild("Panel")->FindChild("TxtEmptySlots")->GetComponent<Engine::Text>(),
        shop.JewelCellList.at(0)->earningsRow->FindChild("TxtEarning")->GetComponent<Engine::Text>(),
    };
    for (int i = 0; i < Quillon::Localization::kLanguageCount; ++i) {
        const std::string language = Quillon::Localization::NameOf(static_cast<Quillon::Localization::Language>(i));
        Quillon::Lustra::TransManager::instance->Changelanguage(language);
        shop.UIShow();
        Advance(0.1);
        for (const Engine::Text* word : words) {
            ASSERT_FALSE(word->text.empty()) << language;
            EXPECT_GE(DrawnSize(*word), kReadableFloor) << language << ": " << word->text;
        }
        shop.UIHide();
        Advance(0.4);
    }
}

// A box two Latin lines tall: lines drawn taller (marks stacked on Arabic letters) shrink until their picture
// fits it, measured as they are drawn; lines no taller than Latin ones keep their size, whatever their face's height.
TEST(SdlLineHeights, TallerScriptsShrinkToTheHeightTheyAreDrawn) {
    Engine::Sdl::FontLibrary fonts;
    Engine::Sdl::TextPainter painter{fonts};
    const struct {
        const char* text;
        bool outline;
        bool taller;  // drawn taller than Latin lines at the same size
    } cases[] = {
        {"Merge jewels\nMerge jewels", false, false},
        {"Merge jewels\nMerge jewels", true, false},
        // Noto's Tamil face keeps the Latin face's line spacing: its lines keep their size too.
        {"இணைக்கவும்\nஇணைக்கவும்", false, false},
        {"இணைக்கவும்\nஇணைக்கவும்", true, false},
        // Their faces are taller than the Latin one, but these words' letters are not: the lines keep their size.
        {"อัญมณี\nอัญมณี", false, false},
        {"อัญมณี\nอัญมณี", true, false},
        {"ادمج الجواهر\nادمج الجواهر", false, false},
        {"ادمج الجواهر\nادمج الجواهر", true, false},
        // Marks stacked above and under Arabic letters reach past the Latin line.
        {"لِّجُّ إِلَّا\nلِّجُّ إِلَّا", false, true},
        {"لِّجُّ إِلَّا\nلِّجُّ إِلَّا", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Engine::TextStyle style;
        style.pixels = 40;
        if (c.outline) style.outline = {0, 0, 0, 1};
        SDL_Surface* latin = painter.Render("Ab\nAb", style);
        ASSERT_NE(latin, nullptr);
        style.boxWidth = 2000;
        style.boxHeight = latin->h;
        SDL_FreeSurface(latin);
        const Engine::FittedText fit = painter.Fit(c.text, style);
        SDL_Surface* drawn = painter.Render(fit, style);
        ASSERT_NE(drawn, nullptr);
        EXPECT_LE(drawn->h, style.boxHeight) << "drawn at " << fit.pixels << " pixels";
        EXPECT_EQ(fit.pixels < style.pixels, c.taller) << "drawn at " << fit.pixels << " pixels";
        SDL_FreeSurface(drawn);
    }
}

// Each line of a text of several lines is drawn as the same line alone: no line's picture covers a neighbour's
// letters (the hamza under the alef, the bowl of the lam reach into the next line's band).
TEST(SdlLineHeights, StackedLinesAreEachDrawnWhole) {
    Engine::Sdl::FontLibrary fonts;
    Engine::Sdl::TextPainter painter{fonts};
    for (const char* line : {"Merge jewels", "صل إلى جوهرة", "لِّجُّ إِلَّا", "อัญมณี"}) {
        SCOPED_TRACE(line);
        Engine::TextStyle style;
        style.pixels = 40;
        style.outline = {0, 0, 0, 1};
        SDL_Surface* one = painter.Render(line, style);
        SDL_Surface* two = painter.Render(std::string(line) + "\n" + line, style);
        ASSERT_TRUE(one && two);
        ASSERT_EQ(two->w, one->w);
        ASSERT_EQ(two->h, 2 * one->h);
        ASSERT_EQ(one->format->format, two->format->format);
        const auto row = [](SDL_Surface* s, int y) { return static_cast<const char*>(s->pixels) + y * s->pitch; };
        const size_t rowBytes = static_cast<size_t>(one->w) * one->format->BytesPerPixel;
        for (int y = 0; y < 2 * one->h; ++y)
            ASSERT_EQ(std::memcmp(row(two, y), row(one, y % one->h), rowBytes), 0) << "row " << y << " differs";
        SDL_FreeSurface(one);
        SDL_FreeSurface(two);
    }
}

}  // namespace

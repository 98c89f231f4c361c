// Words drawn as the SDL backend fits them into their boxes: the language names of the picker and the shop's
// words in every language stay readable.
#include <SDL.h>
#include <gtest/gtest.h>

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

// A box two Latin lines tall: the lines of scripts drawn taller (Arabic, Thai) shrink until their picture fits it,
// measured with their own fonts' heights; lines no taller than Latin ones keep their size.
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
        {"อัญมณี\nอัญมณี", false, true},
        {"อัญมณี\nอัญมณี", true, true},
        {"ادمج الجواهر\nادمج الجواهر", false, true},
        {"ادمج الجواهر\nادمج الجواهر", true, true},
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

}  // namespace

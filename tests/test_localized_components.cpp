// Pictures, sounds, language buttons and code-written texts that follow the current language.
#include <algorithm>
#include <string>

#include "GameHarness.h"
#include "economy/JewelCollection.h"
#include "economy/JewelShop.h"
#include "economy/MainUIManager.h"
#include "economy/ShopJewelCell.h"
#include "localization/Flag.h"
#include "localization/ISILocalization.h"
#include "localization/LocalizedAudio.h"
#include "localization/LocalizedSprite.h"
#include "localization/R3.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessAudio.h"
#include "progression/MissionItem.h"
#include "progression/MissionManager.h"
#include "progression/TreasureList.h"
#include "services/TransManager.h"

namespace {

using namespace Quillon::Localization;
using Quillon::Lustra::JewelCollection;
using Quillon::Lustra::JewelShop;
using Quillon::Lustra::MainUIManager;
using Quillon::Lustra::TransManager;

// Shared lookups for the tests below. They read the live scene and the language store, so a test
// can take a reference once and see later changes through it.
class LocalizedComponents : public LustraTest::GameHarness {
protected:
    ISILocalization& store() { return *ISILocalization::InstanceReference; }
    // Reads the flag from the language's own table, so tests compare a picture with the very
    // sprite the store holds. The result is null when no table has the language, and a null would
    // also equal a picture that was never set; that is why a test using it with a new target
    // asserts the flag first.
    Engine::SpriteRef FlagOf(Language language) {
        for (const LocalizedLanguage& table : store().LocalizedLanguages())
            if (table.Language() == language) return table.Flag();
        return nullptr;
    }
    // The object's fixed name matters: the log line expected for a missing target begins with it.
    Engine::GameObject& Holder(Engine::Layer layer) {
        Engine::GameObject& holder = rt().scene.Create("Holder", rt().canvas);
        holder.layer = layer;
        return holder;
    }
    // Matches the whole text at error level only, so the same words logged as a warning do not
    // count. Earlier lines stay in the log, so tests clear it just before the step they judge.
    bool Logged(const std::string& line) {
        const auto& log = Engine::Log::Recent();
        return std::any_of(log.begin(), log.end(), [&](const Engine::Log::Line& l) {
            return l.level == Engine::Log::Level::Error && l.text == line;
        });
    }
    // The name must be that of a child of TransList, because the result is dereferenced directly.
    Engine::GameObject& Entry(const char* name) { return *TransManager::instance->TransList->FindChild(name); }
};

TEST_F(LocalizedComponents, APictureFollowsEveryLanguageChangeOnBothKindsOfTarget) {
    Engine::GameObject& ui = Holder(Engine::Layer::UI);
    auto& image = ui.AddComponent<Engine::Image>();
    // The type stays at its default here, which looks for an Image; the world object below has to
    // ask for SceneSprite.
    ui.AddComponent<LocalizedSprite>().key = R3::sprites::ImgLanguageFlag;
    Engine::GameObject& world = Holder(Engine::Layer::World);
    auto& sprite = world.AddComponent<Engine::SpriteRenderer>();
    auto& scene = world.AddComponent<LocalizedSprite>();
    scene.type = LocalizedSprite::SceneSprite;
    scene.key = R3::sprites::ImgLanguageFlag;
    // Keys and type are set before the objects awake, so the components wake up fully configured.
    rt().scene.AwakePending();
    Advance(0.05);
    ASSERT_TRUE(FlagOf(Language::English));
    EXPECT_EQ(image.sprite, FlagOf(Language::English));
    for (const Language language : {Language::Japanese, Language::French}) {
        ASSERT_TRUE(ISILocalization::ChangeLanguage(language));
        // No frame runs between the change and this check, so the picture has to be replaced
        // within ChangeLanguage itself.
        EXPECT_EQ(image.sprite, FlagOf(language));
        EXPECT_EQ(sprite.sprite, FlagOf(language));
    }
    // If both languages shared one flag, the loop could pass without the second change doing
    // anything.
    EXPECT_NE(FlagOf(Language::Japanese), FlagOf(Language::French));
}

TEST_F(LocalizedComponents, APictureWithoutItsTargetLogsAndIsNotRegistered) {
    Engine::GameObject& holder = Holder(Engine::Layer::UI);
    holder.AddComponent<Engine::SpriteRenderer>();  // a scene sprite, but the component asks for an image
    auto& localized = holder.AddComponent<LocalizedSprite>();
    localized.key = R3::sprites::ImgLanguageFlag;
    Engine::Log::Clear();
    rt().scene.AwakePending();
    Advance(0.05);
    EXPECT_TRUE(Logged("Holder has no image for its localized picture"));
    // LocalizedSprites is a static list shared by the components, so the search is for this
    // component's address rather than for an empty list.
    EXPECT_EQ(
        std::count(LocalizedSprite::LocalizedSprites.begin(), LocalizedSprite::LocalizedSprites.end(), &localized), 0);
}

TEST_F(LocalizedComponents, TheSettingsLanguageButtonShowsTheCurrentFlag) {
    ASSERT_TRUE(Press("SettingManager.UIShow"));
    Advance(0.5);
    Engine::GameObject* button = rt().scene.Find("LanguageBtn");
    ASSERT_TRUE(button);
    const auto* icon = button->FindChild("Icon")->GetComponent<Engine::Image>();
    EXPECT_EQ(icon->sprite, FlagOf(Language::English));
    // The window stays open and the same Image is read again, so the button has to follow the
    // change without being rebuilt.
    TransManager::instance->Changelanguage("Korean");
    EXPECT_EQ(icon->sprite, FlagOf(Language::Korean));
}

TEST_F(LocalizedComponents, AFlagPressSwitchesTheLanguageSavesItAndMovesTheMark) {
    ASSERT_TRUE(Press("SettingManager.UIShow"));
    Advance(0.5);
    ASSERT_TRUE(Press("SettingManager.OpenTrans"));
    Advance(0.5);
    Engine::GameObject& french = Entry("French");
    ASSERT_TRUE(french.GetComponent<Flag>());
    EXPECT_EQ(french.GetComponent<Flag>()->language, Language::French);
    // Clicks the entry's real button, so the path from the press to the saved choice is tested,
    // not just the language call.
    ASSERT_TRUE(Engine::Input::Click(*french.GetComponent<Engine::Button>()));
    EXPECT_EQ(ISILocalization::CurrentLanguage(), Language::French);
    EXPECT_EQ(prefs().GetString("userlanguage", ""), "French");
    EXPECT_TRUE(french.FindChild("Check")->activeSelf());
    EXPECT_FALSE(Entry("English").FindChild("Check")->activeSelf());
    // The entry found above belongs to the run before the restart, so the check after it goes
    // through the static accessor alone.
    Restart();
    EXPECT_EQ(ISILocalization::CurrentLanguage(), Language::French);
}

TEST_F(LocalizedComponents, TheIncomeLineFollowsAChangeAtOnce) {
    // A level-3 jewel on the first slot gives the line an income above zero.
    Place(3, 0);
    MainUIManager::instance->ResetEarningSpeedText();
    const Engine::Text& income = *MainUIManager::instance->earningPerSecTxt;
    const std::string english = income.text;
    ASSERT_EQ(english.substr(english.size() - 4), "/sec");
    // Cuts the four characters of "/sec", so "12/sec" leaves "12" and the German line must read
    // "12/Sek.". The amount has to survive the change; only the unit is translated.
    const std::string figure = english.substr(0, english.size() - 4);
    ASSERT_NE(figure, "0");
    ASSERT_TRUE(ISILocalization::ChangeLanguage(Language::German));
    EXPECT_EQ(income.text, figure + "/Sek.");
}

TEST_F(LocalizedComponents, AnOpenShopsLockedRowsFollowAChangeAtOnce) {
    ASSERT_TRUE(Press("MainUIManager.ShowJewelShop"));
    Advance(0.5);
    const Engine::Text& locked = *JewelShop::instance->JewelCellList.at(3)->unlockTxt;
    ASSERT_EQ(locked.text, JewelShop::UnlockText(3));
    // A copy, since locked refers to the live text that the change rewrites.
    const std::string english = locked.text;
    ASSERT_TRUE(ISILocalization::ChangeLanguage(Language::German));
    // Needed beside the next check: if UnlockText ignored the language, the row would still equal
    // it.
    EXPECT_NE(locked.text, english);
    EXPECT_EQ(locked.text, JewelShop::UnlockText(3));
}

TEST_F(LocalizedComponents, ASoundPlaysItsLanguagesClipOrSaysWhyNot) {
    auto& localized = Holder(Engine::Layer::World).AddComponent<LocalizedAudio>();
    // The runtime exposes its audio through a base type; Current, which tells what is playing, is
    // read from the headless one.
    auto* audio = dynamic_cast<Engine::Headless::HeadlessAudio*>(&rt().audio);
    ASSERT_TRUE(audio);
    struct Case {
        const char* key;
        const char* error;  // empty: the clip plays
    };
    const Case cases[] = {
        {"", "This audio key is null"},
        {"VoiceWelcome", "There is not localized audio with the  keyVoiceWelcome"},
    };
    for (const Case& c : cases) {
        Engine::Log::Clear();
        localized.key = c.key;
        localized.Play();
        EXPECT_TRUE(Logged(c.error)) << c.key;
        EXPECT_FALSE(localized.clip);
        EXPECT_EQ(audio->Current(-1), "");
    }
    // Only the current language's clip plays.
    for (LocalizedLanguage& table : store().LocalizedLanguages())
        if (table.Language() == Language::Spanish)
            table.SetAudio("VoiceWelcome", std::make_shared<Engine::AudioClip>(Engine::AudioClip{"welcome_es"}));
    // The clip now exists, but only in the Spanish table while another language is current, so the
    // key still finds nothing.
    localized.Play();
    EXPECT_FALSE(localized.clip);
    ASSERT_TRUE(ISILocalization::ChangeLanguage(Language::Spanish));
    localized.Play();
    ASSERT_TRUE(localized.clip);
    EXPECT_EQ(audio->Current(-1), "welcome_es");
}

// A row of the missions, the showcase, the shop or the collection reads from the right in Arabic: its picture at the
// right, its texts right of the middle and aligned to the right, every part inside the row; and it turns back for the
// next language.
TEST_F(LocalizedComponents, RowsReadFromTheRightInArabicAndTurnBack) {
    using Quillon::Lustra::MissionManager;
    using Quillon::Lustra::TreasureList;
    const Engine::UiLayout& layout = rt().layout;
    Advance(0.5);
    struct Row {
        const char* name;
        // References to live objects, so the rows are gathered once and measured afresh in each
        // language.
        const Engine::GameObject& row;
        const Engine::GameObject& picture;
        const Engine::Text& text;
    };
    const auto& mission = *MissionManager::instance->MissionList.at(2);
    const auto& treasure = *TreasureList::instance->treasureCellList.at(1);
    const auto& jewel = *JewelShop::instance->JewelCellList.at(0);
    const Row rows[] = {
        {"mission", mission.gameObject(), mission.missionIcon->gameObject(), *mission.missionLable},
        {"treasure", treasure.gameObject(), treasure.treasureIcon->gameObject(), *treasure.bonusTxt},
        {"shop", jewel.gameObject(), jewel.jewelIcon->gameObject(),
         *jewel.earningsRow->FindChild("TxtEarning")->GetComponent<Engine::Text>()},
    };
    // First in Arabic, so the rows are first shown in it; then changes made while the windows are closed.
    for (const char* language : {"arabic", "english", "german", "arabic"}) {
        // English to German checks that a row already turned back is not turned again, and the
        // last Arabic pass that it can be mirrored a second time.
        TransManager::instance->Changelanguage(language);
        MissionManager::instance->UIShow();
        TreasureList::instance->UIShow();
        JewelShop::instance->UIShow();
        JewelCollection::instance->UIShow();
        // Just one frame, so a layout that settles only later fails here.
        rt().Frame(1.0 / 60);  // the first frame the windows show
        const bool fromTheRight = std::string(language) == "arabic";
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.name) + " in " + language);
            const Engine::Rect row = layout.RectOf(r.row), picture = layout.RectOf(r.picture),
                               text = layout.RectOf(r.text.gameObject());
            const float pictureCentre = picture.x + picture.w / 2, textCentre = text.x + text.w / 2;
            // Comparing two truth values tests both directions. In a row from 100 to 500 the
            // middle is 300: a picture centred at 430 is right only in Arabic, one at 170 only in
            // the other languages.
            EXPECT_EQ(pictureCentre > row.x + row.w / 2, fromTheRight);
            EXPECT_EQ(textCentre < pictureCentre, fromTheRight);
            EXPECT_EQ(r.text.align, fromTheRight ? Engine::Text::Align::Right : Engine::Text::Align::Left);
            // Covers the row's direct children, with one unit of tolerance at each edge.
            for (const Engine::GameObject* part : r.row.children()) {
                const Engine::Rect p = layout.RectOf(*part);
                EXPECT_GE(p.x, row.x - 1) << part->name;
                EXPECT_LE(p.x + p.w, row.x + row.w + 1) << part->name;
            }
        }
        // The collection's rows: the first jewel of a row is read first, its picture before its lines.
        const auto& cells = JewelCollection::instance->cells;
        const auto centre = [&](const Engine::GameObject& o) {
            const Engine::Rect r = layout.RectOf(o);
            return r.x + r.w / 2;
        };
        // Relies on the first two cells standing side by side in one row.
        EXPECT_EQ(centre(cells.at(0)->gameObject()) > centre(cells.at(1)->gameObject()), fromTheRight) << language;
        EXPECT_EQ(centre(cells.at(0)->jewelIcon->gameObject()) > centre(cells.at(0)->levelTxt->gameObject()),
                  fromTheRight)
            << language;
        // The windows close before the next pass, so the language changes while they are hidden
        // and the rows must be right when shown again.
        MissionManager::instance->UIHide();
        TreasureList::instance->UIHide();
        JewelShop::instance->UIHide();
        JewelCollection::instance->UIHide();
        Advance(0.5);
    }
}

}  // namespace

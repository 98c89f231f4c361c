// The language store, its tables and key catalogue, and labels that follow the language.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "GameHarness.h"
#include "core/StoredKeys.h"
#include "localization/CompositeFormat.h"
#include "localization/ISILocalization.h"
#include "localization/LanguageTable.h"
#include "localization/Locale.h"
#include "localization/LocalizedString.h"
#include "localization/R3.h"
#include "platform/Graphics.h"

namespace {

using namespace Quillon::Localization;

// Reads in binary mode, so line ends reach the tests as they are on disk. A path that cannot be
// opened gives an empty string, not an error; EveryTableHasEveryKeyWithEnglishPlaceholders asserts
// on that before it parses.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

std::string TablePath(Language language) {
    return std::string(LUSTRA_ASSET_DIR) + "/lang/" + NameOf(language) + ".tsv";
}

// Every "{digits}" of a text, sorted.
std::vector<std::string> Placeholders(const std::string& text) {
    std::vector<std::string> found;
    // The search resumes one character after each '{', not after its '}', so nested braces are
    // looked into. In "{{0}}" the first '{' yields "{0", which is not all digits, and the second
    // yields "0", so "{0}" is found once.
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const size_t close = text.find('}', open);
        const std::string inside = close == std::string::npos ? "" : text.substr(open + 1, close - open - 1);
        // all_of is true for an empty range, so "{}" would count as a placeholder without the
        // emptiness check. The lambda takes unsigned char because isdigit is undefined for the
        // negative values that UTF-8 bytes can have as plain char.
        if (!inside.empty() &&
            std::all_of(inside.begin(), inside.end(), [](unsigned char c) { return std::isdigit(c); }))
            found.push_back(text.substr(open, close - open + 1));
    }
    // Sorted because a translation may put its placeholders in another order. Repeats are kept, so
    // using {0} twice does not equal using it once.
    std::sort(found.begin(), found.end());
    return found;
}

// The table's keys are joined with commas in file order and compared with the catalogue's Names as
// one string, so a key added, removed or moved on one side only fails here.
TEST(LanguageTables, CatalogueMatchesTheEnglishTableInOrder) {
    const auto english = ParseLanguageTable(ReadFile(TablePath(Language::English)));
    std::string names;
    for (const auto& [key, text] : english) names += (names.empty() ? "" : ",") + key;
    // The same count is expected from GetStringMaxRange in ValidateDropsPairsOfUnknownKeys; a new
    // key changes both numbers.
    EXPECT_EQ(english.size(), 198u);
    EXPECT_EQ(R3::strings::Names, names);
    EXPECT_EQ(R3::strings::TitleUnlcoked.key(), "TitleUnlcoked");
    EXPECT_EQ(R3::strings::TextExtraboxDetail.key(), "TextExtraboxDetail");
    EXPECT_EQ(R3::audios::Names, "");
    EXPECT_EQ(R3::sprites::Names, "ImgLanguageFlag");
}

TEST(LanguageTables, EveryTableHasEveryKeyWithEnglishPlaceholders) {
    const auto english = ParseLanguageTable(ReadFile(TablePath(Language::English)));
    // Casting the index to Language relies on the enumerators running from 0 to kLanguageCount - 1
    // without gaps.
    for (int i = 0; i < kLanguageCount; ++i) {
        const auto language = static_cast<Language>(i);
        const std::string raw = ReadFile(TablePath(language));
        ASSERT_FALSE(raw.empty()) << NameOf(language) << " has no table";
        // Checked on the raw text, since the parser drops the header. The match is exact up to the
        // line feed, so a header ending in a carriage return fails too.
        EXPECT_EQ(raw.substr(0, raw.find('\n')), "key\ttext") << NameOf(language);
        const auto table = ParseLanguageTable(raw);
        // Must stop the test on a mismatch: the loop below indexes this table with positions of
        // the English one.
        ASSERT_EQ(table.size(), english.size()) << NameOf(language);
        for (size_t k = 0; k < english.size(); ++k) {
            const auto& [key, text] = table[k];
            EXPECT_EQ(key, english[k].first) << NameOf(language) << " line " << k + 2;
            EXPECT_FALSE(text.empty()) << NameOf(language) << " " << key;
            EXPECT_EQ(Placeholders(text), Placeholders(english[k].second)) << NameOf(language) << " " << key;
        }
    }
}

// The input mixes the cases: a header ending in "\r\n", a backslash followed by n that becomes a
// real line break, and a line without a tab, which gives no pair. Three lines after the header
// therefore leave two pairs.
TEST(LanguageTables, ParsingUnescapesLineBreaksAndSkipsTheHeader) {
    const auto pairs = ParseLanguageTable("key\ttext\r\nA\tone\\ntwo\nbroken line\nB\t{0} x\n");
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0], (std::pair<std::string, std::string>{"A", "one\ntwo"}));
    EXPECT_EQ(pairs[1].second, "{0} x");
}

TEST(Locales, DescriptorsAndLookups) {
    const auto& all = Locale::AllLocales();
    ASSERT_EQ(all.size(), 34u);
    EXPECT_EQ(all.front().Language(), "Bengali");
    EXPECT_EQ(all.back().LanguageCode(), "zh-tw");
    ASSERT_TRUE(Locale::WithName("English"));
    EXPECT_EQ(Locale::WithName("English")->LanguageCode(), "en");
    EXPECT_EQ(Locale::WithName("English")->Informations(), "English : en : ");
    EXPECT_FALSE(Locale::WithName("english")) << "names match exactly";
    // Indonesian is "in" here, not the current ISO 639 code "id"; lookups by language code have to
    // use this form.
    EXPECT_EQ(LanguageExtensions::Code(Language::Indonesian), "in");
    EXPECT_EQ(LanguageExtensions::DisPlayName(Language::ChineseTW), "繁体中文");
    for (int i = 0; i < kLanguageCount; ++i)
        EXPECT_TRUE(LanguageExtensions::ToLocale(static_cast<Language>(i))) << NameOf(static_cast<Language>(i));
    EXPECT_EQ(FlagPictureName(Language::ChineseTW), "flags/chinesetw_flag");
}

TEST(Locales, LanguageNamesParseExactlyOrIgnoringCase) {
    EXPECT_EQ(ParseLanguage("ChineseTW"), Language::ChineseTW);
    // Pins the highest value: with 34 languages counted from 0, the last one is 33, which the
    // loops that cast an index to Language depend on.
    EXPECT_EQ(static_cast<int>(Language::ChineseTW), 33);
    EXPECT_FALSE(ParseLanguage("french"));
    // The second argument turns on matching without regard to case. Even then an unknown or empty
    // name gives no value, not a default language.
    EXPECT_EQ(ParseLanguage("fRENCH", true), Language::French);
    EXPECT_FALSE(ParseLanguage("Klingon", true));
    EXPECT_FALSE(ParseLanguage("", true));
}

TEST(CompositeFormat, FillsPositionalPlaceholders) {
    struct Case {
        const char* pattern;
        std::vector<std::string> arguments;
        const char* expected;
    };
    // Doubled braces come out as single ones without being filled in, an index past the last
    // argument leaves its placeholder as written, and lone braces are plain text. None of these
    // inputs is an error.
    const Case cases[] = {
        {"{0}/sec", {"1.5K"}, "1.5K/sec"},
        {"{1} then {0} and {1}", {"a", "b"}, "b then a and b"},
        {"{{0}} stays", {"x"}, "{0} stays"},
        {"missing {2}", {"x"}, "missing {2}"},
        {"open { and close }", {}, "open { and close }"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatComposite(c.pattern, c.arguments), c.expected) << c.pattern;
}

// Values set into a right-to-left text are isolated, so the renderers keep each one whole; left-to-right texts
// stay as they are.
TEST(CompositeFormat, IsolatesValuesInRightToLeftTexts) {
    struct Case {
        const char* pattern;
        std::vector<std::string> arguments;
        const char* expected;
    };
    // U+2068 opens an isolate and U+2069 closes it. Only values get the pair, and only when the
    // pattern's own first letter is right-to-left: "Lustra" is wrapped in an Arabic pattern
    // although it is Latin itself.
    const Case cases[] = {
        {"ادمج {0} مرة", {"25"}, "ادمج \u206825\u2069 مرة"},
        {"{0} :الدخل", {"200%"}, "\u2068200%\u2069 :الدخل"},  // the first letter decides, not the first value
        {"مدة الغياب: {0} ({1})", {"5:12:33", "11:06:40"}, "مدة الغياب: \u20685:12:33\u2069 (\u206811:06:40\u2069)"},
        {"Merge {0} times", {"25"}, "Merge 25 times"},
        {"{0} ادمج", {"Lustra"}, "\u2068Lustra\u2069 ادمج"},
        {"{0}", {"12"}, "12"},  // nothing to read in either direction
    };
    for (const Case& c : cases) EXPECT_EQ(FormatComposite(c.pattern, c.arguments), c.expected) << c.pattern;
    // An isolated run is passed over when looking for the first letter, so a text that already
    // holds a wrapped Latin value still reads right to left. Without the marks, digits are skipped
    // and the C of "Coins" decides.
    EXPECT_TRUE(ReadsRightToLeft("\u2068Sun Engine\u2069 كنز"));
    EXPECT_FALSE(ReadsRightToLeft("12 Coins كنز"));
}

TEST(LocalizedTables, SettingAKeyTwiceKeepsOnePair) {
    LocalizedLanguage table;
    table.SetString("BtnOk", "OK");
    table.SetString("BtnOk", "Fine");
    ASSERT_EQ(table.LocalizedStrings().size(), 1u);
    EXPECT_EQ(table.GetString("BtnOk"), "Fine");
    EXPECT_FALSE(table.GetString("btnok")) << "keys compare with their letter case";
}

class LocalizationStore : public LustraTest::GameHarness {
protected:
    ISILocalization& store() { return *ISILocalization::InstanceReference; }
    // The shipped table's text, read apart from the store.
    static std::string TextIn(Language language, const std::string& key) {
        // Parses the file anew on each call, so changes a test makes to the store's tables do not
        // reach the expected text.
        for (const auto& [k, text] : ParseLanguageTable(ReadFile(TablePath(language))))
            if (k == key) return text;
        return "";
    }
    // A label in a window that was never shown.
    Engine::Text& HiddenLabel(const std::string& key, Engine::GameObject*& window) {
        // The window is switched off before the label is put into it, so the label is never active
        // until the caller activates the window handed back through the reference.
        window = &rt().scene.Create("TestWindow", rt().canvas);
        window->layer = Engine::Layer::UI;
        window->SetActive(false);
        Engine::GameObject& holder = rt().scene.Create("Label", window);
        holder.layer = Engine::Layer::UI;
        // The Text has to sit beside the LocalizedString:
        // ALabelWithoutATextOfItsKindIsNotRegistered shows that one without it is left out. The
        // key is set before AwakePending runs.
        auto& text = holder.AddComponent<Engine::Text>();
        holder.AddComponent<LocalizedString>().key = key;
        rt().scene.AwakePending();
        return text;
    }
};

TEST_F(LocalizationStore, StartsInEnglishWithEveryLanguageLoaded) {
    EXPECT_EQ(store().LanguageCount(), 34);
    EXPECT_TRUE(ISILocalization::IsInitialized());
    EXPECT_EQ(ISILocalization::CurrentLanguage(), Language::English);
    EXPECT_EQ(ISILocalization::GetValueOf("AppName"), "Lustra");
    EXPECT_EQ(std::string(R3::strings::TxtSound), TextIn(Language::English, "TxtSound"));
    // The empty fallback makes this fail if the start did not write the language to the
    // preferences.
    EXPECT_EQ(
        prefs().GetString(Quillon::Lustra::StoredKeys::NameOf(Quillon::Lustra::StoredKeys::applicationLanguage), ""),
        "English");
}

// A start reads the table of the language it shows, and another table only when its language is chosen, exactly as
// its file has it.
TEST_F(LocalizationStore, ATableIsReadWhenItsLanguageIsFirstShown) {
    for (const LocalizedLanguage& table : store().LocalizedLanguages())
        EXPECT_EQ(table.TextsRead(), table.Language() == Language::English) << NameOf(table.Language());
    ASSERT_TRUE(ISILocalization::ChangeLanguage(Language::Thai));
    const auto& tables = store().LocalizedLanguages();
    const auto thai = std::find_if(tables.begin(), tables.end(),
                                   [](const LocalizedLanguage& t) { return t.Language() == Language::Thai; });
    ASSERT_NE(thai, tables.end());
    EXPECT_TRUE(thai->TextsRead());
    EXPECT_EQ(thai->LocalizedStrings(), ParseLanguageTable(ReadFile(TablePath(Language::Thai))));
    // Two, because the English table stays read after the change to Thai.
    EXPECT_EQ(std::count_if(tables.begin(), tables.end(), [](const LocalizedLanguage& t) { return t.TextsRead(); }), 2);
}

TEST_F(LocalizationStore, MissingKeysHaveNoTextAndNoFallback) {
    EXPECT_FALSE(ISILocalization::GetValueOf("NoSuchKey"));
    EXPECT_FALSE(ISILocalization::GetFormatedValueOf("NoSuchKey", {"1"}));
    EXPECT_FALSE(ISILocalization::GetValueOf("btnok"));
    // A key only English has is not shown in English while French is current.
    store().LocalizedLanguages()[1].LocalizedStrings().erase(
        store().LocalizedLanguages()[1].LocalizedStrings().begin());
    ASSERT_TRUE(ISILocalization::ChangeLanguage(Language::French));
    // Holds only while the table at index 1 is the French one and AppName is its first pair, since
    // that is the pair erased above.
    EXPECT_FALSE(ISILocalization::GetValueOf("AppName"));
    std::string level = TextIn(Language::French, "TxtLevelNum");
    // The expected text is the shipped French one with its three characters "{0}" replaced by "7".
    // If the placeholder were absent, find would return npos and replace would throw.
    EXPECT_EQ(ISILocalization::GetFormatedValueOf("TxtLevelNum", {"7"}), level.replace(level.find("{0}"), 3, "7"));
}

TEST_F(LocalizationStore, ChangingToALanguageWithoutATableFailsAndTheNextLookupIsInTheDefault) {
    auto& tables = store().LocalizedLanguages();
    // Taking Thai out of the store is what makes the later change to it fail. The label is first
    // shown in German, so a wrong refresh would be visible.
    std::erase_if(tables, [](const LocalizedLanguage& t) { return t.Language() == Language::Thai; });
    ASSERT_TRUE(ISILocalization::ChangeLanguage(Language::German));
    Engine::GameObject* window = nullptr;
    Engine::Text& label = HiddenLabel("TxtMusic", window);
    window->SetActive(true);
    Advance(0.05);
    const std::string german = TextIn(Language::German, "TxtMusic");
    ASSERT_EQ(label.text, german);
    int notices = 0;
    // Added after the change to German, so the count covers only what follows.
    ISILocalization::onLanguageChanged.push_back([&notices] { ++notices; });

    EXPECT_FALSE(ISILocalization::ChangeLanguage(Language::Thai));
    EXPECT_EQ(label.text, german) << "no refresh was sent";
    EXPECT_EQ(notices, 0);
    // This lookup itself switches the store back to English, so the order matters: the checks that
    // nothing was refreshed come before it, and those for the new label text and the single notice
    // come after.
    EXPECT_EQ(ISILocalization::GetValueOf("TxtMusic"), TextIn(Language::English, "TxtMusic"))
        << "the default language came back";
    EXPECT_EQ(label.text, TextIn(Language::English, "TxtMusic")) << "and the labels followed it";
    EXPECT_EQ(notices, 1);
    // The list belongs to the class and outlives this test, while the callback refers to the local
    // counter; left in place, it would write to a dead variable on the next change.
    ISILocalization::onLanguageChanged.clear();
}

TEST_F(LocalizationStore, TheDefaultLanguageComesFromItsOwnPreference) {
    prefs().SetString(Quillon::Lustra::StoredKeys::NameOf(Quillon::Lustra::StoredKeys::defaultLanguage), "Japanese");
    EXPECT_EQ(ISILocalization::DefaultLanguage(), Language::Japanese);
    // A name that is no language falls back to English. The preference is read on each call, so
    // the new value counts without a restart.
    prefs().SetString(Quillon::Lustra::StoredKeys::NameOf(Quillon::Lustra::StoredKeys::defaultLanguage), "Elvish");
    EXPECT_EQ(ISILocalization::DefaultLanguage(), Language::English);
}

TEST_F(LocalizationStore, LabelsFollowEveryChangeAndWindowsOpenedLaterStartCurrent) {
    Engine::GameObject* window = nullptr;
    Engine::Text& label = HiddenLabel("TxtSound", window);
    // The language changes while the window is still hidden, so the label must pick up Spanish
    // when it is activated. The change to Korean then reaches the visible label at once, with no
    // Advance in between.
    ASSERT_TRUE(ISILocalization::ChangeLanguage(Language::Spanish));
    window->SetActive(true);
    Advance(0.05);
    EXPECT_EQ(label.text, TextIn(Language::Spanish, "TxtSound"));
    ISILocalization::ChangeLanguage(Language::Korean);
    EXPECT_EQ(label.text, TextIn(Language::Korean, "TxtSound"));
}

TEST_F(LocalizationStore, ALabelWithoutATextOfItsKindIsNotRegistered) {
    // The holder sits on the canvas and is active, so the missing Text is the only thing that can
    // keep the label out of the list.
    Engine::GameObject& holder = rt().scene.Create("Bare", rt().canvas);
    holder.layer = Engine::Layer::UI;
    auto& localized = holder.AddComponent<LocalizedString>();
    localized.key = "TxtSound";
    rt().scene.AwakePending();
    Advance(0.05);
    EXPECT_EQ(
        std::count(LocalizedString::LocalizedStrings.begin(), LocalizedString::LocalizedStrings.end(), &localized), 0);
}

TEST_F(LocalizationStore, ValidateDropsPairsOfUnknownKeys) {
    store().LocalizedLanguages()[0].SetString("Stray", "x");
    store().Validate();
    EXPECT_FALSE(store().LocalizedLanguages()[0].GetString("Stray"));
    // A known key in the same table must survive, or a Validate that emptied the table would pass
    // as well.
    EXPECT_TRUE(store().LocalizedLanguages()[0].GetString("BtnOk"));
    EXPECT_EQ(store().GetStringMaxRange(), 198);
}

}  // namespace

// The settings window, the audio switches, the language picker and the deployment's addresses.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include "GameHarness.h"
#include "RecordingOpener.h"
#include "app/Driver.h"
#include "economy/UIManager.h"
#include "localization/ISILocalization.h"
#include "platform/AddressOpener.h"
#include "platform/DeploymentSettings.h"
#include "platform/Graphics.h"
#include "platform/Services.h"
#include "platform/desktop/XdgAddressOpener.h"
#include "services/MusicManager.h"
#include "services/SettingManager.h"
#include "services/SoundManager.h"
#include "services/TipsManager.h"
#include "services/TransManager.h"

namespace {

using LustraTest::RecordingOpener;
using Quillon::Localization::ISILocalization;
using Quillon::Localization::Language;
using Quillon::Lustra::MusicManager;
using Quillon::Lustra::SettingManager;
using Quillon::Lustra::SoundManager;
using Quillon::Lustra::TipsManager;
using Quillon::Lustra::TransManager;

// Sets the locale environment for one test and puts the old one back.
class DeviceLanguage {
public:
    // Keeps the old values before clearing all three names. LC_ALL and LC_MESSAGES outrank LANG in
    // the usual locale lookup, so LANG decides the language only once both are gone.
    explicit DeviceLanguage(const char* lang) {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // The value is copied into a string before unsetenv, since the pointer from getenv may
            // not outlive a change to the environment. An unset variable is kept as nullopt, which
            // differs from one set to an empty text.
            saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        setenv("LANG", lang, 1);
    }
    // Puts back each variable by its index in kNames. One that was unset before is unset again
    // rather than left empty, so later tests see the environment they would have had without this
    // object.
    ~DeviceLanguage() {
        for (size_t i = 0; i < std::size(kNames); ++i)
            if (saved[i])
                setenv(kNames[i], saved[i]->c_str(), 1);
            else
                unsetenv(kNames[i]);
    }

private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // Runs parallel to kNames: entry i holds the former value of kNames[i], or nullopt if it was
    // not set.
    std::vector<std::optional<std::string>> saved;
};

class Settings : public LustraTest::GameHarness {
protected:
    // The manager is read through its instance pointer at each call and not kept, so the helpers
    // still reach the current one after a Restart.
    SettingManager& settings() { return *SettingManager::instance; }
    // Counts over the whole list of played sounds, not since the last call. A test takes a count
    // first and compares later ones with it.
    size_t Clicks() {
        const auto& played = SoundManager::instance->played;
        return static_cast<size_t>(std::count(played.begin(), played.end(), "PlayButtonSound"));
    }
    // Follows the window's objects by name, so renaming Panel, Header or Title in the window
    // breaks the tests that read the title.
    Engine::Text& TitleLabel() {
        return *settings()
                    .UIObj->FindChild("Panel")
                    ->FindChild("Header")
                    ->FindChild("Title")
                    ->GetComponent<Engine::Text>();
    }
};

TEST_F(Settings, SoundSwitchSavesAtOnceAndClicksOnlyWhenTurnedOn) {
    ASSERT_TRUE(Press("SettingManager.UIShow"));
    // Taken after the window has opened, because opening it clicks too. The checks below count
    // from here.
    const size_t opened = Clicks();
    EXPECT_GE(opened, 1u) << "the window opens with a click";
    ASSERT_TRUE(Press("SettingManager.BtnSound"));
    // The default handed to GetInt is the opposite of the value expected, so a key that was never
    // written fails the check instead of passing by its default. The other switch checks do the
    // same.
    EXPECT_EQ(prefs().GetInt("Sound", 1), 0);
    EXPECT_TRUE(SoundManager::instance->IsMuted);
    EXPECT_EQ(settings().soundBtn->sprite, settings().soundoff);
    EXPECT_EQ(Clicks(), opened) << "turning sound off is silent";
    ASSERT_TRUE(Press("SettingManager.BtnSound"));
    EXPECT_EQ(prefs().GetInt("Sound", 0), 1);
    EXPECT_EQ(Clicks(), opened + 1);
    EXPECT_EQ(settings().soundBtn->sprite, settings().soundon);
}

TEST_F(Settings, TheThreeSwitchesSurviveARestart) {
    int cancelled = 0;
    // Counts the calls instead of cancelling anything. All three switches are pressed below, and a
    // count of 1 shows that the sound and music switches leave reminders alone.
    settings().CancelPendingReminders = [&cancelled] { ++cancelled; };
    ASSERT_TRUE(Press("SettingManager.UIShow"));
    Advance(0.5);
    for (const char* handler : {"SettingManager.BtnSound", "SettingManager.BtnMusic", "SettingManager.BtnNotice"})
        ASSERT_TRUE(Press(handler)) << handler;
    EXPECT_EQ(cancelled, 1) << "pending reminders go when notifications are turned off";
    Restart();
    for (const char* key : {"Sound", "Music", "Notice"}) EXPECT_EQ(prefs().GetInt(key, 1), 0) << key;
    EXPECT_TRUE(SoundManager::instance->IsMuted);
    EXPECT_TRUE(MusicManager::instance->IsMuted);
    // The manager's flag and the audio source's own mute are checked apart, since a start that
    // restores only the flag would still be heard.
    EXPECT_TRUE(MusicManager::instance->audioSource->mute());
    EXPECT_EQ(settings().soundBtn->sprite, settings().soundoff);
    EXPECT_EQ(settings().musicBtn->sprite, settings().musicoff);
    EXPECT_EQ(settings().noticeBtn->sprite, settings().noticeoff);

    int cancelledAgain = 0;
    // A new counter on the manager in use after the restart; the hook set above was given to the
    // one before it.
    settings().CancelPendingReminders = [&cancelledAgain] { ++cancelledAgain; };
    // The window has not been opened since the restart, so the handlers are called directly
    // instead of being pressed.
    settings().BtnNotice();
    settings().BtnMusic();
    EXPECT_EQ(cancelledAgain, 0) << "turning reminders on schedules and cancels nothing";
    EXPECT_EQ(prefs().GetInt("Notice", 0), 1);
    EXPECT_EQ(settings().noticeBtn->sprite, settings().noticeon);
    EXPECT_FALSE(MusicManager::instance->IsMuted);
    EXPECT_EQ(prefs().GetInt("Music", 0), 1);
}

TEST_F(Settings, TheWindowSlidesInBlocksTheBoardAndClosesAgain) {
    ASSERT_TRUE(Press("SettingManager.UIShow"));
    EXPECT_TRUE(settings().UIObj->activeSelf());
    EXPECT_TRUE(Quillon::Lustra::UIManager::instance->blockTapJewel());
    // Half a second is enough for the slide to end; x = 0 is the panel's resting place. The same
    // wait after UIHide lets the window slide out before it is expected to be inactive.
    Advance(0.5);
    EXPECT_FLOAT_EQ(settings().UIObj->FindChild("Panel")->localPosition.x, 0);
    ASSERT_TRUE(Press("SettingManager.UIHide"));
    Advance(0.5);
    EXPECT_FALSE(settings().UIObj->activeSelf());
    EXPECT_FALSE(Quillon::Lustra::UIManager::instance->blockTapJewel());
}

TEST_F(Settings, TheChosenLanguageIsKeptAcrossARestart) {
    ASSERT_TRUE(Press("SettingManager.UIShow"));
    ASSERT_TRUE(Press("SettingManager.OpenTrans"));
    Advance(0.5);
    EXPECT_TRUE(TransManager::instance->UIObj->activeSelf());
    EXPECT_FALSE(settings().UIObj->activeSelf());
    Engine::Button* french = TransManager::instance->TransList->FindChild("French")->GetComponent<Engine::Button>();
    ASSERT_TRUE(Engine::Input::Click(*french));
    EXPECT_EQ(ISILocalization::CurrentLanguage(), Language::French);
    EXPECT_EQ(prefs().GetString("userlanguage", ""), "French");
    Restart();
    EXPECT_EQ(ISILocalization::CurrentLanguage(), Language::French);
    ASSERT_TRUE(Press("SettingManager.UIShow"));
    Advance(0.1);
    // Compared with the table's own entry, so the test does not depend on the wording of the
    // translation. The next check is needed because an empty entry shown as an empty title would
    // pass this one.
    EXPECT_EQ(TitleLabel().text, ISILocalization::GetValueOf("TitleSetting"));
    EXPECT_NE(TitleLabel().text, "");
}

TEST_F(Settings, NamesAreParsedWithoutRegardToCaseAndSavedAsGiven) {
    // The odd spelling goes into the preferences unchanged, so the start after Restart has to
    // parse it without regard to case as well, not just the call made here.
    TransManager::instance->Changelanguage("gERMAN");
    EXPECT_EQ(ISILocalization::CurrentLanguage(), Language::German);
    EXPECT_EQ(prefs().GetString("userlanguage", ""), "gERMAN");
    Restart();
    EXPECT_EQ(ISILocalization::CurrentLanguage(), Language::German);
}

TEST_F(Settings, ASavedNameThatIsNoLanguageLeavesTheLanguageAlone) {
    // Written straight into the preferences, past the picker. The start falls back to English but
    // does not overwrite the unknown name.
    prefs().SetString("userlanguage", "Klingon");
    Restart();
    EXPECT_EQ(ISILocalization::CurrentLanguage(), Language::English);
    EXPECT_EQ(prefs().GetString("userlanguage", ""), "Klingon");
}

TEST_F(Settings, AFreshInstallStartsInTheDevicesLanguageWhenThePickerOffersIt) {
    struct Case {
        const char* locale;
        Language language;
        const char* saved;
    };
    // The language that was settled on is saved, even when it is the fallback: el_GR and C both
    // start in English and store "English", not the device's locale.
    const Case cases[] = {{"fr_FR.UTF-8", Language::French, "French"},
                          {"zh_TW.UTF-8", Language::ChineseTW, "ChineseTW"},
                          {"el_GR.UTF-8", Language::English, "English"},
                          {"C", Language::English, "English"}};
    for (const Case& c : cases) {
        // Must be made before Reinstall, whose fresh start reads the locale. It goes out of scope
        // at the end of each round, so the next case starts from the real environment.
        const DeviceLanguage device(c.locale);
        Reinstall();
        EXPECT_EQ(ISILocalization::CurrentLanguage(), c.language) << c.locale;
        EXPECT_EQ(prefs().GetString("userlanguage", ""), c.saved) << c.locale;
    }
}

TEST_F(Settings, TamilAndThaiEntriesAreSwitchedOnAtStart) {
    for (const char* name : {"Tamil", "Thai", "English", "ChineseTW"})
        EXPECT_TRUE(TransManager::instance->TransList->FindChild(name)->activeSelf()) << name;
    // Counts every entry of the picker, so a language added to or taken from the list needs this
    // number changed too.
    EXPECT_EQ(TransManager::instance->TransList->childCount(), 34u);
}

TEST_F(Settings, TheMakersPagesOpenFromTheDeploymentSettings) {
    // Stands in for the desktop's opener, so that the presses record addresses instead of opening
    // pages.
    RecordingOpener opener;
    Engine::AddressOpener* const desktop = rt().services.addresses;
    rt().services.addresses = &opener;
    // The order matters: the first handler's address is the one compared with more_games below.
    // The loop uses EXPECT, not ASSERT, because an early return would leave the services pointing
    // at the local opener.
    for (const char* handler :
         {"SettingManager.More", "SettingManager.Facebook", "SettingManager.Twitter", "SettingManager.Tiktok"}) {
        // Switched on anew for each press, so that no press depends on what the one before it did
        // to the window.
        settings().UIObj->SetActive(true);
        EXPECT_TRUE(Press(handler)) << handler;
    }
    // Put back before the first ASSERT below, which may return from the test and destroy the local
    // opener.
    rt().services.addresses = desktop;
    ASSERT_EQ(opener.opened.size(), 4u);
    for (const std::string& address : opener.opened) EXPECT_TRUE(Engine::IsWebAddress(address)) << address;
    EXPECT_EQ(opener.opened[0], settings().deployment.Get("more_games"));
}

TEST(Addresses, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* address;
        bool opened;
    };
    const Case cases[] = {
        {"https://quillon.games/games", true},
        {"http://example.org/a?b=c", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///local", false},
        {"HTTPS://upper.case", false},
        {"https://a.b/ --new-window", false},
        {"https://a.b/\nrm", false},
        {"-https://a.b", false},
        {"", false},
    };
    Engine::Desktop::XdgAddressOpener desktop;
    for (const Case& c : cases) {
        EXPECT_EQ(Engine::IsWebAddress(c.address), c.opened) << c.address;
        // Only refused addresses are handed to the real opener, since an accepted one could start
        // a browser on the machine running the tests.
        if (!c.opened) {
            EXPECT_FALSE(desktop.Open(c.address)) << c.address;
        }
    }
}

TEST(Deployment, SettingsFileLines) {
    const auto settings = Engine::DeploymentSettings::Parse(
        "# comment\n; also a comment\n\nmore_games = https://a.b/c?d=e\n  facebook=https://f.g  \nbroken line\n");
    EXPECT_EQ(settings.Get("more_games"), "https://a.b/c?d=e");
    EXPECT_EQ(settings.Get("facebook"), "https://f.g");
    EXPECT_EQ(settings.Get("broken line"), "");
    EXPECT_EQ(settings.Get("twitter"), "");
}

}  // namespace

namespace {

// The driver's view of the same: `lang` as the picker, `sounds` and `tips` as lists of this run.
class ServiceCommands : public LustraTest::GameHarness {
protected:
    // Feeds the script's lines to the driver on the running game and returns what they printed.
    // Messages sent to err are dropped, so a failure shows only in ok. Each call has its own
    // context, and what lasts between calls is the state of the game.
    std::string Run(const std::string& script, bool& ok) {
        std::ostringstream out, err;
        Quillon::Lustra::DriverContext context{*game, out, err};
        std::istringstream lines(script);
        ok = Quillon::Lustra::RunScript(context, lines);
        return out.str();
    }
};

TEST_F(ServiceCommands, LangSwitchesAndSurvivesARestartSoundsAndTipsListThisRun) {
    bool ok = false;
    // With no coins the purchase must fail, which gives exactly one click and one tip to list.
    data().coins = 0;
    const std::string out = Run("advance 1.5\nlang french\npress MainUIManager.BtnBuyStone\nsounds\ntips\n", ok);
    EXPECT_TRUE(ok);
    // Read after the script has switched to French, because the tip is expected in that language.
    const std::string tip = *ISILocalization::GetValueOf("TipsNeedMoreCoins");
    EXPECT_EQ(out, "PlayButtonSound\n" + tip + "\n") << "nothing bought: a click, no spending";
    Restart();
    EXPECT_EQ(ISILocalization::CurrentLanguage(), Language::French);
    EXPECT_EQ(Run("sounds\ntips\n", ok), "") << "both lists start empty in a new run";
    Run("lang Klingon\n", ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(ISILocalization::CurrentLanguage(), Language::French);
}

// The entries the picker marks as the current language: gold card and check mark, each read on its own.
std::vector<std::string> MarkedEntries() {
    std::vector<std::string> marked;
    for (const Engine::GameObject* entry : TransManager::instance->TransList->children()) {
        const bool gold = entry->GetComponent<Engine::Image>()->color == TransManager::instance->currentColor;
        const bool check = entry->FindChild("Check")->activeSelf();
        // An entry with only one of the two signs gets a suffix, so it never equals the plain name
        // a test expects. Since tests compare the whole list, a second marked entry fails them
        // too.
        if (gold || check) marked.push_back(entry->name + (gold && check ? "" : " (half marked)"));
    }
    return marked;
}

TEST_F(ServiceCommands, ThePickerMarksTheCurrentLanguageAfterEverySwitch) {
    bool ok = false;
    Run("advance 1.5\npress SettingManager.UIShow\npress SettingManager.OpenTrans\nadvance 0.5\n", ok);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(TransManager::instance->UIObj->activeSelf());
    // Were the two colours the same, entries in the ordinary colour would read as gold as well,
    // and the checks on the mark would mean nothing.
    EXPECT_NE(TransManager::instance->currentColor, TransManager::instance->otherColor);
    EXPECT_EQ(MarkedEntries(), std::vector<std::string>{"English"});
    // The cases build on one another in this order: the failed "lang Klingon" expects Thai only
    // because the line before it switched to Thai.
    const struct {
        const char* command;
        const char* marked;
    } cases[] = {{"lang german", "German"},
                 {"lang THAI", "Thai"},
                 {"lang Klingon", "Thai"},  // no language: the mark stays with the language still in use
                 {"lang chinesetw", "ChineseTW"},
                 {"lang English", "English"}};
    for (const auto& c : cases) {
        // The result in ok is not checked here, as one of the commands is meant to fail.
        Run(std::string(c.command) + "\n", ok);
        EXPECT_EQ(MarkedEntries(), std::vector<std::string>{c.marked}) << c.command;
    }
    // A press on an entry marks it too, and the mark is there when the picker opens after a restart.
    ASSERT_TRUE(
        Engine::Input::Click(*TransManager::instance->TransList->FindChild("Welsh")->GetComponent<Engine::Button>()));
    EXPECT_EQ(MarkedEntries(), std::vector<std::string>{"Welsh"});
    Restart();
    Run("press SettingManager.UIShow\npress SettingManager.OpenTrans\n", ok);
    EXPECT_EQ(MarkedEntries(), std::vector<std::string>{"Welsh"});
}

// The browser brings most language tables while the game plays. A start in a language still on its way shows
// English, and the language once its table is here; a pick of one is kept and marked at once, and shown on arrival.
TEST_F(Settings, ALanguageStillOnItsWayIsKeptAndMarkedAtOnceAndShownWhenItArrives) {
    // Names of the tables still on their way. The predicate below holds a share of the set, so it
    // stays valid if it is called after this test's body has ended, and changing the set here
    // changes its answer at once.
    const auto held = std::make_shared<std::set<std::string>>();
    // Answers true while the table at this path has yet to arrive: with "French" in the set, a
    // path ending in "/lang/French.tsv" is held back and all others are not.
    arriving = [held](const std::string& path) {
        return std::any_of(held->begin(), held->end(),
                           [&path](const std::string& name) { return path.ends_with("/lang/" + name + ".tsv"); });
    };
    prefs().SetString("userlanguage", "French");
    prefs().SetString("___DEFAULT_LANGUAGE_PREF___", "French");  // the language the start shows first, were it here
    *held = {"French", "German"};
    // The set is filled before the restart, so the start already finds the French table missing.
    Restart();
    EXPECT_EQ(ISILocalization::CurrentLanguage(), Language::English);
    const std::optional<std::string> english = ISILocalization::GetValueOf("TitleSetting");
    // The mark follows the language chosen, not the one on screen: French is marked while English
    // is still shown.
    EXPECT_EQ(MarkedEntries(), std::vector<std::string>{"French"});
    Advance(1);
    EXPECT_EQ(ISILocalization::CurrentLanguage(), Language::English) << "not before the table is here";
    // Taking the name out is the table's arrival. No call tells the game of it; it has to notice
    // by itself during the short advance that follows.
    held->erase("French");
    Advance(0.1);
    EXPECT_EQ(ISILocalization::CurrentLanguage(), Language::French);
    ASSERT_TRUE(Press("SettingManager.UIShow"));
    Advance(0.1);
    EXPECT_EQ(TitleLabel().text, ISILocalization::GetValueOf("TitleSetting"));
    EXPECT_NE(TitleLabel().text, english) << "the French table as it arrived";
    EXPECT_NE(TitleLabel().text, "");
    // Kept to compare with the German title at the end. It is read now because GetValueOf answers
    // in the language shown at the time of the call.
    const std::optional<std::string> french = ISILocalization::GetValueOf("TitleSetting");

    ASSERT_TRUE(Press("SettingManager.OpenTrans"));
    Advance(0.5);
    ASSERT_TRUE(
        Engine::Input::Click(*TransManager::instance->TransList->FindChild("German")->GetComponent<Engine::Button>()));
    EXPECT_EQ(prefs().GetString("userlanguage", ""), "German") << "the pick is kept at once";
    EXPECT_EQ(MarkedEntries(), std::vector<std::string>{"German"});
    EXPECT_EQ(ISILocalization::CurrentLanguage(), Language::French);
    // A second pick before the first arrives takes its place.
    ASSERT_TRUE(
        Engine::Input::Click(*TransManager::instance->TransList->FindChild("Thai")->GetComponent<Engine::Button>()));
    EXPECT_EQ(ISILocalization::CurrentLanguage(), Language::Thai) << "a table that is here is shown at once";
    // German is picked again because the pick of Thai took the place of the first one. Without
    // this, the arrival below would have nothing to switch to.
    ASSERT_TRUE(
        Engine::Input::Click(*TransManager::instance->TransList->FindChild("German")->GetComponent<Engine::Button>()));
    held->clear();
    Advance(0.1);
    EXPECT_EQ(ISILocalization::CurrentLanguage(), Language::German);
    EXPECT_EQ(MarkedEntries(), std::vector<std::string>{"German"});
    EXPECT_NE(TitleLabel().text, french);
    EXPECT_EQ(TitleLabel().text, ISILocalization::GetValueOf("TitleSetting"));
}

}  // namespace

namespace {

// A pick whose table is still on its way tells the player so, in the language still shown; a pick shown at once and
// the table's arrival tell nothing.
TEST_F(Settings, APickStillOnItsWayIsToldInTheLanguageShown) {
    const auto held = std::make_shared<std::set<std::string>>();
    arriving = [held](const std::string& path) {
        return std::any_of(held->begin(), held->end(),
                           [&path](const std::string& name) { return path.ends_with("/lang/" + name + ".tsv"); });
    };
    *held = {"German", "Korean"};
    // The harness starts the game before the test's body runs, so it takes a restart for the held
    // tables to count from the start.
    Restart();
    ASSERT_TRUE(Press("SettingManager.UIShow"));
    ASSERT_TRUE(Press("SettingManager.OpenTrans"));
    Advance(0.5);
    // Each case starts from the language the one before it left on screen. Korean therefore
    // expects Thai to stay, and the tip to be in Thai. The last pick, English, also takes the
    // place of the Korean one still waiting.
    const struct {
        const char* pick;
        Language shown;  // after the pick
        bool told;
    } cases[] = {{"German", Language::English, true},
                 {"Thai", Language::Thai, false},
                 {"Korean", Language::Thai, true},
                 {"English", Language::English, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pick);
        // Read before the click, since a pick shown at once changes the language this text comes
        // in.
        const std::optional<std::string> before = ISILocalization::GetValueOf("TipLanguageOnItsWay");
        // A reference to the live list, which grows with the click, so its size is copied below to
        // tell whether a tip was added.
        const std::vector<std::string>& shown = TipsManager::instance->shown;
        const size_t tips = shown.size();
        ASSERT_TRUE(Engine::Input::Click(
            *TransManager::instance->TransList->FindChild(c.pick)->GetComponent<Engine::Button>()));
        Advance(3);  // the tip is shown and gone before the next pick
        EXPECT_EQ(ISILocalization::CurrentLanguage(), c.shown);
        ASSERT_EQ(shown.size(), tips + (c.told ? 1 : 0));
        if (c.told) {
            ASSERT_TRUE(before.has_value());
            EXPECT_EQ(shown.back(), *before) << "in the language shown before the pick";
            EXPECT_NE(*before, "");
        }
    }
    // The pick still on its way, German again, then its arrival: shown by itself, with no second tip.
    ASSERT_TRUE(
        Engine::Input::Click(*TransManager::instance->TransList->FindChild("German")->GetComponent<Engine::Button>()));
    Advance(3);
    // Counted after the pick's own tip, so only a tip caused by the arrival could change the
    // number.
    const size_t tips = TipsManager::instance->shown.size();
    // Lets Korean arrive together with German. Korean was picked earlier but replaced since, so
    // German is the one that must show.
    held->clear();
    Advance(3);
    EXPECT_EQ(ISILocalization::CurrentLanguage(), Language::German);
    EXPECT_EQ(TipsManager::instance->shown.size(), tips);
}

}  // namespace

/*
 * Builds the settings window, the language picker, and the music and analytics managers. The
 * deployment file is read into SettingManager along the way, and other builders later take links
 * and ids from it. Presses in the settings window go to SettingManager, apart from sharing, which
 * looks up its service when pressed. In the picker a press goes to the entry's Flag, which has a
 * callback to TransManager.
 */
#include <array>

#include "core/WindowAnimeManager.h"
#include "economy/UIManager.h"
#include "localization/Flag.h"
#include "localization/Language.h"
#include "localization/LocalizedSprite.h"
#include "localization/LocalizedString.h"
#include "localization/R3.h"
#include "platform/Services.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"
#include "scene/WindowKit.h"
#include "services/AnalyticsManager.h"
#include "services/MusicManager.h"
#include "services/SettingManager.h"
#include "services/ShareManager.h"
#include "services/TransManager.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;
namespace W = WindowKit;

namespace {

using WindowKit::kInk;

// Makes the four round switches from one table and gives the settings an on and an off picture for
// each. A new switch needs a row in the table, a higher count in both the Row and the loop, and
// its own pair of pictures.
void BuildSwitches(SettingManager& s, Engine::GameObject& panel) {
    struct Switch {
        const char* name;
        Handler press;
        // A pointer to member, so a table row can name the field of the settings that will receive
        // its icon before that icon exists.
        Engine::Image* SettingManager::*image;
    };
    const Switch switches[] = {{"SoundBtn", LUSTRA_HANDLER(SettingManager, s, BtnSound), &SettingManager::soundBtn},
                               {"MusicBtn", LUSTRA_HANDLER(SettingManager, s, BtnMusic), &SettingManager::musicBtn},
                               {"NoticeBtn", LUSTRA_HANDLER(SettingManager, s, BtnNotice), &SettingManager::noticeBtn},
                               {"MotionBtn", LUSTRA_HANDLER(SettingManager, s, BtnMotion), &SettingManager::motionBtn}};
    const W::Row row{4, 200};
    for (int i = 0; i < 4; ++i) {
        const Switch& sw = switches[i];
        Engine::GameObject& button = Ui(sw.name, panel, {180, 180}, {0.5f, 1}, {row.At(i), -270});
        UiImage(button, "btn_round", true);
        // The field gets the icon and not the round plate under it, so changing the picture leaves
        // the plate as it is.
        s.*sw.image = &UiImage(Ui("Icon", button, {132, 132}), "");
        UiButton(button, sw.press);
    }
    s.soundon = Picture("icon_sound_on");
    s.soundoff = Picture("icon_sound_off");
    s.musicon = Picture("icon_music_on");
    s.musicoff = Picture("icon_music_off");
    s.noticeon = Picture("icon_notice_on");
    s.noticeoff = Picture("icon_notice_off");
    s.motionon = Picture("icon_motion_on");
    s.motionoff = Picture("icon_motion_off");
}

// A wide picture button of the settings.
Engine::GameObject& WideButton(const std::string& name, Engine::GameObject& panel, float y, const std::string& picture,
                               Handler handler) {
    return W::PictureButton(name, panel, {640, 130}, {0.5f, 0.5f}, {0, y}, picture, std::move(handler));
}

// Adds the wide buttons, the social row and BtnUmp. Some of them are looked up again by name
// afterwards, so LanguageBtn, RateBtn and ShareBtn have to be renamed in the table and in the
// lookup together.
void BuildLinks(SettingManager& s, Engine::GameObject& panel) {
    struct Wide {
        const char* name;
        float y;
        const char* picture;
        const char* icon;
        const char* key;
        Handler press;
    };
    // The heights go down in steps of 145 (70, -75, -220); with buttons 130 high that leaves a gap
    // of 15.
    const Wide wides[] = {
        {"LanguageBtn", 70, "btn_blue", "", "TxtLanguage", LUSTRA_HANDLER(SettingManager, s, OpenTrans)},
        {"MoreBtn", -75, "btn_purple", "icon_more", "TxtMoregame", LUSTRA_HANDLER(SettingManager, s, More)},
        {"RateBtn", -220, "btn_orange", "icon_rate", "TxtRateUs", LUSTRA_HANDLER(SettingManager, s, OpenRate)}};
    for (const Wide& wide : wides) {
        Engine::GameObject& button = WideButton(wide.name, panel, wide.y, wide.picture, wide.press);
        // The language row gets an Icon child like the others, since the flag is put into it after
        // the loop.
        UiImage(Ui("Icon", button, {96, 96}, {0, 0.5f}, {70, 4}), wide.icon);
        W::KeyLabel(wide.key, button, {460, 100}, {0.5f, 0.5f}, {40, 4}, 52);
    }
    // The language button carries the current language's flag, so a player lost in a foreign script finds it.
    Engine::GameObject& flag = *panel.FindChild("LanguageBtn")->FindChild("Icon");
    flag.size = {96, 72};  // a flag is 4:3
    flag.AddComponent<Localization::LocalizedSprite>().key = Localization::R3::sprites::ImgLanguageFlag;
    s.RateBtn = panel.FindChild("RateBtn");

    // The maker's social pages: round buttons that carry the networks' own marks, and the invitation to friends.
    struct Social {
        const char* name;
        const char* icon;
        Handler open;
    };
    const Social socials[] = {
        {"FacebookBtn", "icon_facebook", LUSTRA_HANDLER(SettingManager, s, Facebook)},
        {"TwitterBtn", "icon_x", LUSTRA_HANDLER(SettingManager, s, Twitter)},
        {"TiktokBtn", "icon_tiktok", LUSTRA_HANDLER(SettingManager, s, Tiktok)},
        // The share service is built after the settings; the button reaches it when pressed.
        {"ShareBtn", "icon_share", {"ShareManager.ShareString", [] { ShareManager::instance->ShareString(); }}}};
    const W::Row row{4, 180};
    for (int i = 0; i < 4; ++i)
        W::IconButton(socials[i].name, panel, {0.5f, 0.5f}, {row.At(i), -390}, 150, socials[i].icon, socials[i].open);
    s.ShareBtn = panel.FindChild("ShareBtn");
    s.BtnUmp =
        &W::IconButton("BtnUmp", panel, {0, 0}, {80, 80}, 110, "icon_lock", LUSTRA_HANDLER(SettingManager, s, OpenUmp));
    // Hidden from the start; the settings keep the pointer, through which it can be shown.
    s.BtnUmp->SetActive(false);
}

// The component is made before the two helpers run, because they fill its fields and bind their
// buttons to it. The button that opens the window stands outside it, in the canvas's SafeArea,
// which must already exist.
void BuildSettingWindow() {
    const W::Window window = W::Build("SettingManager", "TitleSetting", {900, 1080});
    auto& settings = window.manager.AddComponent<SettingManager>();
    settings.UIObj = &window.root;
    W::CloseButton(window.panel, LUSTRA_HANDLER(SettingManager, settings, UIHide));
    // Between the two counters of the top bar, clear of the board at every size.
    W::IconButton("SettingBtn", *Rt().canvas->FindChild("SafeArea"), {0.5f, 1}, {85, -66}, 116, "icon_settings",
                  LUSTRA_HANDLER(SettingManager, settings, UIShow));
    // The file may be missing: then deployment stays as it was and the build goes on.
    // BuildServices and BuildRate read from it, so it has to be loaded before they run.
    if (const auto text = Rt().resources.LoadText("deployment.ini"))
        settings.deployment = Engine::DeploymentSettings::Parse(*text);
    BuildSwitches(settings, window.panel);
    BuildLinks(settings, window.panel);
}

// Each language under its own name, as its speakers write it.
constexpr std::array<const char*, Localization::kLanguageCount> kEndonyms = {
    "English",  "Français",   "Español", "Italiano",          "Deutsch",    "한국어",
    "简体中文", "日本語",     "Русский", "Português",         "Polski",     "বাংলা",
    "Bosanski", "Català",     "Čeština", "Cymraeg",           "Dansk",      "Suomi",
    "हिन्दी",    "Hrvatski",   "Magyar",  "Bahasa\nIndonesia", "Nederlands", "Slovenčina",
    "Shqip",    "Српски",     "Svenska", "Kiswahili",         "தமிழ்",       "ไทย",
    "Türkçe",   "Tiếng Việt", "العربية", "繁體中文",
};

// Every name at one size, as large as the longest one fits; a two-word name too wide for one line takes two.
constexpr float kLanguageFontSize = 38;

// Builds one card of the picker: the flag, the language's own name and a check mark. The index is
// cast straight to the Language enum and also picks the name, so kEndonyms must keep the enum's
// order. The object is named by NameOf, and BuildLanguagePicker finds the Tamil and Thai cards by
// that name.
void LanguageEntry(const TransManager& picker, int i) {
    const auto language = static_cast<Localization::Language>(i);
    const std::string name = Localization::NameOf(language);
    // Three languages a row.
    const Engine::Vec2 at{W::Row{3, 310}.At(i % 3), W::Column{605, 110}.At(i / 3)};
    Engine::GameObject& entry = Ui(name, *picker.TransList, {300, 104}, {0.5f, 0.5f}, at);
    UiImage(entry, "panel_light", true).type = Engine::Image::Type::Sliced;
    auto& flag = entry.AddComponent<Localization::Flag>();
    flag.language = language;
    // The flag passes the chosen language along, and the picker is reached through its instance at
    // that moment.
    flag.picked = [](Localization::Language chosen) { TransManager::instance->TellIfOnItsWay(chosen); };
    // Bound now as well as when the flag starts, so a press in the frame the picker opens already counts.
    UiButton(entry, {"TransManager.Changelanguage", [&flag] { flag.OnClick(); }});
    UiImage(Ui("Flag", entry, {64, 48}, {0, 0.5f}, {44, 0}), Localization::FlagPictureName(language));
    // The text runs from 84 to 294 on a card 300 wide, so it starts just after the flag, which
    // ends at 76.
    Engine::Text& label = UiText(Ui("Text", entry, {210, 104}, {0, 0.5f}, {189, 0}), kLanguageFontSize, kInk);
    label.outline = {0, 0, 0, 0};
    // A table with fewer names than languages still compiles and ends in null pointers, so a new
    // language needs its name added at its place in the enum's order.
    label.text = kEndonyms[static_cast<size_t>(i)];
    // Sits on the flag's lower right corner: the flag reaches to x 76 and down to -24, and the
    // mark is centred at 72, -26.
    UiImage(Ui("Check", entry, {50, 50}, {0, 0.5f}, {72, -26}), "icon_check");
}

// The list object is made before the loop because LanguageEntry hangs its cards on
// picker.TransList. The lookups by name come after it, when the cards exist.
void BuildLanguagePicker() {
    const W::Window window = W::Build("TransManager", "TxtLanguage", W::kListPanel);
    auto& picker = window.manager.AddComponent<TransManager>();
    picker.UIObj = &window.root;
    W::CloseButton(window.panel, LUSTRA_HANDLER(TransManager, picker, UIHide));
    picker.TransList = &Ui("TransList", window.panel, {930, 1340}, {0.5f, 0}, {0, 700});
    picker.currentColor = {1, 0.84f, 0.42f, 1};  // the light card turns gold
    for (int i = 0; i < Localization::kLanguageCount; ++i) LanguageEntry(picker, i);
    picker.BtnTamil = picker.TransList->FindChild("Tamil");
    picker.BtnThai = picker.TransList->FindChild("Thai");
    // Both cards start hidden, and the picker keeps their pointers. Places are worked out from the
    // index, so the other cards don't close up: Tamil, at index 28, leaves column 1 of row 9
    // empty.
    picker.BtnTamil->SetActive(false);
    picker.BtnThai->SetActive(false);
}

// The audio source is added to the manager's own object, so the two live and go together.
void BuildMusic(Engine::GameObject& managers) {
    auto& music = Rt().scene.Create("MusicManager", &managers).AddComponent<MusicManager>();
    music.audioSource = &music.gameObject().AddComponent<Engine::AudioSource>();
    // The order counts for code that picks a clip by index: the normal tune is 0, the boost tune
    // 1.
    music.BGM = {Rt().resources.LoadClip("bgm_normal"), Rt().resources.LoadClip("bgm_boost")};
}

// Takes the logger and the device id from the runtime's services once, so these have to be set up
// before the build.
void BuildAnalytics(Engine::GameObject& managers) {
    auto& analytics = Rt().scene.Create("AnalyticsManager", &managers).AddComponent<AnalyticsManager>();
    analytics.logger = Rt().services.analytics;
    analytics.deviceId = Rt().services.deviceId;
}

}  // namespace

// The scene's Managers object must exist by now, since the result of Find is dereferenced at once.
// Both small managers are created under it, while the two windows bring manager objects of their
// own.
void BuildSettings() {
    Engine::GameObject& managers = *Rt().scene.Find("Managers");
    BuildMusic(managers);
    BuildAnalytics(managers);
    BuildSettingWindow();
    BuildLanguagePicker();
}

}  // namespace Quillon::Lustra::SceneParts

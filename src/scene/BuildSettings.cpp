#include <array>

#include "economy/UIManager.h"
#include "economy/WindowAnimeManager.h"
#include "localization/Language.h"
#include "localization/LocalizedString.h"
#include "platform/Services.h"
#include "scene/MainScene.h"
#include "scene/SceneKit.h"
#include "services/AnalyticsManager.h"
#include "services/MusicManager.h"
#include "services/SettingManager.h"
#include "services/TransManager.h"

namespace Quillon::Lustra::SceneParts {

using namespace SceneKit;

namespace {

const Engine::Color kGold{1.0f, 0.87f, 0.36f, 1};
const Engine::Color kInk{0.24f, 0.09f, 0.34f, 1};  // dark text on the light cards

// A label whose text follows the current language.
void KeyedLabel(Engine::GameObject& object, const std::string& key, float fontSize,
                Engine::Color color = {1, 1, 1, 1}) {
    UiText(object, fontSize, color);
    object.AddComponent<Localization::LocalizedString>().key = key;
}

Engine::GameObject& WideButton(const std::string& name, Engine::GameObject& parent, Engine::Vec2 offset,
                               const std::string& picture, const std::string& handler, std::function<void()> onClick) {
    Engine::GameObject& button = Ui(name, parent, {640, 130}, {0.5f, 0.5f}, offset);
    UiImage(button, picture, true).type = Engine::Image::Type::Sliced;
    UiButton(button, handler, std::move(onClick));
    return button;
}

Engine::GameObject& IconButton(const std::string& name, Engine::GameObject& parent, Engine::Vec2 anchor,
                               Engine::Vec2 offset, float size, const std::string& icon, const std::string& handler,
                               std::function<void()> onClick) {
    Engine::GameObject& button = Ui(name, parent, {size, size}, anchor, offset);
    UiImage(button, "btn_round", true);
    UiImage(Ui("Icon", button, {size * 0.7f, size * 0.7f}), icon);
    UiButton(button, handler, std::move(onClick));
    return button;
}

// A window: a dark backdrop over the whole screen that catches touches, and a panel with a title ribbon.
struct Window {
    Engine::GameObject* root;
    Engine::GameObject* panel;
};

Window BuildWindow(const std::string& name, Engine::Vec2 panelSize, const std::string& titleKey,
                   const std::string& closeHandler, std::function<void()> close) {
    Engine::GameObject& root = Fill(name, *Rt().canvas);
    UiImage(root, "backdrop", true).color = {0, 0, 0, 0.5f};
    Engine::GameObject& panel = Ui("Panel", root, panelSize);
    UiImage(panel, "panel", true).type = Engine::Image::Type::Sliced;
    Engine::GameObject& header = Ui("Header", panel, {620, 136}, {0.5f, 1}, {0, 0});
    UiImage(header, "panel_header");
    KeyedLabel(Ui("Title", header, {560, 100}, {0.5f, 0.5f}, {0, 6}), titleKey, 60, kGold);
    IconButton("CloseBtn", panel, {1, 1}, {-40, -40}, 110, "icon_close", closeHandler, std::move(close));
    return {&root, &panel};
}

void Animate(Engine::GameObject& manager, const Window& window) {
    auto& anime = manager.AddComponent<WindowAnimeManager>();
    anime.MainUI = window.root;
    anime.WindowUI = window.panel;
}

void BuildSwitches(SettingManager& s, Engine::GameObject& panel) {
    struct Switch {
        const char* name;
        const char* handler;
        void (SettingManager::*press)();
        Engine::Image* SettingManager::*image;
        float x;
    };
    const Switch switches[] = {
        {"SoundBtn", "SettingManager.BtnSound", &SettingManager::BtnSound, &SettingManager::soundBtn, -230},
        {"MusicBtn", "SettingManager.BtnMusic", &SettingManager::BtnMusic, &SettingManager::musicBtn, 0},
        {"NoticeBtn", "SettingManager.BtnNotice", &SettingManager::BtnNotice, &SettingManager::noticeBtn, 230}};
    for (const Switch& sw : switches) {
        Engine::GameObject& button = Ui(sw.name, panel, {190, 190}, {0.5f, 1}, {sw.x, -270});
        UiImage(button, "btn_round", true);
        s.*sw.image = &UiImage(Ui("Icon", button, {140, 140}), "");
        UiButton(button, sw.handler, [&s, press = sw.press] { (s.*press)(); });
    }
    s.soundon = Picture("icon_sound_on");
    s.soundoff = Picture("icon_sound_off");
    s.musicon = Picture("icon_music_on");
    s.musicoff = Picture("icon_music_off");
    s.noticeon = Picture("icon_notice_on");
    s.noticeoff = Picture("icon_notice_off");
}

void BuildLinks(SettingManager& s, Engine::GameObject& panel) {
    Engine::GameObject& language =
        WideButton("LanguageBtn", panel, {0, 60}, "btn_blue", "SettingManager.OpenTrans", [&s] { s.OpenTrans(); });
    UiImage(Ui("Icon", language, {96, 96}, {0, 0.5f}, {70, 4}), "icon_language");
    KeyedLabel(Ui("Text", language, {460, 100}, {0.5f, 0.5f}, {40, 4}), "TxtLanguage", 52);
    Engine::GameObject& more =
        WideButton("MoreBtn", panel, {0, -95}, "btn_purple", "SettingManager.More", [&s] { s.More(); });
    KeyedLabel(Ui("Text", more, {560, 100}, {0.5f, 0.5f}, {0, 4}), "TxtMoregame", 52);
    s.RateBtn =
        &WideButton("RateBtn", panel, {0, -250}, "btn_orange", "SettingManager.OpenRate", [&s] { s.OpenRate(); });
    UiImage(Ui("Icon", *s.RateBtn, {96, 96}, {0, 0.5f}, {70, 4}), "icon_rate");
    KeyedLabel(Ui("Text", *s.RateBtn, {460, 100}, {0.5f, 0.5f}, {40, 4}), "TxtRateUs", 52);

    // The maker's social pages carry the networks' own names, which no language translates.
    struct Social {
        const char* name;
        const char* label;
        const char* handler;
        void (SettingManager::*open)();
        float x;
    };
    const Social socials[] = {{"FacebookBtn", "Facebook", "SettingManager.Facebook", &SettingManager::Facebook, -215},
                              {"TwitterBtn", "X", "SettingManager.Twitter", &SettingManager::Twitter, 0},
                              {"TiktokBtn", "TikTok", "SettingManager.Tiktok", &SettingManager::Tiktok, 215}};
    for (const Social& social : socials) {
        Engine::GameObject& button = Ui(social.name, panel, {200, 100}, {0.5f, 0.5f}, {social.x, -400});
        UiImage(button, "btn_gray", true).type = Engine::Image::Type::Sliced;
        UiButton(button, social.handler, [&s, open = social.open] { (s.*open)(); });
        UiText(Fill("Text", button), 40).text = social.label;
    }
    s.BtnUmp = &IconButton("BtnUmp", panel, {0, 0}, {80, 80}, 110, "icon_lock", "SettingManager.OpenUmp",
                           [&s] { s.OpenUmp(); });
    s.BtnUmp->SetActive(false);
}

void BuildSettingWindow(Engine::GameObject& managers) {
    Engine::GameObject& object = Rt().scene.Create("SettingManager", &managers);
    auto& settings = object.AddComponent<SettingManager>();
    // Between the two counters of the top bar, clear of the board at every size.
    IconButton("SettingBtn", *Rt().canvas, {0.5f, 1}, {85, -66}, 116, "icon_settings", "SettingManager.UIShow",
               [&settings] { settings.UIShow(); });
    if (const auto text = Rt().resources.LoadText("deployment.ini"))
        settings.deployment = Engine::DeploymentSettings::Parse(*text);
    const Window window = BuildWindow("SettingWindow", {900, 1080}, "TitleSetting", "SettingManager.UIHide",
                                      [&settings] { settings.UIHide(); });
    settings.UIObj = window.root;
    BuildSwitches(settings, *window.panel);
    BuildLinks(settings, *window.panel);
    Animate(object, window);
    window.root->SetActive(false);
    The<UIManager>().RegisterWindow("SettingManager", *window.root, true);
}

// Each language under its own name, as its speakers write it.
constexpr std::array<const char*, Localization::kLanguageCount> kEndonyms = {
    "English",   "Français", "Español", "Italiano",         "Deutsch",    "한국어",     "简体中文", "日本語", "Русский",
    "Português", "Polski",   "বাংলা",   "Bosanski",         "Català",     "Čeština",    "Cymraeg",  "Dansk",  "Suomi",
    "हिन्दी",     "Hrvatski", "Magyar",  "Bahasa Indonesia", "Nederlands", "Slovenčina", "Shqip",    "Српски", "Svenska",
    "Kiswahili", "தமிழ்",     "ไทย",     "Türkçe",           "Tiếng Việt", "العربية",    "繁體中文",
};

void BuildLanguagePicker(Engine::GameObject& managers) {
    Engine::GameObject& object = Rt().scene.Create("TransManager", &managers);
    auto& picker = object.AddComponent<TransManager>();
    const Window window = BuildWindow("LanguageWindow", {1000, 1560}, "TxtLanguage", "TransManager.UIHide",
                                      [&picker] { picker.UIHide(); });
    picker.UIObj = window.root;
    picker.TransList = &Ui("TransList", *window.panel, {930, 1340}, {0.5f, 0}, {0, 700});
    for (int i = 0; i < Localization::kLanguageCount; ++i) {
        const std::string name = Localization::NameOf(static_cast<Localization::Language>(i));
        const Engine::Vec2 at{-305.0f + 305.0f * static_cast<float>(i % 3),
                              605.0f - 110.0f * static_cast<float>(i / 3)};
        Engine::GameObject& entry = Ui(name, *picker.TransList, {290, 100}, {0.5f, 0.5f}, at);
        UiImage(entry, "panel_light", true).type = Engine::Image::Type::Sliced;
        UiButton(entry, "TransManager.Changelanguage", [&picker, name] { picker.Changelanguage(name); });
        UiImage(Ui("Flag", entry, {84, 63}, {0, 0.5f}, {54, 0}),
                Localization::FlagPictureName(static_cast<Localization::Language>(i)));
        Engine::Text& label = UiText(Ui("Text", entry, {196, 90}, {0, 0.5f}, {192, 0}), 30, kInk);
        label.outline = {0, 0, 0, 0};
        label.text = kEndonyms[static_cast<size_t>(i)];
    }
    picker.BtnTamil = picker.TransList->FindChild("Tamil");
    picker.BtnThai = picker.TransList->FindChild("Thai");
    picker.BtnTamil->SetActive(false);
    picker.BtnThai->SetActive(false);
    Animate(object, window);
    window.root->SetActive(false);
    The<UIManager>().RegisterWindow("TransManager", *window.root, true);
}

void BuildMusic(Engine::GameObject& managers) {
    auto& music = Rt().scene.Create("MusicManager", &managers).AddComponent<MusicManager>();
    music.audioSource = &music.gameObject().AddComponent<Engine::AudioSource>();
    music.BGM = {Rt().resources.LoadClip("bgm_normal"), Rt().resources.LoadClip("bgm_boost")};
}

void BuildAnalytics(Engine::GameObject& managers) {
    auto& analytics = Rt().scene.Create("AnalyticsManager", &managers).AddComponent<AnalyticsManager>();
    analytics.logger = Rt().services.analytics;
    analytics.deviceId = Rt().services.deviceId;
}

}  // namespace

void BuildSettings() {
    Engine::GameObject& managers = *Rt().scene.Find("Managers");
    BuildMusic(managers);
    BuildAnalytics(managers);
    BuildSettingWindow(managers);
    BuildLanguagePicker(managers);
}

}  // namespace Quillon::Lustra::SceneParts

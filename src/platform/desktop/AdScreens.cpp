/*
 * Builds two hidden screens once, a video showcase and a consent form, then fills in their texts,
 * shows and hides them. Each show call takes the callbacks through which the screen reports back;
 * whoever opened the video must hide it, while the form closes itself on an answer. Update adds up
 * the running time, which drives the animation, the countdown and the single report that the video
 * was watched. Make has to come first, since showing uses the objects it builds.
 */
#include "platform/desktop/AdScreens.h"

#include <cmath>
#include <cstdio>

#include "platform/Runtime.h"
#include "platform/WindowFit.h"

namespace Engine::Desktop {
namespace {

constexpr int kJewelLevels = 50;
constexpr int kRingJewels = 8;
constexpr float kRingRadius = 330;
constexpr double kLevelStep = 0.25;  // the centre jewel climbs a level this often
const Color kGold{1.0f, 0.87f, 0.36f, 1};
const Color kOutline{0.12f, 0.04f, 0.2f, 0.85f};

// Sizes and offsets are canvas units with y pointing up, so anchor {1, 1} with offset {-100, -100}
// puts the pivot 100 in from the parent's top right corner. A size of 0 stretches over the parent.
GameObject& Box(const std::string& name, GameObject& parent, Vec2 size, Vec2 anchor = {0.5f, 0.5f}, Vec2 offset = {}) {
    GameObject& o = Runtime::Get().scene.Create(name, &parent);
    o.layer = Layer::UI;
    o.size = size;
    o.anchor = anchor;
    o.localPosition = {offset.x, offset.y, 0};
    return o;
}

Image& Picture(GameObject& o, const std::string& name, bool catchesPointer = false) {
    auto& image = o.AddComponent<Image>();
    image.sprite = Runtime::Get().resources.LoadSprite(name);
    image.raycastTarget = catchesPointer;
    return image;
}

Text& Label(GameObject& o, float fontSize, Color color = {1, 1, 1, 1}) {
    auto& text = o.AddComponent<Text>();
    text.fontSize = fontSize;
    text.color = color;
    text.outline = kOutline;
    text.bold = true;
    return text;
}

void Press(GameObject& o, const std::string& handler, std::function<void()> call) {
    auto& button = o.AddComponent<Button>();
    button.handler = handler;
    button.onClick = std::move(call);
}

// Levels count from 1 and wrap after 50: level 50 gives jewel_50 and 51 gives jewel_01 again. The
// climbing centre jewel relies on this.
std::string JewelPicture(int level) {
    char name[16];
    std::snprintf(name, sizeof name, "jewel_%02d", (level - 1) % kJewelLevels + 1);
    return name;
}

// A text with its "{0}" replaced, for the countdown.
std::string WithNumber(std::string text, int number) {
    // Only the first mark is replaced; a text without one comes back unchanged.
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(number));
    return text;
}

}  // namespace

AdScreens& AdScreens::Make(Runtime& runtime, AdScreens*& self) {
    GameObject& holder = runtime.scene.Create("AdStandIn");
    auto& screens = holder.AddComponent<AdScreens>();
    // Keeps the address of the caller's pointer, not its value, so the destructor can clear it.
    // That pointer must outlive the screens.
    screens.self = &self;
    self = &screens;
    screens.BuildVideo(*runtime.canvas);
    screens.BuildConsent(*runtime.canvas);
    runtime.scene.AwakePending();
    return screens;
}

AdScreens::~AdScreens() {
    // Leaves the pointer alone when it already names other screens.
    if (self && *self == this) *self = nullptr;
}

void AdScreens::BuildVideo(GameObject& canvas) {
    video = &Box("AdVideo", canvas, {0, 0});
    Picture(*video, "backdrop", true).color = {0.04f, 0.02f, 0.1f, 1};
    Press(*video, "AdVideo.Click", [this] {
        if (calls.clicked) calls.clicked();
    });
    GameObject& stage = Box("Showcase", *video, {1000, 1000}, {0.5f, 0.5f}, {0, 40});
    light = &Box("Light", stage, {1000, 1000});
    Picture(*light, "light_rays");
    for (int i = 0; i < kRingJewels; ++i) {
        GameObject& jewel = Box("Jewel" + std::to_string(i), stage, {190, 190});
        // The eight jewels show levels 5, 11, 17 and so on up to 47, within the 50 there are.
        Picture(jewel, JewelPicture(6 * i + 5));
        ring.push_back(&jewel);
    }
    centre = &Picture(Box("Centre", stage, {420, 420}), JewelPicture(1));
    sponsored = &Label(Box("Sponsored", *video, {500, 80}, {0, 1}, {290, -90}), 44, {0.85f, 0.8f, 1, 1});
    sponsored->align = Text::Align::Left;
    countdown = &Label(Box("Countdown", *video, {560, 90}, {0.5f, 1}, {0, -200}), 56, kGold);
    caption = &Label(Box("Caption", *video, {1000, 90}, {0.5f, 0}, {0, 260}), 54);
    GameObject& close = Box("Close", *video, {130, 130}, {1, 1}, {-100, -100});
    Picture(close, "btn_round", true);
    Picture(Box("Icon", close, {90, 90}), "icon_close");
    Press(close, "AdVideo.Close", [this] {
        if (calls.closed) calls.closed();
    });
    video->SetActive(false);
}

void AdScreens::BuildConsent(GameObject& canvas) {
    consent = &Box("AdConsent", canvas, {0, 0});
    Picture(*consent, "backdrop", true).color = {0, 0, 0, 0.6f};
    GameObject& panel = Box("Panel", *consent, {940, 900});
    Picture(panel, "panel", true).type = Image::Type::Sliced;
    GameObject& header = Box("Header", panel, {620, 136}, {0.5f, 1});
    Picture(header, "panel_header");
    consentTitle = &Label(Box("Title", header, {560, 100}, {0.5f, 0.5f}, {0, 6}), 58, kGold);
    Picture(Box("Lock", panel, {200, 200}, {0.5f, 1}, {0, -230}), "icon_lock");
    consentLine1 = &Label(Box("Line1", panel, {880, 70}, {0.5f, 1}, {0, -400}), 42);
    consentLine2 = &Label(Box("Line2", panel, {880, 70}, {0.5f, 1}, {0, -475}), 42);
    // Refusing is as easy as agreeing: two buttons of one size, side by side.
    GameObject& agree = Box("Agree", panel, {400, 150}, {0.5f, 0}, {-215, 150});
    Picture(agree, "btn_green", true).type = Image::Type::Sliced;
    agreeText = &Label(Box("Text", agree, {370, 100}, {0.5f, 0.5f}, {0, 6}), 44);
    Press(agree, "AdConsent.Agree", [this] { Answer(true); });
    GameObject& disagree = Box("Disagree", panel, {400, 150}, {0.5f, 0}, {215, 150});
    Picture(disagree, "btn_blue", true).type = Image::Type::Sliced;
    disagreeText = &Label(Box("Text", disagree, {370, 100}, {0.5f, 0.5f}, {0, 6}), 44);
    Press(disagree, "AdConsent.Disagree", [this] { Answer(false); });
    consent->SetActive(false);
}

// Later windows are drawn over earlier ones, so a screen is moved to the end of the canvas when it opens.
void AdScreens::ShowOnTop(GameObject& screen) {
    screen.SetParent(screen.parent());
    screen.SetActive(true);
}

void AdScreens::ShowVideo(double seconds, const Texts& withTexts, VideoCalls with) {
    texts = withTexts;
    calls = std::move(with);
    length = seconds;
    elapsed = 0;
    watched = false;
    sponsored->text = texts("TxtAdSponsored");
    caption->text = texts("TxtAdShowcase");
    // The times are reset above before these two calls draw the first state, so the screen does
    // not open on what the last video left.
    WriteCountdown();
    Animate();
    ShowOnTop(*video);
}

void AdScreens::HideVideo() {
    video->SetActive(false);
    calls = {};
}

void AdScreens::ShowConsent(const Texts& withTexts, std::function<void(bool)> onAnswer) {
    answered = std::move(onAnswer);
    consentTitle->text = withTexts("TitleAdConsent");
    consentLine1->text = withTexts("TxtAdConsent1");
    consentLine2->text = withTexts("TxtAdConsent2");
    agreeText->text = withTexts("BtnAdPersonal");
    disagreeText->text = withTexts("BtnAdGeneral");
    FitConsent();
    ShowOnTop(*consent);
}

// The form stands where the game's own windows stand, at their size.
void AdScreens::FitConsent() {
    // FitWindow changes the root and its children's anchors but not the panel's size, so fitting
    // again every frame does not build up any scaling.
    if (const GameObject* panel = consent->FindChild("Panel")) FitWindow(*consent, panel->size, Runtime::Get().layout);
}

void AdScreens::Answer(bool personalised) {
    if (!ConsentShown()) return;
    consent->SetActive(false);
    // The callback leaves the member before it runs, and the form is already hidden, so it may
    // open the form again without its new callback being wiped. A second press is turned away by
    // the check above.
    const auto call = std::move(answered);
    answered = nullptr;
    if (call) call(personalised);
}

void AdScreens::Update() {
    // The form can open before the game's canvas has its fit for the screen: it is fitted again as it stays.
    if (ConsentShown()) FitConsent();
    if (!VideoShown()) return;
    elapsed += Runtime::Get().deltaTime();
    Animate();
    if (!watched && elapsed >= length) {
        // Set before the call and kept until the next ShowVideo, so the report comes once although
        // the time runs on.
        watched = true;
        if (calls.watched) calls.watched();
    }
    // Asked again because the callback may have hidden the video.
    if (VideoShown()) WriteCountdown();
}

void AdScreens::WriteCountdown() {
    // Rounds up: with a length of 5 and 3.2 seconds gone, 1.8 shows as 2, so the earned text waits
    // until the full length has passed. Time beyond the length is held at 0.
    const int left = static_cast<int>(std::ceil(std::max(0.0, length - elapsed)));
    countdown->text = left > 0 ? WithNumber(texts("TxtAdReward"), left) : texts("TxtAdRewardEarned");
}

// The ring of jewels turns and breathes while the centre jewel climbs the levels.
void AdScreens::Animate() {
    // Every pose follows from elapsed alone, so setting it to 0 restarts the show.
    const auto t = static_cast<float>(elapsed);
    for (int i = 0; i < kRingJewels; ++i) {
        // The jewels stand 45 degrees apart and go round once in about 10.5 seconds.
        const float angle = t * 0.6f + static_cast<float>(i) * 6.2831853f / kRingJewels;
        GameObject& jewel = *ring[static_cast<size_t>(i)];
        jewel.localPosition = {kRingRadius * std::cos(angle), kRingRadius * std::sin(angle), 0};
        // Each jewel swells between 0.88 and 1.12; adding the index shifts its phase, so they do
        // not all swell together.
        const float s = 1 + 0.12f * std::sin(t * 4 + static_cast<float>(i));
        jewel.localScale = {s, s, 1};
    }
    light->localRotation = t * 25;
    // At 1.3 seconds this is level 6. All 50 pass in 12.5 seconds, after which JewelPicture starts
    // over.
    const int level = 1 + static_cast<int>(elapsed / kLevelStep);
    centre->sprite = Runtime::Get().resources.LoadSprite(JewelPicture(level));
    // Two beats a second, as 12.566 is about four pi.
    const float beat = 1 + 0.08f * std::sin(t * 12.566f);
    centre->gameObject().localScale = {beat, beat, 1};
}

}  // namespace Engine::Desktop

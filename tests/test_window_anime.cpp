// Window slides, the throb, the light rays and the icon beside a text.
#include "GameHarness.h"
#include "core/WindowAnimeManager.h"
#include "economy/LightAnime.h"
#include "economy/TextWithIcon.h"
#include "economy/ZoomAnime.h"
#include "platform/Graphics.h"

namespace {

using Quillon::Lustra::WindowAnimeManager;

// Checks timed motion by starting an animation, advancing the clock and reading positions, scale,
// rotation and colour at chosen moments. The window tests build a small window with Window, then
// call ShowWindowAnime and HideWindowAnime on the animator it returns. The throb and the light
// rays start when their object is activated, and the icon test needs no time at all. The fixture's
// pointers refer to the window built last.
class WindowAnime : public LustraTest::GameHarness {
protected:
    // A window root with a backdrop image, a panel, and the animator on a manager object beside them.
    WindowAnimeManager& Window(bool withPanel, bool withBackdrop) {
        Engine::GameObject& root = rt().scene.Create("TestWindow", rt().canvas);
        root.layer = Engine::Layer::UI;
        backdrop = &root.AddComponent<Engine::Image>();
        panel = &rt().scene.Create("Panel", &root);
        panel->layer = Engine::Layer::UI;
        // The animator sits on an object outside the window, so deactivating the window does not
        // deactivate the animator with it.
        auto& anime = rt().scene.Create("TestManager").AddComponent<WindowAnimeManager>();
        rt().scene.AwakePending();
        // Set only after AwakePending, so the component wakes with both fields still unset. The
        // root and the panel exist in either case, which lets a test check that an unassigned one
        // is left alone.
        anime.MainUI = withBackdrop ? &root : nullptr;
        anime.WindowUI = withPanel ? panel : nullptr;
        window = &root;
        return anime;
    }
    Engine::GameObject* window = nullptr;
    Engine::GameObject* panel = nullptr;
    Engine::Image* backdrop = nullptr;
};

TEST_F(WindowAnime, OpeningSlidesInFromTheLeftAndDarkensTheBackdrop) {
    WindowAnimeManager& anime = Window(true, true);
    // Starting from opaque white makes both the change to black and the reset of the alpha
    // visible.
    backdrop->color = {1, 1, 1, 1};
    anime.ShowWindowAnime();
    // The start values are in place at once, before any time passes, so the window cannot flash at
    // its final position.
    EXPECT_FLOAT_EQ(panel->localPosition.x, -700);
    EXPECT_FLOAT_EQ(backdrop->color.a, 0);
    Advance(0.2);
    EXPECT_GT(panel->localPosition.x, -700);
    EXPECT_LT(panel->localPosition.x, 0);
    // 0.4 s in total, by which time the slide and the fade have both ended.
    Advance(0.2);
    EXPECT_FLOAT_EQ(panel->localPosition.x, 0);
    EXPECT_FLOAT_EQ(backdrop->color.a, 0.5f);
    // Colour channels are not negative here, so a sum of 0 means each of them is 0.
    EXPECT_FLOAT_EQ(backdrop->color.r + backdrop->color.g + backdrop->color.b, 0) << "the backdrop is black";
    EXPECT_TRUE(window->activeSelf());
}

TEST_F(WindowAnime, ClosingSlidesOutToTheRightAndDeactivatesAfterTheDuration) {
    WindowAnimeManager& anime = Window(true, true);
    anime.ShowWindowAnime();
    // Lets the opening finish first, so that closing starts from the resting position.
    Advance(0.4);
    anime.HideWindowAnime();
    Advance(0.3);
    EXPECT_TRUE(window->activeSelf()) << "still closing";
    Advance(0.1);
    EXPECT_FALSE(window->activeSelf());
    // The two sides are not symmetric: the panel comes in from -700 but leaves to 720.
    EXPECT_FLOAT_EQ(panel->localPosition.x, 720);
    EXPECT_FLOAT_EQ(backdrop->color.a, 0);
}

TEST_F(WindowAnime, WithoutPanelOnlyFadesWithoutBackdropOnlySlides) {
    WindowAnimeManager& fadeOnly = Window(false, true);
    // An arbitrary position that is neither end of a slide, so any movement would show.
    panel->localPosition.x = 123;
    fadeOnly.ShowWindowAnime();
    Advance(0.4);
    EXPECT_FLOAT_EQ(panel->localPosition.x, 123);
    EXPECT_FLOAT_EQ(backdrop->color.a, 0.5f);

    // Builds a second window and redirects panel, backdrop and window to it; from here on the
    // checks concern this one.
    WindowAnimeManager& slideOnly = Window(true, false);
    backdrop->color = {1, 1, 1, 1};
    slideOnly.ShowWindowAnime();
    Advance(0.4);
    slideOnly.HideWindowAnime();
    // Far beyond the 0.4 s a close takes, so the window being active below is not just a close
    // still under way.
    Advance(1);
    EXPECT_FLOAT_EQ(panel->localPosition.x, 720);
    EXPECT_FLOAT_EQ(backdrop->color.a, 1) << "the backdrop is not touched";
    EXPECT_TRUE(window->activeSelf()) << "only the backdrop field closes the window";
}

TEST_F(WindowAnime, ReopeningWhileClosingKeepsTheWindowOpen) {
    WindowAnimeManager& anime = Window(true, true);
    anime.ShowWindowAnime();
    Advance(0.4);
    anime.HideWindowAnime();
    Advance(0.1);
    anime.ShowWindowAnime();
    // The interrupted close would have ended 0.4 s after it began. This wait reaches 0.6 s, so a
    // leftover deactivation would be caught.
    Advance(0.5);
    EXPECT_TRUE(window->activeSelf());
    EXPECT_FLOAT_EQ(panel->localPosition.x, 0);
}

TEST_F(WindowAnime, ThrobCycleLastsOneAndAQuarterSecondsAndRepeats) {
    Engine::GameObject& badge = rt().scene.Create("Badge");
    // The component is added and woken while its object is inactive, so the beat is timed from the
    // activation below.
    badge.SetActive(false);
    badge.AddComponent<Quillon::Lustra::ZoomAnime>();
    rt().scene.AwakePending();
    badge.SetActive(true);
    Advance(0.25);  // the first beat: 0.15 s pause, 0.1 s to 0.8
    EXPECT_NEAR(badge.localScale.x, 0.8f, 1e-3);
    Advance(0.1);
    EXPECT_NEAR(badge.localScale.x, 1.1f, 1e-3);
    EXPECT_FLOAT_EQ(badge.localScale.z, 1);
    // From 0.35 s to 1.6 s. The check that follows has a wider tolerance, as a repeated cycle need
    // not land on exactly the same instant.
    Advance(1.25);  // one cycle later: the same beat
    EXPECT_NEAR(badge.localScale.x, 1.1f, 0.02);
    badge.SetActive(false);
    EXPECT_FALSE(Engine::Tweens::IsTweening(badge)) << "the throb stops with its object";
}

TEST_F(WindowAnime, LightRaysTurnAFullCircleEveryThreeSecondsAtConstantSpeed) {
    Engine::GameObject& rays = rt().scene.Create("Rays");
    rays.SetActive(false);
    rays.AddComponent<Quillon::Lustra::LightAnime>();
    rt().scene.AwakePending();
    rays.SetActive(true);
    Advance(1.5);
    // Half of the 3 s turn gives 180 degrees.
    EXPECT_NEAR(rays.localRotation, 180, 1);
    Advance(4.5);
    // 6 s make two turns. At 120 degrees a second, the tolerance of 2 equals 1/60 s of rotation.
    EXPECT_NEAR(rays.localRotation, 720, 2) << "rotation keeps growing past 360";
}

TEST_F(WindowAnime, IconSitsBesideTheTextByItsLength) {
    struct Case {
        const char* text;
        float fontSize;
        bool isLeft;
        float x;
    };
    // The values fit 5 plus a quarter of the font size per character: 6 * 40 / 4 + 5 = 65,
    // mirrored to -65 on the left. The umlauts count as three characters, 3 * 20 / 4 + 5 = 20;
    // their six UTF-8 bytes would give 35.
    const Case cases[] = {
        {"123456", 40, false, 65}, {"123456", 40, true, -65}, {"", 40, false, 5}, {"äöü", 20, false, 20}};
    Engine::GameObject& holder = rt().scene.Create("Price");
    auto& label = holder.AddComponent<Engine::Text>();
    auto& placer = holder.AddComponent<Quillon::Lustra::TextWithIcon>();
    placer.icon = &rt().scene.Create("Icon", &holder);
    placer.text = &label;
    for (const Case& c : cases) {
        label.text = c.text;
        label.fontSize = c.fontSize;
        placer.isLeft = c.isLeft;
        // Called by hand after the fields are set, because no time passes in this test.
        placer.UpdateIconPosition();
        EXPECT_FLOAT_EQ(placer.icon->localPosition.x, c.x) << c.text;
        EXPECT_FLOAT_EQ(placer.icon->localPosition.y, 0);
    }
}

}  // namespace

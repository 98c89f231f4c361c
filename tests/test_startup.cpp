// The start-up sequence: loading events, the bar, the loading text and the screen helpers.
#include "GameHarness.h"
#include "core/CanvasFit.h"
#include "core/LoadingManager.h"
#include "platform/Log.h"
#include "services/DataManager.h"

using namespace LustraTest;
using Quillon::Lustra::DataManager;
using Quillon::Lustra::LoadingManager;

namespace {
std::vector<std::string> Expected(const std::string& prefix) {
    std::vector<std::string> names;
    for (const int n : {10, 15, 30, 35, 40, 45, 46, 47, 48, 60, 65, 70, 80, 95, 100})
        names.push_back(prefix + std::to_string(n));
    return names;
}
}  // namespace

class StartUp : public GameHarness {};

TEST_F(StartUp, FirstLaunchThenLaterLaunchEvents) {
    EXPECT_EQ(DataManager::instance->requested, Expected("firstLoad"));
    EXPECT_EQ(prefs().GetInt("firstLoad", 0), 1);  // set when the bar reaches 100, with the start-up
    Restart();
    EXPECT_EQ(DataManager::instance->requested, Expected("loading"));
}

// Loading is done when the start-up reports 100, in its own frame: the bar is full, the window gone and the first
// frame drawn after it takes presses.
TEST_F(StartUp, TheBarIsFullAndTheWindowGoneWhenTheStartUpEnds) {
    LoadingManager& loading = *LoadingManager::instance;
    EXPECT_EQ(loading.loadedPoint, 100);
    EXPECT_EQ(loading.addPoint, 0);
    EXPECT_EQ(loading.pointTxt->text, "100%");
    EXPECT_FLOAT_EQ(loading.mainSlider->value, 1.0f);
    EXPECT_FALSE(loading.UIObj->activeSelf());
    EXPECT_TRUE(game->game().TakesPresses());
    // A target short of 100 is still walked to a point every 0.05 seconds, the window shown meanwhile.
    loading.InitLoading();
    loading.loadedPoint = loading.endPoint = 0;
    EXPECT_FALSE(game->game().TakesPresses());  // the loading window covers the screen
    loading.ShowLoadingByNum(3);
    const std::pair<double, int> steps[] = {{0, 1}, {0.05, 2}, {0.05, 3}, {0.05, 3}};
    for (const auto& [seconds, point] : steps) {
        Advance(seconds);
        EXPECT_EQ(loading.loadedPoint, point);
        EXPECT_EQ(loading.pointTxt->text, std::to_string(point) + "%");
    }
    loading.ShowLoadingByNum(100);
    EXPECT_EQ(loading.pointTxt->text, "100%");
    EXPECT_FALSE(loading.UIObj->activeSelf());
}

// The browser's page fills the first part of the bar while it downloads the game; the start-up runs on from there
// to the end of the bar.
TEST_F(StartUp, TheBarRunsOnFromWhatTheDownloadFilled) {
    LoadingManager& loading = *LoadingManager::instance;
    loading.startShare = 90;
    loading.InitLoading();
    EXPECT_EQ(loading.pointTxt->text, "90%");
    EXPECT_FLOAT_EQ(loading.mainSlider->value, 0.9f);
    loading.loadedPoint = loading.endPoint = 0;
    loading.ShowLoadingByNum(50);
    Advance(0.05 * 49);
    EXPECT_EQ(loading.loadedPoint, 50);
    EXPECT_EQ(loading.pointTxt->text, "95%");
    EXPECT_FLOAT_EQ(loading.mainSlider->value, 0.95f);
    loading.ShowLoadingByNum(100);
    EXPECT_EQ(loading.pointTxt->text, "100%");
    EXPECT_FALSE(loading.UIObj->activeSelf());
}

TEST_F(StartUp, LoadingTextCyclesWhileShown) {
    LoadingManager& loading = *LoadingManager::instance;
    EXPECT_EQ(loading.loadingTxt->text, "Loading..");
    // The window closed with the start-up; shown again with a bar that never fills, its text cycles until the
    // 3-second fallback hides it.
    Advance(0.5);  // the start-up's text animation ends, seeing the window closed
    loading.InitLoading();
    loading.AutoHideLoading();
    EXPECT_EQ(loading.loadingTxt->text, "Loading..");
    const char* const cycle[] = {"Loading...", "Loading.", "Loading.."};
    for (const char* text : cycle) {
        Advance(0.5);
        EXPECT_EQ(loading.loadingTxt->text, text);
    }
    Advance(2.0);  // the 3-second fallback hides the window
    EXPECT_FALSE(loading.UIObj->activeSelf());
    const std::string last = loading.loadingTxt->text;
    Advance(2);
    EXPECT_EQ(loading.loadingTxt->text, last);  // the animation stopped with the window
}

TEST(ScreenFit, MatchesWidthOrHeightByShape) {
    const struct {
        int w, h;
        float blend;
    } cases[] = {{1080, 2340, 0}, {1080, 1920, 0}, {1536, 2048, 1}, {1920, 1080, 1}};
    for (const auto& c : cases) {
        TempDir dir;
        Quillon::Lustra::HeadlessGame::Options o;
        o.dataDir = dir.str();
        o.clock = kClock;
        o.assetDir = LUSTRA_ASSET_DIR;
        o.screenWidth = c.w;
        o.screenHeight = c.h;
        Quillon::Lustra::HeadlessGame game(o);
        game.Advance(0.02);
        const auto* fit = game.runtime().scene.FindComponent<UniversalPlugins::CommonToolComponents::CanvasFit>();
        EXPECT_EQ(fit->GameCanvas->matchWidthOrHeight, c.blend) << c.w << "x" << c.h;
    }
}

TEST_F(StartUp, ScreenStaysAwakeOnlyInFront) {
    EXPECT_EQ(rt().sleepTimeout, -1);
    rt().Pause(true);
    EXPECT_EQ(rt().sleepTimeout, -2);
    rt().Pause(false);
    EXPECT_EQ(rt().sleepTimeout, -1);
    rt().Focus(false);
    EXPECT_EQ(rt().sleepTimeout, -2);
    const auto& log = Engine::Log::Recent();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().text, "应用程序失去焦点");
}

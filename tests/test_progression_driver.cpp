// A driver script exploits a saved run at level 24 from the treasure window; a restart keeps the new run.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "GameHarness.h"
#include "JsonLine.h"
#include "StoreProbe.h"
#include "app/Driver.h"
#include "progression/ExploitManager.h"

using namespace LustraTest;
using namespace Quillon::Lustra;

namespace {

// What one script leaves behind: the text of both streams, and in ok whether RunScript succeeded.
struct ScriptRun {
    std::string out, err;
    bool ok = false;
};

// Each call has its own streams, so out and err hold this script's text alone. The game is the
// caller's and carries over, so a window opened by one script is still open for the next.
ScriptRun Script(HeadlessGame& game, const std::string& script) {
    std::ostringstream out, err;
    DriverContext context{game, out, err};
    std::istringstream lines(script);
    ScriptRun run;
    run.ok = RunScript(context, lines);
    run.out = out.str();
    run.err = err.str();
    return run;
}

TEST(ProgressionDriver, ExploitingARunAtLevel24FromTheTreasureWindow) {
    TempDir dir;
    // Every start shares this directory and clock, so a restart finds the same store on the same
    // day.
    const HeadlessGame::Options options{.dataDir = dir.str(), .clock = kClock, .assetDir = LUSTRA_ASSET_DIR};
    { HeadlessGame first(options); }
    // Written once the first game is gone, so nothing it saves can replace these values. With
    // leavingTime equal to the clock, no time away has passed and the offline dialog stays shut.
    WritePrefs(HeadlessGame::StorePath(dir.str()),
               {{"guide", int64_t{5}},
                {"adConsent", int64_t{1}},     // answered: no consent form over the board
                {"AutoShowRate", int64_t{1}},  // the rating window was offered before
                {"dailyRewardTime", std::string("3_15")},
                {"dailyRewardYear", int64_t{2026}},  // claimed today: no daily window
                {"pillows", int64_t{6}},
                {"lastUnlock", int64_t{24}},
                {"bestUnlock", int64_t{24}},
                {"leavingTime", std::to_string(static_cast<int64_t>(kClock))},
                {"jewelString", std::string("24,20,3,0,7,0")},
                {"boxString", std::string("0,0,0,0,0,0")}});
    // Declared outside the block because the offered amounts are compared after that game is
    // destroyed.
    std::array<std::string, 7> shown;
    {
        auto game = std::make_unique<HeadlessGame>(options);
        ScriptRun opened =
            Script(*game, "advance 1.5\npress MainUIManager.BtnShowTreasureUI\npress TreasureManager.BtnExploit\n");
        ASSERT_TRUE(opened.ok) << opened.err;
        EXPECT_EQ(opened.err, "");
        // Copied before the exploit is pressed, while the window still shows the offer.
        for (size_t k = 0; k < 7; ++k) shown[k] = ExploitManager::instance->stoneTxt[k]->text;
        // r = 3: 3 x (24 + the stones of levels 24, 20, 3 and 7: 169, 69, 2 and 4 of every kind).
        EXPECT_EQ(shown, (std::array<std::string, 7>{"804", "804", "804", "804", "804", "804", "804"}));
        ScriptRun exploited = Script(*game, "press ExploitManager.BtnExploit\nadvance 4\nstate\nquit\n");
        ASSERT_TRUE(exploited.ok) << exploited.err;
        EXPECT_EQ(exploited.err, "");
        Json state;
        // The script asks for one state, so the text up to the first newline is the whole object.
        ASSERT_TRUE(ParseObject(exploited.out.substr(0, exploited.out.find('\n')), state));
        EXPECT_EQ(state["windows"], Json::array({"ExploitRewardAnime"})) << state;
    }
    // The earlier game has been destroyed, so what follows comes from the store.
    HeadlessGame restarted(options);
    ScriptRun after = Script(restarted, "advance 0.5\nstate\n");
    ASSERT_TRUE(after.ok) << after.err;
    Json state;
    ASSERT_TRUE(ParseObject(after.out.substr(0, after.out.find('\n')), state));
    EXPECT_EQ(state["exploit"], 1);
    EXPECT_EQ(state["lastUnlock"], 1);
    EXPECT_EQ(state["coins"], 50000);
    // The saved run lists no stones, so each kind holds just the offered 804.
    for (size_t k = 0; k < 7; ++k) EXPECT_EQ(state["stone" + std::to_string(k)], std::stoi(shown[k])) << k;
    EXPECT_EQ(state["jewelList"], Json::array({0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(state["boxList"], Json::array({0, 0, 0, 0, 0, 0}));
}

}  // namespace

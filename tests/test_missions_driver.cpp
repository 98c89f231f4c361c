// A driver script on a fresh store: the first merge opens the new-jewel dialog and counts two missions; after
// 25 merges the missions window offers mission 0's claim, which pays 10 rubies, and 10 more with a watched video.
#include <gtest/gtest.h>

#include <sstream>

#include "GameHarness.h"
#include "JsonLine.h"
#include "app/Driver.h"

using namespace LustraTest;
using namespace Quillon::Lustra;

namespace {

class MissionsDriver : public ::testing::Test {
protected:
    TempDir dir;
    HeadlessGame game{{.dataDir = dir.str(), .clock = kClock, .assetDir = LUSTRA_ASSET_DIR}};
    std::string errors;

    // Runs driver lines and returns what they print.
    std::string Run(const std::string& script) {
        std::ostringstream out, err;
        DriverContext context{game, out, err};
        std::istringstream lines(script);
        EXPECT_TRUE(RunScript(context, lines)) << err.str();
        errors += err.str();
        return out.str();
    }
    Json State() {
        Json state;
        EXPECT_TRUE(ParseObject(Run("state\n"), state));
        return state;
    }
    static bool Open(const Json& state, const char* window) {
        for (const auto& w : state["windows"])
            if (w == window) return true;
        return false;
    }
    // One move of a player out for merges: close what the last one opened, merge a pair, or buy.
    void NextMove() {
        const Json state = State();
        if (Open(state, "Lustra")) return void(Run("press Lustra.UIHide\nadvance 0.5\n"));
        if (Open(state, "LevelUpBonus")) return void(Run("press LevelUpBonus.ClaimClick\nadvance 0.5\n"));
        const Json& board = state["board"];
        for (size_t a = 0; a < board.size(); ++a)
            for (size_t b = a + 1; b < board.size(); ++b)
                if (board[a]["jewel"] != 0 && board[a]["jewel"] == board[b]["jewel"])
                    return void(Run("drag " + std::to_string(a) + " " + std::to_string(b) + "\nadvance 1\n"));
        Run("press MainUIManager.BtnBuyStone\nadvance 1\n");
    }
};

TEST_F(MissionsDriver, TheFirstMergeAndTheTwentyFifthAsAPlayerPlaysThem) {
    Run("consent agree\nads fill 1\nadvance 0.5\npress MainUIManager.BtnBuyStone\npress "
        "MainUIManager.BtnBuyStone\nadvance 1\ndrag 0 1\n");
    EXPECT_TRUE(Open(State(), "Lustra"));
    EXPECT_NE(("\n" + Run("events\n")).find("\nMerge0\n"), std::string::npos);
    EXPECT_EQ(Run("prefs missionNum1\n"), "1\n");
    EXPECT_EQ(Run("prefs missionNum0\n"), "1\n");

    for (int moves = 0; moves < 400 && Run("prefs missionNum0\n") != "25\n"; ++moves) NextMove();
    ASSERT_EQ(Run("prefs missionNum0\n"), "25\n");
    while (Open(State(), "Lustra") || Open(State(), "LevelUpBonus")) NextMove();
    const int tickets = State()["tickets"];
    errors.clear();
    Run("press MainUIManager.ShowMission\nadvance 1\npress MissionItem.GetReward 0\n");
    EXPECT_EQ(errors, "") << "mission 0's claim button is shown";
    EXPECT_TRUE(Open(State(), "MissionRewardAnime"));
    EXPECT_EQ(Run("prefs tickets\n"), std::to_string(tickets + 10) + "\n");
    Run("advance 4.5\npress MissionRewardAnime.BtnShowVideo\nvideo earn\nadvance 3\n");
    EXPECT_EQ(errors, "") << "a video was ready and watched";
    EXPECT_EQ(Run("prefs missionLv0\n"), "1\n");
    EXPECT_EQ(Run("prefs tickets\n"), std::to_string(tickets + 20) + "\n") << "doubled once by the video";
    EXPECT_FALSE(Open(State(), "MissionRewardAnime")) << "the dialog closes itself after the video";
}

}  // namespace

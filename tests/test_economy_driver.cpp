// A driver script plays a fresh game to level 2 by buying and merging, then claims the bonus.
#include <gtest/gtest.h>

#include <sstream>

#include "GameHarness.h"
#include "JsonLine.h"
#include "app/Driver.h"
#include "core/ConfigManager.h"

using namespace LustraTest;
using namespace Quillon::Lustra;

// Plays one script inside the test process, from the first purchase to the claimed level-up bonus,
// then compares what it printed with the bonus table. The state is printed before the claim, right
// after it and 1.5 seconds later, which separates the payment from the counter that shows it. Each
// drag relies on the slots left by the purchases and merges before it, so the script's steps
// cannot be reordered freely.
TEST(EconomyDriver, MergingToLevelTwoAndClaimingTheBonus) {
    TempDir dir;
    HeadlessGame game({.dataDir = dir.str(), .clock = kClock, .assetDir = LUSTRA_ASSET_DIR});
    // Merges of levels 1, 1, 2, 1, 1, 2 and 3 give 1 + 1 + 2 + 1 + 1 + 2 + 3 = 11 of the 10 points level 2 needs.
    const char* script = R"(consent agree
advance 0.5
press MainUIManager.BtnBuyStone
press MainUIManager.BtnBuyStone
press MainUIManager.BtnBuyStone
press MainUIManager.BtnBuyStone
advance 1
drag 0 1
advance 1
press Lustra.UIHide
drag 2 3
advance 1
drag 1 3
advance 1
press Lustra.UIHide
press MainUIManager.BtnBuyStone
press MainUIManager.BtnBuyStone
press MainUIManager.BtnBuyStone
advance 1
drag 0 1
advance 1
press MainUIManager.BtnBuyStone
advance 1
drag 0 2
advance 1
drag 1 2
advance 1
drag 2 3
advance 1
press Lustra.UIHide
advance 1
state
press LevelUpBonus.ClaimClick
state
advance 1.5
state
prefs pillows
prefs tickets
)";
    std::ostringstream out, err;
    DriverContext context{game, out, err};
    std::istringstream lines(script);
    ASSERT_TRUE(RunScript(context, lines)) << err.str();
    // An empty error stream means that no press was reported as covered and no command was
    // refused.
    EXPECT_EQ(err.str(), "");

    std::istringstream results(out.str());
    // The five output lines are read in script order: three states, then the two prefs.
    std::string before, after, counted, pillows, tickets;
    std::getline(results, before);
    std::getline(results, after);
    std::getline(results, counted);
    std::getline(results, pillows);
    std::getline(results, tickets);
    Json shown, claimed, settled;
    ASSERT_TRUE(ParseObject(before, shown));
    ASSERT_TRUE(ParseObject(after, claimed));
    ASSERT_TRUE(ParseObject(counted, settled));
    EXPECT_EQ(shown["playerLevel"], 2) << shown;
    EXPECT_EQ(shown["windows"], Json::array({"LevelUpBonus"})) << shown;
    EXPECT_EQ(shown["labels"]["level"], "2") << shown;
    EXPECT_EQ(claimed["windows"], Json::array()) << claimed;

    const BonusData& row = ConfigManager::instance->LevelUpBonusList.at(0);
    // A fresh board has 4 slots, and the bonus adds one only if its row grants a pillow.
    EXPECT_EQ(pillows, std::to_string(4 + (row.pillow != 0 ? 1 : 0)));
    EXPECT_EQ(tickets, std::to_string(row.tickets));
    EXPECT_EQ(claimed["tickets"], row.tickets) << "the rubies are the player's at the claim: " << claimed;
    EXPECT_EQ(settled["labels"]["tickets"], std::to_string(row.tickets)) << "and counted in soon after: " << settled;
}

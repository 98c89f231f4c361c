// The driver's `state` line read back as JSON: its fields in their order, numbers that read back as the
// very doubles the game holds, and any text, in any language, as valid JSON.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "GameHarness.h"
#include "JsonLine.h"
#include "app/Driver.h"
#include "app/StateJson.h"
#include "economy/MainUIManager.h"

using namespace LustraTest;
using namespace Quillon::Lustra;

namespace {

// Each test brings the running game to some state, turns that state into one line of JSON, parses
// the line and compares the result with the values the game still holds. Most go straight to
// StateJson through State(), while the language test sends commands through the driver and parses
// what it prints. Values are often written directly into the game's data, so a case needs no play
// to reach it. Nothing advances the game between producing a line and comparing it, which is what
// lets live values serve as the expected ones.
class StateJsonTest : public GameHarness {
protected:
    Json State() {
        Json state;
        // EXPECT and not ASSERT, because gtest's fatal checks can only stand in functions that
        // return void.
        EXPECT_TRUE(ParseObject(StateJson(game->game()), state));
        return state.is_object() ? state : Json::object();  // the failure is reported; the checks go on
    }
};

// Gives the keys in the order the object iterates them, so the order check below works only while
// Json keeps fields as they were parsed; a type that sorts its keys would fail it.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

TEST_F(StateJsonTest, FieldsComeInTheOrderScriptsRead) {
    // Compared as a whole vector, so a field added, dropped, renamed or moved in the state line
    // needs the same change here.
    const std::vector<std::string> fields = {"jewelList",
                                             "boxList",
                                             "coinsPriceList",
                                             "ticketsPriceList",
                                             "extraJewelExpList",
                                             "TreasureBuffLevel",
                                             "guide",
                                             "pillows",
                                             "jewelString",
                                             "boxString",
                                             "coinsPriceString",
                                             "ticketsPriceString",
                                             "extraJewelExpString",
                                             "playerLevel",
                                             "levelTargetExp",
                                             "levelExp",
                                             "bestUnlock",
                                             "lastUnlock",
                                             "totalCoins",
                                             "speedUpTime",
                                             "speedUpSec",
                                             "leavingTime",
                                             "bounsAutoShowCount",
                                             "extraJewelLevel",
                                             "extraJewelExp",
                                             "extraJewelUnlocked",
                                             "exploit",
                                             "tickets",
                                             "coins",
                                             "stone0",
                                             "stone1",
                                             "stone2",
                                             "stone3",
                                             "stone4",
                                             "stone5",
                                             "stone6",
                                             "lastDay",
                                             "ticketsSpeedCount",
                                             "dailyRewardTime",
                                             "dailyRewardCount",
                                             "dailyRewardYear",
                                             "board",
                                             "windows",
                                             "labels",
                                             "clock"};
    const Json state = State();
    EXPECT_EQ(Keys(state), fields) << state;
    // Only the first slot is looked at, so the board must have at least one entry.
    EXPECT_EQ(Keys(state["board"][0]), (std::vector<std::string>{"jewel", "box"})) << state;
    EXPECT_EQ(Keys(state["labels"]), (std::vector<std::string>{"coins", "tickets", "level", "income", "buyPrice"}))
        << state;
}

// After a purchase the prices and the clock carry long fractions; each must read back bit for bit.
TEST_F(StateJsonTest, NumbersAfterPlayReadBackExactly) {
    Advance(0.5);
    ASSERT_TRUE(Press("MainUIManager.BtnBuyStone"));
    // A third has no exact binary or short decimal form, so a clock printed with, say, six digits
    // would not read back as the same double.
    Advance(1.0 / 3);
    const Json state = State();
    // Fatal on a mismatch, since the loop below indexes both lists by the game's count.
    ASSERT_EQ(state["coinsPriceList"].size(), data().coinsPriceList.size()) << state;
    for (size_t i = 0; i < data().coinsPriceList.size(); ++i)
        EXPECT_EQ(state["coinsPriceList"][i].get<double>(), data().coinsPriceList[i]) << i << " in " << state;
    // Plain equality on purpose: EXPECT_DOUBLE_EQ would let values a few units in the last place
    // apart pass.
    EXPECT_EQ(state["coins"].get<double>(), data().coins) << state;
    EXPECT_EQ(state["speedUpTime"].get<double>(), data().speedUpTime) << state;
    EXPECT_EQ(state["clock"].get<double>(), data().GetCurrentTime()) << state;
}

TEST_F(StateJsonTest, WholeAmountsAreIntegersAndOthersReadBackAsTheSameDouble) {
    // The sum 0.1 + 0.2 is 0.30000000000000004 and needs all 17 significant digits to read back.
    // The last three rows bound the integer form: 9.9e16 still gets it, while 1e17 and 1.5e300 are
    // whole too but are expected as floating-point numbers.
    const struct {
        double coins;
        bool integer;
    } cases[] = {
        {20000, true},
        {0, true},
        {19535.9, false},
        {0.1 + 0.2, false},
        {110.00000000000001, false},
        {-2.5, false},
        {1234567890123456.5, false},
        {9.9e16, true},
        {1e17, false},
        {1.5e300, false},
    };
    for (const auto& c : cases) {
        data().coins = c.coins;
        const Json state = State();
        EXPECT_EQ(state["coins"].get<double>(), c.coins) << state["coins"];
        // Checked apart from the value, because 20000.0 would equal 20000 above and still be the
        // wrong kind of number.
        EXPECT_EQ(state["coins"].is_number_integer(), c.integer) << state["coins"];
    }
    // These get their own loop because NaN is not equal even to itself, so the read-back
    // comparison above could not pass for it.
    for (const double broken : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        data().coins = broken;
        EXPECT_TRUE(State()["coins"].is_null()) << "JSON has no NaN or infinity";
    }
}

// Stored text comes from the save file as it is, so anything may be in it.
TEST_F(StateJsonTest, StoredTextComesOutAsValidJson) {
    // The first three rows must survive escaping and parsing unchanged. In the last, 0xff never
    // occurs in UTF-8 and 0xc3 opens a two-byte sequence that the end of the string cuts short.
    // Its literals are split because a hex escape takes in every hex digit after it, and the b
    // would be read as part of \xff.
    const struct {
        std::string stored, read;
    } cases[] = {
        {"q\"b\\c/", "q\"b\\c/"},
        {"\n\t\r\b\f\x01\x1f\x7f", "\n\t\r\b\f\x01\x1f\x7f"},
        {"日本語 é عربى", "日本語 é عربى"},
        {"a\xff"
         "b\xc3",
         "a\xEF\xBF\xBD"
         "b\xEF\xBF\xBD"},  // not UTF-8: each bad byte becomes U+FFFD
    };
    for (const auto& c : cases) {
        data().dailyRewardTime = c.stored;
        EXPECT_EQ(State()["dailyRewardTime"], c.read);
    }
}

// The counters are shown in the player's language; the state line must carry them whole in every script.
TEST_F(StateJsonTest, EveryLanguageSwitchKeepsTheLineValid) {
    // All the languages run in one game, so each switch starts from the language before it, and a
    // line that fails to parse ends the test before the later ones are tried.
    for (const char* language : {"japanese", "arabic", "russian", "hindi", "thai", "chinese", "tamil", "welsh"}) {
        const std::string line = Run(std::string("lang ") + language + "\nadvance 0.2\nstate\n");
        Json state;
        ASSERT_TRUE(ParseObject(line, state)) << language;
        const MainUIManager& ui = *MainUIManager::instance;
        // Compared with the text on screen instead of fixed strings, so new translations do not
        // break the test.
        EXPECT_EQ(state["labels"]["income"], ui.earningPerSecTxt->text) << language;
        EXPECT_EQ(state["labels"]["coins"], ui.CoinsTxt->text) << language;
    }
}

}  // namespace

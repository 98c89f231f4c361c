// The balance tables: their text format and the shipped tables' design rules.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "core/ConfigManager.h"
#include "core/TableFormat.h"

using Quillon::Lustra::ConfigManager;
namespace TF = Quillon::Lustra::TableFormat;

namespace {

// Checks how tab-separated balance tables become rows: first single cells, then small tables
// written in the tests, then the shipped files. Parse stores three texts in a ConfigManager and
// calls the three Init methods directly, so Awake and its DoRead flag matter only in the one test
// that calls Awake. The small jewel tables are joined from kHeader and Row, while ReadAsset loads
// the shipped ones. A bonus or buff text left out is parsed as an empty table.
ConfigManager Parse(const std::string& jewels, const std::string& bonus = "", const std::string& buffs = "") {
    ConfigManager config;
    config.JewelDataText = jewels;
    config.BonusDataText = bonus;
    config.BuffDataText = buffs;
    config.InitJewelData();
    config.InitBonusData();
    config.InitBuffData();
    return config;
}

// Ten column names in the order in which Row writes its cells. Neither string ends its line, so
// callers add the line ends themselves.
const std::string kHeader = "level\tearnings\timg\tshare\tstones\tcoins\ttickets\textra\textraT\textraS";

// Earnings are three times the level, so level 2 earns 6. The stone list must bring its own
// quotes, as in the shipped text format.
std::string Row(int level, const std::string& stones = "\"0,0,0,0,0,0,0\"", const std::string& coins = "100") {
    return std::to_string(level) + "\t" + std::to_string(level * 3) + "\tjewel_" + std::to_string(level) +
           "\tshare_x\t" + stones + "\t" + coins + "\t7\t50\t2\t3";
}

std::string ReadAsset(const std::string& name) {
    // A file that cannot be opened leaves the text empty. That shows up later, as a wrong row
    // count in the tests of the shipped tables.
    std::ifstream in(std::string(LUSTRA_ASSET_DIR) + "/tables/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(TableFormat, IntegerCells) {
    // A cell counts only if all of it, apart from blanks and tabs around it, is a whole number in
    // range. Anything else reads as 0: 2147483648 is not clamped to 2147483647, and 12x does not
    // give 12.
    const struct {
        const char* cell;
        int32_t value;
    } cases[] = {{"42", 42},
                 {" 42 ", 42},
                 {"-7", -7},
                 {"+5", 5},
                 {"", 0},
                 {"abc", 0},
                 {"1.5", 0},
                 {"1e6", 0},
                 {"2147483648", 0},
                 {"2147483647", 2147483647},
                 {"12x", 0},
                 {"\t3\t", 3},
                 {"-2147483648", INT32_MIN}};
    for (const auto& c : cases) EXPECT_EQ(TF::ParseInt(c.cell), c.value) << "cell '" << c.cell << "'";
}

// The coin columns read 64-bit whole numbers; fractions and exponents are still not numbers of the format.
TEST(TableFormat, WideCoinCells) {
    // No double holds 9223372036854775807 exactly, so that row passes only if the digits stay an
    // integer all the way. One more is out of range and gives 0.
    const struct {
        const char* cell;
        int64_t value;
    } cases[] = {{"42", 42},
                 {" 2147483648 ", 2147483648LL},
                 {"614816397643201024", 614816397643201024LL},
                 {"9223372036854775807", INT64_MAX},
                 {"9223372036854775808", 0},
                 {"1.5", 0},
                 {"1e6", 0},
                 {"", 0},
                 {"-3", -3}};
    for (const auto& c : cases) EXPECT_EQ(TF::ParseWide(c.cell), c.value) << "cell '" << c.cell << "'";
    EXPECT_EQ(TF::ParseWideList("\"1,14,105230165286\""), (std::vector<int64_t>{1, 14, 105230165286LL}));
}

TEST(TableFormat, StoneListsSplitAtCommasAndQuotes) {
    EXPECT_EQ(TF::ParseStoneList("\"0,2,0,0,1,0,0\""), (std::vector<int32_t>{0, 2, 0, 0, 1, 0, 0}));
    // An empty item is skipped, not read as 0, so the 2 moves up to second place.
    EXPECT_EQ(TF::ParseStoneList("1,,2"), (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(TF::ParseStoneList("\"\"").empty());
}

TEST(ConfigTables, CrLfAndLfGiveTheSameRows) {
    const std::string lf = kHeader + "\n" + Row(1) + "\n" + Row(2) + "\n";
    std::string crlf;
    for (const char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const auto a = Parse(lf), b = Parse(crlf);
    ASSERT_EQ(a.JewelDataList.size(), 2u);
    ASSERT_EQ(b.JewelDataList.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(a.JewelDataList[i].level, b.JewelDataList[i].level);
        EXPECT_EQ(a.JewelDataList[i].jewelImg, b.JewelDataList[i].jewelImg);
        // The last cell of a row is the one a leftover carriage return would cling to.
        EXPECT_EQ(a.JewelDataList[i].extraStonesCost, b.JewelDataList[i].extraStonesCost);
    }
}

TEST(ConfigTables, JewelRows) {
    const std::string sixColumns = "9\t1\ta\tb\t\"1\"\t5";
    // The final row has no line end and must still be read.
    const auto config = Parse(kHeader + "\n" + Row(1, "\"0,2,0,0,1,0,0\"") + "\n\n" + sixColumns + "\n" +
                              Row(2, "\"1,1,1,1,1,1,1\"", "1.5") + "\n" + Row(3, "\"0\"", "2147483648"));
    ASSERT_EQ(config.JewelDataList.size(), 3u);  // the empty and the 6-column rows are dropped
    const auto& first = config.JewelDataList[0];
    EXPECT_EQ(first.level, 1);
    EXPECT_EQ(first.earnings, 3);
    EXPECT_EQ(first.jewelImg, "jewel_1");
    EXPECT_EQ(first.shareImg, "share_x");
    // Stones are assigned by position, counted from 0: in 0,2,0,0,1,0,0 the 2 lands in stone1 and
    // the 1 in stone4.
    EXPECT_EQ(first.stone1, 2);
    EXPECT_EQ(first.stone4, 1);
    EXPECT_EQ(first.stone0 + first.stone2 + first.stone3 + first.stone5 + first.stone6, 0);
    EXPECT_EQ(first.coinsCost, 100);
    EXPECT_EQ(first.ticketsCost, 7);
    EXPECT_EQ(first.extraExp, 50);
    EXPECT_EQ(first.extraTicketsCost, 2);
    EXPECT_EQ(first.extraStonesCost, 3);
    EXPECT_EQ(config.JewelDataList[1].coinsCost, 0);  // 1.5
    EXPECT_EQ(config.JewelDataList[1].stone6, 1);
    EXPECT_EQ(config.JewelDataList[2].coinsCost, 2147483648.0);  // coin columns are 64-bit
    EXPECT_EQ(config.JewelDataList[2].stone1, 0);                // a short stone list leaves the rest at 0
}

TEST(ConfigTables, HeaderOnlyGivesEmptyLists) {
    // The buff header has no line end, the other two have one; neither form may yield a row.
    const auto config = Parse(kHeader + "\n", "level\tbonus\n", "i\tname\timg\tbuff\tstones");
    EXPECT_TRUE(config.JewelDataList.empty());
    EXPECT_TRUE(config.LevelUpBonusList.empty());
    EXPECT_TRUE(config.BuffList.empty());
}

TEST(ConfigTables, BonusAndBuffRows) {
    // Covers a blank line, a surplus column, a row with no list and amounts beyond 32 bits. In the
    // buff rows the first two cells hold arbitrary text, because only the later ones are checked.
    const auto config =
        Parse(kHeader, "lv\tbonus\n2\t\"1,5,0\"\n\n3\t\"0,10,2500\"\textra\n4\n5\t\"0,3000000000,8000000000\"\n",
              "i\tname\timg\tbuff\tstones\n1\tCrown\ttreasure_01\t100\t\"5,0,0,0,0,0,2\"\n"
              "x\ty\ttreasure_02\t200\n"
              "anything\tat all\ttreasure_03\t250\t\"0,0,0,0,0,0,9\"\n");
    // The blank line is dropped but the lone 4 is kept, so index 2 is the row of level 4 and index
    // 3 that of level 5.
    ASSERT_EQ(config.LevelUpBonusList.size(), 4u);
    EXPECT_EQ(config.LevelUpBonusList[0].pillow, 1);
    EXPECT_EQ(config.LevelUpBonusList[0].tickets, 5);
    EXPECT_EQ(config.LevelUpBonusList[0].coins, 0);
    EXPECT_EQ(config.LevelUpBonusList[1].coins, 2500);
    EXPECT_EQ(config.LevelUpBonusList[2].tickets, 0);  // a row without its list grants nothing
    EXPECT_EQ(config.LevelUpBonusList[3].tickets, 0);  // tickets stay 32-bit
    EXPECT_EQ(config.LevelUpBonusList[3].coins, 8e9);
    ASSERT_EQ(config.BuffList.size(), 2u);  // the 4-column buff row is dropped
    EXPECT_EQ(config.BuffList[0].buffImg, "treasure_01");
    EXPECT_EQ(config.BuffList[0].buff, 100);
    EXPECT_EQ(config.BuffList[0].stone0, 5);
    EXPECT_EQ(config.BuffList[0].stone6, 2);
    EXPECT_EQ(config.BuffList[1].buff, 250);
    EXPECT_EQ(config.BuffList[1].stone6, 9);
}

TEST(ConfigTables, DoReadFalseParsesNothing) {
    ConfigManager config;
    config.DoRead = false;
    // The text holds a valid row, so an empty list can only come from the flag, which has to be
    // cleared before Awake.
    config.JewelDataText = kHeader + "\n" + Row(1);
    config.Awake();
    EXPECT_TRUE(config.JewelDataList.empty());
}

// The shipped tables: 50 levels in order, merging pays, prices rise, every list is whole.
TEST(ShippedTables, JewelTableDesignRules) {
    const auto config = Parse(ReadAsset("jewel.tsv"), ReadAsset("bonus.tsv"), ReadAsset("buff.tsv"));
    ASSERT_EQ(config.JewelDataList.size(), 50u);
    for (size_t i = 0; i < config.JewelDataList.size(); ++i) {
        const auto& row = config.JewelDataList[i];
        // Levels run without gaps or repeats, so the row of a level is found at index level - 1.
        EXPECT_EQ(row.level, static_cast<int>(i) + 1);
        EXPECT_GT(row.earnings, 0);
        EXPECT_GT(row.coinsCost, 0);
        EXPECT_GT(row.ticketsCost, 0);
        EXPECT_FALSE(row.jewelImg.empty());
        // The first row has no row below it; without this, i - 1 would wrap around to a huge
        // index.
        if (i == 0) continue;
        const auto& below = config.JewelDataList[i - 1];
        EXPECT_GT(row.earnings, below.earnings) << "level " << row.level;
        EXPECT_GT(row.coinsCost, below.coinsCost) << "level " << row.level;
        // Ticket prices may stay level between neighbours, while earnings and coin prices must
        // strictly rise.
        EXPECT_GE(row.ticketsCost, below.ticketsCost) << "level " << row.level;
    }
    EXPECT_GE(config.LevelUpBonusList.size(), 10u);
    EXPECT_GE(config.BuffList.size(), 15u);
    int slotsGranted = 0;
    // Counts the rows that grant something, not the amounts: a pillow value of 3 still adds 1.
    for (const auto& bonus : config.LevelUpBonusList) slotsGranted += bonus.pillow != 0 ? 1 : 0;
    // This leaves room for at most 16 granting rows, since 4 + 16 is 20.
    EXPECT_LE(4 + slotsGranted, 20);
}

// At every level of the shipped table a merge pays: the jewel it makes earns at least as much as the two it took,
// and buying that jewel outright never costs less than buying the two and merging them.
TEST(ShippedTables, MergingPaysAndBuyingNeverUndercutsIt) {
    const auto config = Parse(ReadAsset("jewel.tsv"));
    const auto& rows = config.JewelDataList;
    // With an empty table the loop below would not run at all and the test would pass without
    // checking a row.
    ASSERT_EQ(rows.size(), 50u);
    for (size_t i = 1; i < rows.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "level " << rows[i].level);
        // Two jewels of the level below go into one merge, hence the factor: if a level earns 3,
        // the next must earn at least 6.
        EXPECT_GE(rows[i].earnings, 2 * rows[i - 1].earnings);
        EXPECT_GE(rows[i].coinsCost, 2 * rows[i - 1].coinsCost);
        // A number equals its own floor only when it has no fraction.
        EXPECT_EQ(rows[i].earnings, std::floor(rows[i].earnings));
        EXPECT_EQ(rows[i].coinsCost, std::floor(rows[i].coinsCost));
    }
}

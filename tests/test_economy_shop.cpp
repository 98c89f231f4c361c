// The jewel shop: its cells, which levels are on sale and in which currency, and buying into gift boxes.
#include "board/GiftBox.h"
#include "core/ConfigManager.h"
#include "economy/AmountText.h"
#include "economy/JewelShop.h"
#include "economy/ShopJewelCell.h"
#include "economy/SpeedX2Dialog.h"
#include "economy/TrimNumberText.h"
#include "economy/UIManager.h"
#include "localization/ISILocalization.h"
#include "services/TipsManager.h"
#include "services/TransManager.h"
#include "test_economy_harness.h"

using namespace LustraTest;
using namespace Quillon::Lustra;

namespace {

class Shop : public Economy {
protected:
    JewelShop& shop() { return *JewelShop::instance; }
    SpeedX2Dialog& Speed() { return *SpeedX2Dialog::instance; }
    ShopJewelCell& Cell(int levelIndex) { return *shop().JewelCellList.at(static_cast<size_t>(levelIndex)); }
    bool OnSale(int levelIndex) { return !Cell(levelIndex).price->text.empty(); }
    bool ForTickets(int levelIndex) { return Cell(levelIndex).currency->sprite == Cell(levelIndex).ticketsSprite; }
    int Boxes() {
        int n = 0;
        for (int i = 0; i < data().pillows; ++i)
            if (Slot(i).GetBox()) ++n;
        return n;
    }
};

TEST_F(Shop, OneCellPerLevelButTheTop) {
    const auto& rows = ConfigManager::instance->JewelDataList;
    ASSERT_EQ(shop().JewelCellList.size(), rows.size() - 1);
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        EXPECT_EQ(Cell(static_cast<int>(i)).jewelLevel, rows[i].level);
        EXPECT_EQ(Cell(static_cast<int>(i)).speedTxt->text, std::to_string(rows[i].level));
        EXPECT_EQ(Cell(static_cast<int>(i)).earnings, rows[i].earnings);
    }
}

TEST_F(Shop, LevelsOnSaleAndTheirCurrency) {
    const struct {
        int lastUnlock;
        int highestOnSale;  // a level
        int ticketLevels;   // how many of the top levels on sale cost rubies
    } cases[] = {{1, 1, 0},   {3, 1, 0},   {6, 4, 0},   {11, 9, 0},  {12, 10, 1},
                 {13, 11, 1}, {24, 22, 2}, {33, 31, 3}, {43, 41, 4}, {50, 48, 4}};
    for (const auto& c : cases) {
        data().lastUnlock = c.lastUnlock;
        shop().UIShow();
        const std::string where = "lastUnlock " + std::to_string(c.lastUnlock);
        for (int i = 0; i < static_cast<int>(shop().JewelCellList.size()); ++i) {
            const int level = i + 1;
            const ShopJewelCell& cell = Cell(i);
            const auto& button = *cell.buyBtn->gameObject().GetComponent<Engine::Image>();
            ASSERT_EQ(OnSale(i), level <= c.highestOnSale) << where << ", level " << level;
            EXPECT_EQ(cell.currency->gameObject().activeSelf(), OnSale(i)) << where << ", level " << level;
            if (!OnSale(i)) {
                EXPECT_EQ(button.color, cell.btnColor3);
                EXPECT_EQ(cell.jewelIcon->color, cell.jewelColor2);
                continue;
            }
            const bool tickets = level > c.highestOnSale - c.ticketLevels;
            EXPECT_EQ(ForTickets(i), tickets) << where << ", level " << level;
            const double price = tickets ? data().ticketsPriceList[static_cast<size_t>(i)]
                                         : data().coinsPriceList[static_cast<size_t>(i)];
            // A level the player cannot pay for dims its button, as the main buy button does.
            const bool affordable = (tickets ? static_cast<double>(data().tickets) : data().coins) >= price;
            EXPECT_EQ(button.color, !affordable ? cell.btnColorShort
                                    : tickets   ? cell.btnColor2
                                                : cell.btnColor1)
                << where << ", level " << level;
            EXPECT_EQ(cell.price->color, affordable ? cell.priceColor : cell.priceColorShort);
            EXPECT_EQ(cell.jewelIcon->color, cell.jewelColor1);
            EXPECT_EQ(cell.price->text, TrimNumberText::UpdateText(AmountText::F0(price)))
                << where << ", level " << level;
        }
        shop().UIHide();
        Advance(0.4);
    }
}

// What a row shows, read from its objects: "coins", "rubies" or "locked", or "mixed" when its parts disagree.
std::string Look(const ShopJewelCell& cell) {
    const auto& button = *cell.buyBtn->gameObject().GetComponent<Engine::Image>();
    const bool lock = cell.lockIcon->activeSelf(), priced = !cell.price->text.empty();
    const bool said = cell.unlockTxt->gameObject().activeSelf() && !cell.unlockTxt->text.empty();
    const bool currency = cell.currency->gameObject().activeSelf();
    if (lock && said && !priced && !currency && !cell.earningsRow->activeSelf() && button.sprite->name == "btn_gray")
        return "locked";
    if (lock || said || !priced || !currency || !cell.earningsRow->activeSelf()) return "mixed";
    if (button.sprite->name == "btn_green" && cell.currency->sprite->name == "icon_coin") return "coins";
    if (button.sprite->name == "btn_ruby" && cell.currency->sprite->name == "icon_ruby") return "rubies";
    return "mixed";
}

TEST_F(Shop, RowsShowTheirStateAndWhenTheyUnlock) {
    const struct {
        int lastUnlock;
        int level;
        const char* look;
        const char* says;  // the locked row's text
    } cases[] = {
        {1, 1, "coins", ""},
        {1, 2, "locked", "Reach jewel level 4\nto unlock"},
        {3, 2, "locked", "Reach jewel level 4\nto unlock"},
        {4, 2, "coins", ""},
        {12, 9, "coins", ""},
        {12, 10, "rubies", ""},
        {12, 11, "locked", "Reach jewel level 13\nto unlock"},
        {24, 20, "coins", ""},
        {24, 22, "rubies", ""},
        {24, 23, "locked", "Reach jewel level 25\nto unlock"},
        {50, 48, "rubies", ""},
        {50, 49, "locked", "Locked"},  // no jewel goes past the top level, so this one never unlocks
    };
    for (const auto& c : cases) {
        data().lastUnlock = c.lastUnlock;
        shop().UIShow();
        const ShopJewelCell& cell = Cell(c.level - 1);
        const std::string where = "lastUnlock " + std::to_string(c.lastUnlock) + ", level " + std::to_string(c.level);
        EXPECT_EQ(Look(cell), c.look) << where;
        if (Look(cell) == "locked") {
            EXPECT_EQ(cell.unlockTxt->text, c.says) << where;
        }
        EXPECT_EQ(cell.jewelIcon->color, Look(cell) == "locked" ? cell.jewelColor2 : cell.jewelColor1) << where;
        shop().UIHide();
        Advance(0.4);
    }
}

TEST_F(Shop, ALockedRowSaysWhenItUnlocksInsteadOfSelling) {
    data().lastUnlock = 3;
    TransManager::instance->Changelanguage("german");
    ASSERT_TRUE(Press("MainUIManager.ShowJewelShop"));
    const double coins = data().coins;
    ASSERT_TRUE(Engine::Input::Click(*Cell(3).buyBtn));
    EXPECT_EQ(data().coins, coins);
    EXPECT_EQ(Boxes(), 0);
    ASSERT_FALSE(TipsManager::instance->shown.empty());
    EXPECT_EQ(TipsManager::instance->shown.back(), "Erreiche Juwelenstufe 6\nzum Freischalten");
    EXPECT_EQ(Cell(3).unlockTxt->text, TipsManager::instance->shown.back());

    // Once on sale, the same button buys.
    ASSERT_TRUE(Press("JewelShop.UIHide"));
    Advance(0.4);
    data().lastUnlock = 6;
    data().coins = 1e9;
    ASSERT_TRUE(Press("MainUIManager.ShowJewelShop"));
    ASSERT_EQ(Look(Cell(3)), "coins");
    ASSERT_TRUE(Engine::Input::Click(*Cell(3).buyBtn));
    EXPECT_EQ(Boxes(), 1);
}

TEST_F(Shop, BuyingFillsGiftBoxesThatOpenWhenTheShopCloses) {
    ASSERT_TRUE(Press("MainUIManager.ShowJewelShop"));
    EXPECT_TRUE(UIManager::instance->blockTapJewel());
    const double firstPrice = data().coinsPriceList[0];
    EXPECT_EQ(shop().PillowsText->text, "4");
    for (int bought = 1; bought <= 3; ++bought) {
        ASSERT_TRUE(Engine::Input::Click(*Cell(0).buyBtn));
        EXPECT_EQ(shop().PillowsText->text, std::to_string(4 - bought));
    }
    EXPECT_EQ(Cell(0).price->text, AmountText::F0(firstPrice * 1.1 * 1.1 * 1.1));
    Advance(3);
    EXPECT_EQ(Boxes(), 3) << "bought boxes wait while the shop is open";

    // A purchase that cannot be paid changes nothing.
    const double coins = data().coins;
    data().coins = 0;
    ASSERT_TRUE(Engine::Input::Click(*Cell(0).buyBtn));
    EXPECT_EQ(shop().PillowsText->text, "1");
    data().coins = coins;

    ASSERT_TRUE(Press("JewelShop.UIHide"));
    Advance(2);
    EXPECT_EQ(Boxes(), 0);
    EXPECT_EQ(LevelOn(0) + LevelOn(1) + LevelOn(2), 3);
    EXPECT_FALSE(Shown(shop().UIObj));
}

// The best buy takes the highest level on sale for coins that the coins pay for, marks its cell, and follows the
// coins while the shop is open; it spends no rubies, and with no level affordable it buys nothing and says why.
TEST_F(Shop, TheBestBuyTakesTheHighestJewelTheCoinsPayForAndMarksIt) {
    data().lastUnlock = 14;  // levels 1 to 12 on sale, the top of them for rubies
    data().tickets = 1000000;
    const int forCoins = data().TicketsLevel();
    ASSERT_GT(forCoins, 4);
    data().coins = data().coinsPriceList[3] + 1;  // level 4 is the dearest the coins pay for
    ASSERT_LT(data().coins, data().coinsPriceList[4]);
    ASSERT_TRUE(Press("MainUIManager.ShowJewelShop"));
    Advance(1);
    EXPECT_EQ(shop().BestBuyIndex(), 3);
    for (int i = 0; i < static_cast<int>(shop().JewelCellList.size()); ++i)
        EXPECT_EQ(Cell(i).bestMark->activeSelf(), i == 3) << "level " << i + 1;
    EXPECT_EQ(Cell(3).card->color, Cell(3).bestCardColor);

    const double price = data().coinsPriceList[3];
    const int64_t tickets = data().tickets;
    ASSERT_TRUE(Press("JewelShop.BestBuy"));
    EXPECT_DOUBLE_EQ(data().coins, 1);
    EXPECT_EQ(data().tickets, tickets) << "rubies are never spent by the best buy";
    EXPECT_EQ(Boxes(), 1);
    // Paid once: the purchase is stored with its price.
    Restart();
    EXPECT_DOUBLE_EQ(data().coins, 1);

    // Nothing affordable: no purchase, a tip, the button dimmed and no cell marked.
    ASSERT_TRUE(Press("MainUIManager.ShowJewelShop"));
    Advance(1);
    EXPECT_EQ(shop().BestBuyIndex(), -1);
    EXPECT_NE(shop().BestBuyImg->color, (Engine::Color{1, 1, 1, 1}));
    const int boxes = Boxes();
    ASSERT_TRUE(Press("JewelShop.BestBuy"));
    EXPECT_EQ(Boxes(), boxes);
    EXPECT_DOUBLE_EQ(data().coins, 1);
    ASSERT_FALSE(TipsManager::instance->shown.empty());
    EXPECT_EQ(TipsManager::instance->shown.back(),
              Quillon::Localization::ISILocalization::GetValueOf("TipsNeedMoreCoins").value_or("?"));
    for (const ShopJewelCell* cell : shop().JewelCellList) EXPECT_FALSE(cell->bestMark->activeSelf());

    // Coins earned while the shop is open move the mark.
    data().AddCoins(price * 10);
    ui().ResetCoinsTxt();
    EXPECT_GE(shop().BestBuyIndex(), 3);
    EXPECT_TRUE(Cell(shop().BestBuyIndex()).bestMark->activeSelf());
}

TEST_F(Shop, PricesGrowPerPurchase) {
    data().coinsPriceList[0] = 100;
    shop().UIShow();
    const char* shown[] = {"110", "121", "133"};
    for (const char* price : shown) {
        shop().BuyJewelClick(0, {0, 0});
        EXPECT_EQ(Cell(0).price->text, price);
    }
}

TEST_F(Shop, PagesOfCells) {
    shop().UIShow();
    const auto visible = [this] {
        int n = 0;
        for (const ShopJewelCell* cell : shop().JewelCellList) n += cell->gameObject().activeSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(visible(), 6);
    EXPECT_TRUE(Cell(0).gameObject().activeInHierarchy());
    ASSERT_TRUE(Press("ListLayout.PageDown"));
    EXPECT_FALSE(Cell(0).gameObject().activeSelf());
    EXPECT_TRUE(Cell(6).gameObject().activeInHierarchy());
    for (int i = 0; i < 20; ++i) Press("ListLayout.PageDown");
    EXPECT_TRUE(shop().JewelCellList.back()->gameObject().activeInHierarchy());
    EXPECT_EQ(visible(), 6);
    shop().UIHide();
    Advance(0.4);
    shop().UIShow();
    EXPECT_TRUE(Cell(0).gameObject().activeInHierarchy()) << "the list opens at its first row";
}

// Everything a row shows, one line of text, so two looks compare whole and a difference reads plainly.
std::string Shows(const ShopJewelCell& cell) {
    const auto colour = [](Engine::Color c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
    };
    const auto& button = *cell.buyBtn->gameObject().GetComponent<Engine::Image>();
    return "level " + std::to_string(cell.jewelLevel) + " " + Look(cell) + " button " + colour(button.color) + " " +
           button.sprite->name + " price '" + cell.price->text + "' " + colour(cell.price->color) + " earns '" +
           cell.earningsTxt->text + "' unlock '" + cell.unlockTxt->text + "' best " +
           std::to_string(cell.bestMark->activeSelf()) + " card " + colour(cell.card->color);
}

// The open shop follows payouts by redoing only what they change; what it shows must stay what a shop opened
// afresh at that moment shows, as the coins rise across prices, fall back under them and a boost ends.
TEST_F(Shop, OpenCellsFollowPayoutsAsAFreshShopShowsThem) {
    const auto look = [this] {
        std::vector<std::string> rows;
        for (const ShopJewelCell* cell : shop().JewelCellList) rows.push_back(Shows(*cell));
        const Engine::Color best = shop().BestBuyImg->color;
        rows.push_back("best buy " + std::to_string(best.r) + "," + std::to_string(best.a));
        return rows;
    };
    const auto freshLook = [&] {
        shop().UpdateJewelCells();
        return look();
    };
    GrowTo(6);
    data().lastUnlock = 14;  // levels 1 to 12 on sale, the top of them for rubies
    data().tickets = 0;
    for (int slot = 0; slot < 6; ++slot) Place(9, slot);
    ui().ResetEarningSpeedText();
    // The coins stand just under the price of level 3, and a few seconds of pulses carry them past a few more.
    data().coins = data().coinsPriceList[2] - 1;
    ui().ResetCoinsTxt();
    Speed().AddSpeedUp(4);
    Advance(0.1);
    ASSERT_TRUE(Press("MainUIManager.ShowJewelShop"));
    Advance(0.5);
    const int bestBefore = shop().BestBuyIndex();
    ASSERT_EQ(bestBefore, 1);

    const struct {
        const char* moment;
        std::function<void()> act;
    } moments[] = {
        {"pulses across prices", [this] { Advance(2); }},
        {"after the boost ended", [this] { Advance(4); }},
        {"coins back under the first price",
         [this] {
             data().coins = data().coinsPriceList[0] - 1;
             ui().ResetCoinsTxt();
         }},
        {"coins past every coin price",
         [this] {
             data().coins = 1e30;
             ui().ResetCoinsTxt();
         }},
    };
    for (const auto& m : moments) {
        m.act();
        const std::vector<std::string> shown = look();
        EXPECT_EQ(shown, freshLook()) << m.moment;
        if (&m == &moments[0]) {
            EXPECT_GT(shop().BestBuyIndex(), bestBefore) << "the pulses paid past a price";
        }
    }
    ASSERT_FALSE(data().IsSpeedX2());
    EXPECT_EQ(Cell(8).earningsTxt->text, MainUIManager::JewelPerSecondText(Cell(8).earnings));
}

}  // namespace

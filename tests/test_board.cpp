// The merge board: layout, drops, the income pulse, pools, gift boxes and purchases.
#include <cmath>

#include "GameHarness.h"
#include "board/BoardObjectManager.h"
#include "board/HomeController.h"
#include "board/Recover.h"
#include "core/ConfigManager.h"
#include "economy/MainUIManager.h"
#include "economy/TrimNumberText.h"
#include "localization/ISILocalization.h"
#include "services/TransManager.h"

using namespace LustraTest;
using namespace Quillon::Lustra;

namespace {
// Rows count from zero and levels from one, so the jewel of level n is row n - 1: Table()[2] is
// level 3.
const std::vector<JewelData>& Table() { return ConfigManager::instance->JewelDataList; }
}  // namespace

// Each test starts from a fresh install with four slots and 20000 coins, and changes the game's
// data directly where it needs another starting point.
class Board : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        Advance(0.5);  // the loading window has closed
    }
    // Adds slots one at a time until the board has the number asked for. Slots are never taken
    // away, so a board that already has as many or more keeps them.
    void GrowTo(int slots) {
        while (static_cast<int>(board().pillowsList.size()) < slots) {
            // The new slot is spawned with the count from before AddPillows raises it, and the
            // whole board is laid out again because one more slot can change the rows.
            board().SpawnNewPillow(data().pillows);
            board().UpdatePillowPosition();
            data().AddPillows();
        }
        MainUIManager::instance->BtnCtrl();
        Advance(0.2);  // the sell spot settles on the sell button
    }
    // World position, which is what drags and GetNearestPillow take; the layout test reads
    // localPosition instead.
    Engine::Vec3 SlotAt(int i) { return Slot(i).gameObject().position(); }
};

// Columns lie 1.8 apart and rows 1.7, centred on the origin. Seven slots make rows of 3, 3 and 1
// at y 1.7, 0 and -1.7: slot 2 ends the top row at x 1.8, and slot 6, alone in the last row, is
// centred at x 0.
TEST_F(Board, LayoutRowsAndCameraSizes) {
    const struct {
        int slots;
        int probe;
        float x, y;
        float camera;
    } cases[] = {
        {4, 0, -0.9f, 0.85f, 4.2f}, {4, 3, 0.9f, -0.85f, 4.2f}, {5, 4, 0, -1.7f, 4.8f},
        {7, 6, 0, -1.7f, 4.8f},     {7, 2, 1.8f, 1.7f, 4.8f},   {13, 12, 0, -2.55f, 6.5f},
    };
    for (const auto& c : cases) {
        // The cases are listed by rising slot count because the board carries over from one to the
        // next and can only grow.
        GrowTo(c.slots);
        const Engine::Vec3 p = Slot(c.probe).gameObject().localPosition;
        EXPECT_NEAR(p.x, c.x, 1e-5) << c.slots << " slots, slot " << c.probe;
        EXPECT_NEAR(p.y, c.y, 1e-5) << c.slots << " slots, slot " << c.probe;
        EXPECT_FLOAT_EQ(board().mainCamera->orthographicSize, c.camera) << c.slots;
    }
}

TEST_F(Board, CameraSizeFollowsTheScreenShape) {
    GrowTo(13);
    const std::pair<float, float> cases[] = {{1.7f, 6.5f}, {2.1f, 7.2f}, {2.2f, 7.4f}, {2.35f, 7.8f}};
    for (const auto& [shape, size] : cases) {
        // The shape is set by hand, so the screen itself need not change; SetCameraPos then works
        // out the size from it. A larger size shows more of the world, so slots appear smaller.
        board().SystemNum = shape;
        board().SetCameraPos(13);
        EXPECT_FLOAT_EQ(board().mainCamera->orthographicSize, size) << shape;
    }
}

// The distances bracket the reach without fixing it exactly: a plain slot answers at 0.2 but not
// at 0.3, a highlighted one at 0.3 but not at 0.55.
TEST_F(Board, NearestSlotReachesFartherWhenHighlighted) {
    const Engine::Vec3 slot = SlotAt(1);
    EXPECT_EQ(board().GetNearestPillow(slot.x + 0.2f, slot.y), &Slot(1));
    EXPECT_EQ(board().GetNearestPillow(slot.x + 0.3f, slot.y), nullptr);
    Slot(1).SetMergeBG();
    EXPECT_EQ(board().GetNearestPillow(slot.x + 0.3f, slot.y), &Slot(1));
    EXPECT_EQ(board().GetNearestPillow(slot.x + 0.55f, slot.y), nullptr);
}

// Every drop rule, from the same starting board.
TEST_F(Board, DropRules) {
    enum Target { Merge, Move, Swap, TopSwap, OnBox, SellShown, SellHidden, OutOfReach };
    const struct {
        Target target;
        const char* name;
    } cases[] = {{Merge, "merge"},
                 {Move, "move"},
                 {Swap, "swap"},
                 {TopSwap, "top-level swap"},
                 {OnBox, "on a box"},
                 {SellShown, "sale"},
                 {SellHidden, "sell spot hidden"},
                 {OutOfReach, "0.3 away"}};
    const int top = static_cast<int>(Table().size());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own install, so jewels, stones and experience from the case before
        // cannot leak in. The loading window opens again with it, hence the same half second as in
        // SetUp.
        Reinstall();
        Advance(0.5);
        // With level 3 as the best so far, a merge into level 4 must raise lastUnlock, and a drop
        // that merges nothing must leave it at 3.
        data().lastUnlock = 3;
        // The fifth slot is what brings up the sell button. SellHidden makes the same drag on four
        // slots, so this line is the only difference in set-up between the two.
        if (c.target == SellShown) GrowTo(5);
        // Two jewels of the last level match but have no next level to become, so the drop has to
        // swap them instead of merging.
        const int level = c.target == TopSwap ? top : 3;
        Place(level, 0);
        switch (c.target) {
            case Merge:
                Place(3, 1);
                break;
            case Swap:
                Place(2, 1);
                break;
            case TopSwap:
                Place(top, 1);
                break;
            case OnBox:
                BoardObjectManager::instance->SpawnABox(4, Slot(1));
                break;
            default:
                break;
        }
        const auto stonesBefore = data().stone0 + data().stone1 + data().stone2 + data().stone3 + data().stone4 +
                                  data().stone5 + data().stone6;
        const double coinsBefore = data().coins;
        if (c.target == SellShown || c.target == SellHidden) {
            // Both sale cases drop at the same spot; only whether the button is shown decides
            // between a sale and a return to the slot.
            DragTo(0, MainUIManager::instance->DeleteBtnPos->position());
            // The only jewel is the player's best: its sale is asked first.
            if (c.target == SellShown) {
                EXPECT_TRUE(Press("SellConfirm.BtnSell"));
            }
        } else if (c.target == OutOfReach) {
            // 0.3 to the side of slot 1 is just past the reach of a slot that is not highlighted,
            // so the drop finds no slot.
            DragTo(0, SlotAt(1) + Engine::Vec3{0.3f, 0, 0});
        } else {
            Drag(0, 1);
        }
        // Lets the movement that follows a drop finish, so that the checks below see the board at
        // rest.
        Advance(0.6);
        const int stones = data().stone0 + data().stone1 + data().stone2 + data().stone3 + data().stone4 +
                           data().stone5 + data().stone6;
        switch (c.target) {
            case Merge:
                EXPECT_EQ(LevelOn(0), 0);
                EXPECT_EQ(LevelOn(1), 4);
                EXPECT_EQ(data().lastUnlock, 4);
                EXPECT_EQ(data().levelExp, 3);  // floor(1.5^3)
                break;
            case Move:
                EXPECT_EQ(LevelOn(0), 0);
                EXPECT_EQ(LevelOn(1), 3);
                break;
            case Swap:
                EXPECT_EQ(LevelOn(0), 2);
                EXPECT_EQ(LevelOn(1), 3);
                break;
            case TopSwap:
                // Both slots hold the same level before and after, so the levels alone cannot rule
                // out a merge; the unchanged lastUnlock does.
                EXPECT_EQ(LevelOn(0), top);
                EXPECT_EQ(LevelOn(1), top);
                EXPECT_EQ(data().lastUnlock, 3);  // no merge happened
                break;
            case OnBox:
                EXPECT_EQ(LevelOn(0), 3);
                EXPECT_NE(Slot(1).GetBox(), nullptr);
                break;
            case SellShown:
                EXPECT_EQ(LevelOn(0), 0);
                // The sale pays the stones of the sold level's own row, here level 3, so the gain
                // over all seven kinds must equal the sum of that row.
                EXPECT_EQ(stones - stonesBefore, [&] {
                    const auto& r = Table()[2];
                    return r.stone0 + r.stone1 + r.stone2 + r.stone3 + r.stone4 + r.stone5 + r.stone6;
                }());
                EXPECT_EQ(data().coins, coinsBefore);  // a sale pays no coins
                break;
            case SellHidden:
            case OutOfReach:
                EXPECT_EQ(LevelOn(0), 3);
                EXPECT_EQ(stones, stonesBefore);
                // A jewel is a child of its slot, so a local position of zero means it went all
                // the way back and was not left where it was dropped.
                EXPECT_EQ(Slot(0).gameObject().child(0)->localPosition, (Engine::Vec3{0, 0, 0}));
                break;
        }
        // The board text always lists the board as it stands.
        std::string expected;
        // Empty slots are written as 0 and the order is slot order: after the merge case on four
        // slots the text is "0,4,0,0".
        for (size_t i = 0; i < board().pillowsList.size(); ++i)
            expected += (i ? "," : "") + std::to_string(LevelOn(static_cast<int>(i)));
        EXPECT_EQ(data().jewelString, expected);
    }
}

// The two short waits bracket the end of a cycle: nothing is paid at 0.70 s, and the first payment
// has come by 0.73 s.
TEST_F(Board, PulsePaysEarningsTimesTheMultiplierEveryCycle) {
    Jewel& jewel = Place(4, 0);
    const double start = data().coins;
    Advance(0.70);
    EXPECT_EQ(data().coins, start);  // the first payment comes at the end of the first cycle
    Advance(0.03);
    EXPECT_EQ(data().coins, start + jewel.earnings);
    // Setting the boost's end 1000 s ahead keeps it on for the rest of the test. The next wait
    // covers one more payment, which is then doubled.
    data().speedUpTime = data().GetCurrentTime() + 1000;
    const double boosted = data().coins;
    Advance(0.72);
    EXPECT_EQ(data().coins, boosted + 2 * jewel.earnings);
}

TEST_F(Board, SixtySecondsPayAtThePulseRate) {
    Place(2, 0);
    Place(5, 3);
    const double perCycle = Table()[1].earnings + Table()[4].earnings;
    const double start = data().coins;
    Advance(60);
    const double cycles = (data().coins - start) / perCycle;
    // Dividing by what both jewels pay together gives a whole number only if they were paid
    // equally often and no payment was partial.
    EXPECT_EQ(cycles, std::floor(cycles));
    // The bounds allow for frames ending a cycle late: 60 / 0.74 rounds down to 81 cycles and 60 /
    // 0.71 rounds up to 85.
    EXPECT_GE(cycles, std::floor(60 / 0.74));
    EXPECT_LE(cycles, std::ceil(60 / 0.71));
    // On a fresh install totalCoins starts at zero, so it must equal exactly what the pulses have
    // paid.
    EXPECT_EQ(data().totalCoins, data().coins - start);
}

TEST_F(Board, ADragInterruptsThePulseWithoutPay) {
    Place(3, 0);
    Advance(0.6);  // most of a cycle
    const double before = data().coins;
    // 0.6 s plus the quarter second held passes the point where the cycle would have paid, so
    // unchanged coins show that the drag cancelled it. After the drop a full new cycle runs, which
    // the 0.70 and 0.03 waits bracket again.
    Drag(0, 2);  // about a quarter of a second held
    EXPECT_EQ(data().coins, before);
    EXPECT_EQ(LevelOn(2), 3);
    Advance(0.70);
    EXPECT_EQ(data().coins, before);
    Advance(0.03);
    EXPECT_EQ(data().coins, before + Table()[2].earnings);
}

TEST_F(Board, ReturnedPiecesWaitForTwentyOthersBeforeReuse) {
    Recover& pools = *Recover::instance;
    // Starts the count from nothing, so that exactly the 21st return below pushes the first piece
    // out of the wait list and into its pool.
    pools.waitList.clear();
    std::vector<Engine::GameObject*> returned;
    for (int i = 0; i < 21; ++i) {
        Jewel& j = Place(1, 0);
        returned.push_back(&j.gameObject());
        pools.SetInPool(j.gameObject());
    }
    EXPECT_EQ(pools.waitList.size(), 20u);
    ASSERT_EQ(pools.JewelPool->childCount(), 1u);
    EXPECT_EQ(pools.JewelPool->child(0), returned.front());
    // Taking the piece out again as level 7 must overwrite everything it kept from level 1: level,
    // earnings, name and picture.
    Jewel& reused = Place(7, 1);
    EXPECT_EQ(&reused.gameObject(), returned.front());
    EXPECT_EQ(reused.level, 7);
    EXPECT_EQ(reused.earnings, Table()[6].earnings);
    EXPECT_EQ(reused.gameObject().name, Table()[6].jewelImg);
    EXPECT_EQ(reused.jewelImg->sprite, reused.jewelCell01->GetComponent<Engine::SpriteRenderer>()->sprite);
}

TEST_F(Board, BoxesOpenIntoTheirJewelAndOpenAgainAfterReuse) {
    Recover& pools = *Recover::instance;
    // A box carries a row index, not a level, so box 23 opens into a level-24 jewel. Its tier
    // picks the picture, here the third.
    GiftBox& box = BoardObjectManager::instance->SpawnABox(23, Slot(0));
    EXPECT_EQ(GiftBox::Tier(23), 2);
    EXPECT_EQ(box.spriteRenderer->sprite, box.box[2]);
    Tap(0);
    Tap(0);  // a second tap on an opening box is ignored
    Advance(0.7);
    EXPECT_EQ(LevelOn(0), 24);
    EXPECT_TRUE(box.opened);
    // Twenty more returns hand the box to its pool, which clears its opened flag.
    for (int i = 0; i < 20; ++i) pools.SetInPool(Place(1, 1).gameObject());
    ASSERT_EQ(pools.BoxPool->childCount(), 1u);
    // The same object comes back from the pool. Had its opened flag stayed set, it would ignore
    // this opening just as it ignored the second tap.
    GiftBox& again = BoardObjectManager::instance->SpawnABox(0, Slot(2));
    EXPECT_EQ(&again, &box);
    EXPECT_FALSE(again.opened);
    again.StartAutoOpen();
    Advance(0.7);
    EXPECT_EQ(LevelOn(2), 1);
}

// Shop purchases (true) raise a coin price by 1.6, 1000 to 1600, and a ticket price by 1.4, 30 to
// 42. The buy button (false) raises it by 1.1, 100 to 110 to 121. The four purchases exactly fill
// the four slots.
TEST_F(Board, PurchasesChooseCurrencyAndRaisePrices) {
    HomeController& home = *HomeController::instance;
    data().coins = 1e9;
    data().tickets = 100;
    data().coinsPriceList[5] = 1000;
    data().ticketsPriceList[12] = 30;
    data().coinsPriceList[0] = 100;
    data().lastUnlock = 15;  // ticket level 12
    home.CheckAndSpawnNewJewel(5, true, {0, 0});
    EXPECT_DOUBLE_EQ(data().coinsPriceList[5], 1600);
    home.CheckAndSpawnNewJewel(12, true, {0, 0});
    EXPECT_EQ(data().ticketsPriceList[12], 42);
    EXPECT_EQ(data().tickets, 70);
    home.CheckAndSpawnNewJewel(0, false, {0, 0});
    home.CheckAndSpawnNewJewel(0, false, {0, 0});
    EXPECT_DOUBLE_EQ(data().coinsPriceList[0], 121);
    // Three coin purchases are taken off, at the price before each rise; the one at the ticket
    // level leaves the coins alone.
    EXPECT_DOUBLE_EQ(data().coins, 1e9 - 1000 - 100 - 110);
    EXPECT_EQ(data().coinsPriceString.substr(0, 3), "121");
    data().lastUnlock = 12;
    // The level sold for tickets stays three below the best jewel: 15 gives 12, and 12 gives 9.
    EXPECT_EQ(data().TicketsLevel(), 9);
}

// In floating point 100 * 1.1 comes out slightly above 110, so an unrounded price would refuse the
// last 110 coins. The price has to be kept as the whole number shown.
TEST_F(Board, AGrownPriceIsPaidByTheCoinsItShows) {
    HomeController& home = *HomeController::instance;
    data().coinsPriceList[0] = 100;
    data().coins = 210;  // the 100 and the 110 the buy button shows
    home.CheckAndSpawnNewJewel(0, false, {0, 0});
    home.CheckAndSpawnNewJewel(0, false, {0, 0});
    // A jewel on the second slot proves that the second purchase, the one at the grown price, went
    // through.
    EXPECT_EQ(LevelOn(1), 1);
    EXPECT_EQ(data().coins, 0);
    EXPECT_EQ(data().coinsPriceList[0], 121);  // as a restart would read it back
}

TEST_F(Board, FullBoardOrEmptyPurseBuysNothing) {
    HomeController& home = *HomeController::instance;
    for (int i = 0; i < 4; ++i) Place(1, i);
    const auto prices = data().coinsPriceList;
    home.CheckAndSpawnNewJewel(0, false, {0, 0});
    // The 20000 coins of a new game would cover the price, so only the full board can have stopped
    // this purchase; the second half tests the purse on an empty board.
    EXPECT_EQ(data().coins, 20000);
    EXPECT_EQ(data().coinsPriceList, prices);
    Reinstall();
    data().coins = 5;
    // Reinstall builds a new game, so the controller is fetched again; the reference taken above
    // belongs to the old one.
    HomeController::instance->CheckAndSpawnNewJewel(0, false, {0, 0});
    EXPECT_EQ(data().coins, 5);
    EXPECT_EQ(data().coinsPriceList, prices);
    EXPECT_EQ(LevelOn(0), 0);
}

// The income line shows what the board pays a second: a board of 8, 8, 6 and 5 pays its line, with and without the
// boost. Frames end each step of the beat a little late (0.717 s at 60 or 120 frames a second, not 0.71), so the
// line may read up to 1.5 % high; before, it read 71 % of the pay.
TEST_F(Board, TheIncomeShownIsTheIncomePaid) {
    for (const auto& [level, slot] : {std::pair{8, 0}, {8, 1}, {6, 2}, {5, 3}}) Place(level, slot);
    for (const bool boost : {false, true}) {
        if (boost) data().speedUpTime = data().GetCurrentTime() + 1000;
        Advance(2);
        // The boost was switched on by writing to the data, so the line is refreshed by hand
        // before it is read.
        MainUIManager::instance->ResetEarningSpeedText();
        const std::string shown = MainUIManager::instance->earningPerSecTxt->text;
        const double start = data().coins;
        // 142 s is 200 beats of 0.71 s, or about 198 as frames really end them. One beat more or
        // less at the edges is then about half a percent, inside the tolerance.
        Advance(142);
        const double paid = (data().coins - start) / 142;
        SCOPED_TRACE(testing::Message() << "boost " << boost << ": shown " << shown << ", paid " << paid << "/s");
        ASSERT_EQ(shown.substr(shown.size() - 4), "/sec");
        // Drops the four characters of "/sec" and turns the shortened number back into a value.
        // Text that cannot be read becomes 0, which fails the lower bound.
        const double figure = Quillon::Lustra::TrimNumberText::Read(shown.substr(0, shown.size() - 4)).value_or(0);
        EXPECT_GE(figure, paid * 0.985);
        EXPECT_LE(figure, paid * 1.015);
    }
}

TEST_F(Board, ShopBoxesWaitThenOpenTogether) {
    HomeController& home = *HomeController::instance;
    for (int i = 0; i < 3; ++i) home.CheckAndSpawnNewJewel(0, true, {0, 0});
    // A whole second is longer than an opening takes, so boxes still there afterwards are really
    // waiting for OpenAllBox.
    Advance(1);
    for (int i = 0; i < 3; ++i) EXPECT_NE(Slot(i).GetBox(), nullptr) << i;
    home.OpenAllBox();
    Advance(0.7);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(LevelOn(i), 1) << i;
    EXPECT_EQ(data().jewelString, "1,1,1,0");
    // 4.2 is 3 coins a pulse, one from each jewel, divided by the 0.71 s beat.
    EXPECT_EQ(MainUIManager::instance->earningPerSecTxt->text, "4.2/sec") << "the income line counts the opened jewels";
}

TEST_F(Board, RestartRestoresJewelsAndOpensSavedBoxes) {
    Place(6, 1);
    BoardObjectManager::instance->SpawnABox(2, Slot(3));
    Restart();
    EXPECT_EQ(LevelOn(1), 6);
    // The box is still closed right after the start and opens without a tap during the wait below,
    // row index 2 giving level 3.
    EXPECT_NE(Slot(3).GetBox(), nullptr);
    Advance(0.7);
    EXPECT_EQ(LevelOn(3), 3);
}

TEST_F(Board, OfflineEarningsAreOfferedAfterAMinuteAway) {
    Place(2, 0);
    // SetUp has already used half a second, so this return comes 59.5 s after leaving, just short
    // of the minute, and nothing is offered.
    Restart(kClock + 59.5 + 0.5);
    EXPECT_EQ(HomeController::instance->offlineSecondsOffered, 0);
    Restart(kClock + 200);  // left at kClock + 60
    EXPECT_DOUBLE_EQ(HomeController::instance->offlineSecondsOffered, 140);
}

TEST_F(Board, BuyButtonPutsALevelOneJewelOnTheBoard) {
    ASSERT_TRUE(Press("MainUIManager.BtnBuyStone"));
    EXPECT_EQ(LevelOn(0), 1);
    EXPECT_EQ(data().coins, 20000 - Table()[0].coinsCost);
    // The button already shows the price of the next purchase, the table's cost raised by a tenth
    // and rounded to a whole number.
    EXPECT_EQ(MainUIManager::instance->StoneCostTxt->text,
              std::to_string(static_cast<long long>(std::llround(Table()[0].coinsCost * 1.1))));
}

// The income line is worked out before the saved jewels are back; start-up refreshes it once they are.
TEST_F(Board, RestartShowsTheIncomeOfTheSavedJewels) {
    Place(5, 0);
    Restart();
    const std::string shown = MainUIManager::instance->earningPerSecTxt->text;
    // 31 coins over the 0.71 s beat make 43.7 a second, shown as 44.
    EXPECT_EQ(shown, "44/sec") << "a level-5 jewel pays 31 a pulse";
}

// Code writes the income line, so it must follow a language change by itself.
TEST_F(Board, IncomeLineFollowsTheLanguage) {
    Place(2, 0);
    // Nothing refreshes the line by hand after this call, so the new text can only come from the
    // language change itself.
    Quillon::Lustra::TransManager::instance->Changelanguage("Japanese");
    const std::string expected =
        Quillon::Localization::ISILocalization::GetFormatedValueOf("TxtNumSecond", {"4.2"}).value_or("?");
    EXPECT_EQ(MainUIManager::instance->earningPerSecTxt->text, expected);
    // Guards the comparison above: a missing translation would give "?", and one without a place
    // for the number would lose the 4.2.
    EXPECT_NE(expected.find("4.2"), std::string::npos);
}

// Whatever the slot count and screen shape, every slot shows between the top bar and the bottom console.
TEST_F(Board, EverySlotFitsBetweenTheBars) {
    const std::pair<int, int> screens[] = {{1080, 1920}, {1080, 2340}, {1536, 2048}};
    for (const auto& [w, h] : screens)
        for (const int slots : {4, 9, 13, 20}) {
            SCOPED_TRACE(std::to_string(slots) + " slots on " + std::to_string(w) + "x" + std::to_string(h));
            rt().SetScreenSize(w, h);
            GrowTo(slots);
            Advance(0.1);
            const auto& layout = rt().layout;
            // Canvas and world heights grow upwards, but screen heights grow downwards. The bar's
            // lower edge is therefore its y, the tray's upper edge is y + h, and a slot below the
            // bar has the larger screen y.
            const float barBottom = layout.CanvasToScreen({0, layout.RectOf(*rt().scene.Find("TopBar")).y}).y;
            const auto tray = layout.RectOf(*rt().scene.Find("Tray"));
            const float consoleTop = layout.CanvasToScreen({0, tray.y + tray.h}).y;
            for (const Pillow* slot : board().pillowsList) {
                const Engine::Vec3 c = slot->gameObject().position();
                // Half a slot's height in the world: 0.81 at scale 1, times the scale the slot has
                // with its parents' scales included. The checks then use its top and bottom edges,
                // not just its centre.
                const float half = 0.81f * slot->gameObject().lossyScale().y;
                EXPECT_GE(ScreenOf(c + Engine::Vec3{0, half, 0}).y, barBottom);
                EXPECT_LE(ScreenOf(c - Engine::Vec3{0, half, 0}).y, consoleTop);
            }
        }
}

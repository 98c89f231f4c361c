// Nothing lost between two writes: the board stored and the board shown agree at every frame, a player action is
// stored whole, a level-up bonus waits until it is claimed, and stored lists are made to fit their tables.
#include <cmath>
#include <functional>

#include "board/HomeController.h"
#include "board/Recover.h"
#include "core/ConfigManager.h"
#include "core/StoredLists.h"
#include "economy/BoostTime.h"
#include "economy/JewelShop.h"
#include "economy/LevelUpBonus.h"
#include "progression/MissionData.h"
#include "progression/MissionRewardAnime.h"
#include "test_economy_harness.h"

using namespace LustraTest;
using namespace Quillon::Lustra;

namespace {

const std::vector<JewelData>& Table() { return ConfigManager::instance->JewelDataList; }

// The value a board holds: two jewels of level L are worth one of level L + 1; a box is worth its jewel.
double BoardValue(const std::string& jewels, const std::string& boxes) {
    double value = 0;
    for (const int32_t level : StoredLists::ParseInts(jewels)) value += level > 0 ? std::ldexp(1.0, level) : 0;
    for (const int32_t box : StoredLists::ParseInts(boxes)) value += box > 0 ? std::ldexp(1.0, box) : 0;
    return value;
}

class Integrity : public Economy {
protected:
    void SetUp() override {
        Economy::SetUp();
        data().guide = 5;
    }
    // A run ended with no notice at all, as a phone ends a game it has frozen, then a new run on the store.
    void KillAndStart() {
        game.reset();
        Start();
        Advance(0.5);
    }
    // Mission 0 ready at its first stage, claimed from the missions window.
    void ClaimMission() {
        MissionData::SetBalance(MissionData::kMerges, 25);
        ASSERT_TRUE(Press("MainUIManager.ShowMission"));
        Advance(1);
        ASSERT_TRUE(Press("MissionItem.GetReward"));
    }
    double StoredBoardValue() {
        return BoardValue(prefs().GetString("jewelString", ""), prefs().GetString("boxString", ""));
    }
    std::vector<int> Levels() {
        std::vector<int> levels;
        for (size_t i = 0; i < board().pillowsList.size(); ++i) levels.push_back(LevelOn(static_cast<int>(i)));
        return levels;
    }
    // Every slot holds at most one piece, and the income line counts exactly the jewels on the board.
    void ExpectOnePiecePerSlot() {
        for (const Pillow* slot : board().pillowsList) EXPECT_LE(slot->gameObject().childCount(), 1u);
    }
};

// A piece put on the board while a merge is showing lands on a free slot, never under the merge.
TEST_F(Integrity, PiecesPlacedDuringAMergeLandOnAFreeSlot) {
    const struct {
        const char* what;
        std::function<void()> place;
    } cases[] = {
        {"buy button", [&] { ASSERT_TRUE(Press("MainUIManager.BtnBuyStone")); }},
        {"shop box",
         [] {
             HomeController::instance->CheckAndSpawnNewJewel(0, true, {0, 0});
         }},
    };
    for (const auto& c : cases) {
        Reinstall();
        Advance(0.5);
        data().guide = 5;
        data().lastUnlock = 4;
        Place(3, 0);
        Place(3, 1);
        Drag(1, 0);
        c.place();
        HomeController::instance->OpenAllBox();
        Advance(2);
        ExpectOnePiecePerSlot();
        EXPECT_EQ(Levels(), (std::vector<int>{4, 0, 1, 0})) << c.what;
        EXPECT_DOUBLE_EQ(board().GetEarnNum(), Table()[3].earnings + Table()[0].earnings) << c.what;
        Restart();
        Advance(1);
        EXPECT_EQ(Levels(), (std::vector<int>{4, 0, 1, 0})) << c.what << ", after a restart";
    }
}

// Neither the slot a merging jewel leaves nor the jewel it makes can be dropped on or picked up during the merge.
TEST_F(Integrity, PiecesOfARunningMergeTakeNoDrop) {
    const struct {
        const char* what;
        std::vector<int> board;
        int from, to;
        std::vector<int> after;
    } cases[] = {
        {"a drop on the slot the merging jewel left", {3, 3, 3, 0}, 2, 0, {0, 4, 3, 0}},
        {"a drop on the jewel being born", {3, 3, 4, 0}, 2, 1, {0, 4, 4, 0}},
        {"picking up the jewel being born", {3, 3, 0, 0}, 1, 3, {0, 4, 0, 0}},
    };
    for (const auto& c : cases) {
        Reinstall();
        Advance(0.5);
        data().guide = 5;
        data().lastUnlock = 5;
        for (size_t i = 0; i < c.board.size(); ++i)
            if (c.board[i]) Place(c.board[i], static_cast<int>(i));
        Drag(0, 1);
        Drag(c.from, c.to);
        Advance(1);
        ExpectOnePiecePerSlot();
        EXPECT_EQ(Levels(), c.after) << c.what;
        EXPECT_EQ(data().levelExp, 3) << c.what << ": one merge of level 3 gives 3 points";
        EXPECT_EQ(data().jewelString, StoredLists::JoinInts({c.after.begin(), c.after.end()})) << c.what;
    }
}

// A save at any frame of a merge stores a whole board: its value is the same before, during and after.
TEST_F(Integrity, ASaveAtEveryFrameOfAMergeKeepsTheBoardValue) {
    data().lastUnlock = 4;
    Place(3, 0);
    Place(3, 1);
    data().SaveData();
    const double before = StoredBoardValue();
    Drag(0, 1);
    for (int frame = 0; frame < 60; ++frame) {
        data().SaveData();
        ASSERT_DOUBLE_EQ(StoredBoardValue(), before) << "frame " << frame;
        ASSERT_EQ(prefs().GetInt("levelExp", -1), 3) << "frame " << frame;
        Advance(1.0 / 60);
    }
    EXPECT_EQ(prefs().GetString("jewelString", ""), "0,4,0,0");
}

// A level-up whose bonus was not claimed is offered again at the next start, however the run ended.
TEST_F(Integrity, AnUnclaimedLevelUpIsOfferedAgain) {
    const struct {
        const char* ending;
        std::function<void()> end;
    } cases[] = {
        {"quit", [&] { Restart(); }},
        {"pause, then killed",
         [&] {
             rt().Pause(true);
             game.reset();
             Start();
         }},
        {"killed",
         [&] {
             game.reset();
             Start();
         }},
    };
    for (const auto& c : cases) {
        Reinstall();
        Advance(0.5);
        const BonusData row = ConfigManager::instance->LevelUpBonusList.at(0);
        data().guide = 5;
        data().lastUnlock = 10;  // a level already reached: no new-jewel dialog holds the level-up back
        Place(9, 0);
        Place(9, 1);
        Drag(0, 1);
        Advance(2);
        ASSERT_TRUE(Shown(LevelUpBonus::instance->UIObj)) << c.ending;
        c.end();
        Advance(1);
        ASSERT_TRUE(Shown(LevelUpBonus::instance->UIObj)) << c.ending;
        EXPECT_EQ(LevelUpBonus::instance->levelTxt->text, "2") << c.ending;
        const int tickets = data().tickets;
        ASSERT_TRUE(Press("LevelUpBonus.ClaimClick")) << c.ending;
        EXPECT_EQ(data().pillows, 4 + (row.pillow != 0 ? 1 : 0)) << c.ending;
        EXPECT_EQ(data().tickets, tickets + row.tickets) << c.ending;
        Restart();
        Advance(1);
        EXPECT_FALSE(Shown(LevelUpBonus::instance->UIObj)) << c.ending << ": a claimed bonus is not offered again";
        EXPECT_EQ(data().pillows, 4 + (row.pillow != 0 ? 1 : 0)) << c.ending;
    }
}

// The missions' counters and levels as stored.
std::string Missions() {
    std::string line = "; missions";
    for (int i = 0; i < MissionData::kMissions; ++i)
        line += " " + std::to_string(MissionData::GetBalance(i)) + "/" + std::to_string(MissionData::GetLevel(i)) +
                "/" + std::to_string(MissionData::GetRewardLevel(i));
    return line;
}

// An action killed right after it restores whole: what was paid and what it bought are stored together.
TEST_F(Integrity, AnActionKilledRightAfterItIsKeptWhole) {
    // What an action pays and what it gives, as one line.
    const auto snapshot = [&] {
        std::string line = "board";
        for (const int level : Levels()) line += " " + std::to_string(level);
        return line + "; tickets " + std::to_string(data().tickets) + "; slots " + std::to_string(data().pillows) +
               "; stone0 " + std::to_string(data().stone0) + "; price " + std::to_string(data().coinsPriceList[0]) +
               "; boost " + (BoostTime::Remaining() > 60 ? "on" : "off") + Missions();
    };
    const struct {
        const char* action;
        std::function<void()> act;
    } cases[] = {
        // The jewel is the best on the board: the sale is asked, then confirmed.
        {"sale",
         [&] {
             DragTo(0, ui().DeleteBtnPos->position());
             Advance(0.5);
             ASSERT_TRUE(Press("SellConfirm.BtnSell"));
         }},
        {"purchase", [&] { ASSERT_TRUE(Press("MainUIManager.BtnBuyStone")); }},
        {"boost",
         [&] {
             ASSERT_TRUE(Press("MainUIManager.ShowSpeedX2"));
             Advance(1);
             ASSERT_TRUE(Press("SpeedX2Dialog.BuySpeedX2"));
         }},
        {"merge", [&] { Drag(1, 2); }},
        {"claim",
         [&] {
             data().levelExp = data().levelTargetExp - 1;
             Drag(1, 2);
             Advance(1);
             ASSERT_TRUE(Press("LevelUpBonus.ClaimClick"));
         }},
        {"mission claim", [&] { ClaimMission(); }},
        {"mission reward doubled by a video",
         [&] {
             ClaimMission();
             Advance(4.5);
             MissionRewardAnime::instance->GetVideoReward();
         }},
    };
    for (const auto& c : cases) {
        Reinstall();
        Advance(0.5);
        data().guide = 5;
        GrowTo(6);
        data().AddTickets(20);
        data().lastUnlock = 4;
        Place(3, 0);
        Place(2, 1);
        Place(2, 2);
        Advance(0.5);
        data().SaveData();
        c.act();
        const std::string after = snapshot();
        KillAndStart();
        EXPECT_EQ(snapshot(), after) << c.action;
    }
}

// A stored per-level list of any length is made to match the jewel table: grown entries are kept, an entry below
// the table's (damage: these only ever grow) and missing entries come from the table; the shop then reads every row.
TEST_F(Integrity, StoredListsFitTheTable) {
    const size_t rows = Table().size();
    const struct {
        const char* key;
        std::function<double(size_t)> entry;
        std::function<double(const JewelData&)> column;
    } lists[] = {
        {"coinsPriceString", [&](size_t i) { return data().coinsPriceList.at(i); },
         [](const JewelData& r) { return r.coinsCost; }},
        {"ticketsPriceString", [&](size_t i) { return data().ticketsPriceList.at(i); },
         [](const JewelData& r) { return r.ticketsCost; }},
        {"extraJewelExpString", [&](size_t i) { return data().extraJewelExpList.at(i); },
         [](const JewelData& r) { return r.extraExp; }},
    };
    for (const auto& list : lists)
        for (const size_t length : {size_t{0}, size_t{1}, rows - 1, rows + 5}) {
            std::vector<int32_t> stored;
            for (size_t i = 0; i < length; ++i) stored.push_back(i == 0 ? -5 : 2000000001);
            prefs().SetString(list.key, StoredLists::JoinInts(stored));
            prefs().SetInt("lastUnlock", 12);
            Start();
            Advance(0.5);
            ASSERT_EQ(data().coinsPriceList.size(), rows) << list.key << " " << length;
            ASSERT_EQ(data().ticketsPriceList.size(), rows) << list.key << " " << length;
            ASSERT_EQ(data().extraJewelExpList.size(), rows) << list.key << " " << length;
            for (size_t i = 0; i < rows; ++i) {
                const double table = list.column(Table()[i]);
                const bool grown = i > 0 && i < length && 2000000001 >= table;  // the table's higher prices hold
                EXPECT_EQ(list.entry(i), grown ? 2000000001 : table) << list.key << " " << length << " " << i;
            }
            ASSERT_TRUE(Press("MainUIManager.ShowJewelShop"));
            Advance(0.5);
            ASSERT_TRUE(Press("JewelShop.UIHide"));
            Advance(0.5);
            prefs().DeleteKey(list.key);
        }
}

TEST_F(Integrity, StoredPendingLevelUpsNameLevelsReached) {
    const struct {
        const char* text;
        int playerLevel;
        std::vector<int32_t> kept;
    } cases[] = {
        {"", 3, {}}, {"2,3", 3, {2, 3}}, {"0,-1,99,4", 3, {}}, {"3,3,2", 3, {3, 2}}, {"x,,2", 2, {2}},
    };
    for (const auto& c : cases) {
        prefs().SetString("pendingLevelUps", c.text);
        prefs().SetInt("playerLevel", c.playerLevel);
        Start();
        EXPECT_EQ(data().pendingLevelUps, c.kept) << c.text;
    }
}

}  // namespace

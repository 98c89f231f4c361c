// Treasures: unlocked strictly in order for their stones, the window's texts and fields, the list, and the
// income multiplier that follows the highest one.
#include <map>
#include <optional>

#include "StoreProbe.h"
#include "core/ConfigManager.h"
#include "economy/BoostTime.h"
#include "localization/ISILocalization.h"
#include "localization/Language.h"
#include "progression/ExploitManager.h"
#include "progression/TreasureAnime.h"
#include "progression/TreasureList.h"
#include "progression/TreasureManager.h"
#include "services/TransManager.h"
#include "test_economy_harness.h"

using namespace LustraTest;
using namespace Quillon::Lustra;

namespace {

namespace Localization = Quillon::Localization;

class Treasures : public Economy {
protected:
    TreasureManager& window() { return *TreasureManager::instance; }
    const std::vector<BuffData>& buffs() { return ConfigManager::instance->BuffList; }
    void Give(const StoneCounts& s) { data().AddStones(s[0], s[1], s[2], s[3], s[4], s[5], s[6]); }
    void Open() {
        data().bestUnlock = 15;
        ui().BtnCtrl();
        ASSERT_TRUE(Press("MainUIManager.BtnShowTreasureUI"));
    }
    bool UnlockPressable() {
        return Shown(window().UnlockBtn) && window().UnlockBtn->GetComponent<Engine::Button>()->interactable;
    }
    std::string StoredStone(int k) {
        return ReadPrefs(HeadlessGame::StorePath(dir->str())).at("stone" + std::to_string(k));
    }
    // The coins of the next single payout of the jewel on slot 0.
    double NextPayout() {
        const double start = data().coins;
        for (int frame = 0; frame < 200 && data().coins == start; ++frame) Advance(1.0 / 50);
        return data().coins - start;
    }
};

TEST_F(Treasures, AFreshGameShowsTheBaseBonusAndTheFirstPrice) {
    Open();
    EXPECT_EQ(window().DetailTxt->text, "Income 100%");
    EXPECT_EQ(window().TreasureIocn->sprite->name, "icon_treasure");
    const StoneCounts first = TreasureManager::Price(0);
    for (size_t k = 0; k < 7; ++k) {
        EXPECT_EQ(window().stoneCostTxt[k]->text, std::to_string(first[k]));
        EXPECT_EQ(Shown(window().stone[k]), first[k] != 0) << "kind " << k;
        EXPECT_EQ(window().stoneTxt[k]->text, "0");
    }
    EXPECT_FALSE(UnlockPressable());
    EXPECT_FALSE(Shown(window().ExploitBtn)) << "the exploit waits for a run past level 23";
}

// Each unlock takes the next row's stones, stores the level at once and moves the window to the following row.
TEST_F(Treasures, UnlockStrictlyInOrderAndStoreAtOnce) {
    Give({1000, 1000, 1000, 1000, 1000, 1000, 1000});
    Open();
    StoneCounts spent{};
    for (int n = 1; n <= 3; ++n) {
        const StoneCounts price = TreasureManager::Price(n - 1);
        ASSERT_TRUE(UnlockPressable()) << "treasure " << n;
        ASSERT_TRUE(Press("TreasureManager.BtnUnlock"));
        for (size_t k = 0; k < 7; ++k) spent[k] += price[k];
        EXPECT_EQ(data().TreasureBuffLevel, n);
        EXPECT_EQ(ReadPrefs(HeadlessGame::StorePath(dir->str())).at("TreasureBuffLevel"), std::to_string(n));
        EXPECT_EQ(data().stone0, 1000 - spent[0]);
        EXPECT_EQ(StoredStone(0), std::to_string(1000 - spent[0]));
        EXPECT_EQ(window().DetailTxt->text, "Income " + std::to_string(buffs()[size_t(n - 1)].buff + 100) + "%");
        EXPECT_EQ(window().TreasureIocn->sprite->name, buffs()[size_t(n - 1)].buffImg);
        EXPECT_TRUE(TreasureAnime::instance->IsShown());
        Advance(4);
        EXPECT_FALSE(TreasureAnime::instance->IsShown()) << "the unlocked dialog closes itself";
    }
}

// Row 2 needs kind 1 among others; one stone short of it, the button cannot be pressed and nothing is spent.
TEST_F(Treasures, AnUnlockWithOneKindShortIsRefused) {
    data().TreasureBuffLevel = 2;
    const StoneCounts price = TreasureManager::Price(2);
    ASSERT_GT(price[1], 0);
    StoneCounts short1 = price;
    short1[1] -= 1;
    Give(short1);
    Open();
    EXPECT_FALSE(UnlockPressable());
    EXPECT_FALSE(Press("TreasureManager.BtnUnlock"));
    window().BtnUnlock();  // even called directly, an unaffordable unlock does nothing
    EXPECT_EQ(data().TreasureBuffLevel, 2);
    EXPECT_EQ(data().stone0, price[0]);
    for (size_t k = 0; k < 7; ++k) EXPECT_EQ(Shown(window().stone[k]), price[k] != 0) << "kind " << k;
    data().AddStones(0, 1, 0, 0, 0, 0, 0);
    window().ReSetAllUIData();
    EXPECT_TRUE(UnlockPressable());
}

TEST_F(Treasures, UnlockingTheLastHidesTheUnlockZone) {
    data().TreasureBuffLevel = static_cast<int32_t>(buffs().size()) - 1;
    Give(TreasureManager::Price(data().TreasureBuffLevel));
    Open();
    ASSERT_TRUE(Press("TreasureManager.BtnUnlock"));
    EXPECT_FALSE(Shown(window().UnlockZone));
    EXPECT_EQ(window().TreasureIocn->sprite->name, buffs().back().buffImg);
    EXPECT_EQ(data().stone6, 0);
}

// The multiplier is 1 + the highest treasure's buff div 100, twice that during the boost; a buff under a whole
// hundred adds nothing, though the window shows it.
TEST_F(Treasures, TheIncomeMultiplierFollowsTheHighestTreasure) {
    struct Case {
        int level;
        double ratio;
    } const cases[] = {{0, 1}, {1, 2}, {2, 4}, {3, 8}, {4, 16}};  // each treasure of the table doubles the income
    for (const Case& c : cases) {
        data().TreasureBuffLevel = c.level;
        data().speedUpTime = data().GetCurrentTime() - 1;
        EXPECT_EQ(data().CoinRatio(), c.ratio) << "treasure " << c.level;
        data().speedUpTime = data().GetCurrentTime() + 60;
        EXPECT_EQ(data().CoinRatio(), 2 * c.ratio) << "treasure " << c.level << " during the boost";
    }
    ConfigManager::instance->BuffList[0].buff = 150;
    data().TreasureBuffLevel = 1;
    data().speedUpTime = data().GetCurrentTime() - 1;
    EXPECT_EQ(data().CoinRatio(), 2);
    EXPECT_EQ(TreasureManager::BonusText(1), "Income 250%");
    ConfigManager::instance->BuffList[0].buff = 50;
    EXPECT_EQ(data().CoinRatio(), 1);
}

TEST_F(Treasures, TheFirstTreasureDoublesWhatAPulsePays) {
    Place(5, 0);
    Advance(2);
    const double before = NextPayout();
    ASSERT_GT(before, 0);
    Give(TreasureManager::Price(0));
    Open();
    ASSERT_TRUE(Press("TreasureManager.BtnUnlock"));
    EXPECT_EQ(NextPayout(), 2 * before);
}

// The buff column is read as wide as the coin columns: a buff past 32 bits is parsed, multiplies what a pulse pays
// and is shown whole, up to the top of 64 bits; a cell past that reads as 0 as every other cell does.
TEST_F(Treasures, ABuffPast32BitsIsParsedShownAndPaid) {
    Place(5, 0);
    Advance(2);
    const double base = NextPayout();
    ASSERT_GT(base, 0);
    const struct {
        const char* cell;
        double ratio;
        const char* bonus;
    } cases[] = {
        {"3000000000", 30000001, "Income 3000000100%"},
        {"429496729500", 4294967296, "Income 429496729600%"},
        {"9223372036854775700", static_cast<double>(int64_t{92233720368547758}), "Income 9223372036854775800%"},
        {"99999999999999999999", 1, "Income 100%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        ConfigManager& config = *ConfigManager::instance;
        config.BuffDataText =
            std::string("i\tname\timg\tbuff\tstones\n1\tCrown\ttreasure_01\t") + c.cell + "\t\"20,0,0,0,0,0,0\"\n";
        config.InitBuffData();
        ASSERT_EQ(buffs().size(), 1u);
        data().TreasureBuffLevel = 1;
        data().speedUpTime = data().GetCurrentTime() - 1;
        data().coins = 0;  // so the payout of a case after a huge one still shows
        EXPECT_EQ(data().CoinRatio(), c.ratio);
        EXPECT_EQ(TreasureManager::BonusText(1), c.bonus);
        EXPECT_DOUBLE_EQ(NextPayout(), base * c.ratio);
    }
}

// Unlocked treasures in colour, the rest black, in table order; the window gives way to the list at once.
TEST_F(Treasures, TheListColoursEveryRowByUnlockedOrNot) {
    Give({1000, 1000, 1000, 1000, 1000, 1000, 1000});
    Open();
    ASSERT_TRUE(Press("TreasureManager.BtnUnlock"));
    ASSERT_TRUE(Press("TreasureManager.BtnUnlock"));
    Advance(4);
    ASSERT_TRUE(Press("TreasureManager.BtnDisplay"));
    EXPECT_FALSE(window().IsShown());
    const TreasureList& list = *TreasureList::instance;
    ASSERT_TRUE(list.IsShown());
    ASSERT_EQ(list.treasureCellList.size(), buffs().size());
    for (size_t i = 0; i < buffs().size(); ++i) {
        const Engine::Image& icon = *list.treasureCellList[i]->treasureIcon;
        EXPECT_EQ(icon.sprite->name, buffs()[i].buffImg);
        const float shade = i < 2 ? 1.0f : 0.0f;
        EXPECT_EQ(icon.color.r, shade) << "row " << i;
        EXPECT_EQ(icon.color.a, 1.0f);
    }
    ASSERT_TRUE(Press("TreasureList.UIHide"));
    EXPECT_FALSE(list.IsShown());
}

// Every treasure is named with the bonus it brings: the highest one in the window, the next one over its price,
// each one in the list a page at a time, and the one just unlocked in its celebration; in the player's language.
TEST_F(Treasures, EveryTreasureShowsItsNameAndBonus) {
    Give({1000, 1000, 1000, 1000, 1000, 1000, 1000});
    Open();
    EXPECT_FALSE(Shown(&window().NameTxt->gameObject())) << "no treasure yet";
    EXPECT_EQ(window().NextNameTxt->text, "Next: Salt Crown");
    EXPECT_EQ(window().NextBonusTxt->text, "Income 200%");
    ASSERT_TRUE(Press("TreasureManager.BtnUnlock"));
    EXPECT_EQ(TreasureAnime::instance->nameLabel->text, "Salt Crown");
    EXPECT_EQ(window().NameTxt->text, "Salt Crown");
    EXPECT_EQ(window().DetailTxt->text, "Income 200%") << "the bonus it named before";
    EXPECT_EQ(window().NextNameTxt->text, "Next: Ember Chalice");
    EXPECT_EQ(window().NextBonusTxt->text, "Income " + std::to_string(buffs()[1].buff + 100) + "%");
    Advance(4);

    ASSERT_TRUE(Press("TreasureManager.BtnDisplay"));
    TreasureList& list = *TreasureList::instance;
    ASSERT_EQ(list.treasureCellList.size(), 20u);
    const struct {
        size_t row;
        const char* name;
        const char* bonus;
    } rows[] = {{0, "Salt Crown", "Income 200%"},
                {5, "Pearl Tiara", "Income 6400%"},
                {19, "Jade Dragon", "Income 429496729600%"}};
    for (const auto& r : rows) {
        EXPECT_EQ(list.treasureCellList[r.row]->nameTxt->text, r.name);
        EXPECT_EQ(list.treasureCellList[r.row]->bonusTxt->text, r.bonus);
    }
    // Six rows a page, and an arrow only towards a page there is.
    const auto shownRows = [&] {
        std::vector<size_t> shown;
        for (size_t i = 0; i < list.treasureCellList.size(); ++i)
            if (list.treasureCellList[i]->gameObject().activeSelf()) shown.push_back(i);
        return shown;
    };
    EXPECT_EQ(shownRows(), (std::vector<size_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(Shown(list.PageUpBtn));
    for (int page = 0; page < 3; ++page) ASSERT_TRUE(Press("TreasureList.PageDown"));
    EXPECT_EQ(shownRows(), (std::vector<size_t>{14, 15, 16, 17, 18, 19}));
    EXPECT_FALSE(Shown(list.PageDownBtn));
    EXPECT_TRUE(Press("TreasureList.PageUp"));

    Quillon::Lustra::TransManager::instance->Changelanguage("German");
    EXPECT_EQ(list.treasureCellList[0]->nameTxt->text, "Salzkrone");
    EXPECT_EQ(list.treasureCellList[0]->bonusTxt->text, "Einnahmen 200%");
}

// Row i of the treasure table shows the picture treasure_<i+1> and the text TreasureName<i+1>, so a name keeps its
// picture only while both run in the same order; and each language gives every treasure a name of its own.
TEST_F(Treasures, EveryLanguageNamesEveryTreasureWithANameOfItsOwn) {
    char key[48];
    for (size_t row = 0; row < buffs().size(); ++row) {
        std::snprintf(key, sizeof key, "treasure_%02zu", row + 1);
        EXPECT_EQ(buffs()[row].buffImg, key);
    }
    for (int i = 0; i < Localization::kLanguageCount; ++i) {
        const auto language = static_cast<Localization::Language>(i);
        ASSERT_TRUE(Localization::ISILocalization::ChangeLanguage(language)) << Localization::NameOf(language);
        std::map<std::string, size_t> rowOfName;
        for (size_t row = 0; row < buffs().size(); ++row) {
            std::snprintf(key, sizeof key, "TreasureName%02zu", row + 1);
            const std::optional<std::string> name = Localization::ISILocalization::GetValueOf(key);
            ASSERT_TRUE(name && !name->empty()) << Localization::NameOf(language) << " has no " << key;
            const auto [first, fresh] = rowOfName.emplace(*name, row);
            EXPECT_TRUE(fresh) << Localization::NameOf(language) << ": treasures " << first->second + 1 << " and "
                               << row + 1 << " are both \"" << *name << "\"";
        }
        std::snprintf(key, sizeof key, "TreasureName%02zu", buffs().size() + 1);
        EXPECT_FALSE(Localization::ISILocalization::GetValueOf(key))
            << Localization::NameOf(language) << " names a treasure there is not";
    }
}

TEST_F(Treasures, TheExploitButtonShowsPastLevel23AndOpensTheExploitAtOnce) {
    data().lastUnlock = 24;
    Open();
    EXPECT_FALSE(Shown(ui().TreasureTipsImg)) << "opening the window clears its badge";
    ASSERT_TRUE(Press("TreasureManager.BtnExploit"));
    EXPECT_FALSE(window().IsShown());
    EXPECT_TRUE(ExploitManager::instance->IsShown());
}

}  // namespace

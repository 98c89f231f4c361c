// The active player of the balance simulator (tools/sim) plays its first ten minutes on a fresh install; its
// progress at fixed points must stay near the curve recorded when the tables were last tuned. A change to the
// tables, the shop, the merge or the level-up that moves the early game far shows here first.
#include <gtest/gtest.h>

#include <algorithm>

#include "Bot.hpp"
#include "GameHarness.h"
#include "Run.hpp"
#include "board/PillowsManager.h"
#include "core/ConfigManager.h"
#include "core/GameDataManager.h"
#include "progression/TreasureManager.h"

namespace {

struct Checkpoint {
    double minutes;  // of play
    int playerLevel, bestJewel;
    double coinsPerSecond;
};

// Recorded with the tables of tools/balance/make_tables.py (tools/sim/README.md has the whole curve).
constexpr Checkpoint kCurve[] = {
    {1, 4, 7, 224},
    {2, 5, 9, 1282},
    {5, 6, 12, 5879},
    {10, 9, 15, 52495},  // recorded again with the tables of 2026-12-25 and the bot that saves for the top
};

TEST(BalanceSim, ActivePlayerKeepsToTheRecordedEarlyCurve) {
    LustraTest::TempDir dir;
    LustraSim::Session session(dir.str(), LUSTRA_ASSET_DIR);
    LustraSim::Bot bot(session, LustraSim::ActivePlayer());
    session.Open(LustraSim::kFirstDay + 8 * 3600);

    bot.Play(20);
    EXPECT_GE(bot.merges(), 1) << "the first merge comes within 20 seconds";
    for (const Checkpoint& c : kCurve) {
        bot.Play(c.minutes * 60 - session.played());
        const auto& data = *Quillon::Lustra::GameDataManager::instance;
        const double income = Quillon::Lustra::PillowsManager::instance->GetEarnNum() * data.CoinRatio();
        SCOPED_TRACE(testing::Message() << "after " << c.minutes << " minutes: level " << data.playerLevel
                                        << ", best jewel " << data.bestUnlock << ", income " << income);
        EXPECT_NEAR(data.playerLevel, c.playerLevel, 1);
        EXPECT_NEAR(data.bestUnlock, c.bestJewel, 2);
        EXPECT_GT(income, c.coinsPerSecond / 4);
        EXPECT_LT(income, c.coinsPerSecond * 4);
    }
    session.Leave();
}

// A week of the active player against one who plays the same hours but never resets: by the end of day 7 the resets
// it chose have paid in treasures, in the day's top income and in the best jewel (the extra box's catch-up after a
// reset climbs back fast).
TEST(BalanceSim, AResettingPlayerIsAheadAfterAWeek) {
    std::vector<LustraSim::Sample> runs[2];
    const LustraSim::Habits players[2] = {LustraSim::ActivePlayer(), LustraSim::NeverResetPlayer()};
    for (int i = 0; i < 2; ++i) {
        LustraTest::TempDir dir;
        LustraSim::RunOptions options;
        options.days = 7;
        options.dataDir = dir.str();
        options.assetDir = LUSTRA_ASSET_DIR;
        options.framesPerSecond = 30;  // half the frames of a phone at full rate: the week costs half as much
        runs[i] = LustraSim::Run(players[i], options);
        ASSERT_FALSE(runs[i].empty());
    }
    const auto peakOfDay7 = [](const std::vector<LustraSim::Sample>& samples) {
        double peak = 0;
        for (const auto& s : samples)
            if (s.hours >= 6 * 24) peak = std::max(peak, s.coinsPerSecond);
        return peak;
    };
    const LustraSim::Sample &active = runs[0].back(), &never = runs[1].back();
    SCOPED_TRACE(testing::Message() << "best jewel " << active.bestJewel << " against " << never.bestJewel
                                    << ", income " << peakOfDay7(runs[0]) << " against " << peakOfDay7(runs[1])
                                    << ", resets " << active.exploits << ", treasures " << active.treasures
                                    << " against " << never.treasures);
    EXPECT_GT(active.exploits, 0) << "the active player found a reset worth taking";
    EXPECT_EQ(never.exploits, 0);
    EXPECT_GT(active.treasures, never.treasures);
    EXPECT_GT(peakOfDay7(runs[0]), 2 * peakOfDay7(runs[1]));
    EXPECT_GE(active.bestJewel, never.bestJewel);
}

// The bot's reset estimate agrees with the game: the stones it counts unlock, one treasure after the other in the
// game's own treasure window, exactly the treasures it expects, and the income then is the multiplier it reckons
// with (the treasures that multiply by four included). A stone short of a price stops both at the one before.
class ResetEstimateAgainstTheGame : public LustraTest::GameHarness {};

TEST_F(ResetEstimateAgainstTheGame, TreasuresAndMultiplierMatchTheUnlocks) {
    using Quillon::Lustra::TreasureManager;
    const auto& buffs = Quillon::Lustra::ConfigManager::instance->BuffList;
    const struct {
        int held, next;  // treasures held, and how many more the stones pay in full
        bool oneShort;   // and one stone short of the one after
    } cases[] = {{0, 1, false}, {0, 4, true}, {8, 3, false}, {11, 5, true}, {15, 5, false}, {18, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.held << " held, " << c.next << " more");
        std::array<long long, 7> stones{};
        for (int t = c.held; t < c.held + c.next; ++t)
            for (int k = 0; k < 7; ++k) stones[static_cast<size_t>(k)] += buffs[static_cast<size_t>(t)].Stone(k);
        if (c.oneShort && static_cast<size_t>(c.held + c.next) < buffs.size())
            for (int k = 0; k < 7; ++k)
                stones[static_cast<size_t>(k)] += buffs[static_cast<size_t>(c.held + c.next)].Stone(k) - 1;
        const LustraSim::ResetEstimate estimate = LustraSim::EstimateReset(stones, c.held);

        auto& data = this->data();
        data.TreasureBuffLevel = c.held;
        data.stone0 = data.stone1 = data.stone2 = data.stone3 = data.stone4 = data.stone5 = data.stone6 = 0;
        data.AddStones(static_cast<int32_t>(stones[0]), static_cast<int32_t>(stones[1]),
                       static_cast<int32_t>(stones[2]), static_cast<int32_t>(stones[3]),
                       static_cast<int32_t>(stones[4]), static_cast<int32_t>(stones[5]),
                       static_cast<int32_t>(stones[6]));
        for (int press = 0; press < 25; ++press) TreasureManager::instance->BtnUnlock();
        EXPECT_EQ(estimate.treasures, c.held + c.next);
        EXPECT_EQ(data.TreasureBuffLevel, estimate.treasures);
        data.speedUpTime = 0;
        EXPECT_EQ(data.CoinRatio(), estimate.multiplier);
    }
}

}  // namespace

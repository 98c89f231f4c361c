// The active player of the balance simulator (tools/sim) plays its first ten minutes on a fresh install; its
// progress at fixed points must stay near the curve recorded when the tables were last tuned. A change to the
// tables, the shop, the merge or the level-up that moves the early game far shows here first.
#include <gtest/gtest.h>

#include "Bot.hpp"
#include "GameHarness.h"
#include "Run.hpp"
#include "board/PillowsManager.h"
#include "core/GameDataManager.h"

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
    {10, 9, 16, 229390},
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

}  // namespace

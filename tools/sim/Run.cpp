/*
 * Plays one bot through its visits and records its progress as samples, which can be written as
 * CSV lines. For each visit Run opens the session, lets the bot play in short steps with a Read
 * after each, and leaves again. One Session and one Bot last the whole run, so the save, the clock
 * and the bot's counts carry on from visit to visit.
 */
#include "Run.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "board/Jewel.h"
#include "board/PillowsManager.h"
#include "core/GameDataManager.h"

namespace LustraSim {
namespace {

Sample Read(const Session& s, const Bot& bot) {
    const Quillon::Lustra::GameDataManager& d = *Quillon::Lustra::GameDataManager::instance;
    long long stones = 0;
    for (const int32_t kind : {d.stone0, d.stone1, d.stone2, d.stone3, d.stone4, d.stone5, d.stone6}) stones += kind;
    // The values are matched to the fields of Sample by position, so both orders must change
    // together.
    return {(s.clock() - kFirstDay) / 3600,
            s.played() / 60,
            d.coins,
            Quillon::Lustra::Jewel::PerSecond(Quillon::Lustra::PillowsManager::instance->GetEarnNum() * d.CoinRatio()),
            d.playerLevel,
            d.bestUnlock,
            d.lastUnlock,
            d.exploit,
            d.TreasureBuffLevel,
            bot.merges(),
            d.tickets,
            stones,
            d.extraJewelUnlocked,
            d.totalCoins,
            bot.offlineCoins()};
}

}  // namespace

std::vector<Sample> Run(const Habits& habits, const RunOptions& options) {
    Session session(options.dataDir, options.assetDir);
    Bot bot(session, habits);
    std::vector<Sample> samples;
    // Part of a day counts as a day here; with 2.5 days the third is entered, but the check on
    // start drops visits from 12:00 on.
    const int days = static_cast<int>(std::ceil(options.days));
    for (int day = 0; day < days; ++day) {
        for (const Visit& visit : habits.day) {
            const double start = kFirstDay + day * 86400.0 + visit.hour * 3600;
            if (start >= kFirstDay + options.days * 86400) break;
            session.Open(start);
            // Measured in played time, which stands still between visits.
            const double end = session.played() + visit.minutes * 60;
            while (session.played() < end) {
                // The first minute is that of the whole run, not of each visit.
                const double step = session.played() < 60 ? 10 : options.sampleSeconds;
                // The last step is cut short, so a visit's last sample falls at its end.
                bot.Play(std::min(end - session.played(), step));
                samples.push_back(Read(session, bot));
            }
            session.Leave();
        }
        if (options.progress) options.progress(day + 1, samples);
    }
    return samples;
}

std::string CsvHeader() {
    return "bot,hours,days,played_minutes,coins,coins_per_second,player_level,best_jewel,run_jewel,exploits,"
           "treasures,merges,tickets,stones,extra_box,total_coins,offline_coins";
}

std::string CsvLine(const std::string& bot, const Sample& s) {
    char line[512];
    // The order must match CsvHeader. With 17 significant digits a double reads back unchanged.
    std::snprintf(line, sizeof line, "%s,%.4f,%.4f,%.2f,%.17g,%.17g,%d,%d,%d,%d,%d,%d,%d,%lld,%d,%.17g,%.17g",
                  bot.c_str(), s.hours, s.hours / 24, s.played, s.coins, s.coinsPerSecond, s.playerLevel, s.bestJewel,
                  s.runJewel, s.exploits, s.treasures, s.merges, s.tickets, s.stones, s.extraBox, s.totalCoins,
                  s.offlineCoins);
    return line;
}

}  // namespace LustraSim

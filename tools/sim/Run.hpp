#pragma once
// A balance run: one bot plays its visits day after day on a fresh install; its progress is sampled.
#include <functional>
#include <string>
#include <vector>

#include "Bot.hpp"

namespace LustraSim {

struct Sample {
    double hours;   // game time since the first start
    double played;  // minutes the game was open
    double coins;
    double coinsPerSecond;  // the income paid a second, as the main screen shows it
    int playerLevel;
    int bestJewel;  // the best level ever reached
    int runJewel;   // the best level of this run
    int exploits;
    int treasures;
    int merges;  // made by the bot
    int tickets;
    long long stones;     // all seven kinds together
    int extraBox;         // upgrades of the extra box
    double totalCoins;    // every coin earned
    double offlineCoins;  // of them, from the offline earnings offers
};

struct RunOptions {
    double days = 14;
    double sampleSeconds = 60;  // of play, between two samples (every 10 s in the first minute)
    std::string dataDir;        // an empty folder for the install's save
    std::string assetDir;
    // Called after each day with the samples so far.
    std::function<void(int day, const std::vector<Sample>&)> progress;
};

// 2026-03-16 00:00 local: the first day of every run.
constexpr double kFirstDay = 1773619200.0;

std::vector<Sample> Run(const Habits& habits, const RunOptions& options);

// The columns of the balance CSV, one line per sample.
std::string CsvHeader();
std::string CsvLine(const std::string& bot, const Sample& s);

}  // namespace LustraSim

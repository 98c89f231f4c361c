// Game logic on the headless backend: frame cost by board size, simulation speed and save latency.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "BenchGame.h"
#include "Run.hpp"
#include "board/HomeController.h"
#include "board/PillowsManager.h"
#include "board/Recover.h"
#include "core/GameDataManager.h"
#include "economy/JewelShop.h"
#include "platform/Log.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// CPU time of one frame of game logic: every slot holds a pulsing jewel, coin texts float, a window is open
// and reward icons fly (started again whenever they land).
void FrameLogic(benchmark::State& state) {
    LustraBench::BenchGame game(static_cast<int>(state.range(0)));
    game.MakeBusy();
    auto& rt = game->runtime();
    unsigned long frame = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): Google Benchmark's loop
        if (++frame % 60 == 0) game.MakeFlyAgain();
        rt.Frame(kFrame);
    }
    state.counters["slots"] = static_cast<double>(state.range(0));
}
// Up to 20 slots: the most a board reaches (4, and one for each level-up bonus that grants a slot).
BENCHMARK(FrameLogic)->Arg(4)->Arg(8)->Arg(12)->Arg(16)->Arg(20)->Unit(benchmark::kMicrosecond);

// Seconds of processor time this process has used.
double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One hour of game time with a full board of 20 slots: game time per second of processor time (and per wall
// second, which a shared machine stretches).
void SimulateHour(benchmark::State& state) {
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): Google Benchmark's loop
        state.PauseTiming();
        LustraBench::BenchGame game(20);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double processorStart = ProcessorSeconds();
        game->Advance(3600);
        const double processor = ProcessorSeconds() - processorStart;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["game_s_per_cpu_s"] = 3600 / processor;
        state.counters["game_s_per_wall_s"] = 3600 / wall;
    }
}
BENCHMARK(SimulateHour)->Iterations(1)->Unit(benchmark::kMillisecond);

// A week of the balance simulator's active player on a fresh install (an hour of play a day, the rest offline):
// game time per second of processor time and per wall second.
void SimulateActiveWeek(benchmark::State& state) {
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): Google Benchmark's loop
        state.PauseTiming();
        const auto dir = std::filesystem::temp_directory_path() / ("lustra-bench-week-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        LustraSim::RunOptions options;
        options.days = 7;
        options.dataDir = dir.string();
        options.assetDir = LUSTRA_ASSET_DIR;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double processorStart = ProcessorSeconds();
        LustraSim::Run(LustraSim::ActivePlayer(), options);
        const double processor = ProcessorSeconds() - processorStart;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["game_s_per_cpu_s"] = 7 * 86400 / processor;
        state.counters["game_s_per_wall_s"] = 7 * 86400 / wall;
        std::filesystem::remove_all(dir);
    }
}
BENCHMARK(SimulateActiveWeek)->Iterations(1)->Unit(benchmark::kMillisecond);

// Median and 99th percentile of `calls` timed calls, in microseconds.
template <class Call>
void Latency(benchmark::State& state, Call call, int calls) {
    std::vector<double> micros;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): Google Benchmark's loop
        micros.clear();
        for (int i = 0; i < calls; ++i) {
            const auto start = std::chrono::steady_clock::now();
            call();
            micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[static_cast<size_t>(0.99 * static_cast<double>(micros.size() - 1))];
}

// The full save, in the store's real durability mode (every commit synced to disk).
void FullSave(benchmark::State& state) {
    LustraBench::BenchGame game(20);
    auto& data = *Quillon::Lustra::GameDataManager::instance;
    // Each save carries new coins, as in play: an unchanged store would commit nothing.
    Latency(
        state,
        [&] {
            data.coins += 1;
            data.SaveData();
        },
        300);
}
BENCHMARK(FullSave)->Iterations(1)->Unit(benchmark::kMillisecond);

// One key written at once (here the tickets).
void SingleKeyWrite(benchmark::State& state) {
    LustraBench::BenchGame game(4);
    auto& data = *Quillon::Lustra::GameDataManager::instance;
    Latency(
        state, [&] { data.AddTickets(1); }, 300);
}
BENCHMARK(SingleKeyWrite)->Iterations(1)->Unit(benchmark::kMillisecond);

// One purchase stored whole: the price paid, the jewel placed and the new price, in one synced commit. Each call
// first hands the last slot's jewel back to the pools so the purchase has a free slot.
void PurchaseAction(benchmark::State& state) {
    LustraBench::BenchGame game(20);
    auto& data = *Quillon::Lustra::GameDataManager::instance;
    auto& last = *Quillon::Lustra::PillowsManager::instance->pillowsList.back();
    data.coins = 1e15;
    Latency(
        state,
        [&] {
            if (Engine::GameObject* piece = last.gameObject().child(0))
                Quillon::Lustra::Recover::instance->SetInPool(*piece);
            Quillon::Lustra::HomeController::instance->CheckAndSpawnNewJewel(0, false, {0, 0});
        },
        300);
}
BENCHMARK(PurchaseAction)->Iterations(1)->Unit(benchmark::kMillisecond);

// What one payout costs the open shop: following the coins (Arg 1: only the rows whose price the coins crossed and
// the best buy's mark), against making every row anew (Arg 0, what each payout did before), in the same run. The
// coins swing across the price of level 3 and back, so every other call turns rows.
void ShopFollowsACoinChange(benchmark::State& state) {
    LustraBench::BenchGame game(20);
    auto& data = *Quillon::Lustra::GameDataManager::instance;
    auto& shop = *Quillon::Lustra::JewelShop::instance;
    data.lastUnlock = 50;  // every row on sale
    shop.UIShow();
    game->Advance(1);
    const double low = data.coinsPriceList[2] - 1, high = data.coinsPriceList[2] + 1;
    const bool following = state.range(0) == 1;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): Google Benchmark's loop
        data.coins = data.coins == low ? high : low;
        if (following)
            shop.CoinsChanged();
        else
            shop.UpdateJewelCells();
    }
}
BENCHMARK(ShopFollowsACoinChange)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    Engine::Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

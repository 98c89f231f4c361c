// The balance simulator: the three players of tools/sim/README.md play N days each on fresh installs; each run is
// written as a CSV and the runs together as PNG charts.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <string>

#include "Chart.hpp"
#include "Run.hpp"
#include "Targets.hpp"
#include "platform/Log.h"

namespace {

using LustraSim::Sample;

// One chart to draw. `file` is both the stem of the PNG's name and the key Milestones() compares,
// and `value` picks the plotted number out of a sample.
struct Figure {
    const char* file;
    LustraSim::ChartStyle style;
    // A plain function pointer is enough because the lambdas in kFigures capture nothing; one with
    // a capture would not convert.
    double (*value)(const Sample&);
};

// Charts are written in this order. Renaming "best_jewel" here means changing the comparison in
// Milestones() too, or that chart loses its target marks.
const Figure kFigures[] = {
    {"coins_per_second",
     {"Income shown on the main screen", "coins/s", true},
     [](const Sample& s) { return s.coinsPerSecond; }},
    {"player_level", {"Player level", "level", false}, [](const Sample& s) { return double(s.playerLevel); }},
    {"best_jewel",
     {"Best jewel level ever reached", "level", false},
     [](const Sample& s) { return double(s.bestJewel); }},
    {"exploits", {"Exploits (run resets)", "resets", false}, [](const Sample& s) { return double(s.exploits); }},
    {"treasures", {"Treasures unlocked", "treasures", false}, [](const Sample& s) { return double(s.treasures); }},
    {"tickets", {"Tickets (rubies) held", "tickets", false}, [](const Sample& s) { return double(s.tickets); }},
};

int Usage() {
    std::cerr << "usage: lustra_sim [--days N] [--out DIR] [--bots active,no-reset,idle,no-video] [--assets DIR]\n";
    return 2;
}

// The game runs without its pictures (they are drawn by the build's art step), but a run without them would
// measure a different game: the shop's and the board's looks decide what a bot can press.
bool HasPictures(const std::filesystem::path& assets) {
    // The names are zero-padded to two digits, so level 7 looks for jewel_07.png. One missing
    // picture out of the fifty is enough to refuse the run.
    for (int level = 1; level <= 50; ++level) {
        char name[32];
        std::snprintf(name, sizeof name, "jewel_%02d.png", level);
        if (!std::filesystem::is_regular_file(assets / "pictures" / name)) return false;
    }
    return std::filesystem::is_regular_file(assets / "tables" / "jewel.tsv");
}

// The milestones drawn on the charts: the best-jewel targets, and the active player's resets.
std::vector<LustraSim::Mark> Milestones(const std::string& figure,
                                        const std::vector<std::pair<std::string, std::vector<Sample>>>& runs) {
    std::vector<LustraSim::Mark> marks;
    // Targets are listed by day but the charts run in hours, so {3, 30} becomes a mark at hour 72,
    // height 30.
    if (figure == "best_jewel")
        for (const auto& [day, level] : {std::pair{3, 30}, {14, 38}, {30, 44}, {60, 48}, {90, 50}})
            marks.push_back({day * 24.0, double(level), "target " + std::to_string(level)});
    for (const auto& [name, samples] : runs) {
        if (name != "active") continue;
        // `exploits` is a running count, so a reset shows as the first sample where it exceeds the
        // last count seen. The assignment inside the condition moves `resets` forward even past
        // the third, which limits the marks to the first three. A jump from 1 to 3 between two
        // samples gives a single mark, "reset 3".
        int resets = 0;
        for (const Sample& s : samples)
            if (s.exploits > resets && (resets = s.exploits) <= 3)
                marks.push_back({s.hours, 0, "reset " + std::to_string(resets)});
    }
    return marks;
}

// The save lives in memory where it can: the run measures the game, not the disk's syncs.
std::filesystem::path ScratchFolder() {
    // On Linux /dev/shm is backed by memory; where it doesn't exist the system's temporary folder
    // is used. The random suffix keeps simulators running side by side out of each other's saves.
    const std::filesystem::path shm = "/dev/shm";
    const auto base = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    return base / ("lustra-sim-" + std::to_string(std::random_device{}()));
}

}  // namespace

// Exit codes: 2 for a bad command line, 1 for missing assets or a chart that can't be written, 0
// otherwise.
int main(int argc, char** argv) {
    double days = 14;
    std::string out = "sim-out", bots = "active,no-reset,idle,no-video", assets = LUSTRA_ASSET_DIR;
    // Options are read as key and value pairs. The bound i + 1 < argc leaves a lone last argument
    // unread, and the parity test after the loop refuses it: a bare "--days" makes argc 2.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--days")
            days = std::atof(value.c_str());
        else if (key == "--out")
            out = value;
        else if (key == "--bots")
            bots = value;
        else if (key == "--assets")
            assets = value;
        else
            return Usage();
    }
    // atof gives 0 for text that isn't a number, which fails here. Writing !(days > 0) rather than
    // days <= 0 also turns away NaN, for which every comparison is false.
    if (argc % 2 == 0 || !(days > 0) || days > 365) return Usage();
    if (!HasPictures(assets)) {
        std::cerr << "lustra_sim: no jewel pictures or tables under " << assets
                  << " (build the lustra_assets target first, or pass --assets)\n";
        return 1;
    }
    Engine::Log::SetEcho(false);
    std::filesystem::create_directories(out);

    std::vector<LustraSim::Habits> players;
    // Both the list and the name are wrapped in commas so that only whole names match: "video"
    // does not select "no-video". Runs follow the order of this list, not that of --bots.
    for (const auto& h : {LustraSim::ActivePlayer(), LustraSim::NeverResetPlayer(), LustraSim::IdlePlayer(),
                          LustraSim::NoVideoPlayer()})
        if (("," + bots + ",").find("," + h.name + ",") != std::string::npos) players.push_back(h);
    if (players.empty()) return Usage();

    // A vector keeps the players in the order they ran, which is also the order of the lines on
    // each chart.
    std::vector<std::pair<std::string, std::vector<Sample>>> runs;
    for (const LustraSim::Habits& h : players) {
        // Each player gets a new folder, so no save carries over from the player before.
        const std::filesystem::path scratch = ScratchFolder();
        std::filesystem::create_directories(scratch);
        const auto started = std::chrono::steady_clock::now();
        LustraSim::RunOptions options;
        options.days = days;
        options.dataDir = scratch.string();
        options.assetDir = assets;
        // Captures by reference: `h`, `days` and `started` must outlive every call, which holds as
        // long as the callback is only used while Run() is working.
        options.progress = [&](int day, const std::vector<Sample>& samples) {
            if (samples.empty()) return;  // no visit has begun yet
            const Sample& s = samples.back();
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            // Progress goes to stderr so that stdout carries nothing but the targets table and can
            // be piped.
            std::fprintf(
                stderr, "%-8s day %3d/%-3.0f level %2d  best jewel %2d  exploits %3d  treasures %2d  %6.1f s\n",
                h.name.c_str(), day, std::ceil(days), s.playerLevel, s.bestJewel, s.exploits, s.treasures, wall);
        };
        runs.emplace_back(h.name, LustraSim::Run(h, options));
        std::filesystem::remove_all(scratch);
        std::fprintf(stderr, "%-8s %.0f days in %.1f s\n", h.name.c_str(), days,
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        // Written as soon as the player finishes, so its data is already on disk while the later
        // players run.
        std::ofstream csv(std::filesystem::path(out) / (h.name + ".csv"));
        csv << LustraSim::CsvHeader() << "\n";
        for (const Sample& s : runs.back().second) csv << LustraSim::CsvLine(h.name, s) << "\n";
    }

    // MeasureTargets() looks runs up by bot name, so it gets a map; `runs` itself stays intact for
    // the charts below.
    std::map<std::string, std::vector<Sample>> byName(runs.begin(), runs.end());
    const std::string table = LustraSim::TargetTable(LustraSim::MeasureTargets(byName, days));
    std::ofstream(std::filesystem::path(out) / "targets.md") << table;
    std::cout << table;

    // One chart per figure, with one line per player: hours across, the figure's value up.
    for (const Figure& f : kFigures) {
        std::vector<LustraSim::Line> lines;
        for (const auto& [name, samples] : runs) {
            LustraSim::Line line{name, {}, {}};
            for (const Sample& s : samples) {
                line.hours.push_back(s.hours);
                line.values.push_back(f.value(s));
            }
            lines.push_back(std::move(line));
        }
        const std::string path = (std::filesystem::path(out) / (std::string(f.file) + ".png")).string();
        // The first chart that fails ends the program; the CSVs, the table and any earlier charts
        // stay in the output folder.
        if (!LustraSim::WriteChart(path, f.style, lines, Milestones(f.file, runs))) {
            std::cerr << "cannot write " << path << "\n";
            return 1;
        }
        std::cerr << "wrote " << path << "\n";
    }
    return 0;
}

// Synthesises every sound the game plays and writes them as WAV files into the folder given, exactly those its
// manifest lists.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "dsp.hpp"
#include "effects.hpp"
#include "manifest.hpp"
#include "songs.hpp"
#include "wav.hpp"

namespace {

using namespace soundgen;

struct Effect {
    const char* name;
    Mono (*render)();
    double peak_db;  // coin tinks repeat many times a second, so they sit well below the rest
};

constexpr Effect kEffects[] = {
    {"btn", button_tick, -6},       {"unswap", unswap_blip, -6},    {"merge", merge_chime, -3},
    {"unlock", unlock_fanfare, -3}, {"levelup", levelup_bells, -3}, {"coin_get", coin_tink, -14},
    {"coin_spend", coin_spend, -5}, {"open_box", box_open, -4},
};

void save(const std::filesystem::path& folder, Manifest& manifest, const char* name, Channels sound, double peak_db) {
    manifest.written(name);
    remove_dc(sound);
    normalize(sound, peak_db);
    write_wav((folder / (std::string(name) + ".wav")).string(), sound);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <output folder> <manifest>\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        Manifest manifest(argv[2]);
        std::filesystem::create_directories(folder);
        for (const Effect& e : kEffects) {
            Mono sound = e.render();
            // A long, gentle fade-out lets ringing chimes die away instead of being cut.
            fade_edges(sound, 0.001, std::min(0.12, 0.25 * static_cast<double>(sound.size()) / kRate));
            save(folder, manifest, e.name, Channels{std::move(sound)}, e.peak_db);
        }
        // Loops get no fades: their ends already run on into their starts.
        save(folder, manifest, "bgm_normal", render_song(calm_song()), -3);
        save(folder, manifest, "bgm_boost", render_song(boost_song()), -3);
        manifest.check_complete();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lustra_soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}

// Starts Lustra: in a window, or headless under the automation driver.
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "app/Driver.h"
#include "platform/Log.h"
#include "scene/Game.h"

namespace {

struct Arguments {
    bool headless = false;
    std::string dataDir;
    std::optional<double> clock;
    std::string script;
    std::string screenshot;
    bool verbose = false;
};

void Usage() {
    std::cerr << "usage: lustra [--headless] [--data-dir DIR] [--clock SECONDS] [--script FILE|-] "
                 "[--screenshot FILE] [--verbose]\n";
}

std::optional<Arguments> Parse(int argc, char** argv) {
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (arg == "--headless") {
            a.headless = true;
        } else if (arg == "--verbose") {
            a.verbose = true;
        } else if (arg == "--data-dir" || arg == "--script" || arg == "--screenshot" || arg == "--clock") {
            const auto v = value();
            if (!v) {
                std::cerr << "error: " << arg << " needs a value\n";
                return std::nullopt;
            }
            if (arg == "--data-dir") a.dataDir = *v;
            if (arg == "--script") a.script = *v;
            if (arg == "--screenshot") a.screenshot = *v;
            if (arg == "--clock") {
                double seconds = 0;
                const auto [end, error] = std::from_chars(v->data(), v->data() + v->size(), seconds);
                if (error != std::errc() || end != v->data() + v->size() || !std::isfinite(seconds)) {
                    std::cerr << "error: --clock needs a number of seconds, not '" << *v << "'\n";
                    return std::nullopt;
                }
                a.clock = seconds;
            }
        } else {
            std::cerr << "error: unknown option '" << arg << "'\n";
            return std::nullopt;
        }
    }
    return a;
}

// The assets folder sits beside the executable; LUSTRA_ASSETS points elsewhere.
std::string AssetDir(const char* argv0) {
    if (const char* env = std::getenv("LUSTRA_ASSETS"); env && *env) return env;
    std::error_code ec;
    const auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    const auto base = ec ? std::filesystem::path(argv0).parent_path() : exe.parent_path();
    return (base / "assets").string();
}

int RunHeadless(const Arguments& a, const std::string& assets) {
    Quillon::Lustra::Game::Options options;
    options.dataDir = a.dataDir;
    options.clock = a.clock;
    options.assetDir = assets;
    Quillon::Lustra::Game game(options);
    Quillon::Lustra::DriverContext context{game, std::cout, std::cerr};
    bool ok = true;
    if (a.script == "-") {
        ok = Quillon::Lustra::RunScript(context, std::cin);
    } else if (!a.script.empty()) {
        std::ifstream file(a.script);
        if (!file) {
            std::cerr << "error: cannot read script " << a.script << "\n";
            return 2;
        }
        ok = Quillon::Lustra::RunScript(context, file);
    }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const auto args = Parse(argc, argv);
    if (!args) {
        Usage();
        return 2;
    }
    Engine::Log::SetEcho(args->verbose);
    try {
        return RunHeadless(*args, AssetDir(argv[0]));
    } catch (const Engine::StoreError& failure) {
        std::cerr << "lustra: " << failure.what() << "\n";
        return 3;
    }
}

/*
 * Turns the command line into an Arguments value and locates the assets folder. ParseArguments
 * walks argv once from left to right and stops at the first problem, printing its reason and
 * returning nothing, so a caller never gets a half-filled result. Options that take a value share
 * one branch, which first consumes the following argument and then applies the check of that
 * option. An option given twice keeps its last value.
 */
#include "app/Arguments.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace Quillon::Lustra {
namespace {

// "540x960" as a width and a height, each at least 64.
std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    int w = 0, h = 0;
    const char* end = text.data() + text.size();
    const auto [afterW, errorW] = std::from_chars(text.data(), end, w);
    // The end test must come before the dereference, because a text such as "540" stops exactly at
    // the end. For "540x960" the first number stops at the x and the second must use up the rest,
    // so "540x960p" is refused.
    if (errorW != std::errc() || afterW == end || *afterW != 'x') return std::nullopt;
    const auto [afterH, errorH] = std::from_chars(afterW + 1, end, h);
    if (errorH != std::errc() || afterH != end || w < 64 || h < 64) return std::nullopt;
    return std::pair{w, h};
}

}  // namespace

void PrintUsage() {
    std::cerr << "usage: lustra [--headless] [--data-dir DIR] [--clock SECONDS] [--script FILE|-] "
                 "[--screenshot FILE] [--screen WxH] [--safe-area T,R,B,L] [--frames N] [--verbose]\n";
}

std::optional<Arguments> ParseArguments(int argc, char** argv) {
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> std::optional<std::string> {
            // Taking the value moves i forward, so the loop does not read it again as an option.
            // The text is taken as it stands: in "--script --verbose" the script file is named
            // "--verbose".
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (arg == "--headless") {
            a.headless = true;
        } else if (arg == "--verbose") {
            a.verbose = true;
        } else if (arg == "--data-dir" || arg == "--script" || arg == "--screenshot" || arg == "--clock" ||
                   arg == "--screen" || arg == "--safe-area" || arg == "--frames") {
            const auto v = value();
            if (!v) {
                std::cerr << "error: " << arg << " needs a value\n";
                return std::nullopt;
            }
            if (arg == "--data-dir") a.dataDir = *v;
            if (arg == "--script") a.script = *v;
            if (arg == "--screenshot") a.screenshot = *v;
            if (arg == "--screen") {
                a.screen = ParseSize(*v);
                if (!a.screen) {
                    std::cerr << "error: --screen needs a size such as 540x960, not '" << *v << "'\n";
                    return std::nullopt;
                }
            }
            if (arg == "--safe-area") {
                const auto insets = Engine::ParseSafeArea(*v);
                if (!insets) {
                    std::cerr << "error: --safe-area needs four insets such as 140,0,90,0 (top, right, bottom, left), "
                                 "not '"
                              << *v << "'\n";
                    return std::nullopt;
                }
                a.safeArea = *insets;
            }
            if (arg == "--frames") {
                const auto [end, error] = std::from_chars(v->data(), v->data() + v->size(), a.frames);
                // The whole text has to be a number, so "10s" is refused. Zero is refused too,
                // since 0 is the default that means no limit.
                if (error != std::errc() || end != v->data() + v->size() || a.frames < 1) {
                    std::cerr << "error: --frames needs a whole number above 0, not '" << *v << "'\n";
                    return std::nullopt;
                }
            }
            if (arg == "--clock") {
                double seconds = 0;
                const auto [end, error] = std::from_chars(v->data(), v->data() + v->size(), seconds);
                // from_chars also reads "inf" and "nan" as doubles, hence the finite test.
                // Negative seconds pass.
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

std::string AssetDir(const char* argv0) {
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("LUSTRA_ASSETS"); env && *env) return env;
    std::error_code ec;
    const auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    // If the link to the running executable cannot be resolved, the folder part of argv0 is used:
    // "build/lustra" gives "build/assets", and a bare "lustra" gives "assets" in the working
    // directory.
    const auto base = ec ? std::filesystem::path(argv0).parent_path() : exe.parent_path();
    return (base / "assets").string();
}

}  // namespace Quillon::Lustra

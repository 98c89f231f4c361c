#pragma once
// What the command line asks for: a window, or a headless run under the automation driver.
#include <optional>
#include <string>
#include <utility>

#include "platform/SafeArea.h"

namespace Quillon::Lustra {

struct Arguments {
    bool headless = false;
    std::string dataDir;
    std::optional<double> clock;
    std::string script;
    std::string screenshot;
    std::optional<std::pair<int, int>> screen;  // width, height
    Engine::SafeArea safeArea;                  // in screen points, as --screen
    int frames = 0;                             // window: quit after this many presented frames (0: play until closed)
    bool verbose = false;
};

// The options, or none (with the reason on stderr) when they do not parse.
std::optional<Arguments> ParseArguments(int argc, char** argv);
void PrintUsage();
// The assets folder sits beside the executable; LUSTRA_ASSETS points elsewhere.
std::string AssetDir(const char* argv0);

}  // namespace Quillon::Lustra

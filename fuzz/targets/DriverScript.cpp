// The automation driver's script against one game on a temporary store, built once per process. Lines that
// would write files, end the game or run for long stretches of game time are left out.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/Driver.h"
#include "app/headless/HeadlessGame.h"
#include "fuzz/FuzzTargets.h"
#include "platform/sqlite/SqlitePrefs.h"

namespace LustraFuzz {

namespace {

// The limit holds for each advance line by itself: "advance 10" passes and "advance 10.5" is
// dropped.
constexpr double kMostSeconds = 10;

class FuzzGame {
public:
    FuzzGame() {
        // A writable array, because mkdtemp puts the real name in place of the X's.
        char pattern[] = "/tmp/lustra-fuzz-XXXXXX";
        if (!mkdtemp(pattern)) std::abort();
        dir = pattern;
        Quillon::Lustra::HeadlessGame::Options options;
        options.dataDir = dir;
        options.clock = 1773576000.0;
        options.assetDir = LUSTRA_ASSET_DIR;
        game = std::make_unique<Quillon::Lustra::HeadlessGame>(options);
    }
    // The game goes first, so that it no longer uses the folder being removed. The error code
    // keeps remove_all from reporting a failure by throwing out of a destructor.
    ~FuzzGame() {
        game.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    FuzzGame(const FuzzGame&) = delete;
    FuzzGame& operator=(const FuzzGame&) = delete;
    Quillon::Lustra::HeadlessGame& get() { return *game; }

private:
    std::string dir;
    std::unique_ptr<Quillon::Lustra::HeadlessGame> game;
};

// Looks at the first two words only. An advance without a number counts as 0 and passes; "advance
// nan" fails the comparison and is dropped.
bool Allowed(const std::string& line) {
    std::istringstream words(line);
    std::string command, argument;
    words >> command >> argument;
    if (command == "screenshot" || command == "quit" || command == "kill") return false;
    return command != "advance" || std::strtod(argument.c_str(), nullptr) <= kMostSeconds;
}

}  // namespace

int DriverScript(const uint8_t* data, size_t size) {
    static FuzzGame game;
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    std::string script;
    for (std::string line; std::getline(input, line);)
        if (Allowed(line)) script += line + "\n";
    // A stream without a buffer discards whatever the driver prints.
    std::ostream quiet(nullptr);
    Quillon::Lustra::DriverContext context{game.get(), quiet, quiet};
    std::istringstream lines(script);
    Quillon::Lustra::RunScript(context, lines);
    return 0;
}

}  // namespace LustraFuzz

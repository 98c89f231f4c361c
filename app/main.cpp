// Starts Lustra: in a desktop window, or headless under the automation driver.
#include <iostream>

#include "app/Arguments.h"
#include "app/headless/HeadlessMain.h"
#include "platform/Log.h"
#include "platform/sqlite/StoreError.h"
#ifdef LUSTRA_HAS_SDL
#include "app/desktop/WindowMain.h"
#endif

// Exit status 2 means the arguments did not parse and 3 that the save store failed; other values
// returned here come from the run itself.
int main(int argc, char** argv) {
    using namespace Quillon::Lustra;
    const auto args = ParseArguments(argc, argv);
    if (!args) {
        PrintUsage();
        return 2;
    }
    Engine::Log::SetEcho(args->verbose);
    try {
#ifdef LUSTRA_HAS_SDL
        if (!args->headless) return RunWindow(*args, AssetDir(argv[0]));
#endif
        // Reached when a headless run is asked for, and in a build without SDL whatever the
        // arguments say.
        return RunHeadless(*args, AssetDir(argv[0]));
    } catch (const Engine::Sqlite::StoreError& failure) {
        std::cerr << "lustra: " << failure.what() << "\n";
        return 3;
    }
}

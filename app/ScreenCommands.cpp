// The driver's screen commands: `screenshot FILE` writes the frame at that point of the script.
#include "app/ScreenCommands.h"

#include <ostream>

#include "app/Driver.h"
#include "app/headless/HeadlessGame.h"

namespace Quillon::Lustra {
namespace {

const bool registered = [] {
    RegisterDriverCommand("screenshot", [](DriverContext& c, const std::vector<std::string>& args) {
        if (args.size() != 1) {
            c.err << "error: screenshot takes one file name\n";
            return false;
        }
        // The result is passed on, so a screenshot that cannot be written fails its script line.
        return WriteScreenshot(c.game.runtime(), args[0], c.err);
    });
    return true;
}();

}  // namespace

bool WriteScreenshot(Engine::Runtime& runtime, const std::string& file, std::ostream& err) {
    // The capture pointer is null when the platform was set up without one, so it must be tested
    // before SavePng is called. The two failures have separate messages: one concerns the build,
    // the other the file.
    if (!runtime.capture) {
        err << "error: screenshots need the SDL backend, which this build lacks\n";
        return false;
    }
    if (!runtime.capture->SavePng(runtime, file)) {
        err << "error: cannot write the screenshot " << file << "\n";
        return false;
    }
    return true;
}

}  // namespace Quillon::Lustra

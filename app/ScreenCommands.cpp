// The driver's screen commands: `screenshot FILE` writes the frame at that point of the script.
#include "app/ScreenCommands.h"

#include <ostream>

#include "app/Driver.h"

namespace Quillon::Lustra {
namespace {

FrameWriter& Writer() {
    static FrameWriter writer;
    return writer;
}

const bool registered = [] {
    RegisterDriverCommand("screenshot", [](DriverContext& c, const std::vector<std::string>& args) {
        if (args.size() != 1) {
            c.err << "error: screenshot takes one file name\n";
            return false;
        }
        return WriteScreenshot(c.game, args[0], c.err);
    });
    return true;
}();

}  // namespace

void SetFrameWriter(FrameWriter writer) { Writer() = std::move(writer); }

bool WriteScreenshot(Game& game, const std::string& file, std::ostream& err) {
    if (!Writer()) {
        err << "error: screenshots need the SDL backend, which this build lacks\n";
        return false;
    }
    if (!Writer()(game, file)) {
        err << "error: cannot write the screenshot " << file << "\n";
        return false;
    }
    return true;
}

}  // namespace Quillon::Lustra

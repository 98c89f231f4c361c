// The driver's service commands: the language picker, the sound effects and the tips of this run.
#include <ostream>

#include "app/Driver.h"
#include "localization/Language.h"
#include "services/SoundManager.h"
#include "services/TipsManager.h"
#include "services/TransManager.h"

namespace Quillon::Lustra {
namespace {

// The list's type is left open: anything that can be looped over and whose elements can be
// streamed will do, so both commands below share this one check and loop.
bool PrintLines(DriverContext& c, const std::vector<std::string>& args, const auto& lines) {
    if (!args.empty()) {
        c.err << "error: this command takes no argument\n";
        return false;
    }
    for (const auto& line : lines) c.out << line << "\n";
    return true;
}

const bool registered = [] {
    RegisterDriverCommand("lang", [](DriverContext& c, const std::vector<std::string>& args) {
        // The count is tested first so that args[0] exists. The name is then checked here, so
        // Changelanguage receives only names that ParseLanguage accepts.
        if (args.size() != 1 || !Localization::ParseLanguage(args[0], true)) {
            c.err << "error: lang takes one language name, e.g. lang French\n";
            return false;
        }
        TransManager::instance->Changelanguage(args[0]);
        return true;
    });
    RegisterDriverCommand("sounds", [](DriverContext& c, const std::vector<std::string>& args) {
        // The manager's instance is read before PrintLines checks the arguments, so it must
        // already exist.
        return PrintLines(c, args, SoundManager::instance->played);
    });
    RegisterDriverCommand("tips", [](DriverContext& c, const std::vector<std::string>& args) {
        return PrintLines(c, args, TipsManager::instance->shown);
    });
    return true;
}();

}  // namespace
}  // namespace Quillon::Lustra

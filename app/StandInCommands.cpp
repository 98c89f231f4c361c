// The driver's commands for the desktop's stand-ins of the phone's services: the pending reminders.
#include <cmath>
#include <ostream>

#include "app/Driver.h"
#include "app/headless/HeadlessGame.h"

namespace Quillon::Lustra {
namespace {

bool Reminders(DriverContext& c, const std::vector<std::string>& args) {
    if (!args.empty()) {
        c.err << "error: reminders takes no argument\n";
        return false;
    }
    for (const auto& r : c.game.reminders().All())
        c.out << static_cast<long long>(std::floor(r.time)) << "\t" << r.title << "\t" << r.text << "\n";
    return true;
}

const bool registered = RegisterDriverCommand("reminders", Reminders);

}  // namespace
}  // namespace Quillon::Lustra

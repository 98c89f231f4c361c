// The driver's commands for the desktop's stand-ins of the phone's services: the pending reminders, the review
// flow's answer and what was shared.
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

bool Review(DriverContext& c, const std::vector<std::string>& args) {
    const std::string word = args.size() == 1 ? args[0] : "";
    if (word != "ok" && word != "fail") {
        c.err << "error: review ok|fail\n";
        return false;
    }
    c.game.review().requestsSucceed = word == "ok";
    return true;
}

bool Shares(DriverContext& c, const std::vector<std::string>& args) {
    if (!args.empty()) {
        c.err << "error: shares takes no argument\n";
        return false;
    }
    for (const std::string& line : c.game.share().shared) c.out << line << "\n";
    return true;
}

// The buzzes the game asked of the phone's motor in this run, their lengths in milliseconds, one a line.
bool Vibrations(DriverContext& c, const std::vector<std::string>& args) {
    if (!args.empty()) {
        c.err << "error: vibrations takes no argument\n";
        return false;
    }
    for (const int milliseconds : c.game.haptics().buzzes) c.out << milliseconds << "\n";
    return true;
}

const bool registered = RegisterDriverCommand("reminders", Reminders) && RegisterDriverCommand("review", Review) &&
                        RegisterDriverCommand("shares", Shares) && RegisterDriverCommand("vibrations", Vibrations);

}  // namespace
}  // namespace Quillon::Lustra

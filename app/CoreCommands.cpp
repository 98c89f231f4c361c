// The driver's basic commands: time, state, the store, events and the application notices.
#include <csignal>
#include <ostream>

#include "app/Driver.h"
#include "app/StateJson.h"
#include "app/headless/HeadlessGame.h"
#include "platform/headless/HeadlessLoop.h"
#include "services/DataManager.h"

namespace Quillon::Lustra {
namespace {

bool NoArguments(DriverContext& c, const std::vector<std::string>& args) {
    if (args.empty()) return true;
    c.err << "error: this command takes no argument\n";
    return false;
}

std::string StoredValue(const Engine::Prefs::Value& v) {
    if (const auto* i = std::get_if<long long>(&v)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&v)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.9g", *d);
        return buf;
    }
    std::string q = "\"";
    // Quotes and backslashes get a backslash in front: a"b is printed as "a\"b".
    for (const char ch : std::get<std::string>(v))
        q += (ch == '"' || ch == '\\') ? std::string("\\") + ch : std::string(1, ch);
    return q + "\"";
}

// The lambda is called on the spot, so the commands are registered while the program's static
// objects are being initialised. The bool exists only to give that call a place to run.
const bool registered = [] {
    RegisterDriverCommand("advance", [](DriverContext& c, const std::vector<std::string>& args) {
        double seconds = 0;
        if (args.size() != 1) {
            c.err << "error: advance takes one number of seconds\n";
            return false;
        }
        if (!ParseSeconds(c, args[0], seconds)) return false;
        // ParseSeconds has already refused negative and non-finite values, so only the ceiling is
        // left to check. Exactly the maximum is still allowed.
        if (seconds > Engine::Headless::kMaxRunSeconds) {
            c.err << "error: advance runs at most " << static_cast<long long>(Engine::Headless::kMaxRunSeconds)
                  << " seconds (30 days) at once\n";
            return false;
        }
        c.game.Advance(seconds);
        return true;
    });
    RegisterDriverCommand("state", [](DriverContext& c, const std::vector<std::string>& args) {
        if (!NoArguments(c, args)) return false;
        c.out << StateJson(c.game.game()) << "\n";
        return true;
    });
    RegisterDriverCommand("prefs", [](DriverContext& c, const std::vector<std::string>& args) {
        if (args.size() != 1) {
            c.err << "error: prefs takes one key\n";
            return false;
        }
        const auto value = c.game.prefs().Raw(args[0]);
        // A missing key prints a bare null, which stays distinct from a stored text "null" because
        // stored strings are printed in quotes.
        c.out << (value ? StoredValue(*value) : "null") << "\n";
        return true;
    });
    RegisterDriverCommand("events", [](DriverContext& c, const std::vector<std::string>& args) {
        if (!NoArguments(c, args)) return false;
        // These are the names gathered in the requested list so far. Printing does not clear it,
        // so a second call repeats them.
        for (const auto& name : DataManager::instance->requested) c.out << name << "\n";
        return true;
    });
    RegisterDriverCommand("pause", [](DriverContext& c, const std::vector<std::string>& args) {
        if (!NoArguments(c, args)) return false;
        // The game gets two separate notices, the pause and then the loss of focus. The resume
        // command sends their opposites in the same order, pause first, so code that reacts to
        // either one sees a full pair.
        c.game.runtime().Pause(true);
        c.game.runtime().Focus(false);
        return true;
    });
    RegisterDriverCommand("resume", [](DriverContext& c, const std::vector<std::string>& args) {
        if (!NoArguments(c, args)) return false;
        c.game.runtime().Pause(false);
        c.game.runtime().Focus(true);
        return true;
    });
    RegisterDriverCommand("quit", [](DriverContext& c, const std::vector<std::string>& args) {
        if (!NoArguments(c, args)) return false;
        c.game.runtime().Quit();
        // Quitting the runtime does not by itself stop the script. This flag does: RunScript tests
        // it before reading the next line, so commands after quit are not run.
        c.ended = true;
        return true;
    });
    // A real kill, as a phone's system kills an app: no destructor runs, so nothing waiting is written and
    // the store is not closed. What the script printed so far still reaches its reader.
    RegisterDriverCommand("kill", [](DriverContext& c, const std::vector<std::string>& args) {
        if (!NoArguments(c, args)) return false;
        // The flush has to come before the signal, because SIGKILL cannot be caught and buffered
        // output would be lost with the process.
        c.out.flush();
        c.err.flush();
        std::raise(SIGKILL);
        c.ended = true;
        return true;
    });
    return true;
}();

}  // namespace
}  // namespace Quillon::Lustra

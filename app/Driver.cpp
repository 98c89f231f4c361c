/*
 * Runs automation scripts line by line against a table of named commands. Command files fill the
 * table during static initialisation, and RunScript later looks up the first word of each line and
 * passes the remaining words to the handler. A failed line is reported with its number and the
 * script goes on, so the final result tells whether every line succeeded.
 */
#include "app/Driver.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

namespace Quillon::Lustra {
namespace {

std::map<std::string, DriverCommand>& Registry() {
    // A local static is built on first use, so registration works whatever order the files' static
    // objects are initialised in.
    static std::map<std::string, DriverCommand> commands;
    return commands;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace

bool RegisterDriverCommand(const std::string& name, DriverCommand command) {
    // Registering a name again replaces the earlier command.
    Registry()[name] = std::move(command);
    return true;
}

bool ParseSeconds(DriverContext& context, const std::string& text, double& seconds) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) || seconds < 0) {
        context.err << "error: '" << text << "' is not a number of seconds\n";
        return false;
    }
    return true;
}

bool RunScript(DriverContext& context, std::istream& script) {
    bool ok = true;
    int number = 0;
    for (std::string line; !context.ended && std::getline(script, line);) {
        ++number;
        // The cut happens before the split, so "drag 1 2 # merge" yields three words, and an
        // argument cannot contain a '#'.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        const auto words = Words(line);
        if (words.empty()) continue;
        const auto found = Registry().find(words[0]);
        if (found == Registry().end()) {
            context.err << "error: line " << number << ": unknown command '" << words[0] << "'\n";
            ok = false;
            continue;
        }
        if (!found->second(context, {words.begin() + 1, words.end()})) {
            context.err << "error: line " << number << ": " << line << "\n";
            ok = false;
        }
        context.out.flush();
    }
    return ok;
}

}  // namespace Quillon::Lustra

#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace Quillon::Lustra {

class HeadlessGame;

// The automation driver: one command a line, '#' starts a comment.
struct DriverContext {
    HeadlessGame& game;
    std::ostream& out;
    std::ostream& err;
    bool ended = false;  // quit or kill: no further commands run
};

// A command returns false for a bad argument; it prints its own message to `err` first.
using DriverCommand = std::function<bool(DriverContext&, const std::vector<std::string>& args)>;

// Commands register themselves from their own files at start.
bool RegisterDriverCommand(const std::string& name, DriverCommand command);

// Runs a whole script; false when any line failed.
bool RunScript(DriverContext& context, std::istream& script);

// Parses a decimal number argument, printing the error itself.
bool ParseSeconds(DriverContext& context, const std::string& text, double& seconds);

}  // namespace Quillon::Lustra

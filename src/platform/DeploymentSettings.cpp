/*
 * Parses settings text line by line into a map of trimmed keys and values. When a key is repeated,
 * the last line wins.
 */
#include "platform/DeploymentSettings.h"

#include <sstream>

namespace Engine {

namespace {
std::string Trim(const std::string& s) {
    // Trimming the carriage return lets files with Windows line endings parse alike.
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}
}  // namespace

DeploymentSettings DeploymentSettings::Parse(const std::string& text) {
    DeploymentSettings settings;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const std::string trimmed = Trim(line);
        // Only the first equals sign splits the line, so "a = b=c" stores "b=c" under "a".
        const size_t equals = trimmed.find('=');
        if (trimmed.empty() || trimmed[0] == '#' || trimmed[0] == ';' || equals == std::string::npos) continue;
        settings.values[Trim(trimmed.substr(0, equals))] = Trim(trimmed.substr(equals + 1));
    }
    return settings;
}

std::string DeploymentSettings::Get(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

}  // namespace Engine

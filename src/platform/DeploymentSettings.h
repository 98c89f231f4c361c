#pragma once
#include <map>
#include <string>

namespace Engine {

// Values that differ per deployment of the game (web addresses, store links), read from one settings
// file: `key = value` lines; blank lines and lines starting with '#' or ';' are skipped.
class DeploymentSettings {
public:
    static DeploymentSettings Parse(const std::string& text);
    // Empty when the key is absent.
    std::string Get(const std::string& key) const;

private:
    std::map<std::string, std::string> values;
};

}  // namespace Engine

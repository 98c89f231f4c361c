#pragma once
#include <iosfwd>
#include <string>

namespace Engine {
class Runtime;
}

namespace Quillon::Lustra {

// Writes the game's current frame as a PNG file with the platform's frame capture; false, with the reason on
// `err`, when it cannot (no capture on this platform, or the file cannot be written).
bool WriteScreenshot(Engine::Runtime& runtime, const std::string& file, std::ostream& err);

}  // namespace Quillon::Lustra

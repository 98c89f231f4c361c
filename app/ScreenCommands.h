#pragma once
#include <functional>
#include <iosfwd>
#include <string>

namespace Quillon::Lustra {

class Game;

// Writes the game's current frame as a PNG file; false when it cannot (it logs why). Set by the program's
// start-up, which knows the renderer; without one the `screenshot` command fails.
using FrameWriter = std::function<bool(Game& game, const std::string& file)>;
void SetFrameWriter(FrameWriter writer);
// Writes one screenshot with the frame writer; false, with the reason on `err`, when it cannot.
bool WriteScreenshot(Game& game, const std::string& file, std::ostream& err);

}  // namespace Quillon::Lustra

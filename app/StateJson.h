#pragma once
#include <string>

namespace Quillon::Lustra {

class Game;

// One line of JSON: every saved field of the player under its own name, the board, the shown windows
// and the game clock.
std::string StateJson(Game& game);

}  // namespace Quillon::Lustra

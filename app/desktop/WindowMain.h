#pragma once
#include <string>

#include "app/Arguments.h"

namespace Quillon::Lustra {

// Plays the game in a desktop window until it is closed; the exit status of the run.
int RunWindow(const Arguments& arguments, const std::string& assetDir);

}  // namespace Quillon::Lustra

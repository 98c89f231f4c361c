#pragma once
#include <string>

#include "app/Arguments.h"

namespace Quillon::Lustra {

// Runs the game without a window under the automation driver; the exit status of the run.
int RunHeadless(const Arguments& arguments, const std::string& assetDir);

}  // namespace Quillon::Lustra

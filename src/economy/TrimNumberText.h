#pragma once
#include <string>

#include "platform/Graphics.h"

namespace Quillon::Lustra::TrimNumberText {

// What a number label shows for `text`: a number of 1000 or more becomes one decimal and a suffix
// (1.5K, 12.0M, 3.2aa); anything else, including text that is not a number, stays as it is.
std::string UpdateText(const std::string& text);
// Writes `text` into an amount label, shortened as above.
void SetText(Engine::Text& label, const std::string& text);

}  // namespace Quillon::Lustra::TrimNumberText

#pragma once
#include <string>

#include "platform/Graphics.h"

namespace Quillon::Lustra::TrimNumberText {

// What a number label shows for `text`: a number of 1000 or more becomes one decimal and a suffix
// (1.5K, 12.0M, 3.2aa); anything else, including text that is not a number, stays as it is.
std::string UpdateText(const std::string& text);
// The same made straight from the number, without writing and reading it back: UpdateText(AmountText::F0(value))
// and UpdateText(AmountText::General(value)).
std::string ShortAmount(double value);
std::string ShortGeneral(double value);
// Writes `text` into an amount label, shortened as above.
void SetText(Engine::Text& label, const std::string& text);

}  // namespace Quillon::Lustra::TrimNumberText

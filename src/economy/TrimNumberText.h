#pragma once
#include <optional>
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
// What a player reads off a label written by UpdateText: "100" is 100, "1.9K" 1900, "16.6B" 1.66e10, "1.2aa" 1.2e15;
// nothing when the text is not such a number.
std::optional<double> Read(const std::string& shown);
// Writes `text` into an amount label, shortened as above.
void SetText(Engine::Text& label, const std::string& text);

}  // namespace Quillon::Lustra::TrimNumberText

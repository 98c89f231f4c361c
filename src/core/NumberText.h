#pragma once
#include <string>
#include <string_view>

namespace Quillon::Lustra::NumberText {

// Coins and times as stored text: at most 15 significant digits, trailing zeros dropped, exponent form
// (1.5E+20) when the decimal exponent is 15 or more or below -5. Always the invariant form ('.' as the
// decimal point), whatever the device's number settings, so a locale change never corrupts a save.
// Every text it writes reads back as the double nearest to it, the largest double included.
std::string Format(double value);
// Reads what Format wrote. A number beyond the largest double reads as the largest (with its sign), one
// too small for a double as 0, and anything that is not a number as 0.
double Parse(const std::string& text);
// Parse(Format(value)), found without the text: the double nearest to `value`'s 15 significant digits.
double ReadBack(double value);
// "%.14e" of `value`, written into `buffer`: 15 significant digits and the decimal exponent, correctly rounded.
std::string_view Scientific(double value, char (&buffer)[32]);

}  // namespace Quillon::Lustra::NumberText

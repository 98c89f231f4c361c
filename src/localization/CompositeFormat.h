#pragma once
#include <string>
#include <vector>

namespace Quillon::Localization {

// Fills the positional placeholders {0}, {1}, … of `pattern`; "{{" and "}}" stand for single braces.
// A placeholder without a matching argument is kept as written. In a pattern that reads right to left every value
// is isolated (U+2068 … U+2069), so its digits, signs and Latin letters keep their order and their place.
std::string FormatComposite(const std::string& pattern, const std::vector<std::string>& arguments);

// Whether a text's first letter (outside isolated stretches) is of a right-to-left script.
bool ReadsRightToLeft(const std::string& text);
// A text set apart from the text around it, taking its direction from its own first letter.
std::string Isolated(const std::string& text);

}  // namespace Quillon::Localization

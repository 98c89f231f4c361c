#pragma once
#include <string>
#include <vector>

namespace Quillon::Localization {

// Fills the positional placeholders {0}, {1}, … of `pattern`; "{{" and "}}" stand for single braces.
// A placeholder without a matching argument is kept as written.
std::string FormatComposite(const std::string& pattern, const std::vector<std::string>& arguments);

}  // namespace Quillon::Localization

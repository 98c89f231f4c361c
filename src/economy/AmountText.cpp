#include "economy/AmountText.h"

#include <charconv>
#include <cmath>

#include "core/NumberText.h"

namespace Quillon::Lustra::AmountText {

std::string General(double value) { return NumberText::Format(value); }

std::string F0(double value) {
    if (!std::isfinite(value)) return "0";
    const double whole = std::round(value);
    if (whole == 0) return "0";  // no "-0"
    char buffer[400];            // the largest double has 309 digits
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0);
    return {buffer, written.ptr};
}

}  // namespace Quillon::Lustra::AmountText

#include "economy/AmountText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/NumberText.h"

namespace Quillon::Lustra::AmountText {

std::string General(double value) { return NumberText::Format(value); }

std::string F0(double value) {
    if (!std::isfinite(value)) return "0";
    const double whole = std::round(value);
    if (whole == 0) return "0";  // no "-0"
    char buffer[400];            // the largest double has 309 digits
#if defined(__cpp_lib_to_chars)
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0);
    return {buffer, written.ptr};
#else
    // The browser build's C++ library has no floating-point to_chars; printf writes the same digits.
    std::snprintf(buffer, sizeof buffer, "%.0f", whole);
    return buffer;
#endif
}

}  // namespace Quillon::Lustra::AmountText

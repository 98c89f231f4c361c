#include "economy/AmountText.h"

#include <cmath>
#include <cstdio>

#include "core/NumberText.h"

namespace Quillon::Lustra::AmountText {

std::string General(double value) { return NumberText::Format(value); }

std::string F0(double value) {
    if (!std::isfinite(value)) return "0";
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", std::round(value));
    return std::string(buffer) == "-0" ? "0" : buffer;
}

}  // namespace Quillon::Lustra::AmountText

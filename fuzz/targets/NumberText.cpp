// Number texts: whatever is stored or typed parses to a finite number, and a number formatted for the store
// reads back as the same 15 significant digits.
#include "core/NumberText.h"

#include <cmath>
#include <cstring>
#include <string>

#include "economy/TrimNumberText.h"
#include "fuzz/FuzzTargets.h"

namespace LustraFuzz {

namespace {

void RoundTrip(double value, const std::string& input) {
    namespace NumberText = Quillon::Lustra::NumberText;
    const std::string text = NumberText::Format(value);
    const double back = NumberText::Parse(text);
    Check(std::isfinite(back), "a formatted number parses to a finite number", input);
    if (!std::isfinite(value)) return;
    Check(NumberText::Format(back) == text, "Format(Parse(Format(v))) is Format(v)", input + " -> " + text);
    Check(std::fabs(back - value) <= std::fabs(value) * 1e-14, "a formatted number keeps 15 digits",
          input + " -> " + text);
}

}  // namespace

int NumberText(const uint8_t* data, size_t size) {
    namespace NumberText = Quillon::Lustra::NumberText;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double parsed = NumberText::Parse(text);
    Check(std::isfinite(parsed), "any text parses to a finite number", text);
    RoundTrip(parsed, text);
    // The raw bytes as a double reach every value, NaN and infinities included.
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        RoundTrip(raw, text);
    }
    Quillon::Lustra::TrimNumberText::UpdateText(text);
    Quillon::Lustra::TrimNumberText::UpdateText(NumberText::Format(parsed));
    return 0;
}

}  // namespace LustraFuzz

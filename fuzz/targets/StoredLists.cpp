// The stored comma lists: any text parses, and a list joined for the store parses back to itself.
#include "core/StoredLists.h"

#include <cmath>
#include <string>

#include "core/NumberText.h"
#include "fuzz/FuzzTargets.h"

namespace LustraFuzz {

int StoredLists(const uint8_t* data, size_t size) {
    namespace Lists = Quillon::Lustra::StoredLists;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto ints = Lists::ParseInts(text);
    // Whole numbers must come back exactly, so the lists are compared without a tolerance.
    Check(Lists::ParseInts(Lists::JoinInts(ints)) == ints, "ParseInts(JoinInts(list)) is the list", text);
    const auto numbers = Lists::ParseNumbers(text);
    const std::string joined = Lists::JoinNumbers(numbers);
    const auto back = Lists::ParseNumbers(joined);
    Check(back.size() == numbers.size(), "ParseNumbers(JoinNumbers(list)) keeps every entry", text);
    const std::string roundTrip = text + " -> " + joined;
    for (size_t i = 0; i < numbers.size() && i < back.size(); ++i) {
        // Checked before the difference below, because infinity minus infinity is NaN and would
        // fail there under the wrong message.
        Check(std::isfinite(numbers[i]), "every parsed price is finite", text);
        // The tolerance grows with the price: 1500000 may be off by 0.000000015, while 0 must come
        // back as 0.
        Check(std::fabs(back[i] - numbers[i]) <= std::fabs(numbers[i]) * 1e-14, "a joined price keeps 15 digits",
              roundTrip);
    }
    // Texts are compared, not numbers: the first join may round a price, but joining the rounded
    // price must change nothing more.
    Check(Lists::JoinNumbers(back) == joined, "JoinNumbers(ParseNumbers(text)) is stable", text);
    return 0;
}

}  // namespace LustraFuzz

#pragma once
#include <optional>

namespace Quillon::Lustra {

// The value a label shows, so its text is made again only when that value changes.
template <class Value>
class ShownValue {
public:
    // Whether `value` differs from the one shown last; it is then the one shown.
    bool Changes(const Value& value) {
        if (shown && *shown == value) return false;
        shown = value;
        return true;
    }

private:
    std::optional<Value> shown;
};

}  // namespace Quillon::Lustra

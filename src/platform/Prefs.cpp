#include "platform/Prefs.h"

#include <algorithm>
#include <climits>

namespace Engine {

// Each getter answers only for a value of its own kind, as a phone's preferences do. A stored integer beyond the
// int range reads as the nearest int, never wrapped round.
int IntOf(const std::optional<Prefs::Value>& v, int fallback) {
    if (!v || !std::holds_alternative<long long>(*v)) return fallback;
    return static_cast<int>(std::clamp<long long>(std::get<long long>(*v), INT_MIN, INT_MAX));
}

float FloatOf(const std::optional<Prefs::Value>& v, float fallback) {
    return v && std::holds_alternative<double>(*v) ? static_cast<float>(std::get<double>(*v)) : fallback;
}

std::string StringOf(const std::optional<Prefs::Value>& v, const std::string& fallback) {
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : fallback;
}

}  // namespace Engine

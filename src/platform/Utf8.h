#pragma once

#include <cstddef>
#include <string_view>

namespace Engine {

// The code point that starts at byte `at` of a UTF-8 text, and the number of bytes it takes (one for a sequence the
// text cuts off, so a walk always moves on).
inline char32_t DecodeUtf8(std::string_view s, size_t at, size_t& length) {
    const auto c = static_cast<unsigned char>(s[at]);
    length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    if (at + length > s.size()) length = 1;
    if (length == 1) return c;
    char32_t value = c & (0x3F >> (length - 1));
    for (size_t i = 1; i < length; ++i) value = (value << 6) | (static_cast<unsigned char>(s[at + i]) & 0x3F);
    return value;
}

}  // namespace Engine

/*
 * Turns a map of preferences into one text and back. Encode writes a header line, then a line per
 * entry with the escaped key, a kind letter and the value, parted by tabs. Decode splits on the
 * same separators first and unescapes afterwards, which works because Escape leaves no raw tab or
 * newline inside a key or string. A bad entry is skipped, while a wrong header rejects the whole
 * text.
 */
#include "platform/web/PrefsText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace Engine::Web::PrefsText {
namespace {

constexpr std::string_view kHeader = "lustra-store 1";

// Backslash, separators and every byte outside printable ASCII become \xHH.
std::string Escape(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (const char c : raw) {
        // Where char is signed, bytes from 0x80 up would be negative and fail to print as two hex
        // digits.
        const auto byte = static_cast<unsigned char>(c);
        // A tab is below 0x20 and becomes \x09. The backslash is escaped too, or a stored "\x41"
        // would come back as "A".
        if (byte >= 0x20 && byte < 0x7f && c != '\\') {
            out += c;
            continue;
        }
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02x", byte);
        out += hex;
    }
    return out;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        unsigned byte = 0;
        const char* from = text.data() + i + 2;
        // An escape takes four characters, so one cut off at the end of the text is refused.
        if (i + 4 > text.size() || text[i + 1] != 'x') return std::nullopt;
        const auto [end, error] = std::from_chars(from, from + 2, byte, 16);
        // Both digits must be used: "4g" stops after the first and is refused.
        if (error != std::errc() || end != from + 2) return std::nullopt;
        out += static_cast<char>(byte);
        // Together with the loop's own step this passes all four characters.
        i += 3;
    }
    return out;
}

std::string EncodeValue(const Prefs::Value& value) {
    if (const auto* i = std::get_if<long long>(&value)) return "i\t" + std::to_string(*i);
    if (const auto* d = std::get_if<double>(&value)) {
        char digits[32];
        // Seventeen significant digits bring back the same double: 0.1 is written as
        // 0.10000000000000001.
        std::snprintf(digits, sizeof digits, "%.17g", *d);
        return std::string("f\t") + digits;
    }
    return "s\t" + Escape(std::get<std::string>(value));
}

std::optional<Prefs::Value> DecodeValue(std::string_view kind, std::string_view text) {
    if (kind == "s") {
        auto s = Unescape(text);
        return s ? std::optional<Prefs::Value>(std::move(*s)) : std::nullopt;
    }
    // An empty string is a valid value, handled above; an empty number is not.
    if (text.empty()) return std::nullopt;
    if (kind == "i") {
        long long i = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), i);
        // The number must use the whole text, so "12x" is refused, as is one too large for long
        // long.
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return i;
    }
    // strtod also reads hexadecimal and skips leading spaces; a stored number starts with a digit, a sign or a point.
    const char lead = text.front();
    if (kind != "f" || !(std::isdigit(static_cast<unsigned char>(lead)) || lead == '-' || lead == '.') ||
        text.find_first_of("xX") != std::string_view::npos)
        return std::nullopt;
    // strtod needs a closing NUL, which a view into a longer text does not have.
    const std::string digits(text);
    char* end = nullptr;
    const double d = std::strtod(digits.c_str(), &end);
    if (end != digits.c_str() + digits.size() || !std::isfinite(d)) return std::nullopt;
    return d;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    // There is at least one part even for empty text, so Decode may call front() on the result.
    // Empty parts are kept, which gives an empty string value its third field. The parts point
    // into the caller's text.
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

std::string Encode(const Entries& entries) {
    std::string out(kHeader);
    for (const auto& [key, value] : entries) out += "\n" + Escape(key) + "\t" + EncodeValue(value);
    return out;
}

std::optional<Entries> Decode(std::string_view text) {
    const auto lines = Split(text, '\n');
    if (lines.front() != kHeader) return std::nullopt;
    Entries entries;
    for (size_t n = 1; n < lines.size(); ++n) {
        const auto fields = Split(lines[n], '\t');
        if (fields.size() != 3) continue;
        const auto key = Unescape(fields[0]);
        auto value = DecodeValue(fields[1], fields[2]);
        // When a key appears twice, the later readable line wins.
        if (key && !key->empty() && value) entries.insert_or_assign(*key, std::move(*value));
    }
    return entries;
}

}  // namespace Engine::Web::PrefsText

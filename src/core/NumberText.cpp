#include "core/NumberText.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace Quillon::Lustra::NumberText {
namespace {

constexpr double kLargest = std::numeric_limits<double>::max();

// Reads what Scientific wrote back; infinite when it lies beyond the largest double.
double ReadScientific(std::string_view text) {
#if defined(__cpp_lib_to_chars)
    double read = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), read);
    return result.ec == std::errc::result_out_of_range ? HUGE_VAL : read;
#else
    return std::strtod(std::string(text).c_str(), nullptr);
#endif
}

// One unit less in the last digit: "179769313486232" becomes "179769313486231".
void StepDown(std::string& digits) {
    for (size_t k = digits.size(); k-- > 0;) {
        if (digits[k] != '0') {
            --digits[k];
            return;
        }
        digits[k] = '9';
    }
}

// The 15 significant digits of |value| and its decimal exponent, correctly rounded (as printf's "%.14e" writes
// them, without its arbitrary-precision arithmetic). Rounding to nearest can step past the largest double
// (1.79769313486232E+308 reads as nothing), so such a value is rounded toward zero instead.
std::string SignificantDigits(double value, int& exponent) {
    char buffer[32];
    const std::string_view text = Scientific(std::fabs(value), buffer);
    const size_t e = text.find('e');
    std::string digits;
    digits.reserve(15);
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.') digits += text[i];
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
    if (exponent == 308) {
        if (std::isinf(ReadScientific(text))) StepDown(digits);
    }
    return digits;
}

// Whether an out-of-range number text lies beyond the largest double (rather than below the smallest):
// the decimal exponent of its first significant digit decides.
bool BeyondTheLargest(std::string_view number) {
    if (!number.empty() && number[0] == '-') number.remove_prefix(1);
    const size_t e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = number.substr(e + 1);
        const bool negative = !digits.empty() && digits[0] == '-';
        if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.remove_prefix(1);
        if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc())
            exponent = 1LL << 40;  // more digits than any text can balance
        if (negative) exponent = -exponent;
    }
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return false;
    const long long lead =
        first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point);
    return lead + exponent > 0;
}

struct Reading {
    double value = 0;
    bool whole = false;       // every character is part of the number
    bool outOfRange = false;  // beyond the largest double, or too small to be told from zero
};

// A decimal number as it is written: an optional minus, digits, a point, an exponent (or inf or nan). Hexadecimal
// numbers and leading spaces or plus signs, which strtod would take as well, are not numbers here.
Reading ReadDecimal(std::string_view number) {
    const size_t lead = !number.empty() && number[0] == '-' ? 1 : 0;
    if (number.size() <= lead || std::isspace(static_cast<unsigned char>(number[lead])) || number[lead] == '+' ||
        number.find_first_of("xX") != std::string_view::npos)
        return {};
    const std::string copy(number);
    char* end = nullptr;
    errno = 0;
    Reading read;
    read.value = std::strtod(copy.c_str(), &end);
    read.whole = end == copy.c_str() + copy.size();
    read.outOfRange = errno == ERANGE && (std::isinf(read.value) || read.value == 0);
    return read;
}

}  // namespace

std::string Format(double value) {
    if (!std::isfinite(value)) return "0";
    if (value == 0) return "0";
    int exponent = 0;
    std::string digits = SignificantDigits(value, exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out = value < 0 ? "-" : "";
    if (exponent >= 15 || exponent < -5) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        const int magnitude = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) out += "0";
        return out + std::to_string(magnitude);
    }
    if (exponent < 0) return out + "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    const size_t whole = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= whole) return out + digits + std::string(whole - digits.size(), '0');
    return out + digits.substr(0, whole) + "." + digits.substr(whole);
}

double Parse(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    if (begin < end && text[begin] == '+') ++begin;
    const std::string_view number(text.data() + begin, end - begin);
    const Reading read = ReadDecimal(number);
    if (!read.whole) return 0;
    if (read.outOfRange) {
        if (!BeyondTheLargest(number)) return 0;
        return number[0] == '-' ? -kLargest : kLargest;
    }
    return std::isfinite(read.value) ? read.value : 0;
}

double ReadBack(double value) {
    if (!std::isfinite(value) || value == 0) return 0;
    // Near the largest double the digits are rounded toward zero: the text decides.
    if (std::fabs(value) >= 1e308) return Parse(Format(value));
    char buffer[32];
    return ReadScientific(Scientific(value, buffer));
}

// The browser build's C++ library has no floating-point to_chars; the C library's printf writes the same text.
std::string_view Scientific(double value, char (&buffer)[32]) {
#if defined(__cpp_lib_to_chars)
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    return {buffer, static_cast<size_t>(written.ptr - buffer)};
#else
    const int written = std::snprintf(buffer, sizeof buffer, "%.14e", value);
    return {buffer, static_cast<size_t>(std::max(written, 0))};
#endif
}

}  // namespace Quillon::Lustra::NumberText

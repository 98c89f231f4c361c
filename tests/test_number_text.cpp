// Stored number texts: the general form with 15 significant digits, the same whatever the locale.
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/NumberText.h"

namespace NT = Quillon::Lustra::NumberText;

TEST(NumberText, WritesTheGeneralForm) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {20000, "20000"},
        {-5, "-5"},
        {1234.5, "1234.5"},
        {0.1, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {1234567890123456789.0, "1.23456789012346E+18"},
        {0.00001, "0.00001"},
        {0.000001, "1E-06"},
        {-2.5e-7, "-2.5E-07"},
        {1.7e308, "1.7E+308"},
        {1773576000.25, "1773576000.25"},
    };
    for (const auto& c : cases) EXPECT_EQ(NT::Format(c.value), c.text) << c.value;
}

TEST(NumberText, ReadsBackWhatItWrote) {
    for (const double v : {0.0, 20000.0, 1.5e20, 0.000001, 1773576000.25, 987654.321, -42.0})
        EXPECT_EQ(NT::Parse(NT::Format(v)), std::stod(NT::Format(v)));
}

// Each text reads back as the double nearest to it (the C library's reading, in the C locale), the largest
// double included, and writing that double again gives the same text, so saves never drift.
TEST(NumberText, EveryTextReadsBackAsTheNearestDouble) {
    const double values[] = {
        DBL_MAX,
        -DBL_MAX,
        1.797693134862315e308,  // its 15 digits round up past the largest double
        std::nextafter(DBL_MAX, 0.0),
        1e308,
        DBL_MIN,       // smallest normal
        DBL_TRUE_MIN,  // smallest subnormal
        1e-310,        // a subnormal
        -0.0,
        123456789012345.0,    // 15 digits
        1234567890123456.0,   // 16
        0.30000000000000004,  // 17
        9007199254740993.0,
    };
    for (const double v : values) {
        const std::string text = NT::Format(v);
        const double back = NT::Parse(text);
        EXPECT_TRUE(std::isfinite(back)) << text;
        EXPECT_EQ(back, std::strtod(text.c_str(), nullptr)) << text;
        EXPECT_LE(std::fabs(back - v), std::fabs(v) * 5e-15) << text;
        EXPECT_EQ(NT::Format(back), text) << text;
    }
    EXPECT_EQ(NT::Format(DBL_MAX), "1.79769313486231E+308");
    EXPECT_EQ(NT::Format(-0.0), "0");
}

// The digits are those the C library's "%.14e" writes (correctly rounded, ties to even), at every magnitude, and
// ReadBack is what the text reads back as.
TEST(NumberText, DigitsAreTheCLibrarysAndReadBackIsTheTextsValue) {
    std::vector<double> values = {
        1000000000000005.0,  // a tie at the 16th digit: to even, down
        1000000000000015.0,  // up
        0.5,
        2.5e-300,
        9.999999999999995e14,
        1.797693134862315e308,
        DBL_MAX,
        DBL_TRUE_MIN,
        999.5,
        999.99999999999994,
    };
    std::uint64_t state = 88172645463325252ULL;  // xorshift: the same values every run
    for (int i = 0; i < 20000; ++i) {
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        double v = 0;
        std::memcpy(&v, &state, sizeof v);
        if (std::isfinite(v)) values.push_back(v);
        values.push_back(static_cast<double>(state >> 11) * std::pow(10.0, static_cast<int>(state % 40) - 10));
    }
    for (const double v : values) {
        char printed[64];
        std::snprintf(printed, sizeof printed, "%.14e", std::fabs(v));
        const std::string text = NT::Format(v);
        std::string digits;
        for (const char c : text.substr(0, text.find('E')))
            if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
        std::string expected;
        for (const char* p = printed; *p != 'e'; ++p)
            if (*p != '.') expected += *p;
        if (std::fabs(v) < 1e308) {  // the last digits of the largest values are rounded down instead
            while (expected.size() > 1 && expected.back() == '0') expected.pop_back();
            if (std::fabs(v) >= 1e-5) expected.erase(0, expected.find_first_not_of('0'));
            EXPECT_NE(digits.find(expected), std::string::npos) << printed << " " << text;
        }
        EXPECT_EQ(NT::ReadBack(v), NT::Parse(text)) << text;
    }
}

// A number too large for a double reads as the largest one, so a damaged save keeps a fortune rather than
// losing it; one too small for a double reads as 0.
TEST(NumberText, ANumberBeyondTheRangeReadsAsTheLargest) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1e999", DBL_MAX},
        {"1E2300", DBL_MAX},
        {"-1E2300", -DBL_MAX},
        {"1.79769313486232E+308", DBL_MAX},  // what earlier versions wrote for the largest double
        {"0.0001e+400", DBL_MAX},
        {"1e99999999999999999999999", DBL_MAX},
        {"1e-400", 0},
        {"1000e-400", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(NT::Parse(c.text), c.value) << c.text;
}

TEST(NumberText, BadTextReadsAsZero) {
    for (const char* text : {"", "abc", "12,5", "1.2.3", "nan", "inf", "--1"})
        EXPECT_EQ(NT::Parse(text), 0) << "'" << text << "'";
    EXPECT_EQ(NT::Parse(" 12.5 "), 12.5);
}

// A device whose number settings use a decimal comma must write and read the same texts.
TEST(NumberText, IndependentOfTheLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "C.UTF-8"}) {
        if (!std::setlocale(LC_ALL, name)) continue;
        EXPECT_EQ(NT::Format(1234.5), "1234.5") << name;
        EXPECT_EQ(NT::Parse("1234.5"), 1234.5) << name;
    }
    std::setlocale(LC_ALL, saved.c_str());
}

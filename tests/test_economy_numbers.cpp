// The number label and the boost timer text: what the player reads for a value.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <vector>

#include "economy/AmountText.h"
#include "economy/BoostTime.h"
#include "economy/CoinsAniManager.h"
#include "economy/TrimNumberText.h"

namespace {

using Quillon::Lustra::BoostTime::TimerText;
using Quillon::Lustra::TrimNumberText::UpdateText;

struct Shown {
    const char* text;
    const char* shown;
};

// What a player (and the balance simulator's bots) reads back from a shortened label.
TEST(NumberLabel, ReadsBackWhatItShows) {
    const struct {
        const char* shown;
        double value;
    } cases[] = {{"100", 100},     {"1.9K", 1900},     {"16.6B", 16.6e9}, {"1.2aa", 1.2e15},
                 {" 3.0T ", 3e12}, {"1000.0zz", 1e93}, {"12", 12},        {"0.5", 0.5}};
    for (const auto& c : cases) {
        const auto read = Quillon::Lustra::TrimNumberText::Read(c.shown);
        ASSERT_TRUE(read.has_value()) << c.shown;
        EXPECT_DOUBLE_EQ(*read, c.value) << c.shown;
    }
    for (const char* text : {"", "K", "1.9Q", "x 5", "1.2 aa"})
        EXPECT_FALSE(Quillon::Lustra::TrimNumberText::Read(text).has_value()) << "'" << text << "'";
    for (const double price : {100.0, 1949.0, 16.6e9, 1.23e15, 4.4e40})
        EXPECT_NEAR(*Quillon::Lustra::TrimNumberText::Read(UpdateText(std::to_string(price))), price, price * 0.05)
            << price;
}

TEST(NumberLabel, ShortensFromOneThousandWithOneDecimalAndASuffix) {
    const Shown cases[] = {
        {"999", "999"},
        {"1000", "1.0K"},
        {"1250", "1.3K"},  // halves round away from zero
        {"1150", "1.2K"},  // 1.15 is just below a half in binary; the 15 digits a double shows round up
        {"1249", "1.2K"},
        {"12345", "12.3K"},
        {" 12345", "12.3K"},
        {"12345 ", "12.3K"},
        {"999960", "1000.0K"},  // the row is chosen from the value, not from the rounded quotient
        {"1000000", "1.0M"},
        {"1500000000", "1.5B"},
        {"2000000000000", "2.0T"},
        {"2.5E+15", "2.5aa"},
        {"5e57", "5.0oo"},
        {"1E+90", "1.0zz"},
        {"1E+93", "1000.0zz"},
        {"1,500", "1.5K"},
        {"+2500", "2.5K"},
        {"1234.56", "1.2K"},
        {"-5000", "-5000"},
        {"x 5", "x 5"},
        {"12K", "12K"},
        {"", ""},
        {"1e", "1e"},
        {"12.3K", "12.3K"},  // a shortened text is left as it is the second time
    };
    for (const Shown& c : cases) EXPECT_EQ(UpdateText(c.text), c.shown) << "for \"" << c.text << "\"";
}

// Labels made straight from a number read as those made from its text, at every magnitude and sign.
TEST(NumberLabel, StraightFromTheNumberAsFromItsText) {
    namespace AT = Quillon::Lustra::AmountText;
    namespace TNT = Quillon::Lustra::TrimNumberText;
    std::vector<double> values = {0,
                                  -0.0,
                                  0.4,
                                  999.4,
                                  999.5,
                                  999.9999999999999,
                                  1000,
                                  1150,
                                  999960,
                                  1e15,
                                  2.5e15,
                                  1e93,
                                  1e300,
                                  DBL_MAX,
                                  -DBL_MAX,
                                  -1234,
                                  1000000000000005.0,
                                  NAN,
                                  INFINITY,
                                  -INFINITY,
                                  1.797693134862315e308};
    std::uint64_t state = 2463534242ULL;  // xorshift: the same values every run
    for (int i = 0; i < 5000; ++i) {
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        values.push_back(static_cast<double>(state >> 11) * std::pow(10.0, static_cast<int>(state % 120) - 20));
    }
    for (const double v : values) {
        EXPECT_EQ(TNT::ShortAmount(v), UpdateText(AT::F0(v))) << v;
        EXPECT_EQ(TNT::ShortGeneral(v), UpdateText(AT::General(v))) << v;
    }
}

TEST(NumberLabel, EverySuffixInOrder) {
    const char* suffixes[] = {"K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff", "gg", "hh", "ii", "jj", "kk",
                              "ll", "mm", "nn", "oo", "pp", "qq", "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz"};
    for (int row = 0; row < 30; ++row) {
        const std::string exponent = std::to_string(3 * (row + 1));
        EXPECT_EQ(UpdateText("3e" + exponent), std::string("3.0") + suffixes[row]) << "10^" << exponent;
    }
}

// Counters near the top of the double range, and texts beyond it, shorten like any other number.
TEST(NumberLabel, HugeValuesShortenWithTheLastSuffix) {
    const std::string largest = "179769313486232" + std::string(204, '0') + ".0zz";  // 1.797...E+308 / 1E+90
    const std::pair<const char*, std::string> cases[] = {
        {"1E+300", "1" + std::string(210, '0') + ".0zz"},
        {"1.79769313486231E+308", "179769313486231" + std::string(204, '0') + ".0zz"},
        {"1.79769313486232E+308", largest},  // just beyond the largest double: read as the largest
        {"1E2300", largest},
        {"-1E2300", "-1E2300"},  // a negative number is never shortened
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(UpdateText(text), shown) << "for \"" << text << "\"";
}

TEST(BoostTimer, MinutesAndSecondsOfTheTimeLeft) {
    const std::pair<float, const char*> cases[] = {
        {0, "00:00"},   {119.6f, "01:59"}, {120, "02:00"}, {59.9996f, "01:00"},  // whole milliseconds first
        {170, "02:50"}, {3725, "02:05"},                                         // an hour and more shows its minutes
    };
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(TimerText(seconds), shown) << seconds;
}

// A payment rounds to a whole number, then reads as the coin counter does: short from 1000 on.
TEST(CoinText, PaymentsShowInTheCountersShortForm) {
    Engine::Text label;
    Quillon::Lustra::CoinsAniManager coinText;
    coinText.CoinsText = &label;
    const std::pair<double, const char*> cases[] = {{12.5, "+13"},
                                                    {12.49, "+12"},
                                                    {3, "+3"},
                                                    {999.4, "+999"},
                                                    {999.5, "+1.0K"},
                                                    {1048575, "+1.0M"},
                                                    {1073741823, "+1.1B"},
                                                    {312.8e6, "+312.8M"},
                                                    {999960, "+1000.0K"},
                                                    {2.5e15, "+2.5aa"},
                                                    {0, "+0"}};
    for (const auto& [payment, shown] : cases) {
        coinText.SetNum(payment);
        EXPECT_EQ(label.text, shown) << payment;
    }
}

}  // namespace

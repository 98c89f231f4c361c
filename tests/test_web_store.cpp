// The browser's save is one text in the page's storage: every value comes back exactly, and a damaged line loses
// only itself.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/web/PrefsText.h"

namespace {

using Engine::Web::PrefsText::Decode;
using Engine::Web::PrefsText::Encode;
using Engine::Web::PrefsText::Entries;

TEST(WebStore, EveryValueComesBackExactly) {
    const Entries entries{
        {"coins", std::string("312800000")},
        {"playerLevel", 12LL},
        {"big", LLONG_MAX},
        {"small", LLONG_MIN},
        {"speed", 0.1},
        {"tiny", 5e-324},
        {"huge", -1.7976931348623157e308},
        {"empty", std::string()},
        {"awkward", std::string("tab\there\nnew line \\x41 back\\slash \0 zero", 40)},
        {"japanese", std::string("宝石 と ルビー")},
        {"key with\ttab and\nbreak", 1LL},
    };
    const std::string text = Encode(entries);
    for (const char c : text) ASSERT_TRUE(c == '\n' || c == '\t' || (c >= 0x20 && c < 0x7f)) << "byte " << int(c);
    const auto back = Decode(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, entries);
}

TEST(WebStore, ADamagedLineLosesOnlyItself) {
    const char* const damaged[] = {
        "bad\tx\t1",                     // an unknown kind
        "bad\ti\t12a",                   // an integer that does not read whole
        "bad\ti\t",                      // no integer at all
        "bad\ti\t99999999999999999999",  // beyond any integer
        "bad\tf\tnan",                   // numbers that are not finite
        "bad\tf\tinf",
        "bad\tf\t1e999",
        "bad\tf\t0x10",      // hexadecimal
        "bad\tf\t 1.5",      // a leading space
        "bad\ts\tcut \\x4",  // escapes cut short or not hexadecimal
        "bad\ts\t\\xZZ",
        "bad\ts\t\\q",
        "bad\ti",  // fields missing or extra
        "bad\ti\t1\t2",
        "\ti\t1",  // no key
        "",
    };
    for (const char* line : damaged) {
        const auto entries = Decode(std::string("lustra-store 1\ngood\ti\t7\n") + line + "\nalso\ts\tfine");
        ASSERT_TRUE(entries) << line;
        EXPECT_EQ(*entries, (Entries{{"good", 7LL}, {"also", std::string("fine")}})) << line;
    }
}

TEST(WebStore, ATextThatIsNoStoreIsRefusedWhole) {
    for (const char* text : {"", "{\"coins\": 5}", "lustra-store 2\ncoins\ti\t5", "garbage\ncoins\ti\t5"})
        EXPECT_FALSE(Decode(text)) << text;
    EXPECT_EQ(Decode("lustra-store 1"), Entries{});
}

TEST(WebStore, TheLastLineOfAKeyWins) {
    EXPECT_EQ(Decode("lustra-store 1\ncoins\ti\t5\ncoins\ts\tten"), (Entries{{"coins", std::string("ten")}}));
}

}  // namespace

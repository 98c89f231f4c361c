// The game clock changing under the game: set back or forward between runs, far years (2038, 2106, 9999),
// month ends and 29 February, the daily reset of the boost price, a boost across all of these, time zones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "GameHarness.h"
#include "board/HomeController.h"
#include "economy/BoostTime.h"
#include "economy/SpeedX2Dialog.h"
#include "platform/Clock.h"

using LustraTest::kClock;

namespace {

constexpr double kDay = 86400;
constexpr double kYear = 365 * kDay;
constexpr double k2038 = 2147483648.0;  // 2^31 seconds: 2038-01-19 03:14:08

// A local calendar time as game-clock seconds.
double At(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return static_cast<double>(timegm(&t));
}

class ClockChanges : public LustraTest::GameHarness {
protected:
    Quillon::Lustra::SpeedX2Dialog& speed() { return *Quillon::Lustra::SpeedX2Dialog::instance; }
    double Offered() { return Quillon::Lustra::HomeController::instance->offlineSecondsOffered; }
    void ExpectBoostEnded() {
        EXPECT_FALSE(data().IsSpeedX2());
        EXPECT_EQ(Quillon::Lustra::BoostTime::Remaining(), 0.0f);
        EXPECT_EQ(data().speedUpSec, 0.0);
    }
};

struct ClockJump {
    const char* name;
    double to;
};

class BoostAcrossRuns : public ClockChanges, public ::testing::WithParamInterface<ClockJump> {};

// The boost left at quitting is what the next run gets, wherever the clock is then; it runs down and ends.
TEST_P(BoostAcrossRuns, KeepsItsRemainderAndEnds) {
    speed().AddSpeedUp(120);
    Advance(45);
    Restart(GetParam().to);
    Advance(1);
    EXPECT_TRUE(data().IsSpeedX2());
    EXPECT_NEAR(Quillon::Lustra::BoostTime::Remaining(), 74, 1.1);
    Advance(80);
    ExpectBoostEnded();
    EXPECT_GE(Offered(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    ClockChanges, BoostAcrossRuns,
    ::testing::Values(ClockJump{"BackADay", kClock - kDay}, ClockJump{"BackTenYears", kClock - 10 * kYear},
                      ClockJump{"ForwardTenYears", kClock + 10 * kYear}, ClockJump{"Past2038", k2038 + 100},
                      ClockJump{"Past2106", 4294967296.0 + 100}, ClockJump{"Year9999", At(9999, 12, 31, 23, 0)},
                      ClockJump{"BeyondYear9999", 1e12}, ClockJump{"Before1970", -kYear}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(ClockChanges, ABoostRunsAcross2038) {
    Start(k2038 - 60);
    speed().AddSpeedUp(120);
    Advance(61);
    EXPECT_NEAR(Quillon::Lustra::BoostTime::Remaining(), 59, 1.1);
    Advance(60);
    ExpectBoostEnded();
}

// A clock set back leaves the last leaving time in the future: no earnings for it, and the next run away
// from the new clock is counted from the new clock.
TEST_F(ClockChanges, AClockSetBackOffersNothingAndCountsOnFromTheNewTime) {
    Place(5, 0);
    Advance(5);
    Restart(kClock - kYear);
    EXPECT_EQ(Offered(), 0);
    Advance(1);
    Restart(kClock - kYear + 7200);
    EXPECT_NEAR(Offered(), 7199, 1.5);
}

TEST_F(ClockChanges, AClockYearsAheadOffersAFiniteAway) {
    Place(5, 0);
    Advance(5);
    Restart(kClock + 20 * kYear);
    EXPECT_NEAR(Offered(), 20 * kYear, 10);
    Advance(60);
    EXPECT_TRUE(std::isfinite(data().coins));
    Restart(kClock + 20 * kYear + 120);
    EXPECT_NEAR(Offered(), 60, 1.5);
}

struct DayChange {
    const char* name;
    double from, to;
    bool newDay;
};

class DailyReset : public ClockChanges, public ::testing::WithParamInterface<DayChange> {};

// The ticket price of a boost grows with each one bought and falls back at the first start of another day.
TEST_P(DailyReset, ResetsTheBoostCountOnlyOnAnotherDay) {
    Start(GetParam().from);
    data().ticketsSpeedCount = 4;
    Restart(GetParam().to);
    EXPECT_EQ(data().ticketsSpeedCount, GetParam().newDay ? 0 : 4) << data().lastDay;
}

INSTANTIATE_TEST_SUITE_P(
    ClockChanges, DailyReset,
    ::testing::Values(DayChange{"SameDay", At(2026, 3, 15, 0, 0, 1), At(2026, 3, 15, 23, 59, 59), false},
                      DayChange{"Midnight", At(2026, 3, 15, 23, 59, 59), At(2026, 3, 16, 0, 0, 0), true},
                      DayChange{"JanuaryEnd", At(2026, 1, 31), At(2026, 2, 1), true},
                      DayChange{"FebruaryEnd", At(2027, 2, 28), At(2027, 3, 1), true},
                      DayChange{"LeapDay", At(2028, 2, 28), At(2028, 2, 29), true},
                      DayChange{"AfterLeapDay", At(2028, 2, 29), At(2028, 3, 1), true},
                      DayChange{"AprilEnd", At(2026, 4, 30), At(2026, 5, 1), true},
                      DayChange{"NewYear", At(2026, 12, 31, 23, 59), At(2027, 1, 1, 0, 1), true},
                      DayChange{"ElevenJanuaryToFirstNovember", At(2026, 1, 11), At(2026, 11, 1), true},
                      DayChange{"ClockSetBackADay", At(2026, 3, 16), At(2026, 3, 15), true},
                      DayChange{"Across2038SameDay", At(2038, 1, 19, 3, 0), At(2038, 1, 19, 4, 0), false},
                      DayChange{"After2038", At(2038, 1, 19), At(2038, 1, 20), true},
                      DayChange{"After2106", At(2106, 2, 7), At(2106, 2, 8), true}),
    [](const auto& tested) { return std::string(tested.param.name); });

// The stored day names month and day only, so a player back on the same date a year later keeps the count of
// boosts bought a year before.
TEST_F(ClockChanges, TheSameDateAYearLaterIsAnotherDay) {
    Start(At(2026, 3, 15));
    data().ticketsSpeedCount = 4;
    Restart(At(2027, 3, 15));
    EXPECT_EQ(data().ticketsSpeedCount, 0) << data().lastDay;
}

struct DateCase {
    double seconds;
    int month, day;
};

TEST(ClockDates, CalendarDatesOfFarAndOddSeconds) {
    const DateCase cases[] = {{0, 1, 1},
                              {-1, 12, 31},
                              {k2038, 1, 19},
                              {4294967296.0, 2, 7},
                              {At(2028, 2, 29, 23, 59, 59), 2, 29},
                              {At(2028, 3, 1, 0, 0, 0), 3, 1},
                              {At(2100, 2, 28), 2, 28},
                              {At(2100, 3, 1), 3, 1},  // 2100 is no leap year
                              {At(9999, 12, 31, 23, 59, 59), 12, 31},
                              {1e17, 12, 31},
                              {1e300, 12, 31},
                              {-1e17, 1, 1},
                              {std::nan(""), 1, 1}};
    for (const auto& c : cases) {
        const Engine::LocalDate date = Engine::DateOf(c.seconds);
        EXPECT_EQ(date.month, c.month) << c.seconds;
        EXPECT_EQ(date.day, c.day) << c.seconds;
    }
}

// The device clock seen through fakes: the set time, and a clock that only runs forward.
double fakeUnix = 0;
double fakePassed = 0;

class DeviceClock : public ::testing::Test {
protected:
    std::optional<std::string> savedZone;
    void SetUp() override {
        if (const char* zone = std::getenv("TZ")) savedZone = zone;
        Zone("UTC0");
        fakeUnix = 1773576000;
        fakePassed = 5000;
    }
    void TearDown() override {
        if (savedZone)
            setenv("TZ", savedZone->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    static void Zone(const char* zone) { setenv("TZ", zone, 1); }
    static Engine::SystemClock Fake() {
        return Engine::SystemClock({[] { return fakeUnix; }, [] { return fakePassed; }});
    }
};

TEST_F(DeviceClock, ASetClockDuringARunDoesNotMoveTheGameClock) {
    const Engine::SystemClock clock = Fake();
    EXPECT_EQ(clock.LocalSeconds(), 1773576000);
    for (const double set : {-kYear, 10 * kYear, -k2038}) {
        fakeUnix += set;
        fakePassed += 10;
        EXPECT_EQ(clock.LocalSeconds(), 1773576000 + (fakePassed - 5000)) << set;
    }
    // The next run starts from the device's clock as it is then.
    EXPECT_EQ(Fake().LocalSeconds(), fakeUnix);
}

TEST_F(DeviceClock, TheGameClockIsLocalTimeAndFollowsAChangeOfZone) {
    struct ZoneCase {
        const char* zone;
        double offset;
    };
    const Engine::SystemClock clock = Fake();
    for (const ZoneCase& z :
         {ZoneCase{"UTC0", 0}, ZoneCase{"JST-9", 32400}, ZoneCase{"IST-5:30", 19800}, ZoneCase{"NST+3:30", -12600},
          ZoneCase{"<+1345>-13:45", 49500}, ZoneCase{"HST10", -36000}}) {
        Zone(z.zone);
        EXPECT_EQ(clock.LocalSeconds() - fakeUnix, z.offset) << z.zone;
        EXPECT_EQ(Fake().LocalSeconds() - fakeUnix, z.offset) << z.zone;
    }
}

TEST_F(DeviceClock, DaylightSavingTimeMovesTheGameClockByItsHour) {
    Zone("CET-1CEST,M3.5.0,M10.5.0/3");
    fakeUnix = At(2026, 3, 29, 0, 30);  // UTC; summer time begins at 01:00 UTC
    const Engine::SystemClock clock = Fake();
    EXPECT_EQ(clock.LocalSeconds(), fakeUnix + 3600);
    fakePassed += 3600;
    EXPECT_EQ(clock.LocalSeconds(), fakeUnix + 3600 + 7200);
}

TEST_F(DeviceClock, TheRealDeviceClockIsUnixTimePlusTheZone) {
    Zone("JST-9");
    const Engine::SystemClock clock;
    EXPECT_NEAR(clock.LocalSeconds(), static_cast<double>(std::time(nullptr)) + 32400, 2);
}

}  // namespace

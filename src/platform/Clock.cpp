#include "platform/Clock.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/Runtime.h"

namespace Engine {

namespace {

// 0001-01-01 00:00:00 and 9999-12-31 23:59:59 as seconds from 1970.
constexpr double kFirstSecond = -62135596800.0;
constexpr double kLastSecond = 253402300799.0;

double DeviceUnixSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Boot time counts the hours a phone sleeps with the game open; the steady clock elsewhere.
double DevicePassedSeconds() {
#ifdef CLOCK_BOOTTIME
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0)
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
#endif
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The offset from UTC at `unixSeconds`, re-reading the time zone setting so that a change of zone is seen.
double OffsetAt(double unixSeconds) {
    tzset();
    const std::time_t whole = static_cast<std::time_t>(std::clamp(unixSeconds, kFirstSecond, kLastSecond));
    std::tm local{};
    if (!localtime_r(&whole, &local)) return 0;
    return static_cast<double>(local.tm_gmtoff);
}

}  // namespace

SystemClock::Sources SystemClock::DeviceSources() { return {DeviceUnixSeconds, DevicePassedSeconds}; }

SystemClock::SystemClock(Sources from)
    : sources(from), unixAtStart(from.unixSeconds()), passedAtStart(from.passedSeconds()) {}

double SystemClock::LocalSeconds() const {
    const double unixSeconds = unixAtStart + (sources.passedSeconds() - passedAtStart);
    return unixSeconds + OffsetAt(unixSeconds);
}

double VirtualClock::LocalSeconds() const { return start + Runtime::Get().time(); }

LocalDate DateOf(double localSeconds) {
    // The value already carries the local offset, so reading it as UTC gives the local calendar.
    const double second =
        std::isnan(localSeconds) ? 0 : std::clamp(std::floor(localSeconds), kFirstSecond, kLastSecond);
    const std::time_t whole = static_cast<std::time_t>(second);
    std::tm cal{};
    gmtime_r(&whole, &cal);
    return {cal.tm_mon + 1, cal.tm_mday, cal.tm_year + 1900};
}

}  // namespace Engine

#include "platform/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/Runtime.h"

namespace Engine {

double SystemClock::LocalSeconds() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const double unix = std::chrono::duration<double>(now).count();
    const std::time_t whole = static_cast<std::time_t>(unix);
    std::tm local{};
    localtime_r(&whole, &local);
    return unix + static_cast<double>(local.tm_gmtoff);
}

double VirtualClock::LocalSeconds() const { return start + Runtime::Get().time(); }

LocalDate DateOf(double localSeconds) {
    // The value already carries the local offset, so reading it as UTC gives the local calendar.
    const std::time_t whole = static_cast<std::time_t>(std::floor(localSeconds));
    std::tm cal{};
    gmtime_r(&whole, &cal);
    return {cal.tm_mon + 1, cal.tm_mday};
}

}  // namespace Engine

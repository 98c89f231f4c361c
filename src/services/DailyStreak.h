#pragma once
#include "platform/Clock.h"

namespace Quillon::Lustra::DailyStreak {

// The local date of the last daily claim. Month 0: none, or a saved text that could not be read. Year 0: a save
// from before the claim's year was kept, read by month and day alone.
struct Claim {
    int year = 0;
    int month = 0;
    int day = 0;
};

// Days of `month` (1 to 12) in `year`, leap years by the Gregorian rule.
int DaysInMonth(int year, int month);
// The date before `today`.
Engine::LocalDate DayBefore(Engine::LocalDate today);
bool ClaimedToday(Claim last, Engine::LocalDate today);
// The streak goes on when the last claim was today or yesterday.
bool Continues(Claim last, Engine::LocalDate today);

}  // namespace Quillon::Lustra::DailyStreak

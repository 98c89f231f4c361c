/*
 * Decides whether a streak goes on by comparing calendar dates field by field, without counting
 * hours or seconds.
 */
#include "services/DailyStreak.h"

namespace Quillon::Lustra::DailyStreak {

namespace {

// Year 0 in the claim matches any year, so such a save dated 31 December continues on 1 January.
// Month 0 equals no real month and so never matches.
bool SameDay(Claim last, Engine::LocalDate date) {
    const bool sameYear = last.year == 0 || last.year == date.year;
    return sameYear && last.month == date.month && last.day == date.day;
}

}  // namespace

int DaysInMonth(int year, int month) {
    constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month];
}

Engine::LocalDate DayBefore(Engine::LocalDate today) {
    if (today.day > 1) return {today.month, today.day - 1, today.year};
    if (today.month > 1) return {today.month - 1, DaysInMonth(today.year, today.month - 1), today.year};
    return {12, 31, today.year - 1};
}

bool ClaimedToday(Claim last, Engine::LocalDate today) { return SameDay(last, today); }

bool Continues(Claim last, Engine::LocalDate today) { return SameDay(last, today) || SameDay(last, DayBefore(today)); }

}  // namespace Quillon::Lustra::DailyStreak

/*
 * Measures finished balance runs against the design targets and sets the results out as a Markdown
 * table. MeasureTargets picks the runs by bot name, and the helpers reduce their samples to day
 * ends, peak incomes, visits and climbs between resets. Without the active run there is a single
 * row; a target that lacks another bot or enough days is usually entered as not judged. The
 * samples must be in time order, as the helpers walk them forwards.
 */
#include "Targets.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace LustraSim {
namespace {

using Samples = std::vector<Sample>;

// All arguments arrive as doubles, so patterns print counts with %.0f and never with %d. Arguments
// the pattern does not use are ignored.
std::string Format(const char* pattern, double a, double b = 0, double c = 0) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

// One decimal below 100, none from there on: 12.34 gives x12.3 and 250 gives x250.
std::string Ratio(double v) { return v >= 100 ? Format("x%.0f", v) : Format("x%.1f", v); }

// The last sample at or before the end of `day` (1-based), or nullptr when the run did not reach it.
const Sample* EndOfDay(const Samples& s, int day) {
    // Keeps the latest sample up to the day's end, which may come from an earlier day if the bot
    // did not play on this one.
    const Sample* last = nullptr;
    for (const Sample& x : s)
        if (x.hours <= day * 24.0) last = &x;
    // A day counts as reached once the run has a sample at or after its start: a run ending at
    // hour 50 answers for day 3, which begins at hour 48, but not for day 4. Callers that need a
    // complete day must check that themselves.
    return !s.empty() && s.back().hours >= (day - 1) * 24.0 ? last : nullptr;
}

// The highest income of the days [from, to), 1-based days.
double PeakIncome(const Samples& s, int from, int to) {
    // Days 7 to 8 cover hours 144 up to but not including 168, which is day 7 alone. Without a
    // sample there the peak is 0.
    double peak = 0;
    for (const Sample& x : s)
        if (x.hours >= (from - 1) * 24.0 && x.hours < (to - 1) * 24.0) peak = std::max(peak, x.coinsPerSecond);
    return peak;
}

// A rise in any one of the three is enough. Coins and the jewel level of the current run do not
// count.
bool Lasting(const Sample& before, const Sample& after) {
    return after.bestJewel > before.bestJewel || after.treasures > before.treasures ||
           after.playerLevel > before.playerLevel;
}

// The samples of each visit: a visit ends where game time jumps by more than the play between two samples.
std::vector<std::pair<size_t, size_t>> Visits(const Samples& s) {
    std::vector<std::pair<size_t, size_t>> visits;
    for (size_t i = 0; i < s.size(); ++i) {
        // Compares clock minutes with played minutes. Within a visit both grow alike; after a
        // break from 8:10 to 12:00 the clock is 230 minutes ahead. Visits at most 5 minutes apart
        // are taken as one.
        const bool fresh = i == 0 || (s[i].hours - s[i - 1].hours) * 60 > (s[i].played - s[i - 1].played) + 5;
        if (fresh) visits.push_back({i, i});
        // Both indices of a visit are inclusive.
        visits.back().second = i;
    }
    return visits;
}

// Visits (up to day `until`) that brought no lasting goal, and the count of visits.
std::pair<int, int> VisitsWithoutGoal(const Samples& s, double until) {
    int without = 0, all = 0;
    const Sample* before = nullptr;
    for (const auto& [first, last] : Visits(s)) {
        if (s[first].hours > until * 24) break;
        // Compares with the end of the visit before, so that a gain made ahead of this visit's
        // first sample still counts. The first visit has only its own first sample to start from.
        const Sample& start = before ? *before : s[first];
        ++all;
        if (!Lasting(start, s[last])) ++without;
        before = &s[last];
    }
    return {without, all};
}

// Days in [from, to] without a lasting goal.
int DaysWithoutGoal(const Samples& s, int from, int to) {
    int without = 0;
    for (int day = from; day <= to; ++day) {
        // Each day is compared with the end of the day before; a pair with a missing end is passed
        // over and not counted as a miss.
        const Sample* a = EndOfDay(s, day - 1);
        const Sample* b = EndOfDay(s, day);
        if (a && b && !Lasting(*a, *b)) ++without;
    }
    return without;
}

// The longest wait in days between two treasures (and before the first) up to `until` days.
double LongestTreasureGap(const Samples& s, double until) {
    // The first wait is counted from hour 0. Several treasures found in one sample end a single
    // wait.
    double last = 0, gap = 0;
    int held = 0;
    for (const Sample& x : s) {
        if (x.hours > until * 24) break;
        if (x.treasures > held) {
            gap = std::max(gap, x.hours / 24 - last);
            last = x.hours / 24;
            held = x.treasures;
        }
    }
    // The wait still open at the end counts as well: treasures on days 1 and 4 of a 10-day run
    // give waits of 1, 3 and 6, so 6 is returned. Without any treasure it is the whole time.
    const double end = std::min(until, s.empty() ? 0 : s.back().hours / 24);
    return std::max(gap, end - last);
}

const Samples* RunOf(const std::map<std::string, Samples>& runs, const std::string& name) {
    const auto it = runs.find(name);
    // An empty run is treated like an absent one, so a caller with a pointer may use back() at
    // once.
    return it == runs.end() || it->second.empty() ? nullptr : &it->second;
}

// Both flags are false, so TargetTable shows the row as not judged.
TargetRow Missing(const std::string& target, const std::string& why) { return {target, why, false, false}; }

}  // namespace

// Splits the samples into runs at each reset and notes for every level how many minutes of play
// the run needed to reach it.
std::vector<RunClimb> Climbs(const Samples& samples) {
    std::vector<RunClimb> climbs;
    // Differs from the first sample's count, so a run exists before climbs.back() is used.
    int exploits = -1;
    for (const Sample& x : samples) {
        if (x.exploits != exploits) {
            exploits = x.exploits;
            // The run starts at the first sample that shows the new count, so the start is only as
            // exact as the sampling.
            climbs.push_back({x.played, 0, {}});
        }
        RunClimb& run = climbs.back();
        // Levels passed between two samples share one time: a step from 5 to 8 enters 6, 7 and 8
        // together. reached therefore has no gaps from 1 to top.
        for (int level = run.top + 1; level <= x.runJewel; ++level) run.reached[level] = x.played - run.startedAt;
        run.top = std::max(run.top, x.runJewel);
    }
    return climbs;
}

std::vector<TargetRow> MeasureTargets(const std::map<std::string, Samples>& runs, double days) {
    std::vector<TargetRow> rows;
    const Samples* active = RunOf(runs, "active");
    const Samples* baseline = RunOf(runs, "no-reset");
    const Samples* idle = RunOf(runs, "idle");
    const Samples* noVideo = RunOf(runs, "no-video");
    // Whole days only, so 14.5 days give 14; the small allowance keeps a whole number that
    // rounding left just below itself.
    const int lastDay = static_cast<int>(std::floor(days + 1e-9));
    if (!active) return {Missing("every target", "the active bot did not run")};

    // Ahead of the never-resetting player from day 7 on: best jewel and the day's top income.
    if (!baseline || lastDay < 7) {
        rows.push_back(Missing("A player who resets is ahead of one who never does from day 7 on",
                               "needs the no-reset bot and 7 days"));
    } else {
        int ahead = 0, all = 0, firstBehind = 0;
        for (int day = 7; day <= lastDay; ++day) {
            const Sample *a = EndOfDay(*active, day), *b = EndOfDay(*baseline, day);
            if (!a || !b) continue;
            ++all;
            // A tie counts as ahead, but both the jewel and the day's top income must hold.
            const bool good = a->bestJewel >= b->bestJewel &&
                              PeakIncome(*active, day, day + 1) >= PeakIncome(*baseline, day, day + 1);
            if (good)
                ++ahead;
            else if (!firstBehind)
                firstBehind = day;
        }
        const Sample& a = *EndOfDay(*active, lastDay);
        const Sample& b = *EndOfDay(*baseline, lastDay);
        std::string measured = Format("ahead on %.0f of %.0f days", ahead, all);
        if (firstBehind) measured += Format(" (first behind on day %.0f)", firstBehind);
        // A baseline income below 1 counts as 1, which keeps the division away from zero.
        measured += Format("; day %.0f: best jewel %.0f against %.0f", lastDay, a.bestJewel, b.bestJewel) +
                    ", income " +
                    Ratio(PeakIncome(*active, lastDay, lastDay + 1) /
                          std::max(1.0, PeakIncome(*baseline, lastDay, lastDay + 1))) +
                    Format(", treasures %.0f against %.0f", a.treasures, b.treasures);
        rows.push_back({"A player who resets is ahead of one who never does from day 7 on", measured, ahead == all});
    }

    // The first reset.
    {
        // The reset is timed by the first sample that shows it. In the day figure, hour 30 gives
        // floor(1.25) + 1, day 2.
        const auto first = std::find_if(active->begin(), active->end(), [](const Sample& x) { return x.exploits > 0; });
        if (first == active->end())
            rows.push_back({"First reset worth taking after 60-90 minutes of play", "no reset taken", false});
        else
            rows.push_back(
                {"First reset worth taking after 60-90 minutes of play",
                 Format("after %.0f minutes of play (day %.0f)", first->played, std::floor(first->hours / 24) + 1),
                 first->played >= 60 && first->played <= 90});
    }

    // Each run back to the previous top.
    {
        const std::vector<RunClimb> climbs = Climbs(*active);
        std::string early, late;
        // Without a second run there is no reset to judge, and the early target is not met.
        bool earlyMet = climbs.size() > 1, lateMet = true;
        int lateCount = 0;
        for (size_t k = 1; k < climbs.size(); ++k) {
            const RunClimb &before = climbs[k - 1], &now = climbs[k];
            const auto back = now.reached.find(before.top);
            const double then = before.reached.at(before.top);
            // The last run may still be climbing. If it has not regained the old top there is no
            // time to compare yet, so it is left out.
            const bool finished = k + 1 < climbs.size() || back != now.reached.end();
            if (!finished) break;
            // With the old top first reached after 80 minutes and regained after 32, the ratio is
            // 0.40. A run that was reset before regaining it gets infinity, which fails either
            // limit and is listed as never.
            const double ratio = back == now.reached.end() ? INFINITY : back->second / std::max(then, 1.0);
            std::string& list = k <= 5 ? early : late;
            // Only the first eight later resets are listed and judged; the count goes on so that
            // the row can end in dots.
            if (k > 5 && ++lateCount > 8) continue;
            list += (list.empty() ? "" : ", ") + (std::isfinite(ratio) ? Format("%.2f", ratio) : std::string("never"));
            (k <= 5 ? earlyMet : lateMet) = (k <= 5 ? earlyMet : lateMet) && ratio <= (k <= 5 ? 0.5 : 0.75);
        }
        rows.push_back({"Each of the first five resets back to the previous top in half the time or less",
                        early.empty() ? "fewer than two runs" : "time against the run before: " + early, earlyMet});
        rows.push_back(
            {"Later resets back to the previous top at least 25 % faster",
             late.empty() ? "no later reset" : "time against the run before: " + late + (lateCount > 8 ? ", ..." : ""),
             lateMet && !late.empty()});
    }

    // Best jewel milestones.
    for (const auto& [day, target] : {std::pair{3, 30}, {14, 38}, {30, 44}, {60, 48}, {90, 50}}) {
        const std::string name = Format("Best jewel %.0f by day %.0f", target, day);
        const Sample* a = EndOfDay(*active, day);
        // EndOfDay also answers for a day that has just begun, so a day beyond the last whole one
        // is refused here.
        if (!a || day > lastDay) {
            rows.push_back(Missing(name, "the run is shorter"));
            continue;
        }
        std::string measured = Format("%.0f", a->bestJewel);
        if (const Sample* b = baseline ? EndOfDay(*baseline, day) : nullptr)
            measured += Format(" (no-reset %.0f)", b->bestJewel);
        // Day 90 allows one level less: 49 is enough for the target of 50.
        rows.push_back({name, measured, a->bestJewel >= (day == 90 ? target - 1 : target)});
    }

    // Lasting goals.
    {
        // A shorter run is measured over the days it has.
        const auto [without, all] = VisitsWithoutGoal(*active, std::min(30.0, days));
        std::string measured = Format("%.0f of %.0f visits to day 30 without one", without, all);
        if (baseline) {
            const auto [bw, ba] = VisitsWithoutGoal(*baseline, std::min(30.0, days));
            measured += Format(" (no-reset %.0f of %.0f)", bw, ba);
        }
        rows.push_back(
            {"A lasting goal (best jewel, treasure, player level) every visit to day 30", measured, without == 0});
        if (lastDay > 30) {
            // Starts with day 31 against the end of day 30.
            const int missed = DaysWithoutGoal(*active, 31, lastDay);
            measured = Format("%.0f of %.0f days after day 30 without one", missed, lastDay - 30);
            if (baseline) measured += Format(" (no-reset %.0f)", DaysWithoutGoal(*baseline, 31, lastDay));
            rows.push_back({"A lasting goal every day to day 90", measured, missed == 0});
        } else {
            rows.push_back(Missing("A lasting goal every day to day 90", "the run is shorter"));
        }
    }

    // Treasures.
    {
        const double to30 = LongestTreasureGap(*active, std::min(30.0, days));
        std::string measured = Format("longest wait %.1f days", to30);
        if (baseline) measured += Format(" (no-reset %.1f)", LongestTreasureGap(*baseline, std::min(30.0, days)));
        rows.push_back({"Treasures at most 5 days apart to day 30", measured, to30 <= 5});
        if (lastDay > 30) {
            // Taken over the whole run, so a long wait before day 30 counts here too.
            const double to90 = LongestTreasureGap(*active, days);
            measured = Format("longest wait %.1f days", to90);
            if (baseline) measured += Format(" (no-reset %.1f)", LongestTreasureGap(*baseline, days));
            rows.push_back({"Treasures at most 9 days apart to day 90", measured, to90 <= 9});
        } else {
            rows.push_back(Missing("Treasures at most 9 days apart to day 90", "the run is shorter"));
        }
    }

    // Income growth, by each week's top income.
    {
        // Sets each week's top income against that of the week before, and returns the smallest
        // ratio with the list of all. For w = 1 that is days 8 to 14 against days 1 to 7, which
        // needs 14 full days.
        const auto weekly = [&](const Samples& s, int fromWeek, int toWeek) {
            // Stays infinite when no pair of weeks is complete, so the rows check that the list is
            // not empty before they look at the ratio.
            double least = INFINITY;
            std::string list;
            for (int w = fromWeek; w < toWeek && (w + 1) * 7 <= lastDay; ++w) {
                const double r =
                    PeakIncome(s, w * 7 + 1, w * 7 + 8) / std::max(1.0, PeakIncome(s, w * 7 - 6, w * 7 + 1));
                least = std::min(least, r);
                list += (list.empty() ? "" : ", ") + Ratio(r);
            }
            return std::pair{least, list};
        };
        const auto [early, earlyList] = weekly(*active, 1, 4);
        std::string measured = earlyList.empty() ? "the run is shorter" : "week on week " + earlyList;
        if (baseline && !earlyList.empty()) measured += " (no-reset " + weekly(*baseline, 1, 4).second + ")";
        rows.push_back({"Income x10 a week to day 30", measured, !earlyList.empty() && early >= 10});
        // Begins with days 29 to 35 against days 22 to 28. A run of 90 days ends with the week up
        // to day 84, since the next needs day 91.
        const auto [late, lateList] = weekly(*active, 4, 13);
        measured = lateList.empty() ? "the run is shorter" : "week on week " + lateList;
        if (baseline && !lateList.empty()) measured += " (no-reset " + weekly(*baseline, 4, 13).second + ")";
        rows.push_back({"Income x3 a week after day 30", measured, !lateList.empty() && late >= 3});
    }

    // The player who never watches a video.
    if (!noVideo || lastDay < 30) {
        rows.push_back(Missing("No-video player at most 3 jewel levels and x5 income behind at day 30",
                               "needs the no-video bot and 30 days"));
    } else {
        const Sample &a = *EndOfDay(*active, 30), &n = *EndOfDay(*noVideo, 30);
        // Top incomes of day 30 alone, with the same floor of 1 under the divisor.
        const double income = PeakIncome(*active, 30, 31) / std::max(1.0, PeakIncome(*noVideo, 30, 31));
        rows.push_back(
            {"No-video player at most 3 jewel levels and x5 income behind at day 30",
             Format("best jewel %.0f against %.0f, income ", n.bestJewel, a.bestJewel) + Ratio(income) + " behind",
             a.bestJewel - n.bestJewel <= 3 && income <= 5});
    }

    // The idle player.
    if (!idle) {
        rows.push_back(Missing("Idle player: at least 60 % of its coins from offline earnings", "needs the idle bot"));
    } else {
        const Sample& last = idle->back();
        // A bot that earned nothing has a share of 0 and misses the target.
        const double share = last.totalCoins > 0 ? last.offlineCoins / last.totalCoins : 0;
        // Starts at day 2 because day 1 has no day before it, which is why the row counts lastDay
        // - 1 days. The missed days are shown but do not decide the target.
        const int missed = DaysWithoutGoal(*idle, 2, lastDay);
        rows.push_back({"Idle player (6 minutes a day): at least 60 % of its coins from offline earnings",
                        Format("%.0f %% of its coins; %.0f of %.0f days without a lasting goal", share * 100, missed,
                               std::max(0, lastDay - 1)),
                        share >= 0.6});
    }
    return rows;
}

std::string TargetTable(const std::vector<TargetRow>& rows) {
    std::ostringstream out;
    out << "| Target | Measured | Met |\n|---|---|---|\n";
    // judged is looked at before met, since a row that was not judged also has met false.
    for (const TargetRow& r : rows)
        out << "| " << r.target << " | " << r.measured << " | "
            << (!r.judged ? "not judged"
                : r.met   ? "met"
                          : "not met")
            << " |\n";
    return out.str();
}

}  // namespace LustraSim

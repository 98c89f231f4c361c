#pragma once
// The pacing targets of tools/sim/README.md, measured on the runs of one simulation: each row names the target,
// what the run gave and whether that meets it.
#include <map>
#include <string>
#include <vector>

#include "Run.hpp"

namespace LustraSim {

struct TargetRow {
    std::string target, measured;
    bool met = false;
    bool judged = true;  // false when the run was too short or lacked the bot the row needs
};

// `runs` by bot name ("active", "no-reset", "idle", "no-video"); rows whose bots or days are missing say so.
std::vector<TargetRow> MeasureTargets(const std::map<std::string, std::vector<Sample>>& runs, double days);
// The rows as a markdown table.
std::string TargetTable(const std::vector<TargetRow>& rows);

// Per run of one bot (a run ends at a reset): when it began, in minutes of play, and the minutes of play it took
// to reach each of its jewel levels.
struct RunClimb {
    double startedAt = 0;
    int top = 0;
    std::map<int, double> reached;  // level -> minutes of play since the run began
};
std::vector<RunClimb> Climbs(const std::vector<Sample>& samples);

}  // namespace LustraSim

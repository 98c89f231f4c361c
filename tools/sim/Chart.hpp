#pragma once
// Line charts of a balance run as PNG pictures, drawn with cairo: one line per bot over game time.
#include <string>
#include <vector>

namespace LustraSim {

struct Line {
    std::string name;
    std::vector<double> hours, values;
};

// A milestone drawn on a chart: a target point (value > 0) or, with value 0, a line across at that time.
struct Mark {
    double hours, value;
    std::string label;
};

struct ChartStyle {
    std::string title;
    std::string unit;  // the value axis
    bool logarithmic = false;
};

// Writes a 1000 × 520 PNG; false when the file cannot be written.
bool WriteChart(const std::string& path, const ChartStyle& style, const std::vector<Line>& lines,
                const std::vector<Mark>& marks = {});

}  // namespace LustraSim

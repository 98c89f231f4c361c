/*
 * Draws lines of values over game time, with optional milestones, on a cairo image surface and
 * saves it as a PNG. WriteChart first works out the two axes, because grid, lines and marks all
 * turn hours and values into pixels through Axis::Map. Cairo paints later strokes over earlier
 * ones, so the grid comes first, then the lines, then the marks. The helpers share one cairo
 * context and leave their colour and font size set in it, so each drawing step sets what it needs.
 */
#include "Chart.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "economy/AmountText.h"
#include "economy/TrimNumberText.h"

namespace LustraSim {
namespace {

constexpr int kWidth = 1000, kHeight = 520;
// The plot runs from x 90 to 830 and from y 50 to 450; the wide right margin holds the legend.
constexpr double kLeft = 90, kRight = 170, kTop = 50, kBottom = 70;  // margins around the plot
struct Rgb {
    double r, g, b;
};
// Lines take these in turn, so a fifth line has the first colour again.
constexpr Rgb kColours[] = {{0.85, 0.33, 0.10}, {0.00, 0.45, 0.70}, {0.00, 0.62, 0.45}, {0.80, 0.47, 0.65}};

struct Axis {
    double low, high;
    bool log;
    // Places v between from and to in proportion, on the logarithms when log is set: on an axis
    // from 1 to 10000, 100 lies halfway. from may be the larger one, as it is for the value axis,
    // where pixels count downwards. On a log axis a value below low is drawn at low, which keeps
    // zero out of log10. high must differ from low.
    double Map(double v, double from, double to) const {
        const double a = log ? std::log10(low) : low, b = log ? std::log10(high) : high;
        const double x = log ? std::log10(std::max(v, low)) : v;
        return from + (x - a) / (b - a) * (to - from);
    }
};

// A round step that gives about `count` ticks over `span`.
double NiceStep(double span, int count) {
    // power is the power of ten at or below the raw step, which is then rounded up to 1, 2 or 5
    // times it: 100 over 6 ticks is 16.7, so the step is 20. span must be above zero.
    const double raw = span / count, power = std::pow(10, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * power >= raw) return m * power;
    // Reached when the raw step is more than 5 times the power, as 90 / 14 = 6.4, which gives 10.
    return 10 * power;
}

// Axis figures in the game's own short form from 1000 up.
std::string Short(double v) {
    if (std::fabs(v) >= 1000) return Quillon::Lustra::TrimNumberText::UpdateText(Quillon::Lustra::AmountText::F0(v));
    char text[32];
    std::snprintf(text, sizeof text, v == std::floor(v) ? "%.0f" : "%.1f", v);
    return text;
}

void Text(cairo_t* cr, double x, double y, const std::string& text, double alignX, double size = 14) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // alignX 0 starts the text at x, 0.5 centres it and 1 ends it there. Taking off the bearing
    // aligns the visible ink, and y is the baseline.
    cairo_move_to(cr, x - alignX * e.width - e.x_bearing, y);
    cairo_show_text(cr, text.c_str());
}

Axis ValueAxis(const ChartStyle& style, const std::vector<Line>& lines) {
    // high starts at 1 so that a chart with no values, or only zeros, still has a range to divide
    // by.
    double low = style.logarithmic ? 1e300 : 0, high = style.logarithmic ? 1 : 1;
    for (const Line& l : lines)
        for (const double v : l.values) {
            // Zero and negative values have no logarithm and must not set the lower end.
            if (style.logarithmic && v > 0) low = std::min(low, v);
            high = std::max(high, v);
        }
    // Half a tick of headroom: a highest value of 100 has steps of 20 and an axis up to 110.
    if (!style.logarithmic) return {0, high + NiceStep(high, 6) * 0.5, false};
    // With no positive value low is still 1e300, and the smaller high takes its place.
    low = std::pow(10, std::floor(std::log10(std::min(low, high))));
    // The extra 1 % lifts an exact power of ten to the next decade, so 1000 gives an axis up to
    // 10000 and the two ends never meet.
    return {low, std::pow(10, std::ceil(std::log10(high * 1.01))), true};
}

// Days when the run is longer than two days (a tick a day, the hours beneath), else hours.
void TimeAxis(cairo_t* cr, const Axis& x, double bottom) {
    const bool days = x.high > 48;
    // Day ticks are whole days at least: 3 days would give a step of 0.5 and is held at 1, while
    // 90 days give a tick every 10.
    const double step = days ? 24 * std::max(1.0, NiceStep(x.high / 24, 14)) : NiceStep(x.high, 12);
    // The small allowance keeps the last tick when rounding puts it just past the end.
    for (double t = 0; t <= x.high + 1e-9; t += step) {
        const double px = x.Map(t, kLeft, kWidth - kRight);
        cairo_set_source_rgb(cr, 0.88, 0.88, 0.88);
        cairo_move_to(cr, px, kTop);
        cairo_line_to(cr, px, bottom);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        Text(cr, px, bottom + 20, days ? "day " + Short(t / 24) : Short(t) + " h", 0.5);
        if (days) Text(cr, px, bottom + 38, Short(t) + " h", 0.5, 11);
    }
    Text(cr, (kLeft + kWidth - kRight) / 2, kHeight - 8, "game time", 0.5);
}

void ValueTicks(cairo_t* cr, const Axis& y, double bottom) {
    std::vector<double> ticks;
    if (y.log) {
        const double decades = std::log10(y.high / y.low);
        // Skips decades on a tall axis: 20 decades give ceil(2.5), a tick every third one.
        const double every = std::max(1.0, std::ceil(decades / 8));
        for (double e = std::log10(y.low); e <= std::log10(y.high) + 1e-9; e += every) ticks.push_back(std::pow(10, e));
    } else {
        const double step = std::max(1.0, NiceStep(y.high, 6));
        for (double v = 0; v <= y.high + 1e-9; v += step) ticks.push_back(v);
    }
    for (const double v : ticks) {
        const double py = y.Map(v, bottom, kTop);
        cairo_set_source_rgb(cr, 0.88, 0.88, 0.88);
        cairo_move_to(cr, kLeft, py);
        cairo_line_to(cr, kWidth - kRight, py);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        Text(cr, kLeft - 8, py + 5, Short(v), 1);
    }
}

}  // namespace

bool WriteChart(const std::string& path, const ChartStyle& style, const std::vector<Line>& lines,
                const std::vector<Mark>& marks) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_line_width(cr, 1);

    // At least one hour, so the time axis has a width without samples. The last entry is taken as
    // the latest, so hours must ascend.
    double span = 1;
    for (const Line& l : lines)
        if (!l.hours.empty()) span = std::max(span, l.hours.back());
    const Axis x{0, span, false};
    const Axis y = ValueAxis(style, lines);
    const double bottom = kHeight - kBottom;
    TimeAxis(cr, x, bottom);
    ValueTicks(cr, y, bottom);
    cairo_set_source_rgb(cr, 0, 0, 0);
    Text(cr, kLeft, 24, style.title, 0, 20);
    Text(cr, kLeft, kTop - 6, style.unit + (y.log ? ", logarithmic" : ""), 0, 12);
    cairo_rectangle(cr, kLeft, kTop, kWidth - kRight - kLeft, bottom - kTop);
    cairo_stroke(cr);

    cairo_set_line_width(cr, 2.2);
    for (size_t i = 0; i < lines.size(); ++i) {
        const Rgb c = kColours[i % std::size(kColours)];
        cairo_set_source_rgb(cr, c.r, c.g, c.b);
        const Line& l = lines[i];
        // A step line: between visits nothing changes until the game is opened again.
        for (size_t k = 0; k < l.hours.size(); ++k) {
            const double px = x.Map(l.hours[k], kLeft, kWidth - kRight), py = y.Map(l.values[k], bottom, kTop);
            if (k == 0) {
                cairo_move_to(cr, px, py);
                continue;
            }
            // Level at the old value up to the new time, then straight to the new value: from 10
            // at hour 1 to 40 at hour 5 the line stays at 10 until hour 5.
            cairo_line_to(cr, px, y.Map(l.values[k - 1], bottom, kTop));
            cairo_line_to(cr, px, py);
        }
        cairo_stroke(cr);
        const double legendY = kTop + 20 + 26 * static_cast<double>(i);
        cairo_move_to(cr, kWidth - kRight + 16, legendY - 5);
        cairo_line_to(cr, kWidth - kRight + 44, legendY - 5);
        cairo_stroke(cr);
        Text(cr, kWidth - kRight + 52, legendY, l.name, 0);
    }
    // Milestones: a dashed line across at a moment, a diamond at a target, each with its label.
    cairo_set_line_width(cr, 1.2);
    double lastLineAt = -1e9;
    int stacked = 0;  // resets close together write their labels one below the other
    for (const Mark& m : marks) {
        const double px = x.Map(m.hours, kLeft, kWidth - kRight);
        if (px < kLeft || px > kWidth - kRight) continue;
        cairo_set_source_rgb(cr, 0.35, 0.35, 0.35);
        if (m.value <= 0) {
            const double dash[] = {5, 4};
            cairo_set_dash(cr, dash, 2, 0);
            cairo_move_to(cr, px, kTop);
            cairo_line_to(cr, px, bottom);
            cairo_stroke(cr);
            // Back to solid strokes, or the diamonds that follow would be dashed too.
            cairo_set_dash(cr, nullptr, 0, 0);
            // Lines at x 300, 340 and 420 get rows 0, 1 and 0, since only the second is within 60
            // pixels of the one before. This counts on marks in time order.
            stacked = px - lastLineAt < 60 ? stacked + 1 : 0;
            lastLineAt = px;
            Text(cr, px + 3, kTop + 14 + 13 * stacked, m.label, 0, 11);
            continue;
        }
        const double py = y.Map(m.value, bottom, kTop);
        // A target above the axis is left out instead of being drawn over the title.
        if (py < kTop) continue;
        cairo_move_to(cr, px, py - 7);
        cairo_line_to(cr, px + 7, py);
        cairo_line_to(cr, px, py + 7);
        cairo_line_to(cr, px - 7, py);
        cairo_close_path(cr);
        cairo_stroke(cr);
        Text(cr, px + 9, py - 6, m.label, 0, 11);
    }
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return written;
}

}  // namespace LustraSim

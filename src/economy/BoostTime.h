#pragma once
#include <string>

namespace Quillon::Lustra::BoostTime {

// Seconds of speed boost left, in single precision as every boost timer reads them; 0 once it has run out.
float Remaining();
// The timer text of `seconds` left: minutes within the hour and seconds within the minute, "MM:SS".
std::string TimerText(float seconds);
// A span of time in hours, minutes and seconds, "H:MM:SS" (hours past a day keep counting: "30:00:00").
std::string SpanText(double seconds);
// The whole seconds TimerText shows of `seconds`, so a timer's text is made again only when they change.
long long ShownSeconds(float seconds);

}  // namespace Quillon::Lustra::BoostTime

#pragma once
#include <string>

namespace Quillon::Lustra::BoostTime {

// Seconds of speed boost left, in single precision as every boost timer reads them; 0 once it has run out.
float Remaining();
// The timer text of `seconds` left: minutes within the hour and seconds within the minute, "MM:SS".
std::string TimerText(float seconds);
// The whole seconds TimerText shows of `seconds`, so a timer's text is made again only when they change.
long long ShownSeconds(float seconds);

}  // namespace Quillon::Lustra::BoostTime

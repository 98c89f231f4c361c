/*
 * Keeps recent log lines in one shared in-memory list and echoes them to stderr according to their
 * level.
 */
#include "platform/Log.h"

#include <cstdio>

namespace Engine::Log {
namespace {
std::vector<Line> lines;
bool echoInfo = false;
constexpr size_t kKeep = 2000;

void Write(Level level, const std::string& text) {
    // At 2000 lines the oldest 1000 go at once, so the costly shift to the front happens once per
    // 1000 writes, not on each.
    if (lines.size() >= kKeep) lines.erase(lines.begin(), lines.begin() + kKeep / 2);
    lines.push_back({level, text});
    if (level != Level::Info || echoInfo) {
        // Indexed by the enum's value, so the names must stay in the order of Level.
        static const char* const kNames[] = {"info", "warning", "error"};
        std::fprintf(stderr, "[%s] %s\n", kNames[static_cast<int>(level)], text.c_str());
    }
}
}  // namespace

void Info(const std::string& text) { Write(Level::Info, text); }
void Warning(const std::string& text) { Write(Level::Warning, text); }
void Error(const std::string& text) { Write(Level::Error, text); }
const std::vector<Line>& Recent() { return lines; }
void Clear() { lines.clear(); }
void SetEcho(bool echo) { echoInfo = echo; }

}  // namespace Engine::Log

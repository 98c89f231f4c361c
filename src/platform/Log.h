#pragma once
#include <string>
#include <vector>

namespace Engine::Log {

enum class Level { Info, Warning, Error };

struct Line {
    Level level;
    std::string text;
};

void Info(const std::string& text);
void Warning(const std::string& text);
void Error(const std::string& text);

// Lines kept in memory so tools and tests can read the debug log back.
const std::vector<Line>& Recent();
void Clear();
// Info lines go to stderr only when echoing is on; warnings and errors always do.
void SetEcho(bool echoInfo);

}  // namespace Engine::Log

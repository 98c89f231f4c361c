#pragma once
#include <string>

namespace Engine {

// The device's language as the engine names it in English ("French", "ChineseTW", …); empty when unknown.
std::string SystemLanguage();

}  // namespace Engine

/*
 * Ends the process through abort when a check fails, after printing the reason and the input to
 * stderr.
 */
#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzTargets.h"

namespace LustraFuzz {

void Check(bool holds, const char* what, const std::string& input) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\ninput (%zu bytes): %s\n", what, input.size(), input.c_str());
    std::abort();
}

}  // namespace LustraFuzz

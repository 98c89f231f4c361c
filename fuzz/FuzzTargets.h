#pragma once
// The fuzz targets' entry functions: libFuzzer calls one per executable, and the corpus test replays every
// seed through them in the normal test build. Each returns 0, or aborts with a message when a check fails.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace LustraFuzz {

using Entry = int (*)(const uint8_t* data, size_t size);

int BalanceTable(const uint8_t* data, size_t size);
int NumberText(const uint8_t* data, size_t size);
int StoredLists(const uint8_t* data, size_t size);
int LanguageTable(const uint8_t* data, size_t size);
int DriverScript(const uint8_t* data, size_t size);

struct Target {
    std::string_view name;  // also the folder of its seeds under fuzz/corpus/
    Entry entry;
};
inline constexpr Target kTargets[] = {{"balance_table", BalanceTable},
                                      {"number_text", NumberText},
                                      {"stored_lists", StoredLists},
                                      {"language_table", LanguageTable},
                                      {"driver_script", DriverScript}};

// Stops the run with `what` when a property does not hold, so the fuzzer keeps the input.
void Check(bool holds, const char* what, const std::string& input);

}  // namespace LustraFuzz

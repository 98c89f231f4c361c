// Replays every seed of fuzz/corpus through its fuzz target's entry, so the normal test build keeps each seed
// and each crash found by the fuzzers (added after its mend) passing without a clang build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/FuzzTargets.h"

namespace {

class FuzzCorpus : public ::testing::TestWithParam<LustraFuzz::Target> {};

TEST_P(FuzzCorpus, EverySeedRunsCleanly) {
    const LustraFuzz::Target target = GetParam();
    const std::filesystem::path folder = std::filesystem::path(LUSTRA_FUZZ_CORPUS) / target.name;
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int seeds = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(file.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        SCOPED_TRACE(file.path().string());
        EXPECT_EQ(target.entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
        ++seeds;
    }
    EXPECT_GT(seeds, 0) << "no seeds in " << folder;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, ::testing::ValuesIn(LustraFuzz::kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Replays every seed of fuzz/corpus through its fuzz target's entry, so the normal test build keeps each seed
// and each crash found by the fuzzers (added after its mend) passing without a clang build. Crashes found and
// not yet mended wait in fuzz/findings/<target>/, one test each, until their mend moves them to the corpus.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace LustraFuzz {
// Test names and messages show the target by its name.
void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }
}  // namespace LustraFuzz

namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int Replay(const LustraFuzz::Target& target, const std::string& bytes) {
    return target.entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

class FuzzCorpus : public ::testing::TestWithParam<LustraFuzz::Target> {};

TEST_P(FuzzCorpus, EverySeedRunsCleanly) {
    const LustraFuzz::Target target = GetParam();
    const std::filesystem::path folder = std::filesystem::path(LUSTRA_FUZZ_CORPUS) / target.name;
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int seeds = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(file.path().string());
        EXPECT_EQ(Replay(target, Contents(file.path())), 0);
        ++seeds;
    }
    EXPECT_GT(seeds, 0) << "no seeds in " << folder;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, ::testing::ValuesIn(LustraFuzz::kTargets),
                         [](const auto& tested) { return std::string(tested.param.name); });

struct Finding {
    LustraFuzz::Target target;
    std::filesystem::path file;
};

std::vector<Finding> Findings() {
    std::vector<Finding> found;
    for (const auto& target : LustraFuzz::kTargets) {
        const std::filesystem::path folder = std::filesystem::path(LUSTRA_FUZZ_FINDINGS) / target.name;
        if (std::filesystem::is_directory(folder))
            for (const auto& file : std::filesystem::directory_iterator(folder)) found.push_back({target, file.path()});
    }
    return found;
}

void PrintTo(const Finding& finding, std::ostream* out) { *out << finding.file.string(); }

class FuzzFindings : public ::testing::TestWithParam<Finding> {};

TEST_P(FuzzFindings, RunsCleanly) { EXPECT_EQ(Replay(GetParam().target, Contents(GetParam().file)), 0); }

INSTANTIATE_TEST_SUITE_P(Found, FuzzFindings, ::testing::ValuesIn(Findings()), [](const auto& tested) {
    return std::string(tested.param.target.name) + "_" + tested.param.file.filename().string();
});
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FuzzFindings);

}  // namespace

// A full board of 20 slots with sound on, played for game hours on virtual time: merges, purchases and every
// pulse. Memory in use and the counts of scene objects, tweens and routines must stay flat after warm-up.
// LUSTRA_SOAK_HOURS sets the length (the long form: scripts/reliability.sh soak --long).
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "StoreProbe.h"
#include "app/headless/HeadlessGame.h"
#include "services/SoundManager.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUSTRA_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define LUSTRA_ASAN 1
#endif
#ifdef LUSTRA_ASAN
// The sanitizer's own count of live heap bytes (GCC ships no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();  // NOLINT(bugprone-reserved-identifier)
#endif

namespace {

constexpr int kSlots = 20;
constexpr double kMinute = 60;
constexpr int kSampleMinutes = 10;
constexpr int kWarmUpMinutes = 10;
// Live heap allowed to come and go after warm-up: coin texts and tweens in flight, the allocator's own lists.
constexpr double kHeapSlackBytes = 512 * 1024;

struct Sample {
    int minute = 0;
    size_t heapBytes = 0;  // bytes the allocator has handed out and not had back
    size_t rssBytes = 0;
    size_t objects = 0, sounds = 0;
    // The most seen at any second of the sample's ten minutes: these come and go with every pulse.
    size_t activeObjects = 0, tweens = 0, routines = 0;
};

size_t HeapInUse() {
#ifdef LUSTRA_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

size_t Resident() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

int SoakHours() {
    const char* hours = std::getenv("LUSTRA_SOAK_HOURS");
    return hours && *hours ? std::max(1, std::atoi(hours)) : 1;
}

class Soak : public LustraTest::GameHarness {
protected:
    // A save of 20 slots, each holding one of a pair of jewels, past the tutorial, sound on, coins to spend.
    void SetUp() override {
        Start();
        game.reset();
        std::string board;
        for (int i = 0; i < kSlots; ++i) board += (i ? "," : "") + std::to_string(i / 2 + 1);
        LustraTest::WritePrefs(dir->str() + "/lustra.db",
                               {{"guide", int64_t{5}},
                                {"dailyRewardTime", std::string("3_15")},
                                {"dailyRewardYear", int64_t{2026}},  // claimed today: no daily window
                                {"pillows", int64_t{kSlots}},
                                {"Sound", int64_t{1}},
                                {"coins", std::string("1000000000000")},
                                {"jewelString", board}});
        Start();
    }

    Sample period;  // the sample being gathered

    Sample Take(int minute) {
        Sample s = period;
        period = Sample();
        s.minute = minute;
        s.heapBytes = HeapInUse();
        s.rssBytes = Resident();
        s.objects = rt().scene.objects().size();
        s.sounds = Quillon::Lustra::SoundManager::instance->played.size();
        return s;
    }

    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1) {
            Advance(1);
            size_t active = 0;
            for (const auto& o : rt().scene.objects()) active += o->activeInHierarchy();
            period.activeObjects = std::max(period.activeObjects, active);
            period.tweens = std::max(period.tweens, rt().tweens.Count());
            period.routines = std::max(period.routines, rt().scheduler.RunningRoutines());
        }
    }

    // A minute of play: merge one pair of equal jewels and buy into the freed slot, then let it run.
    void PlayAMinute() {
        for (int a = 0; a < kSlots; ++a)
            for (int b = a + 1; b < kSlots; ++b)
                if (LevelOn(a) > 0 && LevelOn(a) == LevelOn(b) && LevelOn(a) < 40) {
                    Drag(a, b);
                    Run(1);
                    Press("MainUIManager.BtnBuyStone");
                    Run(kMinute - 1);
                    return;
                }
        Run(kMinute);
    }
};

void Print(const Sample& s) {
    std::printf(
        "soak minute %5d: heap %8zu KiB, resident %8zu KiB, objects %zu (at most %zu active), at most "
        "%zu tweens and %zu routines, sounds recorded %zu\n",
        s.minute, s.heapBytes / 1024, s.rssBytes / 1024, s.objects, s.activeObjects, s.tweens, s.routines, s.sounds);
}

}  // namespace

TEST_F(Soak, AFullBoardWithSoundStaysFlatForGameHours) {
    const int minutes = SoakHours() * 60;
    Advance(1);
    ASSERT_EQ(board().pillowsList.size(), static_cast<size_t>(kSlots));
    for (int i = 0; i < kSlots; ++i) ASSERT_GT(LevelOn(i), 0) << "slot " << i;
    std::vector<Sample> samples;
    for (int minute = 1; minute <= minutes; ++minute) {
        PlayAMinute();
        if (minute % kSampleMinutes == 0) samples.push_back(Take(minute));
    }
    for (const auto& s : samples) Print(s);
    const auto warm =
        std::find_if(samples.begin(), samples.end(), [](const Sample& s) { return s.minute >= kWarmUpMinutes; });
    ASSERT_GE(samples.end() - warm, 2) << "too short to see a trend";
    const Sample& first = *warm;
    const Sample& last = samples.back();
    // What comes and goes may reach a little above the warm-up's peak, never keep climbing.
    const auto bound = [](size_t peak) { return peak + peak / 4 + 4; };
    for (auto s = warm + 1; s != samples.end(); ++s) {
        EXPECT_EQ(s->objects, first.objects) << "scene objects grew by minute " << s->minute;
        EXPECT_LE(s->activeObjects, bound(first.activeObjects)) << "active objects pile up by minute " << s->minute;
        EXPECT_LE(s->tweens, bound(first.tweens)) << "tweens pile up by minute " << s->minute;
        EXPECT_LE(s->routines, bound(first.routines)) << "routines pile up by minute " << s->minute;
    }
    const double growth = static_cast<double>(last.heapBytes) - static_cast<double>(first.heapBytes);
    EXPECT_LE(growth, kHeapSlackBytes) << "memory in use grew by " << growth / 1024 << " KiB from minute "
                                       << first.minute << " to minute " << last.minute << ", with " << last.sounds
                                       << " sounds recorded";
    ::testing::Test::RecordProperty("hours", SoakHours());
    ::testing::Test::RecordProperty("heapGrowthKiB", std::to_string(growth / 1024));
}

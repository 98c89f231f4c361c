// The sound mixer of the SDL backend: voices play their clips once or in a loop, add up and clip, keep their place
// while muted, and one-shots take only the free voices no audio source owns.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/sdl/Mixer.h"

namespace {

using Engine::Sdl::Mixer;
using Samples = std::vector<int16_t>;

std::shared_ptr<const Mixer::Clip> ClipOf(Samples samples) { return std::make_shared<const Mixer::Clip>(samples); }

Samples MixFrames(Mixer& mixer, size_t frames) {
    Samples out(frames * 2, 1234);  // whatever the device's buffer held before
    mixer.Mix(out.data(), frames);
    return out;
}

const Samples kRamp{100, -100, 200, -200, 300, -300};  // three stereo frames

TEST(SdlMixer, AClipPlaysOnceThenItsVoiceIsFreeAndALoopStartsOver) {
    Mixer mixer(4, 2);
    ASSERT_TRUE(mixer.Play(0, ClipOf(kRamp), false));
    ASSERT_TRUE(mixer.Play(1, ClipOf(kRamp), true));
    mixer.SetVolume(1, 0);  // the loop is checked alone below
    EXPECT_EQ(MixFrames(mixer, 5), (Samples{100, -100, 200, -200, 300, -300, 0, 0, 0, 0}));
    EXPECT_FALSE(mixer.Playing(0));
    EXPECT_TRUE(mixer.Playing(1));
    // Muted, the loop kept its place: two frames in, it goes on from the third.
    mixer.SetVolume(1, Mixer::kFullVolume);
    EXPECT_EQ(MixFrames(mixer, 4), (Samples{300, -300, 100, -100, 200, -200, 300, -300}));
    mixer.Stop(1);
    EXPECT_FALSE(mixer.Playing(1));
    EXPECT_EQ(MixFrames(mixer, 1), (Samples{0, 0}));
}

TEST(SdlMixer, VoicesAddUpScaledByTheirVolumeAndClipAtTheEdgesOfTheRange) {
    struct Case {
        int16_t a, b;
        int volumeB;
        int16_t mixed;
    };
    const Case cases[] = {{1000, 2000, Mixer::kFullVolume, 3000},
                          {1000, 2000, Mixer::kFullVolume / 2, 2000},
                          {30000, 30000, Mixer::kFullVolume, 32767},
                          {-30000, -30000, Mixer::kFullVolume, -32768}};
    for (const Case& c : cases) {
        Mixer mixer(2, 2);
        mixer.Play(0, ClipOf({c.a, c.a}), false);
        mixer.Play(1, ClipOf({c.b, c.b}), false);
        mixer.SetVolume(1, c.volumeB);
        EXPECT_EQ(MixFrames(mixer, 1), (Samples{c.mixed, c.mixed})) << c.a << " + " << c.b << " at " << c.volumeB;
    }
}

TEST(SdlMixer, OneShotsTakeOnlyFreeVoicesNoSourceOwns) {
    Mixer mixer(4, 2);
    EXPECT_TRUE(mixer.Play(-1, ClipOf(kRamp), false));
    EXPECT_TRUE(mixer.Play(-1, ClipOf(kRamp), false));
    EXPECT_FALSE(mixer.Play(-1, ClipOf(kRamp), false)) << "a one-shot took a source's voice";
    EXPECT_FALSE(mixer.Playing(0));
    EXPECT_FALSE(mixer.Playing(1));
    EXPECT_TRUE(mixer.Playing(2));
    EXPECT_TRUE(mixer.Playing(3));
    // A source's voice replaces its clip and starts it from the beginning.
    mixer.Play(0, ClipOf({7, 7, 8, 8}), false);
    mixer.Play(0, ClipOf({5, 5}), false);
    mixer.Stop(2);
    mixer.Stop(3);
    EXPECT_EQ(MixFrames(mixer, 2), (Samples{5, 5, 0, 0}));
    EXPECT_FALSE(mixer.Play(9, ClipOf(kRamp), false)) << "no such voice";
    EXPECT_FALSE(mixer.Play(0, ClipOf({}), false)) << "an empty clip";
}

}  // namespace

// What the window reads late so its first frame comes sooner: sound held until the first frame is shown, fonts
// found in the font folders without the system's whole font configuration.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>

#include "platform/Log.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SdlAudio.h"

namespace {

bool Warned(const std::string& text) {
    const auto& log = Engine::Log::Recent();
    return std::any_of(log.begin(), log.end(), [&](const Engine::Log::Line& l) {
        return l.level == Engine::Log::Level::Warning && l.text.find(text) != std::string::npos;
    });
}

// On SDL's silent sound device, which every machine has.
class HeldSound : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::Clear();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        device = std::make_unique<Engine::Sdl::SdlAudio>(std::string(LUSTRA_ASSET_DIR) + "/sounds");
        ASSERT_TRUE(audio().isOpen());
        audio().Hold();
    }
    Engine::Sdl::SdlAudio& audio() { return *device; }
    std::unique_ptr<Engine::Sdl::SdlAudio> device;
};

TEST_F(HeldSound, APlayHeldIsReadAndStartedAtTheRelease) {
    audio().Play(0, {"bgm_normal"}, true);
    audio().Play(1, {"no_such_clip"}, false);
    EXPECT_TRUE(audio().IsPlaying(0));
    EXPECT_FALSE(Warned("no_such_clip")) << "nothing is read while held";
    audio().Release();
    EXPECT_TRUE(audio().IsPlaying(0));
    EXPECT_TRUE(Warned("cannot load no_such_clip"));
    EXPECT_FALSE(audio().IsPlaying(1));
    // Released, a play starts at once.
    audio().Play(2, {"btn"}, true);
    EXPECT_TRUE(audio().IsPlaying(2));
}

TEST_F(HeldSound, WhatIsStoppedOrReplacedWhileHeldNeverPlays) {
    audio().Play(0, {"bgm_normal"}, true);
    audio().Stop(0);
    EXPECT_FALSE(audio().IsPlaying(0));
    audio().Play(1, {"no_such_clip"}, true);
    audio().Play(1, {"bgm_boost"}, true);  // a source plays one clip at a time
    audio().Release();
    EXPECT_FALSE(audio().IsPlaying(0));
    EXPECT_TRUE(audio().IsPlaying(1));
    EXPECT_FALSE(Warned("no_such_clip"));
}

// Every face the game asks for is the one the system's whole configuration picks, and a family that is not
// installed gets that configuration's nearest match.
TEST(FontLookup, TheFoldersFindWhatTheWholeConfigurationFinds) {
    using Engine::Sdl::CjkVariant;
    using Engine::Sdl::Script;
    Engine::Sdl::FontLibrary fonts;
    const std::tuple<const char*, const char*> families[] = {
        {"Noto Sans", "en"},           {"Noto Sans", "ru"},
        {"Noto Sans Arabic", "ar"},    {"Noto Sans Devanagari", "hi"},
        {"Noto Sans Bengali", "bn"},   {"Noto Sans Tamil", "ta"},
        {"Noto Sans Thai", "th"},      {"Noto Sans CJK SC", "zh-cn"},
        {"Noto Sans CJK TC", "zh-tw"}, {"Noto Sans CJK JP", "ja"},
        {"Noto Sans CJK KR", "ko"},    {"Lustra No Such Family", "en"},
    };
    for (const auto& [family, language] : families)
        for (const bool bold : {false, true}) {
            const Engine::Sdl::FontFace found = fonts.Lookup(family, language, bold);
            const Engine::Sdl::FontFace system = fonts.LookupInSystemConfiguration(family, language, bold);
            EXPECT_EQ(std::tie(found.file, found.index, found.family),
                      std::tie(system.file, system.index, system.family))
                << family << (bold ? " bold" : "");
            EXPECT_FALSE(found.file.empty()) << family;
        }
    EXPECT_EQ(fonts.FaceFor(Script::Cjk, CjkVariant::Korean, true).family, "Noto Sans CJK KR");
}

}  // namespace

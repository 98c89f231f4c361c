#pragma once
// A game on a small phone screen, for drawing it with the SDL backend offscreen.
#include "GameHarness.h"

namespace LustraTest {

class SdlBoard : public GameHarness {
protected:
    void SetUp() override {
        Quillon::Lustra::HeadlessGame::Options options;
        options.dataDir = dir->str();
        options.clock = kClock;
        options.assetDir = LUSTRA_ASSET_DIR;
        options.screenWidth = 360;
        options.screenHeight = 640;
        game = std::make_unique<Quillon::Lustra::HeadlessGame>(options);
        game->ads().AnswerConsent(true);
    }
};

}  // namespace LustraTest

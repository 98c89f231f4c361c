/*
 * Builds the game on the desktop platform's parts, with the run's options laid over them, and
 * moves it on in virtual time.
 */
#include "app/headless/HeadlessGame.h"

#include "platform/headless/HeadlessLoop.h"

namespace Quillon::Lustra {

namespace {

Engine::Platform Shaped(Engine::Platform platform, const HeadlessGame::Options& options) {
    platform.safeArea = options.safeArea;
    if (!options.videos) platform.services.ads = nullptr;
    platform.arriving = options.arriving;
    return platform;
}

}  // namespace

// The platform and the recorder are declared before the game, so they exist when it is built from
// them and outlive it.
HeadlessGame::HeadlessGame(const Options& options)
    : platform(options.dataDir, options.clock),
      play(std::make_unique<Game>(
          Shaped(platform.With(options.audio ? *options.audio : recorder, options.capture, options.assetDir), options),
          options.screenWidth, options.screenHeight)) {}

void HeadlessGame::Advance(double seconds) { Engine::Headless::RunFrames(runtime(), seconds); }

}  // namespace Quillon::Lustra

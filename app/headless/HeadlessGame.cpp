#include "app/headless/HeadlessGame.h"

#include "platform/headless/HeadlessLoop.h"

namespace Quillon::Lustra {

namespace {

Engine::Platform WithInsets(Engine::Platform platform, Engine::SafeArea insets) {
    platform.safeArea = insets;
    return platform;
}

}  // namespace

HeadlessGame::HeadlessGame(const Options& options)
    : platform(options.dataDir, options.clock),
      play(std::make_unique<Game>(
          WithInsets(platform.With(options.audio ? *options.audio : recorder, options.capture, options.assetDir),
                     options.safeArea),
          options.screenWidth, options.screenHeight)) {}

void HeadlessGame::Advance(double seconds) { Engine::Headless::RunFrames(runtime(), seconds); }

}  // namespace Quillon::Lustra

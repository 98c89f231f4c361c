#include "app/headless/HeadlessGame.h"

#include "platform/headless/HeadlessLoop.h"

namespace Quillon::Lustra {

HeadlessGame::HeadlessGame(const Options& options)
    : platform(options.dataDir, options.clock),
      play(std::make_unique<Game>(
          platform.With(options.audio ? *options.audio : recorder, options.capture, options.assetDir),
          options.screenWidth, options.screenHeight)) {}

void HeadlessGame::Advance(double seconds) { Engine::Headless::RunFrames(runtime(), seconds); }

}  // namespace Quillon::Lustra

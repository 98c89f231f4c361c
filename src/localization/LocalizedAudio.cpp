#include "localization/LocalizedAudio.h"

#include "localization/ISILocalization.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace Quillon::Localization {

void LocalizedAudio::Play() {
    if (key.empty()) {
        Engine::Log::Error("This audio key is null");
        return;
    }
    clip = ISILocalization::GetAudio(key);
    if (!clip) {
        Engine::Log::Error("There is not localized audio with the  key" + key);
        return;
    }
    // A one-shot voice: the clip does not cut what else is playing.
    Engine::Runtime::Get().audio.Play(-1, *clip, false);
}

}  // namespace Quillon::Localization

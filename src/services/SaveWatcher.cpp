#include "services/SaveWatcher.h"

#include "platform/Runtime.h"
#include "services/TipsManager.h"

namespace Quillon::Lustra {

SaveWatcher::~SaveWatcher() {
    if (store) store->OnSaveFailed(nullptr);
}

void SaveWatcher::Awake() {
    store = &Engine::Runtime::Get().prefs;
    store->OnSaveFailed([this](Engine::Prefs::Failure why) {
        toTell = true;
        inUse = why == Engine::Prefs::Failure::InUse;
    });
}

// The tip waits for a frame, so a failure in the middle of a save (or before the banner exists) still shows.
void SaveWatcher::Update() {
    if (!toTell || !UniversalPlugins::CommonToolComponents::TipsManager::instance) return;
    toTell = false;
    // A full disk asks for room; a file another program holds asks for that program to let it go.
    ShowTipOf(inUse ? "TipSaveBusy" : "TipSaveFailed");
}

}  // namespace Quillon::Lustra

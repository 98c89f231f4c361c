#include "services/SaveWatcher.h"

#include "platform/Runtime.h"
#include "services/TipsManager.h"

namespace Quillon::Lustra {

SaveWatcher::~SaveWatcher() {
    if (store) store->OnSaveFailed(nullptr);
}

void SaveWatcher::Awake() {
    store = &Engine::Runtime::Get().prefs;
    store->OnSaveFailed([this] { toTell = true; });
}

// The tip waits for a frame, so a failure in the middle of a save (or before the banner exists) still shows.
void SaveWatcher::Update() {
    if (!toTell || !UniversalPlugins::CommonToolComponents::TipsManager::instance) return;
    toTell = false;
    ShowTipOf("TipSaveFailed");
}

}  // namespace Quillon::Lustra

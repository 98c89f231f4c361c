#pragma once
#include "platform/GameObject.h"
#include "platform/Prefs.h"

namespace Quillon::Lustra {

// Tells the player with a tip when the save file stops taking writes (a full disk, or another program holding
// it); the store keeps the changes and retries, and tells again only after saving worked in between.
class SaveWatcher : public Engine::Behaviour {
public:
    ~SaveWatcher() override;
    void Awake() override;
    void Update() override;

    bool toTell = false;  // a failure the tips banner has not shown yet
    bool inUse = false;   // that failure: another program holds the save, not a full disk

private:
    Engine::Prefs* store = nullptr;  // outlives the scene
};

}  // namespace Quillon::Lustra

#pragma once
#include <functional>
#include <string>

#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/SingleInstance.h"

namespace Quillon::Lustra {

// Shares the player's best jewel as a picture, or an invitation with the store links, through the share sheet.
class ShareManager : public Engine::SingleInstance<ShareManager> {
public:
    Engine::SpriteRef image;
    std::string Aurl, Gurl, AAppID, GAppID;
    // What the game counts when something was shared, set by the scene.
    std::function<void()> OnShared;

    void ShareImg();
    void ShareString();
    // The invitation: the ShareMsg text, then the Google Play and App Store links.
    std::string Invitation() const;

private:
    static void ShowTipWith(const char* key, const std::string& path);
};

}  // namespace Quillon::Lustra

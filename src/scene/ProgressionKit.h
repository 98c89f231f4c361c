#pragma once
#include <array>
#include <string>

#include "scene/SceneKit.h"

// The pieces the treasure, exploit and extra-box windows share: the row of seven stones and a wide button with an
// icon and a text.
namespace Quillon::Lustra::ProgressionKit {

struct StoneRow {
    std::array<Engine::GameObject*, 7> fields{};
    std::array<Engine::Text*, 7> counts{};
};

// Seven stone fields side by side under the top of `parent`, each an icon over its count.
StoneRow Stones(const std::string& name, Engine::GameObject& parent, float y);
// A wide button on the bottom of `parent` with an icon on its left and the text of a key.
Engine::GameObject& LabelledButton(const std::string& name, Engine::GameObject& parent, Engine::Vec2 offset,
                                   const std::string& picture, const std::string& icon, const std::string& key,
                                   SceneKit::Handler handler);

}  // namespace Quillon::Lustra::ProgressionKit

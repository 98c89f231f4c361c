#pragma once
#include <functional>
#include <string>

#include "platform/Graphics.h"

// Pieces the economy windows share: a window with backdrop, panel and title, and its buttons.
namespace Quillon::Lustra::EconomyWindows {

struct Window {
    Engine::GameObject& manager;  // the always-active object the window's manager sits on
    Engine::GameObject& root;     // the backdrop over the whole screen; shown while the window is
    Engine::GameObject& panel;    // the panel that slides
    Engine::GameObject& title;    // the title ribbon
};

// Builds a hidden window under the canvas and registers it with the blocking rules under `owner`.
// With `slides` the panel slides and the backdrop fades as it opens and closes.
Window Build(const std::string& owner, const std::string& titleKey, Engine::Vec2 panelSize, bool blocks,
             bool slides = true);
// A close button in the panel's top right corner.
void CloseButton(Engine::GameObject& panel, const std::string& handler, std::function<void()> onClick);
// A sliced picture button with a handler.
Engine::GameObject& PictureButton(const std::string& name, Engine::GameObject& parent, Engine::Vec2 size,
                                  Engine::Vec2 anchor, Engine::Vec2 offset, const std::string& picture,
                                  const std::string& handler, std::function<void()> onClick);
// A label that shows the text of a language key.
Engine::Text& KeyLabel(const std::string& key, Engine::GameObject& parent, Engine::Vec2 size, Engine::Vec2 anchor,
                       Engine::Vec2 offset, float fontSize, Engine::Color color = {1, 1, 1, 1});
// A picture with a label beside it on the right, as the reward and price rows show them.
Engine::Text& IconLabel(const std::string& name, Engine::GameObject& parent, Engine::Vec2 anchor, Engine::Vec2 offset,
                        const std::string& icon, float iconSize, float fontSize);

}  // namespace Quillon::Lustra::EconomyWindows

#pragma once
#include <string>

#include "platform/Graphics.h"
#include "scene/SceneKit.h"

// The one kit every window is built with: a backdrop, a panel with its title, a close button, and the buttons
// and labels the windows share.
namespace Quillon::Lustra::WindowKit {

struct Window {
    Engine::GameObject& manager;  // the always-active object the window's behaviour sits on
    Engine::GameObject& root;     // the backdrop over the whole screen; shown while the window is
    Engine::GameObject& panel;    // the panel that slides
    Engine::GameObject& title;    // the title ribbon
};

struct Options {
    bool blocks = true;  // holds back the level-up dialog and the board while shown
    bool slides = true;  // the panel slides and the backdrop fades as it opens and closes
};

// Builds a hidden window under the canvas, its behaviour's object under the managers, and registers the
// window with the blocking rules under `owner` (the class that shows it).
Window Build(const std::string& owner, const std::string& titleKey, Engine::Vec2 panelSize, Options options = {});
// A panel with its title ribbon under `root`: the one every window has, or a second one a window slides to.
struct Titled {
    Engine::GameObject& panel;
    Engine::GameObject& title;
};
Titled Panel(const std::string& name, Engine::GameObject& root, const std::string& titleKey, Engine::Vec2 size);
// The round close button in the panel's top right corner.
void CloseButton(Engine::GameObject& panel, SceneKit::Handler handler);
// A sliced picture button.
Engine::GameObject& PictureButton(const std::string& name, Engine::GameObject& parent, Engine::Vec2 size,
                                  Engine::Vec2 anchor, Engine::Vec2 offset, const std::string& picture,
                                  SceneKit::Handler handler);
// A round button with an icon.
Engine::GameObject& IconButton(const std::string& name, Engine::GameObject& parent, Engine::Vec2 anchor,
                               Engine::Vec2 offset, float size, const std::string& icon, SceneKit::Handler handler);
// A label that shows the text of a language key.
Engine::Text& KeyLabel(const std::string& key, Engine::GameObject& parent, Engine::Vec2 size, Engine::Vec2 anchor,
                       Engine::Vec2 offset, float fontSize, Engine::Color color = {1, 1, 1, 1});
// A picture with a label beside it on the right, as the reward and price rows show them.
Engine::Text& IconLabel(const std::string& name, Engine::GameObject& parent, Engine::Vec2 anchor, Engine::Vec2 offset,
                        const std::string& icon, float iconSize, float fontSize);

}  // namespace Quillon::Lustra::WindowKit

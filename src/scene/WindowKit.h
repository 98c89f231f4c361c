#pragma once
#include <string>

#include "platform/Graphics.h"
#include "scene/SceneKit.h"
#include "services/ADManager.h"

// The one kit every window is built with: a backdrop, a panel with its title, a close button, and the buttons
// and labels the windows share.
namespace Quillon::Lustra {
class ListLayout;
}

namespace Quillon::Lustra::WindowKit {

// The colours of the windows' texts.
inline constexpr Engine::Color kGold{1.0f, 0.87f, 0.36f, 1};  // titles, amounts, what a reward pays
inline constexpr Engine::Color kSoft{0.85f, 0.8f, 1, 1};      // captions and details on the dark panel
inline constexpr Engine::Color kInk{0.24f, 0.09f, 0.34f, 1};  // dark text on the light rows and cards

// The panels most windows share: a dialog with a picture, its lines and its buttons, and a window with a list.
inline constexpr Engine::Vec2 kDialogPanel{900, 1150};
inline constexpr Engine::Vec2 kListPanel{1000, 1560};
// The wide button a dialog closes with, on the bottom of its panel.
inline constexpr Engine::Vec2 kMainButton{420, 140};

// Places spread evenly along a row, centred on the parent's middle: `count` items `pitch` apart (an item's width
// and the gap between two), as the pairs of buttons and the rows of icons stand.
struct Row {
    int count;
    float pitch;
    float At(int i) const { return (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * pitch; }
};
// A video button and the button beside it, `pitch` apart in a row; where the platform has no videos the video
// button is never shown, and the other one stands alone in the middle.
struct VideoPair {
    float pitch;
    bool videos = UniversalPlugins::CommonToolComponents::ADManager::VideosExist();
    float Video() const { return videos ? -pitch / 2 : 0; }
    float Beside() const { return videos ? pitch / 2 : 0; }
};
// Rows stepping down a panel: the first `top` from the panel's top edge, each next one `pitch` lower.
struct Column {
    float top;
    float pitch;
    float At(int row) const { return top - pitch * static_cast<float>(row); }
};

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
// A picture button on the bottom of `parent` carrying the text of a key, `offset` from the bottom's middle.
Engine::GameObject& TextButton(const std::string& name, Engine::GameObject& parent, Engine::Vec2 size,
                               Engine::Vec2 offset, const std::string& picture, const std::string& key, float fontSize,
                               SceneKit::Handler handler);
// A glow that turns behind a picture that pops in, `y` below the top of the panel.
Engine::GameObject& Light(Engine::GameObject& panel, float size, float y);
// A list under `panel` shown a page of `rows` rows at a time, `spacing` apart, hanging `top` below the panel's top.
ListLayout& PagedList(const std::string& name, Engine::GameObject& panel, float width, float spacing, int rows,
                      float top);
// The two arrows that turn a list's pages, on `parent`'s middle row around `x`, `pitch` apart and `width` wide.
struct Arrows {
    Engine::GameObject& up;
    Engine::GameObject& down;
};
Arrows PageArrows(Engine::GameObject& parent, ListLayout& list, float x, float pitch, float width);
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

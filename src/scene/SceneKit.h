#pragma once
#include <functional>
#include <string>

#include "platform/Audio.h"
#include "platform/Graphics.h"
#include "platform/Runtime.h"

// Small builders for scene content: interface rectangles, pictures, labels and buttons.
namespace Quillon::Lustra::SceneKit {

Engine::Runtime& Rt();
Engine::SpriteRef Picture(const std::string& name);

// An interface rectangle under `parent`, placed at `anchor` + `offset` of the parent's rectangle.
Engine::GameObject& Ui(const std::string& name, Engine::GameObject& parent, Engine::Vec2 size,
                       Engine::Vec2 anchor = {0.5f, 0.5f}, Engine::Vec2 offset = {});
Engine::Image& UiImage(Engine::GameObject& object, const std::string& picture, bool catchesPointer = false);
Engine::Text& UiText(Engine::GameObject& object, float fontSize, Engine::Color color = {1, 1, 1, 1},
                     Engine::Text::Align align = Engine::Text::Align::Center);
// What a button calls, under the name the automation driver presses it by ("Class.Method"). Made by
// LUSTRA_HANDLER, so the name and the call are written once, from the same words.
struct Handler {
    std::string name;
    std::function<void()> call;
};
Engine::Button& UiButton(Engine::GameObject& object, Handler handler);
// A progress bar: its track, and a fill (the slider's `fill`) drawn as far as the value, from the edge the language
// is read from.
Engine::Slider& ProgressBar(const std::string& name, Engine::GameObject& parent, Engine::Vec2 size, Engine::Vec2 anchor,
                            Engine::Vec2 offset, const std::string& fillPicture = "bar_fill");
// A full-size child that stretches over its parent.
Engine::GameObject& Fill(const std::string& name, Engine::GameObject& parent);

Engine::GameObject& WorldSprite(const std::string& name, Engine::GameObject* parent, const std::string& picture,
                                Engine::Vec2 size, int order);

}  // namespace Quillon::Lustra::SceneKit

// NOLINTBEGIN(bugprone-macro-parentheses): `Class` is a type name inside a cast, which takes no parentheses.
// The handler `Method` of `component`, a `Class`; with a fourth argument, the method is called with that value.
#define LUSTRA_HANDLER(Class, component, Method)                                    \
    ::Quillon::Lustra::SceneKit::Handler {                                          \
#Class "." #Method, [&c = static_cast < Class&>(component)] { c.Method(); } \
    }
#define LUSTRA_HANDLER_WITH(Class, component, Method, argument)                                      \
    ::Quillon::Lustra::SceneKit::Handler {                                                           \
#Class "." #Method, [&c = static_cast < Class&>(component), a = (argument)] { c.Method(a); } \
    }

// NOLINTEND(bugprone-macro-parentheses)

namespace Quillon::Lustra::SceneKit {
// The one component of a kind in the scene (managers, while the scene is built).
template <class T>
T& The() {
    return *Rt().scene.FindComponent<T>();
}
}  // namespace Quillon::Lustra::SceneKit

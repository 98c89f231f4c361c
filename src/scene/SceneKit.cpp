/*
 * Creates scene objects and attaches one kind of component to each, so that larger builders can be
 * written as nested calls. Interface pieces start from `Ui`, which sets layer, size, anchor and
 * offset, and the `Ui...` helpers then add a picture, text or button to the object they are given.
 * World sprites take a separate path without the interface layer or anchor.
 */
#include "scene/SceneKit.h"

#include "localization/LocalizedFill.h"

namespace Quillon::Lustra::SceneKit {

Engine::Runtime& Rt() { return Engine::Runtime::Get(); }
Engine::SpriteRef Picture(const std::string& name) { return Rt().resources.LoadSprite(name); }

Engine::GameObject& Ui(const std::string& name, Engine::GameObject& parent, Engine::Vec2 size, Engine::Vec2 anchor,
                       Engine::Vec2 offset) {
    Engine::GameObject& o = Rt().scene.Create(name, &parent);
    o.layer = Engine::Layer::UI;
    o.size = size;
    o.anchor = anchor;
    o.localPosition = {offset.x, offset.y, 0};
    return o;
}

Engine::Image& UiImage(Engine::GameObject& object, const std::string& picture, bool catchesPointer) {
    auto& image = object.AddComponent<Engine::Image>();
    // An empty name leaves the image without a sprite, and nothing is looked up in the resources.
    image.sprite = picture.empty() ? nullptr : Picture(picture);
    image.raycastTarget = catchesPointer;
    return image;
}

Engine::Text& UiText(Engine::GameObject& object, float fontSize, Engine::Color color, Engine::Text::Align align) {
    auto& text = object.AddComponent<Engine::Text>();
    text.fontSize = fontSize;
    text.color = color;
    text.align = align;
    // Every label made here starts with the same dark outline; a caller that wants another changes
    // it on the returned text.
    text.outline = {0.12f, 0.04f, 0.2f, 0.85f};
    return text;
}

// Only the button component is added, so the caller supplies the picture that catches the pointer.
// A handler made by LUSTRA_HANDLER holds a reference to its component, which must therefore
// outlive the button.
Engine::Button& UiButton(Engine::GameObject& object, Handler handler) {
    auto& button = object.AddComponent<Engine::Button>();
    button.handler = std::move(handler.name);
    button.onClick = std::move(handler.call);
    return button;
}

Engine::Slider& ProgressBar(const std::string& name, Engine::GameObject& parent, Engine::Vec2 size, Engine::Vec2 anchor,
                            Engine::Vec2 offset, const std::string& fillPicture) {
    Engine::GameObject& bar = Ui(name, parent, size, anchor, offset);
    UiImage(bar, "bar_bg").type = Engine::Image::Type::Sliced;
    // The zero size makes the fill stretch over the track, so it follows whatever size the bar is
    // given.
    Engine::GameObject& fill = Ui("Fill", bar, {0, 0});
    UiImage(fill, fillPicture).type = Engine::Image::Type::Filled;
    fill.AddComponent<Localization::LocalizedFill>();
    auto& slider = bar.AddComponent<Engine::Slider>();
    slider.fill = &fill;
    return slider;
}

// Zero is the size that means stretching here, not an invisible rectangle.
Engine::GameObject& Fill(const std::string& name, Engine::GameObject& parent) { return Ui(name, parent, {0, 0}); }

Engine::GameObject& WorldSprite(const std::string& name, Engine::GameObject* parent, const std::string& picture,
                                Engine::Vec2 size, int order) {
    Engine::GameObject& o = Rt().scene.Create(name, parent);
    auto& sprite = o.AddComponent<Engine::SpriteRenderer>();
    sprite.sprite = picture.empty() ? nullptr : Picture(picture);
    sprite.size = size;
    sprite.sortingOrder = order;
    return o;
}

}  // namespace Quillon::Lustra::SceneKit

#include "scene/WindowKit.h"

#include "core/WindowAnimeManager.h"
#include "economy/UIManager.h"
#include "localization/LocalizedString.h"

namespace Quillon::Lustra::WindowKit {

using namespace SceneKit;

namespace {
const Engine::Color kTitleGold{1.0f, 0.87f, 0.36f, 1};
}  // namespace

Window Build(const std::string& owner, const std::string& titleKey, Engine::Vec2 panelSize, Options options) {
    Engine::GameObject& manager = Rt().scene.Create(owner, Rt().scene.Find("Managers"));
    Engine::GameObject& root = Fill(owner + "Window", *Rt().canvas);
    // The backdrop catches the pointer, so nothing behind an open window can be pressed.
    UiImage(root, "backdrop", true).color = {0, 0, 0, 0.5f};
    auto [panel, header] = Panel("Panel", root, titleKey, panelSize);
    if (options.slides) {
        auto& anime = manager.AddComponent<WindowAnimeManager>();
        anime.MainUI = &root;
        anime.WindowUI = &panel;
    }
    root.SetActive(false);
    The<UIManager>().RegisterWindow(owner, root, options.blocks);
    return {manager, root, panel, header};
}

Titled Panel(const std::string& name, Engine::GameObject& root, const std::string& titleKey, Engine::Vec2 size) {
    Engine::GameObject& panel = Ui(name, root, size);
    UiImage(panel, "panel", true).type = Engine::Image::Type::Sliced;
    Engine::GameObject& header = Ui("Header", panel, {620, 136}, {0.5f, 1}, {0, 0});
    UiImage(header, "panel_header");
    KeyLabel(titleKey, header, {560, 100}, {0.5f, 0.5f}, {0, 6}, 60, kTitleGold).gameObject().name = "Title";
    return {panel, header};
}

void CloseButton(Engine::GameObject& panel, Handler handler) {
    IconButton("CloseBtn", panel, {1, 1}, {-40, -40}, 110, "icon_close", std::move(handler));
}

Engine::GameObject& PictureButton(const std::string& name, Engine::GameObject& parent, Engine::Vec2 size,
                                  Engine::Vec2 anchor, Engine::Vec2 offset, const std::string& picture,
                                  Handler handler) {
    Engine::GameObject& button = Ui(name, parent, size, anchor, offset);
    UiImage(button, picture, true).type = Engine::Image::Type::Sliced;
    UiButton(button, std::move(handler));
    return button;
}

Engine::GameObject& IconButton(const std::string& name, Engine::GameObject& parent, Engine::Vec2 anchor,
                               Engine::Vec2 offset, float size, const std::string& icon, Handler handler) {
    Engine::GameObject& button = Ui(name, parent, {size, size}, anchor, offset);
    UiImage(button, "btn_round", true);
    UiImage(Ui("Icon", button, {size * 0.7f, size * 0.7f}), icon);
    UiButton(button, std::move(handler));
    return button;
}

Engine::Text& KeyLabel(const std::string& key, Engine::GameObject& parent, Engine::Vec2 size, Engine::Vec2 anchor,
                       Engine::Vec2 offset, float fontSize, Engine::Color color) {
    Engine::GameObject& object = Ui(key, parent, size, anchor, offset);
    Engine::Text& text = UiText(object, fontSize, color);
    object.AddComponent<Localization::LocalizedString>().key = key;
    return text;
}

Engine::Text& IconLabel(const std::string& name, Engine::GameObject& parent, Engine::Vec2 anchor, Engine::Vec2 offset,
                        const std::string& icon, float iconSize, float fontSize) {
    Engine::GameObject& row = Ui(name, parent, {iconSize + 260, iconSize}, anchor, offset);
    UiImage(Ui("Icon", row, {iconSize, iconSize}, {0, 0.5f}, {iconSize * 0.5f, 0}), icon);
    return UiText(Ui("Text", row, {250, iconSize}, {0, 0.5f}, {iconSize + 135, 0}), fontSize, {1, 1, 1, 1},
                  Engine::Text::Align::Left);
}

}  // namespace Quillon::Lustra::WindowKit

/*
 * Supplies the shared parts from which economy windows are put together. Build creates two
 * separate branches for a window, a manager object under Managers and the visible tree under the
 * canvas, then hides the tree and registers it with UIManager. The other functions add buttons and
 * labels to a parent the caller names, usually the panel that Build returned.
 */
#include "scene/EconomyWindows.h"

#include "economy/UIManager.h"
#include "economy/WindowAnimeManager.h"
#include "localization/LocalizedString.h"
#include "scene/SceneKit.h"

namespace Quillon::Lustra::EconomyWindows {

using namespace SceneKit;

Window Build(const std::string& owner, const std::string& titleKey, Engine::Vec2 panelSize, bool blocks, bool slides) {
    Engine::GameObject& manager = Rt().scene.Create(owner, Rt().scene.Find("Managers"));
    // Hiding the window switches this root off, not the manager, so components on the manager stay
    // active while the window is closed.
    Engine::GameObject& root = Fill(owner + "Window", *Rt().canvas);
    // The backdrop catches the pointer, so nothing behind an open window can be pressed.
    UiImage(root, "backdrop", true).color = {0, 0, 0, 0.5f};
    Engine::GameObject& panel = Ui("Panel", root, panelSize);
    UiImage(panel, "panel", true).type = Engine::Image::Type::Sliced;
    Engine::GameObject& title = Ui("Title", panel, {620, 130}, {0.5f, 1}, {0, -10});
    UiImage(title, "panel_header");
    KeyLabel(titleKey, title, {560, 90}, {0.5f, 0.5f}, {0, 8}, 54).bold = true;
    // Without slides the manager gets no WindowAnimeManager at all, so nothing may count on
    // finding one there.
    if (slides) {
        auto& anime = manager.AddComponent<WindowAnimeManager>();
        anime.MainUI = &root;
        anime.WindowUI = &panel;
    }
    root.SetActive(false);
    // The owner's name is the key for this window, so it should be unique among the registered
    // windows.
    The<UIManager>().RegisterWindow(owner, root, blocks);
    // The result holds references to scene objects, so it can be copied or dropped freely without
    // touching the window.
    return {manager, root, panel, title};
}

void CloseButton(Engine::GameObject& panel, const std::string& handler, std::function<void()> onClick) {
    Engine::GameObject& close = Ui("Close", panel, {110, 110}, {1, 1}, {-45, -45});
    // The last argument lets the picture catch the pointer, as on the backdrop; a button's picture
    // needs it to be pressed, while the title ribbon leaves it out.
    UiImage(close, "icon_close", true);
    UiButton(close, handler, std::move(onClick));
}

Engine::GameObject& PictureButton(const std::string& name, Engine::GameObject& parent, Engine::Vec2 size,
                                  Engine::Vec2 anchor, Engine::Vec2 offset, const std::string& picture,
                                  const std::string& handler, std::function<void()> onClick) {
    Engine::GameObject& button = Ui(name, parent, size, anchor, offset);
    UiImage(button, picture, true).type = Engine::Image::Type::Sliced;
    UiButton(button, handler, std::move(onClick));
    return button;
}

Engine::Text& KeyLabel(const std::string& key, Engine::GameObject& parent, Engine::Vec2 size, Engine::Vec2 anchor,
                       Engine::Vec2 offset, float fontSize, Engine::Color color) {
    // The key doubles as the object's name, so two labels with the same key under one parent
    // cannot be told apart by name.
    Engine::GameObject& object = Ui(key, parent, size, anchor, offset);
    Engine::Text& text = UiText(object, fontSize, color);
    // No text is set here; LocalizedString supplies it from the key.
    object.AddComponent<Localization::LocalizedString>().key = key;
    return text;
}

Engine::Text& IconLabel(const std::string& name, Engine::GameObject& parent, Engine::Vec2 anchor, Engine::Vec2 offset,
                        const std::string& icon, float iconSize, float fontSize) {
    // With an icon of 80 the row is 340 wide: the icon covers 0 to 80, and the text, 250 wide and
    // centred at 80 + 135 = 215, covers 90 to 340. The gap of 10 stays the same for any icon size.
    Engine::GameObject& row = Ui(name, parent, {iconSize + 260, iconSize}, anchor, offset);
    UiImage(Ui("Icon", row, {iconSize, iconSize}, {0, 0.5f}, {iconSize * 0.5f, 0}), icon);
    return UiText(Ui("Text", row, {250, iconSize}, {0, 0.5f}, {iconSize + 135, 0}), fontSize, {1, 1, 1, 1},
                  Engine::Text::Align::Left);
}

}  // namespace Quillon::Lustra::EconomyWindows

/*
 * Builds windows and their shared controls on top of SceneKit. `Build` makes the backdrop, the
 * panel and the object for the window's behaviour, then hides the window and registers it with the
 * UIManager, so the managers must exist before the first window is built. The button builders end
 * in a clickable object that takes over the handler passed in, while text that depends on the
 * language goes through `KeyLabel`.
 */
#include "scene/WindowKit.h"

#include "core/WindowAnimeManager.h"
#include "economy/LightAnime.h"
#include "economy/ListLayout.h"
#include "economy/UIManager.h"
#include "localization/LocalizedString.h"

namespace Quillon::Lustra::WindowKit {

using namespace SceneKit;

// The behaviour's object is created apart from the window's root, because the root is switched off
// below and the behaviour must stay active to show it again.
Window Build(const std::string& owner, const std::string& titleKey, Engine::Vec2 panelSize, Options options) {
    Engine::GameObject& manager = Rt().scene.Create(owner, Rt().scene.Find("Managers"));
    Engine::GameObject& root = Fill(owner + "Window", *Rt().canvas);
    // The backdrop catches the pointer, so nothing behind an open window can be pressed.
    UiImage(root, "backdrop", true).color = {0, 0, 0, 0.5f};
    auto [panel, header] = Panel("Panel", root, titleKey, panelSize);
    // The animation sits on the manager object and is pointed at both parts: the backdrop as
    // `MainUI` and the panel as `WindowUI`. With `slides` off no such component exists on the
    // manager.
    if (options.slides) {
        auto& anime = manager.AddComponent<WindowAnimeManager>();
        anime.MainUI = &root;
        anime.WindowUI = &panel;
    }
    root.SetActive(false);
    // `The` dereferences the found component without a check, so a UIManager has to be in the
    // scene by now.
    The<UIManager>().RegisterWindow(owner, root, options.blocks);
    return {manager, root, panel, header};
}

Titled Panel(const std::string& name, Engine::GameObject& root, const std::string& titleKey, Engine::Vec2 size) {
    Engine::GameObject& panel = Ui(name, root, size);
    // The panel catches the pointer as well, so a press on it does not fall through to the
    // backdrop.
    UiImage(panel, "panel", true).type = Engine::Image::Type::Sliced;
    Engine::GameObject& header = Ui("Header", panel, {620, 136}, {0.5f, 1}, {0, 0});
    UiImage(header, "panel_header");
    // `KeyLabel` names its object after the key; the new name makes the title's object the same in
    // every panel, whichever key it shows.
    KeyLabel(titleKey, header, {560, 100}, {0.5f, 0.5f}, {0, 6}, 60, kGold).gameObject().name = "Title";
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

// The label is 40 narrower than the button, which leaves 20 free on each side: a button 420 wide
// gets a label 380 wide.
Engine::GameObject& TextButton(const std::string& name, Engine::GameObject& parent, Engine::Vec2 size,
                               Engine::Vec2 offset, const std::string& picture, const std::string& key, float fontSize,
                               Handler handler) {
    Engine::GameObject& button = PictureButton(name, parent, size, {0.5f, 0}, offset, picture, std::move(handler));
    // The text sits a little high, over the button's shadow.
    KeyLabel(key, button, {size.x - 40, 100}, {0.5f, 0.5f}, {0, 6}, fontSize);
    return button;
}

Engine::GameObject& Light(Engine::GameObject& panel, float size, float y) {
    Engine::GameObject& light = Ui("Light", panel, {size, size}, {0.5f, 1}, {0, y});
    UiImage(light, "light_rays");
    light.AddComponent<LightAnime>();
    return light;
}

ListLayout& PagedList(const std::string& name, Engine::GameObject& panel, float width, float spacing, int rows,
                      float top) {
    // The holder is exactly one page high: 5 rows with a spacing of 200 make 1000.
    Engine::GameObject& holder = Ui(name, panel, {width, spacing * static_cast<float>(rows)}, {0.5f, 1}, {0, top});
    // With the pivot on the top edge, `top` places the list's upper edge. A centred pivot would
    // put half of the page above that point, and the offset would have to change with the number
    // of rows.
    holder.pivot = {0.5f, 1};
    auto& list = holder.AddComponent<ListLayout>();
    list.spacing = spacing;
    list.visibleRows = rows;
    return list;
}

// Both handlers keep a reference to `list`, so the list must live as long as the arrows. The
// places are half a pitch to either side of `x`: with `x` 0 and a pitch of 300 they are -150 and
// 150.
Arrows PageArrows(Engine::GameObject& parent, ListLayout& list, float x, float pitch, float width) {
    const Row pair{2, pitch};
    const auto arrow = [&](const std::string& name, int place, Handler handler,
                           const char* glyph) -> Engine::GameObject& {
        Engine::GameObject& button = PictureButton(name, parent, {width, 110}, {0.5f, 0.5f}, {x + pair.At(place), 0},
                                                   "btn_blue", std::move(handler));
        UiText(Ui("Arrow", button, {180, 100}), 64).text = glyph;
        return button;
    };
    // The braces are evaluated from left to right, so PageUp is created before PageDown and fills
    // the `up` member.
    return {arrow("PageUp", 0, LUSTRA_HANDLER(ListLayout, list, PageUp), "<"),
            arrow("PageDown", 1, LUSTRA_HANDLER(ListLayout, list, PageDown), ">")};
}

Engine::GameObject& IconButton(const std::string& name, Engine::GameObject& parent, Engine::Vec2 anchor,
                               Engine::Vec2 offset, float size, const std::string& icon, Handler handler) {
    Engine::GameObject& button = Ui(name, parent, {size, size}, anchor, offset);
    UiImage(button, "btn_round", true);
    // The icon takes 70 percent of the button, 77 on a button of 110, and leaves the rim of the
    // round picture visible. It does not catch the pointer; the round picture does.
    UiImage(Ui("Icon", button, {size * 0.7f, size * 0.7f}), icon);
    UiButton(button, std::move(handler));
    return button;
}

Engine::Text& KeyLabel(const std::string& key, Engine::GameObject& parent, Engine::Vec2 size, Engine::Vec2 anchor,
                       Engine::Vec2 offset, float fontSize, Engine::Color color) {
    Engine::GameObject& object = Ui(key, parent, size, anchor, offset);
    Engine::Text& text = UiText(object, fontSize, color);
    // The text itself is not set here: the component holds the key, and the label's words come
    // from it.
    object.AddComponent<Localization::LocalizedString>().key = key;
    return text;
}

// With an icon of 80 the row is 340 wide: the icon covers 0 to 80 and the text 90 to 340, which
// leaves a gap of 10 and ends on the row's edge. Only the text is returned, since it is the part
// that changes with the amount.
Engine::Text& IconLabel(const std::string& name, Engine::GameObject& parent, Engine::Vec2 anchor, Engine::Vec2 offset,
                        const std::string& icon, float iconSize, float fontSize) {
    Engine::GameObject& row = Ui(name, parent, {iconSize + 260, iconSize}, anchor, offset);
    UiImage(Ui("Icon", row, {iconSize, iconSize}, {0, 0.5f}, {iconSize * 0.5f, 0}), icon);
    return UiText(Ui("Text", row, {250, iconSize}, {0, 0.5f}, {iconSize + 135, 0}), fontSize, {1, 1, 1, 1},
                  Engine::Text::Align::Left);
}

}  // namespace Quillon::Lustra::WindowKit

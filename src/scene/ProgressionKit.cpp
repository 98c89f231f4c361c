/*
 * Assembles a row of seven stones and a button with an icon and a text from the SceneKit and
 * WindowKit builders. The scene creates the objects, and callers get references or pointers to
 * them for later changes.
 */
#include "scene/ProgressionKit.h"

#include "scene/WindowKit.h"

namespace Quillon::Lustra::ProgressionKit {

using namespace SceneKit;

namespace {
constexpr float kStoneStep = 124;
}  // namespace

// Stone `k` stands at (k - 3) * 124: stone 0 at -372, stone 3 in the middle, stone 6 at 372. Each
// field is as wide as the step, so neighbours touch without overlapping.
StoneRow Stones(const std::string& name, Engine::GameObject& parent, float y) {
    Engine::GameObject& row = Ui(name, parent, {7 * kStoneStep, 150}, {0.5f, 1}, {0, y});
    StoneRow stones;
    const WindowKit::Row places{7, kStoneStep};
    for (int k = 0; k < 7; ++k) {
        const float x = places.At(k);
        Engine::GameObject& field = Ui("stone" + std::to_string(k), row, {kStoneStep, 150}, {0.5f, 0.5f}, {x, 0});
        UiImage(Ui("Icon", field, {84, 84}, {0.5f, 1}, {0, -44}), "icon_stone" + std::to_string(k));
        Engine::Text& count = UiText(Ui("Text", field, {kStoneStep, 52}, {0.5f, 0}, {0, 30}), 40);
        count.bold = true;
        stones.fields[static_cast<size_t>(k)] = &field;
        stones.counts[static_cast<size_t>(k)] = &count;
    }
    return stones;
}

Engine::GameObject& LabelledButton(const std::string& name, Engine::GameObject& parent, Engine::Vec2 offset,
                                   const std::string& picture, const std::string& icon, const std::string& key,
                                   Handler handler) {
    Engine::GameObject& button =
        WindowKit::PictureButton(name, parent, WindowKit::kMainButton, {0.5f, 0}, offset, picture, std::move(handler));
    UiImage(Ui("Icon", button, {84, 84}, {0, 0.5f}, {62, 4}), icon);
    // The shift of 44 makes room for the icon, so the text is centred beside it and not on the
    // whole button.
    WindowKit::KeyLabel(key, button, {300, 90}, {0.5f, 0.5f}, {44, 4}, 44);
    return button;
}

}  // namespace Quillon::Lustra::ProgressionKit

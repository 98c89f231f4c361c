#pragma once
#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace Engine {

class Button;
class GameObject;

// The one pointer (mouse or finger). Events are queued by the backend or the driver and handled once per
// frame: a press lands on the front-most shown button, else on the front-most board piece under it.
class Input {
public:
    void PointerDown(Vec2 screen);
    void PointerMove(Vec2 screen);
    void PointerUp(Vec2 screen);
    void Process();

    Vec2 mousePosition() const { return position; }
    bool held() const { return down; }
    // Grows with every pointer event handled and every button clicked: the player is doing something.
    uint64_t activity() const { return handled + clicks; }
    // Clicks a button through the same checks a click has. False when it is not shown or not interactable.
    static bool Click(Button& button);
    static bool IsClickable(const Button& button);
    // Whether a press at the button's centre would land on it: no window or other button covers it there.
    bool IsInFront(const Button& button) const;

private:
    enum class Kind { Down, Move, Up };
    struct Event {
        Kind kind;
        Vec2 screen;
    };
    void Press(Vec2 screen);
    void Release(Vec2 screen);
    GameObject* FrontMostUi(Vec2 screen) const;
    static Button* ButtonOf(GameObject* front);
    Button* ButtonAt(Vec2 screen) const;
    GameObject* PieceAt(Vec2 screen) const;

    std::vector<Event> queue;
    uint64_t handled = 0;
    static inline uint64_t clicks = 0;  // a click may come without a pointer (the automation driver's press)
    Vec2 position;
    bool down = false;
    Button* pressedButton = nullptr;
    GameObject* pressedPiece = nullptr;
};

}  // namespace Engine

#pragma once
#include "platform/GameObject.h"

namespace Quillon::Lustra {

// Arranges its object's children in a column from the top and shows one page of them at a time.
class ListLayout : public Engine::Behaviour {
public:
    float spacing = 100;  // canvas units from one row to the next
    int visibleRows = 1;  // rows on one page
    int first = 0;        // the row shown at the top
    // Page buttons shown only while there is a page that way to turn to; none: always shown.
    Engine::GameObject* upButton = nullptr;
    Engine::GameObject* downButton = nullptr;

    void ScrollTo(int row);
    void PageUp();
    void PageDown();

private:
    void Arrange();
};

}  // namespace Quillon::Lustra

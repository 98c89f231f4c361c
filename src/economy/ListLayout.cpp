/*
 * Pages through a column: scrolling clamps the first row, then places the rows and hides those
 * outside the page.
 */
#include "economy/ListLayout.h"

#include <algorithm>

namespace Quillon::Lustra {

void ListLayout::ScrollTo(int row) {
    // The last page stays full: 10 rows with 4 visible stop at first row 6, and shorter lists stay
    // at 0.
    const int lastFirst = std::max(0, static_cast<int>(gameObject().childCount()) - visibleRows);
    first = std::clamp(row, 0, lastFirst);
    Arrange();
}

void ListLayout::PageUp() { ScrollTo(first - visibleRows); }
void ListLayout::PageDown() { ScrollTo(first + visibleRows); }

void ListLayout::Arrange() {
    const auto& rows = gameObject().children();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        Engine::GameObject& row = *rows[static_cast<size_t>(i)];
        row.localPosition.y = -spacing * static_cast<float>(i - first);
        row.SetActive(i >= first && i < first + visibleRows);
    }
    if (upButton) upButton->SetActive(first > 0);
    if (downButton) downButton->SetActive(first + visibleRows < static_cast<int>(rows.size()));
}

}  // namespace Quillon::Lustra

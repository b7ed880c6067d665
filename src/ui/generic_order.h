// ui/generic_order.h — how the grid's generic sort compares two cells, for a reader that puts its
// rows in the order that sort would before they reach a grid.
#pragma once

#include <string>

namespace ui {

// A cell's text as the generic sort compares it: a number when the whole text is one (blanks
// around allowed, read by the C library's parser), else text.
struct GenericSortCell {
    const std::string* text = nullptr;
    bool isNumber = false;
    double value = 0;
};

GenericSortCell GenericSortCellOf(const std::string& text);

// -1, 0 or 1: two numbers by their values, anything else by the texts' bytes.
inline int CompareGenericSortCells(const GenericSortCell& a, const GenericSortCell& b) {
    if (a.isNumber && b.isNumber) return a.value < b.value ? -1 : (a.value > b.value ? 1 : 0);
    const int cmp = a.text->compare(*b.text);
    return cmp < 0 ? -1 : (cmp == 0 ? 0 : 1);
}

}  // namespace ui

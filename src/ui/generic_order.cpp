/*
 * Decides whether a cell's text counts as a number, ahead of any comparison.
 */
#include "ui/generic_order.h"

#include <cstdlib>

namespace ui {

GenericSortCell GenericSortCellOf(const std::string& text) {
    // The cell keeps only a pointer, so text must outlive it.
    GenericSortCell cell{&text, false, 0};
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) return cell;
    const char* begin = text.c_str() + start;
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end == begin) return cell;
    while (*end == ' ') ++end;
    // Leftovers make it text: "12 kg" stops at the k.
    if (*end != '\0') return cell;
    cell.isNumber = true;
    cell.value = value;
    return cell;
}

}  // namespace ui

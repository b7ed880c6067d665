// norms/frmbcde_parts.h — what the sources of the supplementary editor share: the grid heads, the
// reading of codes from cells and boxes, and the number texts of its lists. Internal to frmbcde.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/grid.h"

namespace norms::bcde {

// Head, width and alignment of one column; the head cell centred.
void Head(ui::Grid& grid, int col, std::string_view head, ui::Twips width, ui::Alignment alignment);
// A code read from text: its leading number to the nearest whole number, halves to the even
// neighbour, as a 16-bit integer (a Failure outside that range).
std::int16_t Code(std::string_view text);
// The grid cut back to its head row and one empty row.
void CutBack(ui::Grid& grid);
// The message of two parts: the first text, CR LF, CR LF, the second.
std::string TwoParts(std::string_view first, std::string_view second);

}  // namespace norms::bcde

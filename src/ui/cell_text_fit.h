// ui/cell_text_fit.h — what a cell does with a text wider than its room, one rule for the screen's
// grids, the printed page and the RTF export:
//   a number shrinks until it fits, since cut it would read as another number ("50000.00" as
//   "50000.0"): on paper to whatever size its cell needs, on screen down to kLeastScreenTextSize;
//   any other text wraps where its cell wraps, else it is cut (a printed cell first shrinks it
//   down to kSmallestCellTextSize, a grid's head down to kLeastScreenTextSize).
// Under the general alignment a number stands right and a text left.
#pragma once

#include <algorithm>
#include <string_view>

#include "base/number_forms.h"
#include "ui/types.h"

namespace ui {

enum class TextOverflow { Shrink, WrapOrCut };
inline TextOverflow OverflowOf(std::string_view text) {
    return base::IsShownNumberText(text) ? TextOverflow::Shrink : TextOverflow::WrapOrCut;
}

// The least size (points) a text shrinks to; below it what does not fit is cut. A printed number
// is not held to it.
inline constexpr double kSmallestCellTextSize = 4;

// The least size (points) a text made smaller to fit its place is drawn in on the screen: 7 pt,
// about 9 pixels at 96 dpi, where a Chinese character still reads stroke by stroke (at 4 pt, 5
// pixels, "其他直接费" is a grey smear). What does not fit at it is given more room where its place
// can grow (a row of tabs shares its width by what the captions need, a status panel takes from
// the bar's spring, a head wraps and its row grows), else it is cut and shows whole as its tip.
inline constexpr double kLeastScreenTextSize = 7;

// The alignment a cell's text is drawn with: the general alignment resolved by the text's kind.
inline Alignment ShownAlignment(Alignment align, std::string_view text) {
    if (align != AlignGeneral) return align;
    return base::IsShownNumberText(text) ? AlignRightCenter : AlignLeftCenter;
}

// The size a text of `own` points is drawn at in its room: its own while fits(own); else half a
// point at a time down to the first size that fits, never below `least`, where it is cut.
template <class Fits>
double ShrunkTextSize(double own, Fits fits, double least = kSmallestCellTextSize) {
    constexpr double kStep = 0.5;
    double size = own;
    while (!fits(size) && size > least) size = std::max(least, size - kStep);
    return size;
}

}  // namespace ui

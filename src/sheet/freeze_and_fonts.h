// sheet/freeze_and_fonts.h — two display commands at the sheet's current cell: "表格列冻结" keeps
// the rows and columns up to the current cell in view, and "单元格加粗", "单元格斜体" and
// "单元格颜色" switch the current cell's bold face, italic face and highlight on and off. Neither
// changes a cell's text or marks the project changed.
#pragma once

#include "ui/types.h"

namespace core {
class QfroadApp;
}

namespace sheet {

// The highlight of "单元格颜色".
inline constexpr ui::Colour kCellHighlight = ui::Rgb(225, 225, 255);

// Checked: unfreezes. Unchecked: freezes the rows from 1 and the scrollable columns through the
// current cell. The check mark is the only record. A failure ends it silently.
void menubgldj_Click(core::QfroadApp& app);
// Index 0 bold, 1 italic, 2 highlight, of the current cell only; any other index does nothing. A
// failure ends it silently.
void menudygzt_Click(core::QfroadApp& app, int index);

void BindFreezeAndFonts(core::QfroadApp& app);

}  // namespace sheet

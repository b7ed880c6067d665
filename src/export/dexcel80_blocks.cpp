// export/dexcel80_blocks.cpp — the worksheet forms of the multi-section summaries 01-1 and 02-1
// (the other tables of dexcel80 take the frame alone until their own forms are built).
//
//   01-1  A4:A5 … D4:D5 | E4:I4 the amount head over the scopes and 合计 | J4:J5 K4:K5 L4:L5
//   02-1  A4:A5 … D4:D5 | E4:N4 "编    制    范    围" over the ten scope names
//   row 2: the project line at the left, the table number at the right
#include "export/export_frame.h"

namespace exports {

namespace {

using ui::StyleArea;

void Block011(Frame& f) {
    f.PageConvention(ui::Orientation::Landscape, "$1:$5");
    f.Widths({{1, 5.5}, {2, 29.75}, {3, 6.75}, {4, 7}, {5, 10}, {6, 10}, {7, 10}, {8, 10}, {9, 11}, {10, 7}, {11, 7},
              {12, 10}});
    f.Title("A1:L1");
    f.Centre(StyleArea::Rows(4, 4));
    f.Centre(StyleArea::Columns(1, 1));
    f.Centre(StyleArea::Columns(3, 11));
    f.Centre(StyleArea::Cells("B4:B5"));
    f.FontSize(2, 1, f.rows + 5, 12, 8);
}

void Block021(Frame& f) {
    f.PageConvention(ui::Orientation::Landscape, "$1:$5");
    f.Widths({{1, 5.5}, {2, 18}, {3, 6.75}, {4, 8}});
    f.ws.SetColumnWidth(5, 14, 7.5);
    f.Title("A1:N1");
    f.Centre(StyleArea::Rows(4, 4));
    f.Centre(StyleArea::Columns(1, 1));
    f.Centre(StyleArea::Columns(3, 14));
    f.Centre(StyleArea::Cells("B4:B5"));
    f.FontSize(2, 1, f.rows + 5, 14, 8);
}

}  // namespace

void HeadPreparation80(Frame& f) {
    if (f.code != 35 && f.code != 36) return;
    for (int c = 1; c <= 4; ++c) f.Merge(4, c, 5, c);
    if (f.code == 35) {
        f.Merge("E4:I4");
        f.Merge("J4:J5");
        f.Merge("K4:K5");
        f.Merge("L4:L5");
        f.Label("L2", "01-1表");
    } else {
        f.Merge("E4:N4");
        f.Label("N2", "02-1表");
    }
}

void Block80(Frame& f) {
    switch (f.code) {
        case 35: Block011(f); break;
        case 36: Block021(f); break;
        default: break;
    }
}

}  // namespace exports

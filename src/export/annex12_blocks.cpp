// export/annex12_blocks.cpp — the worksheet form of 附12 by its layout variant: the head joined
// before the copy, the page, widths, borders, the title at 16 points, the bold rows of variants 0 to
// 2 and the joined item rows of variant 4.
//
//   V 0-2  landscape, A4:A5 joined, every second body row from row 7 bold (B also italic)
//   V 3    portrait, A4:A5 … D4:D5, E4:K4 "单价构成" over the parts, L4:L5
//   V 4    portrait, A3:A5 … D3:D5, E3:J3 "单价构成", borders from row 3, an item's rows joined in
//          columns A to D
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "export/cell_writer/cell_writer.h"
#include "export/export_frame.h"
#include "ui/grid.h"

namespace exports {

namespace {

using ui::HAlign;
using ui::StyleArea;
using ui::VAlign;

double Variant(const Frame& f) { return base::LenientNumber(f.window.VariantText()); }

void LeftCentred(Frame& f, std::string_view address) {
    f.Merge(address);
    f.ws.SetHorizontal(StyleArea::Cells(address), HAlign::Left);
    f.ws.SetVertical(StyleArea::Cells(address), VAlign::Centre);
}

// The end of the item that begins at grid row i: the next row that starts an item or is empty, the
// grid's row count when none does.
int ItemEnd(const Frame& f, int i) {
    for (int j = i + 1; j < f.rows; ++j) {
        const bool numbered = !base::text::Trim(f.grid.TextMatrix(j, 0)).empty();
        const bool empty = !numbered && base::text::Trim(f.grid.TextMatrix(j, 4)).empty();
        if (numbered || empty) return j;
    }
    return f.rows;
}

}  // namespace

void HeadPreparationAnnex12(Frame& f) {
    const double v = Variant(f);
    if (v == 0 || v == 1 || v == 2) {
        f.Merge("A4:A5");
    } else if (v == 3) {
        for (const char* range : {"A4:A5", "B4:B5", "C4:C5", "D4:D5", "E4:K4", "L4:L5"}) f.Merge(range);
    } else if (v == 4) {
        for (const char* range : {"A3:A5", "B3:B5", "C3:C5", "D3:D5", "E3:J3"}) f.Merge(range);
        for (int c = 0; c <= 3; ++c) f.GridText(3, c + 1, 0, c);
        f.Label("E3", "单价构成");
    }
}

void BlockAnnex12(Frame& f) {
    const double v = Variant(f);
    const int last = f.cols - 1;  // the last worksheet column: the grid's last column stays out
    f.PageConvention(v < 3 ? ui::Orientation::Landscape : ui::Orientation::Portrait, "$1:$5");
    if (v == 0 || v == 1 || v == 2) {
        f.Widths({{1, 8}, {2, 23}, {3, 17}, {4, 17}, {5, 17}, {6, 17}, {7, 17}});
    } else if (v == 3 || v == 4) {
        f.Widths({{1, 6}, {2, 15}, {3, 4}, {4, 5.25}});
        if (last >= 5) f.ws.SetColumnWidth(5, last, v == 3 ? 5.25 : 6.75);
    }
    LeftCentred(f, "A2:B2");
    if (v != 4) {
        LeftCentred(f, "A3:B3");
    } else {
        f.Centre(StyleArea::Rows(3, 3));
    }
    f.Centre(StyleArea::Rows(4, 4));
    if (last >= 1) f.Centre(StyleArea::Columns(1, last));
    f.ws.SetWrap(StyleArea::Rows(3, 3), true);
    f.Borders(v == 4 ? 3 : 4, 1, f.rows + 3, last);
    f.Title(ui::RangeAddress({1, 1, 1, last}), 16);
    f.ws.SetText(1, 1, base::text::Trim(f.window.ReportTitle()));
    if (v < 3) {
        for (int r = 7; r <= f.rows + 3; r += 2) {
            f.ws.SetBold(StyleArea::Cells(Frame::Rect(r, 2, r, 2)), true);
            f.ws.SetItalic(StyleArea::Cells(Frame::Rect(r, 2, r, 2)), true);
            f.ws.SetBold(StyleArea::Cells(Frame::Rect(r, 3, r, 7)), true);
        }
    }
    if (v == 4) {
        for (int i = 1; i <= f.rows - 1; ++i) {
            const int j = ItemEnd(f, i);
            if (j - i == 1) continue;
            for (int c = 1; c <= 4; ++c) f.Merge(i + 4, c, j + 3, c);
        }
    }
    f.ws.SetWrap(StyleArea::Rows(4, 4), true);
    f.FontSize(2, 1, f.rows + 5, last, 8);
    if (v == 4) f.ws.SetWrap(StyleArea::Cells(Frame::Rect(2, 1, f.rows + 5, last)), true);
}

}  // namespace exports

// export/resource_blocks.cpp — the worksheet forms of the price analyses 附13, 附19 and 附24 (two
// head rows, joined before the copy) and of the resource lists 附21, 附23, 附26 and 附27 (one head
// row, the table number in row 3).
//
//   附13  A4:A5 … D4:D5, E4:H4 "可变费用(元)" over the four parts
//   附19  rows 3 to 5: "台    班    价    格" over C:I, borders from row 3, 20 points high
//   附24  A3:B3 the header text, E4:G4 "价  格" over the three parts
//   附21  a double outline round the table, the note in the row below it
#include <string>

#include "base/text.h"
#include "export/export_frame.h"
#include "ui/grid.h"

namespace exports {

namespace {

using ui::HAlign;
using ui::Orientation;
using ui::StyleArea;
using ui::VAlign;

void Align(Frame& f, int first, int last, HAlign align) {
    const StyleArea columns = StyleArea::Columns(first, last);
    f.ws.SetHorizontal(columns, align);
    f.ws.SetVertical(columns, VAlign::Centre);
}

// ---- 附13, 附19, 附24 ----

void Block13(Frame& f) {
    f.PageConvention(Orientation::Portrait, "$1:$5");
    f.Widths({{1, 4}, {2, 25}, {3, 9}, {4, 9}});
    f.ws.SetColumnWidth(5, 8, 7);
    f.Title("A1:H1");
    f.Centre(StyleArea::Rows(4, 4));
    Align(f, 1, 1, HAlign::Centre);
    Align(f, 2, 2, HAlign::Left);
    Align(f, 3, 8, HAlign::Centre);
    f.FontSize(2, 1, f.rows + 5, 8, 9);
}

void Block19(Frame& f) {
    f.PageConvention(Orientation::Portrait, "$1:$5");
    f.Widths({{1, 4}, {2, 18}});
    f.ws.SetColumnWidth(3, 9, 6.5);
    f.Widths({{10, 7}});
    f.Label("A3", "序号");
    f.Label("B3", "机械型号名称");
    f.Label("C3", "台    班    价    格");
    f.Label("J3", "消耗数量");
    f.Title("A1:J1");
    Align(f, 1, 1, HAlign::Centre);
    Align(f, 2, 2, HAlign::Left);
    Align(f, 3, 10, HAlign::Centre);
    f.Centre(StyleArea::Cells("A3:J5"));
    f.FontSize(2, 1, f.rows + 5, 10, 9);
    f.ws.SetRowHeight(2, f.rows + 5, 20);
}

void Block24(Frame& f) {
    f.PageConvention(Orientation::Portrait, "$1:$5");
    f.Widths({{1, 5}, {2, 19.5}, {3, 6}, {4, 9}, {5, 10}, {6, 9}, {7, 8}, {8, 9}});
    f.Title("A1:H1");
    f.Centre(StyleArea::Rows(4, 4));
    Align(f, 1, 1, HAlign::Centre);
    Align(f, 2, 2, HAlign::Left);
    Align(f, 3, 8, HAlign::Centre);
    f.Centre(StyleArea::Cells("B4:B5"));
    f.FontSize(2, 1, f.rows + 5, 8, 9);
    f.ws.SetWrap(StyleArea::Cells("E4:E6"), true);
}

// ---- 附21, 附23, 附26, 附27 ----

void Block21(Frame& f) {
    f.PageConvention(Orientation::Portrait, "$1:$4");
    f.ws.PageSetup().centerHorizontally = true;
    f.Widths({{1, 28}, {2, 12}, {3, 15}, {4, 17}});
    f.Title("A1:D1");
    Align(f, 1, 1, HAlign::Left);
    Align(f, 2, 4, HAlign::Centre);
    f.Centre(StyleArea::Rows(4, 4));
    const int last = f.rows + 3;
    // The outer edges doubled, left, top, bottom and right; the inner lines stay thin.
    f.ws.SetBorder(StyleArea::Cells(Frame::Rect(4, 1, last, 1)), ui::BorderEdge::Left, ui::BorderLine::Double);
    f.ws.SetBorder(StyleArea::Cells(Frame::Rect(4, 1, 4, 4)), ui::BorderEdge::Top, ui::BorderLine::Double);
    f.ws.SetBorder(StyleArea::Cells(Frame::Rect(last, 1, last, 4)), ui::BorderEdge::Bottom, ui::BorderLine::Double);
    f.ws.SetBorder(StyleArea::Cells(Frame::Rect(4, 4, last, 4)), ui::BorderEdge::Right, ui::BorderLine::Double);
    f.Merge(last + 1, 1, last + 1, 4);
    f.ws.SetText(last + 1, 1, "注：承包人在填写此表时请仔细阅读本合同专用条款70.1款有关部分。");
    f.ws.SetRowHeight(2, f.rows + 5, 20);
    f.FontSize(2, 1, f.rows + 5, 4, 9);
}

void Block23(Frame& f) {
    f.PageConvention(Orientation::Portrait, "$1:$4");
    f.Widths({{1, 6}, {2, 25}, {3, 8}, {4, 11}, {5, 10}, {6, 11}, {7, 7}});
    f.Title("A1:G1");
    Align(f, 1, 1, HAlign::Centre);
    Align(f, 2, 2, HAlign::Left);
    Align(f, 3, 3, HAlign::Centre);
    Align(f, 4, 7, HAlign::Right);
    f.Centre(StyleArea::Rows(4, 4));
    f.Label("G3", "附表23");
    f.ws.SetRowHeight(2, f.rows + 5, 20);
    f.FontSize(2, 1, f.rows + 5, 7, 9);
}

void Block26(Frame& f) {
    f.PageConvention(Orientation::Portrait, "$1:$4");
    f.Widths({{1, 8}, {2, 25}, {3, 9}, {4, 12}, {5, 11}, {6, 12}});
    f.Title("A1:F1");
    Align(f, 1, 1, HAlign::Centre);
    Align(f, 2, 2, HAlign::Left);
    Align(f, 3, 6, HAlign::Centre);
    f.Centre(StyleArea::Rows(4, 4));
    f.Label("F3", "附表26");
    f.ws.SetRowHeight(2, f.rows + 5, 20);
    f.FontSize(2, 1, f.rows + 5, 6, 9);
}

void Block27(Frame& f) {
    f.PageConvention(Orientation::Portrait, "$1:$4");
    f.Widths({{1, 6}, {2, 7}, {3, 24}, {4, 9}, {5, 10}, {6, 9}, {7, 11}});
    f.Title("A1:G1");
    Align(f, 1, 2, HAlign::Centre);
    Align(f, 3, 3, HAlign::Left);
    Align(f, 4, 7, HAlign::Centre);
    f.Centre(StyleArea::Rows(4, 4));
    f.Label("G3", "附表27");
    f.ws.SetRowHeight(2, f.rows + 5, 20);
    f.FontSize(2, 1, f.rows + 5, 7, 9);
}

}  // namespace

bool ResourceHeadPreparation(Frame& f) {
    const char* const* ranges = nullptr;
    static const char* const k13[] = {"A4:A5", "B4:B5", "C4:C5", "D4:D5", "E4:H4", nullptr};
    static const char* const k19[] = {"A3:A5", "B3:B5", "C3:I3", "C4:C5", "D4:D5", "E4:H4", "I4:I5", "J3:J5", nullptr};
    static const char* const k24[] = {"A3:B3", "A4:A5", "B4:B5", "C4:C5", "D4:D5", "E4:G4", "H4:H5", nullptr};
    switch (f.code) {
        case 40: ranges = k13; break;
        case 49: ranges = k19; break;
        case 54: ranges = k24; break;
        default: return false;
    }
    for (; *ranges != nullptr; ++ranges) f.Merge(*ranges);
    return true;
}

bool ResourceBlock(Frame& f) {
    switch (f.code) {
        case 40: Block13(f); return true;
        case 49: Block19(f); return true;
        case 54: Block24(f); return true;
        case 51: Block21(f); return true;
        case 53: Block23(f); return true;
        case 56: Block26(f); return true;
        case 57: Block27(f); return true;
        default: return false;
    }
}

}  // namespace exports

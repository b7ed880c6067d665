// export/annex_blocks.cpp — the worksheet forms of the bill-of-quantities annexes 附02, 附05, 附09,
// 附10 and 附10-1 to 附10-3 (portrait, one head row on row 4), and of the wide annexes 附04, 附06
// and 附11 (landscape).
//
//   附02   the six summary rows with B and C joined, 30 points high, 14 points
//   附04   the project lines written by the block, title at 16 points
//   附06   widths by layout variant, "货币单位：人民币元" in L3:M3
//   附11   rows 4 to 8 a five-row head built over the grid's one caption row on row 8
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "export/export_frame.h"
#include "ui/grid.h"

namespace exports {

namespace {

using ui::HAlign;
using ui::Orientation;
using ui::StyleArea;
using ui::VAlign;

// ---- 附02, 附05, 附09, 附10, 附10-1 to 附10-3 ----

void Summary02HeadMerges(Frame& f) {
    const int r = f.rows;
    if (r - 6 > 0) {
        for (int i = r - 6; i <= r - 1; ++i) {
            const StyleArea pair = StyleArea::Cells(Frame::Rect(i + 4, 2, i + 4, 3));
            f.ws.SetHorizontal(pair, HAlign::Centre);
            f.ws.SetVertical(pair, VAlign::Centre);
            f.Merge(i + 4, 2, i + 4, 3);
        }
    } else {
        for (int row = 12; row <= 17; ++row) f.Merge(row, 2, row, 3);
    }
}

void Block02(Frame& f) {
    f.PageConvention(Orientation::Portrait, "$1:$4");
    f.Widths({{1, 8}, {2, 13}, {3, 39.5}, {4, 18}});
    f.ws.SetWrap(StyleArea::Cells("C16"), true);
    f.Title("A1:D1");
    f.Centre(StyleArea::Rows(4, 4));
    f.CentreColumns({1, 2, 4});
    f.ws.SetRowHeight(2, f.rows + 5, 30);
    f.FontSize(3, 1, f.rows + 5, 4, 14);
}

void Block05(Frame& f) {
    f.PageConvention(Orientation::Portrait, "$1:$4");
    f.Widths({{1, 5}, {2, 4}, {3, 4}, {4, 4}, {5, 32}, {6, 5.75}, {7, 6.5}, {8, 6.5}, {9, 7.5}});
    f.Title("A1:I1");
    f.Centre(StyleArea::Rows(4, 4));
    f.CentreColumns({1, 2, 3, 4, 6});
    f.FontSize(2, 1, f.rows + 5, 12, 8);
}

void Block09(Frame& f) {
    f.PageConvention(Orientation::Portrait, "$1:$4");
    f.Widths({{1, 13}, {2, 13}, {3, 36}, {4, 13}});
    f.Title("A1:D1");
    f.Centre(StyleArea::Rows(4, 4));
    f.CentreColumns({1, 2, 3, 4});
    f.FontSize(2, 1, f.rows + 5, 4, 9);
}

void Block10(Frame& f) {
    f.PageConvention(Orientation::Portrait, "$1:$4");
    f.Widths({{1, 54}, {2, 25.5}});
    // The title is centred only after column A: the names stay left below the head.
    const StyleArea title = StyleArea::Cells("A1:B1");
    f.Merge("A1:B1");
    f.ws.SetFontName(title, base::text::Trim(f.setup.titleFont));
    if (f.setup.titleBold) f.ws.SetBold(title, true);
    f.ws.SetFontSize(title, 20);
    f.ws.SetHorizontal(StyleArea::Columns(1, 1), HAlign::Left);
    f.ws.SetVertical(StyleArea::Columns(1, 1), VAlign::Centre);
    f.CentreColumns({2});
    f.Centre(StyleArea::Rows(4, 4));
    f.Centre(title);
    f.FontSize(2, 1, f.rows + 5, 12, 9);
}

// 附10-1 and 附10-3 (five columns), 附10-2 (six).
void Block10Part(Frame& f) {
    f.PageConvention(Orientation::Portrait, "$1:$4");
    const int last = f.code == 45 ? 6 : 5;
    if (f.code == 45) {
        f.Widths({{1, 10}, {2, 20}, {3, 11}, {4, 12}, {5, 12}, {6, 12}});
    } else {
        f.Widths({{1, 10}, {2, 28}, {3, 13}, {4, 13}, {5, 13}});
    }
    f.Title(ui::RangeAddress({1, 1, 1, last}));
    f.Centre(StyleArea::Columns(1, last));
    f.Merge("A3:B3");
    f.ws.SetRowHeight(2, f.rows + 5, 20);
    f.FontSize(2, 1, f.rows + 5, 6, 9);
}

// ---- 附04, 附06, 附11 ----

void Block04(Frame& f) {
    const core::ProjectProperties& p = f.state.properties;
    f.PageConvention(Orientation::Landscape, "$1:$4");
    f.Widths({{1, 4}, {2, 4}, {3, 4}, {4, 32}, {5, 20}, {6, 8}, {7, 8}, {8, 12}, {9, 11}, {10, 8}});
    f.HeaderLine("A2:D2", "建设项目名称：" + p.ProjectName);
    f.HeaderLine("A3:D3", "编 制  范 围：" + p.CompileScope);
    f.Centre(StyleArea::Rows(4, 4));
    f.CentreColumns({1, 2, 3, 5, 6, 7, 8, 9, 10});
    f.ws.SetWrap(StyleArea::Rows(3, 3), true);
    f.Title("A1:J1", 16);
    f.ws.SetWrap(StyleArea::Rows(4, 4), true);
    f.FontSize(2, 1, f.rows + 5, 10, 8);
}

void Block06(Frame& f) {
    f.PageConvention(Orientation::Landscape, "$1:$4");
    const double variant = base::LenientNumber(f.window.VariantText());
    if (variant == 0 || variant == 1) {
        f.Widths({{1, 7}, {2, 23.5}, {3, 5}, {4, 7}, {5, 7}, {6, 8}, {7, 8}, {8, 8.5}, {9, 8.5}, {10, 8}, {11, 6.5},
                  {12, 9}, {13, 8}});
    } else if (variant == 2) {
        f.Widths({{1, 8}, {2, 30}, {3, 7}, {4, 7}, {5, 9}, {6, 10}, {7, 10}, {8, 10}, {9, 10}, {10, 0}, {11, 0},
                  {12, 0}, {13, 13}});
    }
    f.Merge("L3:M3");
    f.ws.SetHorizontal(StyleArea::Cells("L3:M3"), HAlign::Right);
    f.ws.SetVertical(StyleArea::Cells("L3:M3"), VAlign::Centre);
    f.Label("L3", "货币单位：人民币元");
    f.Title("A1:M1");
    f.Centre(StyleArea::Rows(4, 4));
    f.CentreColumns({1, 3});
    f.FontSize(2, 1, f.rows + 5, 13, 9);
}

// Merges the range so that it shows a value it holds: when its first cell is empty, the first value
// of the range in reading order is copied there (a caption below the first row shows as the
// range's text, as the spreadsheet shows it).
void MergeShowingValue(Frame& f, std::string_view address) {
    const ui::SheetRange range = ui::RangeAt(address);
    if (f.ws.Cell(range.firstRow, range.firstCol).kind == ui::CellKind::Empty) {
        for (int r = range.firstRow; r <= range.lastRow; ++r)
            for (int c = range.firstCol; c <= range.lastCol; ++c) {
                const ui::CellView cell = f.ws.Cell(r, c);
                if (cell.kind == ui::CellKind::Empty) continue;
                if (cell.kind == ui::CellKind::Number) {
                    const std::string format(cell.numberFormat);
                    f.ws.SetNumber(range.firstRow, range.firstCol, cell.number, format);
                } else {
                    const std::string text(cell.text);
                    f.ws.SetText(range.firstRow, range.firstCol, text);
                }
                r = range.lastRow;
                break;
            }
    }
    f.ws.Merge(range);
}

void Block11(Frame& f) {
    f.PageConvention(Orientation::Landscape, "$1:$7");
    f.Widths({{1, 5}, {2, 11.5}});
    f.ws.SetColumnWidth(3, 9, 5);
    f.Widths({{10, 6}});
    f.ws.SetColumnWidth(11, 16, 5);
    f.Widths({{17, 5.5}, {18, 5}, {19, 5}, {20, 6}});
    for (const char* range : {"A4:A8", "B4:B8", "C4:J4", "C5:C8", "D5:D8", "E5:E8", "F5:F8", "G5:G8", "H5:H8",
                              "I5:I8", "J5:J8", "K4:Q4", "K5:K8", "L5:P5", "L6:L8", "M7:M8", "N7:N8", "O7:O8",
                              "P7:P8", "Q5:Q8", "R4:T4", "R5:R8", "S5:S8", "T5:T8", "M6:P6"})
        MergeShowingValue(f, range);
    f.Label("C4", "其他直接费(%)");
    f.Label("K4", "现场经费(%)");
    f.Label("L5", "现场管理费");
    f.Label("M6", "其他单项费用");
    f.Label("R4", "间接费(%)");
    f.Title("A1:T1");
    f.Centre(StyleArea::Rows(4, 6));
    const StyleArea head = StyleArea::Cells("A4:T8");
    f.ws.SetWrap(head, true);
    f.ws.SetHorizontal(head, HAlign::Centre);
    f.CentreColumns({1});
    f.FontSize(2, 1, f.rows + 9, 20, 9);
    f.Borders(4, 1, f.rows + 7, 20);
}

}  // namespace

bool AnnexHeadPreparation(Frame& f) {
    if (f.code != 22) return false;
    Summary02HeadMerges(f);
    return true;
}

bool AnnexBlock(Frame& f) {
    switch (f.code) {
        case 22: Block02(f); return true;
        case 25: Block05(f); return true;
        case 29: Block09(f); return true;
        case 30: Block10(f); return true;
        case 44: case 45: case 46: Block10Part(f); return true;
        case 24: Block04(f); return true;
        case 26: Block06(f); return true;
        case 31: Block11(f); return true;
        default: return false;
    }
}

}  // namespace exports

// export/dexcel20_blocks.cpp — the worksheet forms of tables 01 to 07 and 09 to 12: head merges made
// before the copy, head texts, widths, the title, alignments, font sizes, heights, borders and the
// table number.
//
//   02   A4:A5 … D4:D5 | E4 "分    项    统    计" over the part columns | the loss pair last
//   03   rows 4 to 6 the composed head, row 7 the column numbers, the body from row 8
//   04   rows 4 to 8 the composed head, the body from row 9, borders A4:T31
//   09   A4:A5 … E4:E5, F4:J4, K4:K5, L4:M4, N4:O4, P4:P5
//   10   the cells of the grid's two head rows with equal texts joined
//   11   rows 4 to 6: three head rows, the exporter's captions in row 4
#include <algorithm>
#include <string>

#include "core/mod_pub_var.h"
#include "export/cell_writer/cell_writer.h"
#include "export/export_frame.h"
#include "ui/grid.h"

namespace exports {

namespace {

using ui::HAlign;
using ui::Orientation;
using ui::StyleArea;

// Lays out the worksheet of a numbered table in up to three steps, each choosing by f.code and
// doing nothing for a code it does not list: HeadMerges20 joins head cells, AfterCopy20 writes the
// captions of table 11, and Block20 sets page, widths, alignment, fonts and table number. The
// steps share no state but the Frame, so they have to agree on rows and columns: the head texts of
// tables 02 and 11 rely on joins made by HeadMerges20. Tables 03 and 04 join and fill their heads
// inside Block20. Worksheet rows and columns count from 1, grid ones from 0.
constexpr auto kLandscape = Orientation::Landscape;

// The last worksheet column of table 02: the grid's, at least the fifteen of one part group.
int Table02LastCol(const Frame& f) { return std::max(f.cols, 15); }

// Table 10: the cells of the two head rows with equal texts joined, down where a column's two texts
// are equal, across row 4 where neighbouring columns not joined down have equal texts.
void Table10HeadMerges(Frame& f) {
    // Both grid head rows are read below, so a grid with fewer than two rows gets no joins.
    if (f.rows < 2) return;
    // Marks the columns joined over rows 4 and 5; the second pass must pass them by, or a join
    // along row 4 would overlap one of these.
    std::vector<bool> down(static_cast<std::size_t>(f.cols), false);
    for (int c = 0; c < f.cols; ++c) {
        const std::string& top = f.grid.TextMatrix(0, c);
        // Two empty head cells are equal too, but are not joined.
        if (!top.empty() && top == f.grid.TextMatrix(1, c)) {
            down[static_cast<std::size_t>(c)] = true;
            f.Merge(4, c + 1, 5, c + 1);
        }
    }
    for (int c = 0; c < f.cols;) {
        // end runs to the last column of the same text. With equal texts in grid columns 7 and 8
        // it stops at 8, H4:I4 is joined and the search goes on at column 9. A column that is
        // empty or already joined down leaves end at c and is stepped over alone.
        int end = c;
        const std::string& text = f.grid.TextMatrix(0, c);
        if (!down[static_cast<std::size_t>(c)] && !text.empty())
            while (end + 1 < f.cols && !down[static_cast<std::size_t>(end + 1)] && f.grid.TextMatrix(0, end + 1) == text)
                ++end;
        if (end > c) f.Merge(4, c + 1, 4, end + 1);
        c = end + 1;
    }
}

void Block01(Frame& f) {
    f.PageConvention(kLandscape, "$1:$4");
    f.Widths({{1, 5.5}, {2, 5}, {3, 5}, {4, 29.75}, {5, 8}, {6, 12}, {7, 12}, {8, 12}, {9, 12}, {10, 12}});
    f.Title("A1:J1");
    f.ws.SetHorizontal(StyleArea::Columns(4, 4), HAlign::Left);
    f.ws.SetHorizontal(StyleArea::Columns(6, 9), HAlign::Right);
    f.ws.SetHorizontal(StyleArea::Columns(10, 10), HAlign::Left);
    for (int c : {1, 2, 3, 5}) f.ws.SetHorizontal(StyleArea::Columns(c, c), HAlign::Centre);
    f.ws.SetVertical(StyleArea::Columns(1, 10), ui::VAlign::Centre);
    // Comes after the column alignments, which also cover row 4: the head cells over the left and
    // right aligned columns are centred again here.
    f.Centre(StyleArea::Rows(4, 4));
    // The range starts at row 2 so that the title in row 1 keeps its own size; the other blocks do
    // the same.
    f.FontSize(2, 1, f.rows + 5, 10, 9);
    f.Label("J3", "01表");
}

void Block02(Frame& f) {
    // Must be the same last column HeadMerges20 uses, since the captions below go into the areas
    // it joined. With a grid of 12 columns it is 15: the parts take columns 5 to 13 and the loss
    // pair 14 and 15.
    const int last = Table02LastCol(f);
    f.PageConvention(kLandscape, "$1:$5");
    f.Widths({{1, 4.5}, {2, 18}, {3, 5}, {4, 7.5}});
    f.ws.SetColumnWidth(5, last - 2, 7);
    f.Widths({{last - 1, 7}, {last, 7.5}});
    f.Title(ui::RangeAddress({1, 1, 1, last}));
    f.Centre(StyleArea::Rows(4, 4));
    f.CentreColumns({1, 3});
    const StyleArea head = StyleArea::Cells(Frame::Rect(4, 1, 5, last));
    f.ws.SetWrap(head, true);
    f.Centre(head);
    f.FontSize(2, 1, f.rows + 5, last, 9);
    f.Borders(4, 1, f.rows + 4, last);
    f.ws.SetText(4, 1, "序号");
    f.ws.SetText(4, 2, "规格名称");
    f.ws.SetText(4, 3, "单位");
    f.ws.SetText(4, 4, "总数量");
    f.ws.SetText(4, 5, "分    项    统    计");
    // The first column of the loss pair is the top-left cell of its joined area.
    f.ws.SetText(4, last - 1, "场外运输损耗");
    f.ws.SetText(3, last, "02表");
}

void Block03(Frame& f) {
    // One width for each of the columns A to S, read with c - 1. The zeros in the second set fold
    // away columns 10, 11, 15 and 16 without shifting the others, so the joins and texts below
    // hold for both sets.
    static constexpr double kWidths[2][19] = {
        {5, 11, 4, 4.5, 6, 5.5, 5.5, 5.5, 6.5, 5.5, 5.5, 6, 6, 5, 5, 5, 5, 7.5, 6},
        {5, 15, 6, 6, 7, 7, 7, 7, 7, 0, 0, 7, 7, 7, 0, 0, 7, 8.5, 7},
    };
    const int set = f.state.identity.ProjectKind == 6 ? 1 : 0;
    f.PageConvention(kLandscape, "$1:$7");
    for (int c = 1; c <= 19; ++c) f.ws.SetColumnWidth(c, c, kWidths[set][c - 1]);
    f.Title("A1:S1");
    f.Centre(StyleArea::Rows(4, 7));
    f.CentreColumns({1, 3});
    const StyleArea head = StyleArea::Cells("A4:S6");
    f.ws.SetWrap(head, true);
    f.ws.SetHorizontal(head, HAlign::Centre);
    f.ws.SetRowHeight(6, 6, 28);
    f.FontSize(2, 1, f.rows + 10, 19, 8);
    // With the body starting on row 8, grid row 1 lies seven rows lower, and the last grid row,
    // rows - 1, on rows + 6. A grid of 20 rows is bordered down to row 26.
    f.Borders(4, 1, f.rows + 6, 19);
    // The head: merged first, each text into the top-left cell of its area.
    for (int c = 1; c <= 5; ++c) f.Merge(4, c, 6, c);
    f.Merge("F4:L4");
    f.Merge("F5:I5");
    for (int c = 10; c <= 12; ++c) f.Merge(5, c, 6, c);
    for (int c = 13; c <= 17; ++c) f.Merge(4, c, 6, c);
    f.Merge("R4:S4");
    f.Merge("R5:R6");
    f.Merge("S5:S6");
    // The single grid head row is spread over three worksheet rows: each text goes to the row
    // where its joined area begins, always one column to the right of its grid column. Grid
    // columns 0 to 4 and 12 to 16 start at row 4, 9 to 11 and 17 to 18 at row 5, and 5 to 8 stand
    // in row 6 under F5:I5.
    for (int c = 0; c <= 4; ++c) f.GridText(4, c + 1, 0, c);
    f.Label("F4", "直  接  工  程  费 （元）");
    f.Label("F5", "直  接  费");
    for (int c = 5; c <= 8; ++c) f.GridText(6, c + 1, 0, c);
    for (int c = 9; c <= 11; ++c) f.GridText(5, c + 1, 0, c);
    for (int c = 12; c <= 16; ++c) f.GridText(4, c + 1, 0, c);
    f.Label("R4", "建安工程费");
    f.GridText(5, 18, 0, 17);
    f.GridText(5, 19, 0, 18);
    // The numbering row: " 1" to " 19", numbers as typed input makes them.
    for (int c = 1; c <= 19; ++c) WriteGridText(f.ws, 7, c, " " + std::to_string(c));
    f.Label("S3", "03表");
}

void Block04(Frame& f) {
    f.PageConvention(kLandscape, "$1:$7");
    f.Widths({{1, 4.75}, {2, 11.5}});
    f.ws.SetColumnWidth(3, 9, 5);
    f.Widths({{10, 6}, {11, 5}, {12, 5}});
    f.ws.SetColumnWidth(13, 16, 5);
    f.Widths({{17, 6}, {18, 5}, {19, 5}, {20, 6}});
    f.Title("A1:T1");
    f.Centre(StyleArea::Rows(4, 6));
    f.CentreColumns({1});
    const StyleArea head = StyleArea::Cells("A4:T8");
    f.ws.SetWrap(head, true);
    f.ws.SetHorizontal(head, HAlign::Centre);
    f.ws.SetRowHeight(7, 7, 28);
    f.FontSize(2, 1, f.rows + 9, 20, 9);
    f.Borders(4, 1, 31, 20);
    f.Merge("A4:A8");
    f.Merge("B4:B8");
    f.Merge("C4:J4");
    f.Merge("K4:Q4");
    f.Merge("L5:P5");
    f.Merge("M6:P6");
    // M to P are the deepest level of the head, below M6:P6, so only rows 7 and 8 are left to
    // join.
    for (int c = 13; c <= 16; ++c) f.Merge(7, c, 8, c);
    f.Merge("R4:T4");
    // Rows 5 to 8 joined for every column from C to K and from Q on; L to P keep their finer split.
    for (int c = 3; c <= 20; ++c)
        if (c <= 11 || c >= 17) f.Merge(5, c, 8, c);
    f.GridText(4, 1, 0, 0);
    f.GridText(4, 2, 0, 1);
    f.Label("C4", "其  他  直  接  费  率（%）");
    // Here too grid column c goes to worksheet column c + 1, in the row where its area begins: row
    // 4 for the first two, row 5 for most, row 6 for grid column 11 and row 7 for 12 to 15. A
    // change to the joins above has to move these rows with it.
    for (int c = 2; c <= 9; ++c) f.GridText(5, c + 1, 0, c);
    f.Label("K4", "现  场  经  费（%）");
    f.GridText(5, 11, 0, 10);
    f.Label("L5", "现  场  管  理  费");
    f.GridText(6, 12, 0, 11);
    f.Label("M6", "其他单项费用");
    for (int c = 12; c <= 15; ++c) f.GridText(7, c + 1, 0, c);
    f.GridText(5, 17, 0, 16);
    f.Label("R4", "间 接 费（%）");
    for (int c = 17; c <= 19; ++c) f.GridText(5, c + 1, 0, c);
    f.Label("T3", "04表");
}

// Tables 05, 06, 07, 09 and 10, one family.
struct ListTable {
    // Selects the widths and the special cases in ListBlock, which reads this and not f.code; the
    // two are given the same number in Block20.
    std::int16_t code;
    const char* titleRows;
    const char* titleRange;
    // Only a view of the numbers: the array behind it lives as long as the call in Block20 that
    // builds the table, so ListBlock reads it at once and keeps nothing.
    std::initializer_list<int> centredColumns;  // besides the head rows
    int lastCol;                                // of the body font size; 0: the grid's Cols + 1
    bool rowHeight19;
    const char* numberCell;
    const char* number;
};

// Formats one list table from its description: the widths and the few exceptions depend on t.code,
// everything else comes from the fields. Columns are centred after the title and the head rows,
// and the font size is set from row 2 down.
void ListBlock(Frame& f, const ListTable& t) {
    f.PageConvention(kLandscape, t.titleRows);
    if (t.code == 9) f.ws.SetWrap(StyleArea::Rows(5, 5), true);
    if (t.code == 10) f.ws.SetWrap(StyleArea::Rows(4, 5), true);
    switch (t.code) {
        case 5: f.Widths({{1, 8}, {2, 30}, {3, 10}, {4, 10}, {5, 15}, {6, 15}, {7, 29}}); break;
        case 6: f.Widths({{1, 8}, {2, 45}, {3, 25}, {4, 21}, {5, 20}}); break;
        case 7:
            f.Widths({{1, 5}, {2, 21}, {3, 6}, {4, 6}, {5, 8}, {6, 11}, {7, 5}, {8, 21}, {9, 6}, {10, 6}, {11, 8}, {12, 11}});
            break;
        case 9:
            // Column C gets width 0 but keeps its place, so the later column numbers still match
            // the joins of HeadMerges20.
            f.Widths({{1, 3.5}, {2, 17}, {3, 0}, {4, 4.5}, {5, 5.5}, {6, 6}, {7, 10}, {8, 10}, {9, 10}, {10, 6}, {11, 6},
                      {12, 6}, {13, 6.5}, {14, 6}, {15, 6.5}, {16, 8.5}});
            break;
        case 10:
            f.Widths({{1, 3.5}, {2, 7}, {3, 12}, {4, 4.5}, {5, 5.5}, {6, 6}, {7, 6.5}, {8, 7}});
            // From column 9 on the columns come in pairs. The limit of cols - 1 keeps c + 1 inside
            // the grid: 12 columns give the pairs 9, 10 and 11, 12, while with 11 columns the
            // unpaired last one keeps its width.
            for (int c = 9; c <= f.cols - 1; c += 2) f.Widths({{c, 6}, {c + 1, 6.5}});
            break;
        default: break;
    }
    f.Title(t.titleRange);
    f.Centre(StyleArea::Rows(4, t.code == 9 || t.code == 10 ? 5 : 4));
    if (t.code == 10) {
        // Table 10 has as many columns as its grid, so its list of centred columns is empty and
        // unused; without the check an empty grid would ask for columns 1 to 0.
        if (f.cols > 0) f.Centre(StyleArea::Columns(1, f.cols));
    } else {
        for (int c : t.centredColumns) f.Centre(StyleArea::Columns(c, c));
    }
    f.FontSize(2, 1, f.rows + 5, t.lastCol > 0 ? t.lastCol : f.cols + 1, 9);
    if (t.rowHeight19) f.ws.SetRowHeight(2, f.rows + 5, 19);
    f.Label(t.numberCell, t.number);
}

void Block11(Frame& f) {
    f.PageConvention(kLandscape, "$1:$6");
    f.Widths({{1, 2.5}, {2, 3}, {3, 13}, {4, 5}, {5, 5}, {6, 5}});
    // The last pass sets columns 21 and 22; these are the same pairs HeadMerges20 joins in row 5.
    for (int c = 7; c <= 21; c += 2) f.Widths({{c, 3.5}, {c + 1, 4.5}});
    f.Widths({{23, 4}, {24, 5}});
    f.Title("A1:X1");
    f.Centre(StyleArea::Cells("C4:C6"));
    const StyleArea head = StyleArea::Cells("A4:X6");
    f.ws.SetWrap(head, true);
    f.Centre(head);
    f.Centre(StyleArea::Rows(4, 6));
    // Column 3 is left out, so its body cells are not centred; only its head cells are.
    f.CentreColumns({1, 2, 4, 5, 6});
    f.FontSize(2, 1, f.rows + 5, 24, 8);
    f.Label("X3", "11表");
}

void Block12(Frame& f) {
    f.PageConvention(kLandscape, "$1:$4");
    f.Widths({{1, 4}, {2, 19.5}, {3, 5}});
    // With five columns or more, D up to the last but one get this width; below that the range
    // would run backwards.
    if (f.cols - 1 >= 4) f.ws.SetColumnWidth(4, f.cols - 1, 7);
    f.Title("A1:P1");
    f.Centre(StyleArea::Cells("B4:B5"));
    f.Centre(StyleArea::Rows(4, 5));
    if (f.cols > 0) f.Centre(StyleArea::Columns(1, f.cols));
    f.FontSize(2, 1, f.rows + 5, f.cols + 1, 9);
    f.Label("J3", "12表");
}

}  // namespace

void HeadMerges20(Frame& f) {
    switch (f.code) {
        case 2: {
            const int last = Table02LastCol(f);
            for (int c = 1; c <= 4; ++c) f.Merge(4, c, 5, c);
            // Never empty, as last is at least 15; at 15 this joins E4:M4 and the next line N4:O4.
            f.Merge(4, 5, 4, last - 2);
            f.Merge(4, last - 1, 4, last);
            break;
        }
        case 9:
            for (int c = 1; c <= 5; ++c) f.Merge(4, c, 5, c);
            f.Merge(4, 6, 4, 10);
            f.Merge(4, 11, 5, 11);
            f.Merge(4, 12, 4, 13);
            f.Merge(4, 14, 4, 15);
            f.Merge(4, 16, 5, 16);
            break;
        case 10: Table10HeadMerges(f); break;
        case 11:
            for (int c = 1; c <= 4; ++c) f.Merge(4, c, 6, c);
            f.Merge(4, 5, 4, 6);
            f.Merge(5, 5, 5, 6);
            // Row 5 under G4:X4 is split into the pairs G5:H5 to U5:V5, whose columns stay
            // separate in row 6; W and X have no pair and are joined down instead.
            for (int c = 7; c <= 21; c += 2) f.Merge(5, c, 5, c + 1);
            f.Merge(4, 7, 4, 24);
            f.Merge(5, 23, 6, 23);
            f.Merge(5, 24, 6, 24);
            break;
        default: break;
    }
}

void AfterCopy20(Frame& f) {
    // The captions go into the first cells of the areas HeadMerges20 joined from row 4, which is
    // why column 6 and the columns after 7 get none.
    if (f.code != 11) return;
    f.ws.SetText(4, 1, "序号");
    f.ws.SetText(4, 2, "定额号");
    f.ws.SetText(4, 3, "机械规格名称");
    f.ws.SetText(4, 4, "台班单价（元）");
    f.ws.SetText(4, 5, "不变费用（元）");
    f.ws.SetText(4, 7, "可    变    费    用    （元）");
}

void Block20(Frame& f) {
    switch (f.code) {
        case 1: Block01(f); break;
        case 2: Block02(f); break;
        case 3: Block03(f); break;
        case 4: Block04(f); break;
        case 5: ListBlock(f, {5, "$1:$4", "A1:G1", {1, 3, 4, 5, 6, 7}, 7, true, "G3", "05表"}); break;
        case 6: ListBlock(f, {6, "$1:$4", "A1:E1", {1, 4, 5}, 5, true, "E3", "06表"}); break;
        case 7: ListBlock(f, {7, "$1:$4", "A1:L1", {1, 3, 4, 7, 9, 10}, 12, false, "L3", "07表"}); break;
        case 9:
            ListBlock(f, {9, "$1:$5", "A1:P1", {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 16, false, "P3", "09表"});
            break;
        // A last column of 0 makes the font size range follow the grid, one column beyond its
        // last.
        case 10: ListBlock(f, {10, "$1:$3", "A1:P1", {}, 0, false, "O3", "10表"}); break;
        case 11: Block11(f); break;
        case 12: Block12(f); break;
        default: break;
    }
}

}  // namespace exports

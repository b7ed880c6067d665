// preview/summary_renderers.cpp — the sheets of tables 01, 02, 04, 05 and 06: the plain tables of
// one head row copied from the grid (01, 05, 06), 02 in row blocks and groups of nine part columns,
// and 04 with its five head rows in Chinese or English.
#include <cmath>

#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "preview/budget_table_renderers.h"
#include "preview/frmdyyl.h"
#include "preview/sheet_layout.h"
#include "ui/grid.h"

namespace preview {

namespace {

std::int16_t Sheet(const frmdyyl& preview) { return preview.App().State().report.CurrentSheet; }

// Table column c takes grid column c − 1.
std::vector<int> OneToOne(int cols) {
    std::vector<int> map(static_cast<std::size_t>(cols));
    for (int c = 0; c < cols; ++c) map[static_cast<std::size_t>(c)] = c;
    return map;
}

// The plain form: landscape, one head row of grid row 0, shaded, size 8 on A4 and bold, B body rows
// of the grid from row 1, GridLineStyle 10 from row 3.
SheetLayout PlainLayout(int sheet, int bodyRows, std::vector<ui::Twips> widths, ui::Twips headHeight, ui::Twips bodyHeight,
                        std::vector<ui::Alignment> align, std::string failure) {
    SheetLayout layout;
    layout.cols = static_cast<int>(widths.size());
    layout.headRows = 1;
    layout.bodyRows = bodyRows;
    layout.widths = std::move(widths);
    layout.headHeights = {headHeight};
    layout.bodyHeight = bodyHeight;
    layout.shaded = layout.sized = layout.bold = {1, 1};
    for (int c = 1; c <= layout.cols; ++c) layout.head.push_back(GridHead(1, c, 1, 1, 0, c - 1));
    layout.bodyAlign = std::move(align);
    layout.noLineFrom = 3;
    const RowSpan rows = SheetRows(sheet, bodyRows, 1);
    layout.firstGridRow = rows.first;
    layout.lastGridRow = rows.last;
    layout.columnMap = OneToOne(layout.cols);
    layout.failureMessage = std::move(failure);
    return layout;
}

int FloorDiv(int a, int b) { return static_cast<int>(std::floor(static_cast<double>(a) / b)); }

}  // namespace

void ylb1(frmdyyl& preview) {
    DrawSheetLayout(preview, PlainLayout(Sheet(preview), 30, {697, 640, 640, 3200, 1200, 1300, 1922, 1700, 1700, 2000}, 320,
                                         300,
                                         {kCentred, kCentred, kCentred, kLeft, kCentred, kRight, kRight, kRight, kCentred, kLeft},
                                         "预览表格01表时发生错误,请稍后试试"));
}

// Table 02: the four leading columns, nine part columns of the sheet's group and the two loss
// columns; sheets run down the row blocks of one group before the next group.
//
//   | 代号 | 规格名称 | 单位 | 总数量 |  分 项 统 计 (9 parts of group g)  | 场外运输损耗 |
//   |      |          |      |        | part | part | ...          | part |   %   | 数量 |
void ylb2(frmdyyl& preview) {
    const ui::Grid& grid = preview.Report().ReportGrid();
    const int gridRows = grid.Rows();
    const int gridCols = grid.Cols();
    int blocks = FloorDiv(gridRows - 2, 32) + 1;
    if (blocks <= 0) blocks = 1;
    const int sheet = Sheet(preview);
    const int group = FloorDiv(sheet - 1, blocks);
    const int block = sheet - group * blocks;

    SheetLayout layout;
    layout.cols = 15;
    layout.headRows = 2;
    layout.bodyRows = 32;
    layout.widths = {568, 2647, 635, 1236, 918, 918, 918, 918, 918, 918, 918, 918, 918, 635, 1066};
    layout.headHeights = {250, 300};
    layout.bodyHeight = 275;
    layout.shaded = layout.bold = {1, 2};
    layout.headSize = 0;
    for (int c = 1; c <= 4; ++c) layout.head.push_back(GridHead(1, c, 2, 1, 0, c - 1));
    layout.head.push_back(OwnHead(1, 5, 1, 9, "分    项    统    计"));
    for (int c = 5; c <= 13; ++c) layout.head.push_back(GridHead(2, c, 1, 1, 0, 4 + 9 * group + (c - 5)));
    layout.head.push_back(OwnHead(1, 14, 1, 2, "场外运输损耗"));
    layout.head.push_back(GridHead(2, 14, 1, 1, 0, gridCols - 2, true));
    layout.head.push_back(GridHead(2, 15, 1, 1, 0, gridCols - 1, true));
    layout.bodyAlign = {kCentred, kLeft, kCentred};
    layout.bodyAlign.resize(15, kRight);
    layout.noLineFrom = 4;
    layout.firstGridRow = 32 * (block - 1) + 1;
    layout.lastGridRow = 32 * block;
    layout.columnMap = {0, 1, 2, 3};
    for (int k = 0; k < 9; ++k) layout.columnMap.push_back(4 + 9 * group + k);
    layout.columnMap.push_back(gridCols - 2);
    layout.columnMap.push_back(gridCols - 1);
    layout.failureMessage = "预览表格02表时发生错误,请稍后试试";
    DrawSheetLayout(preview, layout);
}

// Table 04: one sheet of the whole grid under a five-row head of nested groups.
//
//   | 序号 | 项目 | 其他直接费率（%） 3..10 | 现场经费（%） 11..17           | 间接费（%） 18..20 |
//   |      |      | 冬季 ... 综合 (2..5)    | 临时 | 现场管理费 12..16  | 综合 | 企业 | 财务 | 综合 |
//   |      |      |                         |      | 基本 | 其他单项 13..16 |      |      |      |      |
//   |      |      |                         |      |      | 主副食 .. 工地  |      |      |      |      |
void ylb4(frmdyyl& preview) {
    SheetLayout layout;
    layout.writesSheetBox = false;
    layout.cols = 20;
    layout.headRows = 5;
    layout.bodyRows = 29;
    layout.widths = {432, 2160};
    layout.widths.resize(20, 691);
    layout.headHeights = {300, 275, 275, 275, 275};
    layout.bodyHeight = 275;
    layout.shaded = {1, 5};
    layout.sized = layout.bold = {1, 4};
    std::vector<HeadCell>& head = layout.head;
    head = {
        OwnHead(1, 1, 5, 1, "序号"),
        OwnHead(1, 2, 5, 1, "项        目"),
        OwnHead(1, 3, 1, 8, "其  他  直  接  费  率（%）"),
        OwnHead(1, 11, 1, 7, "现  场  经  费（%）"),
        OwnHead(1, 18, 1, 3, "间 接 费（%）"),
    };
    for (int c = 3; c <= 11; ++c) head.push_back(GridHead(2, c, 4, 1, 0, c - 1));
    head.push_back(OwnHead(2, 12, 1, 5, "现  场  管  理  费"));
    head.push_back(GridHead(3, 12, 3, 1, 0, 11));
    head.push_back(OwnHead(3, 13, 1, 4, "其他单项费用"));
    for (int c = 13; c <= 16; ++c) head.push_back(GridHead(4, c, 2, 1, 0, c - 1));
    for (int c = 17; c <= 20; ++c) head.push_back(GridHead(2, c, 4, 1, 0, c - 1));
    if (preview.Report().EnglishReport()) {
        // Printed exactly as the form has always carried them.
        struct English {
            int row, col;
            const char* text;
        };
        static const English kEnglish[] = {
            {1, 1, "NO."},
            {1, 2, "Description"},
            {1, 3, "Other Direct Rate(%)"},
            {1, 11, "Site Cost Ratc(%)"},
            {1, 18, "Fee Rate(%)"},
            {2, 3, "Increasing Expense On Construction"},
            {2, 4, "Increasing Expense on Construction"},
            {2, 5, "Increasing Expense on Construction"},
            {2, 6, "Increasing Expense on Construction"},
            {2, 7, "Increasing Expense on Construction"},
            {2, 8, "Increasing Expense on Traffic Distur"},
            {2, 9, "Construction Auxiliary Equipment"},
            {2, 10, "Comprehensive rate"},
            {2, 11, "emporar"},
            {2, 12, "Expense on Site Management"},
            {3, 12, "Basic Expense "},
            {3, 13, "Other monomial Expense"},
            {4, 13, "Food Freight Subsidv"},
            {4, 14, "Expense on Workers"},
            {4, 15, "Expense on Warming"},
            {4, 16, "Expense on Transferring"},
            {2, 17, "Comprehensive rate"},
            {2, 18, "Expense on Enterprise Management"},
            {2, 19, "Expense on Financisl Affairs"},
            {2, 20, "Comprehensive rate"},
        };
        for (const English& e : kEnglish) head.push_back(OwnHead(e.row, e.col, 1, 1, e.text));
    }
    layout.bodyAlign = {kCentred, kLeft};
    layout.bodyAlign.resize(20, kRight);
    layout.noLineFrom = 7;
    layout.firstGridRow = 1;
    layout.lastGridRow = preview.Report().ReportGrid().Rows() - 1;
    layout.columnMap = OneToOne(20);
    layout.failureMessage = "预览表格04表时发生错误,请稍后试试";
    DrawSheetLayout(preview, layout);
}

void ylb5(frmdyyl& preview) {
    DrawSheetLayout(preview, PlainLayout(Sheet(preview), 27, {700, 5500, 900, 1000, 2000, 2000, 2923}, 390, 332,
                                         {kCentred, kLeft, kCentred, kRight, kRight, kRight, kLeft},
                                         "预览表格05表时发生错误,请稍后试试"));
}

void ylb6(frmdyyl& preview) {
    DrawSheetLayout(preview, PlainLayout(Sheet(preview), 27, {794, 6066, 3061, 2268, 2834}, 390, 332,
                                         {kCentred, kLeft, kLeft, kRight, kLeft}, "预览表格06表时发生错误,请稍后试试"));
}

}  // namespace preview

// The sheet layouts of the summary tables 01 to 06, 附11, 01-1 and 02-1 on the page-document model:
// every table's shape on A4 and A3 with the head options ticked, the sheet rules, 02's row blocks
// and part groups, 03's and 附11's whole amounts and long names, 04 in English, the amount head of
// 01-1 and the failure of a sheet.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/mod_pub_var.h"
#include "preview/budget_table_renderers.h"
#include "preview/frmdyyl.h"
#include "preview/sheet_renderers.h"
#include "support/app_fixture.h"
#include "support/reports/report_fixture.h"
#include "table_layout_fixture.h"
#include "ui/grid.h"
#include "ui/page_document.h"

namespace {

using qftest::Body;
using qftest::RowTexts;
using qftest::TableOf;
using qftest::Texts;

constexpr ui::Colour kShade = qftest::kLayoutShade;

// A report grid of rows × cols whose row 0 (and 1, when given) holds the heads and whose other cells
// read Body(r, c).
void FillGrid(ui::Grid& grid, int rows, int cols, const Texts& head0, const Texts& head1 = {}) {
    // An empty head1 gives the grid a single head row, so its data starts at row 1. With head1
    // there are two head rows and the data starts at row 2, which is how tables 35 and 36 are fed.
    qftest::FillGrid(grid, rows, cols, head1.empty() ? std::vector<Texts>{head0} : std::vector<Texts>{head0, head1});
}

const Texts kHead01 = {"项", "目", "节", "工程或费用名称", "单位", "数量", "预算金额（元）", "技术经济指标", "各项费用比例（%）", "备    注"};
const Texts kHead05 = {"序号", "设备、工具、器具规格名称", "单 位", "数 量", "单价（元）", "金额（元）", "说  明"};
const Texts kHead06 = {"序号", "费用名称及回收金额项目", "说 明 及 计 算 式", "金 额（元）", "备  注"};
// This has 19 heads although the tests fill a grid of 20 columns for code 3. The table prints 19
// columns, so the last grid column needs no head here.
const Texts kHead03 = {"序号", "工 程 名 称", "单位", "工程量", "定  额\r\n基  价\r\n\r\n（元）", "人工费", "材料费",
                       "机  械\r\n使用费", "合  计", "其  他\r\n\r\n直接费", "现场\r\n\r\n经费", "合  计",
                       "定  额\r\n直  接\r\n工程费\r\n（元）", "间接费\r\n\r\n\r\n（元）", "施工技\r\n术装备\r\n费(元)",
                       "计划\r\n利润\r\n(元)", "综合\r\n税金\r\n(元)", "合  计\r\n\r\n（元）", "单 价\r\n\r\n（元）"};
// Row 0 of the 13-column grid for code 35. The four empty texts stand under the amount head, which
// prints across five columns. The last head belongs to the marker column, and the table prints
// only 12 columns.
const Texts kHead35 = {"项次", "工程或费用名称", "单位", "总数量", "概算金额（元）", "", "", "", "",
                       "技 术 经\r\n济 指 标", "各项费用\r\n比例 (%)", "备注", "标记"};
// Row 1 of the same grid, holding the scope names and their total in grid columns 4 to 8. These
// print in the second head row, at table columns 5 to 9.
const Texts kScopes35 = {"项次", "工程或费用名称", "单位", "总数量", "K0+000～K5+000", "第二合同段", "第三合同段", "第四合同段", "合计",
                         "技 术 经\r\n济 指 标", "各项费用\r\n比例 (%)", "备注", ""};

// Four fixed heads come first, then the parts, then two closing heads, so a grid of cols columns
// carries cols - 6 parts: 15 give 9 parts and 33 give 27. The closing heads have blanks around
// them on purpose: they are expected to print without them, while " 单位" is expected to keep its
// own.
Texts Head02(int cols) {
    Texts head = {"代号", "规 格 名 称", " 单位", " 总数量"};
    for (int c = 4; c < cols - 2; ++c) head.push_back("分项" + std::to_string(c - 3));
    head.push_back("  %  ");
    head.push_back(" 数量 ");
    return head;
}
// The number in a text is the grid column, counted from 0, so it prints one column further right:
// "费率2" is expected at table column 3 and "费率19" at column 20.
Texts Head04() {
    Texts head = {"序号", "项        目"};
    for (int c = 2; c < 20; ++c) head.push_back("费率" + std::to_string(c) + "\r\n（%）");
    return head;
}
// Table 31 prints heads of its own, so these placeholder texts are not expected on the page. There
// are 21 of them for a table of 20 columns.
Texts Head31() {
    Texts head;
    for (int c = 0; c < 21; ++c) head.push_back("表头" + std::to_string(c));
    return head;
}
// The scope names have blanks around them so that a test can see them trimmed: "  范围1 " has to
// print as "范围1".
Texts Scopes36() {
    Texts head = {"序号", "规格名称", "单位", "总数量"};
    for (int c = 4; c < 14; ++c) head.push_back("  范围" + std::to_string(c - 3) + " ");
    return head;
}

using BudgetTableLayouts = qftest::TableLayoutFixture;

// ---- Every table's shape ----

struct Span {
    // Row and col count from 1, as in the page table, and rows and cols say how many rows and
    // columns the merged cell covers. {1, 5, 1, 9} is a cell in row 1 that covers columns 5 to 13.
    int row, col, rows, cols;
};
// A text expected at a table cell counted from 1. A few entries point into the body, so that the
// offset between grid and table is checked as well.
struct HeadText {
    int row, col;
    std::string text;
};
// One table as it should come out, checked by the shape tests. The code selects the table in Open
// and grid fills its source data. nc is the number of printed columns, h the head rows and b the
// body rows of one sheet. Widths and heights are the A4 values, and A3 is derived from them by a
// factor.
struct Shape {
    const char* name;
    std::int16_t code;
    std::function<void(ui::Grid&)> grid;
    int nc, h, b;
    std::vector<ui::Twips> widths;   // A4
    std::vector<ui::Twips> heights;  // A4: the head rows, then one body row
    std::vector<Span> spans;
    std::vector<HeadText> texts;
    std::string align;  // body alignment by column: L, C, R
    // Each pair is the first and last table row concerned, both included, and {0, 0} stands for no
    // row. {1, 4} in a table of five head rows leaves the fifth without that property.
    std::array<int, 2> shaded, bold, sized;
    double size;       // of the sized rows on A4
    // The first row that must have no line above it. Where it is set it equals h + 2, because the
    // line above row h + 1 is the one under the head and has to stay.
    int noLineFrom;    // GridLineStyle 10, 0 when not drawn
    // True where the sheet box must read "1" after opening. When it is false the box is not
    // checked.
    bool writesBox;
};

// The count is the length of the whole result and not the number of copies. Repeat({432, 2160},
// 20, 691) gives the two leading widths and then 18 times 691. A count below the size of first
// would cut first short.
std::vector<ui::Twips> Repeat(std::vector<ui::Twips> first, std::size_t count, ui::Twips width) {
    first.resize(count, width);
    return first;
}

// The list is built at the first call and then shared by the tests as a constant. A new table
// added here is picked up by each test that loops over Shapes().
const std::vector<Shape>& Shapes() {
    // Each grid has enough rows to fill the first sheet, so the first and the last body row both
    // carry data. For code 1, 36 grid rows are one head and 35 data rows against a body of 30.
    // Nested heads are listed level by level: in code 3, {1, 6, 1, 7} covers columns 6 to 12 and
    // {2, 6, 1, 4} below it covers columns 6 to 9.
    static const std::vector<Shape> shapes = {
        {"01", 1, [](ui::Grid& g) { FillGrid(g, 36, 10, kHead01); }, 10, 1, 30,
         {697, 640, 640, 3200, 1200, 1300, 1922, 1700, 1700, 2000}, {320, 300}, {},
         {{1, 1, "项"}, {1, 4, "工程或费用名称"}, {1, 7, "预算金额（元）"}, {1, 10, "备    注"}, {2, 4, Body(1, 3)}},
         "CCCLCRRRCL", {1, 1}, {1, 1}, {1, 1}, 8, 3, true},
        {"02", 2, [](ui::Grid& g) { FillGrid(g, 40, 15, Head02(15)); }, 15, 2, 32,
         {568, 2647, 635, 1236, 918, 918, 918, 918, 918, 918, 918, 918, 918, 635, 1066}, {250, 300, 275},
         {{1, 1, 2, 1}, {1, 2, 2, 1}, {1, 3, 2, 1}, {1, 4, 2, 1}, {1, 5, 1, 9}, {1, 14, 1, 2}},
         {{1, 2, "规 格 名 称"}, {1, 3, " 单位"}, {1, 5, "分    项    统    计"}, {2, 5, "分项1"}, {2, 13, "分项9"},
          {1, 14, "场外运输损耗"}, {2, 14, "%"}, {2, 15, "数量"}, {3, 15, Body(1, 14)}},
         "CLCRRRRRRRRRRRR", {1, 2}, {1, 2}, {0, 0}, 0, 4, true},
        {"03", 3, [](ui::Grid& g) { FillGrid(g, 40, 20, kHead03); }, 19, 5, 32,
         {670, 2040, 730, 790, 800, 732, 770, 740, 780, 630, 700, 800, 800, 630, 630, 640, 650, 830, 750},
         {253, 253, 253, 253, 253, 253},
         {{1, 1, 4, 1}, {1, 5, 4, 1}, {1, 6, 1, 7}, {2, 6, 1, 4}, {3, 6, 2, 1}, {3, 9, 2, 1}, {2, 10, 3, 1},
          {2, 11, 3, 1}, {2, 12, 3, 1}, {1, 13, 4, 1}, {1, 17, 4, 1}, {1, 18, 1, 2}, {2, 18, 3, 1}, {2, 19, 3, 1}},
         {{1, 5, kHead03[4]}, {1, 6, "直  接  工  程  费  （元）"}, {2, 6, "直   接   费"}, {3, 6, "人工费"},
          {2, 10, kHead03[9]}, {2, 12, "合  计"}, {1, 13, kHead03[12]}, {1, 18, "建安工程费"}, {2, 19, kHead03[18]},
          {5, 1, "1"}, {5, 12, "12"}, {5, 19, "19"}},
         "CLCRRRRRRRRRRRRRRRR", {1, 5}, {1, 5}, {1, 5}, 7.5, 7, true},
        {"04", 4, [](ui::Grid& g) { FillGrid(g, 15, 20, Head04()); }, 20, 5, 29, Repeat({432, 2160}, 20, 691),
         {300, 275, 275, 275, 275, 275},
         {{1, 1, 5, 1}, {1, 2, 5, 1}, {1, 3, 1, 8}, {1, 11, 1, 7}, {1, 18, 1, 3}, {2, 3, 4, 1}, {2, 11, 4, 1},
          {2, 12, 1, 5}, {3, 12, 3, 1}, {3, 13, 1, 4}, {4, 13, 2, 1}, {4, 16, 2, 1}, {2, 17, 4, 1}, {2, 20, 4, 1}},
         {{1, 2, "项        目"}, {1, 3, "其  他  直  接  费  率（%）"}, {1, 11, "现  场  经  费（%）"},
          {1, 18, "间 接 费（%）"}, {2, 3, "费率2\r\n（%）"}, {2, 12, "现  场  管  理  费"}, {3, 12, "费率11\r\n（%）"},
          {3, 13, "其他单项费用"}, {4, 16, "费率15\r\n（%）"}, {2, 20, "费率19\r\n（%）"}, {6, 20, Body(1, 19)}},
         "CLRRRRRRRRRRRRRRRRRR", {1, 5}, {1, 4}, {1, 4}, 8, 7, false},
        {"05", 5, [](ui::Grid& g) { FillGrid(g, 30, 7, kHead05); }, 7, 1, 27, {700, 5500, 900, 1000, 2000, 2000, 2923},
         {390, 332}, {}, {{1, 2, "设备、工具、器具规格名称"}, {1, 7, "说  明"}, {28, 7, Body(27, 6)}}, "CLCRRRL", {1, 1},
         {1, 1}, {1, 1}, 8, 3, true},
        {"06", 6, [](ui::Grid& g) { FillGrid(g, 30, 5, kHead06); }, 5, 1, 27, {794, 6066, 3061, 2268, 2834}, {390, 332}, {},
         {{1, 3, "说 明 及 计 算 式"}, {1, 4, "金 额（元）"}, {2, 5, Body(1, 4)}}, "CLLRL", {1, 1}, {1, 1}, {1, 1}, 8, 3,
         true},
        {"附11", 31, [](ui::Grid& g) { FillGrid(g, 40, 21, Head31()); }, 20, 5, 32, Repeat({670, 2160}, 20, 680),
         {253, 253, 253, 253, 253, 253},
         {{1, 1, 5, 1}, {1, 2, 5, 1}, {1, 3, 1, 8}, {1, 11, 1, 7}, {1, 18, 1, 3}, {2, 3, 4, 1}, {2, 11, 4, 1},
          {2, 12, 1, 5}, {3, 12, 3, 1}, {3, 13, 1, 4}, {4, 13, 2, 1}, {4, 16, 2, 1}, {2, 17, 4, 1}, {2, 20, 4, 1}},
         {{1, 1, "序号"}, {1, 2, "项        目"}, {1, 18, "间 接 费（%）"}, {2, 3, "冬  季\r\n施  工\r\n增加费"},
          {2, 9, "施  工\r\n\r\n辅助费"}, {2, 11, "临  时\r\n\r\n设施费"}, {3, 12, "基  本\r\n\r\n费  率"},
          {4, 13, "主副食\r\n运  费\r\n补  贴"}, {4, 14, "职  工\r\n探  亲\r\n路  费"}, {4, 15, "职  工\r\n取  暖\r\n补  贴"},
          {4, 16, "工  地\r\n\r\n转移费"}, {2, 19, "财  务\r\n\r\n费  用"}, {2, 20, "综  合\r\n\r\n费  率"}, {6, 20, Body(1, 19)}},
         "CLRRRRRRRRRRRRRRRRRR", {1, 5}, {1, 4}, {1, 4}, 8, 0, false},
        {"01-1", 35, [](ui::Grid& g) { FillGrid(g, 40, 13, kHead35, kScopes35); }, 12, 2, 29,
         {800, 3100, 840, 1100, 1150, 1150, 1150, 1150, 1300, 1200, 1000, 1059}, {320, 300, 300},
         {{1, 1, 2, 1}, {1, 2, 2, 1}, {1, 3, 2, 1}, {1, 4, 2, 1}, {1, 5, 1, 5}, {1, 10, 2, 1}, {1, 11, 2, 1}, {1, 12, 2, 1}},
         {{1, 1, "项次"}, {1, 5, "预算金额（元）"}, {2, 5, "K0+000～K5+000"}, {2, 9, "合计"}, {1, 10, "技 术 经\r\n济 指 标"},
          {1, 12, "备注"}, {3, 12, Body(2, 11)}},
         "CLCRRRRRRRCL", {1, 2}, {1, 2}, {1, 1}, 8, 0, true},
        {"02-1", 36, [](ui::Grid& g) { FillGrid(g, 40, 14, Scopes36(), Scopes36()); }, 14, 2, 29,
         Repeat({568, 2647, 635, 1200}, 14, 994), {320, 300, 300},
         {{1, 1, 2, 1}, {1, 2, 2, 1}, {1, 3, 2, 1}, {1, 4, 2, 1}, {1, 5, 1, 10}},
         {{1, 1, "序号"}, {1, 2, "规  格  名  称"}, {1, 3, "单位"}, {1, 4, "总数量"}, {1, 5, "编      制      范      围"},
          {2, 5, "范围1"}, {2, 14, "范围10"}, {3, 14, Body(2, 13)}},
         "CLCRRRRRRRRRRR", {1, 2}, {1, 2}, {1, 1}, 8, 0, true},
    };
    return shapes;
}

// L and R select the sides, and every other letter reads as centred.
ui::Alignment AlignOf(char letter) {
    return letter == 'L' ? ui::AlignLeftCenter : letter == 'R' ? ui::AlignRightCenter : ui::AlignCenterCenter;
}

// Table rows count from 1, so the pair {0, 0} matches none of them.
bool In(int row, std::array<int, 2> rows) { return rows[0] > 0 && row >= rows[0] && row <= rows[1]; }

TEST_F(BudgetTableLayouts, EveryTableOnA4AndA3WithTheHeadOptions) {
    // The options and the line style are set once, before the first Open, and hold for all tables
    // and both papers. The expected values in Shapes() assume this combination.
    window.headerShade = true;
    window.headerBold = true;
    window.setup.gridLineStyle = 10;
    for (const Shape& s : Shapes()) {
        for (const bool a3 : {false, true}) {
            SCOPED_TRACE(std::string(s.name) + (a3 ? " A3" : " A4"));
            s.grid(grid());
            Paper(a3);
            // A3 multiplies the A4 widths and heights by this factor, and each result is rounded
            // by itself: a column of 697 twips becomes 985.7 and is expected as 986.
            const double scale = a3 ? 1.4142 : 1.0;
            const ui::PageTable& t = Open(s.code);
            EXPECT_TRUE(ui.Messages().empty());
            const int nr = s.h + s.b;
            ASSERT_EQ(t.Cols(), s.nc);
            ASSERT_EQ(t.Rows(), nr);
            EXPECT_EQ(t.HeadRows(), s.h);
            EXPECT_EQ(preview->Document().Orientation(), ui::PageOrientation::Landscape);
            EXPECT_EQ(preview->Document().PageCount(), 1);
            // Each width is rounded on its own, so the expected value must be worked out column by
            // column and not from a scaled total.
            for (int c = 1; c <= s.nc; ++c)
                EXPECT_EQ(t.ColWidth(c), std::lround(s.widths[static_cast<std::size_t>(c - 1)] * scale)) << "column " << c;
            for (int r = 1; r <= nr; ++r) {
                // The heights list ends with one body height that serves all body rows. For code
                // 2, with h = 2, rows 1 and 2 read entries 0 and 1, and rows 3 to 34 all read
                // entry 2, which is 275.
                const ui::Twips a4 = s.heights[static_cast<std::size_t>(std::min(r, s.h + 1) - 1)];
                EXPECT_EQ(t.RowHeight(r), std::lround(a4 * scale)) << "row " << r;
            }
            // Spans: the listed ones and no other.
            int spans = 0;
            // Counts the cells that span more than one row or column, so that a merged cell
            // missing from the list shows up as a difference in the totals.
            for (int r = 1; r <= nr; ++r)
                for (int c = 1; c <= s.nc; ++c)
                    if (t.Cell(r, c).rowSpan > 1 || t.Cell(r, c).colSpan > 1) ++spans;
            int listed = 0;
            for (const Span& span : s.spans) {
                EXPECT_EQ(t.Cell(span.row, span.col).rowSpan, span.rows) << span.row << "," << span.col;
                EXPECT_EQ(t.Cell(span.row, span.col).colSpan, span.cols) << span.row << "," << span.col;
                ++listed;
            }
            // The totals are compared only for the other codes. For 3, 4 and 31 the listed spans
            // are checked one by one and the count is left open.
            if (s.code != 3 && s.code != 4 && s.code != 31) { EXPECT_EQ(spans, listed); }
            for (const HeadText& text : s.texts) EXPECT_EQ(t.Text(text.row, text.col), text.text) << text.row << "," << text.col;
            // Head cells centred, body cells by their column, on the first and the last body row.
            for (int c = 1; c <= s.nc; ++c) {
                SCOPED_TRACE("column " + std::to_string(c));
                for (int r = 1; r <= s.h; ++r) EXPECT_EQ(t.CellAlign(r, c), ui::AlignCenterCenter) << "row " << r;
                const ui::Alignment body = AlignOf(s.align[static_cast<std::size_t>(c - 1)]);
                EXPECT_EQ(t.CellAlign(s.h + 1, c), body);
                EXPECT_EQ(t.CellAlign(nr, c), body);
            }
            // The head options: shading, size on A4 only, bold; the body keeps the body font.
            for (int r = 1; r <= s.h + 1; ++r)
                for (const int c : {1, s.nc}) {
                    SCOPED_TRACE("cell " + std::to_string(r) + "," + std::to_string(c));
                    const ui::PageCell& cell = t.Cell(r, c);
                    // The loop runs one row past the head, to h + 1, where all three ranges have
                    // ended. It therefore also proves that shading, bold and the head size do not
                    // run on into the body.
                    EXPECT_EQ(cell.backColor.has_value(), In(r, s.shaded));
                    if (cell.backColor) { EXPECT_EQ(*cell.backColor, kShade); }
                    const ui::Font font = t.CellFont(r, c);
                    EXPECT_EQ(font.bold, In(r, s.bold));
                    // The head size applies on A4 only, and everywhere else the body size of 9 is
                    // expected. For code 3 the head rows are 7.5 on A4 and 9 on A3.
                    EXPECT_EQ(font.size, !a3 && In(r, s.sized) ? s.size : 9.0);
                    EXPECT_EQ(font.name, "宋体");
                }
            // GridLineStyle 10: only the line under the head block stays inside the table.
            for (int r = 1; r <= nr; ++r)
                EXPECT_EQ(t.NoLineAbove(r), s.noLineFrom > 0 && r >= s.noLineFrom) << "row " << r;
            // Only the first sheet has been opened at this point, hence "1".
            if (s.writesBox) { EXPECT_EQ(preview->Text1.Text(), "1"); }
        }
    }
}

// The counterpart to style 10. With style 7 no row suppresses its upper line and the table border
// draws them all, including for the tables whose noLineFrom is 0.
TEST_F(BudgetTableLayouts, OtherGridLinesLeaveTheRowLinesToTheBorder) {
    window.setup.gridLineStyle = 7;
    for (const Shape& s : Shapes()) {
        SCOPED_TRACE(s.name);
        s.grid(grid());
        const ui::PageTable& t = Open(s.code);
        for (int r = 1; r <= t.Rows(); ++r) EXPECT_FALSE(t.NoLineAbove(r)) << r;
        EXPECT_EQ(preview->Document().TableBorderOf(t), ui::TableBorder::All);
    }
}

// The lines of the laid-out page: the distinct heights of the horizontal ones, the distinct places
// of the vertical ones.
std::pair<std::set<ui::Twips>, std::set<ui::Twips>> Lines(const ui::PageDocument& doc) {
    // Sets are used because several line pieces can share a height or a place, for instance the
    // pieces above neighbouring cells. They then count as one line.
    std::set<ui::Twips> ys, xs;
    // The text widths are estimated, so the layout needs no real font measurement here.
    const std::vector<ui::LaidOutPage> pages = ui::LayOutPages(doc, ui::EstimatedTextWidth());
    // Only the first page is read, and at(0) throws if the layout yields none. A line whose two
    // ends have the same y is horizontal and is stored by its y. Any other line is stored by its
    // x.
    for (const ui::PlacedLine& line : pages.at(0).lines)
        (line.y1 == line.y2 ? ys : xs).insert(line.y1 == line.y2 ? line.y1 : line.x1);
    return {ys, xs};
}

TEST_F(BudgetTableLayouts, GridLineStyle10DrawsTheBorderTheColumnsAndTheHeadLinesOnly) {
    struct Case {
        std::int16_t code;
        std::function<void(ui::Grid&)> grid;
        int style;
        std::size_t rowLines, columnLines;
    };
    // N columns give N + 1 vertical lines. Style 7 on code 1 gives 32 horizontal lines, from 31
    // rows plus the bottom edge. The grids have only 3 rows, which shows that the empty body rows
    // are drawn and ruled too.
    const Case cases[] = {
        // 01: the top, the line under the head row and the bottom; 11 column lines.
        {1, [](ui::Grid& g) { FillGrid(g, 3, 10, kHead01); }, 10, 3, 11},
        {1, [](ui::Grid& g) { FillGrid(g, 3, 10, kHead01); }, 7, 32, 11},
        // 02: its two head rows.
        {2, [](ui::Grid& g) { FillGrid(g, 3, 15, Head02(15)); }, 10, 4, 16},
        // 03: the tops of head rows 1, 2, 3, 5 (no cell starts in row 4), of row 6, and the bottom.
        {3, [](ui::Grid& g) { FillGrid(g, 3, 20, kHead03); }, 10, 6, 20},
        // 附11 keeps the border the preview left: none for entry 10.
        {31, [](ui::Grid& g) { FillGrid(g, 3, 21, Head31()); }, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " style " + std::to_string(c.style));
        c.grid(grid());
        // The style changes from case to case, so it has to be set before Open draws the table.
        window.setup.gridLineStyle = c.style;
        Open(c.code);
        const auto [ys, xs] = Lines(preview->Document());
        EXPECT_EQ(ys.size(), c.rowLines);
        EXPECT_EQ(xs.size(), c.columnLines);
    }
}

// ---- Sheet rules ----

TEST_F(BudgetTableLayouts, Table01SheetsOfThirtyRows) {
    window.setup.gridLineStyle = 10;
    // Grid row 0 is the head, so 32 rows hold 31 data rows, one more than a sheet takes.
    FillGrid(grid(), 32, 10, kHead01);  // two sheets: rows 1 to 30 and row 31
    const ui::PageTable& first = Open(1);
    // Grid row r prints at table row r + 1 and grid column 3 at table column 4. The table counts
    // both from 1, and its single head row takes the place of grid row 0.
    for (int r = 1; r <= 30; ++r) EXPECT_EQ(first.Text(r + 1, 4), Body(r, 3)) << r;
    const ui::PageTable& second = Sheet(2);
    ASSERT_EQ(second.Rows(), 31);
    EXPECT_EQ(second.Text(1, 7), "预算金额（元）");
    for (int c = 1; c <= 10; ++c) EXPECT_EQ(second.Text(2, c), Body(31, c - 1)) << c;
    // Table row 2 holds the only data row left. The rows after it must be empty yet keep the
    // height, alignment and line rule of filled rows.
    for (int r = 3; r <= 31; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(RowTexts(second, r, 1, 10), Texts(10));
        EXPECT_EQ(second.RowHeight(r), 300);
        EXPECT_EQ(second.CellAlign(r, 4), ui::AlignLeftCenter);
        EXPECT_TRUE(second.NoLineAbove(r));
    }
    EXPECT_EQ(preview->Text1.Text(), "2");
    // A sheet beyond the data: the head and 30 empty rows.
    const ui::PageTable& beyond = Sheet(3);
    EXPECT_EQ(beyond.Rows(), 31);
    EXPECT_EQ(beyond.Text(1, 1), "项");
    for (int r = 2; r <= 31; ++r) EXPECT_EQ(RowTexts(beyond, r, 1, 10), Texts(10)) << r;
    // Only the head row: the head and 30 empty rows.
    FillGrid(grid(), 1, 10, kHead01);
    const ui::PageTable& headOnly = Open(1);
    EXPECT_EQ(headOnly.Rows(), 31);
    for (int r = 2; r <= 31; ++r) EXPECT_EQ(RowTexts(headOnly, r, 1, 10), Texts(10)) << r;
    // A cell text with CR LF is passed on as it stands.
    FillGrid(grid(), 3, 10, kHead01);
    // Grid cell (2, 9) is table cell (3, 10), the remarks column.
    grid().SetTextMatrix(2, 9, "第一行\r\n第二行");
    EXPECT_EQ(Open(1).Text(3, 10), "第一行\r\n第二行");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(BudgetTableLayouts, Table02RunsDownTheRowBlocksOfOneGroupOfPartsBeforeTheNext) {
    // 65 rows (two blocks of 32) and 33 columns (27 parts in three groups): six sheets.
    FillGrid(grid(), 65, 33, Head02(33));
    Open(2);
    struct Case {
        int sheet;
        int firstRow, lastRow;  // grid rows on the sheet
        int firstPart;
    };
    // With two row blocks to a group of nine parts, the sheet number is 2 * (group - 1) + block.
    // Sheet 4 is group 2, block 2: grid rows 33 to 64 with parts 10 to 18.
    const Case cases[] = {{1, 1, 32, 1}, {2, 33, 64, 1}, {3, 1, 32, 10}, {4, 33, 64, 10}, {5, 1, 32, 19}, {6, 33, 64, 19}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        const ui::PageTable& t = Sheet(c.sheet);
        ASSERT_EQ(t.Rows(), 34);
        Texts parts;
        Texts want;
        for (int k = 0; k < 9; ++k) {
            // The nine parts of a group always take table columns 5 to 13, whichever group is
            // shown.
            parts.push_back(t.Text(2, 5 + k));
            want.push_back("分项" + std::to_string(c.firstPart + k));
        }
        EXPECT_EQ(parts, want);
        // The two closing columns, like the first four, are repeated on each sheet, so a sheet of
        // the second or third group can be read by itself.
        EXPECT_EQ(RowTexts(t, 2, 14, 15), (Texts{"%", "数量"}));
        EXPECT_EQ(RowTexts(t, 1, 1, 4), (Texts{"代号", "规 格 名 称", " 单位", " 总数量"}));
        for (int r = c.firstRow; r <= c.lastRow; ++r) {
            // Two head rows come first, so the first grid row of the block lands on table row 3:
            // for r = 33 and firstRow = 33 the sum is 3, and for r = 64 it is 34.
            const int row = r - c.firstRow + 3;
            ASSERT_EQ(t.Text(row, 2), Body(r, 1)) << r;
            // Part p sits in grid column 3 + p, after the four fixed columns. For firstPart = 10
            // the sheet starts at grid column 13, and its ninth part is in column 21, which the
            // next check reads as 11 + firstPart.
            EXPECT_EQ(t.Text(row, 5), Body(r, 3 + c.firstPart)) << r;
            EXPECT_EQ(t.Text(row, 13), Body(r, 11 + c.firstPart)) << r;
            EXPECT_EQ(RowTexts(t, row, 14, 15), (Texts{Body(r, 31), Body(r, 32)})) << r;
        }
    }
    // Sheet 4 holds rows 33 to 64 of parts 10 to 18.
    const ui::PageTable& fourth = Sheet(4);
    EXPECT_EQ(fourth.Text(3, 1), Body(33, 0));
    EXPECT_EQ(fourth.Text(34, 1), Body(64, 0));
    EXPECT_EQ(fourth.Text(3, 5), Body(33, 13));
    EXPECT_EQ(fourth.Text(34, 13), Body(64, 21));
    // A grid of its head row only: one block, two head rows and 32 empty rows.
    FillGrid(grid(), 1, 15, Head02(15));
    const ui::PageTable& empty = Open(2);
    ASSERT_EQ(empty.Rows(), 34);
    for (int r = 3; r <= 34; ++r) EXPECT_EQ(RowTexts(empty, r, 1, 15), Texts(15)) << r;
    EXPECT_EQ(empty.Text(2, 5), "分项1");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(BudgetTableLayouts, Tables05And06WithOnlyTheirHeadRow) {
    struct Case {
        std::int16_t code;
        int cols;
        // A reference is enough, as the heads it is bound to are constants of this file and
        // outlive the loop.
        const Texts& head;
    };
    for (const Case& c : {Case{5, 7, kHead05}, Case{6, 5, kHead06}}) {
        SCOPED_TRACE(c.code);
        FillGrid(grid(), 1, c.cols, c.head);
        const ui::PageTable& t = Open(c.code);
        ASSERT_EQ(t.Rows(), 28);
        EXPECT_EQ(RowTexts(t, 1, 1, c.cols), c.head);
        // A grid with no data still gives a full sheet of 27 empty rows at the normal body height.
        for (int r = 2; r <= 28; ++r) {
            EXPECT_EQ(RowTexts(t, r, 1, c.cols), Texts(static_cast<std::size_t>(c.cols))) << r;
            EXPECT_EQ(t.RowHeight(r), 332) << r;
        }
        // A head text the user changed prints as changed; sheet 2 holds rows 28 to 54.
        FillGrid(grid(), 60, c.cols, c.head);
        grid().SetTextMatrix(0, 1, "改过的表头");
        EXPECT_EQ(Open(c.code).Text(1, 2), "改过的表头");
        const ui::PageTable& second = Sheet(2);
        // A sheet takes 27 rows. Sheet 2 starts at 27 + 1 = 28, and its last table row, 28, holds
        // grid row 54.
        EXPECT_EQ(second.Text(2, 1), Body(28, 0));
        EXPECT_EQ(second.Text(28, c.cols), Body(54, c.cols - 1));
        // Sheet 3 starts at grid row 55 in table row 2, so row 59, the last of the 60, is in table
        // row 6 and row 7 is empty.
        const ui::PageTable& third = Sheet(3);
        EXPECT_EQ(third.Text(6, 1), Body(59, 0));
        EXPECT_EQ(third.Text(7, 1), "");
    }
}

TEST_F(BudgetTableLayouts, Tables01_1And02_1StartTheirBodyAtGridRowTwo) {
    struct Case {
        std::int16_t code;
        int rows;
        int sheets;
    };
    // Two of the grid rows are heads and a sheet takes 29 body rows. 31 rows fill exactly one
    // sheet, and 32 need a second one for a single row. 60 rows fill two sheets, so the third
    // sheet asked for lies beyond the data and must come out empty.
    for (const Case& c : {Case{35, 31, 1}, Case{35, 32, 2}, Case{36, 31, 1}, Case{36, 60, 3}}) {
        SCOPED_TRACE(std::to_string(c.code) + " rows " + std::to_string(c.rows));
        // Code 35 prints 12 of its 13 grid columns, while code 36 prints all 14.
        const int cols = c.code == 35 ? 12 : 14;
        if (c.code == 35)
            FillGrid(grid(), c.rows, 13, kHead35, kScopes35);
        else
            FillGrid(grid(), c.rows, 14, Scopes36(), Scopes36());
        Open(c.code);
        for (int s = 1; s <= c.sheets; ++s) {
            SCOPED_TRACE(s);
            const ui::PageTable& t = Sheet(s);
            ASSERT_EQ(t.Rows(), 31);
            if (c.code == 35) { EXPECT_EQ(t.Text(2, 9), "合计"); }
            // The first grid row of sheet s: 2 for sheet 1, 31 for sheet 2 and 60 for sheet 3.
            const int first = 29 * s - 27;
            for (int row = 3; row <= 31; ++row) {
                const int r = first + row - 3;
                Texts want(static_cast<std::size_t>(cols));
                // Past the last grid row the expected texts stay empty, so the same comparison
                // covers the filled and the blank rows.
                if (r < c.rows)
                    for (int col = 0; col < cols; ++col) want[static_cast<std::size_t>(col)] = Body(r, col);
                EXPECT_EQ(RowTexts(t, row, 1, cols), want) << r;
            }
        }
    }
    // 32 rows: sheet 2 shows grid row 31 and 28 empty rows; the marker column never prints.
    FillGrid(grid(), 32, 13, kHead35, kScopes35);
    Open(35);
    const ui::PageTable& second = Sheet(2);
    EXPECT_EQ(second.Text(3, 2), Body(31, 1));
    for (int r = 4; r <= 31; ++r) EXPECT_EQ(RowTexts(second, r, 1, 12), Texts(12)) << r;
    for (int r = 1; r <= 31; ++r)
        for (int c = 1; c <= 12; ++c) EXPECT_EQ(second.Text(r, c).find("c12"), std::string::npos) << r << "," << c;
}

TEST_F(BudgetTableLayouts, TheAmountHeadOf01_1ByKindAndTheFinalAccountsWording) {
    FillGrid(grid(), 5, 13, kHead35, kScopes35);
    struct Case {
        std::int16_t kind;
        bool finalAccounts;
        const char* head;
    };
    // The final accounts wording changes the head only for kind 1. For kinds 2 and 3 the text from
    // the grid stands even with the flag set.
    const Case cases[] = {{1, false, "预算金额（元）"}, {1, true, "决算金额（元）"}, {2, false, "概算金额（元）"},
                          {2, true, "概算金额（元）"},  {3, true, "概算金额（元）"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + (c.finalAccounts ? " 决算" : ""));
        // Both the kind and the flag must be in place before Open, which builds the head.
        state.identity.ProjectKind = c.kind;
        window.finalAccounts = c.finalAccounts;
        const ui::PageTable& t = Open(35);
        EXPECT_EQ(t.Text(1, 5), c.head);  // the estimate's is the grid's own
        EXPECT_EQ(t.Cell(1, 5).colSpan, 5);
    }
    // 02-1's scope names lose their blanks around them; its own heads stand whatever the grid says.
    FillGrid(grid(), 5, 14, Scopes36(), Scopes36());
    const ui::PageTable& t = Open(36);
    EXPECT_EQ(RowTexts(t, 2, 5, 7), (Texts{"范围1", "范围2", "范围3"}));
    EXPECT_EQ(t.Text(1, 2), "规  格  名  称");
}

// ---- 03 ----

TEST_F(BudgetTableLayouts, Table03OfAProjectProposalHidesFourColumnsAndNumbersTheRestWithoutGaps) {
    state.identity.ProjectKind = 6;
    FillGrid(grid(), 40, 20, kHead03);
    for (const bool a3 : {false, true}) {
        SCOPED_TRACE(a3 ? "A3" : "A4");
        Paper(a3);
        const ui::PageTable& t = Open(3);
        // A width of 0 hides a column: here 10, 11, 15 and 16. The columns stay in the table, so
        // cell positions and spans keep their numbers.
        const std::vector<ui::Twips> widths = {760, 2446, 744, 897, 993, 831, 831, 831, 948, 0,
                                               0,   930,  930, 965, 0,   0,   965, 1021, 965};
        Texts visible;
        for (int c = 1; c <= 19; ++c) {
            EXPECT_EQ(t.ColWidth(c), std::lround(widths[static_cast<std::size_t>(c - 1)] * (a3 ? 1.4142 : 1.0))) << c;
            // Head row 5 carries the column numbers, and only those of columns with a width are
            // collected. The count skips the hidden columns: table column 12 reads "10", column 17
            // reads "13" and column 19 reads "15".
            if (t.ColWidth(c) > 0) visible.push_back(t.Text(5, c));
        }
        EXPECT_EQ(visible, (Texts{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}));
        // The hidden columns still take their texts.
        EXPECT_EQ(t.Text(6, 10), Body(1, 9));
        EXPECT_EQ(t.Text(6, 16), Body(1, 15));
    }
    // Any leftover of the hidden layout would show here: with another kind the same preview must
    // number all 19 columns by their position again.
    state.identity.ProjectKind = 2;
    const ui::PageTable& other = Open(3);
    for (int c = 1; c <= 19; ++c) EXPECT_EQ(other.Text(5, c), std::to_string(c));
}

TEST_F(BudgetTableLayouts, Table03PrintsAmountsInWholeYuan) {
    FillGrid(grid(), 40, 20, kHead03);
    struct Case {
        const char* text;
        const char* printed;
    };
    // The expected values follow the floor of the amount plus 0.5, so halves go up: -2.5 gives -2
    // and 1234567.5 gives 1234568. An amount other than zero that rounds to zero prints empty,
    // while a zero keeps its text as written. Text that is no number also stands.
    const Case cases[] = {{"0.40", ""},     {"0.50", "1"},   {"1234.49", "1234"}, {"-0.70", "-1"}, {"1234567.5", "1234568"},
                          {"0", "0"},       {"0.00", "0.00"}, {"", ""},           {"小计", "小计"}, {"-2.5", "-2"}};
    int r = 1;
    for (const Case& c : cases) {
        // Grid columns 4 to 18 are table columns 5 to 19. The same text goes into the unit price
        // column too, to show that this column is left unrounded.
        for (int col = 4; col <= 18; ++col) grid().SetTextMatrix(r, col, c.text);
        ++r;
    }
    const ui::PageTable& t = Open(3);
    r = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Table row 5 + r, because five head rows come before grid row 1.
        for (int col = 5; col <= 18; ++col) EXPECT_EQ(t.Text(5 + r, col), c.printed) << col;
        EXPECT_EQ(t.Text(5 + r, 19), c.text) << "the unit price as it stands";
        EXPECT_EQ(t.Text(5 + r, 4), Body(r, 3)) << "the quantity";
        ++r;
    }
}

TEST_F(BudgetTableLayouts, Table03CutsOrShrinksLongNames) {
    FillGrid(grid(), 40, 20, kHead03);
    // 13 Chinese characters take 26 bytes in code page 936. This is the longest name that prints
    // unchanged, and the next one is a single character over the limit.
    const std::string thirteen = "一二三四五六七八九十甲乙丙";
    const std::string fourteen = thirteen + "丁";
    const std::string latin = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";  // 30 characters
    const std::string mixed = "A" + thirteen + "丁";  // the 26th byte falls inside 丙
    const std::string haul = "8t以内自卸汽车运土 第一个1km";
    // 30 characters: at 4 pt (80 twips a character) wider than the 1950 twips inside the column.
    const std::string endless = thirteen + thirteen + "丁戊己庚";
    const Texts names = {thirteen, fourteen, latin, mixed, haul, endless};
    for (std::size_t i = 0; i < names.size(); ++i) grid().SetTextMatrix(static_cast<int>(i) + 1, 1, names[i]);
    struct Case {
        bool cut;
        bool a3;
        Texts printed;
        std::vector<double> sizes;
    };
    // Ticked, a name of more than 13 characters keeps the whole characters of its first 24 bytes
    // and ends in "…", 26 bytes with the mark, at the body size on either paper.
    const Texts cut = {thirteen,
                       "一二三四五六七八九十甲乙…",
                       "ABCDEFGHIJKLMNOPQRSTUVWX…",
                       "A一二三四五六七八九十甲…",  // 23 bytes: 乙 would make 25
                       "8t以内自卸汽车运土 第一…",  // 23 bytes: 个 would make 25
                       "一二三四五六七八九十甲乙…"};
    // Without the cut, the whole name prints in one fixed smaller size, 6 on A4 and 8 on A3,
    // however long it is: the names of 14 and of 30 characters get the same. The first name is
    // within the limit and stays at 9.
    const Case cases[] = {
        {true, false, cut, {9, 9, 9, 9, 9, 9}},
        {true, true, cut, {9, 9, 9, 9, 9, 9}},
        {false, false, names, {9, 6, 6, 6, 6, 6}},
        {false, true, names, {9, 8, 8, 8, 8, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cut ? "cut" : "whole") + (c.a3 ? " A3" : " A4"));
        window.cutLongNames = c.cut;
        Paper(c.a3);
        const ui::PageTable& t = Open(3);
        for (std::size_t i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(names[i]);
            const int row = 6 + static_cast<int>(i);
            EXPECT_EQ(t.Text(row, 2), c.printed[i]);
            EXPECT_EQ(t.CellFont(row, 2).size, c.sizes[i]);
            // The smaller size belongs to the name cell alone, so its neighbour in the same row
            // keeps the body size.
            EXPECT_EQ(t.CellFont(row, 1).size, 9.0);
        }
    }
}

// ---- 附11 ----

TEST_F(BudgetTableLayouts, Annex11WholeRatesLongNamesAndTheHiddenColumn) {
    FillGrid(grid(), 40, 21, Head31());
    struct Case {
        const char* text;
        const char* printed;
    };
    // The rounding rule is the same as in table 03, but here it covers every column from table
    // column 3 to 20, with no unit price left out.
    const Case cases[] = {{"0.45", ""}, {"0.50", "1"}, {"12.49", "12"}, {"-0.30", ""}, {"0", "0"}, {"0.00", "0.00"}, {"—", "—"}};
    int r = 1;
    for (const Case& c : cases) {
        for (int col = 2; col <= 19; ++col) grid().SetTextMatrix(r, col, c.text);
        ++r;
    }
    const std::string fifteen = "一二三四五六七八九十甲乙丙丁戊";
    const std::string fourteen = "一二三四五六七八九十甲乙丙丁";
    // The cases above fill grid rows 1 to 7, so rows 8 and 9 are free for the names. They print at
    // table rows 13 and 14, after five head rows.
    grid().SetTextMatrix(8, 1, fifteen);
    grid().SetTextMatrix(9, 1, fourteen);
    // Nothing before this in the test sets cutLongNames, so the shortened name below depends on
    // the value the fixture starts with.
    const ui::PageTable& t = Open(31);
    r = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        for (int col = 3; col <= 20; ++col) EXPECT_EQ(t.Text(5 + r, col), c.printed) << col;
        EXPECT_EQ(t.Text(5 + r, 2), Body(r, 1));
        ++r;
    }
    // Ticked, a name of more than 14 characters keeps 13 and ends in "…", at the body size.
    EXPECT_EQ(t.Text(13, 2), "一二三四五六七八九十甲乙丙…");
    EXPECT_EQ(t.CellFont(13, 2).size, 9.0);
    EXPECT_EQ(t.Text(14, 2), fourteen);
    for (int row = 1; row <= t.Rows(); ++row)
        for (int col = 1; col <= t.Cols(); ++col) EXPECT_EQ(t.Text(row, col).find("c20"), std::string::npos);
    struct Whole {
        bool a3;
        double size;
    };
    window.cutLongNames = false;
    // Uncut, the long name shrinks to 6 on A4 only and keeps the body size of 9 on A3, unlike
    // table 03, where it gets 8. The name of exactly 14 characters is never shrunk.
    for (const Whole& w : {Whole{false, 6}, Whole{true, 9}}) {
        SCOPED_TRACE(w.a3 ? "A3" : "A4");
        Paper(w.a3);
        const ui::PageTable& whole = Open(31);
        EXPECT_EQ(whole.Text(13, 2), fifteen);
        EXPECT_EQ(whole.CellFont(13, 2).size, w.size);
        EXPECT_EQ(whole.CellFont(14, 2).size, 9.0);
    }
    // Sheet 2 of 40 rows: rows 33 to 39 and 25 empty rows; the sheet box is the caller's.
    Paper(false);
    Open(31);
    // The renderer is called directly here, so the test itself must first set the box and the
    // current sheet. The result is then read from the preview's document.
    preview->Text1.SetText("2");
    state.report.CurrentSheet = 2;
    preview::ylbg31(*preview);
    const ui::PageTable& second = TableOf(preview->Document());
    // 32 body rows fill a sheet, so sheet 2 starts at grid row 33 in table row 6. Row 39, the last
    // one, is in table row 12.
    EXPECT_EQ(second.Text(6, 1), Body(33, 0));
    EXPECT_EQ(second.Text(12, 20), Body(39, 19));
    for (int row = 13; row <= 37; ++row) EXPECT_EQ(RowTexts(second, row, 1, 20), Texts(20)) << row;
    EXPECT_TRUE(ui.Messages().empty());
}

// ---- 04 ----

TEST_F(BudgetTableLayouts, Table04InEnglishOnAnySheetAndItsSheetBoxLeftAlone) {
    FillGrid(grid(), 15, 20, Head04());
    // The language is read when the table is drawn, so it must be set before Open.
    window.english = true;
    const ui::PageTable& t = Open(4);
    // The comparison is exact down to case, spacing and spelling, so "Basic Expense " must keep
    // its closing blank. Any change to one of the renderer's texts has to be made here as well.
    const std::vector<HeadText> english = {
        {1, 1, "NO."},
        {1, 2, "Description"},
        {1, 3, "Other Direct Rate(%)"},
        {1, 11, "Site Cost Ratc(%)"},
        {1, 18, "Fee Rate(%)"},
        {2, 3, "Increasing Expense On Construction"},
        {2, 4, "Increasing Expense on Construction"},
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
    for (const HeadText& h : english) EXPECT_EQ(t.Text(h.row, h.col), h.text) << h.row << "," << h.col;
    // Every head cell that carries a text is English; no text of grid row 0 is printed.
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 20; ++c) {
            const std::string& text = t.Text(r, c);
            // Reading the bytes as unsigned matters: where char is signed, the bytes of a Chinese
            // character are negative and would pass as less than 0x80. An empty cell passes
            // without a check.
            for (const unsigned char ch : text) EXPECT_LT(ch, 0x80) << r << "," << c << " " << text;
        }
    EXPECT_EQ(t.Cell(3, 12).rowSpan, 3);
    // Any CurrentSheet draws the same page, and the sheet box keeps what its caller put there.
    const Texts first = RowTexts(t, 6, 1, 20);
    preview->Text1.SetText("7");
    state.report.CurrentSheet = 5;
    preview::ylb4(*preview);
    const ui::PageTable& again = TableOf(preview->Document());
    EXPECT_EQ(RowTexts(again, 6, 1, 20), first);
    // Grid row 14 is the last of the 15 and still lands at 5 + 14 = 19. CurrentSheet = 5 has not
    // moved the data.
    EXPECT_EQ(again.Text(19, 1), Body(14, 0));
    EXPECT_EQ(preview->Text1.Text(), "7");
    EXPECT_TRUE(ui.Messages().empty());
}

// ---- Failure ----

TEST_F(BudgetTableLayouts, AFailingSheetShowsItsMessageOnceAndKeepsWhatWasDrawn) {
    struct Case {
        std::int16_t code;
        const char* message;
    };
    const Case cases[] = {
        {1, "预览表格01表时发生错误,请稍后试试"},   {2, "预览表格02表时发生错误,请稍后试试"},
        {3, "预览表格03表时发生错误,请修改后再试试"}, {4, "预览表格04表时发生错误,请稍后试试"},
        {5, "预览表格05表时发生错误,请稍后试试"},   {6, "预览表格06表时发生错误,请稍后试试"},
        {31, "预览附表11表时发生错误,请稍后试试"},  {35, "预览表格01-1表时发生错误,请稍后试试"},
        {36, "预览表格02-1表时发生错误,请稍后试试"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        FillGrid(grid(), 40, 2, {"甲", "乙"});  // too few columns for any of them
        // Messages are cleared for each case, so the count of one below belongs to this table
        // alone.
        ui.ClearMessages();
        // The expected message is announced before Open, since the failure happens while the table
        // is being drawn.
        ui.ExpectExactMessage(c.message);
        Open(c.code);
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.LastMessage()->text, c.message);
        EXPECT_EQ(ui.LastMessage()->title, "问题提示");
        EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Information);
        // The document stays where the failure left it: the title line and the open table.
        const ui::PageDocument& doc = preview->Document();
        EXPECT_TRUE(doc.DocOpen());
        EXPECT_TRUE(doc.TableOpen());
        // The title was written before the failure, so it must still be found in the document's
        // lines.
        EXPECT_NE(qftest::LinesText(doc).find("建筑安装工程费计算表"), std::string::npos);
    }
}

// ---- The text rules ----

TEST(BudgetTableTexts, WholeYuanAndTheCodePageCut) {
    // WholeYuanText is called without a grid or a page. Besides the cases of the tables, this
    // covers a leading blank, which is accepted as part of a number, a rounding that adds a digit,
    // and -0.5, which rounds to zero and so gives an empty text.
    const std::pair<const char*, const char*> whole[] = {
        {"0.40", ""}, {"0.50", "1"}, {"1234.49", "1234"}, {"-0.70", "-1"}, {"-0.30", ""}, {"0", "0"}, {"0.00", "0.00"},
        {"", ""},     {"abc", "abc"}, {" 12.5", "13"},   {"99.5", "100"},  {"-0.5", ""},
    };
    for (const auto& [text, want] : whole) {
        SCOPED_TRACE(text);
        EXPECT_EQ(preview::WholeYuanText(text), want);
    }
    // A Chinese character counts two bytes and an ASCII one a single byte, and no character is
    // split. With a limit of 26, "A" and 12 characters make 25 and the next would make 27, so the
    // result stays one byte short. "AB" and 12 characters fill it exactly. The function adds no
    // mark of its own.
    const std::tuple<std::string, int, std::string> cuts[] = {
        {"一二三四五六七八九十甲乙丙丁", 26, "一二三四五六七八九十甲乙丙"},
        {"A一二三四五六七八九十甲乙丙丁", 26, "A一二三四五六七八九十甲乙"},
        {"AB一二三四五六七八九十甲乙丙丁", 26, "AB一二三四五六七八九十甲乙"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", 26, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {"短名", 26, "短名"},
        {"😀😀", 1, "😀"},  // outside the code page: one byte, as "?" would be
    };
    for (const auto& [text, bytes, want] : cuts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(preview::LeftCp936Bytes(text, bytes), want);
    }
}

}  // namespace

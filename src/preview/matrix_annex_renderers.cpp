// preview/matrix_annex_renderers.cpp — 附17, 附18, 附28 and 附32: each entry puts the page state on
// page 1 of the sheet and draws it; each page renderer draws the page the state names under the
// same head rows with the items' values, every page.
//
//   附17 (portrait, fixed twips):     | 序   号 | 细    目    编    号 (2..4) | item value (5..6) |
//                                     |         | … 数                量      |                   |
//                                     |         | 名称 | 单位 | 单价(元)      | 数 量 | 金额(元)  |
//   附18 / 附32 (landscape):          | corner | labels (2..4) | 细目 1 | 细目 2 | … | 合      计 |
//                                     |        | 名称|单位|单价  | 定额|数量|金额 …   | 数量 | 金额 |
//                                     | body rows of the page; on the last page the summary line
//                                     | in groups of columns and one empty cell below it
//   附28 (landscape):                 | the bill item's line from the project sheet            |
//                                     | 编号 | labels | four groups of the column window        |
//                                     | 30 body rows | the summary row on row 38 of every page  |
#include "preview/matrix_annex_renderers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "preview/frmdyyl.h"
#include "preview/sheet_layout.h"
#include "preview/sheet_renderers.h"
#include "reports/report_table_registry.h"
#include "reports/resource_blocks.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace preview {

namespace {

constexpr const char* kFailure17 = "预览单价分析表（北京）时发生错误,请稍后试试";
constexpr const char* kPageFailure17 = "在预览单价分析表（北京）时出错，请您检查后再试";
constexpr const char* kFailure18 = "预览附表18 分项工程单价分析表时发生错误,请稍后试试";
constexpr const char* kFailure28 = "预览附28 单价分析表（湖南）时发生错误,请稍后试试";
constexpr const char* kPageFailure28 = "在对附28 单价分析表预览格式设置时出错，请再试试。";
constexpr const char* kInfoTitle = "信息提示";
constexpr const char* kFailure32 = "预览附表32 分项工程单价分析表时发生错误,请稍后试试";

// The 合计 head of 附18 and 附32: six blanks between the characters.
constexpr const char* kTotalHead = "合      计";

// A name of a group head longer than 17 characters: its first 17 with "截除03表过长的项目名称"
// ticked, else whole in 6-point type.
void PutGroupName(ui::PageTable& table, int row, int col, const std::string& name, bool cut) {
    if (base::text::Len(name) <= 17) {
        table.SetText(row, col, name);
    } else if (cut) {
        table.SetText(row, col, base::text::Left(name, 17));
    } else {
        table.SetText(row, col, name);
        table.SetFontSize(row, col, row, col, 6);
    }
}

// The body alignment of the matrix forms in rows first..last: the name left, the prices and
// amounts from column 4 on right; the code and the unit stay centred.
void AlignMatrixBody(ui::PageTable& table, int first, int last, int cols) {
    if (first > last) return;
    table.SetAlign(first, 2, last, 2, kLeft);
    table.SetAlign(first, 4, last, cols, kRight);
}

// The category column of 附18's "（安徽2）" form and 附32's variant 3: the codes of page rows
// 7 to 37 in column 1 become their category names, and each category present becomes one cell
// from the row after the category before it (from row 7 for the first) to its own last row.
void JoinCategoryColumn(ui::PageTable& table) {
    std::vector<std::string> codes;
    for (int r = 7; r <= 37; ++r) codes.push_back(table.Text(r, 1));
    const std::vector<reports::CategoryBlock> blocks = reports::CategoryBlocks(codes, 7);
    for (int r = 7; r <= 37; ++r) {
        const auto block = reports::ResourceBlockOf(base::LenientNumber(table.Text(r, 1)));
        if (block) table.SetText(r, 1, reports::ResourceBlockName(*block));
    }
    int start = 7;
    for (const reports::CategoryBlock& b : blocks) {
        table.SetSpan(start, 1, b.last - start + 1, 1);
        start = b.last + 1;
    }
}

}  // namespace

// ---- 附17 ----

void ylbg47(frmdyyl& preview) {
    ui::trap(preview.App().Ui(), kFailure17, ui::MsgIcon::Information, kProblemTitle, [&] { EnterItemSheet(preview); });
}

// Portrait, 6 columns of fixed twips on either paper, 35 rows: the five head rows with the item's
// number, name, unit and quantity, then 30 body lines from row 6, the unit price before the
// quantity.
void ylbg471(frmdyyl& preview) {
    constexpr SheetSetUp kSetUp{.orientation = ui::PageOrientation::Portrait, .rows = 35, .cols = 6, .headRows = 5,
                                .failureMessage = kPageFailure17, .failureTitle = kErrorTitle};
    SheetFrame frame = FrameOf(kSetUp);
    frame.cells = [&](ui::PageTable& table) {
        const ui::Grid& grid = preview.Report().ReportGrid();
        const SheetPageRange& range = preview.Range;
        const ui::Twips widths[] = {400, 3800, 1100, 1500, 1500, 1520};
        for (int c = 1; c <= 6; ++c) table.SetColWidth(c, c, widths[c - 1]);
        table.SetSpan(1, 1, 5, 1);
        table.SetText(1, 1, "序   号");
        const char* labels[] = {"细    目    编    号", "项    目    名    称", "单                位",
                                "数                量"};
        for (int r = 1; r <= 4; ++r) {
            table.SetSpan(r, 2, 1, 3);
            table.SetText(r, 2, labels[r - 1]);
            table.SetSpan(r, 5, 1, 2);
            table.SetText(r, 5, grid.TextMatrix(1, r - 1));
        }
        const char* row5[] = {"工 料 机 名 称", "单位", "单价(元)", "数 量", "金额(元)"};
        for (int c = 2; c <= 6; ++c) table.SetText(5, c, row5[c - 2]);
        table.SetColAlign(1, 6, kCentred);
        // Grid columns 0, 1, 2, 3, 4, 5 print in page columns 1, 2, 3, 5, 4, 6; the remark stays out.
        const int toPage[] = {1, 2, 3, 5, 4, 6};
        const int rows = grid.Rows();
        const int cols = std::min(grid.Cols(), 6);
        for (int i = range.PageFirstRow2; i <= range.PageLastRow2; ++i) {
            const int r = i - 30 * (range.CurrentPage - 1) + 4;
            // The rate row: its text stands once across the unit-price and quantity columns.
            if (i == rows - 2) table.SetSpan(r, 4, 1, 2);
            for (int j = 0; j < cols; ++j) table.SetText(r, toPage[j], grid.TextMatrix(i, j));
        }
        table.SetAlign(6, 1, 35, 6, kCentred);
        table.SetRowHeight(1, 2, 370);
        table.SetRowHeight(3, 35, 390);
    };
    DrawSheetFrame(preview, frame);
}

// ---- 附18 ----

void ylbg48(frmdyyl& preview) {
    ui::trap(preview.App().Ui(), kFailure18, ui::MsgIcon::Information, kProblemTitle, [&] { EnterItemSheet(preview); });
}

// Landscape, 18 columns (variant 4: cut to 16) and 37 rows, every size times PaperScale: six head
// rows, 31 body rows from row 7; the summary line's groups and the empty cell under it on the last
// page only.
void ylbg481(frmdyyl& preview) {
    const int variant = preview.TableVariant();
    const bool categories = base::text::Trim(preview.Report().VariantText()) == "3   变体单价分析表（安徽2）";
    constexpr SheetSetUp kSetUp{.rows = 37, .cols = 18, .headRows = 6, .failureMessage = kFailure18};
    SheetFrame frame = FrameOf(kSetUp);
    frame.cells = [&](ui::PageTable& table) {
        const ui::Grid& grid = preview.Report().ReportGrid();
        const SheetPageRange& range = preview.Range;
        const double scale = preview.PaperScale;
        const int p = range.CurrentPage;
        const int rows = grid.Rows();
        // 6.
        const ui::Twips widths[] = {360, 2037, 487, 800, 710, 760, 930, 710, 760, 930,
                                    710, 760, 930, 710, 760, 930, 794, 940};
        for (int c = 1; c <= 18; ++c) table.SetColWidth(c, c, Scaled(widths[c - 1], scale));
        // 7. The head.
        table.SetSpan(1, 1, variant == 2 ? 5 : 6, 1);
        table.SetText(1, 1, grid.TextMatrix(0, 0));
        for (int r = 1; r <= 5; ++r) {
            table.SetSpan(r, 2, 1, 3);
            table.SetText(r, 2, base::text::Trim(grid.TextMatrix(r - 1, 1)));
            for (int g = 0; g < 4; ++g) table.SetSpan(r, 5 + 3 * g, 1, 3);
            if (variant == 2) table.SetSpan(r, 17, 1, 2);
        }
        if (variant != 2) table.SetSpan(1, 17, 5, 2);
        table.SetText(1, 17, kTotalHead);
        for (int c = 2; c <= 18; ++c) table.SetText(6, c, base::text::Trim(grid.TextMatrix(5, c - 1)));
        // 8. The summary line and the empty area below it, on the last page.
        const bool lastPage = range.PageLastRow == rows - 1;
        const int summaryRow = (rows - 1) - 31 * (p - 1) + 1;  // r*
        if (lastPage) {
            std::vector<std::pair<int, int>> spans;
            if (variant == 0 || variant == 1) spans = {{1, 3}, {4, 3}, {7, 3}, {10, 3}, {13, 3}, {16, 3}};
            else if (variant == 2) spans = {{1, 4}, {5, 3}, {8, 3}, {11, 3}, {14, 5}};
            else if (variant == 3) spans = {{1, 3}, {4, 15}};
            for (const auto& [col, width] : spans) table.SetSpan(summaryRow, col, 1, width);
            if (summaryRow < 37) table.SetSpan(summaryRow + 1, 1, 37 - summaryRow, 18);
        }
        // 9 and 10.
        table.SetColAlign(1, 18, kCentred);
        AlignMatrixBody(table, 7, lastPage ? summaryRow - 1 : 37, 18);
        // 11.
        table.SetRowHeight(1, 37, Scaled(256, scale));
        // 12. The body.
        const int cols = std::min(grid.Cols(), 18);
        for (int i = range.PageFirstRow; i <= range.PageLastRow; ++i)
            for (int j = 0; j < cols; ++j) table.SetText(i - 31 * (p - 1) + 1, j + 1, grid.TextMatrix(i, j));
        // 13.
        if (variant == 2 && lastPage) {
            table.SetAlign(summaryRow - 3, 2, summaryRow - 1, 2, kCentred);
            table.SetAlign(summaryRow, 1, summaryRow, 18, kLeft);
        }
        if (variant == 4) {
            const int r = range.PageLastRow - 31 * (p - 1) + 1;
            if (r >= 7 && r <= 37) AlignMatrixBody(table, r, r, 18);
        }
        // 14. The 细目 values of the head.
        const bool cut = preview.Report().CutLongNames();
        for (int g = 0; g < 4; ++g) {
            const int k = 4 + 3 * g;
            for (int r = 1; r <= 5; ++r) {
                if (r == 2) PutGroupName(table, 2, k + 1, grid.TextMatrix(1, k), cut);
                else table.SetText(r, k + 1, grid.TextMatrix(r - 1, k));
            }
        }
        // 15.
        if (categories) JoinCategoryColumn(table);
        // 16. Variant 4 without the 合计 columns; the empty area keeps to the table.
        if (variant == 4) {
            table.SetCols(16);
            const ui::Twips narrow[] = {540, 2330, 567, 880, 810, 860, 1030, 810, 860, 1030,
                                        810, 860, 1030, 810, 860, 1030};
            for (int c = 1; c <= 16; ++c) table.SetColWidth(c, c, Scaled(narrow[c - 1], scale));
            if (lastPage && summaryRow < 37) table.SetSpan(summaryRow + 1, 1, 37 - summaryRow, 16);
        }
    };
    DrawSheetFrame(preview, frame);
}

// ---- 附28 ----

void ylbg58(frmdyyl& preview) {
    ui::trap(preview.App().Ui(), kFailure28, ui::MsgIcon::Information, kProblemTitle, [&] { EnterItemSheet(preview); });
}

namespace {

// A project-sheet cell shown as a number: its leading number in the general form (.5, no blanks).
std::string AsNumber(const std::string& text) { return base::ShortNumber(base::LenientNumber(text)); }

// The project-sheet row of the bill item in Combo13: first the row whose name, "  /" and row id
// as they stand are the picker's text, as the builder wrote the entry; then the row whose trimmed
// name, "  /" and row id as a number equal the trimmed text. 0 when none matches.
int Annex28ItemRow(const ui::Grid& sheet, const std::string& picked) {
    for (int r = 1; r < sheet.Rows(); ++r)
        if (sheet.TextMatrix(r, core::RowName) + "  /" + sheet.TextMatrix(r, core::RowId) == picked) return r;
    const std::string trimmed = base::text::Trim(picked);
    for (int r = 1; r < sheet.Rows(); ++r)
        if (base::text::Trim(sheet.TextMatrix(r, core::RowName)) + "  /" + AsNumber(sheet.TextMatrix(r, core::RowId)) ==
            trimmed)
            return r;
    return 0;
}

// Row 1: the bill item's number, name, unit, quantity, unit price and amount, labelled in Chinese or
// English.
void PutAnnex28ItemLine(ui::PageTable& table, const ui::Grid& sheet, int row, bool english) {
    auto value = [&](int col) { return row == 0 ? std::string() : sheet.TextMatrix(row, col); };
    const std::string levels = base::text::Trim(value(core::Level1No)) + base::text::Trim(value(core::Level2No)) +
                               base::text::Trim(value(core::Level3No));
    const double quantity = base::LenientNumber(value(core::Quantity));
    const double unitPrice = base::LenientNumber(value(core::UnitPrice));
    const double amount = std::floor(unitPrice * quantity * 100 + 0.5) / 100;
    table.SetSpan(1, 1, 1, 2);
    table.SetText(1, 1, (english ? "Item NO.:   " : "清单细目编号：  ") + levels);
    table.SetSpan(1, 3, 1, 2);
    table.SetText(1, 3, english ? "Detail Caption: " : "清单细目名称：");
    table.SetSpan(1, 5, 1, 3);
    table.SetText(1, 5, base::text::Trim(value(core::RowName)));
    table.SetText(1, 8, english ? "Unit: " : "单位：");
    table.SetText(1, 9, base::text::Trim(value(core::RowUnit)));
    table.SetText(1, 10, english ? "Quantity: " : "数量：");
    table.SetSpan(1, 11, 1, 2);
    table.SetText(1, 11, row == 0 ? std::string() : base::ShortNumber(quantity));
    table.SetText(1, 13, english ? "Unit Price: " : "清单单价：");
    table.SetText(1, 14, row == 0 ? std::string() : base::ShortNumber(unitPrice));
    table.SetText(1, 15, english ? "Sum: " : "清单合计：");
    table.SetText(1, 16, base::ShortNumber(amount));
}

}  // namespace

// Landscape, 16 columns and 38 rows, every size times PaperScale: the item line, the head rows 2 to
// 7 with the window's four groups, 30 body rows from row 8 and the summary row 38 on every page.
void ylbg581(frmdyyl& preview) {
    constexpr SheetSetUp kSetUp{.rows = 38, .cols = 16, .headRows = 7, .failureMessage = kPageFailure28,
                                .failureTitle = kInfoTitle};
    SheetFrame frame = FrameOf(kSetUp);
    frame.cells = [&](ui::PageTable& table) {
        const ui::Grid& grid = preview.Report().ReportGrid();
        const ui::Grid& sheet = preview.App().Main().VSFlexGrid1;
        const SheetPageRange& range = preview.Range;
        const double scale = preview.PaperScale;
        const int p = range.CurrentPage;
        // 11.
        const ui::Twips widths[] = {500, 2300, 600, 1000, 800, 850, 1000, 800, 850, 1000, 800, 850, 1000, 800, 850, 1000};
        for (int c = 1; c <= 16; ++c) table.SetColWidth(c, c, Scaled(widths[c - 1], scale));
        // 12 and 13.
        const int item = Annex28ItemRow(sheet, preview.Report().PickerText("Combo13"));
        PutAnnex28ItemLine(table, sheet, item, preview.Report().EnglishReport());
        // 14 and 15.
        table.SetSpan(2, 1, 6, 1);
        table.SetText(2, 1, grid.TextMatrix(0, 0));
        for (int r = 2; r <= 6; ++r) {
            table.SetSpan(r, 2, 1, 3);
            table.SetText(r, 2, grid.TextMatrix(r - 2, 1));
            for (int g = 0; g < 4; ++g) table.SetSpan(r, 5 + 3 * g, 1, 3);
        }
        for (int c = 2; c <= 16; ++c) table.SetText(7, c, grid.TextMatrix(5, c - 1));
        for (int c = 2; c <= 14; c += 3) table.SetSpan(38, c, 1, 3);
        // 16 and 17.
        table.SetColAlign(1, 16, kCentred);
        AlignMatrixBody(table, 8, 37, 16);
        // 18.
        table.SetRowHeight(1, 38, Scaled(255, scale));
        // 19. The body through the column window.
        for (int i = range.PageFirstRow; i <= range.PageLastRow; ++i) {
            const int r = i - 30 * (p - 1) + 2;
            for (int j = 0; j <= 3; ++j) table.SetText(r, j + 1, grid.TextMatrix(i, j));
            for (int j = range.PageFirstColumn; j <= range.PageLastColumn; ++j)
                table.SetText(r, 5 + (j - range.PageFirstColumn), grid.TextMatrix(i, j));
        }
        // 20. The group heads of the window.
        const bool cut = preview.Report().CutLongNames();
        for (int g = 0; g < 4; ++g) {
            const int k = range.PageFirstColumn + 3 * g;
            const int col = 5 + 3 * g;
            for (int r = 2; r <= 6; ++r) {
                if (r == 3) PutGroupName(table, 3, col, grid.TextMatrix(1, k), cut);
                else table.SetText(r, col, grid.TextMatrix(r - 2, k));
            }
        }
        // 21. Lines without a resource number (blank lines, the fee numerals) centre their names.
        for (int r = 8; r <= 37; ++r)
            if (base::LenientNumber(table.Text(r, 1)) == 0) table.SetAlign(r, 2, r, 2, kCentred);
        // 22.
        for (int c : {1, 5, 9, 11}) table.SetAlign(1, c, 1, c, kLeft);
        // 23.
        const int last = grid.Rows() - 1;
        for (int c = 0; c <= 15; ++c) table.SetText(38, c + 1, grid.TextMatrix(last, c));
        // 24. "有表头和列网格线": the preview leaves the border as it was, so the table draws its
        // column lines and the rules of the head and of row 38 itself; the body rows lose theirs.
        if (preview.Report().PageSetup().gridLineStyle == 10) {
            table.SetEdges(1, 1, 38, 16, ui::CellEdges{true, false, true, false});
            table.SetEdges(1, 1, 8, 16, ui::CellEdges{false, true, false, false});
            table.SetEdges(38, 1, 38, 16, ui::CellEdges{false, true, false, true});
            table.SetNoLineAbove(9, 37);
        }
    };
    DrawSheetFrame(preview, frame);
}

// ---- 附32 ----

void ylbg62(frmdyyl& preview) {
    ui::trap(preview.App().Ui(), kFailure32, ui::MsgIcon::Information, kProblemTitle, [&] { EnterItemSheet(preview); });
}

// Landscape, 15 columns and 37 rows, every size times PaperScale: 附17's frame with 附18's paging,
// three 细目 groups and a 合计 pair.
void ylbg621(frmdyyl& preview) {
    const int variant = preview.TableVariant();
    const bool categories = base::text::Trim(preview.Report().VariantText()) == "3   变体单价分析表";
    constexpr SheetSetUp kSetUp{.rows = 37, .cols = 15, .headRows = 6, .failureMessage = kFailure32};
    SheetFrame frame = FrameOf(kSetUp);
    frame.cells = [&](ui::PageTable& table) {
        const ui::Grid& grid = preview.Report().ReportGrid();
        const SheetPageRange& range = preview.Range;
        const double scale = preview.PaperScale;
        const int p = range.CurrentPage;
        const int rows = grid.Rows();
        // 7.
        const ui::Twips widths[] = {400, 2850, 600, 900, 800, 900, 1000, 800, 900, 1000, 800, 900, 1000, 950, 1200};
        for (int c = 1; c <= 15; ++c) table.SetColWidth(c, c, Scaled(widths[c - 1], scale));
        // 8. The head.
        table.SetSpan(1, 1, 6, 1);
        table.SetText(1, 1, base::text::Trim(grid.TextMatrix(0, 0)));
        for (int r = 1; r <= 5; ++r) {
            table.SetSpan(r, 2, 1, 3);
            table.SetText(r, 2, base::text::Trim(grid.TextMatrix(r - 1, 1)));
            for (int g = 0; g < 3; ++g) table.SetSpan(r, 5 + 3 * g, 1, 3);
            if (variant == 2) table.SetSpan(r, 14, 1, 2);
        }
        if (variant != 2) table.SetSpan(1, 14, 5, 2);
        table.SetText(1, 14, kTotalHead);
        for (int c = 2; c <= 15; ++c) table.SetText(6, c, base::text::Trim(grid.TextMatrix(5, c - 1)));
        // 9 and 10. The summary line (L) and the empty block, on the last page.
        const bool lastPage = range.PageLastRow == rows - 1;
        const int summaryRow = range.PageLastRow - 31 * p + 32;
        if (lastPage) {
            std::vector<std::pair<int, int>> spans;
            if (variant == 0) spans = {{1, 3}, {4, 2}, {6, 2}, {8, 2}, {10, 3}, {13, 3}};
            else if (variant == 3) spans = {{1, 3}, {4, 12}};
            else spans = {{1, 4}, {5, 3}, {8, 3}, {11, 3}, {14, 2}};
            for (const auto& [col, width] : spans) table.SetSpan(summaryRow, col, 1, width);
            if (summaryRow < 37) table.SetSpan(summaryRow + 1, 1, 37 - summaryRow, 15);
        }
        // 11.
        table.SetColAlign(1, 15, kCentred);
        AlignMatrixBody(table, 7, lastPage ? summaryRow - 1 : 37, 15);
        // 12.
        table.SetRowHeight(1, 37, Scaled(256, scale));
        // 13. The body.
        const int cols = std::min(grid.Cols(), 15);
        for (int i = range.PageFirstRow; i <= range.PageLastRow; ++i)
            for (int j = 0; j < cols; ++j) table.SetText(i - 31 * (p - 1) + 1, j + 1, grid.TextMatrix(i, j));
        // 14.
        if (variant == 2 && lastPage) {
            table.SetAlign(summaryRow - 3, 2, summaryRow - 1, 2, kCentred);
            table.SetAlign(summaryRow, 1, summaryRow, 15, kLeft);
        }
        // 15. The 细目 values of the head.
        const bool cut = preview.Report().CutLongNames();
        for (int k : {4, 7, 10}) {
            for (int r = 1; r <= 5; ++r) {
                if (r == 2) PutGroupName(table, 2, k + 1, grid.TextMatrix(1, k), cut);
                else table.SetText(r, k + 1, grid.TextMatrix(r - 1, k));
            }
        }
        // 16.
        if (categories) JoinCategoryColumn(table);
    };
    DrawSheetFrame(preview, frame);
}

// ---- registration ----

namespace {

constexpr NamedRenderer kRenderers[] = {
    {47, "ylbg47", ylbg47, "ylbg471", ylbg471},
    {48, "ylbg48", ylbg48, "ylbg481", ylbg481},
    {58, "ylbg58", ylbg58, "ylbg581", ylbg581},
    {62, "ylbg62", ylbg62, "ylbg621", ylbg621},
};

}  // namespace

void RegisterMatrixAnnexRenderers(SheetRendererTable& table) {
    RegisterRenderers(table, kRenderers);
}

void NameMatrixAnnexRenderers(reports::ReportTableRegistry& registry) {
    NameRenderers(registry, kRenderers);
}

}  // namespace preview

// preview/item_annex_renderers.cpp — 附08, 附14 and 附15: each entry puts the page state on page 1
// of the item and draws it; each page renderer draws the page the state names: the two item lines
// and the head row on every page, then the page's 32 grid rows from page row 4, the rows after the
// item's last line left empty but aligned and as high as the others.
//
//   附08:  | 清单编号：…                单位：…                数量：…          (1..7) |
//          | 分项名称：…                       单价：…                          (1..7) |
//          | 代号 | 工料机名称 | 单位 | 数  量 | 单  价 | 合价（元） | 备  注 |
//   附14:  | 项目号 | number | 名称 | name (4..7)                       |
//          | 单位：… 数量：… (1..3)  | 单价 | price | 总价 | total     |
//          | the grid's own heads, row 0                                  |
//   附15:  | 编号 | number (2..3) | 单位 | unit | 单价 | price |   variant 0; variants 1 to 3:
//          | 名称 | name (2..3)   | 说明 | (5..7)              |   both rows hidden
//          | the grid's own heads (trimmed in variants 1 to 3)      |
#include "preview/item_annex_renderers.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/text.h"
#include "core/qfroad_app.h"
#include "preview/frmdyyl.h"
#include "preview/sheet_layout.h"
#include "preview/sheet_renderers.h"
#include "reports/report_table_registry.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace preview {

namespace {

constexpr const char* kFailure08 = "预览单价分析表8时发生错误,请稍后试试";
constexpr const char* kPageFailure08 = "单价分析表3预览出错，请您检查后再试";
constexpr const char* kFailure14 = "预览工程单价分析表时发生错误,请稍后试试";
constexpr const char* kPageFailure14 = "工程单价分析表预览出错，请您检查后再试";

// Both tables: 7 columns and 35 rows, three head rows, 32 grid rows a page.
constexpr int kCols = 7;
constexpr int kRows = 35;
constexpr int kLinesPerPage = 32;

// The page's grid rows, columns 0 to 6 as far as the grid has them, into page rows from 4 on; texts
// only: the grid's alignment, fonts and colours stay behind.
void CopyPageLines(frmdyyl& preview, ui::PageTable& table) {
    const ui::Grid& grid = preview.Report().ReportGrid();
    const SheetPageRange& range = preview.Range;
    const int cols = std::min(grid.Cols(), kCols);
    for (int i = range.PageFirstRow2; i <= range.PageLastRow2; ++i) {
        const int r = i - kLinesPerPage * (range.CurrentPage - 1) + 2;
        if (r < 4 || r > kRows) continue;
        for (int j = 0; j < cols; ++j) table.SetText(r, j + 1, grid.TextMatrix(i, j));
    }
}

// The grid cell (1, col), empty when the grid has no such cell (no item line built).
std::string ItemValue(const ui::Grid& grid, int col) {
    return grid.Rows() > 1 && col < grid.Cols() ? grid.TextMatrix(1, col) : std::string();
}

}  // namespace

// ---- 附08 ----

void ylbg28(frmdyyl& preview) {
    ui::trap(preview.App().Ui(), kFailure08, ui::MsgIcon::Information, kProblemTitle, [&] { EnterItemSheet(preview); });
}

// Portrait, fixed twips on either paper: the item lines with their fixed runs of blanks, the seven
// head texts (the same in the English form), the body aligned by column.
void ylbg281(frmdyyl& preview) {
    SheetFrame frame;
    frame.orientation = ui::PageOrientation::Portrait;
    frame.cols = kCols;
    frame.rows = kRows;
    frame.headRows = 3;
    frame.failureMessage = kPageFailure08;
    frame.failureTitle = kErrorTitle;
    frame.cells = [&](ui::PageTable& table) {
        const ui::Grid& grid = preview.Report().ReportGrid();
        const ui::Twips widths[] = {900, 3500, 700, 1300, 1100, 1500, 1000};
        for (int c = 1; c <= kCols; ++c) table.SetColWidth(c, c, widths[c - 1]);
        const std::string blanks22(22, ' ');
        table.SetSpan(1, 1, 1, kCols);
        table.SetText(1, 1, "清单编号：" + ItemValue(grid, 0) + blanks22 + "单位：" + ItemValue(grid, 2) + blanks22 +
                                "数量：" + ItemValue(grid, 3));
        table.SetSpan(2, 1, 1, kCols);
        table.SetText(2, 1, "分项名称：" + ItemValue(grid, 1) + std::string(29, ' ') + "单价：" + ItemValue(grid, 4));
        table.SetAlign(1, 1, 2, kCols, kLeft);
        const char* heads[] = {"代号", "工料机名称", "单位", "数  量", "单  价", "合价（元）", "备  注"};
        for (int c = 1; c <= kCols; ++c) table.SetText(3, c, heads[c - 1]);
        table.SetAlign(3, 1, 3, kCols, kCentred);
        CopyPageLines(preview, table);
        const ui::Alignment body[] = {kCentred, kLeft, kCentred, kRight, kRight, kRight, kRight};
        for (int c = 1; c <= kCols; ++c) table.SetAlign(4, c, kRows, c, body[c - 1]);
        table.SetRowHeight(1, 2, 380);
        table.SetRowHeight(3, kRows, 390);
    };
    DrawSheetFrame(preview, frame);
}

// ---- 附14 ----

void ylbg41(frmdyyl& preview) {
    ui::trap(preview.App().Ui(), kFailure14, ui::MsgIcon::Information, kProblemTitle, [&] { EnterItemSheet(preview); });
}

// Portrait, fixed twips on either paper: the item's number, name, unit, quantity, unit price and
// total in centred cells, the grid's own heads untrimmed, the body aligned by column.
void ylbg411(frmdyyl& preview) {
    SheetFrame frame;
    frame.orientation = ui::PageOrientation::Portrait;
    frame.cols = kCols;
    frame.rows = kRows;
    frame.headRows = 3;
    frame.failureMessage = kPageFailure14;
    frame.failureTitle = kErrorTitle;
    frame.cells = [&](ui::PageTable& table) {
        const ui::Grid& grid = preview.Report().ReportGrid();
        const ui::Twips widths[] = {900, 3500, 1300, 700, 1100, 1200, 1300};
        for (int c = 1; c <= kCols; ++c) table.SetColWidth(c, c, widths[c - 1]);
        table.SetText(1, 1, "项目号");
        table.SetText(1, 2, ItemValue(grid, 0));
        table.SetText(1, 3, "名称");
        table.SetSpan(1, 4, 1, 4);
        table.SetText(1, 4, ItemValue(grid, 1));
        table.SetSpan(2, 1, 1, 3);
        table.SetText(2, 1, "单位：" + ItemValue(grid, 3) + std::string(8, ' ') + "数量：" + ItemValue(grid, 2));
        table.SetText(2, 4, "单价");
        table.SetText(2, 5, ItemValue(grid, 4));
        table.SetText(2, 6, "总价");
        table.SetText(2, 7, ItemValue(grid, 5));
        table.SetAlign(1, 1, 2, kCols, kCentred);
        const int headCols = std::min(grid.Cols(), kCols);
        if (grid.Rows() > 0)
            for (int c = 1; c <= headCols; ++c) table.SetText(3, c, grid.TextMatrix(0, c - 1));
        table.SetAlign(3, 1, 3, kCols, kCentred);
        CopyPageLines(preview, table);
        const ui::Alignment body[] = {kCentred, kLeft, kRight, kCentred, kRight, kRight, kRight};
        for (int c = 1; c <= kCols; ++c) table.SetAlign(4, c, kRows, c, body[c - 1]);
        table.SetRowHeight(1, 2, 370);
        table.SetRowHeight(3, kRows, 390);
    };
    DrawSheetFrame(preview, frame);
}

// ---- 附15 ----

void ylbg42(frmdyyl& preview) {
    ui::trap(preview.App().Ui(), kFailure14, ui::MsgIcon::Information, kProblemTitle, [&] { EnterItemSheet(preview); });
}

// Portrait, fixed twips on either paper. Variant 0 prints the item's number, name, unit and unit
// price in two centred head rows; variants 1 to 3 leave the item to the header lines, hide the two
// rows and close the item with three summary lines whose texts run over columns 3 to 5 on whatever
// page they fall.
void ylbg421(frmdyyl& preview) {
    const int variant = preview.TableVariant();
    SheetFrame frame;
    frame.orientation = ui::PageOrientation::Portrait;
    frame.cols = kCols;
    frame.rows = kRows;
    frame.headRows = 3;
    frame.failureMessage = kPageFailure14;
    frame.failureTitle = kErrorTitle;
    frame.cells = [&](ui::PageTable& table) {
        const ui::Grid& grid = preview.Report().ReportGrid();
        const SheetPageRange& range = preview.Range;
        const ui::Twips widths[] = {900, 3400, 900, 1000, 1300, 1300, 1200};
        for (int c = 1; c <= kCols; ++c) table.SetColWidth(c, c, widths[c - 1]);
        const int headCols = grid.Rows() > 0 ? std::min(grid.Cols(), kCols) : 0;
        if (variant == 0) {
            table.SetText(1, 1, "编号");
            table.SetSpan(1, 2, 1, 2);
            table.SetText(1, 2, ItemValue(grid, 0));
            table.SetText(1, 4, "单位");
            table.SetText(1, 5, ItemValue(grid, 2));
            table.SetText(1, 6, "单价");
            table.SetText(1, 7, ItemValue(grid, 3));
            table.SetText(2, 1, "名称");
            table.SetSpan(2, 2, 1, 2);
            table.SetText(2, 2, ItemValue(grid, 1));
            table.SetText(2, 4, "说明");
            table.SetSpan(2, 5, 1, 3);
            table.SetAlign(1, 1, 2, kCols, kCentred);
            for (int c = 1; c <= headCols; ++c) table.SetText(3, c, grid.TextMatrix(0, c - 1));
            table.SetRowHeight(1, 2, 370);
            table.SetRowHeight(3, 3, 390);
        } else if (variant >= 1 && variant <= 3) {
            for (int c = 1; c <= headCols; ++c) table.SetText(3, c, base::text::Trim(grid.TextMatrix(0, c - 1)));
            table.SetRowHeight(1, 2, 0);
            table.SetRowHeight(3, 3, 420);
        }
        table.SetAlign(3, 1, 3, kCols, kCentred);
        CopyPageLines(preview, table);
        if (variant >= 1 && variant <= 3) {
            const int rows = grid.Rows();
            for (int i = std::max<int>(range.PageFirstRow2, rows - 3); i <= range.PageLastRow2; ++i) {
                const int r = i - kLinesPerPage * (range.CurrentPage - 1) + 2;
                if (r >= 4 && r <= kRows) table.SetSpan(r, 3, 1, 3);
            }
        }
        const ui::Alignment body[] = {kCentred, kLeft, kCentred, kRight, kRight, kRight, kRight};
        for (int c = 1; c <= kCols; ++c) table.SetAlign(4, c, kRows, c, body[c - 1]);
        if (variant == 1 || variant == 3) table.SetAlign(kRows, 3, kRows, 3, kLeft);
        table.SetRowHeight(4, kRows, 390);
    };
    DrawSheetFrame(preview, frame);
}

// ---- registration ----

namespace {

struct NamedRenderer {
    std::int16_t code;
    const char* name;
    void (*renderer)(frmdyyl&);
    const char* pageName;
    void (*page)(frmdyyl&);
};
constexpr NamedRenderer kRenderers[] = {
    {28, "ylbg28", ylbg28, "ylbg281", ylbg281},
    {41, "ylbg41", ylbg41, "ylbg411", ylbg411},
    {42, "ylbg42", ylbg42, "ylbg421", ylbg421},
};

}  // namespace

void RegisterItemAnnexRenderers(SheetRendererTable& table) {
    for (const NamedRenderer& r : kRenderers) table.Register(r.code, {r.renderer, r.page});
}

void RegisterItemAnnexRenderers(SheetRendererTable& table, reports::ReportTableRegistry& registry) {
    RegisterItemAnnexRenderers(table);
    for (const NamedRenderer& r : kRenderers) {
        registry.SetRenderer(r.name, r.renderer);
        registry.SetRenderer(r.pageName, r.page);
    }
}

}  // namespace preview

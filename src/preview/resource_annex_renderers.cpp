// preview/resource_annex_renderers.cpp — the machine-shift, material and resource annexes, portrait
// tables of fixed rows a sheet: each slices its sheet out of the report grid, copies the texts only
// and sets the alignments of every body row, empty ones too, so that a short last sheet keeps its
// look.
//
//   附13: | 序号 | 机械规格名称 | 台班单价 | 不变费用 |  可变费用 (5..8)  |   two head rows from the grid,
//         |      |              |          |          | 人工|汽油|柴油|其他|   29 machines a sheet
//   附19: | 序号 | 机械型号名称 |  台    班    价    格  (3..9)         | 消耗数量 |
//         |      |              | 台班单价 | 不变费用 | 可变费用 (5..8) | 其他费用 |       |
//         |      |              |          |          | four grid heads |          |       |
//   附24: | 序号 | 材料规格名称 | 单位 | 供货地点 |  价  格 (5..7)         | 消耗数量 |
//         |      |              |      |          | 材料价格 | 供应价 | 运杂费 |  (3)     |
//   附21, 附22, 附23, 附26, 附27: one head row, 31 (附22: 34) grid rows a sheet (a page).
#include <string>
#include <vector>

#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "preview/annex_renderers.h"
#include "preview/frmdyyl.h"
#include "preview/matrix_annex_renderers.h"
#include "preview/sheet_layout.h"
#include "preview/sheet_renderers.h"
#include "preview/sheet_slicing.h"
#include "reports/report_table_registry.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace preview {

namespace {

// A page column of a one-head-row table: width in twips, head text, body alignment.
struct Column {
    ui::Twips width;
    const char* head;
    ui::Alignment align;
};

// The body alignments of the page rows first..last, one a column.
void AlignRows(ui::PageTable& table, int first, int last, const std::vector<ui::Alignment>& align) {
    for (int c = 1; c <= static_cast<int>(align.size()); ++c)
        table.SetAlign(first, c, last, c, align[static_cast<std::size_t>(c - 1)]);
}

std::vector<ui::Alignment> AlignmentsOf(const std::vector<Column>& columns) {
    std::vector<ui::Alignment> align;
    for (const Column& column : columns) align.push_back(column.align);
    return align;
}

// The portrait tables of one head row and 31 grid rows a sheet from grid row 1, in fixed twips:
// 附21, 附23, 附26, 附27. gridHead: the head texts are the grid's row 0 (附23).
void DrawOneHeadRowSheet(frmdyyl& preview, const std::vector<Column>& columns, ui::Twips headHeight, bool gridHead,
                         const char* failure) {
    constexpr SheetSetUp kSetUp{.orientation = ui::PageOrientation::Portrait, .clampSheet = true, .rows = 32,
                                .headRows = 1};
    SheetFrame frame = FrameOf(kSetUp);
    frame.cols = static_cast<int>(columns.size());
    frame.failureMessage = failure;
    frame.cells = [&](ui::PageTable& table) {
        const ui::Grid& grid = preview.Report().ReportGrid();
        const int n = frame.cols;
        for (int c = 1; c <= n; ++c) {
            table.SetColWidth(c, c, columns[static_cast<std::size_t>(c - 1)].width);
            table.SetText(1, c, gridHead ? grid.TextMatrix(0, c - 1) : columns[static_cast<std::size_t>(c - 1)].head);
        }
        table.SetAlign(1, 1, 1, n, kCentred);
        table.SetRowHeight(1, 1, headHeight);
        table.SetRowHeight(2, 32, 400);
        const GridSlice slice = SliceOfSheet(preview.App().State().report.CurrentSheet, 31, 1, grid.Rows());
        CopySliceTexts(grid, slice, table, 2, n);
        AlignRows(table, 2, 32, AlignmentsOf(columns));
    };
    DrawSheetFrame(preview, frame);
}

}  // namespace

// 附13: the two head rows of the grid over 29 machines a sheet; every size times PaperScale.
void ylbg40(frmdyyl& preview) {
    constexpr SheetSetUp kSetUp{.orientation = ui::PageOrientation::Portrait, .clampSheet = true, .rows = 31, .cols = 8,
                                .headRows = 2, .failureMessage = "预览附表13时发生错误,请稍后试试"};
    SheetFrame frame = FrameOf(kSetUp);
    frame.cells = [&](ui::PageTable& table) {
        const ui::Grid& grid = preview.Report().ReportGrid();
        const double scale = preview.PaperScale;
        // The head keeps 9 points whatever the body size.
        table.SetFontSize(1, 1, 2, 8, 9);
        const ui::Twips widths[] = {580, 2600, 1500, 1500};
        for (int c = 1; c <= 8; ++c) table.SetColWidth(c, c, Scaled(c <= 4 ? widths[c - 1] : 950, scale));
        table.SetRowHeight(1, 2, Scaled(450, scale));
        table.SetRowHeight(3, 31, Scaled(420, scale));
        for (int c = 1; c <= 4; ++c) table.SetSpan(1, c, 2, 1);
        table.SetSpan(1, 5, 1, 4);
        for (int c = 1; c <= 8; ++c) {
            table.SetText(1, c, grid.TextMatrix(0, c - 1));
            table.SetText(2, c, grid.TextMatrix(1, c - 1));
        }
        table.SetColAlign(1, 8, kCentred);
        const int s = preview.App().State().report.CurrentSheet;
        const GridSlice slice = SliceOfSheet(s, kResourcePriceSheets.perSheet, kResourcePriceSheets.start, grid.Rows());
        CopySliceTexts(grid, slice, table, 3, 8);
        AlignRows(table, 2, 31, {kCentred, kLeft, kCentred, kCentred, kCentred, kCentred, kCentred, kCentred});
    };
    DrawSheetFrame(preview, frame);
}

// 附19: the pre-title line, three head rows of the table's own texts with the grid's four sub-heads
// of the variable costs, 29 machines a sheet; every size times PaperScale.
void ylbg49(frmdyyl& preview) {
    constexpr SheetSetUp kSetUp{.orientation = ui::PageOrientation::Portrait, .clampSheet = true, .rows = 32,
                                .cols = 10, .headRows = 3, .failureMessage = "预览附表19时发生错误,请稍后试试"};
    SheetFrame frame = FrameOf(kSetUp);
    frame.preTitle = preview.Report().ReportPreTitle() + "\r\n";
    frame.cells = [&](ui::PageTable& table) {
        const ui::Grid& grid = preview.Report().ReportGrid();
        const double scale = preview.PaperScale;
        for (int c = 1; c <= 10; ++c) table.SetColWidth(c, c, Scaled(c == 1 ? 580 : c == 2 ? 2600 : 850, scale));
        table.SetRowHeight(1, 32, Scaled(410, scale));
        table.SetSpan(1, 1, 3, 1);
        table.SetText(1, 1, "序号");
        table.SetSpan(1, 2, 3, 1);
        table.SetText(1, 2, "机械型号名称");
        table.SetSpan(1, 3, 1, 7);
        table.SetText(1, 3, "台    班    价    格");
        table.SetSpan(2, 3, 2, 1);
        table.SetText(2, 3, "台班单价");
        table.SetSpan(2, 4, 2, 1);
        table.SetText(2, 4, "不变费用");
        table.SetSpan(2, 5, 1, 4);
        table.SetText(2, 5, "可  变  费  用");
        table.SetSpan(2, 9, 2, 1);
        table.SetText(2, 9, "其他费用");
        table.SetSpan(1, 10, 3, 1);
        table.SetText(1, 10, "消耗数量");
        for (int c = 4; c <= 7; ++c) table.SetText(3, c + 1, grid.TextMatrix(1, c));
        table.SetColAlign(1, 10, kCentred);
        const int s = preview.App().State().report.CurrentSheet;
        const GridSlice slice = SliceOfSheet(s, kResourcePriceSheets.perSheet, kResourcePriceSheets.start, grid.Rows());
        CopySliceTexts(grid, slice, table, 4, 10);
        AlignRows(table, 3, 32, {kCentred, kLeft, kCentred, kCentred, kCentred, kCentred, kCentred, kCentred});
    };
    DrawSheetFrame(preview, frame);
}

// 附21: four of the grid's five columns (the remarks stay out), 31 rows a sheet.
void ylbg51(frmdyyl& preview) {
    DrawOneHeadRowSheet(preview,
                        {{4100, "材  料  名  称", kLeft},
                         {1800, "单  位", kCentred},
                         {1900, "数  量", kCentred},
                         {2000, "运至工地单价（元）", kCentred}},
                        500, false, "预览主要材料需求数量及单价时发生错误,请稍后试试");
}

// 附22's entry: the pages of the resource on show, page 1 drawn.
void ylbg52(frmdyyl& preview) {
    ui::trap(preview.App().Ui(), "预览主要工料机用量分析表时发生错误,请稍后试试", ui::MsgIcon::Information, kProblemTitle,
             [&] { EnterItemSheet(preview); });
}

// 附22's page: 34 bill items a page under a head row of the table's own; the grid's last row (the
// resource's total) bold wherever it falls. The sheet names the resource, so it is not raised here.
void ylbg521(frmdyyl& preview) {
    static const std::vector<Column> columns = {{1000, "细目编号", kCentred}, {4000, "项  目  名  称", kLeft},
                                                {1100, "单位", kCentred},     {1200, "数量", kRight},
                                                {1200, "定额", kRight},       {1500, "用量", kRight}};
    constexpr SheetSetUp kSetUp{.orientation = ui::PageOrientation::Portrait, .rows = 35, .cols = 6, .headRows = 1,
                                .failureMessage = "在预览主要工料机用量分析表时出错，请您检查后再试", .failureTitle = kErrorTitle};
    SheetFrame frame = FrameOf(kSetUp);
    frame.cells = [&](ui::PageTable& table) {
        const ui::Grid& grid = preview.Report().ReportGrid();
        const SheetPageRange& range = preview.Range;
        for (int c = 1; c <= 6; ++c) {
            table.SetColWidth(c, c, columns[static_cast<std::size_t>(c - 1)].width);
            table.SetText(1, c, columns[static_cast<std::size_t>(c - 1)].head);
        }
        table.SetAlign(1, 1, 1, 6, kCentred);
        table.SetRowHeight(1, 1, 370);
        table.SetRowHeight(2, 35, 375);
        for (int i = range.PageFirstRow2; i <= range.PageLastRow2; ++i) {
            const int row = i - 34 * (range.CurrentPage - 1) + 1;
            for (int c = 0; c < 6; ++c) table.SetText(row, c + 1, grid.TextMatrix(i, c));
            if (i == grid.Rows() - 1) table.SetBold(row, 1, row, 6, true);
        }
        AlignRows(table, 2, 35, AlignmentsOf(columns));
    };
    DrawSheetFrame(preview, frame);
}

// 附23: the grid's own head row over 31 rows a sheet.
void ylbg53(frmdyyl& preview) {
    DrawOneHeadRowSheet(preview,
                        {{900, "", kCentred},
                         {3500, "", kLeft},
                         {900, "", kCentred},
                         {1100, "", kRight},
                         {1180, "", kRight},
                         {1400, "", kRight},
                         {900, "", kRight}},
                        700, true, "预览工料机用量费用汇总表时发生错误,请稍后试试");
}

// 附24: the pre-title line, two head rows of the table's own at 9 points, 29 materials a sheet;
// every size times PaperScale.
void ylbg54(frmdyyl& preview) {
    constexpr SheetSetUp kSetUp{.orientation = ui::PageOrientation::Portrait, .clampSheet = true, .rows = 31, .cols = 8,
                                .headRows = 2, .failureMessage = "预览附表24时发生错误,请稍后试试"};
    SheetFrame frame = FrameOf(kSetUp);
    frame.preTitle = preview.Report().ReportPreTitle() + "\r\n";
    frame.cells = [&](ui::PageTable& table) {
        const ui::Grid& grid = preview.Report().ReportGrid();
        const double scale = preview.PaperScale;
        table.SetFontSize(1, 1, 2, 8, 9);
        const ui::Twips widths[] = {580, 2300, 900, 1200, 1500, 1200, 1100, 1200};
        for (int c = 1; c <= 8; ++c) table.SetColWidth(c, c, Scaled(widths[c - 1], scale));
        table.SetRowHeight(1, 1, Scaled(420, scale));
        table.SetRowHeight(2, 2, Scaled(480, scale));
        table.SetRowHeight(3, 31, Scaled(420, scale));
        const char* downTwo[] = {"序号", "材料规格名称", "单位", "供货地点"};
        for (int c = 1; c <= 4; ++c) {
            table.SetSpan(1, c, 2, 1);
            table.SetText(1, c, downTwo[c - 1]);
        }
        table.SetSpan(1, 8, 2, 1);
        table.SetText(1, 8, "消耗数量\r\n(3)");
        table.SetSpan(1, 5, 1, 3);
        table.SetText(1, 5, "价  格");
        table.SetText(2, 5, "材料价格\r\n=(1)+(2)");
        table.SetText(2, 6, "供应价(1)");
        table.SetText(2, 7, "运杂费\r\n(2)");
        table.SetColAlign(1, 8, kCentred);
        AlignRows(table, 2, 31, {kCentred, kLeft, kCentred, kCentred, kCentred, kCentred, kCentred, kCentred});
        const int s = preview.App().State().report.CurrentSheet;
        const GridSlice slice = SliceOfSheet(s, kResourcePriceSheets.perSheet, kResourcePriceSheets.start, grid.Rows());
        CopySliceTexts(grid, slice, table, 3, 8);
    };
    DrawSheetFrame(preview, frame);
}

// 附26 and 附27: the table's own heads over 31 resources a sheet.
void ylbg56(frmdyyl& preview) {
    DrawOneHeadRowSheet(preview,
                        {{900, "代号", kCentred},
                         {4000, "工 料 机 名 称", kLeft},
                         {1000, "单位", kCentred},
                         {1200, "基价（元）", kRight},
                         {1200, "预算价（元）", kRight},
                         {1600, "备  注", kCentred}},
                        700, false, "预览工料机单价表时发生错误，请稍后试试。");
}

void ylbg57(frmdyyl& preview) {
    DrawOneHeadRowSheet(preview,
                        {{850, "序号", kCentred},
                         {950, "代号", kCentred},
                         {3500, "工 料 机 名 称", kLeft},
                         {1000, "单位", kCentred},
                         {1200, "数量", kRight},
                         {1100, "预算价", kRight},
                         {1300, "合价（元）", kRight}},
                        700, false, "预览各章项工料机汇总表时发生错误，请稍后试试。");
}

// 附09: the grid's own head row over 31 provisional sums a sheet, every cell centred.
void ylbg29(frmdyyl& preview) {
    DrawOneHeadRowSheet(preview, {{1800, "", kCentred}, {1800, "", kCentred}, {4500, "", kCentred}, {1880, "", kCentred}}, 700,
                        true, "预览附09 专项暂定金额表时发生错误,请稍后试试");
}

namespace {

constexpr NamedRenderer kRenderers[] = {
    {22, "ylbg22", ylbg22}, {24, "ylbg24", ylbg24}, {25, "ylbg25", ylbg25}, {29, "ylbg29", ylbg29}, {30, "ylbg30", ylbg30},
    {44, "ylbg301", ylbg301}, {45, "ylbg302", ylbg302}, {46, "ylbg303", ylbg303}, {59, "ylbg59", ylbg59},
    {40, "ylbg40", ylbg40}, {49, "ylbg49", ylbg49}, {51, "ylbg51", ylbg51}, {52, "ylbg52", ylbg52, "ylbg521", ylbg521},
    {53, "ylbg53", ylbg53}, {54, "ylbg54", ylbg54}, {56, "ylbg56", ylbg56}, {57, "ylbg57", ylbg57},
};

}  // namespace

void RegisterAnnexRenderers(SheetRendererTable& table) {
    RegisterRenderers(table, kRenderers);
    table.Register(21, {ylbg21, {}}, 0, 0);
    table.Register(21, {ylbg211, {}}, 1, 1);
    table.Register(21, {ylbg21, {}}, 2, 2);
    RegisterMatrixAnnexRenderers(table);
}

void RegisterAnnexRenderers(SheetRendererTable& table, reports::ReportTableRegistry& registry) {
    RegisterAnnexRenderers(table);
    NameRenderers(registry, kRenderers);
    registry.SetRenderer("ylbg21", ylbg21);
    registry.SetRenderer("ylbg211", ylbg211);
    NameMatrixAnnexRenderers(registry);
}

}  // namespace preview

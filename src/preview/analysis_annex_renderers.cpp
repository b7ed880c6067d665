// preview/analysis_annex_renderers.cpp — the unit-price analyses cut out of one whole report grid.
//
//   附06: | 13 grid columns | one head row, 32 grid rows a sheet, widths by TableVariant
//   附07: | 项目编号：…                                   |  rows 1 and 2: the item lines (form 0)
//         | 项目名称：…   单位：…   建安费：…元   单价：…元 |  (hidden in form 1)
//         | 清单编号 | 分 项 名 称 | … | 单价（元） |          row 3: the head; the body from row 4
//   附12: the grid's two head rows (three in layout 4) over the rows that carry the sheet's number,
//         an item's number cell spanning its rows
//   附20, 附25: the item's number and name under the title, two head rows spanning down, the lines
//         that carry the sheet's number
//
// The sheet-numbered tables walk the grid from its top on every call: a sheet that continues an
// item finds the item's heading row by walking back up from its first line, so the heading prints
// again on every sheet of the item.
#include "preview/analysis_annex_renderers.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "preview/frmdyyl.h"
#include "preview/sheet_layout.h"
#include "preview/sheet_renderers.h"
#include "reports/report_table_registry.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace preview {

namespace {

namespace text = base::text;

// A sheet marker read strictly: blanks around it allowed, the rest must be one number (a sign,
// digits with at most one decimal point, an exponent); anything else, the empty text included, is
// a failure of the renderer.
double StrictNumber(const std::string& cell) {
    const std::string t = text::Trim(cell);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') {
            digits = true;
        } else if (t[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits && i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        const std::size_t first = j;
        while (j < t.size() && t[j] >= '0' && t[j] <= '9') ++j;
        if (j > first) i = j;
    }
    if (!digits || i != t.size()) throw base::Failure("sheet marker is not a number: " + cell);
    return base::LenientNumber(t);
}

// The sheet's item heading row of 附20 and 附25: the row marked 1000 × sheet, or, when a row of the
// sheet comes first (a sheet that continues an item), the nearest row above it marked 1000 or more;
// 0 (the grid's head row) when neither is found. `strictContinuation`: the second test reads the
// marker strictly as the first does (附20), else by its leading number (附25).
int HeadingRowOf(const ui::Grid& grid, int markerCol, std::int32_t sheet, bool strictContinuation) {
    const double heading = 1000.0 * sheet;
    for (int i = 1; i < grid.Rows(); ++i) {
        const std::string& cell = grid.TextMatrix(i, markerCol);
        if (StrictNumber(cell) == heading) return i;
        const double m = strictContinuation ? StrictNumber(cell) : base::LenientNumber(cell);
        if (m != sheet) continue;
        for (int k = i - 1; k >= 1; --k) {
            const std::string& up = grid.TextMatrix(k, markerCol);
            if ((strictContinuation ? StrictNumber(up) : base::LenientNumber(up)) >= 1000) return k;
        }
        return 0;
    }
    return 0;
}

// The item line of 附20 and 附25 under the title: number, two blanks, name, an empty line.
std::string ItemLine(const ui::Grid& grid, int h) {
    return grid.TextMatrix(h, 0) + "  " + grid.TextMatrix(h, 1) + "\r\n\r\n";
}

// Discards the shown document and raises the sheet before the heading row is sought, so that a
// marker that is no number leaves the sheet box written and the page empty, as the frame would.
void StartSheet(frmdyyl& preview) {
    core::ReportState& report = preview.App().State().report;
    preview.Document().Discard();
    if (report.CurrentSheet < 1) report.CurrentSheet = 1;
    preview.Text1.SetText(std::to_string(report.CurrentSheet));
}

bool OnA4(const frmdyyl& preview) { return preview.Report().PageSetup().a4; }

// The body alignments of page rows first..last, one a column from column 1.
void AlignRows(ui::PageTable& table, int first, int last, const std::vector<ui::Alignment>& align) {
    if (first > last) return;
    for (int c = 1; c <= static_cast<int>(align.size()); ++c)
        table.SetAlign(first, c, last, c, align[static_cast<std::size_t>(c - 1)]);
}

}  // namespace

// ---- 附20 ----

void ylbg50(frmdyyl& preview) {
    static constexpr const char* kFailure = "预览附表20时发生时出错，请您检查后再试";
    static const ui::Twips kWidths[] = {820, 1933, 680, 880, 880, 880, 880, 1050, 800, 1050};
    static const std::vector<ui::Alignment> kAlign = {kCentred, kLeft,  kCentred, kRight, kRight,
                                                      kRight,   kRight, kRight,   kRight, kRight};
    int h = 0;
    const bool found = ui::trap(preview.App().Ui(), kFailure, ui::MsgIcon::Information, kErrorTitle, [&] {
        StartSheet(preview);
        h = HeadingRowOf(preview.Report().ReportGrid(), 10, preview.App().State().report.CurrentSheet, true);
    });
    if (!found) return;
    const ui::Grid& grid = preview.Report().ReportGrid();
    constexpr SheetSetUp kSetUp{.orientation = ui::PageOrientation::Portrait, .clampSheet = true, .rows = 34,
                                .cols = 10, .headRows = 2, .failureMessage = kFailure, .failureTitle = kErrorTitle};
    SheetFrame frame = FrameOf(kSetUp);
    frame.titleBlock = {ItemLine(grid, h), 16};
    frame.cells = [&](ui::PageTable& table) {
        for (int c = 1; c <= 10; ++c) table.SetColWidth(c, c, kWidths[c - 1]);
        for (int c = 0; c <= grid.Cols() - 3; ++c) {
            table.SetSpan(1, c + 1, 2, 1);
            table.SetText(1, c + 1, grid.TextMatrix(0, c));
        }
        table.SetAlign(1, 1, 2, 10, kCentred);
        table.SetRowHeight(1, 34, 370);
        const std::int32_t s = preview.App().State().report.CurrentSheet;
        const bool cut = preview.Report().CutLongNames();
        const bool a4 = OnA4(preview);
        int n = 0;
        for (int i = 1; i < grid.Rows(); ++i) {
            const double m = base::LenientNumber(grid.TextMatrix(i, 10));
            if (m < 1000 && m > s) break;
            if (m != s) continue;
            const int row = 3 + n;
            for (int c = 0; c <= 9; ++c) table.SetText(row, c + 1, grid.TextMatrix(i, c));
            const std::string& name = table.Text(row, 2);
            if (text::Len(name) > 12) {
                if (cut)
                    table.SetText(row, 2, text::Left(name, 12));
                else if (a4)
                    table.SetFontSize(row, 2, row, 2, 8);
            }
            ++n;
        }
        AlignRows(table, 3, 33, kAlign);
        AlignRows(table, 34, 34, {kCentred, kLeft, kCentred});
    };
    DrawSheetFrame(preview, frame);
}

// ---- 附25 ----

void ylbg55(frmdyyl& preview) {
    static constexpr const char* kFailure = "预览附表25时发生时出错，请您检查后再试";
    static const ui::Twips kWidths[] = {900, 3000, 800, 1000, 1000, 1000, 1500, 1000, 1400, 1000, 1000, 1400};
    static const std::vector<ui::Alignment> kAlign = {kCentred, kLeft,  kCentred, kRight, kRight, kRight,
                                                      kRight,   kRight, kRight,   kRight, kRight, kRight};
    int h = 0;
    const bool found = ui::trap(preview.App().Ui(), kFailure, ui::MsgIcon::Information, kErrorTitle, [&] {
        StartSheet(preview);
        h = HeadingRowOf(preview.Report().ReportGrid(), 12, preview.App().State().report.CurrentSheet, false);
    });
    if (!found) return;
    const ui::Grid& grid = preview.Report().ReportGrid();
    constexpr SheetSetUp kSetUp{.orientation = ui::PageOrientation::Landscape, .clampSheet = true, .rows = 27,
                                .cols = 12, .headRows = 2, .failureMessage = kFailure, .failureTitle = kErrorTitle};
    SheetFrame frame = FrameOf(kSetUp);
    frame.titleBlock = {ItemLine(grid, h), 16};
    frame.cells = [&](ui::PageTable& table) {
        const double scale = preview.PaperScale;
        for (int c = 1; c <= 12; ++c) table.SetColWidth(c, c, Scaled(kWidths[c - 1], scale));
        if (preview.TableVariant() == 1) {
            // Form 1 has no other amortised costs: their column goes, the name takes the room.
            table.SetColWidth(11, 11, 0);
            table.SetColWidth(2, 2, Scaled(4000, scale));
        }
        for (int c = 0; c <= grid.Cols() - 3; ++c) {
            table.SetSpan(1, c + 1, 2, 1);
            table.SetText(1, c + 1, grid.TextMatrix(0, c));
        }
        table.SetAlign(1, 1, 2, 12, kCentred);
        table.SetRowHeight(1, 27, Scaled(315, scale));
        const std::int32_t s = preview.App().State().report.CurrentSheet;
        int k = 0;
        for (int i = 1; i < grid.Rows(); ++i) {
            if (base::LenientNumber(grid.TextMatrix(i, 12)) != s) continue;
            for (int c = 0; c <= 11; ++c) table.SetText(3 + k, c + 1, grid.TextMatrix(i, c));
            ++k;
        }
        AlignRows(table, 3, 27, kAlign);
    };
    DrawSheetFrame(preview, frame);
}

// ---- 附06 ----

void ylbg26(frmdyyl& preview) {
    static const ui::Twips kWidths[3][13] = {
        {900, 3000, 800, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1300, 1000},
        {900, 3200, 800, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 0, 1300, 1100},
        {1100, 4100, 1100, 1200, 1200, 1200, 1200, 1300, 1300, 0, 0, 0, 1300},
    };
    constexpr SheetSetUp kSetUp{.orientation = ui::PageOrientation::Landscape, .rows = 33, .cols = 13, .headRows = 1,
                                .failureMessage = "预览单价分析表1时发生错误,请稍后试试", .failureTitle = kProblemTitle};
    SheetFrame frame = FrameOf(kSetUp);
    frame.cells = [&](ui::PageTable& table) {
        const ui::Grid& grid = preview.Report().ReportGrid();
        const double scale = preview.PaperScale;
        const int variant = preview.TableVariant();
        if (variant >= 0 && variant <= 2)
            for (int c = 1; c <= 13; ++c) table.SetColWidth(c, c, Scaled(kWidths[variant][c - 1], scale));
        table.SetRowHeight(1, 1, Scaled(500, scale));
        table.SetRowHeight(2, 33, Scaled(284, scale));
        if (OnA4(preview)) table.SetFontSize(1, 1, 1, 13, 8);
        for (int c = 1; c <= 13; ++c) table.SetText(1, c, grid.TextMatrix(0, c - 1));
        table.SetColAlign(1, 13, kCentred);
        table.SetAlign(2, 2, 33, 2, kLeft);
        table.SetAlign(2, 4, 33, 13, kRight);
        // The sheet is used as it stands: sheet 0 (and below) has no rows.
        const int s = preview.App().State().report.CurrentSheet;
        const int first = s > 1 ? 32 * s - 31 : 1;
        const int last = std::min(32 * s, grid.Rows() - 1);
        CopySliceTexts(grid, {first, last}, table, 2, 13);
    };
    DrawSheetFrame(preview, frame);
}

// ---- 附07 ----

namespace {

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

void DrawAnalysis07Sheet(frmdyyl& preview, int cols, const std::vector<ui::Twips>& widths,
                         const std::function<void(ui::PageTable&, const ui::Grid&)>& headRows);

// The two forms' common steps: the sheet from the item picked in Combo8, 33 page rows (one more for
// each grid row beyond 31, carried on to the next pages under the three head rows: the analysis
// keeps every norm line of the item), the body from grid row 2 into page row 4.
void DrawAnalysis07(frmdyyl& preview, int cols, const std::vector<ui::Twips>& widths,
                    const std::function<void(ui::PageTable&, const ui::Grid&)>& headRows) {
    ui::trapSilently(preview.App().Ui(), [&] { DrawAnalysis07Sheet(preview, cols, widths, headRows); });
}

void DrawAnalysis07Sheet(frmdyyl& preview, int cols, const std::vector<ui::Twips>& widths,
                         const std::function<void(ui::PageTable&, const ui::Grid&)>& headRows) {
    core::ReportState& report = preview.App().State().report;
    const int position = preview.Report().PickerPosition("Combo8");
    report.CurrentSheet = static_cast<std::int16_t>(position < 0 ? 1 : position + 1);
    const ui::Grid& grid = preview.Report().ReportGrid();
    constexpr SheetSetUp kSetUp{.orientation = ui::PageOrientation::Landscape, .headRows = 3, .silentFailure = true};
    SheetFrame frame = FrameOf(kSetUp);
    frame.rows = std::max(33, grid.Rows() + 1);
    frame.cols = cols;
    frame.cells = [&](ui::PageTable& table) {
        const double scale = preview.PaperScale;
        const int rows = table.Rows();
        for (int c = 1; c <= cols; ++c) table.SetColWidth(c, c, Scaled(widths[static_cast<std::size_t>(c - 1)], scale));
        table.SetColAlign(1, cols, kCentred);
        headRows(table, grid);
        table.SetAlign(1, 1, 2, cols, kLeft);
        for (int i = 2; i < grid.Rows(); ++i)
            for (int c = 1; c <= cols; ++c) table.SetText(i + 2, c, grid.TextMatrix(i, c - 1));
        table.SetAlign(4, 1, rows, 1, kCentred);
        table.SetAlign(4, 2, rows, 2, kLeft);
        table.SetAlign(4, 3, rows, 3, kCentred);
        table.SetAlign(4, 4, rows, cols, kRight);
        table.SetRowHeight(4, rows, Scaled(284, scale));
        if (OnA4(preview)) table.SetFontSize(1, 1, 3, cols, 8);
    };
    DrawSheetFrame(preview, frame);
}

}  // namespace

void Ylbg270(frmdyyl& preview) {
    static const char* const kHeads[] = {"清单编号", "分 项 名 称", "单位", "工程量", "人工费", "材料费",
                                         "机械费", "工料机合计", "综合费率（%）", "综合费", "建安费（元）", "单价（元）"};
    DrawAnalysis07(preview, 12, {1000, 3900, 800, 1000, 1000, 1000, 1000, 1000, 1200, 900, 1200, 1000},
                   [&](ui::PageTable& table, const ui::Grid& grid) {
                       const double scale = preview.PaperScale;
                       table.SetSpan(1, 1, 1, 12);
                       table.SetText(1, 1, "项目编号：" + grid.TextMatrix(1, 0));
                       table.SetSpan(2, 1, 1, 12);
                       table.SetText(2, 1,
                                     "项目名称：" + grid.TextMatrix(1, 1) + Blanks(28) + "单位：" + grid.TextMatrix(1, 2) +
                                         Blanks(27) + "建安费：" + grid.TextMatrix(1, 10) + "元" + Blanks(28) + "单价：" +
                                         grid.TextMatrix(1, 11) + "元");
                       // The two item lines read as one block: no line between them.
                       table.SetNoLineAbove(2, 2);
                       for (int c = 1; c <= 12; ++c) table.SetText(3, c, kHeads[c - 1]);
                       table.SetRowHeight(1, 1, Scaled(310, scale));
                       table.SetRowHeight(2, 3, Scaled(284, scale));
                   });
}

void Ylbg271(frmdyyl& preview) {
    DrawAnalysis07(preview, 10, {1000, 4500, 800, 1200, 1200, 1200, 1200, 1200, 1400, 1200},
                   [&](ui::PageTable& table, const ui::Grid& grid) {
                       const double scale = preview.PaperScale;
                       for (int c = 1; c <= 10; ++c) table.SetText(3, c, grid.TextMatrix(0, c - 1));
                       table.SetRowHeight(1, 2, 0);
                       table.SetRowHeight(3, 3, Scaled(590, scale));
                   });
}

void ylbg27(frmdyyl& preview) {
    ui::trap(preview.App().Ui(), "预览单价分析表2时发生错误,请稍后试试", ui::MsgIcon::Information, kProblemTitle, [&] {
        if (preview.App().State().report.CurrentReportTable != 27) return;
        const int variant = preview.TableVariant();
        if (variant == 0) Ylbg270(preview);
        if (variant == 1) Ylbg271(preview);
    });
}

// ---- 附12 ----

namespace {

// One layout of 附12 (TableVariant 0 to 4).
struct Layout12 {
    ui::PageOrientation orientation;
    int headRows;
    std::vector<ui::Twips> leading;  // the widths of the first columns
    ui::Twips rest;                  // every further column
    ui::Twips height;                // every row
    int spanCol;                     // d; 0: no body spans
    std::vector<int> spanned;        // the columns whose cells span an item's rows
};

const Layout12* Layout12Of(int variant) {
    using O = ui::PageOrientation;
    static const Layout12 kLayouts[] = {
        {O::Landscape, 2, {800, 2800}, 2280, 270, 3, {1}},
        {O::Portrait, 2, {800, 2200}, 1400, 400, 3, {1}},
        {O::Portrait, 2, {800, 2200}, 1400, 400, 4, {1, 3}},
        {O::Portrait, 2, {600, 1700, 500}, 800, 400, 0, {}},
        {O::Portrait, 3, {600, 1800, 600}, 1000, 400, 5, {1, 2, 3, 4}},
    };
    return variant >= 0 && variant <= 4 ? &kLayouts[variant] : nullptr;
}

// The body spans: each row r whose next rows continue its item (column 1 empty, column d filled)
// spans them in the layout's spanned columns. Continuation rows are tested too; a span that starts
// under an earlier one is drawn inside the outer cell by the page layout.
void SpanItems(ui::PageTable& table, const Layout12& layout, int firstRow) {
    const int d = layout.spanCol;
    for (int r = firstRow; r <= 33; ++r) {
        int k = r + 1;
        while (k <= 34 && table.Text(k, 1).empty() && !table.Text(k, d).empty()) ++k;
        if (k - r == 1) continue;
        for (const int c : layout.spanned) table.SetSpan(r, c, k - r, 1);
    }
}

}  // namespace

void ylbg32(frmdyyl& preview) {
    const int variant = preview.TableVariant();
    const Layout12* layout = Layout12Of(variant);
    const ui::Grid& grid = preview.Report().ReportGrid();
    const int cols = grid.Cols() - 1;  // C: the sheet numbers stand in the last grid column
    const int headRows = layout != nullptr ? layout->headRows : 2;
    constexpr SheetSetUp kSetUp{.writesText1 = false, .rows = 34, .failureMessage = "预览附表12表时发生错误,请稍后试试",
                                .failureTitle = kProblemTitle};
    SheetFrame frame = FrameOf(kSetUp);
    // A negative variant keeps the orientation the document has.
    frame.orientation = variant == 0 ? ui::PageOrientation::Landscape
                        : variant > 0 ? ui::PageOrientation::Portrait
                                      : preview.Document().Orientation();
    frame.cols = cols;
    frame.headRows = headRows;
    frame.cells = [&](ui::PageTable& table) {
        const double scale = preview.PaperScale;
        const ReportPageSetup setup = preview.Report().PageSetup();
        if (layout != nullptr) {
            const int leading = static_cast<int>(layout->leading.size());
            for (int c = 1; c <= leading; ++c)
                table.SetColWidth(c, c, Scaled(layout->leading[static_cast<std::size_t>(c - 1)], scale));
            for (int c = leading + 1; c <= table.Cols(); ++c) table.SetColWidth(c, c, Scaled(layout->rest, scale));
            for (int r = 1; r <= table.Rows(); ++r) table.SetRowHeight(r, r, Scaled(layout->height, scale));
        }
        const double body = base::LenientNumber(setup.bodySize);
        if (setup.a4 && body < 8) table.SetFontSize(1, 1, headRows, cols, body + 0.5);
        table.SetColAlign(1, cols, kCentred);
        // The head: the grid's head rows, trimmed.
        const auto head = [&](int r, int c) { return text::Trim(grid.TextMatrix(r, c)); };
        if (variant == 4) {
            for (int c = 1; c <= 4; ++c) table.SetSpan(1, c, 3, 1);
            table.SetSpan(1, 5, 1, 6);
            for (int c = 1; c <= 4; ++c) table.SetText(1, c, head(0, c - 1));
            table.SetText(1, 5, "单价构成");
            for (int c = 2; c <= cols; ++c) {
                table.SetText(2, c, head(0, c - 1));
                table.SetText(3, c, head(1, c - 1));
            }
        } else {
            table.SetSpan(1, 1, 2, 1);
            table.SetText(1, 1, head(0, 0));
            if (variant == 3) {
                for (const int c : {2, 3, 4, cols}) table.SetSpan(1, c, 2, 1);
                table.SetSpan(1, 5, 1, 7);
            }
            for (int c = 2; c <= cols; ++c) {
                table.SetText(1, c, head(0, c - 1));
                table.SetText(2, c, head(1, c - 1));
            }
        }
        // The body: the rows that carry the sheet's number, up to the first row of a later sheet;
        // marker rows and the rows of earlier sheets are passed over.
        const std::int32_t sheet = preview.App().State().report.CurrentSheet;
        const bool cut = preview.Report().CutLongNames();
        const int first = headRows + 1;
        int n = 0;
        for (int i = 2; i < grid.Rows(); ++i) {
            const double s = base::LenientNumber(grid.TextMatrix(i, cols));
            if (s < 1000 && s > sheet) break;
            if (s != sheet) continue;
            const int row = first + n;
            for (int j = 0; j < cols; ++j) {
                const int c = j + 1;
                CopyGridCell(grid, i, j, table, row, c);
                const std::string& cell = grid.TextMatrix(i, j);
                if (j >= 2 && text::Len(cell) > 14) {
                    if (cut)
                        table.SetText(row, c, text::Left(cell, 13));
                    else
                        table.SetFontSize(row, c, row, c, setup.a4 ? 6 : 8);
                }
                table.SetBold(row, c, row, c, grid.CellFontBold(i, j));
                table.SetItalic(row, c, row, c, grid.CellFontItalic(i, j));
            }
            ++n;
        }
        if (layout != nullptr && layout->spanCol > 0) SpanItems(table, *layout, first);
    };
    DrawSheetFrame(preview, frame);
}

// ---- Registration ----

namespace {

constexpr NamedRenderer kRenderers[] = {
    {26, "ylbg26", ylbg26}, {27, "ylbg27", ylbg27}, {0, "Ylbg270", Ylbg270}, {0, "Ylbg271", Ylbg271},
    {32, "ylbg32", ylbg32}, {50, "ylbg50", ylbg50}, {55, "ylbg55", ylbg55},
};

}  // namespace

void RegisterAnalysisAnnexRenderers(SheetRendererTable& table) {
    RegisterRenderers(table, kRenderers);
}

void RegisterAnalysisAnnexRenderers(SheetRendererTable& table, reports::ReportTableRegistry& registry) {
    RegisterAnalysisAnnexRenderers(table);
    NameRenderers(registry, kRenderers);
}

}  // namespace preview

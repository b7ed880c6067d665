// preview/bill_annex_renderers.cpp — the bill of quantities and its companions: 附01, one chapter a
// sheet under its chapter line, closed by the chapter's total on the chapter's last sheet (three
// editions); 附02, its summary, every line on one sheet; 附05, the bill in table 01's columns, 31
// rows a sheet; 附10 and its three day-work unit-price tables, one sheet each; 附04, the raw-data
// check table, landscape, 30 project-sheet rows a sheet under the grid's head row, its last two grid
// rows (the project parameters) as lines across the whole table; 附29, the cover.
//
//   附01:  | 清单  101  总则                              |  row 1 (edition 1: empty, height 0)
//          | 编号 | 名称 | 单位 | 数量 | 单价 | 合价     |  row 2
//          | the sheet's body rows (grid marker = sheet)   |  rows 3 .. 34
//          | 清单  101合计    人民币 1234元                |  row 34, or 35 when row 34 is taken
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "preview/annex_renderers.h"
#include "preview/frmdyyl.h"
#include "preview/page_furniture.h"
#include "preview/report_window_link.h"
#include "preview/sheet_layout.h"
#include "preview/sheet_renderers.h"
#include "preview/sheet_slicing.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace preview {

namespace text = base::text;

namespace {

// ---- 附01 ----

constexpr int kMarkerCol = 6;
constexpr double kChapterMarker = 1000;

double Marker(const ui::Grid& grid, int row) { return base::LenientNumber(grid.TextMatrix(row, kMarkerCol)); }

// The chapter row of sheet `sheet`: the row that starts the chapter on this sheet, or the chapter
// row above the sheet's first row when the sheet continues one; 0 when there is none. The sheet is
// 32-bit so that the markers of long bills (sheet 33 on) still match.
int ChapterRowOf(const ui::Grid& grid, std::int32_t sheet) {
    const int last = grid.Rows() - 1;
    const double starts = kChapterMarker * sheet;
    int c = 0;
    for (int i = 1; i <= last; ++i) {
        if (Marker(grid, i) == starts) {
            c = i;
            i = last;
        }
        if (Marker(grid, i) == sheet) {
            for (int j = i; j >= 1; --j)
                if (Marker(grid, j) >= kChapterMarker) return j;
        }
    }
    return c;
}

// The words of the chapter and closing lines, Chinese or English.
struct BillWords {
    const char* prefix;
    const char* subtotal;
    const char* currency;
    const char* unit;
};
constexpr BillWords kBillWords[2] = {{"清单  ", "合计", "人民币", "元"}, {"List  ", "Subtotal", "RMB", "Yuan"}};
constexpr BillWords kBillWords1999[2] = {{"清单  ", "  合计", "人民币", "元"}, {"List  ", "  Subtotal", "RMB", "Yuan"}};
constexpr const char* kCarryText[2] = {"小计 （结转至第    页工程量清单汇总表）", "（Forward Summary of B.Q of Page）"};

constexpr std::array<ui::Twips, 6> kBillWidths = {1100, 3900, 1050, 1200, 1100, 1500};
constexpr std::array<const char*, 6> kEnglishHeads = {"Item NO.", "Description", "Unit", "Quantities", "Unit Price",
                                                      "Total Price\r\n(RMB Yuan)"};
constexpr std::array<const char*, 6> kHeads1999 = {"细目编号", "项  目  名  称", "单 位", "数 量", "单 价", "合价或金额"};
constexpr std::array<const char*, 6> kEnglishHeads1999 = {"Item NO.", "Description", "Unit", "Quantity", "Unit Price",
                                                          "Total Price"};
constexpr const char* kBillFailure = "在预览附01 工程量清单时出错，请您检查后再试";

bool IsLumpSumUnit(const std::string& unit) {
    const std::string u = text::Trim(unit);
    return u == "总额" || u == "总额(元)" || u == "总额（元）" || u == "L.S.";
}

// The body of a 附01 sheet: the grid rows marked with the sheet, from page row 3 on, by the copy
// rule, lump sums without quantity and price, long names cut or set smaller. The last grid row
// copied, 0 when none.
int CopyBillBody(frmdyyl& preview, ui::PageTable& table, std::int32_t sheet) {
    const ui::Grid& grid = preview.Report().ReportGrid();
    const bool lumpSums = preview.Report().LumpSumWithoutPrice();
    const bool cut = preview.Report().CutLongNames();
    const bool a4 = preview.Report().PageSetup().a4;
    const int cols = std::min(6, grid.Cols());
    int copied = 0;
    int last = 0;
    for (int i = 1; i < grid.Rows(); ++i) {
        if (Marker(grid, i) != sheet) continue;
        const int row = 3 + copied;
        for (int c = 0; c < cols; ++c) CopyGridCell(grid, i, c, table, row, c + 1);
        if (lumpSums && IsLumpSumUnit(table.Text(row, 3))) {
            table.SetText(row, 4, "");
            table.SetText(row, 5, "");
        }
        const std::string name = table.Text(row, 2);
        if (text::Len(name) > 23) {
            if (cut)
                table.SetText(row, 2, text::Left(name, 23));
            else if (a4)
                table.SetFontSize(row, 2, row, 2, 9);
        }
        ++copied;
        last = i;
    }
    return last;
}

// Where the closing line goes, or 0 when the sheet has none: the chapter ends on it (the row after
// its last is a chapter row), or the bill does. The line takes row 34 unless that row holds anything
// at all: then a row 35 is added, so that a 32nd body row keeps its amounts.
struct ClosingPlace {
    int row = 0;
    bool billEnd = false;
};
ClosingPlace PlaceClosingLine(const ui::Grid& grid, ui::PageTable& table, int last) {
    ClosingPlace place;
    const int lastRow = grid.Rows() - 1;
    place.billEnd = last == lastRow;
    const bool chapterEnd = last + 1 <= lastRow && Marker(grid, last + 1) >= kChapterMarker;
    if (!place.billEnd && !chapterEnd) return place;
    bool taken = false;
    for (int c = 1; c <= 6; ++c) taken = taken || !table.Text(34, c).empty();
    place.row = taken ? 35 : 34;
    if (taken) table.SetRows(35);
    table.SetSpan(place.row, 1, 1, 6);
    return place;
}

void SetBillHeads(ui::PageTable& table, const ui::Grid& grid, const std::array<const char*, 6>* fixed) {
    for (int c = 1; c <= 6; ++c) {
        table.SetColWidth(c, c, kBillWidths[static_cast<std::size_t>(c - 1)]);
        table.SetText(2, c, fixed ? std::string((*fixed)[static_cast<std::size_t>(c - 1)])
                                  : text::Trim(grid.TextMatrix(0, c - 1)));
    }
    table.SetSpan(1, 1, 1, 6);
    table.SetAlign(1, 1, 2, 6, kCentred);
}

// CurrentSheet raised to 1, and the chapter row of that sheet, before the document starts.
std::int32_t RaisedSheet(frmdyyl& preview) {
    std::int16_t& sheet = preview.App().State().report.CurrentSheet;
    if (sheet < 1) sheet = 1;
    return sheet;
}

}  // namespace

// 附01, editions 0 (2003) and 2 (provincial): ReportTitle; edition 2 repeats the chapter under it.
void ylbg21(frmdyyl& preview) {
    const ui::Grid& grid = preview.Report().ReportGrid();
    const std::int32_t s = RaisedSheet(preview);
    const int c = ChapterRowOf(grid, s);
    const bool provincial = preview.TableVariant() == 2;
    const BillWords& w = kBillWords[preview.Report().EnglishReport() ? 1 : 0];
    constexpr SheetSetUp kSetUp{.orientation = ui::PageOrientation::Portrait, .clampSheet = true, .rows = 34, .cols = 6,
                                .headRows = 2, .failureMessage = kBillFailure, .failureTitle = kErrorTitle};
    SheetFrame frame = FrameOf(kSetUp);
    if (provincial) frame.titleBlock = {grid.TextMatrix(c, 0) + "  " + grid.TextMatrix(c, 1) + "\r\n", 14};
    frame.cells = [&](ui::PageTable& table) {
        const bool english = preview.Report().EnglishReport();
        SetBillHeads(table, grid, english ? &kEnglishHeads : nullptr);
        table.SetText(1, 1, w.prefix + grid.TextMatrix(c, 0) + "  " + grid.TextMatrix(c, 1));
        table.SetBold(1, 1, 1, 1, true);
        table.SetFontSize(1, 1, 1, 1, 12);
        const int last = CopyBillBody(preview, table, s);
        const ClosingPlace place = PlaceClosingLine(grid, table, last);
        if (place.row > 0) {
            std::string line;
            if (c > 0) {
                const std::string& total = grid.TextMatrix(c, 5);
                line = w.prefix + grid.TextMatrix(c, 0) + w.subtotal + "    " + w.currency + (place.billEnd ? "  " : " ") +
                       (base::LenientNumber(total) != 0 ? total : std::string("0")) + w.unit;
            } else {
                line = std::string(w.prefix) + w.subtotal + "    " + w.currency + preview.Report().BoqTotalCaption() + w.unit;
            }
            table.SetText(place.row, 1, line);
            table.SetBold(place.row, 1, place.row, 6, true);
            table.SetAlign(place.row, 1, place.row, 6, kCentred);
        }
        if (provincial) {
            table.SetRowHeight(1, table.Rows(), 380);
        } else {
            table.SetRowHeight(1, 1, 700);
            table.SetRowHeight(2, table.Rows(), 390);
        }
    };
    DrawSheetFrame(preview, frame);
}

// 附01, edition 1 (1999): the chapter as the title on A4, fixed heads under an empty first row, the
// chapter total carried forward to the summary table.
void ylbg211(frmdyyl& preview) {
    const ui::Grid& grid = preview.Report().ReportGrid();
    const std::int32_t s = RaisedSheet(preview);
    const int c = ChapterRowOf(grid, s);
    const int lang = preview.Report().EnglishReport() ? 1 : 0;
    const BillWords& w = kBillWords1999[lang];
    ui::PageDocument& doc = preview.Document();
    constexpr SheetSetUp kSetUp{.orientation = ui::PageOrientation::Portrait, .clampSheet = true, .titleBreaks = 2,
                                .rows = 34, .cols = 6, .headRows = 2, .failureMessage = kBillFailure,
                                .failureTitle = kErrorTitle};
    SheetFrame frame = FrameOf(kSetUp);
    frame.atStart = [&] {
        doc.SetPaper(ui::PaperSize::A4);
        doc.SetTextAlign(ui::ParagraphAlign::Center);
        doc.SetFontSize(18);
    };
    frame.ownTitle = grid.TextMatrix(c, 0) + "  " + grid.TextMatrix(c, 1);
    frame.ownHeader = [&] { doc.SetTextAlign(ui::ParagraphAlign::Left); };
    frame.cells = [&](ui::PageTable& table) {
        SetBillHeads(table, grid, lang == 1 ? &kEnglishHeads1999 : &kHeads1999);
        const int last = CopyBillBody(preview, table, s);
        const ClosingPlace place = PlaceClosingLine(grid, table, last);
        if (place.row > 0) {
            const std::string line = c > 0 ? "    " + grid.TextMatrix(c, 0) + kCarryText[lang] + "    " + w.currency + " " +
                                                 grid.TextMatrix(c, 5) + w.unit
                                           : std::string("    ") + w.prefix + w.subtotal + "    " + w.currency +
                                                 preview.Report().BoqTotalCaption() + w.unit;
            table.SetText(place.row, 1, line);
            table.SetAlign(place.row, 1, place.row, 1, kLeft);
        }
        table.SetRowHeight(1, 1, 0);
        table.SetRowHeight(2, table.Rows(), 390);
    };
    DrawSheetFrame(preview, frame);
}

// 附02: the whole summary on one sheet, however long (the page document flows it on), the chapter
// and name cells joined where they read the same.
void ylbg22(frmdyyl& preview) {
    static constexpr std::array<ui::Twips, 4> kWidths = {850, 1600, 4000, 2600};
    static constexpr std::array<const char*, 4> kEnglish1999 = {"NO.", "Chapter", "Item", "Amount(Yuan)"};
    static constexpr std::array<const char*, 4> kEnglish = {"NO.", "Chapter No.", "Description", "Sum(RMB Yuan)"};
    const ui::Grid& grid = preview.Report().ReportGrid();
    constexpr SheetSetUp kSetUp{.orientation = ui::PageOrientation::Portrait, .writesText1 = false, .titleBreaks = 2,
                                .cols = 4, .headRows = 1, .failureMessage = "在预览清单汇总表时出错，请您检查后再试",
                                .failureTitle = kErrorTitle};
    SheetFrame frame = FrameOf(kSetUp);
    frame.rows = grid.Rows();
    frame.cells = [&](ui::PageTable& table) {
        const bool english = preview.Report().EnglishReport();
        const auto& heads = preview.TableVariant() == 1 ? kEnglish1999 : kEnglish;
        const int cols = std::min(4, grid.Cols());
        for (int c = 1; c <= 4; ++c) {
            table.SetColWidth(c, c, kWidths[static_cast<std::size_t>(c - 1)]);
            if (english)
                table.SetText(1, c, heads[static_cast<std::size_t>(c - 1)]);
            else if (c <= cols)
                table.SetText(1, c, grid.TextMatrix(0, c - 1));
        }
        table.SetAlign(1, 1, 1, 4, kCentred);
        table.SetRowHeight(1, table.Rows(), 650);
        for (int i = 1; i < grid.Rows(); ++i)
            for (int c = 0; c < cols; ++c) CopyGridCell(grid, i, c, table, i + 1, c + 1);
        for (int r = 2; r <= table.Rows(); ++r)
            if (table.Text(r, 2) == table.Text(r, 3)) table.SetSpan(r, 2, 1, 2);
    };
    DrawSheetFrame(preview, frame);
}

// 附05: the bill in table 01's columns, 31 grid rows a sheet under fixed heads by project kind; the
// item column narrowed to nothing when the items are left out.
void ylbg25(frmdyyl& preview) {
    static constexpr std::array<ui::Alignment, 9> kAlign = {kCentred, kCentred, kCentred, kCentred, kLeft,
                                                            kCentred, kRight,   kRight,   kRight};
    const ui::Grid& grid = preview.Report().ReportGrid();
    constexpr SheetSetUp kSetUp{.orientation = ui::PageOrientation::Portrait, .clampSheet = true, .rows = 32, .cols = 9,
                                .headRows = 1, .failureMessage = "预览工程量清单报表(01表格式)时发生错误,请稍后试试"};
    SheetFrame frame = FrameOf(kSetUp);
    frame.cells = [&](ui::PageTable& table) {
        const bool omitItems = preview.Report().OmitItemColumn();
        const std::array<ui::Twips, 9> widths = {780, 700, 600, omitItems ? 0 : 600, omitItems ? 3600 : 3000,
                                                 900, 1150, 1000, 1250};
        for (int c = 1; c <= 9; ++c) table.SetColWidth(c, c, widths[static_cast<std::size_t>(c - 1)]);
        const bool boq = preview.App().State().identity.ProjectKind == 3;
        const std::array<const char*, 9> heads = {boq ? "章" : "项", boq ? "节" : "目", boq ? "小节" : "节",
                                                  "细目", "工程或费用名称", "单  位", "数  量", "综合单价", "金额（元）"};
        for (int c = 1; c <= 9; ++c) table.SetText(1, c, heads[static_cast<std::size_t>(c - 1)]);
        table.SetAlign(1, 1, 1, 9, kCentred);
        const int s = preview.App().State().report.CurrentSheet;
        const bool cut = preview.Report().CutLongNames();
        const bool a4 = preview.Report().PageSetup().a4;
        const int cols = std::min(9, grid.Cols());
        const GridSlice slice = SliceOfSheet(s, kAnnex05Sheets.perSheet, kAnnex05Sheets.start, grid.Rows());
        for (int i = slice.first; i <= slice.last; ++i) {
            const int row = i - kAnnex05Sheets.FirstRowOf(s) + 2;
            for (int c = 0; c < cols; ++c) table.SetText(row, c + 1, grid.TextMatrix(i, c));
            const std::string name = table.Text(row, 5);
            if (text::Len(name) > 16) {
                if (cut)
                    table.SetText(row, 5, text::Left(name, 16));
                else if (a4)
                    table.SetFontSize(row, 5, row, 5, 8);
            }
        }
        for (int c = 1; c <= 9; ++c) table.SetAlign(2, c, 32, c, kAlign[static_cast<std::size_t>(c - 1)]);
        table.SetRowHeight(1, 1, 700);
        table.SetRowHeight(2, 32, 400);
    };
    DrawSheetFrame(preview, frame);
}

// ---- 附10 ----

// 附10: the day-work summary, the grid's six lines as they stand; the names left-aligned so that
// their leading blanks show as indents.
void ylbg30(frmdyyl& preview) {
    const ui::Grid& grid = preview.Report().ReportGrid();
    constexpr SheetSetUp kSetUp{.orientation = ui::PageOrientation::Portrait, .clampSheet = true, .rows = 6, .cols = 2,
                                .headRows = 1, .failureMessage = "预览附10 计日工汇总表时发生错误,请稍后试试"};
    SheetFrame frame = FrameOf(kSetUp);
    frame.cells = [&](ui::PageTable& table) {
        table.SetColWidth(1, 1, 7980);
        table.SetColWidth(2, 2, 2000);
        const int cols = std::min(2, grid.Cols());
        for (int c = 0; c < cols; ++c) table.SetText(1, c + 1, grid.TextMatrix(0, c));
        table.SetRowHeight(1, 1, 500);
        table.SetRowHeight(2, 6, 450);
        for (int i = 1; i < grid.Rows() && i < 6; ++i)
            for (int c = 0; c < cols; ++c) table.SetText(i + 1, c + 1, grid.TextMatrix(i, c));
        table.SetAlign(1, 1, 1, 2, kCentred);
        table.SetAlign(2, 2, 6, 2, kCentred);
        table.SetAlign(2, 1, 6, 1, kLeft);
    };
    DrawSheetFrame(preview, frame);
}

namespace {

// One of the three day-work unit-price tables: the items whose leading number lies in its range,
// each on its own page row (rows outside the range stay empty in place), and its subtotal line.
struct DayWorkTable {
    int cols;
    std::array<ui::Twips, 6> widths;
    double low, high;  // low <= n < high; high 0: no upper bound
    const char* closing;
    int closingSpan;
    bool headCentred;
    const char* failure;
};

void DrawDayWorkTable(frmdyyl& preview, const DayWorkTable& d) {
    const ui::Grid& grid = preview.Report().ReportGrid();
    constexpr SheetSetUp kSetUp{.orientation = ui::PageOrientation::Portrait, .clampSheet = true, .rows = 31,
                                .headRows = 1};
    SheetFrame frame = FrameOf(kSetUp);
    frame.cols = d.cols;
    frame.failureMessage = d.failure;
    frame.cells = [&](ui::PageTable& table) {
        for (int c = 1; c <= d.cols; ++c) table.SetColWidth(c, c, d.widths[static_cast<std::size_t>(c - 1)]);
        const int cols = std::min(d.cols, grid.Cols());
        for (int c = 0; c < cols; ++c) table.SetText(1, c + 1, grid.TextMatrix(0, c));
        if (d.headCentred) table.SetAlign(1, 1, 1, d.cols, kCentred);
        for (int i = 1; i < grid.Rows() && i < 31; ++i) {
            const double n = base::LenientNumber(grid.TextMatrix(i, 0));
            if (n < d.low || (d.high > 0 && n >= d.high)) continue;
            for (int c = 0; c < cols; ++c) table.SetText(i + 1, c + 1, grid.TextMatrix(i, c));
        }
        table.SetSpan(31, 1, 1, d.closingSpan);
        table.SetText(31, 1, d.closing);
        // The subtotal goes in as a number: its text is the number's own, not the grid's.
        const double subtotal = base::LenientNumber(grid.TextMatrix(grid.Rows() - 1, d.cols - 1));
        table.SetText(31, d.cols, base::ShortNumber(subtotal));
        table.SetBold(31, d.cols, 31, d.cols, true);
        table.SetAlign(1, 1, 31, d.cols, kCentred);
        table.SetRowHeight(1, 1, 500);
        table.SetRowHeight(2, 31, 430);
    };
    DrawSheetFrame(preview, frame);
}

}  // namespace

void ylbg301(frmdyyl& preview) {
    DrawDayWorkTable(preview, {5, {1200, 3900, 1600, 1600, 1680}, 100, 200, "计日工劳务小计（结转计日工汇总表）", 4, true,
                               "预览附10-1 计日工劳务单价时发生错误,请稍后试试"});
}

void ylbg302(frmdyyl& preview) {
    DrawDayWorkTable(preview, {6, {1200, 2780, 1200, 1600, 1600, 1600}, 200, 300, "计日工材料小计（结转计日工汇总表）", 5,
                               false, "预览附10-2 计日工材料单价时发生错误,请稍后试试"});
}

void ylbg303(frmdyyl& preview) {
    DrawDayWorkTable(preview, {5, {1200, 3900, 1600, 1600, 1680}, 300, 0, "计日工施工机械小计（结转计日工汇总表）", 4, true,
                               "预览附10-3 计日工施工机械单价时发生错误,请稍后试试"});
}

// ---- 附29 ----

namespace {

// One paragraph of the cover: its size on A4 and on A3 (0: the size in force stays) and its
// alignment, both in force for the paragraphs after it.
struct CoverLine {
    double a4 = 0, a3 = 0;
    ui::ParagraphAlign align = ui::ParagraphAlign::Center;
    std::string text;
};

std::vector<CoverLine> CoverLines(const ui::Grid& grid, bool portrait, bool boq, bool a4) {
    using A = ui::ParagraphAlign;
    const auto row = [&](int r) { return grid.TextMatrix(r, 1); };
    const std::string nl = "\r\n";
    if (!portrait) {
        const std::string blanks(28, ' ');
        return {{26, 32, A::Center, nl + nl + row(1) + nl},
                {22, 28, A::Center, nl + row(2) + nl},
                {18, 24, A::Center, nl + row(3) + nl},
                {22, 28, A::Center, nl + row(4) + nl + nl + (a4 ? "" : nl + nl)},
                {0, 0, A::Left, nl + blanks + row(7) + nl},
                {0, 0, A::Left, nl + blanks + row(8) + nl},
                {0, 0, A::Center, nl + row(9) + nl}};
    }
    std::vector<CoverLine> lines = {{24, 30, A::Center, nl + nl + row(1) + nl}, {18, 24, A::Center, nl + row(2) + nl}};
    if (boq) {
        lines.push_back({48, 52, A::Center, nl + nl + row(4)});
        for (int r = 5; r <= 7; ++r) lines.push_back({0, 0, A::Center, nl + row(r)});
        lines.push_back({0, 0, A::Center, nl + row(8) + nl + nl});
        lines.push_back({22, 28, A::Center, nl + nl + row(9) + nl});
        return lines;
    }
    const std::string blanks(17, ' ');
    lines.push_back({16, 22, A::Center, nl + row(3) + nl});
    lines.push_back({16, 22, A::Left, nl + row(4) + nl + (a4 ? "" : nl + nl)});
    lines.push_back({0, 0, A::Left, nl + row(5) + nl});
    lines.push_back({0, 0, A::Left, nl + row(6) + nl});
    lines.push_back({18, 24, A::Left, nl + blanks + row(7) + nl});
    lines.push_back({0, 0, A::Left, nl + blanks + row(8) + nl});
    lines.push_back({0, 0, A::Center, nl + row(9) + nl});
    return lines;
}

}  // namespace

// 附29: the cover, lines of large type and a date line, no table and no page furniture; landscape,
// or portrait in the form of a bill of quantities or of any other kind.
void ylbg59(frmdyyl& preview) {
    core::QfroadApp& app = preview.App();
    ui::trap(app.Ui(), "预览附表29时发生错误,请稍后试试", ui::MsgIcon::Information, kProblemTitle, [&] {
        ui::PageDocument& doc = preview.Document();
        const ReportPageSetup setup = preview.Report().PageSetup();
        const bool portrait = preview.Report().CoverForm2();
        doc.Discard();
        doc.SetOrientation(portrait ? ui::PageOrientation::Portrait : ui::PageOrientation::Landscape);
        preview.Text1.SetText(std::to_string(app.State().report.CurrentSheet));
        doc.StartDoc();
        doc.SetFontName(setup.titleFont);
        doc.SetTextAlign(ui::ParagraphAlign::Center);
        const ui::Grid& grid = preview.Report().ReportGrid();
        const bool boq = app.State().identity.ProjectKind == 3;
        for (const CoverLine& line : CoverLines(grid, portrait, boq, setup.a4)) {
            const double size = setup.a4 ? line.a4 : line.a3;
            if (size > 0) doc.SetFontSize(size);
            doc.SetTextAlign(line.align);
            doc.Paragraph(line.text);
        }
        const std::string& option = setup.dateLineOption;
        const std::string& compileDate = app.State().properties.CompileDate;
        const ui::DateTime now = app.Ui().Now();
        if (option == "打印当前日期") {
            doc.Paragraph("\r\n" + ui::ShortDateText(now));
        } else if (option == "打印编制日期") {
            // A compile date without a time prints whole, as the footer prints it.
            const std::string date = CompileDateUpToBlank(compileDate);
            if (!date.empty()) doc.Paragraph("\r\n" + date);
        } else if (option == "打印当前日期时间") {
            doc.Paragraph("\r\n" + ui::ShortDateText(now) + "  " + ui::TimeText(now));
        } else if (option == "打印编制日期时间") {
            doc.Paragraph("\r\n" + compileDate);
        } else if (option == "不打印日期时间") {
            doc.Paragraph("");
        }
        doc.EndDoc();
    });
}

// 附04: the sheet is not raised: sheet 0 draws the head over an empty body and keeps 0 in the box.
void ylbg24(frmdyyl& preview) {
    constexpr SheetSetUp kSetUp{.orientation = ui::PageOrientation::Landscape, .rows = 31, .cols = 10, .headRows = 1,
                                .failureMessage = "预览数据核对表时发生错误,请稍后试试"};
    SheetFrame frame = FrameOf(kSetUp);
    frame.cells = [&](ui::PageTable& table) {
        const ui::Grid& grid = preview.Report().ReportGrid();
        const double scale = preview.PaperScale;
        if (preview.Report().PageSetup().a4) table.SetFontSize(1, 1, 1, 10, 8);
        const ui::Twips widths[] = {697, 640, 640, 3200, 900, 900, 1900, 1400, 3700, 1022};
        for (int c = 1; c <= 10; ++c) table.SetColWidth(c, c, Scaled(widths[c - 1], scale));
        for (int c = 1; c <= 10; ++c) table.SetText(1, c, grid.TextMatrix(0, c - 1));
        table.SetColAlign(1, 10, kCentred);
        table.SetRowHeight(1, 1, Scaled(320, scale));
        table.SetRowHeight(2, 31, Scaled(300, scale));
        const char* align = "CCCLCCLLLC";
        for (int c = 1; c <= 10; ++c)
            table.SetAlign(2, c, 31, c, align[c - 1] == 'L' ? kLeft : kCentred);
        const int s = preview.App().State().report.CurrentSheet;
        const int last = std::min(30 * s, grid.Rows() - 1);
        const int first = s <= 1 ? 1 : 30 * (s - 1) + 1;
        for (int i = first; i <= last; ++i) {
            const int row = i - 30 * (s - 1) + 1;
            for (int c = 0; c < grid.Cols() && c < 10; ++c) table.SetText(row, c + 1, grid.TextMatrix(i, c));
            // The project parameters, by their place at the grid's end alone.
            if (i >= grid.Rows() - 2) {
                table.SetSpan(row, 1, 1, 10);
                table.SetText(row, 1, grid.TextMatrix(i, 3));
                table.SetAlign(row, 1, row, 1, kLeft);
            }
        }
    };
    DrawSheetFrame(preview, frame);
}

}  // namespace preview

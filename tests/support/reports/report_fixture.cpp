// support/reports/report_fixture.cpp — the report window of the preview's tests and the two
// fixture tables.
#include "support/reports/report_fixture.h"

#include <cmath>

#include "base/failure.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "preview/frmdyyl.h"
#include "ui/page_document.h"

namespace qftest {

// The page set-up and corner texts are filled here, and the other fields keep the values of their
// declarations, so a test sets only what it wants to differ.
FakeReportWindow::FakeReportWindow() : ui::Form("frmdywj"), setup(DefaultPageSetup()) {
    corners = {"建设项目名称：", "青枫至白石公路", "编制范围：", "K0+000～K12+500", "", "第一合同段"};
}

// Finds a box by the name it was declared with. Only the boxes in this list are found, so a picker
// added to the class must be added here too; an unknown name gives null, which the callers turn
// into a failure.
ui::ComboBox* FakeReportWindow::Picker(std::string_view name) {
    for (ui::ComboBox* box : {&Combo1, &Combo2, &Combo3, &Combo8, &Combo9, &Combo13})
        if (box->Name() == name) return box;
    return nullptr;
}

namespace {
// Lets the reading methods below throw on an unknown picker instead of dereferencing null.
ui::ComboBox& Existing(ui::ComboBox* box) {
    if (box == nullptr) throw base::Failure("no such picker");
    return *box;
}
}  // namespace

// Picker is not const because it hands out a box that can be changed; the const_cast lets the
// const readers share it, and they only read.
std::string FakeReportWindow::PickerText(std::string_view picker) const {
    return Existing(const_cast<FakeReportWindow*>(this)->Picker(picker)).Text();
}

int FakeReportWindow::PickerCount(std::string_view picker) const {
    return Existing(const_cast<FakeReportWindow*>(this)->Picker(picker)).ListCount();
}

// The position is found by comparing texts: of two equal entries the first is reported, and a text
// that is not in the list gives -1.
int FakeReportWindow::PickerPosition(std::string_view picker) const {
    const ui::ComboBox& box = Existing(const_cast<FakeReportWindow*>(this)->Picker(picker));
    for (int i = 0; i < box.ListCount(); ++i)
        if (box.List(i) == box.Text()) return i;
    return -1;
}

// An index outside the list gives an empty string here, while PickEntry throws for it.
std::string FakeReportWindow::PickerEntry(std::string_view picker, int index) const {
    const ui::ComboBox& box = Existing(const_cast<FakeReportWindow*>(this)->Picker(picker));
    return index >= 0 && index < box.ListCount() ? box.List(index) : std::string();
}

// The entry is set by its text, so picking the second of two equal entries is afterwards reported
// by PickerPosition as the first.
void FakeReportWindow::PickEntry(std::string_view picker, int index) {
    ui::ComboBox* box = Picker(picker);
    if (box == nullptr) throw base::Failure("no picker " + std::string(picker));
    if (index < 0 || index >= box->ListCount()) throw base::Failure("entry outside the list");
    box->SetText(box->List(index));
}

// The name is noted before the box is looked up, so each call leaves one entry in picksFirst, even
// when the picker is unknown or its list is empty. An empty list leaves the box's text as it was.
void FakeReportWindow::PickFirstEntry(std::string_view picker) {
    picksFirst.emplace_back(picker);
    ui::ComboBox* box = Picker(picker);
    if (box == nullptr) throw base::Failure("no picker " + std::string(picker));
    if (box->ListCount() > 0) box->SetText(box->List(0));
}

preview::ReportPageSetup DefaultPageSetup() {
    preview::ReportPageSetup setup;
    setup.a4 = true;
    setup.a3 = false;
    setup.topMargin = "600";
    setup.bottomMargin = "2000";
    setup.leftMargin = "1000";
    setup.rightMargin = "640";
    setup.titleFont = "黑体";
    setup.titleBold = true;
    setup.gridLineStyle = 7;
    setup.bodySize = "9";
    setup.bodyFont = "宋体";
    setup.dateLineOption = "打印当前日期";
    setup.footer = true;
    setup.pageNumbers = true;
    return setup;
}

// ---- The sliced fixture ----

namespace {

// Runs parallel to kUnits: both hold ten entries and are indexed by (row - 1) % 10, so a name
// added here needs its unit there and a new modulus in SlicedCell.
const char* const kNames[] = {"路基土石方", "挖土方", "填土方", "排水工程", "边沟", "截水沟", "防护工程",
                               "浆砌片石护坡", "路面工程", "水泥稳定碎石基层"};
const char* const kUnits[] = {"公路公里", "m3", "m3", "公路公里", "m", "m", "公路公里", "m3", "m2", "m2"};

// Division rounded up: 70 rows at 30 a sheet give 99 / 30 = 3, and 60 rows give 89 / 30 = 2.
// perSheet must not be 0.
int SheetCountOf(int rows, int perSheet) { return (rows + perSheet - 1) / perSheet; }

}  // namespace

// Rows count from 1; row 0 would index before the name table. Names repeat every ten rows, but the
// row number in the text keeps each one distinct. Row 7, for example, reads "7", "防护工程第7项",
// "公路公里", "84.5", then "704.00" in column 4 and "含运输" in column 9.
std::string SlicedCell(int row, int col) {
    switch (col) {
        case 0: return std::to_string(row);
        case 1: return std::string(kNames[(row - 1) % 10]) + "第" + std::to_string(row) + "项";
        case 2: return kUnits[(row - 1) % 10];
        case 3: return std::to_string(row * 12) + ".5";
        case 9: return row % 7 == 0 ? "含运输" : "";
        default: return std::to_string(row * 100 + col) + ".00";
    }
}

// Eleven texts for ten columns, because "直接费（元）" stands above four columns that have texts of
// their own. RenderSlicedSheet picks them by index, so their order matters.
const std::vector<std::string>& SlicedHeadTexts() {
    static const std::vector<std::string> texts = {"序号", "工程或费用名称", "单位", "数量", "直接费（元）",
                                                   "人工费", "材料费", "机械费", "其他", "合计（元）", "备注"};
    return texts;
}

void BuildSlicedTable(core::QfroadApp& app, FakeReportWindow& window) {
    core::ReportState& report = app.State().report;
    report.CurrentReportTable = kSlicedCode;
    ui::Grid& grid = window.ReportGrid1;
    grid.SetCols(10);
    // One row more than the body, since the body starts at grid row 1 and row 0 is not filled.
    grid.SetRows(kSlicedRows + 1);
    for (int r = 1; r <= kSlicedRows; ++r)
        for (int c = 0; c < 10; ++c) grid.SetTextMatrix(r, c, SlicedCell(r, c));
    // The caption below is built from this same count, so the two agree. CurrentSheet is not set
    // here, though RenderSlicedSheet depends on it.
    report.SheetCount = static_cast<std::int16_t>(SheetCountOf(kSlicedRows, kSlicedRowsPerSheet));
    window.sheetCountCaption = "共 " + std::to_string(report.SheetCount) + " 页";
    window.title = "建筑安装工程费计算表";
    window.chooser = "03表  建筑安装工程费计算表";
}

void RenderSlicedSheet(preview::frmdyyl& preview) {
    const core::ReportState& report = preview.App().State().report;
    const int sheet = report.CurrentSheet;
    // Sheets count from 1. Sheet 3 starts at 30 * 2 + 1 = 61 and ends at the smaller of 90 and 70,
    // which leaves ten body rows.
    const int first = kSlicedRowsPerSheet * (sheet - 1) + 1;
    const int last = std::min(kSlicedRowsPerSheet * sheet, kSlicedRows);
    const double scale = preview.PaperScale;
    ui::Grid& grid = preview.Report().ReportGrid();
    preview::SheetFrame frame;
    frame.orientation = ui::PageOrientation::Landscape;
    // A sheet number past the end makes last smaller than first; the max then leaves just the two
    // head rows.
    frame.rows = 2 + std::max(0, last - first + 1);
    frame.cols = 10;
    frame.headRows = 2;
    frame.failureMessage = "预览表格03表时发生错误,请稍后试试";
    // The lambda refers to this function's locals, so it may only run while they live;
    // DrawSheetFrame is called before the function returns.
    frame.cells = [&](ui::PageTable& t) {
        const ui::Twips widths[10] = {600, 3000, 900, 1200, 1300, 1300, 1300, 1300, 1500, 1200};
        for (int c = 1; c <= 10; ++c) t.SetColWidth(c, c, static_cast<ui::Twips>(std::lround(widths[c - 1] * scale)));
        t.SetRowHeight(1, t.Rows(), static_cast<ui::Twips>(std::lround(300 * scale)));
        const auto& head = SlicedHeadTexts();
        const int headCols[] = {1, 2, 3, 4, 5};
        // The first five texts go into row 1. Columns 1 to 4 then reach down over both head rows,
        // while column 5 reaches across columns 5 to 8.
        for (int i = 0; i < 5; ++i) t.SetText(1, headCols[i], head[i]);
        for (int c = 1; c <= 4; ++c) t.SetSpan(1, c, 2, 1);
        t.SetSpan(1, 5, 1, 4);
        // The texts with index 5 to 8 land in row 2, columns 5 to 8, under the spanning head; the
        // column is one less than c because the spanning text takes an index but no column of its
        // own.
        for (int c = 6; c <= 9; ++c) t.SetText(2, c - 1, head[c - 1]);
        t.SetText(1, 9, head[9]);
        t.SetSpan(1, 9, 2, 1);
        t.SetText(1, 10, head[10]);
        t.SetSpan(1, 10, 2, 1);
        t.SetAlign(1, 1, 2, 10, ui::AlignCenterCenter);
        t.SetColAlign(4, 9, ui::AlignRightCenter);
        // Table rows and columns count from 1 and the body begins under the two head rows: on
        // sheet 2, grid row 31 goes to table row 3 and grid row 60 to row 32.
        for (int r = first; r <= last; ++r)
            for (int c = 0; c < 10; ++c) t.SetText(3 + r - first, c + 1, grid.TextMatrix(r, c));
    };
    preview::DrawSheetFrame(preview, frame);
}

// ---- The per-item fixture ----

std::string ItemCell(int item, int row, int col) {
    // Row 1 identifies the item; its columns 4 and 5 stay empty. The item must be 0 to 2, as it
    // indexes the table directly.
    if (row == 1) {
        const char* const identity[3][4] = {{"403-1", "光圆钢筋", "kg", "5.82"},
                                            {"403-2", "带肋钢筋", "kg", "5.97"},
                                            {"410-1", "C30混凝土", "m3", "512.40"}};
        return col < 4 ? identity[item][col] : "";
    }
    // Lines are numbered from 1 although they start at row 2. Item, row and column all enter the
    // figures, so a cell from the wrong item shows: item 1, row 3, column 4 gives "1034.0".
    switch (col) {
        case 0: return std::to_string(row - 1);
        case 1: return (row % 2 == 0 ? "人工" : "材料") + std::to_string(item + 1) + "-" + std::to_string(row);
        case 2: return row % 2 == 0 ? "工日" : "t";
        default: return std::to_string(item * 1000 + row * 10 + col) + ".0";
    }
}

void BuildItemTable(core::QfroadApp& app, FakeReportWindow& window) {
    core::ReportState& report = app.State().report;
    report.CurrentReportTable = kItemCode;
    window.title = "工程单价分析表";
    window.chooser = "附14  工程单价分析表（河北）";
    window.sheetCountCaption = "共 3 页";
    report.SheetCount = 3;
    window.Combo9.Clear();
    const char* const entries[] = {"1  光圆钢筋", "2  带肋钢筋", "3  C30混凝土"};
    for (const char* entry : entries) window.Combo9.AddItem(entry);
    // The handler stays in Combo9 after this function returns, so it holds pointers to the app and
    // the window themselves; both must live as long as it can run.
    core::QfroadApp* appPtr = &app;
    FakeReportWindow* windowPtr = &window;
    window.Combo9.Change = [appPtr, windowPtr] {
        const int item = windowPtr->Combo9.ListIndex();
        // With no entry chosen, the grid and CurrentSheet keep the item shown before.
        if (item < 0) return;
        ui::Grid& grid = windowPtr->ReportGrid1;
        grid.SetCols(6);
        // The count includes the unfilled row 0: item 0 with 2 rows has only its identity row, and
        // item 1 with 33 has that row and 31 lines.
        grid.SetRows(kItemRows[item]);
        for (int r = 1; r < kItemRows[item]; ++r)
            for (int c = 0; c < 6; ++c) grid.SetTextMatrix(r, c, ItemCell(item, r, c));
        appPtr->State().report.CurrentSheet = static_cast<std::int16_t>(item + 1);
    };
    // Comes after Change is set, so that this first pick already builds an item.
    window.Combo9.SetText(window.Combo9.List(0));
}

void RenderItemPage(preview::frmdyyl& preview) {
    const preview::SheetPageRange& range = preview.Range;
    ui::Grid& grid = preview.Report().ReportGrid();
    // The page's rows come ready from the preview's Range and are not worked out here. An empty
    // range, with last below first, draws the head row alone.
    const int first = range.PageFirstRow2;
    const int last = range.PageLastRow2;
    preview::SheetFrame frame;
    frame.orientation = ui::PageOrientation::Portrait;
    frame.rows = 1 + std::max(0, last - first + 1);
    frame.cols = 6;
    frame.headRows = 1;
    frame.failureMessage = "预览表格附14表时发生错误,请稍后试试";
    frame.cells = [&](ui::PageTable& t) {
        const ui::Twips widths[6] = {700, 3200, 900, 1500, 1500, 1800};
        for (int c = 1; c <= 6; ++c) t.SetColWidth(c, c, widths[c - 1]);
        t.SetRowHeight(1, t.Rows(), 330);
        const char* const head[6] = {"序号", "工料机名称", "单位", "定额", "数量", "金额（元）"};
        for (int c = 1; c <= 6; ++c) t.SetText(1, c, head[c - 1]);
        t.SetAlign(1, 1, 1, 6, ui::AlignCenterCenter);
        // One head row here, so the page's first grid row goes to table row 2.
        for (int r = first; r <= last; ++r)
            for (int c = 0; c < 6; ++c) t.SetText(2 + r - first, c + 1, grid.TextMatrix(r, c));
    };
    preview::DrawSheetFrame(preview, frame);
}

void RegisterFixtureRenderers(preview::SheetRendererTable& table) {
    // The sliced entry has a drawing function and leaves its second part empty; the item entry
    // pairs EnterItemSheet with RenderItemPage.
    table.Register(kSlicedCode, {RenderSlicedSheet, {}});
    table.Register(kItemCode, {preview::EnterItemSheet, RenderItemPage});
}

// ---- Text lines ----

std::vector<TextLine> ParagraphLines(const ui::PageDocument& document) {
    std::vector<TextLine> lines;
    TextLine current;
    // Tells an unfinished line from none at all: set by each character added and cleared at a line
    // end.
    bool open = false;
    // The current line carries over from block to block, so a left run "A" followed by a centred
    // run "B\r\n" gives one line with both parts filled.
    for (const ui::PageBlock& block : document.Blocks()) {
        if (block.table) {
            // Text without a line end before a table still becomes a line, and in front of the
            // table's.
            if (open) lines.push_back(current);
            lines.push_back({"[table]", "", ""});
            current = {};
            open = false;
            continue;
        }
        const ui::TextRun& run = *block.run;
        const std::string& text = run.text;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' || text[i] == '\n') {
                // A "\r\n" within one run ends a single line.
                if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
                // Pushed even when nothing was added, so blank lines are kept.
                lines.push_back(current);
                current = {};
                open = false;
                continue;
            }
            std::string& target = run.align == ui::ParagraphAlign::Left     ? current.left
                                  : run.align == ui::ParagraphAlign::Center ? current.centre
                                                                            : current.right;
            target += text[i];
            open = true;
        }
    }
    if (open) lines.push_back(current);
    return lines;
}

std::string LinesText(const ui::PageDocument& document) {
    std::string text;
    for (const TextLine& line : ParagraphLines(document)) {
        // Even a blank line adds "||", so the text is empty only before the first line and no
        // separator is lost.
        if (!text.empty()) text += "\n";
        text += line.left + "|" + line.centre + "|" + line.right;
    }
    return text;
}

}  // namespace qftest

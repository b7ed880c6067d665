// export/table_exporters.cpp — the frame of dexcel20 and dexcel80: the copy of the grid, the title,
// the borders, the header lines, the footers, and the saving and opening of the workbook.
#include "export/table_exporters.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "export/cell_writer/cell_writer.h"
#include "export/export_frame.h"
#include "export/page_family.h"
#include "export/page_loop.h"
#include "preview/page_furniture.h"
#include "preview/report_window_adapter.h"
#include "preview/sheet_slicing.h"
#include "reports/frmdywj.h"
#include "reports/report_table_registry.h"
#include "ui/grid.h"
#include "ui/ui_services.h"
#include "ui/workbook_opening.h"

namespace exports {

namespace {

// The first grid row copied, the row offset and the trailing grid columns left out.
struct CopyRule {
    // Grid row r lands on worksheet row r + offset whatever firstRow is: with firstRow 1 and
    // offset 7 the first row written is worksheet row 8.
    int firstRow = 0;
    int offset = 4;
    int leftOut = 0;
};

// The same rule has to serve the copy, the borders and the page breaks of a table, since all three
// turn grid rows into worksheet rows with its offset. Under Dexcel20, code 3 skips grid row 0,
// starts at worksheet row 8 and drops the last grid column.
CopyRule CopyRuleOf(TableExporter exporter, std::int16_t code) {
    if (exporter == TableExporter::Dexcel20) {
        switch (code) {
            case 2: return {0, 5, 0};
            case 3: return {1, 7, 1};
            case 4: return {1, 8, 0};
            case 11: return {0, 5, 0};
            default: return {0, 4, 0};
        }
    }
    switch (code) {
        case 26: case 32: case 35: case 51: return {0, 4, 1};  // 附06, 附12, 01-1, 附21
        case 31: return {0, 8, 1};                               // 附11
        default: return {0, 4, 0};
    }
}

// The tables of dexcel80 that write no project lines and no footers (their blocks write their own
// header lines).
bool WithoutProjectLines(std::int16_t code) {
    // For these codes BuildDexcel80 skips the project lines and the footer together. Some of them
    // get a header line of their own from the switch at its end, so a code added here may need a
    // case there as well.
    switch (code) {
        case 21: case 22: case 26: case 29: case 30: case 44: case 45: case 46: case 32: case 40: case 49: case 51:
        case 54:
            return true;
        default: return false;
    }
}

void Copy(Frame& f, const CopyRule& rule) {
    // Ten grid columns with one left out give lastCol 8, which fills worksheet columns 1 to 9.
    const int lastCol = f.cols - 1 - rule.leftOut;
    for (int r = rule.firstRow; r < f.rows; ++r)
        for (int c = 0; c <= lastCol; ++c) {
            const std::string& text = f.grid.TextMatrix(r, c);
            // Table 03's item numbers stay texts.
            if (f.code == 3 && c == 0) {
                f.ws.SetText(r + rule.offset, 1, text);
            } else {
                WriteGridText(f.ws, r + rule.offset, c + 1, text);
            }
        }
}

// The worksheet rows that begin the preview's sheets 2 to N: those of a table cut into equal slices
// of the grid, or, for 附12, the rows where the sheet number of the grid's last column grows (marker
// rows of 1000 and more carry none).
std::vector<int> PreviewSheetBreaks(const Frame& f, const CopyRule& rule) {
    std::vector<int> breaks;
    if (const std::optional<preview::SheetSlicing> slicing = preview::SheetSlicingOf(f.code)) {
        // Starts at 2 because the first sheet begins at the top of the worksheet and needs no
        // break.
        for (int s = 2; s <= f.state.report.SheetCount; ++s) {
            const int gridRow = slicing->FirstRowOf(s);
            // SheetCount may promise more slices than the grid has rows for; a break past the last
            // row is not recorded.
            if (gridRow >= f.rows) break;
            breaks.push_back(gridRow + rule.offset);
        }
    } else if (f.code == 32) {
        // Column values 1, 1, 2, 1000, 2, 3 in grid rows 2 to 7 give breaks at grid rows 4 and 7,
        // which offset 4 turns into worksheet rows 8 and 11. The marker row and the repeated 2 are
        // passed over, and the first number found only sets the starting point. The column read
        // here is the one that the copy of this table leaves out.
        double sheet = 0;
        for (int r = 2; r < f.rows; ++r) {
            const double s = base::LenientNumber(f.grid.TextMatrix(r, f.cols - 1));
            if (s >= 1000 || s <= sheet) continue;
            if (sheet > 0) breaks.push_back(r + rule.offset);
            sheet = s;
        }
    }
    return breaks;
}

void LineAt(Frame& f, std::string_view address, const std::string& text) { f.HeaderLine(address, text); }

// Each part is trimmed on its own before joining, so padding between the two corner texts goes as
// well. BuildDexcel20 joins its corner texts untrimmed.
std::string Trimmed(const std::string& a, const std::string& b) { return base::text::Trim(a) + base::text::Trim(b); }

// The steps run in a fixed order: the head is merged, the grid copied, the table's own corrections
// made, and then come the title, borders and the block with the table's widths and styles. The
// header lines and the footer close it.
void BuildDexcel20(Frame& f, const core::QfroadApp& app) {
    const CopyRule rule = CopyRuleOf(TableExporter::Dexcel20, f.code);
    HeadMerges20(f);
    Copy(f, rule);
    AfterCopy20(f);
    f.ws.SetText(1, 1, f.window.ReportTitle());
    f.ws.SetWrap(ui::StyleArea::Rows(4, 4), true);
    // Codes 2, 3 and 4 get no common border here. For the others the last column equals the number
    // of columns copied: ten grid columns with none left out end at column 10.
    if (f.code != 2 && f.code != 3 && f.code != 4)
        f.Borders(4, 1, f.rows - 1 + rule.offset, f.cols - 1 - rule.leftOut + 1);
    Block20(f);
    const preview::HeaderCornerTexts corners = f.window.CornerTexts();
    LineAt(f, "A2:D2", corners[0] + corners[1]);
    LineAt(f, "A3:D3", corners[2] + corners[3]);
    ExcelFooterBlock(f, app.Ui().Now());
    f.ws.PageSetup().centerHorizontally = true;
}

void BuildDexcel80(Frame& f, const core::QfroadApp& app) {
    const CopyRule rule = CopyRuleOf(TableExporter::Dexcel80, f.code);
    HeadPreparation80(f);
    Copy(f, rule);
    f.ws.SetText(1, 1, f.window.ReportTitle());
    f.ws.SetWrap(ui::StyleArea::Rows(4, 4), true);
    // Code 49 has a head that takes up worksheet rows 3 to 5, so its border starts one row higher
    // than usual. Code 31 gets no common border here.
    if (f.code != 31) f.Borders(f.code == 49 ? 3 : 4, 1, f.rows - 1 + rule.offset, f.cols - 1 - rule.leftOut + 1);
    Block80(f);
    const core::ModPubVar& state = f.state;
    if (f.code == 25) {
        f.Merge("A2:E2");
        f.Merge("A3:E3");
    }
    if (!WithoutProjectLines(f.code)) {
        LineAt(f, "A2:D2", "建设项目名称：" + state.properties.ProjectName);
        // Codes 35 and 36 write the project name but not the compile scope; the footer still
        // follows for them.
        if (f.code != 35 && f.code != 36) LineAt(f, "A3:D3", "编 制  范 围：" + state.properties.CompileScope);
        ExcelFooterBlock(f, app.Ui().Now());
    }
    // The corner texts are used in pairs, 2 with 3 and 4 with 5. Tables without an entry in the
    // switch need nothing more than the lines written above.
    const preview::HeaderCornerTexts corners = f.window.CornerTexts();
    switch (f.code) {
        case 22:
            f.Merge("A3:D3");
            f.Label("A3", "合同段编号：" + state.properties.ContractSection + std::string(25, ' ') + "货币单位：人民币元");
            break;
        case 30: case 44: case 45: case 46: case 54: f.Label("A3", Trimmed(corners[2], corners[3])); break;
        case 26:
            LineAt(f, "A3:B3", Trimmed(corners[2], corners[3]));
            break;
        case 32: {
            const std::string variant = f.window.VariantText();
            // The variant arrives as text and is compared as a number. From 3 upwards neither A3
            // nor G3 is written here.
            if (base::LenientNumber(variant) < 3) {
                f.Label("A3", Trimmed(corners[2], corners[3]));
                f.Label("G3", Trimmed(corners[4], corners[5]));
            }
            break;
        }
        case 40:
            f.Merge("A3:B3");
            f.Label("A3", "建设项目名称：" + state.properties.ProjectName);
            break;
        case 49:
            f.Merge("A2:B2");
            f.Label("A2", "建设项目名称：" + state.properties.ProjectName);
            break;
        default: break;
    }
    f.ws.PageSetup().centerHorizontally = true;
}

}  // namespace

// Makes the one Frame that the build steps share; it refers to the state, window, grid and
// worksheet, so it must not outlive this call.
void BuildTableWorkbook(TableExporter exporter, const core::QfroadApp& app, preview::ReportWindowLink& window,
                        ui::Workbook& book) {
    const core::ModPubVar& state = app.State();
    const ui::Grid& grid = window.ReportGrid();
    Frame f{state, window, grid, book.AddSheet("Sheet1"), state.report.CurrentReportTable, grid.Rows(), grid.Cols(),
            window.PageSetup()};
    if (exporter == TableExporter::Dexcel20) {
        BuildDexcel20(f, app);
    } else if (f.code == 21) {
        ExportBillOfQuantities(f, book);
        // Code 21 is handed the whole workbook and returns early, so the page breaks and the fit
        // to height below are not applied to it.
        return;
    } else {
        BuildDexcel80(f, app);
    }
    // The whole table on one worksheet: each of the preview's sheets begins a page where the
    // preview's sheets are known by their rows; else no more pages down than the preview has sheets
    // (the office suite keeps no manual break in a print scaled to a number of pages down).
    ui::WorksheetPageSetup& page = f.ws.PageSetup();
    // The assignment replaces any row breaks set earlier on this worksheet.
    page.rowBreaks = PreviewSheetBreaks(f, CopyRuleOf(exporter, f.code));
    // A SheetCount of 0 still asks for one page.
    if (page.rowBreaks.empty()) page.fitToHeight = std::max<int>(state.report.SheetCount, 1);
}

std::string ExportFileStem(std::int16_t code, int year, int month, int day, int hour, int minute, int second) {
    const reports::ReportTableRow* row = reports::ReportTableRowOf(code);
    ui::DateTime now;
    now.year = year;
    now.month = month;
    now.day = day;
    now.hour = hour;
    now.minute = minute;
    now.second = second;
    // A code without a registry row still gets a usable file name, with "表" as its stem.
    return FileStemAt(row != nullptr ? row->table : std::string_view("表"), now);
}

std::string FileStemAt(std::string_view name, const ui::DateTime& now) {
    char clock[32];
    // Zero padding keeps the fields at a fixed width, so names with the same stem sort by time:
    // hour 9, minute 7 and second 2 become "090702".
    std::snprintf(clock, sizeof clock, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    return std::string(name) + "_" + clock;
}

// Runs build to the end before it saves, so callers may capture their locals by reference. A build
// failure is only noted at first: the workbook is saved and opened with what it holds, and the
// message comes after that.
void ExportWorkbook(core::QfroadApp& app, const std::function<void(ui::Workbook&)>& build,
                    std::string_view failureText) {
    ui::UiServices& ui = app.Ui();
    auto fail = [&ui, failureText](std::string_view what) {
        ui.LogFailure(failureText, what);
        ui.MsgBox(failureText, ui::MsgIcon::Information, ui::MsgButtons::OK, ui::kTitleInformation);
    };
    ui::Workbook book;
    std::string buildFailure;
    try {
        build(book);
    } catch (const std::exception& failure) {
        // The text is copied because the exception object is gone once the handler ends.
        buildFailure = failure.what();
        // An empty string stands for success further down, so a failure without a text needs a
        // substitute.
        if (buildFailure.empty()) buildFailure = "failure";
    }
    try {
        const ui::DateTime now = ui.Now();
        ui::SaveAndOpenWorkbook(ui, app.Workbooks(), book,
                                ExportFileStem(app.State().report.CurrentReportTable, now.year, now.month, now.day,
                                               now.hour, now.minute, now.second),
                                ui::kTitleInformation);
    } catch (const std::exception& failure) {
        fail(failure.what());
        // Returning here keeps it to one message when both the build and the save have failed; the
        // one shown and logged belongs to the save.
        return;
    }
    // What was built before a failure stays open behind the message.
    if (!buildFailure.empty()) fail(buildFailure);
}

namespace {

void Export(TableExporter exporter, core::QfroadApp& app, preview::ReportWindowLink& window) {
    ExportWorkbook(app, [&](ui::Workbook& book) { BuildTableWorkbook(exporter, app, window, book); });
}

}  // namespace

void dexcel20(core::QfroadApp& app, preview::ReportWindowLink& window) { Export(TableExporter::Dexcel20, app, window); }

void dexcel80(core::QfroadApp& app, preview::ReportWindowLink& window) { Export(TableExporter::Dexcel80, app, window); }

// Adds the page and family exporters first, then the two whole-table routines. In those two, the
// adapter lives on the stack for one call, which suffices because the export finishes before the
// routine returns.
void RegisterTableExporters(reports::ReportTableRegistry& registry) {
    RegisterPageExporters(registry);
    RegisterFamilyExporters(registry);
    registry.SetRoutine("dexcel20", [](reports::frmdywj& w) {
        preview::ReportWindowAdapter link(w);
        dexcel20(w.App(), link);
    });
    registry.SetRoutine("dexcel80", [](reports::frmdywj& w) {
        preview::ReportWindowAdapter link(w);
        dexcel80(w.App(), link);
    });
}

}  // namespace exports

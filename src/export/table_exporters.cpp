// export/table_exporters.cpp — the frame of dexcel20 and dexcel80: the copy of the grid, the title,
// the borders, the header lines, the footers, and the saving and opening of the workbook.
#include "export/table_exporters.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "export/cell_writer/cell_writer.h"
#include "export/export_frame.h"
#include "preview/page_furniture.h"
#include "preview/report_window_adapter.h"
#include "reports/frmdywj.h"
#include "reports/report_table_registry.h"
#include "ui/grid.h"
#include "ui/ui_services.h"

namespace exports {

// ---- The frame's shared steps ----

ui::SheetRange Frame::Rect(int r1, int c1, int r2, int c2) {
    if (r1 < 1 || c1 < 1 || r2 < 1 || c2 < 1)
        throw base::Failure("a cell before the first row or column: (" + std::to_string(r1) + ", " + std::to_string(c1) +
                            ")-(" + std::to_string(r2) + ", " + std::to_string(c2) + ")");
    return {std::min(r1, r2), std::min(c1, c2), std::max(r1, r2), std::max(c1, c2)};
}

void Frame::GridText(int row, int col, int gridRow, int gridCol) {
    WriteGridText(ws, row, col, grid.TextMatrix(gridRow, gridCol));
}

void Frame::Label(std::string_view address, std::string_view text) {
    const ui::SheetRange cell = ui::RangeAt(address);
    ws.SetText(cell.firstRow, cell.firstCol, text);
}

void Frame::Centre(const ui::StyleArea& area) {
    ws.SetHorizontal(area, ui::HAlign::Centre);
    ws.SetVertical(area, ui::VAlign::Centre);
}

void Frame::CentreColumns(std::initializer_list<int> columns) {
    for (int c : columns) Centre(ui::StyleArea::Columns(c, c));
}

void Frame::Title(std::string_view address, double size) {
    const ui::StyleArea title = ui::StyleArea::Cells(address);
    ws.Merge(address);
    Centre(title);
    ws.SetFontName(title, base::text::Trim(setup.titleFont));
    if (setup.titleBold) ws.SetBold(title, true);
    ws.SetFontSize(title, size);
}

void Frame::HeaderLine(std::string_view address, const std::string& text) {
    Merge(address);
    const ui::StyleArea area = ui::StyleArea::Cells(address);
    Label(address, text);
    ws.SetHorizontal(area, ui::HAlign::Left);
    ws.SetVertical(area, ui::VAlign::Centre);
}

void Frame::PageConvention(ui::Orientation orientation, std::string_view titleRows) {
    ui::WorksheetPageSetup& page = ws.PageSetup();
    page.orientation = orientation;
    page.paperSize = 9;
    page.printTitleRows = ui::RowSpanAt(titleRows);
    page.headerMargin = 0;
    page.footerMargin = 0;
    page.bottomMargin = 40;
    page.topMargin = 60;
}

void Frame::Widths(std::initializer_list<std::pair<int, double>> widths) {
    for (const auto& [col, width] : widths) ws.SetColumnWidth(col, col, width);
}

void Frame::FontSize(int r1, int c1, int r2, int c2, double size) {
    ws.SetFontSize(ui::StyleArea::Cells(Rect(r1, c1, r2, c2)), size);
}

void Frame::Borders(int r1, int c1, int r2, int c2) {
    ws.SetBorders(ui::StyleArea::Cells(Rect(r1, c1, r2, c2)), ui::BorderLine::Thin);
}

namespace {

// The first grid row copied, the row offset and the trailing grid columns left out.
struct CopyRule {
    int firstRow = 0;
    int offset = 4;
    int leftOut = 0;
};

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
    switch (code) {
        case 21: case 22: case 26: case 29: case 30: case 44: case 45: case 46: case 32: case 40: case 49: case 51:
        case 54:
            return true;
        default: return false;
    }
}

void Copy(Frame& f, const CopyRule& rule) {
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

// Section widths within the limit of the whole header or footer: short sections keep what they
// have, long ones share the rest equally.
void FitSections(std::string& left, std::string& centre, std::string& right) {
    std::string* sections[3] = {&left, &centre, &right};
    int budget = ui::kHeaderFooterLimit;
    int present = 0;
    for (std::string* s : sections)
        if (!s->empty()) budget -= 2, ++present;  // "&L", "&C", "&R"
    std::sort(std::begin(sections), std::end(sections),
              [](const std::string* a, const std::string* b) { return base::text::Len(*a) < base::text::Len(*b); });
    for (int i = 0; i < 3; ++i) {
        std::string& s = *sections[i];
        if (s.empty()) continue;
        const int share = budget / present;
        s = ui::CutHeaderFooterText(s, share);
        budget -= base::text::Len(s);
        --present;
    }
}

// The footer step: margin 20, headers cleared, the sign-offs when "有页脚" is ticked, the date by
// the date-line option.
void Footers(Frame& f, const core::QfroadApp& app) {
    ui::WorksheetPageSetup& page = f.ws.PageSetup();
    page.footerMargin = 20;
    page.leftHeader.clear();
    page.centerHeader.clear();
    page.rightHeader.clear();
    // Without "有页脚" the footers stay empty, as on the printed page.
    if (!f.setup.footer) return;
    const preview::FooterSignOff signOff = f.window.SignOff();
    page.leftFooter = "&10" + ui::HeaderFooterLiteral(signOff.left);
    page.centerFooter = "&10" + ui::HeaderFooterLiteral(signOff.centre);
    const std::string& option = f.setup.dateLineOption;
    const std::string& compileDate = f.state.properties.CompileDate;
    const std::string label = "&10日期：";
    if (option == "打印当前日期") {
        page.rightFooter = label + ui::ShortDateText(app.Ui().Now());
    } else if (option == "打印编制日期") {
        // A compile date without a time prints whole, as the preview's footer prints it.
        const std::string date = preview::CompileDateUpToBlank(compileDate);
        if (!date.empty()) page.rightFooter = label + ui::HeaderFooterLiteral(date);
    } else if (option == "打印当前日期时间") {
        const ui::DateTime now = app.Ui().Now();
        page.rightFooter = label + ui::ShortDateText(now) + "  " + ui::TimeText(now);
    } else if (option == "打印编制日期时间") {
        page.rightFooter = label + ui::HeaderFooterLiteral(compileDate);
    } else if (option == "不打印日期时间") {
        page.rightFooter.clear();
    }
    FitSections(page.leftFooter, page.centerFooter, page.rightFooter);
}

void LineAt(Frame& f, std::string_view address, const std::string& text) { f.HeaderLine(address, text); }

std::string Trimmed(const std::string& a, const std::string& b) { return base::text::Trim(a) + base::text::Trim(b); }

void BuildDexcel20(Frame& f, const core::QfroadApp& app) {
    const CopyRule rule = CopyRuleOf(TableExporter::Dexcel20, f.code);
    HeadMerges20(f);
    Copy(f, rule);
    AfterCopy20(f);
    f.ws.SetText(1, 1, f.window.ReportTitle());
    f.ws.SetWrap(ui::StyleArea::Rows(4, 4), true);
    if (f.code != 2 && f.code != 3 && f.code != 4)
        f.Borders(4, 1, f.rows - 1 + rule.offset, f.cols - 1 - rule.leftOut + 1);
    Block20(f);
    const preview::HeaderCornerTexts corners = f.window.CornerTexts();
    LineAt(f, "A2:D2", corners[0] + corners[1]);
    LineAt(f, "A3:D3", corners[2] + corners[3]);
    Footers(f, app);
    f.ws.PageSetup().centerHorizontally = true;
}

void BuildDexcel80(Frame& f, const core::QfroadApp& app) {
    const CopyRule rule = CopyRuleOf(TableExporter::Dexcel80, f.code);
    HeadPreparation80(f);
    Copy(f, rule);
    f.ws.SetText(1, 1, f.window.ReportTitle());
    f.ws.SetWrap(ui::StyleArea::Rows(4, 4), true);
    if (f.code != 31) f.Borders(f.code == 49 ? 3 : 4, 1, f.rows - 1 + rule.offset, f.cols - 1 - rule.leftOut + 1);
    Block80(f);
    const core::ModPubVar& state = f.state;
    if (f.code == 25) {
        f.Merge("A2:E2");
        f.Merge("A3:E3");
    }
    if (!WithoutProjectLines(f.code)) {
        LineAt(f, "A2:D2", "建设项目名称：" + state.properties.ProjectName);
        if (f.code != 35 && f.code != 36) LineAt(f, "A3:D3", "编 制  范 围：" + state.properties.CompileScope);
        Footers(f, app);
    }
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
    } else {
        BuildDexcel80(f, app);
    }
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
    return FileStemAt(row != nullptr ? row->table : std::string_view("表"), now);
}

std::string FileStemAt(std::string_view name, const ui::DateTime& now) {
    char clock[32];
    std::snprintf(clock, sizeof clock, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    return std::string(name) + "_" + clock;
}

WorkbookNotOpened::WorkbookNotOpened(std::filesystem::path file)
    : base::Failure("the desktop did not open " + file.string()), file_(std::move(file)) {}

std::string NotOpenedMessage(std::string_view message, const std::filesystem::path& file) {
    return std::string(message) + "\n\n" + std::string(kWorkbookKept) + base::NativePath(file);
}

std::filesystem::path SaveAndOpenWorkbook(core::QfroadApp& app, const ui::Workbook& book, std::string_view stem) {
    if (app.Workbooks() == nullptr) throw base::Failure("no workbook saver is set");
    const std::filesystem::path file = app.Workbooks()->SaveNew(book, stem);
    if (!app.Ui().OpenDocument(file)) throw WorkbookNotOpened(file);
    return file;
}

namespace {

void Export(TableExporter exporter, core::QfroadApp& app, preview::ReportWindowLink& window) {
    ui::UiServices& ui = app.Ui();
    auto fail = [&ui](std::string_view what) {
        ui.LogFailure(kExportFailed, what);
        ui.MsgBox(kExportFailed, ui::MsgIcon::Information, ui::MsgButtons::OK, ui::kTitleInformation);
    };
    ui::Workbook book;
    std::string buildFailure;
    try {
        BuildTableWorkbook(exporter, app, window, book);
    } catch (const std::exception& failure) {
        buildFailure = failure.what();
        if (buildFailure.empty()) buildFailure = "failure";
    }
    try {
        const ui::DateTime now = ui.Now();
        SaveAndOpenWorkbook(app, book,
                            ExportFileStem(app.State().report.CurrentReportTable, now.year, now.month, now.day,
                                           now.hour, now.minute, now.second));
    } catch (const WorkbookNotOpened& failure) {
        // Nothing opened: the message says where the workbook was written.
        ui.LogFailure(kExportFailed, failure.what());
        ui.MsgBox(NotOpenedMessage(kExportFailed, failure.File()), ui::MsgIcon::Information, ui::MsgButtons::OK,
                  ui::kTitleInformation);
        return;
    } catch (const std::exception& failure) {
        fail(failure.what());
        return;
    }
    // What was built before a failure stays open behind the message.
    if (!buildFailure.empty()) fail(buildFailure);
}

}  // namespace

void dexcel20(core::QfroadApp& app, preview::ReportWindowLink& window) { Export(TableExporter::Dexcel20, app, window); }

void dexcel80(core::QfroadApp& app, preview::ReportWindowLink& window) { Export(TableExporter::Dexcel80, app, window); }

void RegisterTableExporters(reports::ReportTableRegistry& registry) {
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

// export/export_frame.cpp — the steps the exporters' blocks share, and the footer block.
#include "export/export_frame.h"

#include <algorithm>

#include "base/failure.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "export/cell_writer/cell_writer.h"
#include "preview/page_furniture.h"
#include "ui/grid.h"
#include "ui/ui_services.h"

namespace exports {

// Each corner is checked before the sorting, so a bad index fails wherever it stands. Rect(5, 3,
// 2, 1) gives rows 2 to 5 and columns 1 to 3.
ui::SheetRange Frame::Rect(int r1, int c1, int r2, int c2) {
    if (r1 < 1 || c1 < 1 || r2 < 1 || c2 < 1)
        throw base::Failure("a cell before the first row or column: (" + std::to_string(r1) + ", " + std::to_string(c1) +
                            ")-(" + std::to_string(r2) + ", " + std::to_string(c2) + ")");
    return {std::min(r1, r2), std::min(c1, c2), std::max(r1, r2), std::max(c1, c2)};
}

// Worksheet cells count from 1 but grid cells from 0: the callers copy grid column c into
// worksheet column c + 1.
void Frame::GridText(int row, int col, int gridRow, int gridCol) {
    WriteGridText(ws, row, col, grid.TextMatrix(gridRow, gridCol));
}

// The address may be a whole range, but only its top left cell is written: "A2:B2" puts the text
// into A2.
void Frame::Text(std::string_view address, std::string_view text) {
    const ui::SheetRange cell = ui::RangeAt(address);
    WriteGridText(ws, cell.firstRow, cell.firstCol, text);
}

// Goes straight to SetText, past the cell writer that Text and GridText use; pick between them by
// where the text comes from.
void Frame::Label(std::string_view address, std::string_view text) {
    const ui::SheetRange cell = ui::RangeAt(address);
    ws.SetText(cell.firstRow, cell.firstCol, text);
}

void Frame::Align(const ui::StyleArea& area, ui::HAlign align) {
    ws.SetHorizontal(area, align);
    ws.SetVertical(area, ui::VAlign::Centre);
}

void Frame::CentreColumns(std::initializer_list<int> columns) {
    for (int c : columns) Centre(ui::StyleArea::Columns(c, c));
}

// Bold is only ever switched on here, so an area that is already bold stays bold when the setting
// is off.
void Frame::TitleFont(std::string_view address, double size) {
    const ui::StyleArea title = ui::StyleArea::Cells(address);
    ws.SetFontName(title, base::text::Trim(setup.titleFont));
    if (setup.titleBold) ws.SetBold(title, true);
    ws.SetFontSize(title, size);
}

void Frame::Title(std::string_view address, double size) {
    ws.Merge(address);
    Centre(ui::StyleArea::Cells(address));
    TitleFont(address, size);
}

void Frame::HeaderLine(std::string_view address, const std::string& text) {
    Merge(address);
    const ui::StyleArea area = ui::StyleArea::Cells(address);
    Label(address, text);
    ws.SetHorizontal(area, ui::HAlign::Left);
    ws.SetVertical(area, ui::VAlign::Centre);
}

void Frame::AlignedLine(std::string_view address, std::string_view text, ui::HAlign align) {
    Merge(address);
    Text(address, text);
    const ui::StyleArea area = ui::StyleArea::Cells(address);
    ws.SetHorizontal(area, align);
    ws.SetVertical(area, ui::VAlign::Centre);
}

void Frame::PageConvention(ui::Orientation orientation, std::string_view titleRows) {
    ui::WorksheetPageSetup& page = ws.PageSetup();
    page.orientation = orientation;
    page.paperSize = 9;
    page.printTitleRows = ui::RowSpanAt(titleRows);
    page.headerMargin = 0;
    // Only a starting value: ExcelFooterBlock writes its own footer margin, so it has to run after
    // this step to take effect.
    page.footerMargin = 0;
    page.bottomMargin = 40;
    page.topMargin = 60;
    // The scale is the spreadsheet's to choose: the form's width on the paper's, as the preview
    // draws it.
    page.fitToWidth = true;
}

// The pairs are applied in order, one column each, so a later pair for the same column wins.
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

// Section widths within the limit of the whole header or footer: short sections keep what they
// have, long ones share the rest equally.
void FitSections(std::string& left, std::string& centre, std::string& right) {
    // Pointers are sorted, not the strings, so each shortened text still lands in the caller's own
    // section.
    std::string* sections[3] = {&left, &centre, &right};
    int budget = ui::kHeaderFooterLimit;
    int present = 0;
    for (std::string* s : sections)
        if (!s->empty()) budget -= 2, ++present;  // "&L", "&C", "&R"
    // The shortest goes first, so that what it leaves unused passes to the longer ones; empty
    // sections sort to the front and are skipped.
    std::sort(std::begin(sections), std::end(sections),
              [](const std::string* a, const std::string* b) { return base::text::Len(*a) < base::text::Len(*b); });
    for (int i = 0; i < 3; ++i) {
        std::string& s = *sections[i];
        if (s.empty()) continue;
        // With 100 characters left for lengths 10, 20 and 90, the shares are 33, 45 and 70: the
        // first two stay whole and the last is cut to 70. present counts the non-empty sections
        // still to come, this one included, so it is at least 1 here.
        const int share = budget / present;
        s = ui::CutHeaderFooterText(s, share);
        // Takes off the length after the cut, so the next share is worked out from what is really
        // left.
        budget -= base::text::Len(s);
        --present;
    }
}

}  // namespace

void ExcelFooterBlock(Frame& f, const ui::DateTime& now, const FooterBlockOptions& options) {
    ui::WorksheetPageSetup& page = f.ws.PageSetup();
    // Set before the footer setting is tested, so the margin and the cleared headers apply without
    // footers too.
    page.footerMargin = options.footerMargin;
    page.leftHeader.clear();
    page.centerHeader.clear();
    page.rightHeader.clear();
    // Without "有页脚" the footers stay empty, as on the printed page.
    if (!f.setup.footer) return;
    const preview::FooterSignOff signOff = f.window.SignOff();
    // The size code is added after HeaderFooterLiteral has run; inside that call its own "&" would
    // be doubled and print as text.
    page.leftFooter = "&10" + ui::HeaderFooterLiteral(signOff.left);
    page.centerFooter = "&10" + ui::HeaderFooterLiteral(signOff.centre);
    const std::string& option = f.setup.dateLineOption;
    const std::string& compileDate = f.state.properties.CompileDate;
    const std::string label = "&10" + ui::HeaderFooterLiteral(options.dateLabel);
    const bool chinese = options.dateForm == FooterDateForm::ChineseWithTrailingBlanks;
    // Today's date from the clock's value itself, so that no text form of the date can fail to split.
    const std::string today = chinese ? std::to_string(now.year) + "年" + std::to_string(now.month) + "月" +
                                            std::to_string(now.day) + "日"
                                      : ui::ShortDateText(now);
    const std::string tail = chinese ? "  " : "";
    // The option is matched by its exact text; one that fits no branch leaves the right footer as
    // it was.
    if (option == "打印当前日期") {
        page.rightFooter = label + today + tail;
    } else if (option == "打印编制日期") {
        // A compile date without a time prints whole, as the preview's footer prints it.
        const std::string date = preview::CompileDateUpToBlank(compileDate);
        // An empty date drops the label as well, so no label stands without a date.
        if (!date.empty()) page.rightFooter = label + ui::HeaderFooterLiteral(date) + tail;
    } else if (option == "打印当前日期时间") {
        page.rightFooter = label + today + "  " + ui::TimeText(now) + tail;
    } else if (option == "打印编制日期时间") {
        page.rightFooter = label + ui::HeaderFooterLiteral(compileDate) + tail;
    } else if (option == "不打印日期时间") {
        page.rightFooter.clear();
    }
    // Must come last: the size codes and doubled "&" signs count towards the limit, so the lengths
    // are final only now.
    FitSections(page.leftFooter, page.centerFooter, page.rightFooter);
}

}  // namespace exports

// preview/page_furniture.cpp — the title font, the body font of a table and the footer under it:
// the sign-off texts, the date and the sheet number.
#include <string>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "preview/frmdyyl.h"
#include "preview/page_furniture.h"
#include "reports/report_table_registry.h"
#include "ui/page_document.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace preview {

namespace {

using ui::ParagraphAlign;

bool In(int code, std::initializer_list<int> codes) {
    for (int c : codes)
        if (c == code) return true;
    return false;
}

bool Between(int code, int first, int last) { return code >= first && code <= last; }

// The tables whose footer carries the sheet number when "有页号" is ticked.
bool FooterPageText(int code) {
    // Codes 48 and 53 lie in the gaps between the ranges, so they get no sheet number even when
    // the box is ticked; the same goes for 58 and 62.
    return In(code, {21, 22, 32}) || Between(code, 26, 30) || Between(code, 40, 47) || Between(code, 49, 52) ||
           In(code, {54, 55});
}

}  // namespace

// Maps the registry's own enumeration to the preview's, so that btztsz depends only on the latter.
TitleSize TitleSizeOf(std::int16_t code) {
    // The report table registry holds each table's title size in its row.
    const reports::ReportTableRow* row = reports::ReportTableRowOf(code);
    // A code without a registry row is treated like a table with no set size: the caller then
    // leaves the font size as it is.
    if (row == nullptr) return TitleSize::Unchanged;
    switch (row->titleSize) {
        case reports::TitleSize::Size16Or22: return TitleSize::Size16Or22;
        case reports::TitleSize::Size18: return TitleSize::Size18;
        case reports::TitleSize::None: return TitleSize::Unchanged;
    }
    // Reached only when the row holds a value outside the three enumerators; it falls back to
    // setting no size.
    return TitleSize::Unchanged;
}

std::string CompileDateUpToBlank(std::string_view compileDate) {
    const std::string trimmed = base::text::Trim(compileDate);
    // The position counts from 1, and 0 means no blank. For "2023-05-06 10:20" it is 11, so Left
    // keeps the date with its blank and the outer Trim drops that blank.
    const int blank = base::text::InStr(trimmed, " ");
    if (blank == 0) return trimmed;
    return base::text::Trim(base::text::Left(trimmed, blank));
}

void frmdyyl::btztsz() {
    ui::trap(app_.Ui(), "在进行标题字体设置出错，请您检查后再试", ui::MsgIcon::Information, ui::kTitleError, [&] {
        ui::PageDocument& doc = Document();
        const ReportPageSetup setup = report_.PageSetup();
        doc.SetFontItalic(setup.titleItalic);
        doc.SetFontBold(setup.titleBold);
        doc.SetFontName(setup.titleFont);
        doc.SetTextAlign(ParagraphAlign::Center);
        // Only the size depends on the table; italic, bold, name and centring come first and apply
        // to every table. With neither paper flag set, no size is set at all.
        switch (TitleSizeOf(app_.State().report.CurrentReportTable)) {
            case TitleSize::Size16Or22:
                if (setup.a4) doc.SetFontSize(16);
                if (setup.a3) doc.SetFontSize(22);
                break;
            case TitleSize::Size18:
                if (setup.a4 || setup.a3) doc.SetFontSize(18);
                break;
            case TitleSize::Unchanged: break;
        }
    });
}

void frmdyyl::bttisz() {
    ui::trap(app_.Ui(), "在进行表体字体设置出错，请您检查后再试", ui::MsgIcon::Information, ui::kTitleError, [&] {
        ui::PageTable& table = Document().CurrentTable();
        const ReportPageSetup setup = report_.PageSetup();
        // The extent is read from the current table, so the table must already have its final rows
        // and columns; the ranges below then cover head and body alike.
        const int rows = table.Rows();
        const int cols = table.Cols();
        table.SetFontSize(1, 1, rows, cols, base::LenientNumber(setup.bodySize));
        table.SetFontName(1, 1, rows, cols, setup.bodyFont);
        table.SetBold(1, 1, rows, cols, false);
        table.SetItalic(1, 1, rows, cols, false);
    });
}

void frmdyyl::bjztsz() {
    ui::trap(app_.Ui(), "在进行表脚字体设置出错，请您检查后再试", ui::MsgIcon::Information, ui::kTitleError, [&] {
        const ReportPageSetup setup = report_.PageSetup();
        if (!setup.footer) return;
        ui::PageDocument& doc = Document();
        const core::ModPubVar& state = app_.State();
        const int code = state.report.CurrentReportTable;
        const int variant = TableVariant();
        const double body = base::LenientNumber(setup.bodySize);
        // 1. The spacer under the table.
        doc.SetFontSize(2.25);
        // The size is set just before the break so that this empty paragraph stays a thin gap; the
        // text size follows afterwards.
        doc.Paragraph("\r\n");
        // 2 and 3.
        doc.SetFontSize(8);
        doc.SetTextAlign(ParagraphAlign::Left);
        doc.SetFontBold(false);
        if (setup.a4) {
            doc.SetFontSize(8);
            // Keeps the footer close to a small body type: a body of 7 gives 7.5, while a body of
            // 8 or more leaves 8. The next test comes last, so tables 21 and 22 get 10 whatever
            // the body size.
            if (body < 8) doc.SetFontSize(body + 0.5);
            if (code == 21 || code == 22) doc.SetFontSize(10);
        }
        if (setup.a3) {
            doc.SetFontSize(10);
            if (body < 10) doc.SetFontSize(body + 0.5);
        }
        // 4 and 5.
        const FooterSignOff signOff = report_.SignOff();
        doc.Paragraph(base::text::Trim(signOff.left));
        doc.SetTextAlign(ParagraphAlign::Center);
        doc.Paragraph(base::text::Trim(signOff.centre));
        // 6.
        doc.SetTextAlign(ParagraphAlign::Right);
        const std::string n = std::to_string(state.report.CurrentSheet);
        const std::string m = std::to_string(state.report.SheetCount);
        std::string page;
        if (setup.pageNumbers && FooterPageText(code)) {
            // With n = 3 and m = 12 this gives "第3页 共12页", followed by "/双页" when the sheet has
            // exactly two pages and "/多页" when it has more. The number is that of the sheet, not
            // of the page within it.
            page = "  第" + n + "页 共" + m;
            page += Range.PageCount == 2 ? "页/双页" : Range.PageCount > 2 ? "页/多页" : "页";
        }
        const bool annex15English = code == 42 && variant == 2;
        // Replaces the Chinese text built above instead of adding to it, and does not depend on
        // the page number setting.
        if (annex15English) page = "  " + n + " Page of " + m;
        const std::string label = report_.EnglishReport() || annex15English ? "Date：" : "日期：";
        const bool longForm = (code == 27 && variant == 1) || (code == 48 && variant == 3) || (code == 62 && variant == 3);
        const std::string end = longForm ? "    " : "  ";

        const std::string option = setup.dateLineOption;
        // Read once, so the date and the time of one footer belong to the same moment.
        const ui::DateTime now = app_.Ui().Now();
        // Called only by the options that print the current date, so a short date that cannot be
        // split does not disturb the others. In the long form "2024-3-5" becomes "2024年3月5日".
        auto today = [&]() -> std::string {
            const std::string shortDate = ui::ShortDateText(now);
            if (!longForm) return shortDate;
            std::vector<std::string> parts;
            std::string part;
            for (char ch : shortDate) {
                if (ch == '-') {
                    parts.push_back(part);
                    part.clear();
                } else {
                    part += ch;
                }
            }
            // The last part has no "-" after it, so the loop leaves it in part and it is added
            // here.
            parts.push_back(part);
            // Guards the three indexes below. The left and centre texts are already written at
            // this point, so a throw leaves out only the right-hand paragraph.
            if (parts.size() < 3) throw base::Failure("short date without year, month and day: " + shortDate);
            return base::text::Trim(parts[0]) + "年" + base::text::Trim(parts[1]) + "月" + base::text::Trim(parts[2]) + "日";
        };
        const std::string& compileDate = state.properties.CompileDate;
        std::string right;
        bool append = true;
        if (option == "打印当前日期") {
            right = label + today() + "  " + page + end;
        } else if (option == "打印编制日期") {
            // A date without a blank prints whole; an empty one prints neither label nor date.
            const std::string date = CompileDateUpToBlank(compileDate);
            right = (date.empty() ? std::string() : label + date) + page + end;
        } else if (option == "打印当前日期时间") {
            right = label + today() + "  " + ui::TimeText(now) + page + end;
        } else if (option == "打印编制日期时间") {
            // Uses the stored text whole, time included and untrimmed, unlike the date-only
            // option. The long form does not reach compile dates either; there it changes only the
            // closing blanks.
            right = label + compileDate + page + end;
        } else if (option == "不打印日期时间") {
            right = page + end;
        } else {
            // An option text that matches none of the five adds no right-hand paragraph, so the
            // sheet number is left out with the date.
            append = false;
        }
        if (append) doc.Paragraph(right);
    });
}

}  // namespace preview

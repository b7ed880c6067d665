// preview/header_lines.cpp — the header lines between the title and the table: the corner texts,
// the sheet number with the sheet total, and the identity of the item of the per-item tables.
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "preview/frmdyyl.h"
#include "preview/page_furniture.h"
#include "reports/norm_sections.h"
#include "reports/sheet_row_index.h"
#include "ui/grid.h"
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

// The cast turns a negative n into a huge length, so n has to be zero or more; the callers here
// pass fixed widths from 4 to 64.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// A cell read strictly as a number: the whole text (blanks around it allowed) or a Failure.
double StrictNumber(const std::string& text) {
    const std::string trimmed = base::text::Trim(text);
    char* end = nullptr;
    const double value = std::strtod(trimmed.c_str(), &end);
    // The empty test stands on its own because strtod reads nothing from an empty text and leaves
    // end on the terminator, which would pass as the number 0. So " 12 " gives 12, while "12a"
    // stops at the "a" and throws.
    if (trimmed.empty() || end == nullptr || *end != '\0') throw base::Failure("not a number: \"" + text + "\"");
    return value;
}

// The page texts: P1 of layouts A and C, P2 of B and F, P3 of G and I, P4 of D and L.
std::string P1(const std::string& n, const std::string& m) { return "第" + n + "页" + "  " + "共" + m + "页" + "   "; }
// Any count other than 1 or 2 gets the 多页 wording, zero included, so callers test pages > 0 first.
// Sheet 3 of 10 with two pages gives "第3页/双页  共10页" and two blanks; a one-page sheet ends in three
// blanks.
std::string P2(const std::string& n, const std::string& m, int pages) {
    if (pages == 1) return "第" + n + "页" + "  " + "共" + m + "页" + "   ";
    if (pages == 2) return "第" + n + "页/双页" + "  " + "共" + m + "页" + "  ";
    return "第" + n + "页/多页" + "  " + "共" + m + "页" + "  ";
}
// Differs from P2 only for a one-page sheet, which ends in two blanks here instead of three.
std::string P3(const std::string& n, const std::string& m, int pages) {
    if (pages == 1) return "第" + n + "页" + "  " + "共" + m + "页" + "  ";
    return P2(n, m, pages);
}
std::string P4(const std::string& n, const std::string& m) { return "第" + n + "页共" + m + "页" + "    "; }

}  // namespace

// The order of the tests matters: 48 and 62 with variant 3 must be caught before the general test
// for G, and 32 with variant 2 before the list of N, which also holds 32. A code in none of the
// tests, such as 13, gets None, and btwbzt then writes only its closing line break.
HeaderLayout HeaderLayoutOf(std::int16_t code, int variant) {
    if ((code >= 1 && code <= 7) || (code >= 9 && code <= 12) || code == 35 || code == 36) return HeaderLayout::A;
    if (code == 8) return HeaderLayout::B;
    if (In(code, {23, 24, 25, 31, 53, 56, 57})) return HeaderLayout::C;
    if (code == 26) return HeaderLayout::D;
    if (code == 27) return HeaderLayout::E;
    if ((code == 48 || code == 62) && variant == 3) return HeaderLayout::F;
    if (code == 48 || code == 62) return HeaderLayout::G;
    if (code == 52) return HeaderLayout::H;
    if (code == 58) return HeaderLayout::I;
    if (code == 42) return HeaderLayout::J;
    if (code == 43) return HeaderLayout::K;
    if (code == 21) return HeaderLayout::L;
    if (code == 32 && variant == 2) return HeaderLayout::M;
    if (In(code, {22, 28, 29, 30, 32, 40, 41, 44, 45, 46, 47, 49, 50, 51, 54, 55})) return HeaderLayout::N;
    return HeaderLayout::None;
}

// Later tests override earlier ones. On A4 a body size of 7 gives 7.5, but 7 for codes 21 and 22;
// a body size of 9 gives 8 for code 5 and 9 for code 23. On A3 a body size of 9 gives 9.5 and 12
// gives 10. If both flags are set, A3 wins. The result -1 means that neither is set and that the
// caller should leave the font size alone.
double HeaderSize(bool a4, bool a3, double b, std::int16_t code) {
    double size = 0;
    bool set = false;
    if (a4) {
        size = 8;
        if (b < 8) size = b + 0.5;
        if (code == 21 || code == 22) size = b;
        if (b >= 8 && code >= 23) size = b;
        set = true;
    }
    if (a3) {
        size = 10;
        if (b < 10) size = b + 0.5;
        set = true;
    }
    return set ? size : -1;
}

// Finds the project sheet row whose item text equals the picker's text. The scan starts at row 1,
// so 0 is free to mean "no such row", and of several equal texts it returns the first. The index
// is present only while qbdy or subfbdy runs, since SheetRowsKept creates it and drops it again;
// at other times the sheet may have changed between calls and is read afresh.
int frmdyyl::SheetRowOfItem(const std::string& picker) const {
    const ui::Grid& sheet = app_.Main().VSFlexGrid1;
    if (!sheetRowsOfItems_) {
        for (int r = 1; r < sheet.Rows(); ++r)
            if (reports::SheetRowIndex::ItemText(sheet, r) == picker) return r;
        return 0;
    }
    // A print walk reads the rows by their picker texts through the report window's index of them:
    // the project sheet stands still while it runs, and 附18's 全部打印 of 6,663 sheets on the
    // 20,010-row bill looked for every sheet's row through the whole sheet (133 million texts made
    // and compared).
    return sheetRowsOfItems_->RowOfItemText(sheet, picker);
}

// Writes the header lines into the page document from the report state as it stands, so
// CurrentSheet, Range.PageCount and the pickers must already be those of the sheet to draw. An
// alignment holds for the paragraphs appended after it, which is why the order of align and append
// inside each layout decides where a text lands.
void frmdyyl::btwbzt() {
    ui::trap(app_.Ui(), "在设置表头文本和字体时出错，请再试试。", ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        ui::PageDocument& doc = Document();
        const core::ModPubVar& state = app_.State();
        const ReportPageSetup setup = report_.PageSetup();
        const HeaderCornerTexts t = report_.CornerTexts();
        const std::int16_t code = state.report.CurrentReportTable;
        const int variant = TableVariant();
        const double b = base::LenientNumber(setup.bodySize);
        const bool english = report_.EnglishReport();
        const int pages = Range.PageCount;
        const std::string n = std::to_string(state.report.CurrentSheet);
        ui::Grid& grid = report_.ReportGrid();
        // Reads the report grid. Layout G takes its item values from the project sheet instead,
        // through its own value().
        auto cell = [&](int r, int c) { return grid.TextMatrix(r, c); };
        auto append = [&](const std::string& text) { doc.Paragraph(text); };
        auto align = [&](ParagraphAlign a) { doc.SetTextAlign(a); };

        // The running font.
        align(ParagraphAlign::Left);
        // Layout M turns bold on and does not turn it off, so it is cleared here before the next
        // header is written.
        doc.SetFontBold(false);
        doc.SetFontItalic(false);
        doc.SetFontName(setup.bodyFont);
        const double size = HeaderSize(setup.a4, setup.a3, b, code);
        if (size >= 0) doc.SetFontSize(size);

        // Besides being layout N, this is the fallback for the variants that J and K do not handle
        // and for variant 0 of E.
        auto layoutN = [&] {
            append(t[2] + t[3]);
            align(ParagraphAlign::Right);
            append(t[4] + "  " + t[5]);
        };
        switch (HeaderLayoutOf(code, variant)) {
            case HeaderLayout::A:
            case HeaderLayout::C: {
                const std::string m = std::to_string(state.report.SheetCount);
                append(t[0] + t[1] + "\r\n" + t[2] + t[3]);
                align(ParagraphAlign::Right);
                if (setup.pageNumbers) {
                    // A and C share this case and differ only here: the English page text is for
                    // A, and C keeps the Chinese one in an English report too.
                    if (english && HeaderLayoutOf(code, variant) == HeaderLayout::A)
                        append(n + "  Page of  " + m + "   " + t[5]);
                    else
                        append(P1(n, m) + t[5]);
                } else {
                    append(t[5]);
                }
                break;
            }
            case HeaderLayout::B:
            case HeaderLayout::F: {
                const bool b08 = code == 8;
                // Table 08 names the item picked in Combo2; 48 and 62, which come here as layout
                // F, use the corner text.
                const std::string lowerValue = b08 ? reports::PickerEntryName(report_.PickerText("Combo2")) : t[3];
                // The total counts the sheets of the per-item table, not SheetCount, and 62 keeps
                // its own total.
                const std::string m = std::to_string(code == 62 ? state.report.Annex32SheetNo : state.report.ItemSheetNo);
                append(t[0] + t[1] + "\r\n" + t[2] + lowerValue);
                align(ParagraphAlign::Right);
                if (setup.pageNumbers) {
                    // With no pages counted neither the page text nor t[5] is written; with page
                    // numbers switched off t[5] still is.
                    if (pages > 0) append(P2(n, m, pages) + t[5]);
                } else {
                    append(t[5]);
                }
                break;
            }
            case HeaderLayout::G: {
                const ui::Grid& sheet = app_.Main().VSFlexGrid1;
                const int row = SheetRowOfItem(report_.PickerText("Combo2"));
                // Without a matching row the values are empty, so the labels below are printed
                // with nothing after them and the sheet's row 0 is not taken for an item.
                auto value = [&](int col) { return row == 0 ? std::string() : sheet.TextMatrix(row, col); };
                append(t[0] + t[1]);
                align(ParagraphAlign::Right);
                const std::string m = std::to_string(code == 62 ? state.report.Annex32SheetNo : state.report.ItemSheetNo);
                // Unlike layouts B and F, t[5] is left out here when page numbers are off.
                if (setup.pageNumbers && pages > 0) append(P3(n, m, pages) + t[5]);
                align(ParagraphAlign::Left);
                // The three level numbers are joined without a separator: "2", "01" and an empty
                // third level give "201".
                const std::string levels = row == 0 ? std::string()
                                                    : base::text::Trim(value(core::Level1No)) +
                                                          base::text::Trim(value(core::Level2No)) +
                                                          base::text::Trim(value(core::Level3No));
                // Variant 3 does not reach this point, because HeaderLayoutOf sends it to F. The
                // unit, quantity and price line further down is written whatever the variant.
                if (variant == 0 || variant == 1 || variant == 2) {
                    const std::string caption = variant == 0 ? "工程名称：" : "细目名称：";
                    append("\r\n" + t[2] + levels + Blanks(14) + caption + value(core::RowName));
                } else if (variant == 4) {
                    append("\r\n" + t[2] + t[3]);
                }
                align(ParagraphAlign::Right);
                append(Blanks(14) + "单位：" + value(core::RowUnit) + Blanks(14) + "数量：" + value(core::Quantity) +
                       Blanks(14) + "单价：" + value(core::UnitPrice) + Blanks(14) + "金额：" +
                       value(core::ConstructionCost) + "元" + "  ");
                break;
            }
            case HeaderLayout::H: {
                append(t[0] + t[1]);
                append("\r\n");
                // The code stands before the first blank: a name that starts with digits ("32.5级水泥")
                // would be joined to the code by a reading that skips blanks inside a number.
                const std::string picked = report_.PickerText("Combo9");
                // "1023 水泥" is cut at the blank to "1023". Without a blank, find returns npos and
                // substr keeps the whole text.
                const std::int32_t c = base::ToInt32(base::LenientNumber(picked.substr(0, picked.find(' '))));
                append(t[2] + state.catalogue.ResourceName(c));
                align(ParagraphAlign::Right);
                append(t[4] + state.catalogue.ResourceUnit(c) + "    ");
                break;
            }
            case HeaderLayout::I: {
                append(t[0] + t[1]);
                align(ParagraphAlign::Right);
                const std::string m = std::to_string(state.report.Annex28SheetNo);
                // The break leaves only the switch, so the closing line break after it is still
                // written.
                if (!setup.pageNumbers || pages <= 0) break;
                if (!english) {
                    append(P3(n, m, pages) + t[5]);
                } else {
                    // The figure after the slash is the number of pages of the sheet, not the page
                    // on show: sheet 3 gives "3" with one page, "3/2" with two and "3/5" with
                    // five.
                    const std::string page = pages == 1 ? n : pages == 2 ? n + "/2" : n + "/" + std::to_string(pages);
                    append(page + "  Page of  " + m + "   " + t[5]);
                }
                break;
            }
            case HeaderLayout::J:
                // Row 1 of the report grid describes the item on show. Here column 2 is the unit
                // and column 3 the price, whereas layout K prints column 2 as the quantity.
                if (variant == 1) {
                    append("单价：" + cell(1, 3) + "元/" + cell(1, 2));
                    align(ParagraphAlign::Right);
                    append(t[4] + "  " + t[5]);
                } else if (variant == 2) {
                    append("No.：" + cell(1, 0) + "\r\n");
                    append("Item：" + cell(1, 1) + "\r\n");
                    append("Unit Price：" + cell(1, 3) + "Yuan/" + cell(1, 2));
                } else if (variant == 3) {
                    append("编号：" + cell(1, 0) + "\r\n");
                    append("名称：" + cell(1, 1) + "\r\n");
                    append("单价：" + cell(1, 3) + "元/" + cell(1, 2));
                } else {
                    layoutN();
                }
                break;
            case HeaderLayout::K:
                if (variant == 1) {
                    append("\r\n");
                    // The choice is recognised by its full text, the three blanks after the 1
                    // included, so rewording that entry in the report window sends it to the other
                    // branch.
                    if (base::text::Trim(report_.VariantText()) == "1   江西单价分析表格式4")
                        append(t[2] + "  " + t[3]);
                    else
                        append(t[2] + "  " + cell(1, 0));
                    align(ParagraphAlign::Right);
                    append(t[4] + "  " + cell(1, 3) + "    ");
                } else if (variant == 3) {
                    append("\r\n");
                    append(t[2] + "  " + cell(1, 0));
                    align(ParagraphAlign::Right);
                    append(t[4] + "  " + cell(1, 3) + "    " + "数量：" + "  " + cell(1, 2) + "    ");
                } else {
                    layoutN();
                }
                break;
            case HeaderLayout::L:
            case HeaderLayout::D: {
                const bool annex01 = code == 21;
                // Only this one variant of each table carries page numbers, 2 for code 21 and 1
                // for code 26; the page number setting is not consulted here.
                const int pageVariant = annex01 ? 2 : 1;
                const std::string gap = Blanks(annex01 ? 6 : 64);
                const std::string m = std::to_string(state.report.SheetCount);
                append(t[2] + t[3]);
                align(ParagraphAlign::Right);
                if (variant == pageVariant) {
                    if (!english)
                        append(t[4] + "  " + t[5] + gap + P4(n, m));
                    else
                        append(t[4] + "  " + t[5] + gap + n + " Page of " + m + "    ");
                } else {
                    append(t[4] + "  " + t[5]);
                }
                break;
            }
            case HeaderLayout::E:
                // A variant other than 0 and 1 adds no text of its own.
                if (variant == 0) {
                    layoutN();
                } else if (variant == 1) {
                    // The 9 handed over here as a font name is not applied.
                    append("\r\n");
                    append("工程量清单" + Blanks(6) + "项目编号：" + cell(1, 0) + Blanks(4) + "项目名称：" + cell(1, 1) +
                           Blanks(28) + "单位：" + cell(1, 2) + Blanks(27) + "单价：" + cell(1, 9) + "元");
                }
                break;
            // Looks in column 7 for the heading row of the sheet on show. A value of 1000 times
            // the sheet number marks the heading directly; a value equal to the sheet number marks
            // a row of the sheet, whose heading is the nearest row at or above it with 1000 or
            // more. If neither is found, row 2 is used.
            case HeaderLayout::M: {
                const int sheetNo = state.report.CurrentSheet;
                const int last = grid.Rows() - 1;
                int head = 2;
                for (int i = 2; i <= last; ++i) {
                    // The strict reading throws on a blank or non-numeric cell in any row the loop
                    // visits, which ends the header there. On a match, setting i to the last row
                    // makes this the final pass, and the test below then reads that last row.
                    if (StrictNumber(cell(i, 7)) == 1000.0 * sheetNo) {
                        head = i;
                        i = last;
                    }
                    if (base::LenientNumber(cell(i, 7)) == sheetNo) {
                        int found = 0;
                        // With 1000, 1, 2, 3 in rows 2 to 5, sheet 3 matches at row 5 and the walk
                        // up stops at row 2, so sheets 1 to 3 share that heading.
                        for (int j = i; j >= 1; --j) {
                            if (base::LenientNumber(cell(j, 7)) >= 1000) {
                                found = j;
                                break;
                            }
                        }
                        if (found != 0) {
                            head = found;
                            break;
                        }
                    }
                }
                append(t[2] + t[3]);
                align(ParagraphAlign::Center);
                // The heading is bold at size 10 whatever HeaderSize gave, and both settings stay
                // on the document when the method ends.
                doc.SetFontSize(10);
                doc.SetFontBold(true);
                append(cell(head, 0) + "  " + cell(head, 1));
                break;
            }
            case HeaderLayout::N: layoutN(); break;
            case HeaderLayout::None: break;
        }
        // Reached from each layout, None included; the left alignment is put back for whatever is
        // drawn next.
        append("\r\n");
        align(ParagraphAlign::Left);
    });
}

}  // namespace preview

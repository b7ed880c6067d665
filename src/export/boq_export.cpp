// export/boq_export.cpp — the bill of quantities 附01 in the workbook. By chapters: one worksheet a
// chapter in the bill's order, each a complete form; under "导出一页": the whole bill in one worksheet
// with the chapter rows in bold italic and the closing totals block.
//
//   row 1     "工 程 量 清 单" over A:F, 18 points
//   row 3     "清单  第100章    总则" over A:F, bold
//   row 4     the head row (grid row 0)
//   row 5 …   the chapter's items; then empty bordered rows down to row N
//   row N + 1 the total line "清单  第100章合计  人民币…元", merged and filled (N at least 32)
//
// A chapter row is a grid row whose marker column (6) reads 1000 or more. Only grid columns 0 to 5
// are written. A worksheet's name is the chapter number and the worksheet's number, made fit for a
// worksheet name.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "base/number.h"
#include "base/text.h"
#include "base/utf8.h"
#include "core/mod_pub_var.h"
#include "export/cell_writer/cell_writer.h"
#include "export/export_frame.h"
#include "ui/grid.h"
#include "ui/workbook.h"

namespace exports {

namespace {

using ui::HAlign;
using ui::StyleArea;
using ui::VAlign;

constexpr std::string_view kBillTitle = "工 程 量 清 单";
constexpr int kNameUnits = 31;  // the longest worksheet name, in UTF-16 units
constexpr int kFormRows = 32;   // a form reaches row 33 at least
constexpr int kWritten = 6;     // grid columns 0 to 5

// The UTF-16 units of a UTF-8 character of length bytes: a surrogate pair for a four-byte one.
int UnitsOf(std::size_t length) { return length == 4 ? 2 : 1; }

// The first whole characters of s that fit in limit UTF-16 units.
std::string CutToUnits(std::string_view s, int limit) {
    std::size_t pos = 0;
    int units = 0;
    while (pos < s.size()) {
        const std::size_t length = base::utf8::CharLengthAt(s, pos);
        if (units + UnitsOf(length) > limit) break;
        units += UnitsOf(length);
        pos += length;
    }
    return std::string(s.substr(0, pos));
}

// The name without the characters a worksheet name may not hold, cut to its longest length, without
// an apostrophe at either end.
std::string CleanName(std::string_view wanted, int limit) {
    std::string name;
    for (char ch : wanted)
        if (std::string_view("[]:*?/\\").find(ch) == std::string_view::npos) name += ch;
    name = CutToUnits(name, limit);
    while (!name.empty() && name.front() == '\'') name.erase(0, 1);
    while (!name.empty() && name.back() == '\'') name.pop_back();
    return name;
}

// The name the worksheet at index takes for wanted: cleaned, and with "(2)", "(3)", … when another
// worksheet has it already.
std::string SheetNameFor(const ui::Workbook& book, int index, std::string_view wanted) {
    std::string name = CleanName(wanted, kNameUnits);
    if (name.empty()) name = "清单";
    if (!book.NameTaken(name, index)) return name;
    for (int n = 2;; ++n) {
        const std::string suffix = "(" + std::to_string(n) + ")";
        const std::string candidate = CleanName(name, kNameUnits - static_cast<int>(suffix.size())) + suffix;
        if (!book.NameTaken(candidate, index)) return candidate;
    }
}

class BillWriter {
public:
    BillWriter(Frame& first, ui::Workbook& book) : first_(first), book_(book) {}

    void ByChapters();
    void OnePage();

private:
    Frame& first_;
    ui::Workbook& book_;
    int sheetNo_ = 1;  // the worksheet being filled, from 1
    int lastRow_ = 4;
    int chapterRow_ = 0;

    const ui::Grid& Grid() const { return first_.grid; }
    const std::string& Text(int r, int c) const { return Grid().TextMatrix(r, c); }
    bool IsChapter(int r) const { return base::LenientNumber(Text(r, 6)) >= 1000; }
    Frame Current() {
        return Frame{first_.state, first_.window, first_.grid, book_.Sheet(sheetNo_ - 1), first_.code,
                     first_.rows, first_.cols, first_.setup};
    }
    void Name(std::string_view wanted) { book_.RenameSheet(sheetNo_ - 1, SheetNameFor(book_, sheetNo_ - 1, wanted)); }
    void WriteRow(Frame& f, int row, int gridRow) {
        for (int c = 0; c < kWritten; ++c) f.GridText(row, c + 1, gridRow, c);
    }
    void ChapterLine(Frame& f, const std::string& text) {
        f.ws.SetText(1, 1, kBillTitle);
        f.Merge("A3:F3");
        f.ws.SetText(3, 1, "清单  " + text);
    }
    void TitleFont(Frame& f) {
        const StyleArea title = StyleArea::Cells("A1:F1");
        f.Merge("A1:F1");
        f.Centre(title);
        f.ws.SetFontName(title, base::text::Trim(f.setup.titleFont));
        if (f.setup.titleBold) f.ws.SetBold(title, true);
        f.ws.SetFontSize(title, 18);
    }
    void Finish(Frame& f, bool headingLast);
    void NextSheet();
};

void BillWriter::Finish(Frame& f, bool headingLast) {
    WriteRow(f, 4, 0);
    f.PageConvention(ui::Orientation::Portrait, "$1:$4");
    f.Widths({{1, 7.5}, {2, 38}, {3, 6}, {4, 8.5}, {5, headingLast ? 6 : 7.5}, {6, headingLast ? 11 : 9.5}});
    TitleFont(f);
    f.ws.SetBold(StyleArea::Cells("A3:F3"), true);
    f.Centre(StyleArea::Rows(3, 4));
    f.CentreColumns({1, 3});
    if (headingLast) {
        f.ws.SetVertical(StyleArea::Columns(2, 2), VAlign::Centre);
    } else {
        f.CentreColumns({2});
    }
    f.ws.SetVertical(StyleArea::Columns(4, 6), VAlign::Centre);
    const int n = std::max(lastRow_ + 1, kFormRows);
    f.ws.SetRowHeight(2, n + 1, 22);
    f.FontSize(3, 1, n + 1, 6, 10);
    f.Centre(StyleArea::Rows(n + 1, n + 1));
    f.Borders(3, 1, n + 1, 6);
    f.ws.SetFill(StyleArea::Cells(Frame::Rect(n + 1, 1, n + 1, 6)), 0xFFFFFF);
    f.Merge(n + 1, 1, n + 1, 6);
    const std::string& amount = Text(chapterRow_, 5);
    const std::string shown = base::LenientNumber(amount) != 0 ? amount : "0";
    f.ws.SetText(n + 1, 1, "清单  " + Text(chapterRow_, 0) + "合计  人民币" + shown + "元");
}

void BillWriter::NextSheet() {
    lastRow_ = 4;
    ++sheetNo_;
    // Each chapter gets the next worksheet, added when it starts.
    if (book_.SheetCount() < sheetNo_) {
        int n = sheetNo_;
        std::string name;
        do name = "Sheet" + std::to_string(n++);
        while (book_.NameTaken(name));
        book_.AddSheet(name);
    }
}

void BillWriter::ByChapters() {
    const core::ProjectIdentity& identity = first_.state.identity;
    const bool freeTable = identity.ProjectKind == 3 && identity.SheetStyle == 88;
    const int rows = first_.rows;
    for (int r = 1; r <= rows - 1; ++r) {
        Frame f = Current();
        if (freeTable && !IsChapter(1)) {
            ChapterLine(f, "自  由  表");
            Name("清单");
        }
        if (!IsChapter(r)) {
            WriteRow(f, ++lastRow_, r);
        } else {
            ChapterLine(f, Text(r, 0) + "    " + Text(r, 1));
            Name(Text(r, 0) + std::to_string(sheetNo_));
            chapterRow_ = r;
        }
        if (r + 1 <= rows - 1 && (IsChapter(r + 1) || r + 1 == rows - 1)) {
            const bool lastItem = r + 1 == rows - 1 && !IsChapter(r + 1);
            if (lastItem) WriteRow(f, ++lastRow_, r + 1);
            Finish(f, false);
            if (lastItem) break;
            NextSheet();
        }
        if (r == rows - 1 && IsChapter(r)) Finish(f, true);
    }
    Frame last = Current();
    last.ws.SetWrap(StyleArea::Rows(4, 4), true);
    last.ws.PageSetup().centerHorizontally = true;
}

void BillWriter::OnePage() {
    Frame& f = first_;
    const int rows = f.rows;
    for (int r = 0; r <= rows - 1; ++r) {
        WriteRow(f, r + 4, r);
        if (IsChapter(r)) {
            const StyleArea row = StyleArea::Cells(Frame::Rect(r + 4, 1, r + 4, kWritten));
            f.ws.SetBold(row, true);
            f.ws.SetItalic(row, true);
        }
    }
    f.PageConvention(ui::Orientation::Portrait, "$1:$4");
    f.Widths({{1, 7.5}, {2, 38}, {3, 6}, {4, 8.5}, {5, 6}, {6, 11}});
    TitleFont(f);
    f.ws.SetText(1, 1, "工  程  量  清  单");
    f.ws.SetBold(StyleArea::Cells("A4:F4"), true);
    f.Centre(StyleArea::Rows(3, 4));
    f.CentreColumns({1, 3});
    f.ws.SetVertical(StyleArea::Columns(2, 2), VAlign::Centre);
    f.ws.SetVertical(StyleArea::Columns(4, 6), VAlign::Centre);
    const int n = std::max(rows + 5, kFormRows);
    f.ws.SetRowHeight(2, n + 1, 22);
    f.FontSize(3, 1, n + 1, 6, 10);
    f.Borders(4, 1, n + 1, 6);
    f.HeaderLine("A3:B3", "合同段编号:" + base::text::Trim(f.state.properties.ContractSection));
    f.Label("F3", "人民币元");
    const double total = base::LenientNumber(f.window.BoqTotalCaption());
    struct TotalLine {
        int row;
        const char* caption;
        double amount;
    };
    for (const TotalLine& line : {TotalLine{n - 1, "第100章至700章清单合计", total},
                                  TotalLine{n, "按上项____金额的10%作为不可预见因素的暂定金额",
                                            std::floor(total * 0.1 + 0.50001)},
                                  TotalLine{n + 1, "审核造价合计", std::floor(total * 1.1 + 0.50001)}}) {
        f.ws.SetText(line.row, 2, line.caption);
        f.ws.SetText(line.row, 3, "元");
        f.ws.SetNumber(line.row, 6, line.amount);
    }
    f.ws.SetBold(StyleArea::Cells(Frame::Rect(n + 1, 1, n + 1, kWritten)), true);
    f.ws.SetWrap(StyleArea::Rows(4, 4), true);
    f.ws.PageSetup().centerHorizontally = true;
}

}  // namespace

void ExportBillOfQuantities(Frame& first, ui::Workbook& book) {
    BillWriter writer(first, book);
    if (first.window.ExportOnePage()) {
        writer.OnePage();
    } else {
        writer.ByChapters();
    }
}

}  // namespace exports

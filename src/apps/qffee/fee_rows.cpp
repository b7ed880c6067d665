/*
 * Changes rows and cells of the fee sheet on behalf of the main window's commands. The commands
 * work on the grid from app.Sheet(), mostly at its current row and column, and report an edit
 * through FeeSheetModified and the status bar. Two facts about position tie them together: the
 * last row holds the grand totals and must stay last, and column 0 is derived from the row's
 * place, so inserting or removing rows is followed by a renumbering. The two bulk fills instead
 * walk all item rows and tell head rows from detail rows by their number cells.
 */
#include "apps/qffee/fee_rows.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/fee_calc.h"
#include "apps/qffee/fee_file_lines.h"
#include "apps/qffee/fee_sheet.h"
#include "apps/qffee/frmMain.h"
#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "ui/grid.h"
#include "ui/toolbar.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace qffee {

namespace {

void Trapped(FeeApp& app, std::string_view message, const std::function<void()>& command) {
    ui::trap(app.Ui(), message, ui::MsgIcon::Information, ui::kTitleInformation, command);
}

bool Blank(const ui::Grid& sheet, int row, int col) { return base::text::Trim(sheet.Text(row, col)).empty(); }

// Where new rows go for the current row: below it, but above the grand total row.
int InsertionRow(const ui::Grid& sheet) {
    // With 10 rows, current row 4 gives 5, while current row 9, the grand total, gives 9 and is
    // itself pushed down to 10.
    const int row = sheet.Row();
    return row >= sheet.Rows() - 1 ? row : row + 1;
}

// Leaves numbering and the changed mark to the caller. The position is taken once, before the
// insertion alters the row count it depends on.
void InsertEmptyRows(FeeApp& app, int count) {
    ui::Grid& sheet = app.Sheet();
    const int at = InsertionRow(sheet);
    sheet.InsertRows(at, count);
    for (int r = at; r < at + count; ++r) sheet.SetRowHeight(r, app.State().FeeRowHeight);
}

}  // namespace

void MarkFeeSheetChanged(FeeApp& app) {
    app.State().FeeSheetModified = 1;
    app.Main().sbStatusBar.Panel(1).SetText("修改");
}

void subchrh(FeeApp& app) {
    Trapped(app, kInsertRowFailed, [&] {
        InsertEmptyRows(app, 1);
        RenumberFeeSheet(app.Sheet());
        MarkFeeSheetChanged(app);
    });
}

void muncrdh(FeeApp& app) {
    Trapped(app, kInsertRowsFailed, [&] {
        const std::optional<std::string> answer = app.Ui().InputBox("请输入需插入的行数：", "输入行数", "");
        const double n = base::LenientNumber(answer.value_or(std::string()));
        // Tested before rounding: 0.6 inserts nothing although it would round to 1.
        if (n >= 1) {
            const double k = std::nearbyint(n);  // half to the even neighbour
            // Checked while still a double, since casting one beyond int's range is undefined; the
            // throw comes before any row is inserted. 32767.5 rounds to 32768 and is refused.
            if (k > 32767) throw base::Failure("row count beyond 16 bits");
            InsertEmptyRows(app, static_cast<int>(k));
            MarkFeeSheetChanged(app);
        }
        RenumberFeeSheet(app.Sheet());
    });
}

void munsh(FeeApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        ui::Grid& sheet = app.Sheet();
        if (sheet.Row() < kHeadingRows) return;
        sheet.SetText(sheet.Row(), sheet.Col(), "");
        MarkFeeSheetChanged(app);
    });
}

void munshch(FeeApp& app) {
    Trapped(app, kDeleteRowFailed, [&] {
        ui::Grid& sheet = app.Sheet();
        // Without its row the grand totals would land on the last item at the next refresh.
        if (sheet.Row() >= sheet.Rows() - 1) {
            app.Ui().MsgBox(kGrandTotalRowKept, ui::MsgIcon::Information, ui::MsgButtons::OK, ui::kTitleInformation);
            return;
        }
        // The rows below move up by one, so their serial numbers are stale until the next line.
        sheet.RemoveItem(sheet.Row());
        RenumberFeeSheet(sheet);
        MarkFeeSheetChanged(app);
    });
}

void CopyFeeCell(FeeApp& app) {
    Trapped(app, kCopyFailed, [&] {
        const ui::Grid& sheet = app.Sheet();
        app.Ui().SetClipboardText(sheet.Text(sheet.Row(), sheet.Col()));
    });
}

void CutFeeCell(FeeApp& app) {
    Trapped(app, kCutFailed, [&] {
        ui::Grid& sheet = app.Sheet();
        app.Ui().SetClipboardText(sheet.Text(sheet.Row(), sheet.Col()));
        // The copy is already done here, so cutting a heading cell acts as a plain copy.
        if (sheet.Row() < kHeadingRows) return;
        sheet.SetText(sheet.Row(), sheet.Col(), "");
        MarkFeeSheetChanged(app);
    });
}

void PasteFeeCell(FeeApp& app) {
    Trapped(app, kPasteFailed, [&] {
        ui::Grid& sheet = app.Sheet();
        const int row = sheet.Row();
        const int col = sheet.Col();
        if (row < kHeadingRows) return;
        std::string text = WithoutFieldSeparator(base::text::Trim(app.Ui().ClipboardText()));
        if (col > ItemUnitColumn) {
            // A number cell holds what the fee file gives back for it, a number alone: a text cell
            // keeps its line breaks in the file's escaped form, a number has none. The pasted
            // text's line breaks become blanks (a spreadsheet's copied cell ends in one) and the
            // cell takes the number the text reads as, in the form an open gives it.
            for (char& c : text)
                if (c == '\r' || c == '\n') c = ' ';
            std::string made;
            // Text that reads as no number empties the cell. The new string is built in full
            // before text is overwritten, so a view into text or made is still valid when copied.
            text = std::string(NumberCellTextOfField(base::text::Trim(text), made).value_or(std::string_view()));
        }
        if (col == ItemNameColumn) {
            const std::string& indent = app.State().DetailIndent;
            // The 小节号 is tested first, so a row with both numbers gets the double indent.
            if (!Blank(sheet, row, SubSectionNoColumn)) text = indent + indent + text;
            else if (!Blank(sheet, row, SectionNoColumn)) text = indent + text;
        }
        sheet.SetText(row, col, text);
        MarkFeeSheetChanged(app);
    });
}

void mnuxssyh(FeeApp& app) {
    Trapped(app, kShowRowsFailed, [&] {
        ui::Grid& sheet = app.Sheet();
        ui::GridBatch batch(sheet);
        // Only heights change, so the sheet isn't marked as changed.
        for (int r = kHeadingRows; r < sheet.Rows(); ++r) sheet.SetRowHeight(r, app.State().FeeRowHeight);
    });
}

void menuxmdj(FeeApp& app) {
    Trapped(app, kDetailPriceFailed, [&] {
        ui::Grid& sheet = app.Sheet();
        ui::GridBatch batch(sheet);
        // Carried down from row to row: after a numbered row with unit m and price 12.5, each
        // detail row gets m and 12.5, over whatever it held, until the next numbered row.
        std::string unit;
        double price = 0;
        for (int r = kHeadingRows; r <= sheet.Rows() - 2; ++r) {
            if (IsNumberedRow(sheet, r)) {
                unit = base::text::Trim(sheet.Text(r, ItemUnitColumn));
                price = base::LenientNumber(sheet.Text(r, UnitPriceColumn));
            } else {
                sheet.SetText(r, ItemUnitColumn, unit);
                sheet.SetText(r, UnitPriceColumn, base::ShortNumber(price));
            }
        }
        MarkFeeSheetChanged(app);
    });
}

void menuxmhzj(FeeApp& app) {
    Trapped(app, kDetailSumFailed, [&] {
        ui::Grid& sheet = app.Sheet();
        {
            ui::GridBatch batch(sheet);
            const int lastItem = sheet.Rows() - 2;
            // Visits quantity columns only: with 41 columns q runs 9, 11, … 37, and the totals in
            // 39 and 40 stay out.
            for (int q = FirstPeriodColumn; q <= sheet.Cols() - 4; q += 2) {
                int r = kHeadingRows;
                while (r <= lastItem) {
                    if (IsNumberedRow(sheet, r)) {
                        ++r;
                        continue;
                    }
                    // Row r starts a run of detail rows, so its head is the row above. With
                    // details 5 and 7 in rows 3 and 4, row 2 gets 12 and r ends at 5. A numbered
                    // row without details keeps its own quantity.
                    const int head = r - 1;
                    double sum = 0;
                    for (; r <= lastItem && !IsNumberedRow(sheet, r); ++r) sum += base::LenientNumber(sheet.Text(r, q));
                    if (!std::isfinite(sum)) throw base::Failure("overflow in the fee sheet");
                    // A run right under the headings has no head row: heading row 1 keeps its titles.
                    if (head < kHeadingRows) continue;
                    // A zero sum blanks the head's cell, replacing any quantity typed there.
                    sheet.SetText(head, q, sum == 0 ? std::string() : base::ShortNumber(sum));
                }
            }
        }
        MarkFeeSheetChanged(app);
        // Runs after the inner block has closed the batch, on the summed quantities.
        RefreshFeeSheet(app);
    });
}

}  // namespace qffee

// The wizard's three sheet searches: where the next items go (找项号 / 找章号), the next heading
// without details (找项目 / 找节号) and the next norm row whose name suggests a combination or a
// substitution (下一个). They move the sheet's current row and never change a cell.
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "project/frmxdglq.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace project {

namespace {

namespace text = base::text;
using namespace core;

constexpr double kPartTwoRowId = 2;     // the reserved row after the items of the first part
constexpr double kBillSummaryId = 8;    // the summary row after a bill's last chapter
// Rows the detail search leaves at the end of the sheet, plus one.
constexpr int kBudgetDetailOffset = 32;
constexpr int kBillDetailOffset = 10;
constexpr int kFreeTableDetailOffset = 2;

bool Filled(const ui::Grid& sheet, int row, int col) { return !sheet.Text(row, col).empty(); }
double Number(const ui::Grid& sheet, int row, int col) { return base::LenientNumber(sheet.Text(row, col)); }
bool NormRow(const ui::Grid& sheet, int row) { return Number(sheet, row, NormNo) >= kSmallestNormCode; }

}  // namespace

// The four number cells are joined without a separator, so empty ones leave no trace on the card.
std::string frmxdglq::RowCard(int row, std::string_view unitGap) const {
    const ui::Grid& sheet = app_.Main().VSFlexGrid1;
    return sheet.Text(row, Level1No) + sheet.Text(row, Level2No) + sheet.Text(row, Level3No) + sheet.Text(row, NormNo) +
           std::string(kItemBreak) + text::Trim(sheet.Text(row, RowName)) + std::string(kItemBreak) +
           sheet.Text(row, Quantity) + std::string(unitGap) + sheet.Text(row, RowUnit);
}

// State 0, 1, 2 or 4 gives a label and the row's own norm number; the recorded changes follow.
// With state 1, norm 10101 and a record that starts with 10102 and 2, the line ends in
// 10101+10102×2. Although const, the method overwrites the shared split buffers, so a caller must
// not rely on an earlier split.
std::string frmxdglq::CandidateStateText(int row) const {
    ModPubVar& state = app_.State();
    const ui::Grid& sheet = app_.Main().VSFlexGrid1;
    const double s = Number(sheet, row, AdjustState);
    std::string line;
    if (s == 0) line = "定额未更改  ";
    else if (s == 1) line = "定额已组合  ";
    else if (s == 2) line = "定额已抽换  ";
    else if (s == 4) line = "定额已组合、抽换  ";
    if (s == 0 || s == 1 || s == 2 || s == 4) line += sheet.Text(row, NormNo);
    if (s > 0) {
        state.split.SplitText[1] = sheet.Text(row, CombinationRecord);
        SplitFields20(state.split);
        // Fields 1 to 6 are read as three pairs of norm number and multiplier. A pair with
        // multiplier zero is left out, and the next one is still looked at.
        for (int pair = 0; pair < 3; ++pair) {
            const double norm = base::LenientNumber(state.split.SplitFields[1 + 2 * pair]);
            const double times = base::LenientNumber(state.split.SplitFields[2 + 2 * pair]);
            if (times == 0) continue;
            line += "+" + text::Trim(base::ShortNumber(norm)) + "×" + text::Trim(base::ShortNumber(times));
        }
    }
    return line;
}

// The target depends on the project kind. Budgets and estimates look for the row just above the
// reserved row of part two, bills for a chapter with nothing below it, free tables for the last
// numbered row. Other kinds move nowhere and only get Command2 enabled.
void frmxdglq::Command6_Click() {
    ui::trap(app_.Ui(), kHeadingSearchFailed, [&] {
        const ModPubVar& state = app_.State();
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        const std::int16_t kind = state.identity.ProjectKind;
        // Stopping one row before the last keeps r + 1 inside the sheet.
        const int last = sheet.Rows() - 2;
        const bool freeTable = kind == BillOfQuantities && state.identity.SheetStyle == FreeTableStyle;
        if (kind == Budget || kind == Estimate || (kind == BillOfQuantities && !freeTable)) {
            int found = -1;
            for (int r = HeadingSearchRow; r <= last && found < 0; ++r) {
                if (kind != BillOfQuantities) {
                    // With the reserved row at 40, row 39 is found and the next search starts at
                    // 41, so a second click normally ends in the closing message.
                    if (Number(sheet, r, RowId) == kPartTwoRowId) found = r - 1;
                } else if (Filled(sheet, r, Level1No) &&
                           (Filled(sheet, r + 1, Level1No) || Number(sheet, r + 1, RowId) == kBillSummaryId)) {
                    found = r;
                }
            }
            if (found < 0) {
                app_.Ui().Problem(kAllHeadingsDone);
            } else {
                MakeCurrent(found);
                // The budget's found row is the one above the reserved row; the search goes on below it.
                HeadingSearchRow = base::ToInt16(kind != BillOfQuantities ? found + 2 : found + 1);
                Label2.SetCaption(RowCard(found, "  "));
            }
        } else if (freeTable) {
            // No position is kept here: the whole sheet is walked and the last row with a level
            // number wins, or row 1 if there is none.
            int found = 1;
            for (int r = 1; r <= last; ++r)
                if (Filled(sheet, r, Level1No) || Filled(sheet, r, Level2No) || Filled(sheet, r, Level3No)) found = r;
            MakeCurrent(found);
            Label2.SetCaption(RowCard(found, "  "));
        }
        Command2.SetEnabled(true);
    });
}

void frmxdglq::Command7_Click() {
    ui::trap(app_.Ui(), kDetailSearchFailed, [&] {
        const ModPubVar& state = app_.State();
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        const std::int16_t kind = state.identity.ProjectKind;
        const int rows = sheet.Rows();
        const bool freeTable = kind == BillOfQuantities && state.identity.SheetStyle == FreeTableStyle;
        int end = rows - 2;
        if (kind == Budget || kind == Estimate) end = rows - kBudgetDetailOffset;
        else if (freeTable) end = rows - kFreeTableDetailOffset;
        else if (kind == BillOfQuantities) end = rows - kBillDetailOffset;
        else {
            // Feasibility estimates and proposals: up to the row before the reserved row of part two.
            for (int r = 1; r < rows; ++r) {
                if (Number(sheet, r, RowId) == kPartTwoRowId) {
                    end = r - 1;
                    break;
                }
            }
        }
        // The loop reads row i + 1, so the end is capped at the last row but one.
        if (end > rows - 2) end = rows - 2;
        const int start = DetailSearchRow;
        int found = -1;
        for (int i = start; i <= end && found < 0; ++i) {
            const bool next1 = Filled(sheet, i + 1, Level1No);
            const bool next2 = Filled(sheet, i + 1, Level2No);
            const bool next3 = Filled(sheet, i + 1, Level3No);
            const bool atEnd = i == end;
            // A heading counts as empty when the next row is a heading of the same or a higher
            // level, or when the range ends with it. A second-level row followed by a third-level
            // row is a parent and is passed over; followed by another second-level row it is
            // found.
            bool heading = (Filled(sheet, i, Level1No) && (next1 || atEnd)) ||
                           (Filled(sheet, i, Level2No) && (next1 || next2 || atEnd)) ||
                           (Filled(sheet, i, Level3No) && (next1 || next2 || next3 || atEnd));
            // Free tables also accept a numbered row whose next row has no level number.
            if (!heading && freeTable) {
                const bool level = Filled(sheet, i, Level1No) || Filled(sheet, i, Level2No) || Filled(sheet, i, Level3No);
                heading = level && !next1 && !next2 && !next3;
            }
            if (heading) found = i;
        }
        if (DetailSearchRow < rows - 2) {
            // Without a hit the position still moves past the range. In a budget of 100 rows end
            // is 68, so a failed search from 60 leaves 70, and a further click leaves 71. Once the
            // position reaches rows - 2 it stays put.
            const int i = found >= 0 ? found : (start > end ? start : end + 1);
            DetailSearchRow = base::ToInt16(i + 1);
        }
        if (found >= 0) {
            Label1.SetCaption(RowCard(found, ""));
            MakeCurrent(found);
            Command10.SetEnabled(true);
            // The unit price button needs a heading with no norm in its own row or the next. Row
            // found + 1 exists because of the cap on end.
            Command11.SetEnabled(!NormRow(sheet, found) && !NormRow(sheet, found + 1));
        } else {
            Command10.SetEnabled(false);
            Command11.SetEnabled(false);
            app_.Ui().Problem(kAllDetailsDone);
        }
        Command2.SetEnabled(true);
    });
}

// The kept position moves only on a hit, so a click after the closing message walks the same
// stretch again.
void frmxdglq::Command13_Click() {
    ui::trap(app_.Ui(), kCandidateSearchFailed, [&] {
        ModPubVar& state = app_.State();
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        Command16.SetEnabled(false);
        Command17.SetEnabled(false);
        for (int r = CandidateSearchRow; r < sheet.Rows(); ++r) {
            if (!NormRow(sheet, r)) continue;
            // Row id and label are set before the name is tested, so after a search without a hit
            // they describe the last norm row passed.
            state.handOver.CurrentRowId = base::ToInt16(Number(sheet, r, RowId));
            Label5.SetCaption(CandidateStateText(r) + " [" + text::Left(sheet.Text(r, NormLibrary), 1) + "]" + "\r\n" +
                              text::Trim(sheet.Text(r, RowName)));
            if (!Option13.Value()) continue;
            const std::string& name = sheet.Text(r, RowName);
            bool candidate = false;
            // The chosen option decides both the words looked for and the button a hit enables:
            // Option12 leads to Command16, Option11 to Command17.
            if (Option12.Value()) candidate = text::InStr(name, "厚") > 0 || text::InStr(name, "第") > 0;
            else if (Option11.Value())
                candidate = text::Len(name) > 3 && (text::InStr(name, "混凝土") > 0 || text::InStr(name, "浆砌") > 0);
            if (!candidate) continue;
            CandidateSearchRow = base::ToInt16(r + 1);
            (Option12.Value() ? Command16 : Command17).SetEnabled(true);
            MakeCurrent(r);
            return;
        }
        app_.Ui().Problem(kAllCandidatesDone);
    });
}

}  // namespace project

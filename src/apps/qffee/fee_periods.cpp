/*
 * Adds or drops the payment period just left of the two total columns at the sheet's right-hand
 * end. A period is a pair of columns, quantity then amount, so both commands count back from the
 * column count: the last pair is the totals, the pair before it the last period. Each asks the
 * user before it touches the sheet, works in one batch under a trap, and marks the sheet changed
 * at the end.
 */
#include "apps/qffee/fee_periods.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/fee_calc.h"
#include "apps/qffee/fee_file_lines.h"
#include "apps/qffee/fee_period_titles.h"
#include "apps/qffee/fee_rows.h"
#include "apps/qffee/fee_sheet.h"
#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace qffee {

namespace {

// Passes a finite value through; an overflowed sum throws, which ends the command in its trap.
double Finite(double value) {
    if (!std::isfinite(value)) throw base::Failure("overflow in the fee sheet");
    return value;
}

bool Blank(const ui::Grid& sheet, int row, int col) { return base::text::Trim(sheet.Text(row, col)).empty(); }

// The text colour of a row's cells by its number cells, the last filled level winning.
void ColourRowByLevel(ui::Grid& sheet, const FeeModuleState& state, int row) {
    const int levels[] = {ChapterLevel, SectionLevel, SubSectionLevel};
    for (int k = 0; k < 3; ++k) {
        // A row with no number keeps the colours it has.
        if (Blank(sheet, row, ChapterNoColumn + k)) continue;
        sheet.SetCellForeColor({row, 1, row, sheet.Cols() - 1}, LevelLooksOf(state, levels[k]).colour);
    }
}

// PeriodNames with `name` in the place of period `period`: the names before it as the sheet's
// titles read them (the default titles when there are no names, an empty name where the list is
// shorter), the names after it kept as they stand.
std::string PeriodNamesWith(std::string_view periodNames, int period, const std::string& name) {
    const PeriodTitles titles(periodNames);
    std::vector<std::string> list;
    // With no names and period 3, the two default titles are written out before the new name. With
    // "a,b" and period 4 the list is padded to "a,b,,name"; with "a,b,c" and period 2 it becomes
    // "a,name,c".
    const int listed = titles.Named() > 0 ? titles.Named() : period - 1;
    for (int n = 1; n <= listed; ++n) list.push_back(PeriodNameForList(titles.Of(n)));
    if (static_cast<int>(list.size()) < period) list.resize(static_cast<std::size_t>(period));
    list[static_cast<std::size_t>(period - 1)] = name;
    std::string joined;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) joined += ',';
        joined += list[i];
    }
    return joined;
}

}  // namespace

void munzjqs(FeeApp& app) {
    ui::trap(app.Ui(), kAddPeriodFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        ui::Grid& sheet = app.Sheet();
        if (sheet.Cols() >= kMaxPeriodColumns) {
            app.Ui().MsgBox(kTooManyPeriods, ui::MsgIcon::Exclamation, ui::MsgButtons::OK, ui::kTitleInformation);
            return;
        }
        // With 13 columns this gives 2: the new period takes columns 11 and 12, and the totals
        // move to 13 and 14.
        const int period = (sheet.Cols() - 9) / 2;  // the period added
        const std::string proposal = "第" + std::to_string(period) + "期";
        const std::optional<std::string> answer = app.Ui().InputBox("请输入标题的名称:", ui::kTitleInformation, proposal);
        // The title as PeriodNames can keep it, so that it comes back so after a save and an open.
        const std::string title = PeriodNameForList(base::text::Trim(answer.value_or(std::string())));
        // A cancelled or blank answer ends here, with nothing changed yet.
        if (title.empty()) return;
        ui::GridBatch batch(sheet);
        sheet.SetCols(sheet.Cols() + 2);
        const int cols = sheet.Cols();
        for (int i = 0; i < sheet.Rows(); ++i) {
            // The totals move right before their old cells are cleared for the new period. Their
            // values stay right, since an empty period adds nothing.
            sheet.SetText(i, cols - 1, sheet.Text(i, cols - 3));
            sheet.SetText(i, cols - 2, sheet.Text(i, cols - 4));
            // Heading rows keep the copied heads; only row 0 is overwritten below, with the title
            // in both cells.
            if (i < kHeadingRows) continue;
            sheet.SetText(i, cols - 4, "");
            sheet.SetText(i, cols - 3, "");
            ColourRowByLevel(sheet, app.State(), i);
        }
        sheet.SetText(0, cols - 4, title);
        sheet.SetText(0, cols - 3, title);
        sheet.SetColAlignment(cols - 2, ui::AlignCenterCenter);
        sheet.SetColAlignment(cols - 1, ui::AlignCenterCenter);
        app.State().PeriodNames = PeriodNamesWith(app.State().PeriodNames, period, title);
        MarkFeeSheetChanged(app);
    });
}

void munscbq(FeeApp& app) {
    ui::trap(app.Ui(), kDeletePeriodFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        ui::Grid& sheet = app.Sheet();
        const int col = sheet.Col();
        const int cols = sheet.Cols();
        // With 13 columns only 9 and 10 pass.
        if (cols - 4 < FirstPeriodColumn || col < cols - 4 || col > cols - 3) {
            app.Ui().MsgBox(kDeleteFromLastPeriod, ui::MsgIcon::Information, ui::MsgButtons::OK, ui::kTitleInformation);
            return;
        }
        if (app.Ui().MsgBox(kDeletePeriodQuestion, ui::MsgIcon::Exclamation, ui::MsgButtons::YesNo, ui::kTitleInformation) !=
            ui::MsgAnswer::Yes)
            return;
        ui::GridBatch batch(sheet);
        for (int i = 0; i < sheet.Rows(); ++i) {
            // The totals slide over the dropped period, heads included, so that cutting the last
            // two columns removes only the spare copy.
            sheet.SetText(i, cols - 4, sheet.Text(i, cols - 2));
            sheet.SetText(i, cols - 3, sheet.Text(i, cols - 1));
        }
        sheet.SetCols(cols - 2);
        const int left = sheet.Cols();
        for (int r = kHeadingRows; r < sheet.Rows(); ++r) {
            double quantity = 0;
            double amount = 0;
            // The last remaining period starts at left - 4; the bound keeps the old totals out of
            // the new sums.
            for (int q = FirstPeriodColumn; q <= left - 4; q += 2) {
                quantity = Finite(quantity + base::LenientNumber(sheet.Text(r, q)));
                amount = Finite(amount + base::LenientNumber(sheet.Text(r, q + 1)));
            }
            // A zero quantity leaves the cell empty; others are rounded to two decimals, while the
            // amount follows AmountDecimals.
            sheet.SetText(r, left - 2, quantity == 0 ? std::string() : base::ShortNumber(base::RoundHalfUp(quantity, 2, 0.5)));
            sheet.SetText(r, left - 1, AmountFormat(amount, app.State().AmountDecimals));
        }
        MarkFeeSheetChanged(app);
    });
}

}  // namespace qffee

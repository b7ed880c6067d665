// 附28's block of one 细目: bgf28sj writes the resource lines of the 细目 below those written before
// and its five head cells into its group, with the factors of the 节 and the section name from the
// catalogue of its book.
#include <cmath>
#include <filesystem>
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "calc/heading_factors.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
#include "reports/matrix_analyses.h"
#include "reports/norm_number_text.h"
#include "reports/norm_sections.h"
#include "reports/price_table_frame.h"
#include "reports/table08_layout.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace reports {

namespace {

using base::LenientNumber;
using base::RoundHalfUp;
using base::text::Trim;

constexpr const char* kWriteFailed = "在对附28 单价分析表（湖南）写入数据时出错，请再试试。";
// The line with this code shows the norm's own base price and also ends the record. The loop in
// bgf28sj stops at it even when its quantity is 0.
constexpr int kBasePriceCode = 999;
constexpr int kLastResourceCode = 1100;
constexpr int kLastPairField = core::SplitBuffers::kSplitFieldsLast;

// The factor of a resource's class: labour 1 to 9, materials 10 to 399, machines 400 to 998; none
// for the base price and the codes of no class.
const double* FactorOf(const core::RowCostResults& rc, int code) {
    if (code >= 1 && code <= 9) return &rc.LabourFactor;
    if (code >= 10 && code <= 399) return &rc.MaterialFactor;
    if (code >= 400 && code <= 998) return &rc.MachineFactor;
    return nullptr;
}

}  // namespace

// Takes its 细目 from window.NormColumnIndex (the group, from 1) and window.ColumnNormRowId, not
// from arguments. Sub58bg sets both before each call, after bgf28jb has sized the grid.
void bgf28sj(frmdywj& window) {
    core::QfroadApp& app = window.App();
    ui::trap(app.Ui(), kWriteFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        core::ModPubVar& state = app.State();
        core::RowCostResults& rc = state.rowCost;
        const core::ResourceCatalogue& catalogue = state.catalogue;
        const ui::Grid& sheet = app.Main().VSFlexGrid1;
        ui::Grid& grid = window.VSFlexGrid1;
        const bool english = window.Check18.Value() == ui::CheckBox::Checked;

        // 1. The first free line, and the group the driver gave this 细目.
        int r = kFirstLineRow;
        while (r < grid.Rows() && !grid.TextMatrix(r, 1).empty()) ++r;
        const int group = window.NormColumnIndex;
        // A group fills columns 3g+1 to 3g+3, and the last three columns belong to the totals.
        // With 28 columns the test admits groups 1 to 7 (3*7+3 = 24 = 28-4); group 8 would
        // overwrite the totals.
        if (group < 1 || 3 * group + 3 > grid.Cols() - 4) throw base::Failure("附28: no norm group " + std::to_string(group));
        const int g = QuotaCol(group);

        // 2.
        const int row = window.SheetRows().RowOfId(sheet, window.ColumnNormRowId);
        if (row == 0) throw base::Failure("附28: no sheet row carries the RowId " + std::to_string(window.ColumnNormRowId));
        const auto cell = [&](int col) -> const std::string& { return sheet.Text(row, col); };

        // 3. The factors of the 节, from every row that carries its text; kept when none does.
        for (int head : window.SheetRows().RowsOfSectionText(sheet, window.Combo13.Text()))
            calc::TakeHeadingFactors(app, sheet, head);
        // Must be read after the loop above, which may change the factors through rc. The result
        // decides whether the base price line shows the stored figure or a recomputed one.
        const bool unfactored = rc.LabourFactor == 1 && rc.MaterialFactor == 1 && rc.MachineFactor == 1;

        // 4 and 5.
        const double quantity = LenientNumber(cell(core::Quantity));
        const double unitSize = LenientNumber(cell(core::NormUnitSize));
        // The split buffers are shared state: the record goes in through SplitText[1] and is read
        // back from SplitFields. NormNumberText is handed the same buffers further down, so the
        // pairs have to be used up first.
        state.split.SplitText[1] = cell(core::NormDataRecord);
        core::SplitFields200(state.split, app.Ui());
        double base = 0;
        // The fields form pairs of code and quantity. A positive AdjustState starts them at field
        // 1, giving (1,2), (3,4); otherwise they start at field 2, giving (2,3), (4,5). The f + 1
        // bound keeps the second half of a pair inside the buffer.
        for (int f = LenientNumber(cell(core::AdjustState)) > 0 ? 1 : 2; f + 1 <= kLastPairField; f += 2) {
            const double c = LenientNumber(state.split.SplitFields[static_cast<std::size_t>(f)]);
            const double q = LenientNumber(state.split.SplitFields[static_cast<std::size_t>(f + 1)]);
            // A pair with quantity 0 writes no line, but the loop goes on to the next pair.
            if (q != 0) {
                // The resource tables end at 1100.
                if (!(c >= -0.5 && c < kLastResourceCode + 0.5))
                    throw base::Failure("附28: resource code " + base::ZeroPointNumber(c) + " outside 0 to 1100");
                const int code = base::ToInt16(c);
                grid.SetTextMatrix(r, 0, base::ZeroPointNumber(c));
                const std::string& name = catalogue.ResourceName(code);
                grid.SetTextMatrix(r, 1, Trim(name).empty() ? "补充工料机" + base::ZeroPointNumber(c) : name);
                grid.SetTextMatrix(r, 2, catalogue.ResourceUnit(code));
                const double price = state.prices.BudgetPrice(code);
                grid.SetTextMatrix(r, 3, base::ZeroPointNumber(price));
                const double* factor = FactorOf(rc, code);
                std::string rating;
                if (factor != nullptr) {
                    rating = base::ZeroPointNumber(q * *factor);
                    // Sums the factored cost at catalogue base prices for the 999 line. With q =
                    // 2, factor 1.1 and base price 50, the rating is 2.2 and base grows by 110.
                    // Codes without a factor add nothing.
                    base += q * catalogue.BasePrice(code) * *factor;
                } else if (code == kBasePriceCode) {
                    // With all three factors at 1 the stored base price stands. Otherwise it is
                    // replaced by the sum of the lines already passed, which is why this line has
                    // to come after them.
                    rating = base::ZeroPointNumber(unfactored ? q : RoundHalfUp(base, 2, 0.5));
                }
                grid.SetTextMatrix(r, g, rating);
                if (unitSize != 0) {
                    // Reads the rating back from its text, so a code with no factor, whose rating
                    // is empty, counts as 0. Rating 2.2, quantity 300 and unit size 100 give 6.6.
                    const double amountQuantity = LenientNumber(rating) * quantity / unitSize;
                    grid.SetTextMatrix(r, g + 1, base::ZeroPointNumber(amountQuantity));
                    grid.SetTextMatrix(r, g + 2, base::ZeroPointNumber(RoundHalfUp(amountQuantity * price, 2, 0.5)));
                    // The sum above uses the unrounded quantity; rounding comes afterwards, for
                    // display. A quantity of 1.2346 at price 100 shows 1.235 and 123.46, not
                    // 123.50.
                    grid.SetTextMatrix(r, g + 1, base::ZeroPointNumber(RoundHalfUp(amountQuantity, 3, 0.5)));
                    // A negative quantity keeps its name, unit and price but shows 0 with no
                    // quantity or sum. Its cost has still been taken off base above.
                    if (q < 0) {
                        grid.SetTextMatrix(r, g, "0");
                        grid.SetTextMatrix(r, g + 1, "");
                        grid.SetTextMatrix(r, g + 2, "");
                    }
                }
                ++r;
                // Keeps the next free row and one more in the grid. After a line in row 6, r is 7
                // and the grid has rows 0 to 8.
                grid.SetRows(r + 2);
            }
            if (c == kBasePriceCode) break;
        }

        // 6 to 8.
        const double normNo = LenientNumber(cell(core::NormNo));
        std::string section = SectionName(app, window.SectionNames, cell(core::NormLibrary), normNo, english);
        if (section.empty()) section = PickerEntryName(window.Combo13.Text());
        // Stored on the window first because the NormNumberText call below reads it from there.
        window.NormNumberPrefix = NormNumberPrefixOf(cell(core::NormLibrary), normNo);
        const std::string number =
            NormNumberText({cell(core::NormNo), cell(core::AdjustState), cell(core::CombinationRecord)},
                           window.NormNumberPrefix, state.display.NormNumberStyle, state.split, app.Ui());
        const double adjust = LenientNumber(cell(core::AdjustState));
        if (adjust == 1 || adjust == 4) state.handOver.CurrentRowId = base::ToInt16(LenientNumber(cell(core::RowId)));

        // 9. A norm unit size of 0 has no work quantity in norm units.
        const std::string texts[5] = {
            section,
            Trim(cell(core::RowName)),
            cell(core::NormUnitSize) + cell(core::RowUnit),
            unitSize != 0 ? base::ZeroPointNumber(quantity / unitSize) : std::string(),
            number,
        };
        // Rows 0 to 4 take the texts in the order of the labels bgf28jb writes. The same text goes
        // into all three columns of the group so that the merged row shows it as one cell, and it
        // replaces the placeholder spaces.
        for (int head = 0; head < 5; ++head)
            for (int col = g; col <= g + 2; ++col) grid.SetTextMatrix(head, col, texts[head]);
    });
}

}  // namespace reports

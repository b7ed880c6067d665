// Table 08's norm columns: Bg08y writes one norm's five head cells into the first free norm group
// and appends a line for every resource pair of its record.
#include <cmath>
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
#include "reports/norm_number_text.h"
#include "reports/norm_sections.h"
#include "reports/price_table_frame.h"
#include "reports/table08.h"
#include "reports/table08_layout.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace reports {

namespace {

using base::LenientNumber;
using base::RoundHalfUp;
using base::text::Trim;

// The pair with this code closes a record. Its quota may be replaced by the base price summed over
// the pairs before it, and the loop reads nothing after it.
constexpr int kBasePriceCode = 999;
constexpr int kLastPairField = core::SplitBuffers::kSplitFieldsLast;

// The order of the names is the order of factors[] in Bg08y, which is indexed by the value of the
// class. Other must stay last, on the fixed factor 1.0.
enum class ResourceClass { Labour, Material, Machine, Other };

// Codes outside 1 to 998, among them 0 and 999, fall to Other, so they take no factor and add
// nothing to the base price.
ResourceClass ClassOf(int code) {
    if (code >= 1 && code <= 9) return ResourceClass::Labour;
    if (code >= 10 && code <= 399) return ResourceClass::Material;
    if (code >= 400 && code <= 998) return ResourceClass::Machine;
    return ResourceClass::Other;
}

// The first of the norm groups whose 定额表号 cell trims to empty; a Failure when none is free.
int FreeGroup(const ui::Grid& grid, std::int16_t code) {
    for (int group = 1; group <= NormGroupsOf(code); ++group)
        if (Trim(grid.TextMatrix(kNumberHeadRow, QuotaCol(group))).empty()) return group;
    // Thrown before any cell of the grid is written, since Bg08y looks for its group ahead of the
    // first line.
    throw base::Failure("08: every norm group of the sheet is taken");
}

// The first row from the first line row whose name column is empty.
int FreeLine(const ui::Grid& grid) {
    for (int row = kFirstLineRow; row < grid.Rows(); ++row)
        if (grid.TextMatrix(row, 1).empty()) return row;
    // One past the last row: the caller has to add rows before it writes there.
    return grid.Rows();
}

}  // namespace

// The lines are written first and the head cells last. FreeGroup judges a group by its 定额表号 cell,
// so the group counts as taken once that cell has its text.
void Bg08y(frmdywj& window) {
    core::QfroadApp& app = window.App();
    ui::trapSilently(app.Ui(), [&] {
        core::ModPubVar& state = app.State();
        core::RowCostResults& rc = state.rowCost;
        const core::ResourceCatalogue& catalogue = state.catalogue;
        const ui::Grid& sheet = app.Main().VSFlexGrid1;
        ui::Grid& grid = window.VSFlexGrid1;
        const std::int16_t kind = state.identity.ProjectKind;
        const bool estimateKind = kind == core::FeasibilityEstimate || kind == core::ProjectProposal;

        // 1. The item's factors, which stay set for the fee rows.
        calc::ResetRowFactors(app);
        const std::string itemText = window.Combo2.Text();
        // An item text without a heading row leaves the factors as ResetRowFactors set them.
        if (const int head = window.SheetRows().RowOfItemText(sheet, itemText); head > 0)
            calc::TakeHeadingFactors(app, sheet, head);
        // Indexed by ResourceClass: labour, material, machine, then 1.0 for Other.
        const double factors[] = {rc.LabourFactor, rc.MaterialFactor, rc.MachineFactor, 1.0};
        const bool unfactored = rc.LabourFactor == 1 && rc.MaterialFactor == 1 && rc.MachineFactor == 1;

        const int normRow = window.SheetRows().RowOfId(sheet, window.ColumnNormRowId);
        if (normRow == 0) throw base::Failure("08: no sheet row carries the RowId " + std::to_string(window.ColumnNormRowId));
        const auto cell = [&](int col) -> const std::string& { return sheet.Text(normRow, col); };
        const double normNo = LenientNumber(cell(core::NormNo));
        const double quantity = LenientNumber(cell(core::Quantity));
        const double unitSize = LenientNumber(cell(core::NormUnitSize));
        // Kept on the window because NormNumberText needs it for the last head cell.
        window.NormNumberPrefix = NormNumberPrefixOf(cell(core::NormLibrary), normNo);

        // 2 and 3.
        int line = FreeLine(grid);
        // The report table's code decides whether three or four groups are searched. Group 2, for
        // example, has its quota in column 7, quantity in 8 and amount in 9.
        const int group = FreeGroup(grid, state.report.CurrentReportTable);
        const int quotaCol = QuotaCol(group);

        // 4 and 5: the pairs of the record.
        state.split.SplitText[1] = cell(core::NormDataRecord);
        core::SplitFields200(state.split, app.Ui());
        double basePrice = 0;
        // The pairs start at field 1 for an adjusted norm and at field 2 otherwise, so they are
        // read as (1,2), (3,4) or as (2,3), (4,5). Testing k + 1 keeps the second half of a pair
        // inside the split fields.
        for (int k = LenientNumber(cell(core::AdjustState)) > 0 ? 1 : 2; k + 1 <= kLastPairField; k += 2) {
            const double codeValue = LenientNumber(state.split.SplitFields[static_cast<std::size_t>(k)]);
            const double q = LenientNumber(state.split.SplitFields[static_cast<std::size_t>(k + 1)]);
            const int code = base::ToInt16(codeValue);
            if (q != 0) {
                // Needed for the first line, when FreeLine returned the row count; after that the
                // SetRows at the end of the step has already made room.
                if (grid.Rows() <= line) grid.SetRows(line + 2);
                grid.SetTextMatrix(line, 0, base::ZeroPointNumber(codeValue));
                const std::string& name = catalogue.ResourceName(code);
                // The substitute name also keeps column 1 filled, which is how FreeLine tells a
                // used line from a free one.
                grid.SetTextMatrix(line, 1, Trim(name).empty() ? "补充工料机" + base::ShortNumber(codeValue) : name);
                grid.SetTextMatrix(line, 2, catalogue.ResourceUnit(code));
                const double price = state.prices.BudgetPrice(code);
                grid.SetTextMatrix(line, 3, base::ZeroPointNumber(price));

                const ResourceClass resourceClass = ClassOf(code);
                double quota = q * factors[static_cast<int>(resourceClass)];
                // Summed with the factored quota: with a labour factor of 1.2, a quota of 10 and a
                // base price of 50 add 12 × 50 = 600.
                if (resourceClass != ResourceClass::Other) basePrice += quota * catalogue.BasePrice(code);
                // With any factor other than 1 the record's own base price no longer fits the
                // factored quotas, so the sum takes its place. With all three at 1 the record's
                // figure stands.
                if (code == kBasePriceCode && !unfactored) quota = RoundHalfUp(basePrice, 2, 0.50001);
                grid.SetTextMatrix(line, quotaCol, base::ZeroPointNumber(quota));

                // A unit size of 0 leaves quantity and amount unwritten, which avoids dividing by
                // it.
                if (unitSize != 0) {
                    // A quota of 12 per 100 units over a quantity of 500 gives 12 × 500 / 100 =
                    // 60.
                    double amountQuantity = quota * quantity / unitSize;
                    // For the two estimate kinds these codes start from the record's q instead of
                    // the factored quota and take the price rise factor; code 400 below takes the
                    // machine cost factor as well. The quota column still shows the factored
                    // quota.
                    if (estimateKind && (code == 391 || code == 392))
                        amountQuantity = q * quantity * state.properties.PriceRiseFactor / unitSize;
                    if (estimateKind && code == 400)
                        amountQuantity = q * quantity * state.properties.PriceRiseFactor *
                                         state.properties.MachineCostFactor / unitSize;
                    // The amount comes from the unrounded quantity: 1.2344 at a price of 100 gives
                    // 123.44, although the quantity column shows 1.234.
                    grid.SetTextMatrix(line, quotaCol + 2,
                                       base::ZeroPointNumber(RoundHalfUp(amountQuantity * price, 2, 0.50001)));
                    grid.SetTextMatrix(line, quotaCol + 1, base::ZeroPointNumber(RoundHalfUp(amountQuantity, 3, 0.50001)));
                    // A negative pair keeps its line with a quota of 0 and no quantity or amount,
                    // but it has already lowered the base price sum.
                    if (q < 0) {
                        grid.SetTextMatrix(line, quotaCol, "0");
                        grid.SetTextMatrix(line, quotaCol + 1, "");
                        grid.SetTextMatrix(line, quotaCol + 2, "");
                    }
                }
                ++line;
                // Leaves two empty rows below the line just written: after row 6 the grid has 9
                // rows, with 7 and 8 blank.
                grid.SetRows(line + 2);
            }
            // Stands outside the test of q, so a closing pair with quantity 0 ends the record too,
            // without a line.
            if (code == kBasePriceCode) break;
        }

        // 6 and 7: the head cells, the same text in the group's three columns.
        std::string section = SectionName(app, window.SectionNames, cell(core::NormLibrary), normNo, false);
        if (section.empty()) section = PickerEntryName(itemText);
        // In the order of kRowLabels, one text for each of rows 0 to 4. NormNumberText is handed
        // the split buffers the pairs were read from, so it has to come after the loop.
        const std::string texts[kLabelRows] = {
            section,
            Trim(cell(core::RowName)),
            cell(core::NormUnitSize) + cell(core::RowUnit),
            unitSize != 0 ? base::ZeroPointNumber(quantity / unitSize) : std::string(),
            NormNumberText({cell(core::NormNo), cell(core::AdjustState), cell(core::CombinationRecord)},
                           window.NormNumberPrefix, state.display.NormNumberStyle, state.split, app.Ui()),
        };
        for (int row = 0; row < kLabelRows; ++row)
            for (int col = quotaCol; col <= quotaCol + 2; ++col) grid.SetTextMatrix(row, col, texts[row]);
    });
}

}  // namespace reports

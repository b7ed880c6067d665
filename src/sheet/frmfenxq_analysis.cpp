// The analysis of the row analyser: the row's own cells, one cost line per norm row costed again by
// the row cost routine, the totals, and the resources those norm rows consume.
#include <cmath>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "calc/heading_factors.h"
#include "calc/row_fee_chain.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/frmfenxq.h"
#include "sheet/resource_records.h"
#include "ui/trap.h"

namespace sheet {

namespace {

using namespace core;

std::string Rounded(double v, int decimals) { return base::ZeroPointNumber(base::RoundHalfUp(v, decimals)); }
double Read(std::string_view text) { return base::LenientNumber(text); }

constexpr int kFirstLine = 2;   // the cost table's first norm line (rows 0 and 1 are its heads)
// Columns 5 to 18 hold the fourteen amounts that AnalyseNormRow writes; its array must keep the
// same number and order.
constexpr int kFirstAmountCol = 5;
constexpr int kLastAmountCol = 18;
constexpr int kUnitPriceCol = 19;

// The boxes fed by the total line: Text7..Text16 from columns 6, 7, 8, 10, 11, 14..18.
constexpr int kTotalBoxColumns[][2] = {{7, 6},   {8, 7},   {9, 8},   {10, 10}, {11, 11},
                                       {12, 14}, {13, 15}, {14, 16}, {15, 17}, {16, 18}};

// The factors the calculation would hand the norm rows at `row`: those of the nearest heading
// row at or above it, as Gcxmjs sets them at every heading; 1 when there is none.
void TakeFactorsOfHeadingAbove(QfroadApp& app, const ui::Grid& sheet, int row) {
    // Searches upwards from the row itself: with headings in rows 3 and 8, row 10 takes the
    // factors of row 8.
    for (int r = row; r >= 1; --r) {
        const bool heading = !base::text::Trim(sheet.Text(r, Level1No)).empty() ||
                             !base::text::Trim(sheet.Text(r, Level2No)).empty() ||
                             !base::text::Trim(sheet.Text(r, Level3No)).empty();
        // A row whose norm number reaches kSmallestNormCode is a norm row and is passed over, even
        // if a level column has text.
        if (heading && Read(sheet.Text(r, NormNo)) < kSmallestNormCode) {
            calc::TakeHeadingFactors(app, sheet, r);
            return;
        }
    }
    calc::ResetRowFactors(app);
}

// Keeps the factors the last costing left and gives them back, so the analysis leaves the shared
// state as it found it.
class SavedFactors {
public:
    explicit SavedFactors(RowCostResults& results)
        : results_(results), labour_(results.LabourFactor), material_(results.MaterialFactor),
          machine_(results.MachineFactor) {}
    // Runs when the block in fxQjs is left, also by an exception. Three factors go back;
    // RowFeeCursor stays on the row costed last.
    ~SavedFactors() {
        results_.LabourFactor = labour_;
        results_.MaterialFactor = material_;
        results_.MachineFactor = machine_;
    }
    // A copy would write the old factors back a second time, at the end of its own life.
    SavedFactors(const SavedFactors&) = delete;
    SavedFactors& operator=(const SavedFactors&) = delete;

private:
    RowCostResults& results_;
    double labour_, material_, machine_;
};

}  // namespace

// Costs one norm row, writes it as the table's next line and adds its resources to ResourceTotals.
// The caller's line counter, which starts at 0, goes up by one.
void frmfenxq::AnalyseNormRow(int sheetRow, int& line) {
    ModPubVar& state = app_.State();
    const ui::Grid& sheet = app_.Main().VSFlexGrid1;
    // Gcjafjs gets no row as an argument; the cursor tells it which one to cost and must be set
    // before the call.
    state.rowCost.RowFeeCursor = base::ToInt16(sheetRow);
    calc::Gcjafjs(app_);
    const RowCostResults& r = state.rowCost;
    const int row = kFirstLine + line;
    // Keeps two rows free below the line for the blank row and the total. The first line goes to
    // row 2, so the grid needs at least 5 rows.
    if (VSFlexGrid1.Rows() <= row + 2) VSFlexGrid1.SetRows(row + 3);
    // In the order of columns 5 to 18; a value moved here would land under another head and in
    // another box.
    const double amounts[] = {r.NormDirectCost,  r.LabourCost,          r.MaterialCost, r.MachineCost,
                              r.DirectCost,      r.OtherDirectCost,     r.SiteCost,     r.DirectWorksCost,
                              r.NormDirectWorksCost, r.IndirectCost,    r.EquipmentCost, r.PlannedProfit,
                              r.TaxAmount,       r.InstallationCost};
    VSFlexGrid1.SetText(row, 0, std::to_string(line + 1));
    VSFlexGrid1.SetText(row, 1, sheet.Text(sheetRow, NormNo));
    VSFlexGrid1.SetText(row, 2, base::text::Trim(sheet.Text(sheetRow, RowName)));
    VSFlexGrid1.SetText(row, 3, sheet.Text(sheetRow, RowUnit));
    VSFlexGrid1.SetText(row, 4, sheet.Text(sheetRow, Quantity));
    for (int i = 0; i < 14; ++i) VSFlexGrid1.SetText(row, kFirstAmountCol + i, Rounded(amounts[i], 2));
    const double quantity = Read(sheet.Text(sheetRow, Quantity));
    // Without a quantity there is no unit price, and the cell stays blank instead of dividing by
    // zero.
    VSFlexGrid1.SetText(row, kUnitPriceCol, quantity != 0 ? Rounded(r.InstallationCost / quantity, 2) : std::string());
    ++line;
    // Rgcljxtj takes its row from this field, so it is set just before the call.
    StatisticsRow = base::ToInt16(sheetRow);
    Rgcljxtj();
}

void frmfenxq::Rgcljxtj() {
    ui::trapSilently([&] {
        ModPubVar& state = app_.State();
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        const int row = StatisticsRow;
        // Splits the row's resource record into state.split; the return value is where the walk
        // over the pairs begins.
        const int first = SplitResourceRecord(app_, sheet, row);
        const double size = Read(sheet.Text(row, NormUnitSize));
        const double quantity = Read(sheet.Text(row, Quantity));
        // The size is the divisor below; a blank or zero one means that the row adds no resources.
        if (size == 0) return;
        const std::int16_t kind = state.identity.ProjectKind;
        const bool estimateScaling = kind == FeasibilityEstimate || kind == ProjectProposal;
        const double rise = state.properties.PriceRiseFactor;
        const double machine = state.properties.MachineCostFactor;
        WalkResourcePairs(state.split, first, SplitBuffers::kSplitFieldsLast - 1,
                          [&](const std::string& codeField, const std::string& quantityField) {
                              const double c = Read(codeField);
                              if (c >= 999) return false;  // the base-price pair ends the resources
                              // The record's quantity applies to one norm unit: 250 of the row,
                              // 3.2 in the record and a unit size of 100 give 250 × 3.2 / 100 = 8.
                              double amount = quantity * Read(quantityField) / size;
                              if (estimateScaling && (c == 391 || c == 392)) amount *= rise;
                              // For the two early project kinds code 400 is scaled by both
                              // factors: 8 with 1.2 and 1.1 becomes 10.56. Codes 391 and 392 take
                              // the price rise alone.
                              if (estimateScaling && c == 400) amount *= machine * rise;
                              // Adds instead of assigning, since several norm rows under one
                              // heading may use the same resource.
                              ResourceTotals(static_cast<int>(c)) += amount;
                              return true;
                          });
    });
}

void frmfenxq::fxQjs() {
    ui::trapSilently([&] {
        ModPubVar& state = app_.State();
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        // Rgcljxtj adds to these totals, so figures of the row analysed before would otherwise
        // remain in them.
        for (int c = 1; c <= kLastResourceCode; ++c) ResourceTotals(c) = 0;
        const int row = state.identity.CurrentRow;
        std::string number;
        // The first level column with text supplies the number; a row with none shows its norm
        // number.
        for (int col : {Level1No, Level2No, Level3No})
            if (number.empty() && !sheet.Text(row, col).empty()) number = sheet.Text(row, col);
        Text1.SetText(number.empty() ? sheet.Text(row, NormNo) : number);
        Text4.SetText(base::text::Trim(sheet.Text(row, RowName)));
        Text2.SetText(sheet.Text(row, RowUnit));
        Text5.SetText(sheet.Text(row, Quantity));
        Text3.SetText(sheet.Text(row, ConstructionCost));
        Text6.SetText(sheet.Text(row, UnitPrice));

        int lines = 0;
        {
            // Must be created before the next line replaces the factors; the braces end its life
            // once the last norm row is costed.
            SavedFactors saved(state.rowCost);
            TakeFactorsOfHeadingAbove(app_, sheet, row);
            if (Read(sheet.Text(row, NormNo)) < kSmallestNormCode) {
                // A heading covers the unbroken run of norm rows right below it: heading in row 5,
                // norms in 6 to 8, another heading in 9 gives three lines. If the next row is no
                // norm row, there are no lines and the total stays blank.
                for (int r = row + 1; r < sheet.Rows() && Read(sheet.Text(r, NormNo)) >= kSmallestNormCode; ++r)
                    AnalyseNormRow(r, lines);
            } else {
                AnalyseNormRow(row, lines);
            }
        }

        // Two heads, the lines, a blank row and the total: three lines make 7 rows, with the blank
        // in row 5 and the total in row 6.
        VSFlexGrid1.SetRows(lines + 4);
        const int total = VSFlexGrid1.Rows() - 1;
        for (int col = 0; col < VSFlexGrid1.Cols(); ++col) VSFlexGrid1.SetText(total, col, "");
        for (int col = 0; col < VSFlexGrid1.Cols(); ++col) VSFlexGrid1.SetText(total - 1, col, "");
        VSFlexGrid1.SetText(total, 2, "合计");
        for (int col = kFirstAmountCol; col <= kLastAmountCol; ++col) {
            double sum = 0;
            // Adds the rounded texts in the table, so the total agrees with the lines shown. The
            // blank row counts as nothing.
            for (int r = kFirstLine; r < total; ++r) sum += Read(VSFlexGrid1.Text(r, col));
            if (sum != 0) VSFlexGrid1.SetText(total, col, base::ZeroPointNumber(sum));
        }
        // The analysed row's own quantity, not the sum of the lines: a total of 52000 over 400
        // gives a unit price of 130.
        const double quantity = Read(Text5.Text());
        if (quantity != 0)
            VSFlexGrid1.SetText(total, kUnitPriceCol, Rounded(Read(VSFlexGrid1.Text(total, kLastAmountCol)) / quantity, 2));
        FillTotals();
        // Code 400 divides the two tables. Codes from 999 up never reach ResourceTotals, as
        // Rgcljxtj stops at them.
        FillResourceTable(VSFlexGrid2, 1, 399);
        FillResourceTable(VSFlexGrid3, 400, 998);
    });
}

void frmfenxq::FillTotals() {
    // Relies on the total being the last row. Command5_Click calls this again after dividing that
    // row.
    const int total = VSFlexGrid1.Rows() - 1;
    for (const auto& [box, col] : kTotalBoxColumns) Box(box).SetText(VSFlexGrid1.Text(total, col));
}

void frmfenxq::FillResourceTable(ui::Grid& grid, int firstCode, int lastCode) {
    const ModPubVar& state = app_.State();
    for (int row = 1; row < grid.Rows(); ++row)
        for (int col = 0; col < grid.Cols(); ++col) grid.SetText(row, col, "");
    // Head, one blank row and the total; each resource found adds one row. Two resources give 5
    // rows, with lines in 1 and 2, a blank in 3 and the total in 4.
    grid.SetRows(3);
    int line = 0;
    for (int code = firstCode; code <= lastCode; ++code) {
        const double quantity = ResourceTotals(code);
        if (quantity == 0) continue;
        const int row = 1 + line;
        grid.SetRows(grid.Rows() + 1);
        for (int col = 0; col < grid.Cols(); ++col) grid.SetText(grid.Rows() - 1, col, "");
        const double price = state.prices.BudgetPrice(code);
        grid.SetText(row, 0, std::to_string(line + 1));
        grid.SetText(row, 1, std::to_string(code));
        grid.SetText(row, 2, state.catalogue.ResourceName(code));
        grid.SetText(row, 3, state.catalogue.ResourceUnit(code));
        grid.SetText(row, 4, Rounded(quantity, 3));
        grid.SetText(row, 5, base::ZeroPointNumber(state.catalogue.BasePrice(code)));
        grid.SetText(row, 6, base::ZeroPointNumber(price));
        // Uses the unrounded quantity: 0.0004 at a price of 5000 gives 2, although the quantity
        // column rounds to zero.
        grid.SetText(row, 7, Rounded(price * quantity, 2));
        ++line;
    }
    const int total = grid.Rows() - 1;
    grid.SetText(total, 2, "合 计");
    double sum = 0;
    // Adds the rounded amounts of column 7 and stops before the total row itself.
    for (int row = 1; row < total; ++row) sum += Read(grid.Text(row, 7));
    grid.SetText(total, 7, base::ZeroPointNumber(sum));
}

}  // namespace sheet

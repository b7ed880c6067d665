/*
 * Decides which sheet rows may be priced as unit price times quantity, and writes or clears that
 * pricing. CheckUnitPriceRow compares a row with the one below it; gljslcdj uses the answer to
 * open the dialog, and MayWrite uses it to guard the dialog's commit and clear. Both writers
 * collect their cells in a CellWrites list, write them to the sheet together and then call Finish.
 * The text builders produce the comma-separated records that go into the row.
 */
#include "sheet/unit_price_rows.h"

#include <cctype>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "calc/unit_price_fees.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace sheet {

namespace {

using namespace core;

// The typed-amount entry writes the same mark and note, so the two places must change together.
constexpr std::string_view kUnitPriceMark = "DJ";
constexpr std::string_view kUnitPriceNote = "数×单";
constexpr std::string_view kEmptyRow = "本项目为空行，不能设置为单价乘数量。";
constexpr std::string_view kLowerLevelBelow =
    "在本项目节下，有更小一级的节或细目存在；\r\n \r\n不能设置为单价乘数量，或删除完小一级。";
constexpr std::string_view kNotThisRow = "本行不能设置为单价乘数量。";
constexpr std::string_view kNotANumber = "单价或数量输入有误，请重新输入。";

// The cells that stop being a unit-price row's when its price goes.
constexpr int kUnitPriceCells[] = {AdjustState, NormLibrary, ConstructionCost, UnitPrice,
                                   AdjustNote,  SubstitutionRecord, CombinationRecord, NormDataRecord};

double Round2(double v) { return base::RoundHalfUp(v, 2); }

bool Filled(const ui::Grid& sheet, int row, int col) { return !sheet.Text(row, col).empty(); }

// Whether a box's text is empty or begins with a number; "约100" does not, and would read 0.
bool EmptyOrNumber(std::string_view text) {
    // Tests just the start: an optional sign, an optional point, then a digit. "-.5" and "12元"
    // pass, while "." and "+" do not.
    const std::string t = base::text::Trim(std::string(text));
    if (t.empty()) return true;
    std::size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
    if (i < t.size() && t[i] == '.') ++i;
    // The cast is needed because isdigit is undefined for negative values, which the bytes of
    // Chinese text are where char is signed.
    return i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]));
}

bool IsUnitPriceMarked(const ui::Grid& sheet, int row) {
    return base::text::Trim(sheet.Text(row, AdjustState)) == kUnitPriceMark;
}

// The rows commit and clear may write: those the check admits and those already marked "DJ". The
// wizard opens the dialog on any row; a norm row or a reserved fee row would lose its own records.
bool MayWrite(QfroadApp& app, int row) {
    // The range test comes first because the tests after it read the row's cells. A norm number
    // refuses the row even when it is marked; otherwise the mark is enough, so a priced row stays
    // editable after the rows below it have changed.
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    if (row < 1 || row >= sheet.Rows()) return false;
    if (base::LenientNumber(sheet.Text(row, NormNo)) != 0) return false;
    return IsUnitPriceMarked(sheet, row) || CheckUnitPriceRow(app, row, false) == UnitPriceCheck::Open;
}

using CellWrites = std::vector<std::pair<int, std::string>>;

void WriteRow(ui::Grid& sheet, int row, const CellWrites& writes) {
    for (const auto& [col, text] : writes) sheet.SetText(row, col, text);
}

// Holds one pending text per column, the last one winning. This lets a commit first blank
// AdjustState for a zero price and then set it to "DJ" again for a formula.
void Set(CellWrites& writes, int col, std::string text) {
    for (auto& write : writes)
        if (write.first == col) {
            write.second = std::move(text);
            return;
        }
    writes.emplace_back(col, std::move(text));
}

void Finish(QfroadApp& app, int targetRow) {
    app.Main().VSFlexGrid1.SetRow(targetRow);
    app.State().handOver.DialogPickFlags(1) = 0;
    app.State().identity.ProjectModified = 1;
}

}  // namespace

// With equipment and tax chosen and a price of 300 the record is "1,1,0,1,300"; the leading 1 is
// what marks the record as present when it is read as a number.
std::string UnitPriceFeesText(bool equipment, bool profit, bool tax, double price) {
    auto flag = [](bool on) { return on ? "1," : "0,"; };
    return std::string("1,") + flag(equipment) + flag(profit) + flag(tax) + base::ShortNumber(price);
}

// Empty fields keep their commas, so positions are fixed: field f of item i stands at 5 * i + f,
// and nine empty items still give 44 commas.
std::string UnitPriceItemsText(const UnitPriceItemList& items) {
    std::string text;
    for (int i = 0; i < kUnitPriceItemCount; ++i)
        for (int f = 0; f < 5; ++f) {
            if (i > 0 || f > 0) text += ',';
            text += items[i][f];
        }
    return text;
}

std::string AmountFormulaText(std::string_view formula) {
    std::string text = base::text::Trim(std::string(formula));
    text = base::text::Replace(text, "（", "(");
    return base::text::Replace(text, "）", ")");
}

// An empty box counts as 0. 3.5 × 2.25 is 7.875 and becomes 7.88.
std::string UnitPriceAmountText(std::string_view price, std::string_view quantity) {
    return base::ZeroPointNumber(Round2(base::LenientNumber(price) * base::LenientNumber(quantity)));
}

// Tests run from the row itself outward: first that it has a number at some level, then the
// reserved rows and the end of the sheet, last the row below. The row must be a valid sheet row,
// as it is read before any range test.
UnitPriceCheck CheckUnitPriceRow(QfroadApp& app, int row, bool showMessages) {
    const ModPubVar& state = app.State();
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    auto refuse = [&](std::string_view text, std::string_view title) {
        if (showMessages) app.Ui().MsgBox(text, ui::MsgIcon::Information, ui::MsgButtons::OK, title);
        return UnitPriceCheck::Refused;
    };
    const double id = base::ToInt32(base::LenientNumber(sheet.Text(row, RowId)));
    if (base::text::Trim(sheet.Text(row, Level1No)).empty() && base::text::Trim(sheet.Text(row, Level2No)).empty() &&
        base::text::Trim(sheet.Text(row, Level3No)).empty())
        return refuse(kEmptyRow, ui::kTitleProblem);
    const std::int16_t kind = state.identity.ProjectKind;
    const bool freeTable = kind == BillOfQuantities && state.identity.SheetStyle == FreeTableStyle;
    // A free-table bill sets no limit on RowId. The other kinds have their own highest reserved
    // RowId: in a budget 32 stops silently and 33 goes on.
    bool passes = freeTable;
    if (kind == Budget || kind == Estimate) passes = id > 32;
    if (kind == FeasibilityEstimate) passes = id > 31;
    if (kind == ProjectProposal) passes = id > 30;
    if (kind == BillOfQuantities && !freeTable) passes = id > 16;
    // The last row has no row below it to compare, so it stops here before next is read.
    if (!passes || row >= sheet.Rows() - 1) return UnitPriceCheck::Silent;

    const int next = row + 1;
    // The row may be priced when the next heading is of the same or a higher level, which means
    // nothing hangs under it. A level-2 row followed by a level-1 or level-2 row opens; followed
    // by a level-3 row it reaches the refusal at the end.
    if (Filled(sheet, next, Level1No) && Filled(sheet, row, Level1No)) return UnitPriceCheck::Open;
    if (Filled(sheet, next, Level1No) && Filled(sheet, row, Level2No)) return UnitPriceCheck::Open;
    if (Filled(sheet, next, Level2No) && Filled(sheet, row, Level2No)) return UnitPriceCheck::Open;
    if (Filled(sheet, next, Level1No) && Filled(sheet, row, Level3No)) return UnitPriceCheck::Open;
    if (Filled(sheet, next, Level2No) && Filled(sheet, row, Level3No)) return UnitPriceCheck::Open;
    if (Filled(sheet, next, Level3No) && Filled(sheet, row, Level3No)) {
        const double mark = base::LenientNumber(sheet.Text(row, AdjustState));
        return mark == 8001 || mark == 8002 ? UnitPriceCheck::Silent : UnitPriceCheck::Open;
    }
    // A level-3 row may also be followed by a row that is no norm row; a blank norm number reads
    // as 0 and passes. With norm rows beneath it, the row already has content to price it.
    if (base::LenientNumber(sheet.Text(next, NormNo)) < kSmallestNormCode && Filled(sheet, row, Level3No))
        return UnitPriceCheck::Open;
    // In a bill the reserved row 8 follows the last chapter, so a heading right above it has
    // nothing below.
    if (kind == BillOfQuantities && !freeTable && base::LenientNumber(sheet.Text(next, RowId)) == 8)
        return UnitPriceCheck::Open;
    return refuse(kLowerLevelBelow, ui::kTitleInformation);
}

void gljslcdj(QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        const int row = app.Main().VSFlexGrid1.Row();
        // Stored before the check, so the state names the row by the time the dialog runs.
        app.State().identity.CurrentRow = row;
        if (CheckUnitPriceRow(app, row, true) == UnitPriceCheck::Open &&
            CommandTable::Available(Command::frmdjcsl))
            app.Commands().Run(Command::frmdjcsl);
    });
}

bool CommitUnitPriceRow(QfroadApp& app, int targetRow, const UnitPriceEntry& entry) {
    bool written = false;
    ui::trapSilently(app.Ui(), [&] {
        app.State().identity.CurrentRow = targetRow;
        if (!MayWrite(app, targetRow)) {
            app.Ui().Problem(kNotThisRow);
            return;
        }
        if (!EmptyOrNumber(entry.price) || !EmptyOrNumber(entry.quantity)) {
            app.Ui().Problem(kNotANumber);
            return;
        }
        const FeeRates& rates = app.State().rates;
        const double price = base::LenientNumber(entry.price);
        const double quantity = base::LenientNumber(entry.quantity);
        CellWrites cells;
        Set(cells, Quantity, base::ZeroPointNumber(quantity));
        bool marked = false;
        // An empty price box also reads as 0 and takes the clearing branch.
        if (price != 0) {
            marked = true;
            Set(cells, AdjustState, std::string(kUnitPriceMark));
            Set(cells, AdjustNote, std::string(kUnitPriceNote));
            if (!entry.equipment && !entry.profit && !entry.tax) {
                Set(cells, NormLibrary, base::ZeroPointNumber(price));
                Set(cells, ConstructionCost, base::ZeroPointNumber(Round2(price * quantity)));
                Set(cells, UnitPrice, base::ZeroPointNumber(price));
                // Removes fee switches left from an earlier commit, which would otherwise still
                // apply to the row.
                Set(cells, SubstitutionRecord, "");
            } else {
                Set(cells, SubstitutionRecord, UnitPriceFeesText(entry.equipment, entry.profit, entry.tax, price));
                // The record above keeps the price before fees, while the cells get the price with
                // them. That price is rounded before it is multiplied, so the amount agrees with
                // the price shown: 33.333 becomes 33.33, and three of them cost 99.99.
                const double withFees =
                    Round2(calc::FeeInclusivePrice(rates, price, entry.equipment, entry.profit, entry.tax));
                Set(cells, NormLibrary, base::ZeroPointNumber(withFees));
                Set(cells, ConstructionCost, base::ZeroPointNumber(Round2(withFees * quantity)));
                Set(cells, UnitPrice, base::ZeroPointNumber(withFees));
            }
        } else {
            for (int col : kUnitPriceCells) Set(cells, col, "");
        }
        // Must follow the clearing loop, whose blank for this column it replaces when there is a
        // price.
        Set(cells, NormDataRecord, marked ? UnitPriceItemsText(entry.items) : std::string());
        Set(cells, CombinationRecord, "");
        const std::string formula = AmountFormulaText(entry.formula);
        // A formula counts just while its tab is showing; committed from another tab, the row
        // loses its old formula. It marks the row "DJ" even at price 0, and the quantity is then
        // stored as typed instead of as a reformatted number.
        if (entry.formulaTabShowing && !formula.empty()) {
            Set(cells, Quantity, base::text::Trim(entry.quantity));
            Set(cells, AdjustState, std::string(kUnitPriceMark));
            Set(cells, AdjustNote, std::string(kUnitPriceNote));
            Set(cells, CombinationRecord, formula);
        }
        Set(cells, RowName, base::text::Trim(entry.name));
        Set(cells, RowUnit, entry.unit);
        // The first change to the sheet; whatever fails above leaves the row untouched.
        WriteRow(app.Main().VSFlexGrid1, targetRow, cells);
        Finish(app, targetRow);
        written = true;
    });
    return written;
}

// Empties the pricing cells but leaves the name and unit. The quantity is stored trimmed, without
// the number test a commit makes.
bool ClearUnitPriceRow(QfroadApp& app, int targetRow, std::string_view quantity) {
    bool written = false;
    ui::trapSilently(app.Ui(), [&] {
        if (!MayWrite(app, targetRow)) {
            app.Ui().Problem(kNotThisRow);
            return;
        }
        CellWrites cells{{Quantity, base::text::Trim(std::string(quantity))}};
        for (int col : kUnitPriceCells) Set(cells, col, "");
        WriteRow(app.Main().VSFlexGrid1, targetRow, cells);
        Finish(app, targetRow);
        written = true;
    });
    return written;
}

}  // namespace sheet

/*
 * Turns the code and quantity pairs of one sheet row into resource quantities under the labour,
 * material and machine factors. Count splits the row's record into the shared state.split and adds
 * the scaled pairs to the caller's CountedQuantities. It reads the factors from state.rowCost as
 * they stand, so they must be set for this row before Subgljtj is called.
 */
#include "reports/counted_quantities.h"

#include <algorithm>

#include "base/number.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace reports {

namespace {

constexpr const char* kCountFailed = "在对分项工料机数量统计时出错，请再试试。";
constexpr int kLastRecordField = 200;
constexpr double kBasePriceCode = 999;

void Count(core::QfroadApp& app, int row, CountedQuantities& counted) {
    using base::LenientNumber;
    core::ModPubVar& state = app.State();
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    counted.Clear();
    core::SplitBuffers& split = state.split;
    split.SplitText[1] = sheet.TextMatrix(row, core::NormDataRecord);
    core::SplitFields200(split);
    const double quantity = LenientNumber(sheet.TextMatrix(row, core::Quantity));
    const double unit = LenientNumber(sheet.TextMatrix(row, core::NormUnitSize));
    // Clear has already run, so a unit of 0 gives an empty count instead of a division by zero.
    if (unit == 0) return;
    const core::RowCostResults& rc = state.rowCost;
    const int first = LenientNumber(sheet.TextMatrix(row, core::AdjustState)) > 0 ? 1 : 2;
    double baseCost = 0;
    for (int k = first; k < kLastRecordField; k += 2) {
        const double code = LenientNumber(split.SplitField(k));
        const double q = LenientNumber(split.SplitField(k + 1));
        const double* factor = nullptr;
        // A code outside the three ranges, such as 0 or the closing -1, keeps a null factor and is
        // passed over.
        if (code >= 1 && code <= 9) factor = &rc.LabourFactor;
        else if (code >= 10 && code <= 399) factor = &rc.MaterialFactor;
        else if (code >= 400 && code <= 998) factor = &rc.MachineFactor;
        if (factor != nullptr) {
            const int c = base::ToInt32(code);
            // In this order of operations, as the item analyses and 附23 both add them up.
            counted.Add(c, quantity * (q * *factor) / unit);
            // With Quantity 20, unit 10, q 3, factor 1.1 and base price 50, the count gains 6.6
            // and baseCost 330.
            baseCost += quantity * (q * state.catalogue.BasePrice(c) * *factor) / unit;
        } else if (code == kBasePriceCode) {
            // The record's own amount knows nothing of factors, so it serves just when all three
            // are 1. Otherwise baseCost replaces it, which relies on the resource pairs standing
            // before 999.
            const bool plain = rc.LabourFactor == 1 && rc.MaterialFactor == 1 && rc.MachineFactor == 1;
            counted.Add(999, plain ? quantity * q / unit : base::RoundHalfUp(baseCost, 2, 0.5));
            // Going on would count the mix pairs behind 999 as resources.
            return;
        }
    }
}

}  // namespace

// Only the entries of the last count can be other than 0: clearing them clears 1 to 1100.
void CountedQuantities::Clear() {
    for (int code : counted_) quantities_[static_cast<std::size_t>(code)] = 0;
    counted_.clear();
}

void CountedQuantities::Add(int code, double quantity) {
    double& entry = quantities_[static_cast<std::size_t>(code)];
    // An entry can be listed and still be 0, after a zero quantity for instance, so the search
    // keeps its code from being listed twice.
    if (entry == 0 && std::find(counted_.begin(), counted_.end(), code) == counted_.end()) counted_.push_back(code);
    entry += quantity;
}

void Subgljtj(core::QfroadApp& app, int countedRow, CountedQuantities& counted) {
    ui::trap(app.Ui(), kCountFailed, ui::MsgIcon::Information, ui::kTitleInformation,
             [&] { Count(app, countedRow, counted); });
}

}  // namespace reports

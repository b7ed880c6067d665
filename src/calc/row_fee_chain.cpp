/*
 * Costs the norm row under RowFeeCursor and leaves its amounts in rowCost for the caller to sum.
 * CostRow gathers the rates, the row's own prices and the factors, adds up the code and amount
 * pairs of the norm record, scales the sums to the row's quantity and passes the direct cost to
 * the standard or the user-defined fee chain. A sweep reads the record in place and puts off
 * filling the shared split buffers; steps that need those buffers in the meantime flush the
 * pending row first. Prices changed for one row are put back before Gcjafjs returns.
 */
#include "calc/row_fee_chain.h"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "base/failure.h"
#include "base/field_splitter.h"
#include "base/number.h"
#include "base/text.h"
#include "calc/record_fields.h"
#include "calc/row_cells.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/ui_services.h"

namespace calc {

namespace {

constexpr int kLastRecordField = 200;
// The norm record is cut as SplitFields200 cuts it.
static_assert(base::FieldSplitRuleOf("core", "SplitFields200").lastSlot == RecordFields::kLastField &&
              base::FieldSplitRuleOf("core", "SplitFields200").separators == base::FieldSeparators::Commas);
static_assert(kLastRecordField == RecordFields::kLastField);

// The row's own budget prices apply only while the row is costed: whatever happens, the prices
// they replaced are put back when the guard goes.
class PriceOverrides {
public:
    explicit PriceOverrides(core::ProjectPrices& prices) : prices_(prices) {}
    ~PriceOverrides() { Restore(); }
    PriceOverrides(const PriceOverrides&) = delete;
    PriceOverrides& operator=(const PriceOverrides&) = delete;

    void Set(int code, double price) {
        // Only the first price met for a code is saved. If a record sets code 5 twice, from 10 to
        // 12 and then to 15, Restore must bring back 10, not 12. The saving comes before the
        // write, so a failure while saving leaves the price unchanged.
        bool seen = false;
        for (const auto& saved : saved_) seen = seen || saved.first == code;
        if (!seen) saved_.emplace_back(code, prices_.BudgetPrice(code));
        prices_.BudgetPrice(code) = price;
    }
    void Restore() {
        for (const auto& [code, price] : saved_) prices_.BudgetPrice(code) = price;
        // Emptied so that a second call, such as the destructor's after an explicit Restore,
        // writes nothing.
        saved_.clear();
    }

private:
    core::ProjectPrices& prices_;
    std::vector<std::pair<int, double>> saved_;
};

// The fields of the split buffers as a record's fields are read.
struct SplitBufferFields {
    const core::SplitBuffers& split;
    std::string_view operator[](int k) const { return split.SplitFields[static_cast<std::size_t>(k)]; }
};

// ToInt32 of a record's resource code. Codes are whole numbers, which need no rounding and fit,
// and are taken here as they are; any other value goes through ToInt32's rule and its failure.
std::int32_t CodeOf(double v) {
    // The range is tested first because casting a double that does not fit is undefined in C++.
    // NaN fails both comparisons and goes to ToInt32, as does a fraction such as 2.5, which
    // differs from its cast value 2.
    if (v >= INT32_MIN && v <= INT32_MAX) {
        const auto code = static_cast<std::int32_t>(v);
        if (code == v) return code;
    }
    return base::ToInt32(v);
}

void ClearResults(core::RowCostResults& r) {
    // The fee chains rely on these zeros: a line they do not compute must read 0, not the amount
    // of the row before. Factors, rates and base amounts are not touched.
    r.LabourCost = r.MaterialCost = r.MachineCost = r.OtherWorksCost = r.NormDirectCost = r.DirectCost = 0;
    r.OtherDirectCost = r.SiteCost = r.NormDirectWorksCost = r.DirectWorksCost = r.IndirectCost = 0;
    r.EquipmentCost = r.PlannedProfit = r.TaxAmount = r.NormInstallationCost = r.InstallationCost = 0;
}

void ApplyFeeSwitches(core::ModPubVar& state, const ui::Grid& sheet, int row, DeferredRecordSplit& deferred) {
    const std::string& switches = sheet.CellData(row, core::CombinationRecord);
    if (base::LenientNumber(switches) != 222) return;
    // The pending split belongs to an earlier row. Left pending, it could later overwrite the
    // fields cut here with an older record.
    deferred.Flush();
    core::SplitBuffers& split = state.split;
    split.SplitText[1] = base::text::Trim(switches);
    core::SplitNormLineByBar(split);
    // Field i + 1 switches rate i, so a field 3 that reads 0 sets RowRates(2), the site rate, to
    // 0. Other values leave the rate as CostRow set it.
    for (int i = 1; i <= 6; ++i)
        if (base::LenientNumber(split.SplitFields[i + 1]) == 0) state.rowCost.RowRates(i) = 0;
}

void ApplyPriceRecord(core::ModPubVar& state, const std::string& record, PriceOverrides& overrides,
                      DeferredRecordSplit& deferred) {
    deferred.Flush();
    core::SplitBuffers& split = state.split;
    split.SplitText[1] = record;
    core::SplitFields200(split);
    bool taken = false;
    // Fields go in pairs of code and price, the last pair being fields 199 and 200. Zero codes
    // before the first price are skipped, and a zero code after one ends the record: 0, 0, 12,
    // 350, 0 sets code 12 to 350 and stops.
    for (int i = 1; i < kLastRecordField; i += 2) {
        const std::int16_t code = base::ToInt16(base::LenientNumber(split.SplitFields[i]));
        if (code == 0) {
            if (taken) return;
            continue;
        }
        if (code < 1 || code > core::kLastResourceCode)
            throw base::Failure("price record code " + std::to_string(code) + " outside 1..1100");
        overrides.Set(code, base::LenientNumber(split.SplitFields[i + 1]));
        taken = true;
    }
}

bool ChargesEquipmentProfitTax(const core::ModPubVar& state, const RowCells& cells) {
    // A row without a positive fee class still pays these three fees when the project option says
    // so.
    return base::LenientNumber(cells[core::FeeClassText]) > 0 || state.rates.ChargeUnclassedNorms == 1;
}

void StandardChain(core::ModPubVar& state, bool charged, double d) {
    core::RowCostResults& r = state.rowCost;
    const double w = state.rates.OtherWorksRate;
    const std::int16_t kind = state.identity.ProjectKind;
    r.DirectCost = d;
    r.OtherWorksCost = w * d / 100;
    if (kind == core::Budget || kind == core::Estimate || kind == core::BillOfQuantities ||
        kind == core::FeasibilityEstimate) {
        const double R1 = r.RowRates(1), R2 = r.RowRates(2), R3 = r.RowRates(3);
        r.OtherDirectCost = (1 + w / 100) * r.NormDirectCost * R1 / 100;
        r.SiteCost = (1 + w / 100) * r.NormDirectCost * R2 / 100;
        // Here other works are taken on the norm base, in the other kinds on the direct cost. With
        // w = 10, a base of 1000 and a direct cost of 1100, the term is 100 instead of 110.
        if (kind == core::FeasibilityEstimate)
            r.NormDirectWorksCost = r.OtherDirectCost + r.NormDirectCost + r.SiteCost + w * r.NormDirectCost / 100;
        else
            r.NormDirectWorksCost = r.OtherDirectCost + r.NormDirectCost + r.SiteCost + r.OtherWorksCost;
        r.DirectWorksCost = r.OtherDirectCost + r.DirectCost + r.SiteCost + r.OtherWorksCost;
        r.IndirectCost = r.NormDirectWorksCost * R3 / 100;
        if (charged) {
            r.EquipmentCost = (r.IndirectCost + r.NormDirectWorksCost) * r.RowRates(4) / 100;
            r.PlannedProfit = (r.IndirectCost + r.NormDirectWorksCost) * r.RowRates(5) / 100;
            r.TaxAmount = (r.IndirectCost + r.DirectWorksCost + r.PlannedProfit) * r.RowRates(6) / 100;
        }
        r.NormInstallationCost =
            r.IndirectCost + r.NormDirectWorksCost + r.EquipmentCost + r.PlannedProfit + r.TaxAmount;
        r.InstallationCost = r.TaxAmount + r.PlannedProfit + r.EquipmentCost + r.IndirectCost + r.DirectWorksCost;
    } else if (kind == core::ProjectProposal) {
        r.OtherDirectCost = 0;
        r.SiteCost = 0;
        r.NormDirectWorksCost = (1 + w / 100) * r.NormDirectCost;
        r.DirectWorksCost = r.OtherWorksCost + r.DirectCost;
        // A proposal takes its indirect and tax rates from the project's ProposalRates; the row's
        // own rates and fee switches have no effect on it.
        r.IndirectCost = r.NormDirectWorksCost * state.rates.ProposalRates(2) / 100;
        r.EquipmentCost = 0;
        r.PlannedProfit = 0;
        r.TaxAmount = (r.IndirectCost + r.DirectWorksCost) * state.rates.ProposalRates(1) / 100;
        r.NormInstallationCost = r.IndirectCost + r.NormDirectWorksCost + r.TaxAmount;
        r.InstallationCost = r.IndirectCost + r.DirectWorksCost + r.TaxAmount;
    }
}

// The user-defined chain: each line's base chosen by its selector (1-based choice numbers as the
// custom-bases dialog offers them); a selector outside its line's list leaves the line at 0.
void CustomChain(core::ModPubVar& state, bool charged, double d) {
    core::RowCostResults& r = state.rowCost;
    const core::OtherCostSettings& chain = state.otherCosts;
    const auto s = [&chain](int k) { return chain.CustomFeeSelector(k); };
    r.DirectCost = d;
    // n1 to n10 are the finished lines in chain order, each read only after its switch has run, so
    // a line left at 0 enters later bases as 0. With selector 2 at 4, n1 = 1000, n3 = 20 and a
    // site rate of 3, SiteCost is 1020 * 3 / 100 = 30.6. OtherWorksCost and NormInstallationCost
    // are not computed in this chain.
    const double n1 = r.NormDirectCost, n2 = r.DirectCost;

    switch (s(1)) {
        case 2: r.OtherDirectCost = n1 * r.RowRates(1) / 100; break;
        case 3: r.OtherDirectCost = n2 * r.RowRates(1) / 100; break;
        default: break;
    }
    const double n3 = r.OtherDirectCost;
    switch (s(2)) {
        case 2: r.SiteCost = n1 * r.RowRates(2) / 100; break;
        case 3: r.SiteCost = n2 * r.RowRates(2) / 100; break;
        case 4: r.SiteCost = (n1 + n3) * r.RowRates(2) / 100; break;
        case 5: r.SiteCost = (n2 + n3) * r.RowRates(2) / 100; break;
        default: break;
    }
    const double n4 = r.SiteCost;
    switch (s(3)) {
        case 2: r.NormDirectWorksCost = n1 + n3; break;
        case 3: r.NormDirectWorksCost = n1 + n4; break;
        case 4: r.NormDirectWorksCost = n1 + n3 + n4; break;
        default: break;
    }
    switch (s(4)) {
        case 2: r.DirectWorksCost = n2 + n3; break;
        case 3: r.DirectWorksCost = n2 + n4; break;
        case 4: r.DirectWorksCost = n2 + n3 + n4; break;
        default: break;
    }
    const double n5 = r.NormDirectWorksCost, n6 = r.DirectWorksCost;
    switch (s(5)) {
        case 2: r.IndirectCost = n5 * r.RowRates(3) / 100; break;
        case 3: r.IndirectCost = n6 * r.RowRates(3) / 100; break;
        default: break;
    }
    const double n7 = r.IndirectCost;
    if (charged) {
        switch (s(6)) {
            case 2: r.EquipmentCost = (n5 + n7) * r.RowRates(4) / 100; break;
            case 3: r.EquipmentCost = (n6 + n7) * r.RowRates(4) / 100; break;
            default: break;
        }
        switch (s(7)) {
            case 2: r.PlannedProfit = (n5 + n7) * r.RowRates(5) / 100; break;
            case 3: r.PlannedProfit = (n6 + n7) * r.RowRates(5) / 100; break;
            default: break;
        }
        const double n8 = r.EquipmentCost, n9 = r.PlannedProfit;
        switch (s(8)) {
            case 2: r.TaxAmount = (n5 + n7 + n8) * r.RowRates(6) / 100; break;
            case 3: r.TaxAmount = (n6 + n7 + n8) * r.RowRates(6) / 100; break;
            case 4: r.TaxAmount = (n5 + n7 + n9) * r.RowRates(6) / 100; break;
            case 5: r.TaxAmount = (n6 + n7 + n9) * r.RowRates(6) / 100; break;
            case 6: r.TaxAmount = (n5 + n7 + n8 + n9) * r.RowRates(6) / 100; break;
            case 7: r.TaxAmount = (n6 + n7 + n8 + n9) * r.RowRates(6) / 100; break;
            default: break;
        }
    }
    // Read again outside the block above: all three are 0 when the row is not charged.
    const double n8 = r.EquipmentCost, n9 = r.PlannedProfit, n10 = r.TaxAmount;
    // The choices for the sum start at 1; in the switches above they start at 2, and choice 1
    // leaves the line at 0.
    switch (s(9)) {
        case 1: r.InstallationCost = n5 + n7 + n9 + n10; break;
        case 2: r.InstallationCost = n6 + n7 + n9 + n10; break;
        case 3: r.InstallationCost = n5 + n7 + n8 + n9 + n10; break;
        case 4: r.InstallationCost = n6 + n7 + n8 + n9 + n10; break;
        default: break;
    }
}

// The norm-unit message: the row is costed per 100 units.
void ReportZeroUnit(core::QfroadApp& app, const ui::Grid& sheet, int row) {
    app.Ui().Problem("定额为 " + sheet.Text(row, core::RowName) + " " + sheet.Text(row, core::NormNo) +
                     " 的单位为零，现按100计算。\r\n \r\n请删除该定额号，然后再添加试试。（第 " + std::to_string(row) +
                     " 行）");
}

void CostRow(core::QfroadApp& app, int row, PriceOverrides& overrides, DeferredRecordSplit& deferred) {
    core::ModPubVar& state = app.State();
    core::RowCostResults& r = state.rowCost;
    core::CheckedArray<double, 10>& amounts = r.RowBaseAmounts;
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    // Cleared before anything can fail, so a row that fails early does not leave the last row's
    // base amounts to be summed.
    amounts.Fill(1, 5, 0.0);
    if (row < 0 || row >= sheet.Rows()) throw base::Failure("RowFeeCursor " + std::to_string(row) + " outside the sheet");
    const RowCells cells(sheet, row);

    r.RowRates(1) = base::LenientNumber(cells[core::OtherDirectRate]);
    r.RowRates(2) = base::LenientNumber(cells[core::SiteRate]);
    r.RowRates(3) = base::LenientNumber(cells[core::IndirectRate]);
    r.RowRates(4) = state.rates.EquipmentRate;
    r.RowRates(5) = state.rates.PlannedProfitRate;
    r.RowRates(6) = state.rates.CompositeTaxRate;
    // Must come after all six rates are set, since it only turns rates to 0.
    ApplyFeeSwitches(state, sheet, row, deferred);

    const std::string& priceRecord = cells[core::PriceRecord];
    // The row's prices have to be in place before sumPairs reads BudgetPrice.
    if (!priceRecord.empty()) ApplyPriceRecord(state, priceRecord, overrides, deferred);

    double B = 0;
    ClearResults(r);
    // A factor of 0 means none was given. The 1 is stored in rowCost, so it also stands for the
    // rows that follow.
    if (r.LabourFactor == 0) r.LabourFactor = 1;
    if (r.MaterialFactor == 0) r.MaterialFactor = 1;
    if (r.MachineFactor == 0) r.MachineFactor = 1;
    const double L = r.LabourFactor, M = r.MaterialFactor, K = r.MachineFactor;
    const bool recompute = state.otherCosts.RecomputeBasePrice == 1;

    double u = base::LenientNumber(cells[core::NormUnitSize]);
    if (u == 0) {
        // Brings the buffers up to the last deferred row before the message is shown.
        deferred.Flush();
        ReportZeroUnit(app, sheet, row);
        u = 100;
    }
    const double q = base::LenientNumber(cells[core::Quantity]);

    const core::ProjectPrices& prices = state.prices;
    const core::ResourceCatalogue& catalogue = state.catalogue;
    const double priceRise = state.properties.PriceRiseFactor;
    // The pairs of the record's fields as SplitFields200 cuts them, from the split buffers or, in a
    // sweep, read in place with the buffers' split left for later.
    const auto sumPairs = [&](auto& fields) {
        const bool emptyRecord = fields[1].empty() && fields[2].empty() && fields[3].empty() && fields[4].empty();
        // An adjusted row has its first code in field 1, any other row in field 2, with the amount
        // in the field after it.
        const int first = base::LenientNumber(cells[core::AdjustState]) > 0 ? 1 : 2;
        for (int i = first; i <= kLastRecordField && !emptyRecord; i += 2) {
            const std::int32_t c = CodeOf(base::LenientNumber(fields[i]));
            // A negative code ends the record, as 999 does below. Code 0 and codes above 999 match
            // no branch and are passed over.
            if (c < 0) break;
            // The field after the last slot is the buffers' index failure.
            if (i + 1 > kLastRecordField) state.split.SplitField(i + 1);
            const double a = base::LenientNumber(fields[i + 1]);
            // Budget prices are summed without the factors, which come in with the quantity
            // further down; base prices go into B with the factor at once. Each factor must enter
            // each sum only once.
            if (c >= 1 && c <= 9) {
                r.LabourCost += a * prices.BudgetPrice(c);
                B += a * catalogue.BasePrice(c) * L;
                amounts(1) += a * catalogue.BasePrice(c);
            } else if (c >= 10 && c <= 399) {
                if (c == 391 || c == 392) r.MaterialCost += a * prices.BudgetPrice(c) * priceRise;
                else r.MaterialCost += a * prices.BudgetPrice(c);
                B += a * catalogue.BasePrice(c) * M;
                amounts(2) += a * catalogue.BasePrice(c);
            } else if (c >= 400 && c <= 998) {
                if (c == 400) r.MachineCost += a * prices.BudgetPrice(400) * priceRise * state.properties.MachineCostFactor;
                else r.MachineCost += a * prices.BudgetPrice(c);
                B += a * catalogue.BasePrice(c) * K;
                amounts(3) += a * catalogue.BasePrice(c);
            } else if (c == 999) {
                // Equal factors scale the stored base price; unequal ones (or the recompute option)
                // take the recomputed sum, rounded to 0.01.
                const double P = a;
                // With a stored price of 100 and all factors 1.2, B becomes 120. With only the
                // labour factor at 1.2, the sum built so far is kept and rounded, 108.456 to
                // 108.46. The last test must come after the rounding, which it replaces when the
                // factors are equal. A record without code 999 keeps its unrounded sum.
                if (L == 1 && M == 1 && K == 1 && !recompute) B = P;
                if (!(L == 1 && M == 1 && K == 1) || recompute) B = std::floor(B * 100 + 0.5) / 100;
                if (L == M && M == K && !recompute) B = P * L;
                break;
            }
        }
    };
    const std::string& record = cells[core::NormDataRecord];
    if (deferred.Defers()) {
        RecordFields fields(record);
        // Deferred before the pairs are read, so that if one of them fails, the flush in Gcjafjs
        // leaves this row's record in the buffers.
        deferred.Defer(row);
        sumPairs(fields);
    } else {
        core::SplitBuffers& split = state.split;
        split.SplitText[1] = record;
        core::SplitFields200(split);
        SplitBufferFields fields{split};
        sumPairs(fields);
    }

    // The record's amounts are per u units: a labour sum of 50 per 100 units with quantity 300 and
    // factor 1.1 gives 50 * 300 * 1.1 / 100 = 165.
    r.LabourCost = r.LabourCost * q * L / u;
    r.MaterialCost = r.MaterialCost * q * M / u;
    r.MachineCost = r.MachineCost * q * K / u;
    const double d = r.MaterialCost + r.LabourCost + r.MachineCost;
    amounts(1) = q * amounts(1) * L / u;
    amounts(2) = q * amounts(2) * M / u;
    amounts(3) = q * amounts(3) * K / u;
    // B already holds the factors, so only quantity and unit size are applied.
    r.NormDirectCost = q * B / u;

    const bool charged = ChargesEquipmentProfitTax(state, cells);
    // The chains also store d as DirectCost; under a mode other than 0 and 8 it stays 0, as do the
    // fee lines.
    if (state.otherCosts.FeeChainMode == 0) StandardChain(state, charged, d);
    else if (state.otherCosts.FeeChainMode == 8) CustomChain(state, charged, d);
}

}  // namespace

DeferredRecordSplit::~DeferredRecordSplit() {
    try {
        Flush();
    } catch (...) {
        // Only a failing allocation gets here; the buffers are scratch space.
    }
}

void DeferredRecordSplit::Flush() {
    if (row_ == kNone) return;
    core::SplitBuffers& split = app_.State().split;
    // The record is read from the sheet now, not when it was deferred, so NormDataRecord must not
    // change in between.
    split.SplitText[1] = app_.Main().VSFlexGrid1.Text(row_, core::NormDataRecord);
    // Reset before the split, so a split that fails is not tried again by the destructor.
    row_ = kNone;
    core::SplitFields200(split);
}

void Gcjafjs(core::QfroadApp& app) {
    // On its own the row's record is split into the buffers at once and its pairs read from there.
    DeferredRecordSplit immediate(app, DeferredRecordSplit::Immediate{});
    Gcjafjs(app, immediate);
}

void Gcjafjs(core::QfroadApp& app, DeferredRecordSplit& deferred) {
    core::ModPubVar& state = app.State();
    const int row = state.rowCost.RowFeeCursor;
    // Covers a row that fails before CostRow reaches its own clearing, for example on a bad price
    // record code: its results are then 0.
    ClearResults(state.rowCost);
    PriceOverrides overrides(state.prices);
    try {
        CostRow(app, row, overrides, deferred);
    } catch (const std::exception& failure) {
        // The buffers and the project's prices are put in order before the failure is logged and
        // shown. It is not thrown on, so a sweep continues with the next row.
        deferred.Flush();
        overrides.Restore();
        app.Ui().LogFailure("Gcjafjs", failure.what());
        const ui::Grid& sheet = app.Main().VSFlexGrid1;
        // Naming the row means reading its cells, which is possible only for a row inside the
        // sheet.
        if (row >= sheet.Rows() || row < 0)
            app.Ui().Problem("在计算时出错，请您点击单价后再试试。");
        else
            app.Ui().Problem("在计算以下细目（定额号）时出错\r\n \r\n" + sheet.Text(row, core::RowName) + "    " +
                             sheet.Text(row, core::NormNo) + "    第 " + std::to_string(row) + " 行");
    }
}

}  // namespace calc

/*
 * Carries the confirmed project properties into the price factors and the rows of the main sheet.
 * The functions do not call one another: ChainageLength only parses text, ApplyPriceFactors
 * changes only the properties, and the other two write grid cells inside a batch. They read the
 * stored properties and rates, which therefore have to be set before the calls. The sheet passes
 * start at row 1 and leave the head row alone.
 */
#include "project/property_rules.h"

#include <array>

#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/price_factors.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace project {

namespace {

using base::LenientNumber;
using base::text::Trim;

constexpr double kFirstNormNo = 1000000;
constexpr std::string_view kRoadUnit = "公路公里";
constexpr std::string_view kBridgeUnit = "桥长米";
constexpr std::string_view kRoadWorks = "路线工程";
constexpr std::string_view kBridgeWorks = "独立桥梁工程";
constexpr std::string_view kRoadTotal = "公路基本造价";
constexpr std::string_view kBridgeTotal = "桥梁基本造价";
constexpr std::string_view kRoadAverage = "平均每公路公里造价";
constexpr std::string_view kBridgeAverage = "平均每桥长米造价";

// The two record marks as numbers, for comparing with AdjustState. ApplyProposalRecords writes
// them as the texts "8" and "9", so a change here must be made there too.
constexpr double kRateRecord = 8;
constexpr double kItemListRecord = 9;
constexpr double kLandRowId = 6;
constexpr const char* kSetNote = "已设置";
constexpr const char* kLandUnit = "市亩";

struct RateRow {
    double rowId;
    int slot;
};
// The proposal's reserved fee rows priced by a rate of ProposalRates.
constexpr std::array<RateRow, 5> kRateRows = {{{4, 3}, {7, 6}, {14, 7}, {15, 8}, {16, 9}}};

bool IsNormRow(const ui::Grid& sheet, int row) { return LenientNumber(sheet.Text(row, core::NormNo)) >= kFirstNormNo; }

}  // namespace

// For "K12+300～K15+000" the start is 12 * 1000 + 300 = 12300 and the end 15 * 1000 + 0 = 15000,
// which gives 2.7. Positions count characters from 1, and a third K or plus sign is ignored.
std::optional<double> ChainageLength(std::string_view scope) {
    const std::string s = Trim(scope);
    if (s.empty()) return std::nullopt;
    int k[2] = {0, 0}, p[2] = {0, 0};
    int kCount = 0, pCount = 0;
    const int length = base::text::Len(s);
    for (int i = 1; i <= length; ++i) {
        const std::string c = base::text::Mid(s, i, 1);
        if ((c == "K" || c == "k") && kCount < 2) k[kCount++] = i;
        if ((c == "+" || c == "＋") && pCount < 2) p[pCount++] = i;
    }
    if (kCount < 2 || pCount < 2) return std::nullopt;
    // The text handed over runs to the end of the range, so this relies on LenientNumber taking
    // just the number at its front: 12 from "12+300～K15+000".
    auto after = [&](int position) { return LenientNumber(base::text::Mid(s, position + 1)); };
    const double start = after(k[0]) * 1000 + after(p[0]);
    const double end = after(k[1]) * 1000 + after(p[1]);
    return (end - start) / 1000;
}

void ApplyLengthAndWorksType(core::QfroadApp& app) {
    const core::ProjectProperties& properties = app.State().properties;
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    const std::string worksType = Trim(properties.WorksType);
    const int last = sheet.Rows() - 1;
    ui::GridBatch batch(sheet);
    for (int r = 1; r <= last; ++r) {
        // The unit is read once, before it can be changed, so the tests below see the old one. A
        // 桥长米 row in road works gets the route length as its quantity and then the unit 公路公里.
        const std::string unit = sheet.Text(r, core::RowUnit);
        const bool normRow = IsNormRow(sheet, r);
        if ((unit == kBridgeUnit || unit == kRoadUnit) && properties.RouteLength > 0 && !normRow)
            sheet.SetText(r, core::Quantity, base::LeadingZeroNumber(properties.RouteLength));
        // Acts on the last row alone and only when its whole trimmed name matches, so a pair of
        // calls renames at most once: the new name is not what the second call looks for.
        auto rename = [&](std::string_view from, std::string_view to) {
            if (r == last && Trim(sheet.Text(r, core::RowName)) == from) sheet.SetText(r, core::RowName, std::string(to));
        };
        if (worksType == kRoadWorks) {
            if (!normRow && unit == kBridgeUnit) sheet.SetText(r, core::RowUnit, std::string(kRoadUnit));
            rename(kBridgeTotal, kRoadTotal);
            rename(kBridgeAverage, kRoadAverage);
        } else if (worksType == kBridgeWorks) {
            if (!normRow && unit == kRoadUnit) sheet.SetText(r, core::RowUnit, std::string(kBridgeUnit));
            rename(kRoadTotal, kBridgeTotal);
            rename(kRoadAverage, kBridgeAverage);
        }
    }
}

void ApplyPriceFactors(core::QfroadApp& app, std::int16_t kindBefore) {
    core::ProjectProperties& properties = app.State().properties;
    // Set before the early return, so that kinds without a price rise do not keep a factor from
    // earlier values.
    properties.PriceRiseFactor = 1;
    if (kindBefore != core::FeasibilityEstimate && kindBefore != core::ProjectProposal) return;
    properties.PriceRiseFactor = core::PriceRiseFactorFor(properties.AnnualPriceRise, properties.EstimateYear);
    properties.MachineCostFactor = core::MachineCostFactorFor(properties.MachineCostRiseRegion);
}

void ApplyProposalRecords(core::QfroadApp& app, std::string_view permanentLand, std::string_view temporaryLand) {
    const core::FeeRates& rates = app.State().rates;
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    const int last = sheet.Rows() - 1;
    ui::GridBatch batch(sheet);
    for (int r = 1; r <= last; ++r) {
        const double id = LenientNumber(sheet.Text(r, core::RowId));
        // Id and state are read before any write to the row. No RowId of kRateRows equals
        // kLandRowId, so a row gets at most one of the two records.
        const double state = LenientNumber(sheet.Text(r, core::AdjustState));
        for (const RateRow& row : kRateRows) {
            // A row already in state 8 keeps its record. Otherwise RowId 7 with a rate of 3 in
            // slot 6 gets the record "1,3" and state 8.
            if (id != row.rowId || state == kRateRecord || rates.ProposalRates(row.slot) == 0) continue;
            sheet.SetText(r, core::NormDataRecord, "1," + base::ShortNumber(rates.ProposalRates(row.slot)));
            sheet.SetText(r, core::AdjustState, "8");
        }
        // One rate other than 0 is enough; the record then holds both land items, the other with
        // its zero rate.
        if (id == kLandRowId && state != kItemListRecord &&
            (rates.ProposalRates(4) != 0 || rates.ProposalRates(5) != 0)) {
            // Commas alone separate the fields, and the blanks between them hold the places of
            // fields left open. The two land names must therefore contain no comma.
            std::string record = "3,";
            record += permanentLand;
            record += ",";
            record += kLandUnit;
            record += "," + base::ShortNumber(rates.ProposalRates(4)) + ", , ,";
            record += temporaryLand;
            record += ",";
            record += kLandUnit;
            record += "," + base::ShortNumber(rates.ProposalRates(5)) + ", , ";
            sheet.SetText(r, core::NormDataRecord, record);
            sheet.SetText(r, core::AdjustState, "9");
        }
    }
    // A second pass that reads the states afresh, so it must follow the first: it marks the rows
    // just written as well as those set earlier, whatever their RowId.
    for (int r = 1; r <= last; ++r) {
        const double state = LenientNumber(sheet.Text(r, core::AdjustState));
        if (state == kRateRecord || state == kItemListRecord) sheet.SetText(r, core::AdjustNote, kSetNote);
    }
}

}  // namespace project

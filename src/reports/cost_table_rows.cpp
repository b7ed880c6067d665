#include "reports/cost_table_rows.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "base/number.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace reports {

using base::LenientNumber;
using base::text::Trim;

double NormCodeOf(const ui::Grid& sheet, int row) { return LenientNumber(sheet.TextMatrix(row, core::NormNo)); }

bool IsUnitPriceOrInsuranceRow(const ui::Grid& sheet, int row) {
    if (Trim(sheet.TextMatrix(row, core::AdjustState)) == "DJ") return true;
    const double state = LenientNumber(sheet.TextMatrix(row, core::AdjustState));
    return state == 8001 || state == 8002;
}

std::string LevelLabel(const ui::Grid& sheet, int row, bool bill) {
    const std::string& l1 = sheet.TextMatrix(row, core::Level1No);
    const std::string& l2 = sheet.TextMatrix(row, core::Level2No);
    const std::string& l3 = sheet.TextMatrix(row, core::Level3No);
    if (bill) return Trim(l1) + Trim(l2) + Trim(l3);
    std::string label;
    if (!l1.empty()) label = "项" + Trim(l1);
    if (!l2.empty()) label = "目" + Trim(l2);
    if (!l3.empty()) label = "节" + Trim(l3);
    return label;
}

std::string CentText(double x, double c) { return base::ShortNumber(base::RoundHalfUp(x, 2, c)); }

namespace {

// ShortNumber of a whole number of cents divided by 100, below 10^14 cents: that double is the one
// nearest to the decimal, whose digits ShortNumber writes (no zero before the point, no trailing
// zero, "0" for none), so they are written here from the integer at once.
std::string CentsText(std::int64_t cents) {
    if (cents == 0) return "0";
    const std::uint64_t magnitude = cents < 0 ? static_cast<std::uint64_t>(-cents) : static_cast<std::uint64_t>(cents);
    const std::uint64_t whole = magnitude / 100;
    const auto fraction = static_cast<unsigned>(magnitude % 100);
    char buffer[24];
    char* p = buffer;
    if (cents < 0) *p++ = '-';
    if (whole > 0) p = std::to_chars(p, buffer + sizeof buffer, whole).ptr;
    if (fraction > 0) {
        *p++ = '.';
        *p++ = static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) *p++ = static_cast<char>('0' + fraction % 10);
    }
    return std::string(buffer, p);
}

}  // namespace

CentAmount CentAmountOf(double x, double c) {
    constexpr double kExactBelow = 1e12;
    CentAmount amount;
    const double rounded = base::RoundHalfUp(x, 2, c);
    amount.exact = std::fabs(rounded) < kExactBelow;
    if (amount.exact) {
        amount.value = rounded;
        // rounded is the double nearest to its whole number of cents / 100, so rounded * 100 lies
        // within a few units of the last place of that whole number.
        amount.text = CentsText(std::llround(rounded * 100));
    } else {
        amount.text = base::ShortNumber(rounded);
        amount.value = LenientNumber(amount.text);
    }
    return amount;
}

void RowCostValues(const core::RowCostResults& rc, double (&values)[kRowCostCount]) {
    const double results[kRowCostCount] = {rc.NormDirectCost,  rc.LabourCost,          rc.MaterialCost, rc.MachineCost,
                                           rc.DirectCost,      rc.OtherDirectCost,     rc.SiteCost,     rc.DirectWorksCost,
                                           rc.NormDirectWorksCost, rc.IndirectCost,    rc.EquipmentCost, rc.PlannedProfit,
                                           rc.TaxAmount,       rc.InstallationCost};
    for (int k = 0; k < kRowCostCount; ++k) values[k] = results[k];
}

void WriteRowCosts(ui::Grid& grid, int row, const core::RowCostResults& rc, double c) {
    double values[kRowCostCount];
    RowCostValues(rc, values);
    for (int k = 0; k < kRowCostCount; ++k) grid.SetTextMatrix(row, 4 + k, CentText(values[k], c));
}

}  // namespace reports

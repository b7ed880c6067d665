// project/property_rules.h — what the project properties' OK derives from the values typed: the
// length of a chainage range, the length rows and the road-or-bridge switch of the sheet, the two
// price factors, and the fee records of a project proposal's reserved rows. No controls.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {
class QfroadApp;
}

namespace project {

// The length in km of a chainage range such as "K12+300～K15+000": the kilometres after the first
// and second letter K (either case), the metres after the first and second plus sign ("+" or "＋"),
// (end − start) / 1000; nullopt unless the trimmed text holds two of each. An end before the start
// gives a negative length.
std::optional<double> ChainageLength(std::string_view scope);

// The sheet pass of OK over rows 1 to the last: every length row (unit 公路公里 or 桥长米, no norm
// row) gets RouteLength as its quantity while RouteLength > 0; by the trimmed WorksType the units of
// the non-norm rows and the names of the last row switch between road works and independent bridge
// works.
void ApplyLengthAndWorksType(core::QfroadApp& app);

// PriceRiseFactor from AnnualPriceRise and EstimateYear, and MachineCostFactor from the region, for
// the kind the project had before OK: kinds 5 and 6 derive both; the others get PriceRiseFactor 1
// and keep MachineCostFactor.
void ApplyPriceFactors(core::QfroadApp& app, std::int16_t kindBefore);

// The other-cost records of a project proposal's reserved rows from ProposalRates slots 3 to 9: a
// rate row (RowIds 4, 7, 14, 15, 16) gets "1," and its rate with AdjustState "8", the land row
// (RowId 6) the item list of the two land areas with AdjustState "9", each only when not set so
// already and its value is not 0; then every row whose AdjustState reads 8 or 9 shows "已设置".
// permanentLand and temporaryLand name the two land items.
void ApplyProposalRecords(core::QfroadApp& app, std::string_view permanentLand, std::string_view temporaryLand);

}  // namespace project

// calc/management_fee.h — the construction-unit management fee (建设单位管理费): a cumulative scale
// on a project total, each slice of the base charged at its own rate. Two fixed scales (domestic and
// international tender) and the project's own brackets; the other-cost record of the management-fee
// row chooses one by its key. The fixed scales and a user scale on the installation totals price the
// row while the fee rows are priced; a user scale on the sum of parts 1 to 3 prices it in the step
// after, when that sum is known.
//
//   key (field 2 of the record)   scale                   base
//   "1.67    0.14"                domestic tender         [06]
//   "0.55    0.06"                international tender    [06]
//   reads 888                     the project's brackets  by BracketName: [06], [08] or parts 1 to 3
//
// Bases are in yuan; the scales work on x = base / 10000 (万元); a rate r % charges 100 × r yuan per
// 万元. The rate of the tier or bracket last applied is kept in ProjectTotals::OtherCostRate, which
// the summary tables print beside the fee.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {
class ModPubVar;
class QfroadApp;
struct OtherCostSettings;
}  // namespace core

namespace calc {

class SheetRowFacts;

// The keys the other-cost dialog stores for its options 国内招标, 国际招标 and 自定义.
inline constexpr const char* kDomesticTenderKey = "1.67    0.14";
inline constexpr const char* kInternationalTenderKey = "0.55    0.06";
inline constexpr double kUserBracketKey = 888;

// The RowId of the management-fee row: 9 in a project proposal, 14 in the other estimate kinds.
std::int16_t ManagementFeeRowId(std::int16_t projectKind);

struct ScaleCharge {
    double amount = 0;  // yuan
    double rate = 0;    // percent of the tier or bracket applied
};

// The fixed scales on x in 万元: the tier whose range holds x (open below, closed above; the first
// tier also takes 0 and negative bases, the last has no upper end).
ScaleCharge DomesticTenderScale(double x);
ScaleCharge InternationalTenderScale(double x);
// Brackets 1 to 12 of the project: each charges the part of x inside it,
// max(0, min(x, upper) - lower) x rate x 100 yuan; the rate is that of the first bracket holding x
// (lower <= x < upper), 0 when none does. On brackets that follow each other without gaps this is
// the cumulative scale, the upper bound belonging to the next bracket.
ScaleCharge UserBracketScale(const core::OtherCostSettings& brackets, double x);

// The base that the bracket grid's head cell names (BracketName, trimmed): 定额建安费国内/国际 and
// the reset name 定额建筑安装工程费 [06],
// 建筑安装工程费 or 交公路发[2005]230号 TotalPartOne, 第一二三部分合计 or 四川交函[2005]180号 the sum of
// parts 1 to 3; any other name none.
enum class UserBracketBase { NormInstallation, PartOne, PartsOneToThree, None };
UserBracketBase UserBracketBaseOf(std::string_view bracketName);

// The amount of the management-fee row while the fee rows are priced, for the key of its record:
// the fixed scales on [06]; the user brackets on [06] or on TotalPartOne as summed so far, by
// BracketName. Nothing for any other key or base name (the parts-1-to-3 base comes later). Sets
// OtherCostRate when a scale applies.
std::optional<double> ManagementFeeScale(core::ModPubVar& state, const std::string& key);

// The step after the fee rows: the fee rows' sum gets TotalPartOne added (the sum of parts 1 to 3),
// and the first management-fee row of method 1 is priced on it when its brackets ask for that base.
void PriceManagementFeeOnPartsTotal(core::QfroadApp& app);
// The same with the rows' RowIds and adjustment states from the run's table (calc/row_facts.h).
void PriceManagementFeeOnPartsTotal(core::QfroadApp& app, const SheetRowFacts& facts);

}  // namespace calc

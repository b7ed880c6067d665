// fees/fee_columns.h — the fee columns and fee classes of the rate model, named once: heads, keys,
// standard rate tables, option lists, the fixed standard values, the deductions of the superior
// management fee and the distance points of the two distance-driven columns. Plain data.
//
//   column  1 冬季施工  2 雨季施工  3 夜间施工  4 高原施工  5 沿海地区  6 行车干扰  7 施工辅助
//           8 其他直接费 = 1 + … + 7
//           9 临时设施 10 现场管理 11 主副食运费 12 职工探亲 13 职工取暖 14 工地转移
//          15 现场经费 = 9 + … + 14
//          16 企业管理费 17 财务费用
//          18 间接费 = 16 + 17
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace fees {

// The 18 fee columns, numbered as the rate grid's columns.
enum FeeColumn : int {
    WinterWork = 1,        // 冬季施工
    RainyWork,             // 雨季施工
    NightWork,             // 夜间施工
    HighlandWork,          // 高原施工
    CoastalArea,           // 沿海地区
    TrafficInterference,   // 行车干扰
    AuxiliaryWork,         // 施工辅助
    OtherDirect,           // 其他直接费 (composite)
    TemporaryFacilities,   // 临时设施
    SiteManagement,        // 现场管理
    FoodTransport,         // 主副食运费
    HomeLeave,             // 职工探亲
    Heating,               // 职工取暖
    SiteTransfer,          // 工地转移
    SiteCosts,             // 现场经费 (composite)
    EnterpriseManagement,  // 企业管理费
    Financing,             // 财务费用
    Indirect,              // 间接费 (composite)
};
inline constexpr int kFeeColumnCount = 18;
// Fee classes 1..14 are the rows of the rate table; 13 and 14 are named by the user.
inline constexpr int kFeeClassCount = 14;
inline constexpr int kStandardClassCount = 12;
// The composite-rate table has classes 0..15.
inline constexpr int kLastCompositeClass = 15;

struct FeeColumnInfo {
    std::string_view head;   // row 0 of the rate grid
    std::string_view key;    // tab key of the set-rate-values dialog
    std::string_view table;  // file in sjwjb/feilvbz, "" for none
};

// Column f (1..18); a Failure outside.
const FeeColumnInfo& InfoOf(int column);
bool IsComposite(int column);  // 8, 15, 18

// The options a column offers after "不计" (empty for 8, 11, 14, 15, 18 and column 0). Option
// number n (1 for "不计") is item n - 2 of this list.
std::span<const std::string_view> OptionsOf(int column);
inline constexpr std::string_view kNotCharged = "不计";

// The standard values of the three columns without a table (3, 5, 7), written when option 2 is
// chosen: by fee class 1..12, 0 for none. Empty for the other columns.
std::span<const double> FixedValuesOf(int column);

// What "扣上级管理费" takes off column 16, by fee class 1..12 (index 0 unused).
extern const std::array<double, kStandardClassCount + 1> kSuperiorManagementDeduction;

// The distance points of the distance-driven columns 11 and 14, with the increments per step
// beyond the last point by fee class 1..12 (index 0 unused).
struct DistanceTable {
    int column;
    std::string_view table;
    std::span<const double> points;  // P1 < … < Pn; point k is on the line of option k + 1
    double step;
    std::array<double, kStandardClassCount + 1> increments;
};
const DistanceTable& FoodTransportDistances();  // zfsbt.dpp, column 11
const DistanceTable& SiteTransferDistances();   // gdzyf.dpp, column 14

// The enterprise classes of "企业等级" with their equipment and profit rates.
struct EnterpriseClass {
    std::string_view name;
    double equipmentRate;
    double profitRate;
};
std::span<const EnterpriseClass> EnterpriseClasses();

}  // namespace fees

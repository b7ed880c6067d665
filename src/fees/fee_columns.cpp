/*
 * Holds the fixed data of the fee columns and answers lookups by column number. Position carries
 * the meaning throughout: a column number indexes the column table, and an option number follows
 * from an item's place in its list. The spans and references handed out point into constants of
 * this file, so callers need not copy them.
 */
#include "fees/fee_columns.h"

#include <string>

#include "base/failure.h"

namespace fees {

namespace {

// Must stay in the order of FeeColumn, with entry 0 for the class column ahead of it. The file
// names of columns 11 and 14 are repeated in the distance tables below and have to agree with
// them.
constexpr FeeColumnInfo kColumns[kFeeColumnCount + 1] = {
    {"工程类别", "", ""},
    {"冬季施工", "dongj", "dongji.dpp"},
    {"雨季施工", "yuji", "yuji.dpp"},
    {"夜间施工", "yejian", ""},
    {"高原施工", "gaoy", "gaoyu.dpp"},
    {"沿海地区", "yanh", ""},
    {"行车干扰", "xingc", "xingch.dpp"},
    {"施工辅助", "fuzh", ""},
    {"其他直接费", "qtzjh", ""},
    {"临时设施", "linsh", "linsss.dpp"},
    {"现场管理", "xianch", "xcglf.dpp"},
    {"主副食运费", "zhfs", "zfsbt.dpp"},
    {"职工探亲", "tanq", "zgtqlf.dpp"},
    {"职工取暖", "qunan", "zgqnbt.dpp"},
    {"工地转移", "zhuny", "gdzyf.dpp"},
    {"现场经费", "xczhhj", ""},
    {"企业管理费", "qigan", "qyglf.dpp"},
    {"财务费用", "cwu", "cwfy.dpp"},
    {"间接费", "jjfei", ""},
};

// Since "不计" is option 1, the first item is option 2 and "准二区", the tenth, is option 11. Inserting
// an item renumbers those after it.
constexpr std::string_view kWinter[] = {
    "冬一区 Ⅰ [-1℃以上]",
    "冬一区 Ⅱ [1℃以上]",
    "冬二区 Ⅰ [-1～-4℃]",
    "冬二区 Ⅱ [-1～-4℃]",
    "冬三区    [-4～-7℃]",
    "冬四区    [-7～-10℃]",
    "冬五区    [-10～-14℃]",
    "冬六区    [-14℃～以下]",
    "准一区",
    "准二区",
};
constexpr std::string_view kRainy[] = {
    "1个月   Ⅰ区",
    "1.5个月 Ⅰ区",
    "2个月   Ⅰ区",
    "2个月   Ⅱ区",
    "2.5个月 Ⅰ区",
    "2.5个月 Ⅱ区",
    "3个月   Ⅰ区",
    "3个月   Ⅱ区",
    "4个月   Ⅰ区",
    "4个月   Ⅱ区",
    "5个月   Ⅰ区",
    "5个月   Ⅱ区",
    "6个月   Ⅱ区",
    "7个月   Ⅱ区",
};
constexpr std::string_view kNight[] = {
    "计入构造物Ⅱ和技术复杂大桥",
};
constexpr std::string_view kHighland[] = {
    "海拔高度 [2001～3000m]",
    "海拔高度 [3001～4000m]",
    "海拔高度 [4001～5000m]",
    "海拔高度 [5000m以上]",
};
constexpr std::string_view kCoastal[] = {
    "计入构造物Ⅱ、技术复杂大桥和钢桥上部",
};
constexpr std::string_view kTraffic[] = {
    "昼夜双向行车次数51～100",
    "昼夜双向行车次数101～500",
    "昼夜双向行车次数501～1000",
    "昼夜双向行车次数1000以上",
};
constexpr std::string_view kAuxiliary[] = {
    "部颁施工辅助费",
};
// Shared by four columns, so a change here reaches temporary facilities, site management,
// enterprise management and financing alike.
constexpr std::string_view kRegions[] = {
    "一类地区",
    "二类地区",
    "三类地区",
};
constexpr std::string_view kHomeLeave[] = {
    "一般省、自治区、直辖市施工的工程",
    "青海、云南、新疆、西藏、海南省(区)施工的工程",
};
// Numbered apart from the winter list: "准二区" is option 2 here.
constexpr std::string_view kHeating[] = {
    "准二区",
    "冬一区",
    "冬二区",
    "冬三区",
    "冬四区",
    "冬五区",
    "冬六区",
};

// By fee class 1..12.
constexpr double kNightValues[kStandardClassCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0.5, 0, 0};
// Class c is at index c - 1, unlike the increments and deductions, which leave index 0 unused. The
// 0.15 values thus belong to classes 9, 10 and 12.
constexpr double kCoastalValues[kStandardClassCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0.15, 0.15, 0, 0.15};
constexpr double kAuxiliaryValues[kStandardClassCount] = {2.76, 0.83, 0.26, 2.62, 0.91, 1.31,
                                                          1.31, 2.26, 2.18, 2.26, 2.04, 0.7};

// Must rise strictly: the bracket search relies on the order, and interpolation divides by the
// difference of neighbours. Point k takes option k + 1, so the 11 points use options 2 to 12.
constexpr double kFoodPoints[] = {1, 3, 5, 8, 10, 15, 20, 25, 30, 40, 50};
constexpr double kTransferPoints[] = {50, 100, 300, 500, 1000};

const DistanceTable kFoodTransport{
    FoodTransport, "zfsbt.dpp", kFoodPoints, 10,
    {0, 0.6, 0.27, 0.27, 0.44, 0.3, 0.16, 0.16, 0.23, 0.22, 0.19, 0.2, 0.17}};
// Past 1000 the rate grows per 100: at 1200, class 1 gains 200 × 0.1 / 100 = 0.2.
const DistanceTable kSiteTransfer{
    SiteTransfer, "gdzyf.dpp", kTransferPoints, 100,
    {0, 0.1, 0.16, 0.09, 0.1, 0.13, 0.21, 0.21, 0.21, 0.21, 0.21, 0.18, 0.2}};

constexpr EnterpriseClass kEnterpriseClasses[] = {
    {"一级企业", 3, 4},
    {"二级企业", 2.4, 3.2},
    {"三级企业", 1.95, 2.6},
    {"四级企业", 1.5, 2},
};

}  // namespace

// Indexed by the class itself, so class 1 takes 0.56.
const std::array<double, kStandardClassCount + 1> kSuperiorManagementDeduction = {
    0, 0.56, 0.55, 0.12, 0.56, 0.58, 0.25, 0.69, 0.71, 0.68, 0.73, 0.65, 0.25};

// Column 0 is accepted too and gives the head "工程类别"; a number below 0 or above 18 throws before
// the array is touched.
const FeeColumnInfo& InfoOf(int column) {
    if (column < 0 || column > kFeeColumnCount) throw base::Failure("no fee column " + std::to_string(column));
    return kColumns[column];
}

bool IsComposite(int column) { return column == OtherDirect || column == SiteCosts || column == Indirect; }

// An empty span means no list to choose from, as for the composites and the two distance-driven
// columns.
std::span<const std::string_view> OptionsOf(int column) {
    switch (column) {
    case WinterWork: return kWinter;
    case RainyWork: return kRainy;
    case NightWork: return kNight;
    case HighlandWork: return kHighland;
    case CoastalArea: return kCoastal;
    case TrafficInterference: return kTraffic;
    case AuxiliaryWork: return kAuxiliary;
    case TemporaryFacilities:
    case SiteManagement:
    case EnterpriseManagement:
    case Financing: return kRegions;
    case HomeLeave: return kHomeLeave;
    case Heating: return kHeating;
    default: return {};
    }
}

// The caller subtracts 1 from the fee class to index the span, and has to expect an empty one for
// other columns.
std::span<const double> FixedValuesOf(int column) {
    switch (column) {
    case NightWork: return kNightValues;
    case CoastalArea: return kCoastalValues;
    case AuxiliaryWork: return kAuxiliaryValues;
    default: return {};
    }
}

const DistanceTable& FoodTransportDistances() { return kFoodTransport; }
const DistanceTable& SiteTransferDistances() { return kSiteTransfer; }

std::span<const EnterpriseClass> EnterpriseClasses() { return kEnterpriseClasses; }

}  // namespace fees

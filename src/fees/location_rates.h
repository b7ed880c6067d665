// fees/location_rates.h — the rate settings by project location: the sixteen setting rows (a fee
// item each, with its option list and the fee column it fills), the 35 project locations and their
// region class, the climate-zone notes of a location, the two texts the project keeps them in, and
// the apply rule that writes fifteen fee columns of a rate grid for fee classes 1 to 12. Plain C++;
// the dialog "费率设置" (frmflszj) shows and edits the rows.
//
//   row  1 冬季  2 雨季  3 夜间  4 高原  5 沿海  6 行车  7 辅助  8 临设  9 现场  10 主副食 km
//       11 探亲 12 取暖 13 转移 km 14 企管 15 上级管理费 (steers 14) 16 财务
#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace core {
class QfroadApp;
struct SplitBuffers;
}
namespace ui {
class Grid;
}

namespace fees {

inline constexpr int kSettingRowCount = 16;
inline constexpr int kLocationCount = 35;

enum class SettingRule {
    Table,     // an option of the column's standard rate table
    Fixed,     // the column's fixed values (夜间, 沿海, 施工辅助)
    Distance,  // a haul distance in km (主副食, 工地转移)
    Steering,  // 上级管理费: no column; steers the deduction of row 14
};

struct SettingRow {
    std::string_view name;  // column 0 of the setting grid
    int column;             // the rate grid's fee column, 0 for row 15
    SettingRule rule;
};

// Row 1..16; a Failure outside.
const SettingRow& SettingRowOf(int row);
// The row's drop-down list ("|1)  不计|2)  冬一区 Ⅰ [-1℃以上]|…"); empty for the distance rows.
const std::string& SettingOptionList(int row);
// Row 15's option that deducts the superior management fee.
inline constexpr int kDeductOption = 2;

// The location box's entries, "1)  江苏一类地区" … "35) 重庆", and the option of the region class a
// location number gives rows 8, 9, 14 and 16 ("2)  一类地区" up to 18, "3)  二类地区" up to 24, else
// "4)  三类地区").
std::span<const std::string> LocationList();
std::string RegionClassOption(double locationNumber);
inline constexpr int kRegionRows[] = {8, 9, 14, 16};

// The winter ("【" lines) and rainy-season ("〖" lines) notes of a location in the climate-zone
// file sjwjb/feilvbz/qgdyq.dpp, each line appended as CR LF and the line. A missing file is a
// Failure; a location without a block gives empty notes.
struct ClimateZoneNotes {
    std::string winter;
    std::string rainy;
};
std::filesystem::path ClimateZoneFile(const core::QfroadApp& app);
ClimateZoneNotes ReadClimateZoneNotes(const std::filesystem::path& file, double locationNumber);

// What the setting grid holds: the location box's text and columns 1 (option or distance) and 2
// (coefficient) of rows 1..16 (index 0 unused).
struct LocationSettings {
    std::string location;
    std::array<std::string, kSettingRowCount + 1> options;
    std::array<std::string, kSettingRowCount + 1> factors;
};

// The stored texts of the settings: the location and the 16 trimmed options joined by ",", and the
// 16 trimmed coefficients joined by ",". A "," or "，" inside a text is kept as "、" so that every
// row reads back from its own field.
std::string LocationOptionsText(const LocationSettings& settings);
std::string LocationFactorsText(const LocationSettings& settings);
// A stored text cut by SplitFields50 into its trimmed fields 1..count (index 0 unused); fields the
// text lacks are empty.
std::array<std::string, kSettingRowCount + 2> StoredFields(const std::string& text, core::SplitBuffers& split);

// The apply rule: rows 1..16 in order write fee classes 1..12 of their columns of the rate grid
// (classes 13 and 14 and the composite columns are never written). A failure (a missing table)
// stops at the row it meets; the rows before keep what they wrote.
void ApplyLocationRates(const core::QfroadApp& app, const LocationSettings& settings, ui::Grid& rateGrid);

}  // namespace fees

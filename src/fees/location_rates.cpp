/*
 * Turns the settings of a project location into rates in the fee columns of a grid, and into two
 * comma-joined texts and back. The table of setting rows ties each row to a fee column and a rule;
 * the option lists are built from it, and ApplyLocationRates picks the writer for each row by its
 * rule. Options are handled as texts with a leading number, which the writers read back as the
 * choice. Reading the rate tables and cutting a stored text both go through split buffers, so the
 * contents of these do not last from one call to the next.
 */
#include "fees/location_rates.h"

#include <string>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "calc/row_costing.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/split_buffers.h"
#include "fees/distance_bracket_rule.h"
#include "fees/fee_columns.h"
#include "fees/rate_model.h"
#include "fees/standard_rate_table.h"
#include "ui/grid.h"

namespace fees {

namespace {

using R = SettingRule;

// The index is the row number, with a filler at 0. Rows 10, 14 and 15 are also addressed by number
// in the functions below, so the order cannot change alone.
constexpr SettingRow kRows[kSettingRowCount + 1] = {
    {"", 0, R::Steering},
    {"冬季施工增加费", WinterWork, R::Table},
    {"雨季施工增加费", RainyWork, R::Table},
    {"夜间施工增加费", NightWork, R::Fixed},
    {"高原施工增加费", HighlandWork, R::Table},
    {"沿海施工增加费", CoastalArea, R::Fixed},
    {"行车干扰增加费", TrafficInterference, R::Table},
    {"施工辅助费", AuxiliaryWork, R::Fixed},
    {"临时设施费", TemporaryFacilities, R::Table},
    {"现场管理费", SiteManagement, R::Table},
    {"主副食运距(km)", FoodTransport, R::Distance},
    {"职工探亲路费", HomeLeave, R::Table},
    {"职工取暖补贴", Heating, R::Table},
    {"工地转移费(km)", SiteTransfer, R::Distance},
    {"企业管理费", EnterpriseManagement, R::Table},
    {"上级管理费", 0, R::Steering},
    {"财务费用", Financing, R::Table},
};

// The order gives the option numbers 1 and 2; the second must stay equal to kDeductOption.
constexpr std::string_view kDeductionOptions[] = {"不扣除", "扣除"};

// "1)  " before a one-digit number, "10) " before a two-digit one.
std::string Numbered(int number, std::string_view text) {
    std::string lead = std::to_string(number) + ")";
    lead += number < 10 ? "  " : " ";
    return lead + std::string(text);
}

std::string ListOf(int row) {
    const SettingRow& setting = kRows[row];
    if (setting.rule == R::Distance) return {};
    std::string list;
    if (row == 15) {
        for (int k = 0; k < 2; ++k) list += "|" + Numbered(k + 1, kDeductionOptions[k]);
        return list;
    }
    list = "|" + Numbered(1, kNotCharged);
    // Number 1 belongs to the not-charged entry, so the first option of the column is 2.
    // RegionClassOption counts the same way.
    int number = 2;
    for (std::string_view option : OptionsOf(setting.column)) list += "|" + Numbered(number++, option);
    return list;
}

// The order carries the region classes: entries 1 to 18 are class one, 19 to 24 class two and 25
// to 35 class three. RegionClassOption tests these positions, so a name added or moved here shifts
// its limits.
std::vector<std::string> BuildLocations() {
    constexpr std::string_view names[kLocationCount] = {
        "江苏一类地区", "安徽", "浙江", "江西", "河南", "湖南", "湖北", "广西", "陕西",
        "四川", "贵州", "云南", "山东", "河北", "山西", "辽宁", "甘肃", "宁夏",
        "上海二类地区", "福建", "广东", "北京", "天津", "吉林",
        "黑龙江三类地区", "内蒙古", "青海", "新疆", "西藏", "海南", "深圳", "汕头", "珠海", "厦门", "重庆",
    };
    std::vector<std::string> list;
    for (int n = 1; n <= kLocationCount; ++n) list.push_back(Numbered(n, names[n - 1]));
    return list;
}

// A written rate: the value rounded to 3 decimals in the plain form, 0 written as "0".
std::string Written(double v) { return base::ZeroPointNumber(base::RoundHalfUp(v, 3, 0.5)); }

// The stored form of a cell: trimmed, with the separators of the stored texts made harmless.
std::string Stored(std::string_view text) {
    // A comma typed inside a text would otherwise split it in two and move every later row by one
    // field: "3,5" is kept as "3、5".
    std::string s = base::text::Replace(base::text::Trim(text), ",", "、");
    return base::text::Replace(s, "，", "、");
}

// Reads the standard table to its end and writes each line whose option number matches the chosen
// one; if several match, the last one stands. If none does, the column keeps its old texts. A
// field of 2.5 with a coefficient of 1.2 is written as 3.
void ApplyTableRow(const core::QfroadApp& app, int row, const LocationSettings& settings, ui::Grid& grid) {
    const SettingRow& setting = kRows[row];
    const double option = base::LenientNumber(settings.options[row]);
    const double factor = base::LenientNumber(settings.factors[row]);
    // This is where row 15 takes effect: it has no column of its own and only lowers the rates of
    // row 14. It is read from the settings, not from the grid, so it need not be applied first.
    const bool deduct = row == 14 && base::LenientNumber(settings.options[15]) == kDeductOption;
    const int c = setting.column;
    StandardRateTable table(StandardRateTable::PathOf(app.ProgramFolder(), std::string(InfoOf(c).table)),
                            app.State().split);
    while (auto line = table.Next()) {
        if (line->option != option) continue;
        for (int k = 2; k <= 13; ++k) {
            const double field = line->rates[k - 1];
            // Tested before the deduction, so a class without a rate stays blank whether or not
            // the deduction is on.
            if (field == 0) {
                grid.SetText(k - 1, c, "");
                continue;
            }
            // The deduction comes off the table rate first, and the coefficient then scales what
            // is left.
            const double rate = deduct ? field - kSuperiorManagementDeduction[k - 1] : field;
            grid.SetText(k - 1, c, Written(rate * factor));
        }
    }
}

void ApplyFixedRow(int row, const LocationSettings& settings, ui::Grid& grid) {
    const int c = kRows[row].column;
    const double option = base::LenientNumber(settings.options[row]);
    const double factor = base::LenientNumber(settings.factors[row]);
    // Option 1 empties the twelve classes and option 2 writes the fixed values times the
    // coefficient. With another number the column is left as it was.
    if (option != 1 && option != 2) return;
    const auto fixed = FixedValuesOf(c);
    for (int r = 1; r <= kStandardClassCount; ++r) {
        const double v = fixed[r - 1];
        grid.SetText(r, c, option == 2 && v != 0 ? Written(v * factor) : std::string());
    }
}

void ApplyDistanceRow(const core::QfroadApp& app, int row, const LocationSettings& settings, ui::Grid& grid) {
    const DistanceTable& distances = row == 10 ? FoodTransportDistances() : SiteTransferDistances();
    // In a distance row the option text holds the kilometres themselves, not the number of a list
    // entry.
    const double d = base::LenientNumber(settings.options[row]);
    const double factor = base::LenientNumber(settings.factors[row]);
    const DistanceBracketRule rule(distances);
    const auto rates = rule.RatesFor(
        d, StandardRateTable::PathOf(app.ProgramFolder(), std::string(distances.table)), app.State().split, factor);
    // Without a result from the rule the column keeps its former rates; nothing is cleared.
    if (!rates) return;
    for (int r = 1; r <= kStandardClassCount; ++r) grid.SetText(r, distances.column, RateText((*rates)[r]));
}

}  // namespace

const SettingRow& SettingRowOf(int row) {
    if (row < 1 || row > kSettingRowCount) throw base::Failure("no setting row " + std::to_string(row));
    return kRows[row];
}

const std::string& SettingOptionList(int row) {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid.
    static const std::vector<std::string> lists = [] {
        std::vector<std::string> all(kSettingRowCount + 1);
        for (int r = 1; r <= kSettingRowCount; ++r) all[r] = ListOf(r);
        return all;
    }();
    // Called for its range check alone: a row outside 1 to 16 throws here, before it can index the
    // lists.
    SettingRowOf(row);
    return lists[row];
}

std::span<const std::string> LocationList() {
    static const std::vector<std::string> list = BuildLocations();
    return list;
}

// Location 18 still gives option 2, location 19 gives option 3 and location 25 gives option 4. A
// number of 0 or less also falls into the first case.
std::string RegionClassOption(double n) {
    if (n <= 18) return "2)  一类地区";
    if (n <= 24) return "3)  二类地区";
    return "4)  三类地区";
}

std::filesystem::path ClimateZoneFile(const core::QfroadApp& app) {
    return app.ProgramFolder().NormDatabase() / "feilvbz" / "qgdyq.dpp";
}

ClimateZoneNotes ReadClimateZoneNotes(const std::filesystem::path& file, double n) {
    ClimateZoneNotes notes;
    // Returns before the file is opened, so without a location number a missing file raises no
    // Failure.
    if (n <= 0) return notes;
    base::TextReader reader(file);
    std::string line;
    bool inBlock = false;
    while (reader.ReadLine(line)) {
        const double lead = base::LenientNumber(line);
        if (!inBlock) {
            // The line that opens the block carries the location number and is not itself a note.
            inBlock = lead == n;
            continue;
        }
        // A higher leading number means the next location has begun. This relies on the blocks
        // standing in ascending order.
        if (lead > n) break;
        if (lead == n) continue;
        if (line.starts_with("【")) notes.winter += "\r\n" + line;
        else if (line.starts_with("〖")) notes.rainy += "\r\n" + line;
    }
    return notes;
}

// The location comes first, so the option of row r is field r + 1 when the text is cut again. In
// the factors text, which has no location, row r is field r.
std::string LocationOptionsText(const LocationSettings& settings) {
    std::string text = Stored(settings.location);
    for (int r = 1; r <= kSettingRowCount; ++r) text += "," + Stored(settings.options[r]);
    return text;
}

std::string LocationFactorsText(const LocationSettings& settings) {
    std::string text;
    for (int r = 1; r <= kSettingRowCount; ++r) {
        if (r > 1) text += ",";
        text += Stored(settings.factors[r]);
    }
    return text;
}

// There is room for 17 fields, the location and 16 options; for a factors text field 17 has no
// counterpart. The cut overwrites the contents of the split buffers passed in, so copy out
// beforehand what is still needed from them.
std::array<std::string, kSettingRowCount + 2> StoredFields(const std::string& text, core::SplitBuffers& split) {
    split.SplitText[1] = text;
    core::SplitFields50(split);
    std::array<std::string, kSettingRowCount + 2> fields;
    for (int k = 1; k <= kSettingRowCount + 1; ++k) fields[k] = base::text::Trim(split.SplitFields[k]);
    return fields;
}

void ApplyLocationRates(const core::QfroadApp& app, const LocationSettings& settings, ui::Grid& rateGrid) {
    ui::GridBatch batch(rateGrid);
    for (int row = 1; row <= kSettingRowCount; ++row) {
        switch (kRows[row].rule) {
        case R::Table: ApplyTableRow(app, row, settings, rateGrid); break;
        case R::Fixed: ApplyFixedRow(row, settings, rateGrid); break;
        case R::Distance: ApplyDistanceRow(app, row, settings, rateGrid); break;
        case R::Steering: break;
        }
    }
}

}  // namespace fees

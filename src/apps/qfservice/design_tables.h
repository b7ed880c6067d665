// apps/qfservice/design_tables.h — the built-in tables of the design fee calculator: the base-fee
// schedule of 国家计委计价格[2002]10号, the project types with their profession factors, the grade
// list of each type and the additional factors of single grades. No Qt.
#pragma once

#include <span>
#include <string_view>

namespace qfservice::design {

inline constexpr std::string_view kStandardName = "国家计委计价格[2002]10号文件";

// A point of the schedule: fee basis and base fee (万元), as the table grid shows them.
struct SchedulePoint {
    std::string_view basis;
    std::string_view fee;
};
// Rows 1 to 19 of the table grid; the last row carries the rate above the schedule's end.
std::span<const SchedulePoint> BaseFeeSchedule();
// The rate (percent) that applies above the schedule's last point.
inline constexpr double kRateAboveSchedule = 1.6;

// The 22 project types of Combo1, each its profession factor, a blank and the type.
std::span<const std::string_view> ProjectTypes();

// The grade list for a project type, chosen by the whole text; the three bare grades
// "Ⅰ级 ", "Ⅱ级 ", "Ⅲ级 " for a type without a list of its own.
std::span<const std::string_view> GradesFor(std::string_view projectType);

// The complexity factor of a grade entry by its first character ("0.85", "1.00", "1.15"; "" for
// any other) and its additional factor ("1.00" unless the entry's whole text has its own).
std::string_view ComplexityFactor(std::string_view grade);
std::string_view AdditionalFactor(std::string_view grade);

}  // namespace qfservice::design

// apps/qfservice/supervision_tables.h — the built-in tables of the supervision fee calculator: the
// base-fee schedule of 发改价格[2007]670号, the project types with their profession factors and the
// complexity list (group headings between hyphens, each followed by its graded items). No Qt.
#pragma once

#include <span>
#include <string_view>

#include "apps/qfservice/design_tables.h"

namespace qfservice::supervision {

inline constexpr std::string_view kStandardName = "国家发展和改革委员会、建设部 发改价格[2007]670号";

// Rows 1 to 16 of the table grid.
std::span<const design::SchedulePoint> BaseFeeSchedule();
// The rate (percent) from the schedule's last point on.
inline constexpr double kRateFromScheduleEnd = 1.039;

// The 11 project types of Combo1.
std::span<const std::string_view> ProjectTypes();
// The 119 entries of Combo2.
std::span<const std::string_view> ComplexityEntries();

}  // namespace qfservice::supervision

// apps/qffee/fee_periods.h — the two commands of the edit menu that change the number of payment
// periods by one at the right-hand end: "增加期数" appends a period under a typed title, which
// PeriodNames keeps in the period's place so that the file keeps it, and
// "删除本期" drops the last one and recomputes every row's two totals. No Qt.
#pragma once

#include <string_view>

namespace qffee {

class FeeApp;

// "增加期数" refuses at this many columns or more: 35 periods are the most.
inline constexpr int kMaxPeriodColumns = 80;

inline constexpr std::string_view kTooManyPeriods = "超过本软件预定的期数，不能再增加了。";
inline constexpr std::string_view kDeleteFromLastPeriod = "不能删除本列，请从最后一期开始删除。";
inline constexpr std::string_view kDeletePeriodQuestion = "删除本期数据后将不能恢复的，确定删除吗?";
inline constexpr std::string_view kAddPeriodFailed = "在增加期数时出错，请再试试。";
inline constexpr std::string_view kDeletePeriodFailed = "在删除本期时出错，请再试试。";

void munzjqs(FeeApp& app);
// Only with the current cell in the last period's two columns; a sheet without a payment period
// is refused too, its last pair being the contract pair.
void munscbq(FeeApp& app);

}  // namespace qffee

// reports/report_settings_record.h — the per-table settings record: 28 values joined by ",", the
// fields of the report window they come from, and the guard that keeps a text from breaking the
// record apart. No Qt.
//
//   1 code  2 保留2位小数  3 A4  4 A3  5 网格线  6 标题字体  7 加粗  8 斜体  9 字号  10 表体字体
//   11 上边  12 左边  13 前标题  14 标题  15 时间  16 表头加粗  17 截除03表  18 格式化数据
//   19..24 the six corner texts  25 有页号  26, 27 the sign-offs  28 有页脚
//
// Restored in the order 3 4 5 6 7 8 9 10 11 12 13 14 15 17 19 21 23 25 28 2: the paper first, since
// choosing a paper applies its defaults, which the record's own values then replace.
#pragma once

#include <string>
#include <string_view>

namespace reports {

inline constexpr int kRecordFieldCount = 28;

// A text as a record field keeps it: "," and "，" become "、", and "|", CR and LF a blank, so that
// the record keeps its 28 fields when it is cut again and its line in the project file its two.
// The restore puts a field back only when it differs from the guarded form of what its box holds
// then, so that a title the table's builder wrote with a "," stays as the builder wrote it.
std::string RecordText(std::string_view text);

}  // namespace reports

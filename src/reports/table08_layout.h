// reports/table08_layout.h — the 08 matrix as the table-08 routines share it: the head block's
// size, rows and columns, the norm column groups and the row labels. Internal to table08*.cpp and
// the annexes laid out on the same matrix. No Qt.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace reports {

inline constexpr int kMatrixCols = 18;
inline constexpr int kHeadBlockRows = 55;
inline constexpr int kHeadRows = 6;       // rows 0 to 5
inline constexpr int kLabelRows = 5;      // rows 0 to 4 carry the norms' head cells
inline constexpr int kQuantityHeadRow = 3;  // 工程数量
inline constexpr int kNumberHeadRow = 4;    // 定额表号
inline constexpr int kFirstLineRow = 6;
inline constexpr int kNormGroups = 4;
inline constexpr int kTotalQuantityCol = 16;
inline constexpr int kTotalAmountCol = 17;
inline constexpr double kNormRowFloor = 1000000;  // a NormNo from here on makes a norm row

// The columns of norm group k (1 to 4): 定额, 数量, 金额(元).
constexpr int QuotaCol(int group) { return 3 * group + 1; }
constexpr int QuantityCol(int group) { return 3 * group + 2; }
constexpr int AmountCol(int group) { return 3 * group + 3; }

// Four groups, three on 附32 (code 62).
constexpr int NormGroupsOf(std::int16_t code) { return code == 62 ? 3 : kNormGroups; }

inline constexpr std::array<std::string_view, kLabelRows> kRowLabels = {
    "工  程  项  目", "工  程  细  目", "定  额  单  位", "工  程  数  量", "定  额  表  号"};

// Row 5; column 0 is the merged serial head.
inline constexpr std::array<std::string_view, kMatrixCols> kColumnHeads = {
    "",       "工 料 机 名 称", "单位",  "单价(元)", "定 额", "数 量",   "金额(元)", "定 额", "数 量",
    "金额(元)", "定 额",        "数 量", "金额(元)", "定 额", "数 量",   "金额(元)", "数 量", "金额(元)"};

inline constexpr std::array<int, kMatrixCols> kColumnWidths = {400, 2600, 600, 850, 650, 650, 850, 650, 650,
                                                               850, 650,  650, 850, 650, 650, 850, 700, 1100};

// The first character of column 0's head: 序 for table 08; for 附18 by the variant (0 and 4 代,
// 1 and 2 编, 3 序).
inline std::string SerialHeadCharacter(std::int16_t code, int variant) {
    if (code != 48) return "序";
    switch (variant) {
        case 1: case 2: return "编";
        case 3: return "序";
        default: return "代";
    }
}

// Bg08hb's join of one cell of a norm group: the later line's value where the first line has none,
// else the sum of both (a record listing a resource twice costs both pairs in the fee rows, so the
// line shows both).
std::string JoinedLineValue(const std::string& first, const std::string& later);

}  // namespace reports

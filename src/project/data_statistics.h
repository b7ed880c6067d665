// project/data_statistics.h — the lists of the data-information window's tab "统计" and "定额",
// built from the project sheet as it stands: the cost and quantity proportions, the
// concentrated-mixing concrete totals, the norm list with one norm's resources, and the saving of a
// listed norm into the supplementary book. Plain routines over ui::Grid; no Qt.
//
//   statistics grid (VSFlexGrid1)          norm list (VSFlexGrid2)
//   章节 | 项目节名称 [ ] | 单位 | 金额 | 比例 | - | 标示(RowId)
//                                          定额号 | 定额名称 | 数量 | 单位 | 章号 | 数据 | 标示
#pragma once

#include <string>
#include <string_view>

namespace base {
class ProgramFolder;
}
namespace ui {
class Grid;
}
namespace core {
struct ResourceCatalogue;
struct ProjectPrices;
struct SplitBuffers;
}  // namespace core

namespace project {

// Columns of the statistics grid.
enum StatisticsColumn : int { StatLabel = 0, StatName = 1, StatUnit = 2, StatValue = 3, StatShare = 4, StatRowId = 6 };
// Columns of the norm list.
enum NormListColumn : int {
    ListNormNo = 0, ListName = 1, ListUnitSize = 2, ListUnit = 3, ListChapter = 4, ListRecord = 5, ListRowId = 6
};

inline constexpr std::string_view kTotalRowName = "合 计";
inline constexpr std::string_view kChapterList = "1 路基|2 路面|3 隧道|4 桥涵|5 防护|6 其他|7 临时|8 采加|9 运输";
inline constexpr std::string_view kNewNormName = "新定额名称";

// The four proportion lists of the menu 菜单.
enum class ProportionList {
    AllItems,   // 所有项费用比例: every row that is not a norm row
    Chapters,   // 章项费用比例: level-1 items and reserved rows
    ItemCosts,  // 项目费用比例: each non-norm row with the norm rows under it, and "合 计"
    Quantities, // 所有项数量: every row with unit and quantity, no shares
};

// Fills grid rows from 1 (the head row and its column 3 head are the caller's) for the list. The
// share of a row is floor(v·1000/W + 0.5)/1000 with a zero before the point (0.125, -0.04).
void FillProportionList(const ui::Grid& sheet, int projectKind, ProportionList list, ui::Grid& grid);

// 分析选定项比例: the shares of the ticked rows of their own sum. False (nothing changed) when the
// sum is 0.
bool ShareOfTickedRows(ui::Grid& grid);

enum class MixingStatistic { Amount, Quantity };

// 集中拌和砼金额 / 数量 for budgets and bills of quantities (other kinds leave nine blank rows):
// one line per non-norm row of the construction part with the sum over the concentrated-mixing norm
// rows under it, a total row and the shares. A record with a bad code field before its base-price
// pair, or without one, is a Failure (the lines written stay).
void FillMixingStatistic(const ui::Grid& sheet, int projectKind, MixingStatistic what, ui::Grid& grid,
                         core::SplitBuffers& split);

// Whether the norm row counts as mixed at a station: "集" in its note, or norm 2028003 / 2028004.
bool ConcentratedMixingRow(const ui::Grid& sheet, int row);

// 显示定额: one list row per sheet row whose NormNo reads above 10000; the list is cut to them.
void FillNormList(const ui::Grid& sheet, ui::Grid& list);

// The chapter entry of a norm number by its first digit ("2 路面" for 2028003); empty for none.
std::string ChapterEntryOf(double normNo);

// The resource grid (VSFlexGrid3) from a norm record as the list keeps it: resources with codes 1
// to 999 (the base-price pair as code 999), then the mixes 1 to 799 after the pair 999 (pairs, or
// the code of each triple when adjusted). The grid is cleared to nine blank rows first.
void ListNormRecord(const std::string& record, bool adjusted, const core::ResourceCatalogue& catalogue,
                    const core::ProjectPrices& prices, core::SplitBuffers& split, ui::Grid& resources);

// The data line of a new supplementary norm of the code from the resource grid: the code, the
// resources, the pair 999 with the base price (0 when its row was emptied), the mixes, -1. Rows of
// code 0 or quantity 0 are left out. A mix row is one whose 基价 and 预算价 cells are blank.
std::string SupplementaryDataLine(double code, const ui::Grid& resources);

// 到补充定额 for list row `row`: numbers the norm in its chapter, appends the data line and the
// catalogue line (both or neither) and returns the new code; 0 when the row holds no norm. A
// missing catalogue, a chapter outside 1..9 or a chapter already at its last code is a Failure.
double SaveNormToSupplementaryBook(const base::ProgramFolder& folder, const ui::Grid& list, int row,
                                   const ui::Grid& resources);

}  // namespace project

// apps/qffee/fee_rows.h — the commands of the main window that change rows and cells of the fee
// sheet other than by typing: insert one or several empty rows, empty a cell, remove a row, cut,
// copy and paste a cell's text, show all rows, and the two bulk fills of the tools menu. Each runs
// on the current cell under its own trap and marks the sheet changed when it changed it. No Qt.
#pragma once

#include <string_view>

namespace qffee {

class FeeApp;

inline constexpr std::string_view kInsertRowFailed = "在表格中插入行时出错，请再试试。";
inline constexpr std::string_view kInsertRowsFailed = "在插入多行时出错，请再试试。";
inline constexpr std::string_view kDeleteRowFailed = "在删除行时出错，请再试试。";
inline constexpr std::string_view kCopyFailed = "在复制单元格数据时出错，请再试试。";
inline constexpr std::string_view kCutFailed = "在剪切单元格数据时出错，请再试试。";
inline constexpr std::string_view kPasteFailed = "在粘贴单元格数据时出错，请再试试。";
inline constexpr std::string_view kShowRowsFailed = "在显示所有行时出错，请再试试。";
inline constexpr std::string_view kDetailPriceFailed = "在使细目单位单价＝节时出错，请再试试。";
inline constexpr std::string_view kDetailSumFailed = "在将细目数量汇总到节时出错，请再试试。";
inline constexpr std::string_view kGrandTotalRowKept = "清单合计行不能删除。";

// The sheet changed by a command: FeeSheetModified and "修改" in the status bar, as an edit does.
void MarkFeeSheetChanged(FeeApp& app);

// One empty row below the current row (above it when the grand total row is current, so that the
// grand totals stay in the last row), renumbered. Also used by the bill-item picker.
void subchrh(FeeApp& app);
// "插入多行": the count asked for, rounded half to even; none below 1.
void muncrdh(FeeApp& app);
// "删除" (Shift+Del): the current cell emptied.
void munsh(FeeApp& app);
// "删除行": the current row removed at once; the grand total row is refused.
void munshch(FeeApp& app);
void CopyFeeCell(FeeApp& app);
void CutFeeCell(FeeApp& app);
// The clipboard's text, trimmed, into the current cell; a name behind DetailIndent once under a
// 节号 and twice under a 小节号.
void PasteFeeCell(FeeApp& app);
// "显示所有行": every item row at FeeRowHeight.
void mnuxssyh(FeeApp& app);
// "细目＝节单位单价": every detail row takes the unit and price of the nearest numbered row above.
void menuxmdj(FeeApp& app);
// "细目汇总到节": each run of detail rows' period quantities into its head row, then the refresh.
void menuxmhzj(FeeApp& app);

}  // namespace qffee

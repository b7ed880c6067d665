// sheet/task_pane_commands.h — the commands of the task pane that work on the project sheet
// themselves rather than through a menu command: replacing the norm of the current row, adding a
// priced resource row under the current item, and giving identifiers to the rows that lack one.
// Each acts at the grid's current row and leaves its failures to the pane's error trap.
#pragma once

#include <string_view>

namespace core {
class QfroadApp;
}

namespace sheet {

inline constexpr std::string_view kNotANormRow = "本行不是定额号，因此不能改变。";
inline constexpr std::string_view kUnitPricePromptTitle = "单价乘数量";
inline constexpr std::string_view kUnitPricePrompt =
    "本细目不计取所有费率，如需计取请在定额调整中设置。\r\n\r\n\r\n请输入单价数据（元）＝";
// The supplementary norm of a resource row priced by the user, and its placeholder resource.
inline constexpr double kResourceRowNorm = 9020008;
inline constexpr int kPlaceholderResource = 390;

// "改变定额号": the norm picker in replace mode for a norm row; other rows are refused.
void ChangeNormNumber(core::QfroadApp& app);
// "单价×数量": a row of the norm 9020008 below the current row, carrying its name, unit and
// quantity, priced at what the user enters, with no fees charged.
void AddUnitPriceRow(core::QfroadApp& app);
// "修复错误行": every item row without a RowId gets one above all in use (at least 61).
void RepairRowIds(core::QfroadApp& app);

void BindTaskPaneCommands(core::QfroadApp& app);

}  // namespace sheet

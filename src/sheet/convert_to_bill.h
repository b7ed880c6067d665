// sheet/convert_to_bill.h — "转换为清单": the open budget, free table or bill of the 1999 layout
// becomes a bill of quantities in place. The reserved rows at the end give way to the nine summary
// rows of a bill (RowId 8 to 16), the other rows are renumbered from RowId 51, a budget's level-1
// numerals become chapter numbers, and the result is a new project without a file.
#pragma once

#include <string_view>

namespace core {
class QfroadApp;
}

namespace sheet {

inline constexpr std::string_view kConvertBudgetQuestion = "将本预算项目转换为工程量清单，\r\n确定吗？";
inline constexpr std::string_view kConvertFreeTableQuestion = "将本自由表项目转换为工程量清单，\r\n确定吗？";
inline constexpr std::string_view kConvertOldBillQuestion = "将本旧版（1999）清单转换为新版清单，\r\n确定吗？";
inline constexpr std::string_view kConvertRefusedMessage = "不是旧版（1999）清单、预算文件或自由表，不能转换。";
inline constexpr std::string_view kConvertDoneStatus = "转换完成，请进行对章号、章名进行必要修改。";

// Asks the question of the source (Yes/No, information icon, "问题提示") and converts on Yes;
// any other project is refused with kConvertRefusedMessage. A failure passes on to the caller
// (the task pane names the command in its message); the rows changed before it stay changed.
void ConvertToBill(core::QfroadApp& app);

}  // namespace sheet

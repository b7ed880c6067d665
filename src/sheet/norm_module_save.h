// sheet/norm_module_save.h — "存为定额模块": the norm rows directly below the current heading saved
// as a norm module file (sjwjb/定额模块/*.txt), which the item adder's module tab and the module
// dialogs list and insert again. No Qt.
//
//   one line a norm row, CR LF after every line:  NormNo,trimmed RowName,NormUnitSize,RowUnit,NormLibrary
//
// A "," or "，" in the name or the unit is written as "、", so that a line never gains fields.
#pragma once

#include <string>
#include <string_view>

namespace core {
class QfroadApp;
}
namespace ui {
class Grid;
}

namespace sheet {

inline constexpr std::string_view kNoNormBelow = "下一行没有定额，不能设置为定额模块。";
inline constexpr std::string_view kNormModuleSaved = "已保存为定额模块，可以随时调用。";  // 信息提示

// The line of a norm row as the module file holds it.
std::string NormModuleLineOfRow(const ui::Grid& sheet, int row);

// The command: the save dialog first, then the checks of the current row, then the file.
void gjlswlsmk(core::QfroadApp& app);

}  // namespace sheet

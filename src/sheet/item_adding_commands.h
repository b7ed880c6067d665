// sheet/item_adding_commands.h — the three commands that add rows at the sheet's current row
// through a window of another part: 添加项目(清单) opens the standard section picker (budgets,
// estimates) or the bill item picker (bills of quantities, free tables), 添加细目 the norm picker in
// add mode, and 添加项目节 shows or hides the item adder beside the sheet. The pop-up items 添加项目
// and 添加细目 run the first two. No Qt.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core {
class QfroadApp;
}
namespace ui {
class Form;
class Grid;
}

namespace sheet {

inline constexpr std::string_view kAddItemsPickChild = "请选定本节点下的子节点后再添加。";  // 信息提示
inline constexpr std::string_view kAddNormsPickChild = "请选定本节点下的子节点后再细目。";  // 信息提示
inline constexpr std::string_view kAddItemsFailed = "在添加项目（清单）时出错，请再试试。";
inline constexpr std::string_view kAddNormsFailed = "在添加细目时出错，请再试试。";
inline constexpr std::string_view kAddNormsCaption = "定额编号名称";

// Whether the two picker commands refuse a current row of the RowId: 2 to 31 in kinds 1, 2, 5 and
// 6, 8 to 16 in a bill of quantities, never in a free table.
bool AddingRefusesRow(std::int16_t projectKind, std::int16_t sheetStyle, double rowId);
// The norm picker's caption for a row: "定额编号名称", two blanks, the deepest level number, a
// blank and RowName; the two blanks alone for a row without a level number.
std::string AddNormsCaption(const ui::Grid& sheet, int row);

void cdtjx_Click(core::QfroadApp& app);
void cdtjxm_Click(core::QfroadApp& app);
// Hides the adder when the menu item is checked, else shows it modeless and topmost without an
// owner; the check mark follows. The adder's part binds Command::frmxmtj to it.
void menutjxmj_Click(core::QfroadApp& app, ui::Form& adder);

// Binds cdtjx, cdtjxm, their pop-up twins and menutjxmj (which runs Command::frmxmtj).
void BindItemAddingCommands(core::QfroadApp& app);

}  // namespace sheet

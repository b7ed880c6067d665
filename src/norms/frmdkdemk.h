// norms/frmdkdemk.h — "打开定额模块": puts the ticked norms of a norm module (a .txt file of the
// module folder) below the sheet's current row as norm rows with the chosen fee class. No Qt.
//
//   +- 选择定额模块 -------------------------------------+
//   | 定额模块 [Combo1 module files (*.txt)          v]  |
//   +----------------------------------------------------+
//   VSFlexGrid1: 定额号 | 细目名称 | 数量 | 单位 | 定额名 | 选择 (tick)
//   本模块采用的费率 [Combo2 fee class v]      [确定] [关闭]
//
// Only the names (column 1) and the ticks (column 5) may be edited.
#pragma once

#include <string_view>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace core {
class QfroadApp;
}

namespace norms {

inline constexpr std::string_view kInsertionOpenFailed = "在启动打开定额模块时出错，请再试试。";
inline constexpr std::string_view kModuleChoiceFailed = "在选择定额模块时出错，请检查数据后再试试。";
inline constexpr std::string_view kModuleInsertFailed = "在将定额模块添加到主表格时出错，请再试试。";
inline constexpr std::string_view kInsertInTreeForm = "请转换到表格状态下插入行。";

// The columns of the module grid.
enum ModuleGridColumn : int { ModNormNo = 0, ModName, ModUnitSize, ModUnit, ModBook, ModTick, ModuleGridCols };

class frmdkdemk : public ui::Form {
public:
    explicit frmdkdemk(core::QfroadApp& app);
    ~frmdkdemk() override;

    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label1{Frame1, "Label1"};
    ui::ComboBox Combo1{Frame1, "Combo1"};
    ui::Grid VSFlexGrid1{*this, "VSFlexGrid1"};
    ui::FileListBox File1{*this, "File1"};
    ui::Label Label2{*this, "Label2"};
    ui::ComboBox Combo2{*this, "Combo2"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};

    void Form_Load();
    void Form_KeyDown(int& keyCode, int shift);
    void Combo1_Click();
    void VSFlexGrid1_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);
    void VSFlexGrid1_Click();
    void Command1_Click();  // 确定
    void Command2_Click();  // 关闭

private:
    core::QfroadApp& app_;

    void FollowEditableColumn();
};

// Shows the dialog modally with the main window as owner (bound to Command::frmdkdemk).
void ShowModuleInsertion(core::QfroadApp& app);

}  // namespace norms

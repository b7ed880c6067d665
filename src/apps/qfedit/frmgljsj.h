// apps/qfedit/frmgljsj.h — "工料机数据": one record of a resource list (code, name, unit, base
// price) or of a machine-shift table (fixed cost and the quantities of the eight variable-cost
// resources). 确定 writes the composed line into the row's "修改后数据" cell, or clears it when the
// record is back to what was read. No Qt.
//
//   resource mode                         machine-shift mode
//   +工料机名称------------------+        +机械台班数据------------------------+
//   | 工料机代号 [Text1]         |        | VSFlexGrid1: 代号 | 名称 | 单位 | 数量 |
//   | 工料机名称 [Text2]         |        |  row 1 the machine, rows 2-9 3, 264, |
//   | 工料机单位 [Text3]         |        |  265, 263, 266, 267, 268, 269        |
//   | 工料机基价 [Text4]         |        +------------------------------------+
//   Label5 本数据未修改/本数据已修改          [确定] [恢复] [取消]
//
// A machine line's pairs of other resources, and its fields after the twentieth, are kept behind
// the eight pairs as they were read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace qfedit {

class EditApp;

inline constexpr std::string_view kRecordUnchanged = "本数据未修改";
inline constexpr std::string_view kRecordChanged = "本数据已修改";
// The composition rows 2 to 9 of a machine shift, in their fixed order.
inline constexpr int kMachineResources[] = {3, 264, 265, 263, 266, 267, 268, 269};
enum MachineColumn : int { MachCode = 0, MachName, MachUnit, MachQuantity, MachineCols };

class frmgljsj : public ui::Form {
public:
    explicit frmgljsj(EditApp& app);

    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label1{Frame1, "Label1"};
    ui::TextBox Text1{Frame1, "Text1"};
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text2{Frame1, "Text2"};
    ui::Label Label3{Frame1, "Label3"};
    ui::TextBox Text3{Frame1, "Text3"};
    ui::Label Label4{Frame1, "Label4"};
    ui::TextBox Text4{Frame1, "Text4"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::Grid VSFlexGrid1{Frame2, "VSFlexGrid1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command3{*this, "Command3"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::Label Label5{*this, "Label5"};

    void Form_Load();
    void Form_KeyPress(int& keyAscii);
    void Command1_Click();  // 确定
    void Command3_Click();  // 恢复
    void Command2_Click();  // 取消

private:
    EditApp& app_;
    bool machineMode_ = false;
    // What the grid cannot show of the machine line: other pairs and the fields after the 20th.
    std::string carried_;

    void ShowAsRead();
    void FillMachineQuantities(const std::string& line);
    void ShowEditState(bool edited);
    void FollowQuantityColumn();
    void ComposeResource();
    void ComposeMachine();
    void SetEditedRecord(const std::string& record);
};

// The editor on the row CurrentDataRow, modally, owned by the main window.
void ShowResourceEditor(EditApp& app);

}  // namespace qfedit

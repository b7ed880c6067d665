// apps/qfedit/frmhntsj.h — "混凝土砂浆配合比": one mix of the mix table, its name and its materials
// (code and quantity per cubic metre). 确定 writes the mix's whole line into the row's "修改后数据"
// cell; 恢复 clears it. No Qt.
//
//   代号 [Text1 locked]   名称 [Text2]   单位 [Text3]
//   VSFlexGrid1: 序号 | 代号 | 材料名称 | 单位 | 基价 | 数量
//   [恢复] [添加行] [删除行]                    [确定] [取消]
#pragma once

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace qfedit {

class EditApp;

enum MixColumn : int { MixNo = 0, MixCode, MixName, MixUnit, MixPrice, MixQuantity, MixCols };

class frmhntsj : public ui::Form {
public:
    explicit frmhntsj(EditApp& app);

    ui::Label Label1{*this, "Label1"};
    ui::TextBox Text1{*this, "Text1"};
    ui::Label Label2{*this, "Label2"};
    ui::TextBox Text2{*this, "Text2"};
    ui::Label Label3{*this, "Label3"};
    ui::TextBox Text3{*this, "Text3"};
    ui::Grid VSFlexGrid1{*this, "VSFlexGrid1"};
    ui::CommandButton Command3{*this, "Command3"};
    ui::CommandButton Command4{*this, "Command4"};
    ui::CommandButton Command5{*this, "Command5"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};

    void Form_Load();
    void Form_KeyPress(int& keyAscii);
    void Command1_Click();  // 确定
    void Command2_Click();  // 取消
    void Command3_Click();  // 恢复
    void Command4_Click();  // 添加行
    void Command5_Click();  // 删除行
    void VSFlexGrid1_AfterEdit(int row, int col);

private:
    EditApp& app_;

    void FillMaterial(int row, int code);
    void Renumber();
};

// The editor on the row CurrentDataRow, modally, owned by the main window.
void ShowMixEditor(EditApp& app);

}  // namespace qfedit

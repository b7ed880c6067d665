// reports/frmdjchxsh.h — "单价乘系数  （不保存）": the unit prices of 附01 multiplied by one coefficient
// a chapter, in the report grid only; 确定 recomputes the bill (B1ydbh). Modal over the report
// window, which "单价×系数" (Command9) opens. No Qt.
//
//   +- 单价乘系数  （不保存） ------------------------+
//   |  章号 | 章名称                  | 系数 | (章判断) |
//   |  第100章 总则                      1            |
//   |  ...                                            |
//   |  [Text1   ]   如需恢复，只要重新选择     [确定]  |
//   |  [Text2   ]   一次工程量清单报表即可。   [取消]  |
//   +-------------------------------------------------+
//   Text1 the total wanted, Text2 (locked) the chapter total beside "第100至700章合计".
#pragma once

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace core {
class QfroadApp;
}

namespace reports {

class frmdywj;

class frmdjchxsh : public ui::Form {
public:
    frmdjchxsh(core::QfroadApp& app, frmdywj& owner);

    // Columns 0 章号, 1 章名称, 2 系数, 3 章判断 (hidden: the chapter row's page marker).
    ui::Grid VSFlexGrid1{*this, "VSFlexGrid1"};
    ui::TextBox Text1{*this, "Text1"};
    ui::TextBox Text2{*this, "Text2"};
    ui::Label Label1{*this, "Label1"};
    ui::CommandButton Command1{*this, "Command1"};  // 确定
    ui::CommandButton Command2{*this, "Command2"};  // 取消

    void Form_Load();
    void Form_KeyPress(int& keyAscii);
    void Text1_Change();
    void Command1_Click();
    void Command2_Click();

private:
    core::QfroadApp& app_;
    frmdywj& owner_;
};

// Shows the dialog modally over the report window.
void ShowUnitPriceFactors(frmdywj& window);

}  // namespace reports

// apps/qfedit/frmsjchz.h — "数据查找": the first cell of the data grid, column by column from row 1,
// whose text, blanks around it aside, is the text typed; it becomes the grid's current cell. No Qt.
//
//   请输入查找的数据 [Text1                ]   [开始] [取消]
#pragma once

#include <string_view>

#include "ui/controls.h"
#include "ui/form.h"

namespace qfedit {

class EditApp;

inline constexpr std::string_view kNothingFound = "没有找到您需要的数据，请再试试。";

class frmsjchz : public ui::Form {
public:
    explicit frmsjchz(EditApp& app);

    ui::Label Label1{*this, "Label1"};
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};

    void Form_KeyPress(int& keyAscii);
    void Command1_Click();  // 开始
    void Command2_Click();  // 取消

private:
    EditApp& app_;
};

// Shows the dialog modally with the main window as owner (the toolbar's 查找).
void ShowDataFind(EditApp& app);

}  // namespace qfedit

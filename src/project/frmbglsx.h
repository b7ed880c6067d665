// project/frmbglsx.h — the column dialog "列属性": which columns of the project sheet are shown
// (a hidden column has the width 0, a shown one its standard width) and the switch
// 分项取费时显示费率数据 (ticked while FeeRateDisplay is 0). Nothing reaches the sheet before 确定.
// Each entry keeps the index of its column, so two columns with the same head follow their own
// entries. No Qt.
//
//   +----------------------------+
//   | [x] 项  [x] 目 ...          |   one entry per offered column, in column order
//   +----------------------------+
//   [x] 分项取费时显示费率数据 [全选][默认值][确定]
#pragma once

#include <string_view>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/types.h"

namespace core {
class QfroadApp;
}

namespace project {

inline constexpr std::string_view kColumnDialogCaption = "列属性";

// Whether the dialog offers sheet column col (given its head text), and the width 确定 gives it
// when ticked (0 for a column never offered).
bool ColumnOffered(int col, std::string_view head);
ui::Twips StandardColumnWidth(int col);

class frmbglsx : public ui::Form {
public:
    explicit frmbglsx(core::QfroadApp& app);

    ui::ListBox List1{*this, "List1"};
    ui::CheckBox Check1{*this, "Check1"};
    ui::CommandButton Command3{*this, "Command3"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::CommandButton Command1{*this, "Command1"};

    void Form_Load();
    void Form_KeyPress(int& keyAscii);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

private:
    core::QfroadApp& app_;
};

// Opens the dialog modally over the main window (bound to Command::frmbglsx).
void ShowColumnDialog(core::QfroadApp& app);

}  // namespace project

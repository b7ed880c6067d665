// project/frmbjjd.h — "编辑节点": one sheet row (CurrentRow) edited in a small modal dialog: its
// level numbers, name, unit, quantity and remark, and on a norm row its fee class with the
// composite rates and the six fee switches. No Qt.
//
//   +- 编辑节点 ---------------------------------+
//   | 项号 [Text1(0)]   目号 [Text1(1)]   节号 [Text1(2)] |
//   | 名称 [Text1(3)                          ]  |
//   | 定额号 [Text1(4)]  Label2 (1000m3  预算)   |
//   | 单位 [Text1(5)|Combo2 units          v]    |
//   | 数量 [Text1(6)]  费率号 [Combo1        v]  |
//   | +- 费率数据: six fee switches ----------+  |
//   | +- 备注 [Text1(7)] ---------------------+  |
//   |                          [确定] [取消]     |
//   +--------------------------------------------+
#pragma once

#include <span>
#include <string_view>

#include "ui/controls.h"
#include "ui/form.h"

namespace core {
class QfroadApp;
}

namespace project {

inline constexpr std::string_view kNodeEditorCaption = "编辑节点";
inline constexpr std::string_view kNodeEditorLoadFailed = "在启动节点编辑窗体时出错，请再试试。";
inline constexpr std::string_view kNodeEditorSaveFailed = "在保存数据文件时出错，请再试试。";
inline constexpr std::string_view kNormNoReadOnly = "定额号不能进行编辑";

class frmbjjd : public ui::Form {
public:
    explicit frmbjjd(core::QfroadApp& app);

    ui::Label Label1_0{*this, "Label1", 0};
    ui::Label Label1_1{*this, "Label1", 1};
    ui::Label Label1_2{*this, "Label1", 2};
    ui::Label Label1_3{*this, "Label1", 3};
    ui::Label Label1_4{*this, "Label1", 4};
    ui::Label Label1_5{*this, "Label1", 5};
    ui::Label Label1_6{*this, "Label1", 6};
    ui::Label Label1_7{*this, "Label1", 7};
    ui::TextBox Text1_0{*this, "Text1", 0};
    ui::TextBox Text1_1{*this, "Text1", 1};
    ui::TextBox Text1_2{*this, "Text1", 2};
    ui::TextBox Text1_3{*this, "Text1", 3};
    ui::TextBox Text1_4{*this, "Text1", 4};
    ui::Label Label2{*this, "Label2"};
    ui::ComboBox Combo2{*this, "Combo2"};
    ui::TextBox Text1_5{*this, "Text1", 5};
    ui::TextBox Text1_6{*this, "Text1", 6};
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::CheckBox Check1{Frame1, "Check1"};
    ui::CheckBox Check2{Frame1, "Check2"};
    ui::CheckBox Check3{Frame1, "Check3"};
    ui::CheckBox Check4{Frame1, "Check4"};
    ui::CheckBox Check5{Frame1, "Check5"};
    ui::CheckBox Check6{Frame1, "Check6"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::TextBox Text1_7{Frame2, "Text1", 7};
    ui::CommandButton Command1{*this, "Command1"};  // 确定
    ui::CommandButton Command2{*this, "Command2"};  // 取消

    // The control arrays by index.
    ui::Label& Label1(int i);
    ui::TextBox& Text1(int i);
    ui::CheckBox& Check(int i);  // 1 to 6

    void Form_Load();
    void Form_KeyPress(int& keyAscii);
    void Combo2_Change();
    void Combo2_Click();
    void Command1_Click();  // 确定
    void Command2_Click();  // 取消

private:
    core::QfroadApp& app_;
};

// The 34 units of Combo2, in the list's order.
std::span<const std::string_view> NodeEditorUnits();

// Binds Command::frmbjjd: the dialog over CurrentRow, modal over the main window.
void BindNodeEditor(core::QfroadApp& app);

}  // namespace project

// project/frmcolor.h — the display options window "表格属性": the level and grid colours, the
// fonts and heights of the sheet, the name alignments, the picture behind the cells, decimals,
// locked rows, fixed columns and the working switches, with the named display schemes of the
// settings file. The colours, alignments, picture path and usage level change at once; the rest
// waits in the controls until 确定 applies everything to the sheet. No Qt.
//
//   +-[字体行高][颜色][对齐][图片][数值]-------------+
//   | 表头字体 [表头字体 ] [..]  ( ) 本软件使用熟练者  |
//   | 表格字体 [表格字体 ] [..]  (o) 本软件使用一般者  |
//   | 表头行高 [345 ]^v          方案 [默认方案   v]   |
//   | 表格行高 [300 ]^v               [      ] [保存]  |
//   +--------------------------------------------------+
//   [默认值]                              [确定] [取消]
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/tab_control.h"
#include "ui/types.h"

namespace core {
class QfroadApp;
}

namespace project {

inline constexpr std::string_view kDisplayOptionsCaption = "表格属性";
inline constexpr std::string_view kApplyDisplayFailed = "在设置表格的颜色、对齐方式时出错，请再试试。";
inline constexpr std::string_view kSaveSchemeFailed = "在保存表格属性时出错，请再试试。";
inline constexpr std::string_view kSchemeNameMissing = "请在方案名称中输入必须的名称";
inline constexpr std::string_view kSchemeNameTaken = "方案名称现存的方案名相同，请修改。";
inline constexpr std::string_view kSchemeNameComma = "方案名称中不能有逗号，请修改。";
inline constexpr std::string_view kPictureFilter = "图片(*.jpg;*.bmp)|*.jpg;*.bmp|所有文件(*.*)|*.*";
// The fixed-cell styles in the order of the grid's values 0 to 13.
extern const std::string_view kFixedCellStyles[14];

class frmcolor : public ui::Form {
public:
    explicit frmcolor(core::QfroadApp& app);

    ui::SSTab SSTab1{*this, "SSTab1"};
    // 字体行高
    ui::Frame Frame1{SSTab1.Page(0), "Frame1"};
    ui::Label Label1{Frame1, "Label1"};
    ui::TextBox Text1{Frame1, "Text1"};
    ui::CommandButton Command2{Frame1, "Command2"};
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text2{Frame1, "Text2"};
    ui::CommandButton Command8{Frame1, "Command8"};
    ui::Label Label3{Frame1, "Label3"};
    ui::TextBox Text3{Frame1, "Text3"};
    ui::UpDown UpDown1{Frame1, "UpDown1"};
    ui::Label Label4{Frame1, "Label4"};
    ui::TextBox Text4{Frame1, "Text4"};
    ui::UpDown UpDown2{Frame1, "UpDown2"};
    ui::Frame Frame2{SSTab1.Page(0), "Frame2"};
    ui::OptionButton Option1{Frame2, "Option1"};
    ui::OptionButton Option2{Frame2, "Option2"};
    ui::Frame Frame3{SSTab1.Page(0), "Frame3"};
    ui::ComboBox Combo1{Frame3, "Combo1"};
    ui::TextBox Text5{Frame3, "Text5"};
    ui::CommandButton Command13{Frame3, "Command13"};
    // 颜色
    ui::Frame Frame4{SSTab1.Page(1), "Frame4"};
    ui::Label Label5{Frame4, "Label5"};
    ui::PictureBox Picture1{Frame4, "Picture1"};
    ui::CommandButton Command4{Frame4, "Command4"};
    ui::Label Label6{Frame4, "Label6"};
    ui::PictureBox Picture2{Frame4, "Picture2"};
    ui::CommandButton Command5{Frame4, "Command5"};
    ui::Label Label7{Frame4, "Label7"};
    ui::PictureBox Picture3{Frame4, "Picture3"};
    ui::CommandButton Command6{Frame4, "Command6"};
    ui::Label Label8{Frame4, "Label8"};
    ui::PictureBox Picture4{Frame4, "Picture4"};
    ui::CommandButton Command7{Frame4, "Command7"};
    ui::Frame Frame5{SSTab1.Page(1), "Frame5"};
    ui::Label Label9{Frame5, "Label9"};
    ui::PictureBox Picture5{Frame5, "Picture5"};
    ui::CommandButton Command10{Frame5, "Command10"};
    ui::Label Label10{Frame5, "Label10"};
    ui::PictureBox Picture6{Frame5, "Picture6"};
    ui::CommandButton Command11{Frame5, "Command11"};
    ui::Label Label11{Frame5, "Label11"};
    ui::PictureBox Picture7{Frame5, "Picture7"};
    ui::CommandButton Command12{Frame5, "Command12"};
    // 对齐
    ui::Frame Frame6{SSTab1.Page(2), "Frame6"};
    ui::Label Label12{Frame6, "Label12"};
    ui::ComboBox Combo2{Frame6, "Combo2"};
    ui::Label Label13{Frame6, "Label13"};
    ui::ComboBox Combo3{Frame6, "Combo3"};
    ui::Label Label14{Frame6, "Label14"};
    ui::ComboBox Combo4{Frame6, "Combo4"};
    ui::Label Label15{Frame6, "Label15"};
    ui::ComboBox Combo5{Frame6, "Combo5"};
    // 图片
    ui::Label Label16{SSTab1.Page(3), "Label16"};
    ui::TextBox Text6{SSTab1.Page(3), "Text6"};
    ui::CommandButton Command14{SSTab1.Page(3), "Command14"};
    ui::PictureBox Picture8{SSTab1.Page(3), "Picture8"};
    // 数值
    ui::Frame Frame7{SSTab1.Page(4), "Frame7"};
    ui::Label Label17{Frame7, "Label17"};
    ui::ComboBox Combo9{Frame7, "Combo9"};
    ui::Label Label18{Frame7, "Label18"};
    ui::ComboBox Combo7{Frame7, "Combo7"};
    ui::Label Label19{Frame7, "Label19"};
    ui::ComboBox Combo8{Frame7, "Combo8"};
    ui::Frame Frame8{SSTab1.Page(4), "Frame8"};
    ui::Label Label20{Frame8, "Label20"};
    ui::ComboBox Combo10{Frame8, "Combo10"};
    ui::Label Label21{Frame8, "Label21"};
    ui::ComboBox Combo6{Frame8, "Combo6"};
    ui::CheckBox Check1{Frame8, "Check1"};
    ui::Label Label22{Frame8, "Label22"};
    ui::TextBox Text7{Frame8, "Text7"};
    ui::CheckBox Check2{Frame8, "Check2"};
    ui::CheckBox Check3{Frame8, "Check3"};
    ui::CheckBox Check5{Frame8, "Check5"};
    ui::CheckBox Check6{Frame8, "Check6"};

    ui::CommandButton Command3{*this, "Command3"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command9{*this, "Command9"};

    void Form_Load();
    void Form_KeyPress(int& keyAscii);
    void Combo1_Click();
    // Combo2 to Combo5: the alignment of level 1 to 4.
    void AlignCombo_Click(int level);
    // Command4 to Command7 (levels 1 to 4) and Command10 to Command12 (grid colours 5 to 7).
    void ColourButton_Click(int slot);
    void Command2_Click();
    void Command8_Click();
    void Command14_Click();
    void Option1_Click();
    void Option2_Click();
    void Text7_Change();
    void Command13_Click();
    void Command3_Click();
    void Command1_Click();
    void Command9_Click();

private:
    core::QfroadApp& app_;
    bool loading_ = false;
    ui::Colour lastColour_ = 0;
    ui::Font lastFont_;

    ui::PictureBox& ColourBox(int slot);
    ui::ComboBox& AlignCombo(int level);
    void SetColourSlot(int slot, std::int32_t colour);
    void ShowAlignment(int level, std::int16_t align);
    void ApplySchemeLine(std::string_view line);
    void PickSampleFont(ui::TextBox& sample);
    void ApplyToSheet();
};

// Opens the window modally over the main window (bound to Command::frmcolor).
void ShowDisplayOptions(core::QfroadApp& app);

}  // namespace project

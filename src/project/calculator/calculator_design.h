// project/calculator/calculator_design.h — the window both expression calculators are built as, the
// main program's and the fee program's: the caption, the note over the expression box, the
// expression box, the result box, the decimals chooser and 确定 and 取消. Each calculator's form
// declares these controls under the same names (the main program's has 清除 more) and hands in
// where its look differs. Depends on ui only.
//
//   +- 表达式计算器 ------------------------------------+
//   | 数值由表达式计算得到，请在下面编辑框内严格按照...  |
//   | [Text1: the expression                         ]  |
//   | Label1: what an expression may use                |
//   |              计算结果：[ Text2            ]        |
//   |              保留位数：[Combo1 v] [确定] [取消]    |
//   +---------------------------------------------------+
#pragma once

#include <string>
#include <string_view>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/types.h"

namespace project {

inline constexpr std::string_view kCalculatorCaption = "表达式计算器";

// Where the two calculators differ in their designed look.
struct CalculatorLook {
    ui::StartUpPosition start;
    ui::Rect usageBox;        // Label1
    const char* usage;        // Label1's text: the operators and functions an expression may use
    ui::Twips resultLabelTop; // 计算结果：
    ui::Twips resultTop;      // Text2
    ui::Twips buttonsTop;     // 确定 and 取消; 保留位数： 100 lower, Combo1 40 lower
};

// The designed look: a fixed dialog of 390 by 260 pixels; the note over the expression box and the
// usage note take two lines in the Chinese font.
template <class Calculator>
void DesignCalculator(Calculator& c, const CalculatorLook& look) {
    c.SetCaption(std::string(kCalculatorCaption));
    c.SetBorder(ui::BorderStyle::FixedDialog);
    c.SetMinButton(false);
    c.SetMaxButton(false);
    c.SetShowInTaskbar(false);
    c.SetKeyPreview(true);
    c.SetStartPosition(look.start);
    c.Move(0, 0, ui::TwipsFromPixels(390), ui::TwipsFromPixels(260));

    c.Label3.Move(165, 120, 5415, 540);
    c.Label3.SetCaption("数值由表达式计算得到，请在下面编辑框内严格按照算术(或函数)表达式的规则输入计算式：");
    c.Label3.SetWordWrap(true);
    c.Text1.Move(160, 660, 5415, 1275);
    c.Text1.SetMultiLine(true);
    c.Text1.SetScrollBars(ui::ScrollBarsKind::Vertical);
    c.Label1.Move(look.usageBox.left, look.usageBox.top, look.usageBox.width, look.usageBox.height);
    c.Label1.SetCaption(look.usage);
    c.Label1.SetWordWrap(true);
    c.Label2.Move(1560, look.resultLabelTop, 975, 255);
    c.Label2.SetCaption("计算结果：");
    c.Text2.Move(2520, look.resultTop, 3015, 270);
    c.Text2.SetLocked(true);
    c.Text2.SetAlignment(ui::TextAlign::Center);
    c.Text2.SetBackColor(0x00E0E0E0);
    c.Label4.Move(1560, look.buttonsTop + 100, 975, 255);
    c.Label4.SetCaption("保留位数：");
    c.Combo1.Move(2520, look.buttonsTop + 40, 855, 300);
    c.Combo1.SetStyle(ui::ComboStyle::DropdownCombo);
    c.Command1.Move(3480, look.buttonsTop, 975, 375);
    c.Command1.SetCaption("确定");
    c.Command3.Move(4560, look.buttonsTop, 975, 375);
    c.Command3.SetCaption("取消");
}

}  // namespace project

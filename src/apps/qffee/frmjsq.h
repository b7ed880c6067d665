// apps/qffee/frmjsq.h — "表达式计算器" of the fee program: an expression typed for the sheet's
// current cell, its value shown as it is typed and rounded to the chosen decimals, and on 确定 the
// value written into the cell and the sheet recomputed from it. The expressions are computed by
// the shared Evaluator, whose result text goes straight into the result box; the window is drawn
// from the calculators' shared design. No Qt.
//
//   +- 表达式计算器  <item name> -----------------------+
//   | 数值由表达式计算得到，请在下面编辑框内严格按照...  |
//   | [Text1: the expression                         ]  |
//   | 表达式中允许使用+ - * / ^ () 及 sin cos ...       |
//   |              计算结果：[ Text2            ]        |
//   |              保留位数：[Combo1 v] [确定] [取消]    |
//   +---------------------------------------------------+
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "project/calculator/calculator_design.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace calc {
class Evaluator;
}

namespace qffee {

class FeeApp;

inline constexpr std::string_view kCalculatorWriteFailed = "在给相应的项目赋予数量时出错，请再试试。";  // 信息提示

// The factor of a decimals choice ("0位" 1 … "4位" 10000); 0 for "任意" and any other text, which
// leave the value unrounded.
double DecimalsFactor(std::string_view choice);
// The shown value: Int(v × f + 0.5) / f as number text (no 0 before the point), unrounded for f 0.
std::string RoundedResultText(double v, double factor);

class frmjsq : public ui::Form {
public:
    explicit frmjsq(FeeApp& app);
    ~frmjsq() override;

    ui::Label Label3{*this, "Label3"};
    ui::TextBox Text1{*this, "Text1"};
    ui::Label Label1{*this, "Label1"};
    ui::Label Label2{*this, "Label2"};
    ui::TextBox Text2{*this, "Text2"};
    ui::Label Label4{*this, "Label4"};
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::CommandButton Command1{*this, "Command1"};  // 确定
    ui::CommandButton Command3{*this, "Command3"};  // 取消

    void Form_Load();
    void Form_KeyPress(int& keyAscii);
    void Text1_Change();
    void Combo1_Click();
    void Command1_Click();
    void Command3_Click();

private:
    FeeApp& app_;
    std::unique_ptr<calc::Evaluator> evaluator_;  // made at the first evaluation
    // Whether the result box holds a value of the expression as it stands (no error of any kind).
    bool valueShown_ = false;

    void Evaluate();
};

// munjsq: the calculator on the sheet's current cell, modal over the main window.
void ShowFeeCalculator(FeeApp& app);

}  // namespace qffee

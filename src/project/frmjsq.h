// project/frmjsq.h — the expression calculator "表达式计算器": a topmost tool window beside the
// project sheet that edits the quantity formula of one row. The estimator types an expression or
// clicks sheet cells into it (the sheet inserts "[RowId,column]" while CalcPickMode is 8); every
// change is evaluated at once with the rounding chosen, and 确定 stores "expression: n位" in
// QuantityFormula and the rounded result in Quantity of the row the window was opened for. No Qt.
//
//   +- 表达式计算器  <row name> ------------------------+
//   | 数值由表达式计算得到，请在下面编辑框内严格按照...  |
//   | +-----------------------------------------------+ |
//   | | Text1: the formula                            | |
//   | +-----------------------------------------------+ |
//   | 表达式中允许使用+ - * / ^ () 及 sin cos ...       |
//   |              计算结果：[ Text2            ]        |
//   | [清除]       保留位数：[Combo1 v] [确定] [取消]    |
//   +---------------------------------------------------+
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "project/calculator/calculator_design.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace core {
class QfroadApp;
}
namespace calc {
class Evaluator;
}

namespace project {

// 确定 and 清除 (information icon, title "信息提示").
inline constexpr std::string_view kCalculatorWriteFailed = "在给相应的项目赋予数量时出错，请再试试。";
// Text2 for a formula naming a RowId that no row carries.
inline constexpr std::string_view kInvalidCellReference = "无效的单元格引用";

// The two parts of a stored formula "expr: n位": cut at the first ":" when it stands before the
// last character (the rounding then trimmed); otherwise the whole text is the expression and the
// rounding is empty.
struct StoredFormula {
    std::string expression;
    std::string rounding;
};
StoredFormula SplitStoredFormula(const std::string& stored);

// The calculator's result text of v: "任意" unrounded, else Int(v·m + 0.50000001)/m with m from
// the number at the start of the rounding (0 → 1 … 4 → 10000, 5 or more → 100000); a "0" before
// values between 0 and 1. Empty when the rounding names no factor (negative, a fraction below 5).
std::string CalculatorResultText(double v, const std::string& rounding);

class frmjsq : public ui::Form {
public:
    explicit frmjsq(core::QfroadApp& app);
    ~frmjsq() override;

    ui::Label Label3{*this, "Label3"};
    ui::TextBox Text1{*this, "Text1"};
    ui::Label Label1{*this, "Label1"};
    ui::Label Label2{*this, "Label2"};
    ui::TextBox Text2{*this, "Text2"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::Label Label4{*this, "Label4"};
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command3{*this, "Command3"};

    // The sheet row the window was loaded for; every read and write addresses it.
    int CalculatorRow() const { return row_; }

    void Form_Load();
    void Text1_Change();
    void Combo1_Click();
    void Command1_Click();  // 确定
    void Command2_Click();  // 清除
    void Command3_Click();  // 取消
    void Form_KeyPress(int& keyAscii);
    void Form_Unload();

private:
    core::QfroadApp& app_;
    int row_ = 0;
    std::unique_ptr<calc::Evaluator> evaluator_;  // created at the first evaluation

    void Place();
    void Evaluate();
    void ShowResult();
    void MarkFormula();
    void UnmarkFormula();
    void LeaveRow();  // the cancel steps: marks off, current cell back, border removed
};

// The commands cdjsq_Click / frmjsq: the one calculator, loaded on its first showing; showing it
// while it is open only brings it forward, still for its row.
void BindCalculator(core::QfroadApp& app);

}  // namespace project

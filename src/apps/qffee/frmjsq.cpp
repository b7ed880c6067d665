#include "apps/qffee/frmjsq.h"

#include <cmath>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/fee_calc.h"
#include "apps/qffee/fee_sheet.h"
#include "apps/qffee/frmMain.h"
#include "base/number.h"
#include "base/text.h"
#include "calc/evaluator/evaluator.h"
#include "ui/dialog_keys.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace qffee {

namespace {

constexpr const char* kChoices[] = {"0位", "1位", "2位", "3位", "4位", "任意"};

}  // namespace

double DecimalsFactor(std::string_view choice) {
    constexpr double kFactors[] = {1, 10, 100, 1000, 10000};
    for (int k = 0; k < 5; ++k)
        if (choice == kChoices[k]) return kFactors[k];
    return 0;
}

std::string RoundedResultText(double v, double factor) {
    if (factor == 0) return base::ShortNumber(v);
    return base::ShortNumber(std::floor(v * factor + 0.5) / factor);
}

frmjsq::frmjsq(FeeApp& app) : ui::Form("frmjsq"), app_(app) {
    SetCaption(std::string(kCalculatorCaption));
    MakeDialog();
    SetStartPosition(ui::StartUpPosition::CenterScreen);
    Move(0, 0, 5850, 3900);

    // The notes take two lines in the Chinese font.
    Label3.Move(165, 120, 5415, 540);
    Label3.SetCaption("数值由表达式计算得到，请在下面编辑框内严格按照算术(或函数)表达式的规则输入计算式：");
    Label3.SetWordWrap(true);
    Text1.Move(160, 660, 5415, 1275);
    Text1.SetMultiLine(true);
    Text1.SetScrollBars(ui::ScrollBarsKind::Vertical);
    Label1.Move(165, 2040, 5415, 540);
    Label1.SetCaption("表达式中允许使用+ - * / ^ () 及 sin cos tan abs log sqr sec cosec arcsin arccos atn ");
    Label1.SetWordWrap(true);
    Label2.Move(1560, 2640, 975, 255);
    Label2.SetCaption("计算结果：");
    Text2.Move(2520, 2620, 3015, 270);
    Text2.SetLocked(true);
    Text2.SetAlignment(ui::TextAlign::Center);
    Text2.SetBackColor(0x00E0E0E0);
    Label4.Move(1560, 3080, 975, 255);
    Label4.SetCaption("保留位数：");
    Combo1.Move(2520, 3020, 855, 300);
    Combo1.SetStyle(ui::ComboStyle::DropdownCombo);
    Command1.Move(3480, 2980, 975, 375);
    Command1.SetCaption("确定");
    Command3.Move(4560, 2980, 975, 375);
    Command3.SetCaption("取消");

    Load = [this] { Form_Load(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Text1.Change = [this] { Text1_Change(); };
    Combo1.Click = [this] { Combo1_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command3.Click = [this] { Command3_Click(); };
}

frmjsq::~frmjsq() = default;

void frmjsq::Form_Load() {
    ui::trapSilently(app_.Ui(), [&] {
        Text1.SetText("");
        Text2.SetText("");
        const ui::Grid& sheet = app_.Sheet();
        const int row = sheet.Row();
        const int col = sheet.Col();
        SetCaption(std::string(kCalculatorCaption) + "  " + sheet.Text(row, ItemNameColumn));
        Combo1.Clear();
        for (const char* choice : kChoices) Combo1.AddItem(choice);
        Combo1.SetText("2位");
        const double value = base::LenientNumber(sheet.Text(row, col));
        if (value != 0) Text1.SetText(base::ShortNumber(value));
    });
}

void frmjsq::Evaluate() {
    if (!evaluator_)
        evaluator_ = std::make_unique<calc::Evaluator>([this](const std::string& result) { Text2.SetText(result); });
    const double value = evaluator_->Evaluate(Text1.Text(), false);
    valueShown_ = evaluator_->Error() == calc::Evaluator::NoError;
    // After an arithmetic failure the box is empty, so that no earlier value passes for this one.
    if (evaluator_->Error() == calc::Evaluator::ArithmeticError) Text2.SetText("");
    if (!valueShown_) return;
    const double factor = DecimalsFactor(Combo1.Text());
    if (factor != 0) Text2.SetText(RoundedResultText(value, factor));
}

void frmjsq::Text1_Change() {
    ui::trapSilently(app_.Ui(), [&] { Evaluate(); });
}

void frmjsq::Combo1_Click() {
    ui::trapSilently(app_.Ui(), [&] { Evaluate(); });
}

void frmjsq::Form_KeyPress(int& keyAscii) {
    ui::OkCancelKeys(keyAscii, [this] { Command1_Click(); }, [this] { Command3_Click(); });
}

void frmjsq::Command1_Click() {
    ui::trap(app_.Ui(), kCalculatorWriteFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        ui::Grid& sheet = app_.Sheet();
        const int row = sheet.Row();
        const int col = sheet.Col();
        // A body cell, not 序号; a rejected expression writes nothing rather than 0.
        if (!base::text::Trim(Text1.Text()).empty() && valueShown_ && row <= sheet.Rows() - 1 &&
            col <= sheet.Cols() - 1 && col >= 1 && row >= kHeadingRows)
            sheet.SetText(row, col, base::ZeroPointNumber(base::LenientNumber(Text2.Text())));
        subbjbgsj(app_);
        app_.State().FeeSheetModified = 1;
        UnloadForm();
    });
}

void frmjsq::Command3_Click() {
    ui::trapSilently(app_.Ui(), [&] { UnloadForm(); });
}

void ShowFeeCalculator(FeeApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        frmjsq calculator(app);
        app.Ui().ShowModal(calculator, &app.Main());
    });
}

}  // namespace qffee

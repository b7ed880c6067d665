/*
 * Evaluates the expression whenever its text or the decimals choice changes, and keeps the outcome
 * in the result box and in valueShown_. Confirming reads both, so the cell receives the number as
 * displayed, rounding included. Failures are trapped within the event that raised them, and the
 * form stays usable.
 */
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

// The first five stand at the index of their factor in DecimalsFactor, so a further decimals
// choice needs an entry in both arrays and a higher loop bound there.
constexpr const char* kChoices[] = {"0位", "1位", "2位", "3位", "4位", "任意"};

}  // namespace

double DecimalsFactor(std::string_view choice) {
    constexpr double kFactors[] = {1, 10, 100, 1000, 10000};
    for (int k = 0; k < 5; ++k)
        if (choice == kChoices[k]) return kFactors[k];
    return 0;
}

// With v 1.256 and factor 100, 125.6 + 0.5 is floored to 126 and gives 1.26. A half goes up, not
// away from zero: -2.5 with factor 1 gives -2.
std::string RoundedResultText(double v, double factor) {
    if (factor == 0) return base::ShortNumber(v);
    return base::ShortNumber(std::floor(v * factor + 0.5) / factor);
}

frmjsq::frmjsq(FeeApp& app) : ui::Form("frmjsq"), app_(app) {
    project::DesignCalculator(
        *this, {.start = ui::StartUpPosition::CenterScreen,
                .usageBox = {165, 2040, 5415, 540},
                .usage = "表达式中允许使用+ - * / ^ () 及 sin cos tan abs log sqr sec cosec arcsin arccos atn ",
                .resultLabelTop = 2640,
                .resultTop = 2620,
                .buttonsTop = 2980});

    Load = [this] { Form_Load(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Text1.Change = [this] { Text1_Change(); };
    Combo1.Click = [this] { Combo1_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command3.Click = [this] { Command3_Click(); };
}

// Defined here because the header only declares calc::Evaluator, and unique_ptr needs the complete
// type to delete it.
frmjsq::~frmjsq() = default;

void frmjsq::Form_Load() {
    ui::trapSilently(app_.Ui(), [&] {
        Text1.SetText("");
        Text2.SetText("");
        const ui::Grid& sheet = app_.Sheet();
        const int row = sheet.Row();
        const int col = sheet.Col();
        SetCaption(std::string(project::kCalculatorCaption) + "  " + sheet.Text(row, ItemNameColumn));
        Combo1.Clear();
        for (const char* choice : kChoices) Combo1.AddItem(choice);
        // Chosen before Text1 is filled, so that an evaluation started by the filling already
        // rounds to two decimals.
        Combo1.SetText("2位");
        // A cell that reads as 0 leaves the expression box empty.
        const double value = base::LenientNumber(sheet.Text(row, col));
        if (value != 0) Text1.SetText(base::ShortNumber(value));
    });
}

void frmjsq::Evaluate() {
    // The evaluator reports its result text through this callback, straight into Text2; the
    // rounding below then replaces that text.
    if (!evaluator_)
        evaluator_ = std::make_unique<calc::Evaluator>([this](const std::string& result) { Text2.SetText(result); });
    const double value = evaluator_->Evaluate(Text1.Text(), false);
    valueShown_ = evaluator_->Error() == calc::Evaluator::NoError;
    // After an arithmetic failure the box is empty, so that no earlier value passes for this one.
    if (evaluator_->Error() == calc::Evaluator::ArithmeticError) Text2.SetText("");
    if (!valueShown_) return;
    // For "任意" the factor is 0 and the evaluator's own text stays in the box.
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
        // Runs even when no cell was written. Closing comes last, so a failure in the steps before
        // it leaves the form open.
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
        // A new form for each call, so no expression or decimals choice carries over.
        frmjsq calculator(app);
        app.Ui().ShowModal(calculator, &app.Main());
    });
}

}  // namespace qffee

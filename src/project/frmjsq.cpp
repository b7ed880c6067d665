/*
 * Edits the quantity formula of one sheet row, evaluating it at each change. Form_Load fixes row_
 * and fills the boxes; a change of Text1 or Combo1 runs Evaluate, which leaves its outcome in the
 * shared EvalResultText, and then ShowResult, which rounds that into Text2. The marks on the sheet
 * go by CalcFormulaText, which has to be set before a mark or unmark call, while MarkedFormulaText
 * remembers the formula whose cells are marked. Command1 stores and Command3 discards, and both
 * take the marks off through LeaveRow before the form unloads.
 */
#include "project/frmjsq.h"

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/number.h"
#include "base/text.h"
#include "calc/evaluator/evaluator.h"
#include "calc/formula_refresh.h"
#include "calc/row_costing.h"
#include "core/commands.h"
#include "core/formula_references.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/quantity_formula_entry.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace project {

using core::QfroadApp;

namespace {

constexpr int kPickFlag = 8;
constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;
// Must stay spelled like the last entry of kRoundings; otherwise that choice would be read as a
// number of places.
constexpr std::string_view kAnyRounding = "任意";
constexpr const char* kRoundings[] = {"0位", "1位", "2位", "3位", "4位", "5位", "任意"};

bool Blank(const std::string& text) { return base::text::Trim(text).empty(); }

// "0" before a number text of a value between 0 and 1 (.25 → 0.25).
std::string WithLeadingZero(const std::string& text) {
    const double v = base::LenientNumber(text);
    // The test for a leading "." keeps "0.25" from becoming "00.25"; a negative fraction fails v >
    // 0 and stays as it is.
    if (v > 0 && v < 1 && !text.empty() && text[0] == '.') return "0" + text;
    return text;
}

}  // namespace

// For "3*4: 2位" the colon is at 3, so the parts are "3*4" and "2位". "3*4:" has nothing behind its
// colon and comes back whole, colon included.
StoredFormula SplitStoredFormula(const std::string& stored) {
    const std::size_t colon = stored.find(':');
    if (colon == std::string::npos || colon + 1 >= stored.size()) return {stored, {}};
    return {stored.substr(0, colon), base::text::Trim(stored.substr(colon + 1))};
}

// The surplus over 0.5 rescues halves that binary fractions put just below the half: 1.005 with
// "2位" gives m = 100 and a product of about 100.49999999999999, which the added 0.50000001 lifts
// over 101, so the result is 1.01. Since floor rounds downwards, -2.5 with "0位" becomes -2, not
// -3.
std::string CalculatorResultText(double v, const std::string& rounding) {
    if (base::text::Trim(rounding) == kAnyRounding) return WithLeadingZero(base::ShortNumber(v));
    const double n = base::LenientNumber(rounding);
    double m = 0;
    if (n >= 5) m = 100000;
    else if (n >= 0 && n == std::floor(n)) m = std::pow(10.0, n);
    if (m == 0) return {};
    return WithLeadingZero(base::ShortNumber(std::floor(v * m + 0.50000001) / m));
}

frmjsq::frmjsq(QfroadApp& app) : ui::Form("frmjsq"), app_(app) {
    DesignCalculator(*this,
                     {.start = ui::StartUpPosition::WindowsDefault,
                      .usageBox = {165, 2160, 5535, 540},
                      .usage = "表达式中允许使用+ - * / ^ () 及 sin cos tan abs log sqr int sec cosec arcsin arccos atn  最多9个变量。",
                      .resultLabelTop = 2760,
                      .resultTop = 2760,
                      .buttonsTop = 3120});
    Label1.SetTransparent(true);
    Command2.Move(120, 3120, 975, 375);
    Command2.SetCaption("清除");
    Command2.SetToolTipText("清除计算式");

    Load = [this] { Form_Load(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Unload = [this](bool&) { Form_Unload(); };
    Text1.Change = [this] { Text1_Change(); };
    Combo1.Click = [this] { Combo1_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
}

frmjsq::~frmjsq() = default;

// Puts the window beside the quantity row, so row_ must be set before the call. The upper limit of
// 450 is applied before the lower one taken from the sheet's top; where the two conflict, the
// lower limit wins and the window stays below that edge.
void frmjsq::Place() {
    const core::frmzhuct& main = app_.Main();
    const ui::Grid& sheet = main.VSFlexGrid1;
    const ui::Rect cell = sheet.CellRect(row_, sheet.Col());
    const int left = static_cast<int>(std::floor(cell.left / 13.0 + main.Left() / 14.1));
    double top = std::floor(cell.top / 13.0 + main.Top() / 15.0);
    if (top > 450) top = 450;
    if (top < sheet.Top() / 6.5) top = std::round(sheet.Top() / 6.5);
    Move(ui::TwipsFromPixels(left), ui::TwipsFromPixels(static_cast<int>(top)), ui::TwipsFromPixels(390),
         ui::TwipsFromPixels(260));
}

void frmjsq::Form_Load() {
    ui::trapSilently(app_.Ui(), [&] {
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        row_ = sheet.Row();
        Place();
        app_.State().identity.CurrentRow = row_;
        Text1.SetText("");
        Text2.SetText("");
        SetCaption(std::string(kCalculatorCaption) + "  " + sheet.Text(row_, core::RowName));
        Combo1.Clear();
        for (const char* rounding : kRoundings) Combo1.AddItem(rounding);
        Combo1.SetText("2位");
        const std::string& stored = sheet.Text(row_, core::QuantityFormula);
        if (!stored.empty()) {
            // The rounding goes into Combo1 before the expression goes into Text1, because the
            // change of Text1 evaluates at once and rounds by what Combo1 shows at that moment.
            const std::size_t colon = stored.find(':');
            if (colon != std::string::npos && colon + 1 < stored.size())
                Combo1.SetText(base::text::Trim(stored.substr(colon + 1)));
            Text1.SetText(SplitStoredFormula(stored).expression);
        } else {
            const double quantity = base::LenientNumber(sheet.Text(row_, core::Quantity));
            // A row with a quantity but no formula opens unrounded, so 12.3456 is not cut to two
            // places merely by opening the window. Without a quantity the unit decides: three
            // places for tonnes, two for the rest.
            if (quantity == 0) {
                const std::string unit = base::text::Trim(sheet.Text(row_, core::RowUnit));
                Combo1.SetText(unit == "t" || unit == "T" || unit == "吨" ? "3位" : "2位");
            } else {
                Combo1.SetText(std::string(kAnyRounding));
            }
            Text1.SetText(WithLeadingZero(sheet.Text(row_, core::Quantity)));
        }
        core::ModPubVar& state = app_.State();
        if (!Blank(Text1.Text())) {
            state.buffers.CalcFormulaText = base::text::Trim(Text1.Text());
            core::MarkReferencedCells(app_.Main().VSFlexGrid1, state);
        }
        state.buffers.MarkedFormulaText = base::text::Trim(Text1.Text());
        state.handOver.CalcPickMode = kPickFlag;
        // The main window receives plain pointers to this form and its Text1; Form_Unload empties
        // the entry again.
        app_.Main().PickTargets.Calculator = {this, &Text1, nullptr, true};
    });
}

void frmjsq::Text1_Change() {
    ui::trapSilently(app_.Ui(), [&] { Evaluate(); });
}

void frmjsq::Combo1_Click() {
    ui::trapSilently(app_.Ui(), [&] { Evaluate(); });
}

// Text1 keeps the formula as typed, references included. The resolving works on a copy in
// SplitText[1], which must be filled before ResolveCellReferences and is read by the evaluator
// after it. The caret is saved first and put back so that typing continues at the same place.
void frmjsq::Evaluate() {
    core::ModPubVar& state = app_.State();
    const int caret = Text1.SelStart();
    if (!Blank(Text1.Text())) {
        const std::string mapped = sheet::AsciiFormulaText(Text1.Text());
        if (mapped != Text1.Text()) {
            // The rewrite is a change of its own, evaluated and marked there.
            Text1.SetText(mapped);
            Text1.SetSelStart(caret);
            return;
        }
        state.split.SplitText[1] = Text1.Text();
        core::ResolveCellReferences(app_.Main().VSFlexGrid1, state);
        if (!evaluator_) evaluator_ = std::make_unique<calc::Evaluator>(calc::SheetEvaluator(state));
        evaluator_->Evaluate(state.split.SplitText[1], false);
        // A reference to a row that no longer stands would otherwise drop out of the sum unseen.
        if (state.buffers.ReferenceMissing == 1) state.buffers.EvalResultText = std::string(kInvalidCellReference);
        Text1.SetSelStart(caret);
    } else {
        // An empty result makes ShowResult clear Text2 and take the old marks off.
        state.buffers.EvalResultText.clear();
    }
    ShowResult();
}

void frmjsq::ShowResult() {
    core::ModPubVar& state = app_.State();
    const std::string& result = state.buffers.EvalResultText;
    const double v = base::LenientNumber(result);
    // Zero, an empty result and a message such as kInvalidCellReference come this way and are
    // shown unrounded.
    if (v == 0) {
        Text2.SetText(result);
    } else {
        const std::string rounded = CalculatorResultText(v, Combo1.Text());
        // A rounding that names no factor leaves the result and the marks as they were.
        if (rounded.empty()) return;
        Text2.SetText(rounded);
    }
    Text2.SetText(WithLeadingZero(Text2.Text()));
    // The old marks come off before the new formula is set, since UnmarkFormula overwrites
    // CalcFormulaText with the old one.
    UnmarkFormula();
    if (!Blank(Text1.Text())) {
        state.buffers.CalcFormulaText = base::text::Trim(Text1.Text());
        core::MarkReferencedCells(app_.Main().VSFlexGrid1, state);
    }
    state.buffers.MarkedFormulaText = base::text::Trim(Text1.Text());
}

// Works from the remembered formula, because Text1 may already hold a newer text whose references
// differ from the marked cells.
void frmjsq::UnmarkFormula() {
    core::ModPubVar& state = app_.State();
    if (Blank(state.buffers.MarkedFormulaText)) return;
    state.buffers.CalcFormulaText = state.buffers.MarkedFormulaText;
    core::UnmarkReferencedCells(app_.Main().VSFlexGrid1, state);
}

void frmjsq::LeaveRow() {
    core::ModPubVar& state = app_.State();
    ui::Grid& sheet = app_.Main().VSFlexGrid1;
    if (!Blank(Text1.Text())) {
        state.buffers.CalcFormulaText = base::text::Trim(Text1.Text());
        core::UnmarkReferencedCells(sheet, state);
    }
    // Text1 and MarkedFormulaText can differ, as when ShowResult returned early on a rounding
    // without a factor, so both are unmarked.
    UnmarkFormula();
    state.buffers.MarkedFormulaText.clear();
    // Row 0 and a row_ beyond the sheet's present end are left alone.
    if (row_ > 0 && row_ < sheet.Rows()) {
        sheet.Select(row_, core::Quantity);
        sheet.SetCellBorder(ui::CellRange(row_, core::Quantity), static_cast<ui::Colour>(state.display.GridLineColor), 0,
                            0, 0, 0, 0, 0);
    }
}

void frmjsq::Command1_Click() {
    const bool written = ui::trap(app_.Ui(), kCalculatorWriteFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        core::ModPubVar& state = app_.State();
        ui::Grid& sheet = app_.Main().VSFlexGrid1;
        state.identity.CurrentRow = row_;
        const std::string shown = base::text::Trim(Text2.Text());
        const double v = base::LenientNumber(shown);
        const bool formula = !Blank(Text1.Text());
        // A formula may come to zero: "5-5" shows "0" and is stored, with Quantity left empty. A
        // formula showing an error text is not valid and changes neither cell; with no formula and
        // no value only the stored formula is emptied.
        const bool valid = (formula && shown == "0") || v != 0;
        if (valid) {
            sheet.SetText(row_, core::Quantity, v == 0 ? std::string() : WithLeadingZero(base::ShortNumber(v)));
            sheet.SetText(row_, core::QuantityFormula, Text1.Text() + ": " + Combo1.Text());
        } else if (!formula) {
            sheet.SetText(row_, core::QuantityFormula, "");
        }
        LeaveRow();
        state.identity.ProjectModified = 1;
        state.handOver.CalcPickMode = 0;
        calc::Subsxjss(app_);
    });
    // After a failed write the window stays open with its entries, so the user can try again.
    if (written) UnloadForm();
}

void frmjsq::Command2_Click() {
    ui::trap(app_.Ui(), kCalculatorWriteFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        // Emptying Text1 runs Evaluate, which also removes the marks; the row's cells stay
        // untouched until 确定.
        Text1.SetText("");
        Text2.SetText("");
    });
}

void frmjsq::Command3_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        LeaveRow();
        app_.State().handOver.CalcPickMode = 0;
    });
    // Stands outside the trap, so cancelling closes the window even when LeaveRow fails.
    UnloadForm();
}

void frmjsq::Form_KeyPress(int& keyAscii) {
    if (keyAscii == kKeyEnter) {
        keyAscii = 0;  // the formula box takes no line break: Enter confirms
        app_.State().handOver.CalcPickMode = 0;
        Command1_Click();
    } else if (keyAscii == kKeyEscape) {
        keyAscii = 0;
        app_.State().handOver.CalcPickMode = 0;
        Command3_Click();
    }
}

void frmjsq::Form_Unload() {
    app_.State().handOver.CalcPickMode = 0;
    // Also serves a close that used neither button; the trap lets the pick target be emptied even
    // if LeaveRow fails.
    ui::trapSilently(app_.Ui(), [&] { LeaveRow(); });
    app_.Main().PickTargets.Calculator = {};
}

void BindCalculator(QfroadApp& app) {
    // The shared_ptr keeps the lambda copyable, which a captured unique_ptr would not, and all
    // copies then refer to the same calculator.
    auto calculator = std::make_shared<std::unique_ptr<frmjsq>>();
    app.Commands().Bind(core::Command::frmjsq, [&app, calculator] {
        if (!*calculator) *calculator = std::make_unique<frmjsq>(app);
        frmjsq& form = **calculator;
        app.Ui().Show(form, true, nullptr);
        ui::trapSilently(app.Ui(), [&] { form.Text1.SetFocus(); });
    });
}

}  // namespace project

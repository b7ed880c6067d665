/*
 * Turns a fee row's formula text into an amount in the sheet and keeps a list of the formulas that
 * failed. FeeFormulaEvaluation drives one row: the resolution, the evaluator and the result text
 * pass their data through shared state buffers, so those steps must run in that order for one row
 * at a time. Its outcome goes into the caller's `rejected` list, at most one entry per noted row.
 * ReportRejectedFormulas turns that list into one message once the rows are done.
 */
#include "calc/fee_formulas.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "calc/evaluator/evaluator.h"
#include "calc/row_costing.h"
#include "core/formula_references.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/ui_services.h"

namespace calc {

using base::text::Trim;

namespace {

// References of four characters or fewer are codes or are dropped by the resolution.
constexpr int kShortestCellReference = 5;

}  // namespace

std::string WithAsciiBrackets(std::string_view formula) {
    // Both brackets start with these two UTF-8 bytes, as do other full-width signs such as "，". A
    // match therefore only means that the replacements are worth running.
    if (formula.find("\xEF\xBC") == std::string_view::npos) return std::string(formula);  // no （ or ）
    return base::text::Replace(base::text::Replace(formula, "（", "("), "）", ")");
}

std::string FeeFormulaOf(const std::string& record) {
    const std::string trimmed = Trim(record);
    return Trim(base::text::Mid(trimmed, 3));
}

bool NamesMissingRow(core::QfroadApp& app, const std::string& formula) {
    // Without a "[" there is nothing to look up, so the row index is not built for plain formulas.
    if (formula.find('[') == std::string::npos) return false;
    return NamesMissingRow(formula, core::SheetRowIndex(app.Main().VSFlexGrid1));
}

bool NamesMissingRow(const std::string& formula, const core::SheetRowIndex& rows) {
    // The references as the resolution finds them: "[" and "]" are ASCII, which no byte of a
    // multi-byte character is.
    int found = 0;
    std::size_t i = 0;
    while (i + 1 < formula.size() && found < core::kResolvedReferenceLimit) {
        if (formula[i] != '[') {
            ++i;
            continue;
        }
        const std::size_t close = formula.find(']', i + 1);
        if (close == std::string::npos) break;
        const std::string_view reference = std::string_view(formula).substr(i, close - i + 1);
        i = close + 1;
        // Counted before the length test, so short codes use up the limit too.
        ++found;
        if (base::text::Len(reference) < kShortestCellReference) continue;
        const std::size_t comma = reference.find(',');
        // "[99,17]" has its comma at index 3, so the two characters from index 1 give RowId 99. A
        // reference of five characters or more without a comma is looked up as RowId 0.
        const double id = comma == std::string_view::npos ? 0 : base::LenientNumber(reference.substr(1, comma - 1));
        try {
            if (rows.Find(base::ToInt16(id)) == 0) return true;
        } catch (const base::Failure&) {
            // Beyond 16 bits the resolution fails and leaves the formula as it was, which the
            // evaluator then rejects.
        }
    }
    return false;
}

namespace {

// Reads the evaluator's last error, so it must run before that evaluator takes another formula.
// The missing-row test is passed as a callable because it may build a row index; it runs only when
// the evaluator reported no error.
template <class MissingRow>
void Note(core::QfroadApp& app, const Evaluator& evaluator, int row, const std::string& formula,
          MissingRow&& namesMissingRow, std::vector<RejectedFormula>& rejected) {
    // Done before the empty test, so a row whose formula has been cleared loses its old entry as
    // well.
    std::erase_if(rejected, [row](const RejectedFormula& r) { return r.row == row; });
    if (formula.empty()) return;
    if (evaluator.Error() != Evaluator::NoError || namesMissingRow())
        rejected.push_back({row, Trim(app.Main().VSFlexGrid1.Text(row, core::RowName)), formula});
}

}  // namespace

void NoteFormulaOutcome(core::QfroadApp& app, const Evaluator& evaluator, int row, const std::string& formula,
                        std::vector<RejectedFormula>& rejected) {
    Note(app, evaluator, row, formula, [&] { return NamesMissingRow(app, formula); }, rejected);
}

void NoteFormulaOutcome(core::QfroadApp& app, const Evaluator& evaluator, int row, const std::string& formula,
                        const core::SheetRowIndex& rows, std::vector<RejectedFormula>& rejected) {
    Note(app, evaluator, row, formula, [&] { return NamesMissingRow(formula, rows); }, rejected);
}

void FeeFormulaEvaluation(core::QfroadApp& app, Evaluator& evaluator, int row, int column,
                          std::vector<RejectedFormula>& rejected) {
    core::ModPubVar& state = app.State();
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    const std::string formula = FeeFormulaOf(sheet.Text(row, core::NormDataRecord));
    // The tree window stores a formula as typed; its full-width brackets count as brackets.
    state.split.SplitText[1] = WithAsciiBrackets(formula);
    state.buffers.FormulaRow = row;
    core::ResolveFormulaCodes(sheet, state, app.Ui());
    // Not silent, because the amount is read from EvalResultText below and not from the returned
    // value.
    evaluator.Evaluate(state.split.SplitText[1], false);
    // An error text reads 0 like a value of 0: either leaves the cell empty, never "0" and never
    // the value of an earlier evaluation.
    const double v = base::LenientNumber(state.buffers.EvalResultText);
    sheet.SetText(row, column, v != 0 ? base::ZeroPointNumber(v) : std::string());
    // Passes the formula as typed: in SplitText[1] the references have already been through the
    // resolution, so a missing row could no longer be recognised there.
    NoteFormulaOutcome(app, evaluator, row, formula, rejected);
}

void ReportRejectedFormulas(core::QfroadApp& app, const std::vector<RejectedFormula>& rejected) {
    if (rejected.empty()) return;
    // Entries stand in the order they were noted; a copy is sorted because the caller's list is
    // const.
    std::vector<RejectedFormula> inSheetOrder = rejected;
    std::stable_sort(inSheetOrder.begin(), inSheetOrder.end(),
                     [](const RejectedFormula& a, const RejectedFormula& b) { return a.row < b.row; });
    std::string text = "下列各行的计算式无法计算或引用了不存在的行，其金额为空或不完整：";
    for (const RejectedFormula& r : inSheetOrder)
        text += "\r\n  第" + std::to_string(r.row) + "行  " + r.rowName + "  " + r.formula;
    text += "\r\n\r\n请检查公式后再计算一次。";
    app.Ui().MsgBox(text, ui::MsgIcon::Exclamation, ui::MsgButtons::OK, ui::kTitleInformation);
}

}  // namespace calc

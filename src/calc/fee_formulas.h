// calc/fee_formulas.h — the fee rows whose amount the estimator defines by a formula (an other-cost
// record of method 6 in NormDataRecord): the formula resolved against the project totals and the
// sheet as it stands at that moment of the calculation, evaluated, and written into the row's amount
// column. Formulas that cannot be evaluated leave the amount empty, and those that name a missing row
// are evaluated without that reference; both are remembered, so the calculation can name them at its
// end instead of leaving understated totals unexplained.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core {
class QfroadApp;
class SheetRowIndex;
}  // namespace core

namespace calc {

class Evaluator;

// A formula of the calculation whose amount is missing or incomplete: the evaluator rejected it, or
// it names a RowId that no row carries.
struct RejectedFormula {
    int row = 0;
    std::string rowName;  // trimmed RowName
    std::string formula;  // as the estimator wrote it
};

// The formula of an other-cost record: the trimmed record from its third character, trimmed again.
std::string FeeFormulaOf(const std::string& record);
// The formula with every full-width "（" and "）" read as "(" and ")", as the evaluator takes them.
std::string WithAsciiBrackets(std::string_view formula);

// Whether one of the references that the formula resolution replaces (the first 30, "[" to the
// first "]" after it) is a cell reference (five characters or more) whose RowId, the number before
// its first ",", no row of the sheet carries.
bool NamesMissingRow(core::QfroadApp& app, const std::string& formula);
// The same through the caller's index of the rows by RowId (a sweep over many formulas).
bool NamesMissingRow(const std::string& formula, const core::SheetRowIndex& rows);

// Notes the outcome of one evaluated formula of `row` (a fee formula or a unit-price formula): an
// earlier entry of the row goes, since the row's amount is this evaluation's now, and the formula is
// added when the evaluator rejected it or it names a missing row. An empty formula is no rejection.
void NoteFormulaOutcome(core::QfroadApp& app, const Evaluator& evaluator, int row, const std::string& formula,
                        std::vector<RejectedFormula>& rejected);
void NoteFormulaOutcome(core::QfroadApp& app, const Evaluator& evaluator, int row, const std::string& formula,
                        const core::SheetRowIndex& rows, std::vector<RejectedFormula>& rejected);

// Row `row`'s fee formula into its amount column (EstimateAmount, or ConstructionCost in a bill):
// the value in the general number form, empty when it is 0 or the evaluation failed. A rejected
// evaluation or a reference to a missing row is noted in `rejected` (NoteFormulaOutcome).
void FeeFormulaEvaluation(core::QfroadApp& app, Evaluator& evaluator, int row, int column,
                          std::vector<RejectedFormula>& rejected);

// The one message that names the rejected formulas in sheet order, shown after the calculation;
// nothing when none:
//   下列各行的计算式无法计算或引用了不存在的行，其金额为空或不完整：
//     第12行  工程监理费  [99,17]*0.02
//   (blank line)
//   请检查公式后再计算一次。
void ReportRejectedFormulas(core::QfroadApp& app, const std::vector<RejectedFormula>& rejected);

}  // namespace calc

#include "calc/fee_formulas.h"

#include <cstdint>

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

std::string FeeFormulaOf(const std::string& record) {
    const std::string trimmed = Trim(record);
    return Trim(base::text::Mid(trimmed, 3));
}

bool NamesMissingRow(core::QfroadApp& app, const std::string& formula) {
    const core::SheetRowIndex rows(app.Main().VSFlexGrid1);
    std::size_t open = formula.find('[');
    while (open != std::string::npos) {
        const std::size_t close = formula.find(']', open + 1);
        if (close == std::string::npos) break;
        const std::string group = formula.substr(open + 1, close - open - 1);
        const std::size_t comma = group.find_first_of(",");
        if (comma != std::string::npos || group.find("，") != std::string::npos) {
            const double id = base::LenientNumber(group);
            if (id < -32768 || id > 32767 || rows.Find(static_cast<std::int16_t>(id)) == 0) return true;
        }
        open = formula.find('[', close + 1);
    }
    return false;
}

void FeeFormulaEvaluation(core::QfroadApp& app, Evaluator& evaluator, int row, int column,
                          std::vector<RejectedFormula>& rejected) {
    core::ModPubVar& state = app.State();
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    const std::string formula = FeeFormulaOf(sheet.Text(row, core::NormDataRecord));
    state.split.SplitText[1] = formula;
    state.buffers.FormulaRow = static_cast<std::int16_t>(row);
    core::ResolveFormulaCodes(sheet, state, app.Ui());
    evaluator.Evaluate(state.split.SplitText[1], false);
    const double v = base::LenientNumber(state.buffers.EvalResultText);
    sheet.SetText(row, column, v != 0 ? GeneralNumberText(v) : std::string());
    const bool failed = !formula.empty() && evaluator.Error() != Evaluator::NoError;
    if (failed || NamesMissingRow(app, formula))
        rejected.push_back({row, Trim(sheet.Text(row, core::RowName)), formula});
}

void ReportRejectedFormulas(core::QfroadApp& app, const std::vector<RejectedFormula>& rejected) {
    if (rejected.empty()) return;
    std::string text = "下列费用计算式无法计算，其金额为空，请检查公式后再计算一次：";
    for (const RejectedFormula& r : rejected)
        text += "\r\n  第" + std::to_string(r.row) + "行  " + r.rowName + "  " + r.formula;
    app.Ui().MsgBox(text, ui::MsgIcon::Information, ui::MsgButtons::OK, ui::kTitleProblem);
}

}  // namespace calc

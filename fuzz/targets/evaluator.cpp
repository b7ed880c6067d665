// A quantity or fee formula as typed into a cell: its references resolved against a new project's
// sheet (cell references, and the project-total codes of fee formulas), then evaluated.
#include "base/text_file.h"
#include "calc/evaluator/evaluator.h"
#include "core/formula_references.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/sheet_columns.h"
#include "support/fuzz_session.h"

QF_FUZZ_TARGET(evaluator) {
    const qffuzz::Picked picked = qffuzz::PickVariant(data, 4);
    const std::string formula = base::DecodeCp936(qffuzz::AsText(picked.rest));
    // The resolvers only read the sheet: one new budget and one new bill serve every input.
    static qffuzz::Session budget;
    static qffuzz::Session bill;
    static const bool made = (budget.NewProject(core::Budget), bill.NewProject(core::BillOfQuantities), true);
    (void)made;
    qffuzz::Session& session = picked.variant < 2 ? budget : bill;
    core::ModPubVar& state = session.app.State();
    const ui::Grid& sheet = session.app.Main().VSFlexGrid1;
    state.split.SplitText[1] = formula;
    if (picked.variant % 2 == 0)
        core::ResolveCellReferences(sheet, state);
    else
        core::ResolveFormulaCodes(sheet, state, session.ui);
    calc::Evaluator evaluator([](const std::string&) {}, [] { return calc::LocalTime{2024, 5, 18, 7, 9, 30, 0, 34200}; });
    evaluator.Evaluate(state.split.SplitText[1], false);
    evaluator.Evaluate(formula, true);
}

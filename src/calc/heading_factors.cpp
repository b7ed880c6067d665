/*
 * Turns a heading's NormUnitSize into the three resource factors in the shared rowCost state,
 * where they stay until the next reset or heading. Each reading starts again from 1, so nothing of
 * an earlier heading's factors survives.
 */
#include "calc/heading_factors.h"

#include "base/number.h"
#include "base/text.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace calc {

void ResetRowFactors(core::QfroadApp& app) {
    core::RowCostResults& rc = app.State().rowCost;
    rc.LabourFactor = rc.MaterialFactor = rc.MachineFactor = 1;
}

void TakeHeadingFactors(core::QfroadApp& app, const ui::Grid& sheet, int row) {
    core::ModPubVar& state = app.State();
    core::RowCostResults& rc = state.rowCost;
    rc.LabourFactor = rc.MaterialFactor = rc.MachineFactor = 1;
    const double v = base::LenientNumber(sheet.Text(row, core::NormUnitSize));
    if (v != kFactorMarker) {
        if (v != 0 && v != 1) rc.LabourFactor = rc.MaterialFactor = rc.MachineFactor = v;
        return;
    }
    state.split.FactorText = base::text::Trim(sheet.Text(row, core::NormUnitSize));
    core::Split(core::Splitter::ResourceFactors, state.split, app.Ui());
    double* factors[] = {&rc.LabourFactor, &rc.MaterialFactor, &rc.MachineFactor};
    for (int k = 0; k < 3; ++k) {
        // Field 1 is the marker, so k = 0 reads field 2. The text "3322,1.2,0,0.9" gives labour
        // 1.2, leaves material at 1 and gives machine 0.9.
        const double f = base::LenientNumber(state.split.FactorFields[2 + k]);
        if (f != 0) *factors[k] = f;
    }
}

}  // namespace calc

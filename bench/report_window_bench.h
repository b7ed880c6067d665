// bench/report_window_bench.h — the report window over the generated bill of bench_support.h, as
// the report benchmarks set it up: the norm rows carry what the calculation leaves in them, the
// window's routines are registered and its calculation counts as done.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "bench_support.h"
#include "base/number.h"
#include "calc/heading_factors.h"
#include "calc/row_fee_chain.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/bind_reports.h"
#include "reports/frmdywj.h"
#include "reports/report_table_registry.h"
#include "ui/controls.h"
#include "ui/grid.h"

namespace bench {

// The norm rows of the sheet (a norm number of 1000000 or more) cost per 1000 units and carry the
// cost of their item, as the calculation leaves it (a row of cost 0 is not costed again).
inline void CostNormRows(ui::Grid& sheet) {
    for (int row = 2; row < sheet.Rows(); ++row) {
        if (base::LenientNumber(sheet.TextMatrix(row, core::NormNo)) < 1000000) continue;
        sheet.SetText(row, core::NormUnitSize, "1000");
        sheet.SetText(row, core::ConstructionCost, sheet.TextMatrix(row - 1, core::ConstructionCost));
    }
}

// The same with the quantity of their item, a fee class, the budget norms and the record of their
// norm, as the calculation leaves them.
inline void CostNormRowsWithRecord(ui::Grid& sheet) {
    for (int row = 2; row < sheet.Rows(); ++row) {
        if (base::LenientNumber(sheet.TextMatrix(row, core::NormNo)) < 1000000) continue;
        sheet.SetText(row, core::NormUnitSize, "1000");
        sheet.SetText(row, core::Quantity, sheet.TextMatrix(row - 1, core::Quantity));
        sheet.SetText(row, core::FeeClassText, std::to_string(row % 8 + 1));
        sheet.SetText(row, core::AdjustState, "0");
        sheet.SetText(row, core::NormLibrary, "预算");
        sheet.SetText(row, core::NormDataRecord, "1002001,1,4.5,402,.35,410,2.41,999,2756,-1");
        sheet.SetText(row, core::ConstructionCost, sheet.TextMatrix(row - 1, core::ConstructionCost));
    }
}

// The report benchmarks' floor: one Gcjafjs per norm row of the sheet (a norm number above
// 1000000), which no analysis of the rows can do without; with skipUncosted, not for the rows of
// cost 0, as the analyses that pass them over. The sum of what the rows cost.
inline double CostEachNormRowOnce(core::QfroadApp& app, const ui::Grid& sheet, bool skipUncosted = false) {
    core::RowCostResults& rc = app.State().rowCost;
    double sum = 0;
    calc::ResetRowFactors(app);
    for (int row = 1; row < sheet.Rows(); ++row) {
        if (base::LenientNumber(sheet.TextMatrix(row, core::NormNo)) <= 1000000) continue;
        if (skipUncosted && base::LenientNumber(sheet.TextMatrix(row, core::ConstructionCost)) == 0) continue;
        rc.RowFeeCursor = static_cast<std::int16_t>(row);
        calc::Gcjafjs(app);
        sum += rc.InstallationCost;
    }
    return sum;
}

struct BillReportWindow : LargeBill {
    reports::ReportTableRegistry registry;
    std::unique_ptr<reports::frmdywj> window;

    // The window loaded over the bill as it stands, its calculation counting as done.
    void LoadWindow() {
        reports::RegisterReportWindowRoutines(registry);
        window = std::make_unique<reports::frmdywj>(app, registry);
        window->Calculate = [](core::QfroadApp& a) { a.State().totals.ResourcesCollected = 1; };
        window->LoadForm();
    }
    // The same over a priced bill whose norm rows carry their record and cost, as the unit price
    // analyses read them.
    void LoadWindowOverCostedNorms() {
        PriceEverything(app.State());
        CostNormRowsWithRecord(sheet);
        LoadWindow();
    }
};

// Every entry of a sheet picker shown in turn, as a user stepping through a table's sheets.
inline void ShowEveryEntry(ui::ComboBox& picker) {
    for (int k = 0; k < picker.ListCount(); ++k) picker.SetText(picker.List(k));
}

}  // namespace bench

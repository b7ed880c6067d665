// project/frmgczy_ok.cpp — OK of the project properties: the values of the three grids and the
// description into the project's state, the sheet pass, the price factors, a proposal's fee
// records, the kind, the modified mark and the formula refresh, then the remembered names.
#include "project/frmgczy.h"

#include "base/number.h"
#include "base/text.h"
#include "calc/formula_refresh.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "project/project_kind.h"
#include "project/property_rules.h"
#include "ui/trap.h"

namespace project {

namespace {

using base::LenientNumber;
using base::text::Trim;

constexpr int kValueCol = 1;
constexpr int kFirstProposalRow = 3;
constexpr int kLastProposalRow = 11;
constexpr int kPermanentLandRow = 6;
constexpr int kTemporaryLandRow = 7;
// The land items are named by the first four characters of their captions (永久占地, 临时占地).
constexpr int kLandNameLength = 4;

constexpr const char* kApplyFailed = "在保存工程属性时出错，请再试试。";

// The description is one line: its line breaks are dropped, the lines joined with nothing between.
std::string OneLine(const std::string& typed) {
    if (typed.empty()) return {};
    std::string joined = base::text::Replace(typed, "\r\n", "");
    // A lone line end left by a paste would end the properties line of the project file early.
    joined = base::text::Replace(joined, "\r", "");
    joined = base::text::Replace(joined, "\n", "");
    return Trim(joined);
}

}  // namespace

void frmgczy::ApplyProperties(bool& wrote) {
    core::ModPubVar& state = app_.State();
    core::ProjectProperties& p = state.properties;
    const std::int16_t kindBefore = state.identity.ProjectKind;
    auto text = [](const ui::Grid& grid, int row) { return grid.Text(row, kValueCol); };
    auto number = [](const ui::Grid& grid, int row) { return LenientNumber(grid.Text(row, kValueCol)); };

    wrote = true;
    p.ProjectName = text(VSFlexGrid1, 0);
    p.CompileScope = text(VSFlexGrid1, 1);
    p.ContractSection = text(VSFlexGrid1, 2);
    p.RouteLength = number(VSFlexGrid1, 3);
    state.rates.EquipmentRate = number(VSFlexGrid1, 4);
    state.rates.PlannedProfitRate = number(VSFlexGrid1, 5);
    state.rates.CompositeTaxRate = number(VSFlexGrid1, 6);
    p.Compiler = text(VSFlexGrid1, 7);
    p.Reviewer = text(VSFlexGrid1, 8);
    p.CompileDate = text(VSFlexGrid1, 9);
    p.CompilingUnit = text(VSFlexGrid1, 10);
    p.OtherProperties = text(VSFlexGrid1, 11);

    p.ProjectDescription = OneLine(Text1.Text());

    p.RoadClass = text(VSFlexGrid2, 0);
    p.Terrain = text(VSFlexGrid2, 1);
    p.NewOrRebuild = text(VSFlexGrid2, 2);
    p.WorksType = text(VSFlexGrid2, 3);
    p.MaintenanceMonths = number(VSFlexGrid2, 4);
    p.WinterLabourRate = number(VSFlexGrid2, 5);
    p.RainLabourRate = number(VSFlexGrid2, 6);
    p.NightLabourRate = number(VSFlexGrid2, 7);
    p.TemporaryLabour = number(VSFlexGrid2, 8);
    p.SummaryToTable02 = text(VSFlexGrid2, 9);
    p.ProvisionalSumInBill = Trim(text(VSFlexGrid2, 10));

    ApplyLengthAndWorksType(app_);

    p.AnnualPriceRise = number(VSFlexGrid3, 0);
    p.EstimateYear = number(VSFlexGrid3, 1);
    p.MachineCostRiseRegion = text(VSFlexGrid3, 2);
    ApplyPriceFactors(app_, kindBefore);

    if (kindBefore == core::ProjectProposal) {
        for (int r = kFirstProposalRow; r <= kLastProposalRow; ++r)
            state.rates.ProposalRates(r - kFirstProposalRow + 1) = number(VSFlexGrid3, r);
        ApplyProposalRecords(app_, base::text::Left(VSFlexGrid3.Text(kPermanentLandRow, 0), kLandNameLength),
                             base::text::Left(VSFlexGrid3.Text(kTemporaryLandRow, 0), kLandNameLength));
    }

    ApplyKindChoice(app_, Combo1.Text());

    state.identity.ProjectModified = 1;
    calc::Subsxjss(app_);
}

void frmgczy::Command1_Click() {
    core::ModPubVar& state = app_.State();
    bool wrote = false;
    const bool applied = ui::trap(app_.Ui(), kApplyFailed, [&] { ApplyProperties(wrote); });
    // What was stored before the failure stays; the project is marked changed so it is not lost.
    if (!applied && wrote) state.identity.ProjectModified = 1;
    // A names file that cannot be rewritten keeps its former content; nothing of the project is lost.
    if (applied) {
        ui::trapSilently(app_.Ui(), [&] {
            RewriteRememberedNames(RememberedNamesPath(app_), names_, state.properties.Compiler,
                                   state.properties.Reviewer, state.properties.CompilingUnit);
        });
    }
    ui::trapSilently(app_.Ui(), [&] { UnloadForm(); });
}

}  // namespace project

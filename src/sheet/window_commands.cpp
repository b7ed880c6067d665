#include "sheet/window_commands.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "base/number.h"
#include "base/text.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/sheet_double_click.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace sheet {

namespace {

using namespace core;
using base::LenientNumber;

constexpr double kFirstNormNo = 1000000;
// The two insurance items of a bill and its provisional sum for contingencies.
constexpr double kInsuranceState1 = 8001;
constexpr double kInsuranceState2 = 8002;
constexpr double kContingencyRowId = 15;

// Runs a window of the table when its part is built.
void Open(QfroadApp& app, Command window) {
    if (CommandTable::Available(window)) app.Commands().Run(window);
}

// The handlers without a failure message of their own end silently.
template <typename Body>
void Silently(Body&& body) {
    try {
        body();
    } catch (const std::exception&) {
    }
}

std::int16_t TakeCurrentRow(QfroadApp& app) {
    const std::int16_t row = base::ToInt16(app.Main().VSFlexGrid1.Row());
    app.State().identity.CurrentRow = row;
    return row;
}

void OpenNormChange(QfroadApp& app, Command oldStyleWindow) {
    Silently([&] {
        const int row = TakeCurrentRow(app);
        switch (NormChangeWindowFor(app, row)) {
            case NormChangeWindow::None: return;
            case NormChangeWindow::Adjustment: Open(app, Command::frmdetz); return;
            case NormChangeWindow::OldStyle: Open(app, oldStyleWindow); return;
        }
    });
}

}  // namespace

NormChangeWindow NormChangeWindowFor(QfroadApp& app, int row) {
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    if (LenientNumber(sheet.Text(row, NormNo)) < kFirstNormNo) return NormChangeWindow::None;
    const double s = std::trunc(LenientNumber(sheet.Text(row, AdjustState)));
    if (s == 0) return NormChangeWindow::Adjustment;
    return IsNewStyleAdjustment(app, sheet.Text(row, SubstitutionRecord)) ? NormChangeWindow::Adjustment
                                                                           : NormChangeWindow::OldStyle;
}

bool OpensInsuranceSettings(QfroadApp& app, int row) {
    const ModPubVar& state = app.State();
    if (state.identity.ProjectKind != BillOfQuantities || state.identity.SheetStyle == FreeTableStyle) return false;
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    const double adjust = LenientNumber(sheet.Text(row, AdjustState));
    return adjust == kInsuranceState1 || adjust == kInsuranceState2 ||
           LenientNumber(sheet.Text(row, RowId)) == kContingencyRowId;
}

void cdgczy_Click(QfroadApp& app) {
    Silently([&] { Open(app, Command::frmgczy); });
}

void cddyjsz_Click(QfroadApp& app) {
    // The printer set-up belongs to the system; a cancel leaves it as it was.
    Silently([&] { (void)app.Ui().PrinterDialog(ui::PrintSettings{}); });
}

void dell_Click(QfroadApp& app) {
    Silently([&] {
        if (!CommandTable::Available(Command::frmgcxm)) return;
        HandOver& handOver = app.State().handOver;
        handOver.NormPickerMode = 1;
        handOver.NormPickerCaption = std::string(kBrowsePickerCaption);
        app.Commands().Run(Command::frmgcxm);
    });
}

void cddech_Click(QfroadApp& app) { OpenNormChange(app, Command::frmdechh); }

void cddezh_Click(QfroadApp& app) { OpenNormChange(app, Command::frmdezh); }

void cddetz_Click(QfroadApp& app) {
    Silently([&] {
        const int row = TakeCurrentRow(app);
        if (LenientNumber(app.Main().VSFlexGrid1.Text(row, NormNo)) < kFirstNormNo) return;
        Open(app, Command::frmdetz);
    });
}

void cdqtfysz_Click(QfroadApp& app) {
    ui::trap(app.Ui(), kOtherCostsFailed, [&] {
        const std::int16_t row = std::max<std::int16_t>(1, base::ToInt16(app.Main().VSFlexGrid1.Row()));
        app.State().identity.CurrentRow = row;
        if (OpensInsuranceSettings(app, row)) Open(app, Command::frmbxf);
        // The other-cost window frmdesbffy has no entry in the table until its part is built.
    });
}

void fxqf_Click(QfroadApp& app) {
    Silently([&] { Open(app, Command::frmfxqf); });
}

void cdjsq_Click(QfroadApp& app) {
    Silently([&] {
        TakeCurrentRow(app);
        Open(app, Command::frmjsq);
    });
}

void yjfxqi_Click(QfroadApp& app) {
    Silently([&] { Open(app, Command::frmfenxq); });
}

void BindWindowCommands(QfroadApp& app) {
    CommandTable& commands = app.Commands();
    commands.Bind(Command::cdgczy_Click, [&app] { cdgczy_Click(app); });
    commands.Bind(Command::cddyjsz_Click, [&app] { cddyjsz_Click(app); });
    commands.Bind(Command::dell_Click, [&app] { dell_Click(app); });
    commands.Bind(Command::cddech_Click, [&app] { cddech_Click(app); });
    commands.Bind(Command::cddezh_Click, [&app] { cddezh_Click(app); });
    commands.Bind(Command::cddetz_Click, [&app] { cddetz_Click(app); });
    commands.Bind(Command::yjcdtzde_Click, [&app] { cddetz_Click(app); });
    commands.Bind(Command::cdqtfysz_Click, [&app] { cdqtfysz_Click(app); });
    commands.Bind(Command::yjqtfysz_Click, [&app] { cdqtfysz_Click(app); });
    commands.Bind(Command::fxqf_Click, [&app] { fxqf_Click(app); });
    commands.Bind(Command::cdjsq_Click, [&app] { cdjsq_Click(app); });
    commands.Bind(Command::yjfxqi_Click, [&app] { yjfxqi_Click(app); });
}

}  // namespace sheet

/*
 * Answers the menu and toolbar commands that open the program's windows. A typical handler runs
 * inside a trap, records the current row if the window works on one, checks whether the project
 * kind or row allows it, and passes the window's command to Open. The row tests take the row as an
 * argument and open nothing themselves. BindWindowCommands connects the handlers and must run
 * before the commands can reach them.
 */
#include "sheet/window_commands.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "calc/project_calculation.h"
#include "calc/resources_in_use.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/sheet_double_click.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace sheet {

namespace {

using namespace core;
using base::LenientNumber;

// A row whose norm number reads below this is treated as having no norm; a blank cell reads as 0.
constexpr double kFirstNormNo = 1000000;
// The two insurance items of a bill and its provisional sum for contingencies.
constexpr double kInsuranceState1 = 8001;
constexpr double kInsuranceState2 = 8002;
// Compared with RowId, whereas the two values above are compared with AdjustState.
constexpr double kContingencyRowId = 15;
// The first reserved row of a budget after 第一部分, and of a bill after its chapters.
constexpr double kPartTwoRowId = 2;
// CheckUnitPriceRow uses the same RowId to recognise the end of a bill's chapters.
constexpr double kBillSummaryRowId = 8;
constexpr double kFirstChapterRowId = 30;  // chapters have identifiers above it

// A row outside the sheet gives an empty text, which reads as 0, so callers may look at row + 1
// without testing for the last row.
std::string CellText(const ui::Grid& sheet, int row, int col) {
    return row >= 0 && row < sheet.Rows() ? sheet.Text(row, col) : std::string();
}

// Runs a window of the table when its part is built.
void Open(QfroadApp& app, Command window) {
    if (CommandTable::Available(window)) app.Commands().Run(window);
}

// The handlers without a failure message of their own end silently.
template <typename Body>
void Silently(QfroadApp& app, Body&& body) {
    ui::trapSilently(app.Ui(), static_cast<Body&&>(body));
}

// Window commands are run without arguments, so the row is left in the state, where it can be
// picked up after the command starts.
int TakeCurrentRow(QfroadApp& app) {
    const int row = app.Main().VSFlexGrid1.Row();
    app.State().identity.CurrentRow = row;
    return row;
}

// Two commands share this and differ just in the window they open for an old-style adjustment; for
// an untouched norm or a new-style record both open the same adjustment window.
void OpenNormChange(QfroadApp& app, Command oldStyleWindow) {
    Silently(app, [&] {
        const int row = TakeCurrentRow(app);
        switch (NormChangeWindowFor(app, row)) {
            case NormChangeWindow::None: return;
            case NormChangeWindow::Adjustment: Open(app, Command::frmdetz); return;
            case NormChangeWindow::OldStyle: Open(app, oldStyleWindow); return;
        }
    });
}

}  // namespace

// A norm without an adjustment state always gets the new window. With one, the form of its
// SubstitutionRecord decides, so a record is edited by the window that understands it.
NormChangeWindow NormChangeWindowFor(QfroadApp& app, int row) {
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    if (LenientNumber(sheet.Text(row, NormNo)) < kFirstNormNo) return NormChangeWindow::None;
    // The fraction is cut off, so blank text and a state such as 0.5 both count as not adjusted.
    const double s = std::trunc(LenientNumber(sheet.Text(row, AdjustState)));
    if (s == 0) return NormChangeWindow::Adjustment;
    return IsNewStyleAdjustment(app, sheet.Text(row, SubstitutionRecord)) ? NormChangeWindow::Adjustment
                                                                           : NormChangeWindow::OldStyle;
}

// Holds for bills other than free-table ones, on rows with insurance state 8001 or 8002 or with
// RowId 15. The caller must pass a valid row, as the cells are read without a range test.
bool OpensInsuranceSettings(QfroadApp& app, int row) {
    const ModPubVar& state = app.State();
    if (state.identity.ProjectKind != BillOfQuantities || state.identity.SheetStyle == FreeTableStyle) return false;
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    const double adjust = LenientNumber(sheet.Text(row, AdjustState));
    return adjust == kInsuranceState1 || adjust == kInsuranceState2 ||
           LenientNumber(sheet.Text(row, RowId)) == kContingencyRowId;
}

// Has three results: true; false with a refusal text to show; and false with an empty text, when
// the first part of a non-bill project already has content and the command ends quietly.
bool OffersStandardItems(QfroadApp& app, int row, std::string& refusal) {
    const ModPubVar& state = app.State();
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    refusal.clear();
    if (state.identity.ProjectKind != BillOfQuantities) {
        if (row != 1) {
            refusal = kNotPartOne;
            // The text is set just for a wrong row, so that zjbzx_Click can tell this case from
            // the silent one below.
            return false;
        }
        // Only while 第一部分 holds nothing: the row below it is the next part.
        return LenientNumber(CellText(sheet, 2, RowId)) == kPartTwoRowId;
    }
    // A chapter has a RowId above 30 and a level-1 number; blanks alone do not count as a number.
    const bool chapter = LenientNumber(CellText(sheet, row, RowId)) > kFirstChapterRowId &&
                         !base::text::Trim(CellText(sheet, row, Level1No)).empty();
    // The chapter is empty when the next row starts another chapter or is the summary row. For
    // example, a chapter with RowId 45 directly above the row with RowId 8 is accepted. On the
    // last sheet row the next cells read as empty, so it is refused.
    const bool nothingBelow = !base::text::Trim(CellText(sheet, row + 1, Level1No)).empty() ||
                              LenientNumber(CellText(sheet, row + 1, RowId)) == kBillSummaryRowId;
    if (chapter && nothingBelow) return true;
    refusal = kNotAChapter;
    return false;
}

void cdxdglq_Click(QfroadApp& app) {
    ui::trap(app.Ui(), kWizardFailed, [&] { Open(app, Command::frmxdglq); });
}

void gcbb_Click(QfroadApp& app) {
    Silently(app, [&] {
        // Outside bills, a ticked asxbh item makes Subasxbh run first, so its work is done before
        // the print window opens.
        if (app.State().identity.ProjectKind != BillOfQuantities && app.Main().Menu("asxbh").Checked())
            Open(app, Command::Subasxbh);
        Open(app, Command::frmdywj);
    });
}

void yjcdbjwb_Click(QfroadApp& app) {
    // Unlike the silent handlers, this one shows its own message when something fails.
    ui::trap(app.Ui(), kNodeEditorFailed, [&] {
        TakeCurrentRow(app);
        Open(app, Command::frmbjjd);
    });
}

void ysdjh_Click(QfroadApp& app) {
    // The calculation runs this when prices are missing, so the collection happens even while the
    // unit-price window is not there to show it.
    Silently(app, [&] {
        // Called directly and not through Open, so it does not depend on whether the window is
        // available; it comes first so that the window opens on collected prices.
        calc::Ysdjsx(app);
        Open(app, Command::frmysdj);
    });
}

void pcde_Click(QfroadApp& app) {
    Silently(app, [&] { Open(app, Command::frmbcde); });
}

void demk_Click(QfroadApp& app) {
    ui::trap(app.Ui(), kNormModuleFailed, [&] { Open(app, Command::frmdkdemk); });
}

void bjdemk_Click(QfroadApp& app) {
    Silently(app, [&] { Open(app, Command::frmbjdemk); });
}

void fljs_Click(QfroadApp& app) {
    ui::trap(app.Ui(), kFeeRatesFailed, [&] { Open(app, Command::frmfljs); });
}

void cdlsx_Click(QfroadApp& app) {
    Silently(app, [&] { Open(app, Command::frmbglsx); });
}

void cdjsxx_Click(QfroadApp& app) {
    Silently(app, [&] { Open(app, Command::frmcdjsxx); });
}

void menuzdyjss_Click(QfroadApp& app) {
    Silently(app, [&] {
        const std::int16_t kind = app.State().identity.ProjectKind;
        // These two kinds get an explanation; a kind in neither this list nor the next does
        // nothing.
        if (kind == FeasibilityEstimate || kind == ProjectProposal) {
            app.Ui().Problem(kNoCustomBases);
            return;
        }
        if (kind == Budget || kind == Estimate || kind == BillOfQuantities) Open(app, Command::frmzdyjss);
    });
}

void menuzjtz_Click(QfroadApp& app) {
    Silently(app, [&] {
        const ModPubVar& state = app.State();
        // A free-table bill is turned away with the same message as a project that is no bill.
        if (state.identity.ProjectKind != BillOfQuantities || state.identity.SheetStyle == FreeTableStyle) {
            app.Ui().Problem(kNotABill);
            return;
        }
        // The adjustment works on the totals of a computed bill.
        calc::Gcxmjs(app);
        Open(app, Command::frmzjtz);
    });
}

void zjbzx_Click(QfroadApp& app) {
    Silently(app, [&] {
        const int row = TakeCurrentRow(app);
        std::string refusal;
        if (OffersStandardItems(app, row, refusal)) Open(app, Command::frmzjbzx);
        else if (!refusal.empty()) app.Ui().Problem(refusal);
    });
}

void bgyssz_Click(QfroadApp& app) {
    Silently(app, [&] { Open(app, Command::frmcolor); });
}

void cdgczy_Click(QfroadApp& app) {
    Silently(app, [&] { Open(app, Command::frmgczy); });
}

void cddyjsz_Click(QfroadApp& app) {
    // The printer set-up belongs to the system; a cancel leaves it as it was.
    Silently(app, [&] { (void)app.Ui().PrintSetupDialog(ui::PrintSettings{}); });
}

void dell_Click(QfroadApp& app) {
    Silently(app, [&] {
        // Tested before the hand-over values are set, so the picker's mode and caption are not
        // changed when the window cannot open.
        if (!CommandTable::Available(Command::frmgcxm)) return;
        HandOver& handOver = app.State().handOver;
        // Mode and caption must be in place before Run, since the command takes no arguments.
        handOver.NormPickerMode = 1;
        handOver.NormPickerCaption = std::string(kBrowsePickerCaption);
        app.Commands().Run(Command::frmgcxm);
    });
}

void cddech_Click(QfroadApp& app) { OpenNormChange(app, Command::frmdechh); }

void cddezh_Click(QfroadApp& app) { OpenNormChange(app, Command::frmdezh); }

void cddetz_Click(QfroadApp& app) {
    Silently(app, [&] {
        const int row = TakeCurrentRow(app);
        // Asks just for a norm number. Unlike cddech_Click and cddezh_Click, it opens the
        // adjustment window whatever the style of the existing record.
        if (LenientNumber(app.Main().VSFlexGrid1.Text(row, NormNo)) < kFirstNormNo) return;
        Open(app, Command::frmdetz);
    });
}

void cdqtfysz_Click(QfroadApp& app) {
    ui::trap(app.Ui(), kOtherCostsFailed, [&] {
        // Row 0 is the heading row, so with that row current the command works on row 1 instead.
        const int row = std::max(1, app.Main().VSFlexGrid1.Row());
        app.State().identity.CurrentRow = row;
        // Insurance and contingency rows of a bill go to the insurance window, all other rows to
        // the general cost window.
        Open(app, OpensInsuranceSettings(app, row) ? Command::frmbxf : Command::frmdesbffy);
    });
}

void fxqf_Click(QfroadApp& app) {
    Silently(app, [&] { Open(app, Command::frmfxqf); });
}

void cdjsq_Click(QfroadApp& app) {
    Silently(app, [&] {
        // Stores the row before the window opens, so the state does not still name the row of an
        // earlier command.
        TakeCurrentRow(app);
        Open(app, Command::frmjsq);
    });
}

void yjfxqi_Click(QfroadApp& app) {
    Silently(app, [&] { Open(app, Command::frmfenxq); });
}

// Several commands share a handler: print, preview and gcbb_Click run the same code, and the yj
// commands for editing, norm adjustment and other costs repeat their menu counterparts. The
// lambdas hold app by reference, so it must outlive the bindings.
void BindWindowCommands(QfroadApp& app) {
    CommandTable& commands = app.Commands();
    commands.Bind(Command::cdxdglq_Click, [&app] { cdxdglq_Click(app); });
    commands.Bind(Command::dyin_Click, [&app] { gcbb_Click(app); });
    commands.Bind(Command::yulan_Click, [&app] { gcbb_Click(app); });
    commands.Bind(Command::gcbb_Click, [&app] { gcbb_Click(app); });
    commands.Bind(Command::yjcdbjwb_Click, [&app] { yjcdbjwb_Click(app); });
    commands.Bind(Command::yjbjwb_Click, [&app] { yjcdbjwb_Click(app); });
    commands.Bind(Command::ysdjh_Click, [&app] { ysdjh_Click(app); });
    commands.Bind(Command::pcde_Click, [&app] { pcde_Click(app); });
    commands.Bind(Command::demk_Click, [&app] { demk_Click(app); });
    commands.Bind(Command::bjdemk_Click, [&app] { bjdemk_Click(app); });
    commands.Bind(Command::fljs_Click, [&app] { fljs_Click(app); });
    commands.Bind(Command::cdlsx_Click, [&app] { cdlsx_Click(app); });
    commands.Bind(Command::cdjsxx_Click, [&app] { cdjsxx_Click(app); });
    commands.Bind(Command::menuzdyjss_Click, [&app] { menuzdyjss_Click(app); });
    commands.Bind(Command::menuzjtz_Click, [&app] { menuzjtz_Click(app); });
    commands.Bind(Command::zjbzx_Click, [&app] { zjbzx_Click(app); });
    commands.Bind(Command::bgyssz_Click, [&app] { bgyssz_Click(app); });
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

/*
 * Handles a double-click in two steps: DblClickToolFor only reads cells, ProjectKind and
 * SheetStyle and names a tool, and OpenTool turns that name into a command. Several tests can fit
 * one cell, so their order decides: column tests first, then norm rows, then the rules of the
 * project kind. VSFlexGrid1_DblClick joins the steps and stores CurrentRow before both, because
 * the opened tools work on that row. The norm picker gets its mode and caption through the shared
 * handOver fields, filled before its command runs.
 */
#include "sheet/sheet_double_click.h"

#include <cmath>
#include <exception>

#include "base/number.h"
#include "base/text.h"
#include "core/adjust_records.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/other_cost_rows.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/types.h"
#include "ui/ui_services.h"

namespace sheet {

using namespace core;

namespace {

constexpr std::string_view kPickerCaptionHead = "定额编号名称  ";
constexpr ui::Colour kEditingBorder = ui::Rgb(255, 128, 0);

// The text is tested untrimmed, so a cell holding just a blank counts as filled.
bool Filled(const ui::Grid& sheet, int row, int col) { return !sheet.Text(row, col).empty(); }

// A filled Level1No or Level2No answers for every column but NormNo, Level3No for a click in
// Level1No alone. With only Level3No filled, Level1No gives true and RowName gives false, which
// leaves the cell to NormPickerTest.
bool LevelTest(const ui::Grid& sheet, int row, int col) {
    return (Filled(sheet, row, Level1No) && col != NormNo) || (Filled(sheet, row, Level2No) && col != NormNo) ||
           (Filled(sheet, row, Level3No) && col == Level1No);
}

// Callers ask LevelTest first. With Level1No and Level3No both filled, a click on RowName passes
// both tests and the heading's picker wins; in NormNo only this test is true, whatever the levels
// hold.
bool NormPickerTest(const ui::Grid& sheet, int row, int col) {
    return (Filled(sheet, row, Level3No) && col != Level1No) || col == NormNo;
}

DblClickTool NormRowTool(core::QfroadApp& app, const ui::Grid& sheet, int row, int col) {
    if (col == NormNo || col == Level1No) return DblClickTool::AddNormCommand;
    if (col == Level2No) return DblClickTool::ReplaceNorm;
    // The fraction is cut before the comparison, so a state of 0.5 counts as unadjusted. Only
    // adjusted rows with an old-style record spread over three dialogs by column; unadjusted and
    // new-style rows go to Adjustment from every column still left here.
    const double adjust = std::floor(base::LenientNumber(sheet.Text(row, AdjustState)));
    if (adjust != 0 && !IsNewStyleAdjustment(app, sheet.Text(row, SubstitutionRecord))) {
        if (col == Level3No) return DblClickTool::Combination;
        if (col == AdjustNote) return DblClickTool::Adjustment;
        return DblClickTool::Substitution;
    }
    return DblClickTool::Adjustment;
}

DblClickTool BudgetRowTool(const ui::Grid& sheet, int row, int col, std::int16_t kind) {
    const double id = base::LenientNumber(sheet.Text(row, RowId));
    const bool unitPrice = base::text::Trim(sheet.Text(row, AdjustState)) == "DJ";
    // Row 1 is settled before the DJ mark counts, so it opens the section picker either way. Other
    // RowIds up to 31, and later unmarked rows that match neither level test, end at the fee-row
    // question.
    if (id == 1) return DblClickTool::SectionPicker;
    if (!unitPrice && id > 31) {
        if (LevelTest(sheet, row, col)) return DblClickTool::SectionPicker;
        if (NormPickerTest(sheet, row, col)) return DblClickTool::AddNormBelowHeading;
    }
    if (unitPrice && id > 31) return DblClickTool::UnitPriceRow;
    if (IsSettableFeeRow(sheet, row, kind, 0)) return DblClickTool::OtherCosts;
    return DblClickTool::None;
}

DblClickTool BillRowTool(const ui::Grid& sheet, int row, int col, std::int16_t style) {
    const double id = base::LenientNumber(sheet.Text(row, RowId));
    const bool unitPrice = base::text::Trim(sheet.Text(row, AdjustState)) == "DJ";
    const double adjust = base::LenientNumber(sheet.Text(row, AdjustState));
    const bool insurance = adjust == 8001 || adjust == 8002;
    // RowIds 8 to 16 offer no picker: without a DJ mark, row 15 goes on to Insurance and row 12
    // with state 0 is judged by IsSettableFeeRow. A state of 8001 or 8002 closes both pickers
    // elsewhere too, so RowId 20 with 8001 also ends at Insurance.
    if (!unitPrice && (id < 8 || id > 16)) {
        if (LevelTest(sheet, row, col) && !insurance) return DblClickTool::BillItemPicker;
        if (NormPickerTest(sheet, row, col) && !insurance) return DblClickTool::AddNormBelowHeading;
    }
    if (unitPrice) return DblClickTool::UnitPriceRow;
    if (insurance || id == 15) return DblClickTool::Insurance;
    if (IsSettableFeeRow(sheet, row, BillOfQuantities, style)) return DblClickTool::OtherCosts;
    return DblClickTool::None;
}

}  // namespace

DblClickTool DblClickToolFor(core::QfroadApp& app, int row, int col) {
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    const std::int16_t kind = app.State().identity.ProjectKind;
    const std::int16_t style = app.State().identity.SheetStyle;
    if (col == Quantity) return DblClickTool::Calculator;
    // An empty name is settled before the norm-row test, so a click on it offers a heading or item
    // picker even if NormNo is filled.
    if (col == RowName && sheet.Text(row, RowName).empty()) {
        if (kind == BillOfQuantities) return DblClickTool::BillItemPicker;
        if (kind == Budget || kind == Estimate || kind == FeasibilityEstimate || kind == ProjectProposal)
            return DblClickTool::SectionPicker;
        return DblClickTool::None;
    }
    if (core::IsNormRow(sheet, row)) return NormRowTool(app, sheet, row, col);
    if (kind == BillOfQuantities) return BillRowTool(sheet, row, col, style);
    if (kind == Budget || kind == Estimate || kind == FeasibilityEstimate || kind == ProjectProposal)
        return BudgetRowTool(sheet, row, col, kind);
    return DblClickTool::None;
}

namespace {

// Runs a command of the table when its part is built; the others stay out of reach.
bool RunIfAvailable(core::QfroadApp& app, Command command) {
    if (!CommandTable::Available(command)) return false;
    app.Commands().Run(command);
    return true;
}

void OpenTool(core::QfroadApp& app, DblClickTool tool, int row, int col) {
    frmzhuct& w = app.Main();
    ui::Grid& sheet = w.VSFlexGrid1;
    HandOver& handOver = app.State().handOver;
    switch (tool) {
        case DblClickTool::None: return;
        case DblClickTool::Calculator:
            // Availability is asked before the border is drawn; otherwise a calculator that cannot
            // open would leave the quantity cell marked as being edited.
            if (!CommandTable::Available(Command::frmjsq)) return;
            sheet.SetCellBorder({row, col}, kEditingBorder, 1, 1, 1, 1, 0, 0);
            app.Commands().Run(Command::frmjsq);
            return;
        case DblClickTool::SectionPicker: RunIfAvailable(app, Command::frmxmjm); return;
        case DblClickTool::BillItemPicker: RunIfAvailable(app, Command::frmgclqd); return;
        case DblClickTool::AddNormCommand: RunIfAvailable(app, Command::cdtjxm_Click); return;
        case DblClickTool::ReplaceNorm:
            if (!CommandTable::Available(Command::frmgcxm)) return;
            // Mode 2 replaces the row's norm, mode 0 further down adds one. Both cases write the
            // shared fields after the availability test, so a picker that cannot open leaves them
            // as they were.
            handOver.NormPickerMode = 2;
            handOver.NormPickerCaption = ReplacePickerCaption(sheet, row);
            app.Commands().Run(Command::frmgcxm);
            return;
        case DblClickTool::AddNormBelowHeading: {
            if (!CommandTable::Available(Command::frmgcxm)) return;
            handOver.NormPickerMode = 0;
            app.State().identity.CurrentRow = sheet.Row();
            // A row without a level number gives the caption's head alone: no former caption stays.
            std::string caption = HeadingPickerCaption(sheet, sheet.Row());
            handOver.NormPickerCaption = caption.empty() ? std::string(kPickerCaptionHead) : std::move(caption);
            app.Commands().Run(Command::frmgcxm);
            return;
        }
        case DblClickTool::Combination: RunIfAvailable(app, Command::frmdezh); return;
        case DblClickTool::Adjustment: RunIfAvailable(app, Command::frmdetz); return;
        case DblClickTool::Substitution: RunIfAvailable(app, Command::frmdechh); return;
        case DblClickTool::UnitPriceRow: RunIfAvailable(app, Command::frmdjcsl); return;
        case DblClickTool::Insurance: RunIfAvailable(app, Command::frmbxf); return;
        case DblClickTool::OtherCosts: RunIfAvailable(app, Command::frmqtfy); return;
    }
}

}  // namespace

bool IsNewStyleAdjustment(core::QfroadApp&, const std::string& substitutionRecord) {
    return adjust::IsNewStyleRecord(substitutionRecord);
}

std::string HeadingPickerCaption(const ui::Grid& sheet, int row) {
    std::string number;
    // The deepest level wins: with 1 in Level1No and 1-2 in Level2No, the head is followed by 1-2,
    // a blank and RowName. The empty return makes OpenTool show the head alone.
    if (Filled(sheet, row, Level3No)) number = sheet.Text(row, Level3No);
    else if (Filled(sheet, row, Level2No)) number = sheet.Text(row, Level2No);
    else if (Filled(sheet, row, Level1No)) number = sheet.Text(row, Level1No);
    else return {};
    return std::string(kPickerCaptionHead) + number + " " + sheet.Text(row, RowName);
}

std::string ReplacePickerCaption(const ui::Grid& sheet, int row) {
    return std::string(kPickerCaptionHead) + base::text::Trim(sheet.Text(row, NormNo)) + "  " +
           base::text::Trim(sheet.Text(row, RowName));
}

void VSFlexGrid1_DblClick(core::QfroadApp& app) {
    try {
        frmzhuct& w = app.Main();
        ui::Grid& sheet = w.VSFlexGrid1;
        const int row = sheet.Row();
        const int col = sheet.Col();
        ModPubVar& state = app.State();
        state.identity.CurrentRow = row;
        OpenTool(app, DblClickToolFor(app, row, col), row, col);
    } catch (const std::exception& failure) {
        app.Ui().LogFailure({}, failure.what());
    }
}

void BindSheetDoubleClick(core::QfroadApp& app) {
    // The handler holds a reference to app, so app must outlive the connection.
    app.Main().VSFlexGrid1.DblClick.Connect([&app] { VSFlexGrid1_DblClick(app); });
}

}  // namespace sheet

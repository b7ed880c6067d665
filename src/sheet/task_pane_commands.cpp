#include "sheet/task_pane_commands.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/adjust_records.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/row_insert_delete.h"
#include "sheet/sheet_double_click.h"
#include "sheet/undo_ring.h"
#include "ui/grid.h"
#include "ui/ui_services.h"

namespace sheet {

namespace {

using namespace core;
using base::LenientNumber;
using base::text::Trim;

constexpr double kFirstNormNo = 1000000;
// Repaired identifiers start above the standard rows' range.
constexpr double kRepairedIdFloor = 60;
// The first reserved row after the items, where the repair stops.
constexpr double kBillStopRowId = 9;
constexpr double kOtherStopRowId = 2;
constexpr double kLargestRowId = 32767;

// The reserved rows below the items, after which no resource row goes.
bool RefusesUnitPriceRow(std::int16_t kind, std::int16_t style, double rowId) {
    switch (kind) {
        case Budget:
        case Estimate:
        case FeasibilityEstimate:
        case ProjectProposal: return rowId >= 2 && rowId <= 32;
        case BillOfQuantities: return style != FreeTableStyle && rowId >= 8 && rowId <= 16;
        default: return false;
    }
}

// The catalogue line of a supplementary norm, split into SplitFields; false when the catalogue
// has none.
bool FindSupplementaryNorm(QfroadApp& app, double normNo) {
    base::TextReader catalogue(app.ProgramFolder().NormDatabase() / "bchde" / "bcdemc.dpp");
    SplitBuffers& split = app.State().split;
    std::string line;
    while (catalogue.ReadLine(line)) {
        if (LenientNumber(line) != normNo) continue;
        split.SplitText[1] = line;
        SplitNormLine(split);
        return true;
    }
    return false;
}

// The price the user enters, asked until it reads as a number above 0; nothing when the user
// cancels the prompt.
std::optional<double> AskUnitPrice(ui::UiServices& ui) {
    for (;;) {
        const std::optional<std::string> answer = ui.InputBox(kUnitPricePrompt, kUnitPricePromptTitle, "1");
        if (!answer) return std::nullopt;
        const double price = LenientNumber(*answer);
        if (price > 0) return price;
    }
}

// What the resource row's cells held before the command wrote them, so that a cancelled price
// can put them back: the texts, the text colours and the name's alignment, own or inherited.
class RowSnapshot {
public:
    RowSnapshot(const ui::Grid& sheet, int row) : row_(row) {
        for (int col = 0; col < sheet.Cols(); ++col) {
            texts_.push_back(sheet.Text(row, col));
            fore_.push_back(sheet.CellHasOwn(ui::CellProperty::ForeColor, row, col)
                                ? std::optional<ui::Colour>(sheet.CellForeColor(row, col))
                                : std::nullopt);
        }
        if (sheet.CellHasOwn(ui::CellProperty::Alignment, row, RowName)) nameAlign_ = sheet.CellAlignment(row, RowName);
    }
    void Restore(ui::Grid& sheet) const {
        for (int col = 0; col < static_cast<int>(texts_.size()); ++col) {
            sheet.SetText(row_, col, texts_[col]);
            if (fore_[col]) sheet.SetCellForeColor({row_, col}, *fore_[col]);
            else sheet.ClearCellOwn({row_, col}, ui::CellProperty::ForeColor);
        }
        if (nameAlign_) sheet.SetCellAlignment({row_, RowName}, *nameAlign_);
        else sheet.ClearCellOwn({row_, RowName}, ui::CellProperty::Alignment);
    }

private:
    int row_;
    std::vector<std::string> texts_;
    std::vector<std::optional<ui::Colour>> fore_;
    std::optional<ui::Alignment> nameAlign_;
};

}  // namespace

void ChangeNormNumber(QfroadApp& app) {
    ModPubVar& state = app.State();
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    const int row = sheet.Row();
    state.identity.CurrentRow = row;
    if (LenientNumber(sheet.Text(row, NormNo)) < kFirstNormNo) {
        app.Ui().Problem(kNotANormRow);
        return;
    }
    if (!CommandTable::Available(Command::frmgcxm)) return;
    state.handOver.NormPickerMode = 2;
    state.handOver.NormPickerCaption = ReplacePickerCaption(sheet, row);
    app.Commands().Run(Command::frmgcxm);
}

void AddUnitPriceRow(QfroadApp& app) {
    ModPubVar& state = app.State();
    frmzhuct& w = app.Main();
    ui::Grid& sheet = w.VSFlexGrid1;
    const int r = sheet.Row();
    if (RefusesUnitPriceRow(state.identity.ProjectKind, state.identity.SheetStyle,
                            LenientNumber(sheet.Text(r, RowId))))
        return;
    if (!Chrh(app)) return;
    const int inserted = r + 1;
    int t = r;  // CurrentRow, which Chrh left on the row it inserted after
    while (t < sheet.Rows() && !Trim(sheet.Text(t, RowName)).empty()) ++t;
    if (t >= sheet.Rows()) throw base::Failure("no empty row below the current row");
    const RowSnapshot before(sheet, t);
    const std::string normNo = base::ShortNumber(kResourceRowNorm);
    sheet.SetText(t, NormNo, normNo);
    if (FindSupplementaryNorm(app, kResourceRowNorm)) {
        const SplitBuffers& split = state.split;
        const std::string unitSize = split.SplitField(3);
        if (!split.SplitField(4).empty() && !unitSize.empty()) {
            sheet.SetText(t, RowName, state.identity.NormNameIndent + Trim(sheet.Text(r, RowName)));
            sheet.SetText(t, RowUnit, Trim(sheet.Text(r, RowUnit)));
            sheet.SetText(t, Quantity, base::ShortNumber(LenientNumber(sheet.Text(r, Quantity))));
            sheet.SetText(t, NormLibrary, "补充");
            sheet.SetText(t, NormUnitSize, unitSize);
            // A norm number typed back over itself keeps the row's adjustments.
            if (kResourceRowNorm != w.Editing.NormBeforeEdit)
                for (int col : {AdjustState, AdjustNote, SubstitutionRecord, CombinationRecord, NormDataRecord})
                    sheet.SetText(t, col, "");
            sheet.SetCellAlignment(ui::CellRange(t, RowName), static_cast<ui::Alignment>(state.display.Level4Align));
            sheet.SetCellForeColor(ui::CellRange(t, RowName, t, sheet.Cols() - 1),
                                   static_cast<ui::Colour>(state.display.Level4Color));
            state.identity.ProjectModified = 1;
            state.totals.ResourcesCollected = 0;
        }
    }
    const std::optional<double> answer = AskUnitPrice(app.Ui());
    if (!answer) {
        // Cancelled: the command is taken back, the inserted row with it.
        if (t != inserted) before.Restore(sheet);
        sheet.RemoveRows(inserted, 1);
        core::NumberSheetRows(sheet);
        sheet.SetRow(r);
        return;
    }
    const double price = *answer;
    if (price != 1) {
        const adjust::AdjustTexts fixed = adjust::UnitPriceTimesQuantity(price);
        sheet.SetText(t, AdjustState, fixed.state);
        sheet.SetText(t, AdjustNote, fixed.note);
        sheet.SetText(t, SubstitutionRecord, fixed.substitution);
        sheet.SetText(t, NormDataRecord, fixed.normData);
        sheet.SetCellDataText(ui::CellRange(t, CombinationRecord), fixed.feeSwitches);
    }
    sheet.SetRow(r + 1);
}

void RepairRowIds(QfroadApp& app) {
    ModPubVar& state = app.State();
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    const int rows = sheet.Rows();
    double m = 0;
    for (int row = 1; row < rows; ++row) m = std::max(m, LenientNumber(sheet.Text(row, RowId)));
    const double stop = state.identity.ProjectKind == BillOfQuantities ? kBillStopRowId : kOtherStopRowId;
    bool gaveIds = false;
    for (int row = 1; row < rows; ++row) {
        const double id = LenientNumber(sheet.Text(row, RowId));
        if (id == stop) break;
        if (id != 0) continue;
        m = std::max(m, kRepairedIdFloor);
        // Every reader takes a RowId as a 16-bit number: one beyond it is not written.
        if (m + 1 > kLargestRowId) throw base::Failure("no row identifier left above " + base::ShortNumber(m));
        sheet.SetText(row, RowId, base::ShortNumber(m + 1));
        m += 1;
        gaveIds = true;
    }
    // A deleted row may have had an identifier given out here again.
    if (gaveIds) ForgetUndoRings(app);
    state.identity.ProjectModified = 1;
}

void BindTaskPaneCommands(QfroadApp& app) {
    CommandTable& commands = app.Commands();
    commands.Bind(Command::ChangeNormNumber, [&app] { ChangeNormNumber(app); });
    commands.Bind(Command::AddUnitPriceRow, [&app] { AddUnitPriceRow(app); });
    commands.Bind(Command::RepairRowIds, [&app] { RepairRowIds(app); });
}

}  // namespace sheet

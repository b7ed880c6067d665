// The chosen-norm list of the norm picker and its three buttons: 确定 adds the chosen norms below the
// sheet's current row, 选定 puts the List2 norm in place of the norm of CurrentRow, 取消 closes.
//
// A ChosenNormLine is the List2 line, "," and the tag of the book it was chosen from; SplitNormLine
// gives 1 NormCode, 2 name, 3 unit quantity, 4 unit, 5 tag.
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "calc/row_costing.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "norms/frmgcxm.h"
#include "norms/norm_picker_books.h"
#include "sheet/row_insert_delete.h"
#include "sheet/status_bar_switches.h"
#include "sheet/tree_form.h"
#include "ui/grid.h"
#include "ui/toolbar.h"
#include "ui/trap.h"
#include "ui/tree_view.h"

namespace norms {

namespace {

namespace text = base::text;
using namespace core;

constexpr double kFirstNormCode = 1000000;

// The item whose quantity new norms take: the nearest heading row at or above the row.
struct QuantitySource {
    double quantity = 0;
    std::string unit;
};

QuantitySource QuantitySourceAbove(const ui::Grid& sheet, int row) {
    for (int h = row; h >= 1; --h) {
        if (text::Trim(sheet.Text(h, Level1No)).empty() && text::Trim(sheet.Text(h, Level2No)).empty() &&
            text::Trim(sheet.Text(h, Level3No)).empty())
            continue;
        return {base::LenientNumber(sheet.Text(h, Quantity)), text::Trim(sheet.Text(h, RowUnit))};
    }
    return {};
}

// The look of a norm row: its name aligned and its cells from RowName on coloured as level 4.
void ApplyNormRowLook(ui::Grid& sheet, int row, const DisplayOptions& display) {
    sheet.SetCellAlignment(ui::CellRange(row, RowName), static_cast<ui::Alignment>(display.Level4Align));
    sheet.SetCellForeColor(ui::CellRange(row, RowName, row, sheet.Cols() - 1),
                           static_cast<ui::Colour>(display.Level4Color));
}

// The node of a new norm row beside the selected node of the tree form: after a norm node (which it
// then replaces as the selection), else as the last child of the item node, which opens.
void AddNormNode(ui::TreeView& tree, const ui::Grid& sheet, int row, const std::string& code, const std::string& name) {
    ui::TreeNode* selected = tree.SelectedItem();
    const std::string key = sheet::TreeNodeKey(sheet, row);
    const std::string nodeText = code + " " + name;
    if (selected != nullptr && base::LenientNumber(selected->Text()) >= kFirstNormCode) {
        ui::TreeNode& node = tree.AddNode(selected, ui::NodeRelation::Next, key, nodeText, "13", "14");
        tree.SetSelectedItem(&node);
    } else {
        tree.AddNode(selected, ui::NodeRelation::Child, key, nodeText, "13", "14");
        selected->SetExpanded(true);
    }
}

}  // namespace

void frmgcxm::ChooseNorm() {
    ui::trapSilently([&] {
        if (app_.State().handOver.NormPickerMode != 0) return;
        const std::string line = List2.Text();
        if (text::Trim(line).empty()) return;
        Command1.SetEnabled(true);
        const std::string_view tag = TagOfBook(Combo1.Text());
        if (!tag.empty()) List3.AddItem(line + "," + std::string(tag));
    });
}

void frmgcxm::RemoveChosenNorm() {
    ui::trapSilently([&] {
        const int index = List3.ListIndex();
        if (index < 0) return;
        List3.RemoveItem(index);
        if (List3.ListCount() == 0) Command1.SetEnabled(false);
    });
}

void frmgcxm::List2_DblClick() { ChooseNorm(); }

void frmgcxm::List2_KeyDown(int& keyCode, int shift) {
    (void)shift;
    if (keyCode == ui::key::Return) ChooseNorm();
}

void frmgcxm::List2_MouseUp(int button, int shift, double x, double y) {
    (void)shift, (void)x, (void)y;
    if (button == ui::RightButton) ChooseNorm();
}

void frmgcxm::List3_DblClick() { RemoveChosenNorm(); }

void frmgcxm::List3_KeyDown(int& keyCode, int shift) {
    (void)shift;
    if (keyCode == ui::key::Return) RemoveChosenNorm();
}

void frmgcxm::List3_MouseUp(int button, int shift, double x, double y) {
    (void)shift, (void)x, (void)y;
    if (button == ui::RightButton) RemoveChosenNorm();
}

void frmgcxm::Command1_Click() {
    ModPubVar& state = app_.State();
    frmzhuct& w = app_.Main();
    ui::Grid& sheet = w.VSFlexGrid1;
    const bool freeTable = state.identity.SheetStyle == FreeTableStyle;
    const std::string failed = freeTable ? std::string(kInsertFailed) + "\r\n" + std::string(kInsertFailedFreeTable)
                                         : std::string(kInsertFailed);
    const bool done = ui::trap(app_.Ui(), failed, [&] {
        const int r = sheet.Row();
        if (text::Trim(sheet.Text(r, AdjustState)) == "DJ") app_.Ui().Problem(kUnitPriceRowWarning);
        const bool tree = w.TreeView4.Visible();
        if (tree) state.handOver.TreeBatchActive = 1;
        const QuantitySource source = QuantitySourceAbove(sheet, r);
        const bool linked = text::Trim(w.StatusBar1.Panel(6).Text()) == sheet::kQuantityLinked;
        SplitBuffers& split = state.split;
        for (int i = 0; i < List3.ListCount(); ++i) {
            // A free table keeps one empty row below its last norm.
            if (freeTable && sheet.Row() == sheet.Rows() - 1) sheet::Chrh(app_);
            // A refusing insertion (a reserved row below) ends the batch; no norm goes into a row of
            // its own that was not made for it.
            if (!sheet::Chrh(app_)) break;
            const int t = sheet.Row() + 1;
            split.SplitText[1] = List3.List(i);
            SplitNormLine(split, app_.Ui());
            const std::string code = split.SplitField(1);
            const std::string name = split.SplitField(2);
            // Changed from its first row on, so that a failure part-way still asks to save.
            state.identity.ProjectModified = 1;
            sheet.SetText(t, NormNo, code);
            sheet.SetText(t, RowName, state.identity.NormNameIndent + name);
            sheet.SetText(t, RowUnit, split.SplitField(4));
            sheet.SetText(t, NormUnitSize, split.SplitField(3));
            sheet.SetText(t, NormLibrary, split.SplitField(5));
            sheet.SetText(t, NormDataRecord, "");
            ApplyNormRowLook(sheet, t, state.display);
            if (linked && source.quantity != 0 && base::LenientNumber(sheet.Text(t, Quantity)) == 0) {
                double quantity = source.quantity;
                if (source.unit == "kg" && text::Trim(sheet.Text(t, RowUnit)) == "t") quantity /= 1000;
                sheet.SetText(t, Quantity, base::ZeroPointNumber(quantity));
            }
            if (tree) AddNormNode(w.TreeView4, sheet, t, code, name);
            sheet.SetRow(t);
            state.totals.ResourcesCollected = 0;
        }
        if (tree) state.handOver.TreeBatchActive = 0;
        state.identity.ProjectModified = 1;
        List3.Clear();
        Hide();
    });
    if (!done) state.handOver.TreeBatchActive = 0;
}

void frmgcxm::Command2_Click() {
    const bool done = ui::trapSilently(app_.Ui(), [&] {
        ModPubVar& state = app_.State();
        const std::string line = List2.Text();
        // A heading line (the supplementary book lists its section headings) is no norm to put in.
        const double code = base::LenientNumber(line);
        if (state.handOver.NormPickerMode == 2 && code >= kFirstNormCode && IsNormNumber(code)) {
            ui::Grid& sheet = app_.Main().VSFlexGrid1;
            const int row = state.identity.CurrentRow;
            SplitBuffers& split = state.split;
            split.SplitText[1] = line;
            SplitNormLine(split, app_.Ui());
            state.identity.ProjectModified = 1;
            sheet.SetText(row, NormNo, split.SplitField(1));
            sheet.SetText(row, RowName, state.identity.NormNameIndent + text::Trim(split.SplitField(2)));
            sheet.SetText(row, RowUnit, split.SplitField(4));
            sheet.SetText(row, NormUnitSize, split.SplitField(3));
            const std::string_view tag = TagOfBook(Combo1.Text());
            if (!tag.empty()) sheet.SetText(row, NormLibrary, tag);
            for (int col : {int(AdjustState), int(AdjustNote), int(SubstitutionRecord), int(CombinationRecord),
                            int(NormDataRecord), int(PriceRecord)})
                sheet.SetText(row, col, "");
            ApplyNormRowLook(sheet, row, state.display);
            state.totals.ResourcesCollected = 0;
        }
        List3.Clear();
        Hide();
    });
    if (!done) UnloadForm();
}

void frmgcxm::Command3_Click() {
    const bool done = ui::trapSilently(app_.Ui(), [&] {
        List3.Clear();
        Hide();
    });
    if (!done) UnloadForm();
}

}  // namespace norms

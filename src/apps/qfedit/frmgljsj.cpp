/*
 * Edits one row of a resource or machine list and keeps the result as a comma-separated line in
 * that row's edited column. Form_Load chooses between two views by the open data set: four text
 * boxes for a resource, a grid of quantities for a machine. 确定 composes the line again, compares
 * it with the row as read and passes it to SetEditedRecord, which gets an empty text when nothing
 * differs. Until then the handlers change nothing but the window and the shared splitter fields.
 */
#include "apps/qfedit/frmgljsj.h"

#include <memory>

#include "apps/qfedit/cell_checks.h"
#include "apps/qfedit/data_sets.h"
#include "apps/qfedit/edit_app.h"
#include "apps/qfedit/frmqfedit.h"
#include "apps/qfedit/record_forms.h"
#include "apps/qfedit/split_fields.h"
#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace qfedit {

namespace {

namespace text = base::text;

// The heading, the machine itself in row 1 and its eight resources in rows 2 to 9; the loops below
// use these row numbers directly.
constexpr int kMachineRows = 10;
// Fields 1 and 2 are the machine's code and quantity, followed by up to nine pairs, the last in
// fields 19 and 20.
constexpr int kLastMachineField = 20;

double Number(std::string_view field) { return base::LenientNumber(field); }

// The cells of a resource row, as the editor compares and composes them.
struct ResourceCells {
    std::string code, name, unit, price;
};
// Form_Load and 恢复 fill the boxes from this, and ComposeResource compares with it. As both sides
// go through the same formatting, a number or padding written differently in the row does not
// count as a change.
ResourceCells ResourceAsRead(const ui::Grid& data, int row) {
    return {base::ShortNumber(Number(data.TextMatrix(row, 0))), text::Trim(data.TextMatrix(row, 1)),
            text::Trim(data.TextMatrix(row, 2)), base::ShortNumber(Number(data.TextMatrix(row, 3)))};
}

}  // namespace

// The two frames lie on top of each other; Form_Load makes one of them visible.
frmgljsj::frmgljsj(EditApp& app) : ui::Form("frmgljsj"), app_(app) {
    SetCaption("工料机数据");
    MakeDialog();
    SetStartPosition(ui::StartUpPosition::CenterScreen);
    Move(0, 0, 5610, 3795);

    Frame1.Move(60, 0, 5415, 3135);
    Frame1.SetCaption("工料机名称");
    struct Box {
        ui::Label* label;
        ui::TextBox* box;
        const char* caption;
    };
    const Box boxes[] = {{&Label1, &Text1, "工料机代号"}, {&Label2, &Text2, "工料机名称"},
                         {&Label3, &Text3, "工料机单位"}, {&Label4, &Text4, "工料机基价"}};
    for (int i = 0; i < 4; ++i) {
        boxes[i].label->Move(360, 480 + i * 630, 1095, 255);
        boxes[i].label->SetCaption(boxes[i].caption);
        boxes[i].box->Move(1560, 435 + i * 630, 3495, 300);
    }
    // The grid shows its ten rows whole, without a scroll bar.
    Frame2.Move(60, 0, 5415, 3240);
    Frame2.SetCaption("机械台班数据");
    VSFlexGrid1.Move(60, 210, 5295, 3015);

    Command1.Move(2400, 3300, 975, 375);
    Command1.SetCaption("确定");
    Command3.Move(3420, 3300, 975, 375);
    Command3.SetCaption("恢复");
    Command2.Move(4440, 3300, 975, 375);
    Command2.SetCaption("取消");
    Label5.Move(120, 3360, 2175, 255);
    Label5.SetForeColor(ui::Rgb(0, 0, 255));

    Load = [this] { Form_Load(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Command1.Click = [this] { Command1_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    VSFlexGrid1.Click = [this] { FollowQuantityColumn(); };
    VSFlexGrid1.AfterRowColChange = [this](int, int, int, int) { FollowQuantityColumn(); };
    VSFlexGrid1.ValidateEdit = [this](int, int, bool& cancel) {
        if (auto refusal = RecordFieldRefusal(VSFlexGrid1.EditText())) {
            app_.Ui().Problem(*refusal);
            cancel = true;
        }
    };
}

// 恢复 is enabled just while an edited record is shown, as otherwise there is nothing to take back.
void frmgljsj::ShowEditState(bool edited) {
    Label5.SetCaption(std::string(edited ? kRecordChanged : kRecordUnchanged));
    Command3.SetEnabled(edited);
}

void frmgljsj::Form_Load() {
    ui::trapSilently(app_.Ui(), [&] {
        EditModuleState& state = app_.State();
        const ui::Grid& data = app_.DataGrid();
        const int row = state.CurrentDataRow;
        for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4}) box->SetText("");
        ShowEditState(false);
        // Kept in a member because 确定 and 恢复 must follow the same view that was filled here.
        machineMode_ = IsMachineTable(state.OpenDataSet);
        Frame1.SetVisible(!machineMode_);
        Frame2.SetVisible(machineMode_);
        const std::string edited = text::Trim(data.TextMatrix(row, kListEditedCol));
        const std::string title = "    " + text::Trim(data.TextMatrix(row, 0)) + "  " + text::Trim(data.TextMatrix(row, 1));
        if (!machineMode_) {
            SetCaption("工料机数据" + title);
            if (edited.empty()) {
                ShowAsRead();
            } else {
                // An edited record is one line in the order code, name, unit, price, so it is
                // split again; an unedited row has these in separate columns.
                state.SplitText = edited;
                SplitFields5(state);
                Text1.SetText(base::ShortNumber(Number(state.SplitFields[1])));
                Text2.SetText(text::Trim(state.SplitFields[2]));
                Text3.SetText(text::Trim(state.SplitFields[3]));
                Text4.SetText(base::ShortNumber(Number(state.SplitFields[4])));
            }
            ShowEditState(!edited.empty());
            return;
        }
        SetCaption("机械台班数据" + title);
        ui::Grid& g = VSFlexGrid1;
        g.SetRows(kMachineRows);
        g.SetCols(MachineCols);
        g.SetFixedRows(1);
        g.SetFixedCols(0);
        g.SetRowHeightMin(270);
        g.SetAllowUserResizing(ui::UserResizing::Both);
        constexpr const char* kHeads[MachineCols] = {"代号", "名称", "单位", "数量"};
        constexpr ui::Twips kWidths[MachineCols] = {600, 2500, 700, 900};
        for (int c = 0; c < MachineCols; ++c) {
            g.SetText(0, c, kHeads[c]);
            g.SetColWidth(c, kWidths[c]);
            g.SetFixedAlignment(c, ui::AlignCenterCenter);
            if (c != MachName) g.SetColAlignment(c, ui::AlignCenterCenter);
        }
        // In the supplementary machine set the whole grid can be edited. For the others it starts
        // closed, and FollowQuantityColumn opens the quantity column of the machine set.
        g.SetEditable(state.OpenDataSet == SupplementaryMachineSet ? ui::GridEditable::KeyboardMouse
                                                                   : ui::GridEditable::None);
        g.SetText(1, MachCode, data.TextMatrix(row, 0));
        g.SetText(1, MachName, data.TextMatrix(row, 1));
        g.SetText(1, MachUnit, data.TextMatrix(row, 2));
        // These rows need their codes before FillMachineQuantities runs, because it finds the row
        // of a pair by comparing codes.
        for (int i = 0; i < 8; ++i) {
            const int code = kMachineResources[i];
            g.SetText(i + 2, MachCode, std::to_string(code));
            g.SetText(i + 2, MachName, state.ResName[code]);
            g.SetText(i + 2, MachUnit, state.ResUnit[code]);
        }
        FillMachineQuantities(edited.empty() ? data.TextMatrix(row, 3) : data.TextMatrix(row, kListEditedCol));
        ShowEditState(!edited.empty());
    });
}

void frmgljsj::ShowAsRead() {
    const ResourceCells cells = ResourceAsRead(app_.DataGrid(), app_.State().CurrentDataRow);
    Text1.SetText(cells.code);
    Text2.SetText(cells.name);
    Text3.SetText(cells.unit);
    Text4.SetText(cells.price);
}

// Spreads a machine line over the quantity column and collects in carried_ what has no row. A row
// whose code is missing from the line is not touched, so a caller that refills the grid has to
// empty the column first.
void frmgljsj::FillMachineQuantities(const std::string& line) {
    EditModuleState& state = app_.State();
    ui::Grid& g = VSFlexGrid1;
    state.SplitText = line;
    SplitFieldsClear20(state);
    g.SetText(1, MachQuantity, base::ZeroPointNumber(Number(state.SplitFields[2])));
    carried_.clear();
    bool ended = false;
    for (int field = 3; field + 1 <= kLastMachineField; field += 2) {
        const double code = Number(state.SplitFields[field]);
        // A pair of code 0 or less ends the line's pairs: nothing after it is carried.
        if (code <= 0) ended = true;
        bool shown = false;
        for (int r = 2; r <= 9 && !shown; ++r)
            if (Number(g.Text(r, MachCode)) == code) {
                g.SetText(r, MachQuantity, base::ZeroPointNumber(Number(state.SplitFields[field + 1])));
                shown = true;
            }
        // Each carried pair starts with its comma, so that ComposeMachine can append the text
        // directly: code 7 with 3, if no row has that code, becomes ",7,3".
        if (!shown && !ended) carried_ += "," + text::Trim(state.SplitFields[field]) + "," + text::Trim(state.SplitFields[field + 1]);
    }
    // No closing pair within the first 20 fields means that the line goes on, so the remainder is
    // carried as text and not lost on saving.
    if (!ended) {
        const std::string rest = text::Trim(TextAfterSeparators(text::Trim(line), kLastMachineField));
        if (!rest.empty()) carried_ += "," + rest;
    }
}

void frmgljsj::FollowQuantityColumn() {
    // The other sets keep the setting made by Form_Load; in particular the supplementary set stays
    // open in all its columns.
    if (app_.State().OpenDataSet != MachineSet) return;
    VSFlexGrid1.SetEditable(VSFlexGrid1.Col() == MachQuantity ? ui::GridEditable::KeyboardMouse
                                                              : ui::GridEditable::None);
}

void frmgljsj::Form_KeyPress(int& keyAscii) {
    if (keyAscii == ui::key::Escape) {
        keyAscii = 0;
        UnloadForm();
    }
}

// Both views write through here. An empty record removes the edit, and an unchanged cell returns
// early so that the data set is not marked as modified for nothing.
void frmgljsj::SetEditedRecord(const std::string& record) {
    ui::Grid& data = app_.DataGrid();
    const int row = app_.State().CurrentDataRow;
    if (data.TextMatrix(row, kListEditedCol) == record) return;
    data.SetTextMatrix(row, kListEditedCol, record);
    app_.State().DataSetModified = true;
}

void frmgljsj::ComposeResource() {
    // Name and unit go into the record as typed, so they are checked first; code and price are
    // turned into numbers when it is composed. On a refusal the window stays open and nothing is
    // written.
    for (const ui::TextBox* box : {&Text2, &Text3})
        if (auto refusal = RecordFieldRefusal(box->Text())) {
            app_.Ui().Problem(*refusal);
            return;
        }
    const ResourceCells read = ResourceAsRead(app_.DataGrid(), app_.State().CurrentDataRow);
    const bool changed = Text1.Text() != read.code || Text2.Text() != read.name || Text3.Text() != read.unit ||
                         Text4.Text() != read.price;
    std::string record;
    if (changed) {
        record = base::ShortNumber(Number(Text1.Text())) + "," + text::Trim(Text2.Text()) + "," + text::Trim(Text3.Text()) +
                 "," + base::ShortNumber(Number(Text4.Text()));
        const int dataSet = app_.State().OpenDataSet;
        // Records of these two sets end with a closing -1, as in "12,A,t,5,-1"; for the others the
        // line ends with the price.
        if (dataSet == SupplementaryResourceSet || dataSet == ProvincialResourceSet) record += ",-1";
    }
    SetEditedRecord(record);
    UnloadForm();
}

// Joins the machine's code and quantity with the resource pairs in the order of the grid, followed
// by the carried text. A resource with an empty or zero quantity is left out, so emptying a cell
// removes its pair from the line.
void frmgljsj::ComposeMachine() {
    const ui::Grid& g = VSFlexGrid1;
    std::string line = base::ShortNumber(Number(g.Text(1, MachCode))) + "," + base::ShortNumber(Number(g.Text(1, MachQuantity)));
    for (int r = 2; r <= 9; ++r) {
        const double code = Number(g.Text(r, MachCode));
        const double quantity = Number(g.Text(r, MachQuantity));
        if (code > 0 && quantity != 0) line += "," + base::ShortNumber(code) + "," + base::ShortNumber(quantity);
    }
    line = text::Trim(line + carried_);
    const std::string read = text::Trim(app_.DataGrid().TextMatrix(app_.State().CurrentDataRow, 3));
    // A line equal to the one read is stored as an empty edit, which also clears an edit made
    // earlier.
    SetEditedRecord(line != read ? line : std::string());
    UnloadForm();
}

void frmgljsj::Command1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        if (machineMode_) ComposeMachine();
        else ComposeResource();
    });
}

// Puts the values as read back into the window and leaves it open. The row's edited column is not
// touched here; it changes when 确定 composes the record from these values.
void frmgljsj::Command3_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        if (machineMode_) {
            // Emptied first, because FillMachineQuantities writes just the rows whose codes occur
            // in the line, and a quantity typed into another row would remain.
            for (int r = 1; r <= 9; ++r) VSFlexGrid1.SetText(r, MachQuantity, "");
            FillMachineQuantities(app_.DataGrid().TextMatrix(app_.State().CurrentDataRow, 3));
        } else {
            ShowAsRead();
        }
        ShowEditState(false);
    });
}

void frmgljsj::Command2_Click() { UnloadForm(); }

// OpenDataSet and CurrentDataRow must be set beforehand: they decide which view the new form shows
// and which row it edits.
void ShowResourceEditor(EditApp& app) {
    auto form = std::make_unique<frmgljsj>(app);
    app.Ui().ShowModal(*form, &app.Main());
}

}  // namespace qfedit

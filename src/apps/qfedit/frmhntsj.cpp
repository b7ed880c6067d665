/*
 * Edits one mix row of the main window's data grid in a modal dialog. Form_Load reads the row
 * CurrentDataRow, taking the pending edit in column kListEditedCol before the data columns, and
 * splits it into code and quantity pairs, one grid row each. While the user types,
 * VSFlexGrid1_AfterEdit looks codes up in the resource tables of EditModuleState. Command1_Click
 * joins the grid back into one comma-separated line and stores it as the edit, and Command3_Click
 * empties that edit. Both find their row through CurrentDataRow again, so it must be set before
 * the dialog opens and stay put while it is shown.
 */
#include "apps/qfedit/frmhntsj.h"

#include <memory>
#include <string>
#include <vector>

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

// Column of the main data grid that holds the materials as read. It is the fallback for display
// and the basis for deciding whether there is an edit.
constexpr int kMixDataCol = 3;
constexpr int kMaxFields = 200;

double Number(std::string_view field) { return base::LenientNumber(field); }

// Both ends belong to the range: 240 and 249 are in, 239 and 250 are out.
bool IsCement(int code) { return code >= 240 && code <= 249; }

// A quantity as the editor shows it: the short form, with a 0 before the point below 1.
std::string QuantityText(double quantity) { return base::LeadingZeroNumber(quantity); }

}  // namespace

frmhntsj::frmhntsj(EditApp& app) : ui::Form("frmhntsj"), app_(app) {
    SetCaption("混凝土砂浆配合比");
    MakeDialog();
    SetStartPosition(ui::StartUpPosition::CenterScreen);
    Move(0, 0, 5295, 4425);
    struct Box {
        ui::Label* label;
        ui::TextBox* box;
        const char* caption;
    };
    // The rows are 390 twips apart: the boxes start at 120, 510 and 900, and the last ends at
    // 1200, above the grid at 1320.
    const Box boxes[] = {{&Label1, &Text1, "代号"}, {&Label2, &Text2, "名称"}, {&Label3, &Text3, "单位"}};
    for (int i = 0; i < 3; ++i) {
        boxes[i].label->Move(120, 165 + i * 390, 540, 255);
        boxes[i].label->SetCaption(boxes[i].caption);
        boxes[i].box->Move(720, 120 + i * 390, 4455, 300);
    }
    // The code goes unchecked into the line Command1_Click composes, so locking the box keeps it
    // equal to column 0 of the row.
    Text1.SetLocked(true);
    Text1.SetToolTipText("不能编辑");
    VSFlexGrid1.Move(120, 1320, 5055, 2415);
    Command3.Move(120, 3870, 975, 375);
    Command3.SetCaption("恢复");
    Command4.Move(1200, 3870, 495, 375);
    Command4.SetGraphical(true);
    Command4.SetPicture(":insert-row");
    Command4.SetToolTipText("添加行");
    Command5.Move(1740, 3870, 495, 375);
    Command5.SetGraphical(true);
    Command5.SetPicture(":delete-row");
    Command5.SetToolTipText("删除行");
    Command1.Move(3120, 3870, 975, 375);
    Command1.SetCaption("确定");
    Command2.Move(4200, 3870, 975, 375);
    Command2.SetCaption("取消");

    Load = [this] { Form_Load(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    VSFlexGrid1.AfterEdit = [this](int row, int col) { VSFlexGrid1_AfterEdit(row, col); };
    VSFlexGrid1.ValidateEdit = [this](int, int, bool& cancel) {
        if (auto refusal = RecordFieldRefusal(VSFlexGrid1.EditText())) {
            app_.Ui().Problem(*refusal);
            cancel = true;
        }
    };
}

void frmhntsj::Form_Load() {
    ui::trapSilently(app_.Ui(), [&] {
        EditModuleState& state = app_.State();
        const ui::Grid& data = app_.DataGrid();
        const int row = state.CurrentDataRow;
        Text1.SetText(data.TextMatrix(row, 0));
        Text2.SetText(data.TextMatrix(row, 1));
        Text3.SetText(data.TextMatrix(row, 2));

        ui::Grid& g = VSFlexGrid1;
        g.SetCols(MixCols);
        // Starts with the head row and ten blank rows; the final SetRows cuts this to the
        // materials found.
        g.SetRows(11);
        g.SetFixedRows(1);
        g.SetFixedCols(1);
        g.SetEditable(ui::GridEditable::KeyboardMouse);
        constexpr const char* kHeads[MixCols] = {"序号", "代号", "材料名称", "单位", "基价", "数量"};
        constexpr ui::Twips kWidths[MixCols] = {500, 500, 1500, 500, 840, 840};
        for (int c = 0; c < MixCols; ++c) {
            g.SetText(0, c, kHeads[c]);
            g.SetColWidth(c, kWidths[c]);
            g.SetFixedAlignment(c, ui::AlignCenterCenter);
            if (c != MixName) g.SetColAlignment(c, ui::AlignCenterCenter);
        }

        // An edited mix shows its edit: its name and its materials as the edit holds them.
        const std::string edited = text::Trim(data.TextMatrix(row, kListEditedCol));
        // An edit is a whole line, code and name first, while the data column has the pairs alone.
        // From "12,C20,240,300,-1" the name is field 2 and the text after two separators is
        // "240,300,-1". The name must be taken before SplitText and SplitFields are used again for
        // the materials.
        std::string materials = text::Trim(data.TextMatrix(row, kMixDataCol));
        if (!edited.empty()) {
            state.SplitText = edited;
            SplitFields5(state);
            Text2.SetText(text::Trim(state.SplitFields[2]));
            materials = TextAfterSeparators(edited, 2);
        }
        state.SplitText = materials;
        SplitFieldsClear20(state);
        int rows = 0;
        // Fields count from 1, with codes at odd and quantities at even positions. A code of -1
        // ends the list, an empty code skips its pair without leaving a blank row, and without a
        // -1 the walk ends with the pair 199 and 200.
        for (int field = 1; field + 1 <= kMaxFields; field += 2) {
            const std::string& codeField = state.SplitFields[field];
            if (Number(codeField) == -1) break;
            if (codeField.empty()) continue;
            ++rows;
            g.SetRows(std::max(g.Rows(), rows + 1));
            const double code = Number(codeField);
            g.SetText(rows, MixCode, base::ZeroPointNumber(code));
            // Checked before it becomes an int: a code past the int range ("1e308") fails as any
            // code outside the tables does.
            const double whole = WholeNumber(code);
            // The range test is negated as a whole so that a NaN, for which both comparisons are
            // false, fails too.
            if (!(whole >= 0 && whole <= kLastResourceCode)) throw base::Failure("no resource code " + base::ZeroPointNumber(code));
            FillMaterial(rows, static_cast<int>(whole));
            g.SetText(rows, MixQuantity, QuantityText(Number(state.SplitFields[field + 1])));
        }
        g.SetRows(rows + 1);
        Renumber();
    });
}

// Fills name, unit and base price and leaves code and quantity to the caller. The code indexes the
// resource tables directly, so the range check comes before any cell is written. Codes accepted by
// IsCement are shown per kg at a thousandth of the table price: 350 becomes 0.35.
void frmhntsj::FillMaterial(int row, int code) {
    if (code < 0 || code > kLastResourceCode) throw base::Failure("no resource code " + std::to_string(code));
    const EditModuleState& state = app_.State();
    ui::Grid& g = VSFlexGrid1;
    g.SetText(row, MixName, state.ResName[code]);
    if (IsCement(code)) {
        g.SetText(row, MixUnit, "kg");
        g.SetText(row, MixPrice, base::ZeroPointNumber(state.ResBasePrice[code] / 1000));
    } else {
        g.SetText(row, MixUnit, state.ResUnit[code]);
        g.SetText(row, MixPrice, base::ZeroPointNumber(state.ResBasePrice[code]));
    }
}

void frmhntsj::Renumber() {
    for (int r = 1; r < VSFlexGrid1.Rows(); ++r) VSFlexGrid1.SetText(r, MixNo, std::to_string(r));
}

// Escape closes like Command2_Click, with nothing written back; the key is zeroed first so that it
// counts as handled.
void frmhntsj::Form_KeyPress(int& keyAscii) {
    if (keyAscii == ui::key::Escape) {
        keyAscii = 0;
        UnloadForm();
    }
}

void frmhntsj::VSFlexGrid1_AfterEdit(int, int col) {
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& g = VSFlexGrid1;
        const int r = g.Row();
        const double code = WholeNumber(Number(g.Text(r, MixCode)));
        const EditModuleState& state = app_.State();
        // The range test must stand first, because it guards both the cast and the table index. A
        // code inside the range still counts as undefined when its name is blank.
        const bool defined = code >= 1 && code <= kLastResourceCode && !text::Trim(state.ResName[static_cast<int>(code)]).empty();
        if (!defined) {
            // Clears code, name, unit and price but leaves the quantity as typed.
            for (int c = MixCode; c <= MixPrice; ++c) g.SetText(r, c, "");
        } else if (r == g.Rows() - 1) {
            FillMaterial(r, static_cast<int>(code));
            // Sorts only after a code was typed and when there are at least two materials, as Rows
            // counts the head row too. The code is the first key; the later columns only settle
            // equal codes.
            if (col == MixCode && g.Rows() > 2) {
                std::vector<ui::SortKey> keys;
                for (int c = MixCode; c <= MixQuantity; ++c) keys.push_back({c, ui::SortOrder::GenericAscending});
                g.SortRows(1, g.Rows() - 1, keys);
            }
        }
        Renumber();
    });
}

void frmhntsj::Command4_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        // The new row goes to the bottom, where VSFlexGrid1_AfterEdit fills in the last row from
        // its code.
        VSFlexGrid1.SetRows(VSFlexGrid1.Rows() + 1);
        Renumber();
    });
}

void frmhntsj::Command5_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const int r = VSFlexGrid1.Row();
        // Row 0 is the head row and must stay.
        if (r >= 1 && r < VSFlexGrid1.Rows()) VSFlexGrid1.RemoveItem(r);
    });
}

// Composes code, name, the pairs and a closing -1, the mark at which Form_Load stops reading. Mix
// 12 named C20 with 300 of material 240 gives "12,C20,240,300,-1".
void frmhntsj::Command1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        if (auto refusal = RecordFieldRefusal(Text2.Text())) {
            app_.Ui().Problem(*refusal);
            return;
        }
        const ui::Grid& g = VSFlexGrid1;
        std::string line = text::Trim(Text1.Text()) + "," + text::Trim(Text2.Text());
        for (int r = 1; r < g.Rows(); ++r) {
            const double code = Number(g.Text(r, MixCode));
            // Rows without a positive code, such as an added row left blank, do not reach the
            // line.
            if (code > 0) line += "," + base::ShortNumber(code) + "," + text::Trim(g.Text(r, MixQuantity));
        }
        line += ",-1";
        ui::Grid& data = app_.DataGrid();
        const int row = app_.State().CurrentDataRow;
        // Puts the columns as read into the same shape as the composed line. The comparison is of
        // text, so the order of materials and the spelling of numbers count.
        const std::string read = text::Trim(data.TextMatrix(row, 0)) + "," + text::Trim(data.TextMatrix(row, 1)) + "," +
                                 text::Trim(data.TextMatrix(row, kMixDataCol));
        // The mix as read needs no edit: an earlier one typed back to it goes.
        const std::string record = line != read ? line : std::string();
        // DataSetModified is raised only when the cell really changes, so confirming an untouched
        // mix causes no question about saving.
        if (data.TextMatrix(row, kListEditedCol) != record) {
            data.SetTextMatrix(row, kListEditedCol, record);
            app_.State().DataSetModified = true;
        }
        UnloadForm();
    });
}

// Drops the stored edit and closes; the columns as read were never overwritten, so the next
// opening shows them again.
void frmhntsj::Command3_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& data = app_.DataGrid();
        const int row = app_.State().CurrentDataRow;
        if (!data.TextMatrix(row, kListEditedCol).empty()) {
            data.SetTextMatrix(row, kListEditedCol, "");
            app_.State().DataSetModified = true;
        }
        UnloadForm();
    });
}

void frmhntsj::Command2_Click() { UnloadForm(); }

void ShowMixEditor(EditApp& app) {
    auto form = std::make_unique<frmhntsj>(app);
    app.Ui().ShowModal(*form, &app.Main());
}

}  // namespace qfedit

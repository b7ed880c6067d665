/*
 * Shows one norm record of the data grid as three editable tables and joins them again into one
 * comma-separated line. Form_Load takes the row CurrentDataRow, splits its edited text, or the
 * stored text where there is no edit, and deals the code and value pairs out to the grids, keeping
 * in carried_ what no grid can show. The handlers change the form's own grids; the data grid is
 * written by Command1_Click and Command7_Click alone. SplitText and SplitFields in the module
 * state are shared scratch space that the next split overwrites, so anything needed later is
 * copied out first.
 */
#include "apps/qfedit/frmdexg.h"

#include <cmath>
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

// The pair with this code closes the resource part of a record; the pairs after it are mixes and
// mixture materials. The loops below rely on that to tell resource 12 from mix 12.
constexpr int kBasePriceCode = 999;
// The loops index SplitFields up to this number, so it must not exceed kFieldSlots.
constexpr int kMaxFields = 200;

double Number(std::string_view field) { return base::LenientNumber(field); }

// A resource code as an index of the resource tables; outside them a failure.
int ResourceIndex(double code) {
    const double whole = WholeNumber(code);
    // The test is written as a negated range so that a NaN, which fails both comparisons, is
    // refused as well. Index 0 passes: a row without a code gives 0.
    if (!(whole >= 0 && whole <= kLastResourceCode)) throw base::Failure("no resource code " + base::ShortNumber(code));
    return static_cast<int>(whole);
}

// Codes 230 to 239 satisfy neither this test nor the next one, so such a pair goes to carried_.
// Form_Load also asks for a code within the mix list, which sends 171 to 229 and those above 350
// the same way.
bool IsMixCode(double code) { return code < 230 || code > 350; }
bool IsMixtureMaterial(double code) { return code >= 240 && code <= 350; }

}  // namespace

// Lays out the controls and connects the handlers; no data is read before Load runs. The handlers
// capture this and call members of the form, so they are valid as long as the form is.
frmdexg::frmdexg(EditApp& app) : ui::Form("frmdexg"), app_(app) {
    SetCaption("定额数据");
    MakeDialog();
    SetStartPosition(ui::StartUpPosition::CenterScreen);
    Move(0, 0, 6060, 5730);

    // Within the dialog's client area, so that the last tab's caption is not cut.
    SSTab1.Move(0, 0, 5955, 5175);
    // The order of these captions has to match Page(0) to Page(2), on which the class places its
    // controls.
    SSTab1.AddTab("工、料、机定额数量");
    SSTab1.AddTab("砂浆、混凝土配合比");
    SSTab1.AddTab("稳定土混合料配合比");
    SSTab1.SetTabsPerRow(3);

    Frame1.Move(120, 420, 5715, 3735);
    Frame1.SetCaption("定额数量");
    VSFlexGrid1.Move(120, 270, 5475, 3345);
    Label3.Move(120, 4245, 900, 255);
    Label3.SetCaption("定额调整");
    Command5.Move(120, 4620, 975, 375);
    Command5.SetCaption("删除");
    Combo3.Move(1200, 4657, 3555, 300);
    Combo3.SetStyle(ui::ComboStyle::DropdownList);
    Command6.Move(4860, 4620, 975, 375);
    Command6.SetCaption("增加");

    Frame2.Move(120, 420, 5715, 3195);
    Frame2.SetCaption("调整结果");
    VSFlexGrid2.Move(120, 270, 5475, 2805);
    Frame3.Move(120, 3660, 5715, 735);
    Frame3.SetCaption("配合比选择");
    Label1.Move(120, 345, 1000, 255);
    Label1.SetCaption("定额配合比");
    Combo1.Move(1200, 300, 4395, 300);
    Combo1.SetStyle(ui::ComboStyle::DropdownList);
    Command8.Move(120, 4620, 495, 375);
    Command9.Move(720, 4620, 495, 375);
    Command3.Move(4860, 4620, 975, 375);
    Command3.SetCaption("删除");

    Frame4.Move(120, 420, 5715, 3195);
    Frame4.SetCaption("调整配合比");
    VSFlexGrid3.Move(120, 270, 5475, 2805);
    VSFlexGrid3.SetToolTipText("代号在240～333之间");
    Frame5.Move(120, 3660, 5715, 735);
    Frame5.SetCaption("选择材料");
    Label2.Move(120, 345, 1000, 255);
    Label2.SetCaption("材料名称");
    Combo2.Move(1200, 300, 4395, 300);
    Combo2.SetStyle(ui::ComboStyle::DropdownList);
    Command10.Move(120, 4620, 495, 375);
    Command11.Move(720, 4620, 495, 375);
    Command4.Move(4860, 4620, 975, 375);
    Command4.SetCaption("删除");
    for (ui::CommandButton* up : {&Command8, &Command10}) {
        up->SetGraphical(true);
        up->SetPicture(":up");
        up->SetToolTipText("上移");
    }
    for (ui::CommandButton* down : {&Command9, &Command11}) {
        down->SetGraphical(true);
        down->SetPicture(":down");
        down->SetToolTipText("下移");
    }

    Label4.Move(120, 5265, 2700, 255);
    Command7.Move(2790, 5220, 975, 375);
    Command7.SetCaption("恢复");
    Command1.Move(3840, 5220, 975, 375);
    Command1.SetCaption("确定");
    Command2.Move(4890, 5220, 975, 375);
    Command2.SetCaption("取消");

    Load = [this] { Form_Load(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Combo3.Click = [this] { Combo3_Click(); };
    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    Command3.Click = [this] { DeletePair(VSFlexGrid2); };
    Command4.Click = [this] { DeletePair(VSFlexGrid3); };
    Command8.Click = [this] { MovePair(VSFlexGrid2, -1); };
    Command10.Click = [this] { MovePair(VSFlexGrid3, -1); };
    Command9.Click = [this] { MovePair(VSFlexGrid2, 1); };
    Command11.Click = [this] { MovePair(VSFlexGrid3, 1); };
    VSFlexGrid1.Click = [this] { VSFlexGrid1_Click(); };
    VSFlexGrid1.AfterEdit = [this](int row, int col) { VSFlexGrid1_AfterEdit(row, col); };
    VSFlexGrid1.ValidateEdit = [this](int row, int col, bool& cancel) { ValidatePairEdit(VSFlexGrid1, row, col, cancel); };
    // Each lambda copies the pointer grid, not a reference to the loop variable, so it still
    // points to its own grid after the loop has ended.
    for (ui::Grid* grid : {&VSFlexGrid2, &VSFlexGrid3}) {
        grid->Click = [grid] { FollowValueColumn(*grid); };
        grid->AfterRowColChange = [grid](int, int, int, int) { FollowValueColumn(*grid); };
        grid->ValidateEdit = [this, grid](int row, int col, bool& cancel) { ValidatePairEdit(*grid, row, col, cancel); };
    }
}

// The quantities grid is cut down to its heading, since Form_Load appends one row per resource.
// The other two get a fixed set of kPairRows numbered rows, because there a pair's row is its
// position in the record.
void frmdexg::ShapeGrids() {
    ui::Grid& q = VSFlexGrid1;
    q.SetCols(QuantityCols);
    q.SetRows(1);
    q.SetFixedRows(1);
    q.SetFixedCols(0);
    q.SetRowHeightMin(250);
    q.SetEditable(ui::GridEditable::None);
    constexpr const char* kHeads[QuantityCols] = {"代号", "工料机名称", "单位", "调整前数量", "调整后数量"};
    constexpr ui::Twips kWidths[QuantityCols] = {500, 2000, 750, 950, 950};
    for (int c = 0; c < QuantityCols; ++c) {
        q.SetText(0, c, kHeads[c]);
        q.SetColWidth(c, kWidths[c]);
        q.SetFixedAlignment(c, ui::AlignCenterCenter);
    }
    q.SetColAlignment(QtyCode, ui::AlignCenterCenter);
    q.SetColAlignment(QtyUnit, ui::AlignCenterCenter);

    struct PairDesign {
        ui::Grid* grid;
        const char* heads[PairCols];
        ui::Twips widths[PairCols];
    };
    const PairDesign designs[] = {
        {&VSFlexGrid2, {"序号", "代号", "配合比名称", "消耗数量"}, {700, 1000, 2300, 1300}},
        {&VSFlexGrid3, {"序号", "代号", "材  料  名  称", "定额比例%"}, {700, 700, 2800, 1100}},
    };
    for (const PairDesign& d : designs) {
        ui::Grid& g = *d.grid;
        g.SetCols(PairCols);
        g.SetRows(kPairRows + 1);
        g.SetFixedRows(1);
        g.SetFixedCols(1);
        g.SetRowHeightMin(280);
        g.SetEditable(ui::GridEditable::None);
        for (int c = 0; c < PairCols; ++c) {
            g.SetText(0, c, d.heads[c]);
            g.SetColWidth(c, d.widths[c]);
            g.SetFixedAlignment(c, ui::AlignCenterCenter);
            if (c != PairName) g.SetColAlignment(c, ui::AlignCenterCenter);
        }
        for (int r = 1; r <= kPairRows; ++r) g.SetText(r, PairNo, std::to_string(r));
    }
}

void frmdexg::Form_Load() {
    // Filling the lists selects an entry in Combo1. While this flag is set the combo handlers
    // return at once, so that a selection made by the program does not add a pair to a grid.
    loading_ = true;
    ui::trapSilently(app_.Ui(), [&] {
        EditModuleState& state = app_.State();
        const ui::Grid& data = app_.DataGrid();
        const int row = state.CurrentDataRow;
        SetCaption("定额数据    " + data.TextMatrix(row, kBookCodeCol) + data.TextMatrix(row, kBookNameCol));
        ShapeGrids();
        Combo3.Clear();
        Combo3.SetVisible(false);
        Combo1.Clear();
        resourceListFilled_ = false;
        carried_.clear();

        const std::string edited = text::Trim(data.TextMatrix(row, kBookEditedCol));
        // An earlier edit takes precedence over the stored record, so reopening the window
        // continues from it.
        state.SplitText = edited.empty() ? text::Trim(data.TextMatrix(row, kBookDataCol)) : edited;
        SplitFieldsClear200(state);
        // The resource pairs, up to and including the base price.
        int field = 1;
        // field is the code and field + 1 its value, so the last pair that can be read is 199 and
        // 200.
        for (; field + 1 <= kMaxFields; field += 2) {
            const double code = Number(state.SplitFields[field]);
            if (code <= 0) break;  // a record without its base price ends at its closing pair
            // Fails for a code outside the resource table before it is used as an index for the
            // name and unit.
            const int index = ResourceIndex(code);
            const std::string quantity = ValueText(state.SplitFields[field + 1], base::ZeroPointNumber);
            VSFlexGrid1.AddItem("");
            const int r = VSFlexGrid1.Rows() - 1;
            VSFlexGrid1.SetText(r, QtyCode, base::ZeroPointNumber(code));
            VSFlexGrid1.SetText(r, QtyName, state.ResName[index]);
            VSFlexGrid1.SetText(r, QtyUnit, state.ResUnit[index]);
            VSFlexGrid1.SetText(r, QtyStored, quantity);
            // Both quantity columns start with the same number. When the text came from an earlier
            // edit, ReadStoredQuantities corrects the stored column at the end of the load.
            VSFlexGrid1.SetText(r, QtyEdited, quantity);
            if (code == kBasePriceCode) {
                // break skips the loop's own step, so the base-price pair is passed here. For
                // "12,2.5,999,50,5,0.3,-1" the next loop starts at field 5, the mix 5. If the loop
                // ended at a closing pair instead, field still points to it and the next loop
                // stops at once.
                field += 2;
                break;
            }
        }
        // The mixes and mixture materials after it, each keeping its position k in its grid.
        for (int k = 1; field + 1 <= kMaxFields; field += 2, ++k) {
            // k counts the pairs of both kinds together. With a mix first and a material second,
            // the mix stands in row 1 of VSFlexGrid2 and the material in row 2 of VSFlexGrid3; the
            // rows left blank between are skipped when the record is composed.
            const std::string& codeField = state.SplitFields[field];
            const double code = Number(codeField);
            if (code <= 0) break;
            const std::string& valueField = state.SplitFields[field + 1];
            if (k <= kPairRows && IsMixCode(code) && WholeNumber(code) <= kLastMixCode) {
                VSFlexGrid2.SetText(k, PairCode, base::ZeroPointNumber(code));
                VSFlexGrid2.SetText(k, PairName, state.MixList[static_cast<int>(WholeNumber(code))]);
                VSFlexGrid2.SetText(k, PairValue, ValueText(valueField, base::ZeroPointNumber));
            } else if (k <= kPairRows && IsMixtureMaterial(code)) {
                VSFlexGrid3.SetText(k, PairCode, base::ZeroPointNumber(code));
                VSFlexGrid3.SetText(k, PairName, state.ResName[ResourceIndex(code)]);
                VSFlexGrid3.SetText(k, PairValue, ValueText(valueField, base::ZeroPointNumber));
            } else {
                // Kept as text and not as a number, so that composing writes the pair back with
                // the same digits. The strings are copies, as SplitFields is reused by later
                // splits.
                carried_.push_back({text::Trim(codeField), text::Trim(valueField)});
            }
        }
        FillLists();
        SSTab1.SetTab(0);
        Label4.SetCaption("定额单位：" + data.TextMatrix(row, kBookQuantityCol) + data.TextMatrix(row, kBookUnitCol));
        // Has to come last: it needs the rows built above and overwrites SplitText and
        // SplitFields, which the loops were still reading.
        if (!edited.empty()) ReadStoredQuantities();
    });
    loading_ = false;
}

void frmdexg::FillLists() {
    const EditModuleState& state = app_.State();
    // Both limits are needed: LastMixCode is how far the list was filled, kLastMixCode keeps the
    // index within the array. Entries whose text does not begin with a number other than 0 are
    // left out, as Combo1_Click takes the code from that text.
    for (int code = 1; code <= state.LastMixCode && code <= kLastMixCode; ++code)
        if (Number(state.MixList[code]) != 0) Combo1.AddItem(state.MixList[code]);
    if (Combo1.ListCount() > 0) Combo1.SetListIndex(0);
    Combo2.Clear();
    // The code is put in front of the name because Combo2_Click has nothing but the item's text
    // from which to find the material again.
    auto addMaterial = [&](int code) {
        if (!text::Trim(state.ResName[code]).empty()) Combo2.AddItem(std::to_string(code) + "," + state.ResName[code]);
    };
    for (int code = 240; code <= 249; ++code) addMaterial(code);
    for (int code = 276; code <= 333; ++code) addMaterial(code);
}

// 调整前数量 always from the record as stored, also when the window shows an earlier edit.
void frmdexg::ReadStoredQuantities() {
    EditModuleState& state = app_.State();
    ui::Grid& q = VSFlexGrid1;
    // Emptied first, so that a resource which the stored record does not contain ends up without a
    // stored quantity. Command5_Click tells an added row from a stored one by that.
    for (int r = 1; r < q.Rows(); ++r) q.SetText(r, QtyStored, "");
    state.SplitText = text::Trim(app_.DataGrid().TextMatrix(state.CurrentDataRow, kBookDataCol));
    SplitFieldsClear200(state);
    for (int field = 1; field + 1 <= kMaxFields; field += 2) {
        const double code = Number(state.SplitFields[field]);
        if (code <= 0) break;
        const std::string quantity = ValueText(state.SplitFields[field + 1], base::ZeroPointNumber);
        for (int r = 1; r < q.Rows(); ++r)
            if (Number(q.Text(r, QtyCode)) == code) q.SetText(r, QtyStored, quantity);
        // Reading on would reach the mixes, and a mix code such as 12 could equal a resource code
        // in the grid and replace its stored quantity.
        if (code == kBasePriceCode) break;
    }
}

// Escape closes the window like 取消: nothing is written to the data grid.
void frmdexg::Form_KeyPress(int& keyAscii) {
    if (keyAscii == ui::key::Escape) {
        keyAscii = 0;
        UnloadForm();
    }
}

// Row 0 is the heading, so with two rows or fewer there is nothing to order. A row number obtained
// before the call may name another resource after it, so callers finish with their row first.
void frmdexg::dosort() {
    if (VSFlexGrid1.Rows() <= 2) return;
    std::vector<ui::SortKey> keys;
    for (int c = 0; c < QuantityCols; ++c) keys.push_back({c, ui::SortOrder::GenericAscending});
    VSFlexGrid1.SortRows(1, VSFlexGrid1.Rows() - 1, keys);
}

// Has to run after a change of quantity or the removal of a row. A sum of 50.05 gives floor(50.55)
// = 50, and 12.5 gives 13. Without a base-price row nothing is written.
void frmdexg::RecomputeBasePrice() {
    const EditModuleState& state = app_.State();
    const ui::Grid& q = VSFlexGrid1;
    double sum = 0;
    for (int r = 1; r < q.Rows(); ++r) {
        const double code = WholeNumber(Number(q.Text(r, QtyCode)));
        // The upper limit keeps the base price out of its own sum; codes above it add nothing
        // either. An emptied quantity counts as 0.
        if (code >= 1 && code <= 998) sum += Number(q.Text(r, QtyEdited)) * state.ResBasePrice[static_cast<int>(code)];
    }
    for (int r = 1; r < q.Rows(); ++r)
        if (Number(q.Text(r, QtyCode)) == kBasePriceCode) {
            VSFlexGrid1.SetText(r, QtyEdited, base::ShortNumber(std::floor(sum + 0.5)));
            return;
        }
}

// Whether the grid can be edited is a setting of the whole grid, so it is decided anew at each
// click. A row that has neither code nor name yet is open in all its columns, so that a code can
// be typed in; other rows open just the edited quantity. The base price stays closed because
// RecomputeBasePrice computes it.
void frmdexg::VSFlexGrid1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const ui::Grid& q = VSFlexGrid1;
        const int r = q.Row();
        const int c = q.Col();
        if (r < 1) return VSFlexGrid1.SetEditable(ui::GridEditable::None);
        const double code = Number(q.Text(r, QtyCode));
        const bool added = code == 0 && q.Text(r, QtyName).empty();
        const bool quantity = c == QtyEdited && code != kBasePriceCode;
        VSFlexGrid1.SetEditable(added || quantity ? ui::GridEditable::KeyboardMouse : ui::GridEditable::None);
    });
}

// Runs before the typed text reaches the cell. The cells are later joined with commas into one
// record, so a text that RecordFieldRefusal objects to is turned down here, with its message
// shown.
void frmdexg::ValidatePairEdit(ui::Grid& grid, int, int, bool& cancel) {
    if (auto refusal = RecordFieldRefusal(grid.EditText())) {
        app_.Ui().Problem(*refusal);
        cancel = true;
    }
}

void frmdexg::VSFlexGrid1_AfterEdit(int row, int col) {
    ui::trap(app_.Ui(), kGridEditFailed, [&] {
        ui::Grid& q = VSFlexGrid1;
        if (col == QtyEdited) {
            // A quantity typed into a row without a code is dropped, since there is no resource
            // for it to belong to.
            const bool noCode = Number(q.Text(row, QtyCode)) == 0;
            q.SetText(row, QtyEdited, noCode ? std::string() : base::ZeroPointNumber(Number(q.Text(row, QtyEdited))));
        }
        // A typed code beyond the table fails here, before it can index ResCode and the names
        // below.
        const int c = ResourceIndex(Number(q.Text(row, QtyCode)));
        const EditModuleState& state = app_.State();
        if (col == QtyCode && state.ResCode[c] == 0) {
            app_.Ui().Problem(kNoSuchResource);
            q.SetText(row, QtyCode, "");
            return;
        }
        for (int r = 1; r < q.Rows(); ++r)
            if (r != row && Number(q.Text(r, QtyCode)) == c) {
                app_.Ui().Problem(kResourceTwice);
                q.SetText(row, QtyCode, "");
                return;
            }
        if (col == QtyCode) {
            q.SetText(row, QtyName, state.ResName[c]);
            q.SetText(row, QtyUnit, state.ResUnit[c]);
            // The sort may move the edited row, so this comes after the last use of row.
            dosort();
        }
        RecomputeBasePrice();
    });
}

// Appends a blank row to be filled either by typing a code or by choosing from Combo3, which looks
// for such a row.
void frmdexg::Command6_Click() {
    ui::trap(app_.Ui(), kAddResourceFailed, [&] {
        ui::Grid& q = VSFlexGrid1;
        q.AddItem("");
        const int r = q.Rows() - 1;
        q.SetCellBackColor(ui::CellRange(r, 0, r, QuantityCols - 1), kAddedRowColour);
        dosort();
        // The list is built at the first addition after a load and kept for the following ones, as
        // the resource table does not change while the window is open.
        if (!resourceListFilled_) {
            Combo3.SetVisible(true);
            const EditModuleState& state = app_.State();
            Combo3.Clear();
            for (int code = 1; code <= kLastResourceCode; ++code)
                if (state.ResCode[code] != 0) Combo3.AddItem(std::to_string(code) + " " + text::Trim(state.ResName[code]));
            resourceListFilled_ = true;
        }
    });
}

void frmdexg::Combo3_Click() {
    if (loading_) return;
    ui::trap(app_.Ui(), kChosenResourceFailed, [&] {
        ui::Grid& q = VSFlexGrid1;
        // The item is the code, a blank and the name: the code ends at the blank (a name that
        // begins with digits must not run on into it).
        const std::string& item = Combo3.Text();
        // For "101 原木" the blank is at position 3 and "101" is read. In a text without a blank,
        // find returns npos and substr takes the whole of it.
        const int code = ResourceIndex(Number(item.substr(0, item.find(' '))));
        const EditModuleState& state = app_.State();
        for (int r = 1; r < q.Rows(); ++r)
            if (Number(q.Text(r, QtyCode)) == 0 && q.Text(r, QtyName).empty()) {
                q.SetText(r, QtyCode, base::ZeroPointNumber(code));
                q.SetText(r, QtyName, state.ResName[code]);
                q.SetText(r, QtyUnit, state.ResUnit[code]);
                break;
            }
        // The row just filled has no quantity yet, so the base price stays as it is until one is
        // entered and VSFlexGrid1_AfterEdit recomputes it.
        dosort();
    });
}

void frmdexg::Command5_Click() {
    ui::trap(app_.Ui(), kDeleteResourceFailed, [&] {
        ui::Grid& q = VSFlexGrid1;
        const int r = q.Row();
        if (r < 1 || r >= q.Rows()) return;
        // A resource with a stored quantity keeps its row and loses just the edited quantity, so
        // the user still sees what was there; the record then holds its code with an empty value,
        // as in "12,,". A row without a stored quantity is removed altogether.
        if (Number(q.Text(r, QtyCode)) != 0 && Number(q.Text(r, QtyStored)) != 0) {
            q.SetText(r, QtyEdited, "");
        } else {
            q.RemoveItem(r);
            dosort();
        }
        RecomputeBasePrice();
    });
}

// Called on a click and on each change of the current cell, so that moving with the keyboard also
// closes the number, code and name columns again.
void frmdexg::FollowValueColumn(ui::Grid& grid) {
    grid.SetEditable(grid.Col() == PairValue ? ui::GridEditable::KeyboardMouse : ui::GridEditable::None);
}

// Takes the first row without a code, which may lie between filled ones. The value is left for the
// user to enter; with all eight rows taken the text full is shown and nothing changes.
void frmdexg::ChoosePair(ui::Grid& grid, int code, const std::string& name, std::string_view full) {
    for (int r = 1; r <= kPairRows; ++r)
        if (Number(grid.Text(r, PairCode)) == 0) {
            grid.SetText(r, PairCode, base::ZeroPointNumber(code));
            grid.SetText(r, PairName, name);
            return;
        }
    app_.Ui().Inform(full);
}

void frmdexg::Combo1_Click() {
    if (loading_) return;
    ui::trapSilently(app_.Ui(), [&] {
        EditModuleState& state = app_.State();
        state.SplitText = Combo1.Text();
        // Splits the chosen entry of the mix list, whose second field is the name. This replaces
        // the record's fields in SplitFields, which the form no longer needs after loading.
        SplitFields5(state);
        ChoosePair(VSFlexGrid2, static_cast<int>(Number(Combo1.Text())), text::Trim(state.SplitFields[2]), kMixesFull);
    });
}

void frmdexg::Combo2_Click() {
    if (loading_) return;
    ui::trapSilently(app_.Ui(), [&] {
        const int code = ResourceIndex(Number(Combo2.Text()));
        ChoosePair(VSFlexGrid3, code, app_.State().ResName[code], kMaterialsFull);
    });
}

void frmdexg::DeletePair(ui::Grid& grid) {
    ui::trapSilently(app_.Ui(), [&] {
        const int r = grid.Row();
        if (r < 1 || r > kPairRows) return;
        // Removing a row and appending a blank one keeps the grid at eight rows. The numbers move
        // up with their rows, so after deleting row 3 the column would read 1, 2, 4 to 8 and a
        // blank; hence the renumbering.
        grid.RemoveItem(r);
        grid.AddItem("");
        for (int k = 1; k <= kPairRows; ++k) grid.SetText(k, PairNo, std::to_string(k));
    });
}

void frmdexg::MovePair(ui::Grid& grid, int by) {
    ui::trapSilently(app_.Ui(), [&] {
        const int r = grid.Row();
        const int other = r + by;
        // The first row cannot move up nor the last one down: for row 1 and by = -1, other is 0,
        // the heading.
        if (r < 1 || other < 1 || other > kPairRows) return;
        // Code, name and value are exchanged; the number column is left out because it belongs to
        // the position and not to the pair.
        for (int c = PairCode; c <= PairValue; ++c) {
            const std::string here = grid.Text(r, c);
            grid.SetText(r, c, grid.Text(other, c));
            grid.SetText(other, c, here);
        }
    });
}

// Writes quantities, mixes, materials and carried pairs in that order, closed by -1, at which
// Form_Load stops reading. Resource 12 with 2.5, base price 50 and mix 5 with 0.3 give
// "12,2.5,999,50,5,0.3,-1". Rows without a positive code are skipped, so blank rows leave no
// trace.
std::string frmdexg::ComposedRecord() const {
    std::string out;
    const ui::Grid& q = VSFlexGrid1;
    for (int r = 1; r < q.Rows(); ++r)
        if (Number(q.Text(r, QtyCode)) > 0) out += q.Text(r, QtyCode) + "," + text::Trim(q.Text(r, QtyEdited)) + ",";
    for (const ui::Grid* grid : {&VSFlexGrid2, &VSFlexGrid3})
        for (int r = 1; r <= kPairRows; ++r) {
            const double code = Number(grid->Text(r, PairCode));
            if (code > 0) out += base::ShortNumber(code) + "," + ValueText(grid->Text(r, PairValue), base::ShortNumber) + ",";
        }
    for (const CarriedPair& pair : carried_) out += pair.code + "," + pair.value + ",";
    return out + "-1";
}

void frmdexg::Command1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& data = app_.DataGrid();
        const int row = app_.State().CurrentDataRow;
        const std::string composed = ComposedRecord();
        // A record counts as changed if its text differs from the stored one or, failing that, if
        // a quantity differs as a number from the stored column.
        bool changed = composed != text::Trim(data.TextMatrix(row, kBookDataCol));
        const ui::Grid& q = VSFlexGrid1;
        for (int r = 1; r < q.Rows() && !changed; ++r)
            changed = Number(q.Text(r, QtyEdited)) != Number(q.Text(r, QtyStored));
        // An empty edited cell means that the stored record holds, so a record brought back to its
        // stored state also removes an earlier edit.
        const std::string result = changed ? composed : std::string();
        // Confirming without a change leaves the cell alone and does not mark the data set as
        // modified.
        if (data.TextMatrix(row, kBookEditedCol) != result) {
            data.SetTextMatrix(row, kBookEditedCol, result);
            app_.State().DataSetModified = true;
        }
        UnloadForm();
    });
}

// Takes effect at once: the edit is removed from the data grid and the window closes, without 确定.
// The quantities shown need no update, since the next opening loads them from the stored record.
void frmdexg::Command7_Click() {
    ui::trap(app_.Ui(), kRestoreQuantitiesFailed, [&] {
        ui::Grid& data = app_.DataGrid();
        const int row = app_.State().CurrentDataRow;
        if (!data.TextMatrix(row, kBookEditedCol).empty()) {
            data.SetTextMatrix(row, kBookEditedCol, "");
            app_.State().DataSetModified = true;
        }
        UnloadForm();
    });
}

void frmdexg::Command2_Click() { UnloadForm(); }

// CurrentDataRow must be set before the call, as Form_Load takes its record from there. Each call
// makes a new form, so nothing typed in an earlier window is left over.
void ShowNormEditor(EditApp& app) {
    auto form = std::make_unique<frmdexg>(app);
    app.Ui().ShowModal(*form, &app.Main());
}

}  // namespace qfedit

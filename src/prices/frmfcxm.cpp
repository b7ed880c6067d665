/*
 * Finds the norm rows of the main sheet that use one resource and shows them grouped under their
 * headings, both as a tree and as a table. The resource code comes from the shared hand-over when
 * the form loads; Scan then walks the sheet downwards and has Rgcljxtj work out each norm row,
 * passing row and result through members. The order of the walk matters, because a heading's
 * factors apply to the norm rows after it. Tree and table lie on the same spot and a double click
 * swaps them, while copying and summing read the table.
 */
#include "prices/frmfcxm.h"

#include <string>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "calc/heading_factors.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace prices {

namespace {

constexpr char kQuantityMask[] = "##0.000";
constexpr char kCopied[] = "  已到剪切板";
constexpr char kCopySeparator[] = "   ";
// Records are read from field 1 or 2 up to, not beyond, field 200.
constexpr int kLastRecordField = 200;

struct HeadColumn {
    const char* head;
    ui::Twips width;
    ui::Alignment alignment;
};
// The order has to match the ReverseLookupColumn numbers and the cell lists that Scan passes to
// writeLine.
const HeadColumn kColumns[ReverseLookupColumnCount] = {
    {"行号", 600, ui::AlignCenterCenter},           {"项目号", 700, ui::AlignCenterCenter},
    {"定额号", 700, ui::AlignCenterCenter},         {"项目节或定额名称", 2500, ui::AlignLeftCenter},
    {"单位", 700, ui::AlignCenterCenter},           {"数量", 900, ui::AlignRightCenter},
    {"注", 600, ui::AlignCenterCenter},
};

double Number(const ui::Grid& g, int row, int col) { return base::LenientNumber(g.Text(row, col)); }
std::string Trimmed(const ui::Grid& g, int row, int col) { return base::text::Trim(g.Text(row, col)); }

}  // namespace

frmfcxm::frmfcxm(core::QfroadApp& app) : ui::Form("frmfcxm"), app_(app) {
    Place();
    ConnectEvents();
}

core::ModPubVar& frmfcxm::State() const { return app_.State(); }
ui::UiServices& frmfcxm::Ui() const { return app_.Ui(); }

void frmfcxm::Place() {
    SetCaption("反查项目");
    Move(0, 0, 7320, 5220);
    SetMinButton(false);
    SetStartPosition(ui::StartUpPosition::CenterOwner);
    SetKeyPreview(true);

    // The images the nodes name by index: 7 and 8 for a heading, 11 and 12 for a norm row.
    const char* const pictures[12] = {":folder",      ":open-folder", ":closed-folder", ":open-folder",
                                      ":document",    ":norm-module", ":closed-folder", ":open-folder",
                                      ":document",    ":norm-module", ":document",      ":norm-module"};
    for (int i = 0; i < 12; ++i) ImageList1.Add("i" + std::to_string(i + 1), pictures[i]);
    TreeView1.Move(120, 120, 7095, 4575);
    TreeView1.SetImages(&ImageList1);
    TreeView1.SetStyle(ui::TreeStyle::LinesPlusMinusPictureText);
    TreeView1.SetLineStyle(ui::TreeLineStyle::RootLines);
    TreeView1.SetToolTipText("双击显示表格");
    // Same rectangle as the tree; just one of the two is visible at a time, the tree first.
    VSFlexGrid1.Move(120, 120, 7095, 4575);
    VSFlexGrid1.SetToolTipText("双击显示节点");
    VSFlexGrid1.SetVisible(false);
    VSFlexGrid1.SetFixedCols(0);
    VSFlexGrid1.SetEditable(ui::GridEditable::None);
    Command2.Move(120, 4800, 975, 375);
    Command2.SetCaption("复制");
    Command2.SetToolTipText("复制到剪切板");
    Text1.Move(1200, 4875, 1575, 270);
    Text1.SetAlignment(ui::TextAlign::Center);
    Text1.SetToolTipText("总数量");
    Label1.Move(3000, 4920, 1215, 255);
    Label1.SetAutoSize(true);
    Label1.SetVisible(false);
    Command1.Move(6240, 4800, 975, 375);
    Command1.SetCaption("关闭");
    menufxwj.SetVisible(false);  // a pop-up menu: the window has no menu bar
}

void frmfcxm::ConnectEvents() {
    Load = [this] { Form_Load(); };
    KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
    Resize = [this] { Form_Resize(); };
    DblClick = [this] { SwapViews(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    TreeView1.DblClick = [this] { SwapViews(); };
    VSFlexGrid1.DblClick = [this] { SwapViews(); };
    TreeView1.MouseUp = [this](int button, int, double, double) { TreeView1_MouseUp(button); };
    menujdzk.Click = [this] { menujdzk_Click(); };
    menujdss.Click = [this] { menujdss_Click(); };
    VSFlexGrid1.MouseUp = [this](int, int, double, double) { VSFlexGrid1_MouseUp(); };
}

// Built anew on each call, so the copy note that Command2_Click appends does not pile up after
// repeated copying.
std::string frmfcxm::CaptionText() const {
    return "反查项目  [代号:" + base::ShortNumber(code_) + " 名称:" +
           base::text::Trim(State().catalogue.ResourceName(code_)) + "]";
}

// ---- Loading: the scan ----

void frmfcxm::Form_Load() {
    ui::trapSilently(Ui(), [&] {
        // Set before anything else, since the caption, the scan and the unit shown with the sums
        // all depend on it.
        code_ = State().handOver.CurrentResource;
        // 1
        ui::Grid& g = VSFlexGrid1;
        g.SetCols(ReverseLookupColumnCount);
        // Back to the head row alone, so a repeated load does not keep earlier results.
        g.SetRows(1);
        g.SetFixedRows(1);
        g.SetVisible(false);
        for (int col = 0; col < ReverseLookupColumnCount; ++col) {
            g.SetText(0, col, kColumns[col].head);
            g.SetColWidth(col, kColumns[col].width);
            g.SetColAlignment(col, kColumns[col].alignment);
        }
        g.SetCellAlignment({0, 0, 0, ReverseLookupColumnCount - 1}, ui::AlignCenterCenter);
        SetCaption(CaptionText());
        TreeView1.Clear();
        // 2 to 5
        Scan();
    });
}

void frmfcxm::Scan() {
    core::ModPubVar& state = State();
    const ui::Grid& sheet = app_.Main().VSFlexGrid1;
    ui::Grid& table = VSFlexGrid1;
    const std::string& unit = state.catalogue.ResourceUnit(code_);
    int next = 1;
    // True from the start, so the first hit creates a group node even when no heading came before
    // it; groupNode is therefore set before a child is added to it.
    bool groupPending = true;
    int groupRow = 0;
    ui::TreeNode* groupNode = nullptr;
    double total = 0;
    std::string itemLabel;
    // Clears factors left in the shared state by an earlier calculation, which would otherwise
    // apply to norm rows above the first heading.
    calc::ResetRowFactors(app_);
    auto writeLine = [&](const std::vector<std::string>& cells) {
        // The table grows by one row per line. Each list must have an entry for every column, as
        // the index is not checked.
        table.SetRows(next + 1);
        for (int col = 0; col < ReverseLookupColumnCount; ++col) table.SetText(next, col, cells[static_cast<std::size_t>(col)]);
        ++next;
    };
    for (int r = 1; r < sheet.Rows(); ++r) {
        // 2.1
        const std::string level1 = Trimmed(sheet, r, core::Level1No);
        // Keeps the last level 1 number seen, so groups further down still show which item they
        // belong to.
        if (!level1.empty()) itemLabel = "项" + level1;
        const double normNo = Number(sheet, r, core::NormNo);
        // 2.2: a heading hands its factors to the norm rows below it, as the calculation takes them.
        if (normNo < 10000) {
            calc::TakeHeadingFactors(app_, sheet, r);
            groupRow = r;
            groupPending = true;
        }
        // 2.3
        if (normNo > 10000) {
            listed_ = false;
            // Rgcljxtj writes only the codes it meets, so without this reset a row lacking the
            // resource would show the quantity of the row before.
            rowResourceQuantities_.at(static_cast<std::size_t>(code_)) = 0;
            examinedRow_ = r;
            Rgcljxtj();
            const double quantity = rowResourceQuantities_.at(static_cast<std::size_t>(code_));
            // A norm that lists the resource is shown even when its quantity comes to 0, for
            // instance because the sheet's quantity is still empty.
            if (quantity == 0 && !listed_) continue;
            // The group is written at its first hit, so headings without any use of the resource
            // do not appear.
            if (groupPending) {
                groupPending = false;
                const std::string itemNo = Trimmed(sheet, groupRow, core::Level1No) +
                                           Trimmed(sheet, groupRow, core::Level2No) +
                                           Trimmed(sheet, groupRow, core::Level3No);
                const std::string name = Trimmed(sheet, groupRow, core::RowName);
                groupNode = &TreeView1.AddRoot("G" + std::to_string(groupRow),
                                               "[第" + std::to_string(groupRow) + "行]  项目号[" + itemNo + "]  名称[" + name + "]",
                                               "7");
                groupNode->SetSelectedImage("8");
                writeLine({std::to_string(groupRow), itemNo, "", name, "", "", itemLabel});
            }
            const std::string normText = base::ShortNumber(normNo);
            const std::string name = Trimmed(sheet, r, core::RowName);
            const std::string shown = base::FormatMask(quantity, kQuantityMask);
            TreeView1
                .AddChild(*groupNode, "N" + std::to_string(r),
                          "[第" + std::to_string(r) + "行]  定额号[" + normText + "]  名称[" + name + "]  数量[" + shown + unit + "]",
                          "11")
                .SetSelectedImage("12");
            writeLine({std::to_string(r), "", normText, name, unit, shown, ""});
            // Adds the unrounded quantities, so the total can differ from the sum of the figures
            // shown: three rows of 0.0004 show 0.000 each but total 0.001.
            total += quantity;
        }
    }
    // 5
    Text1.SetText(base::ShortNumber(base::RoundHalfUp(total, 3, 0.500001)) + " " + unit);
}

// Works out the resource quantities of the sheet row examinedRow_ into rowResourceQuantities_ and
// sets listed_ when the resource occurs. Scan has to set the row and reset both results
// beforehand, and the heading's factors have to be in state.rowCost.
void frmfcxm::Rgcljxtj() {
    core::ModPubVar& state = State();
    const ui::Grid& sheet = app_.Main().VSFlexGrid1;
    const int r = examinedRow_;
    core::SplitBuffers& split = state.split;
    // 1
    split.SplitText[1] = sheet.Text(r, core::NormDataRecord);
    core::SplitFields200(split, Ui());
    // 2, 3
    const int first = Number(sheet, r, core::AdjustState) > 0 ? 1 : 2;
    const double q = Number(sheet, r, core::Quantity);
    const double u = Number(sheet, r, core::NormUnitSize);
    const core::RowCostResults& factors = state.rowCost;
    // 4
    for (int i = first; i < kLastRecordField; i += 2) {
        const double code = base::LenientNumber(split.SplitField(i));
        // A code outside the resource range ends the record.
        if (code >= 1000 || code < 0) break;
        // Noted before the unit size is tested, so a row with no unit size is still reported as
        // using the resource.
        if (code == code_) listed_ = true;
        // Without a unit size no quantity can be worked out, and the division by zero is avoided.
        if (u != 0) {
            const double quantity = base::LenientNumber(split.SplitField(i + 1));
            // The norm gives the amount per u units of work. For 2500 units, a norm size of 1000,
            // an amount of 3.2 and a labour factor of 1.1 the result is 2500 * 3.2 * 1.1 / 1000 =
            // 8.8.
            double value = q * quantity / u;
            if (code <= 9) {
                value = q * quantity * factors.LabourFactor / u;
            } else if (code < 400) {
                value = q * quantity * factors.MaterialFactor / u;
            } else if (code <= 998) {
                value = q * quantity * factors.MachineFactor / u;
            }
            rowResourceQuantities_.at(static_cast<std::size_t>(base::ToInt16(code))) = value;
        }
        // 999 is the end marker; its own quantity is still stored, without a factor.
        if (code == 999) break;
    }
}

// ---- Commands ----

void frmfcxm::Command1_Click() {
    ui::trapSilently(Ui(), [&] { UnloadForm(); });
}

void frmfcxm::Form_KeyDown(int& keyCode, int) {
    if (keyCode != ui::key::Escape && keyCode != ui::key::Return) return;
    // Clearing the code uses up the key, so Escape or Return has no further effect once the form
    // closes.
    keyCode = 0;
    UnloadForm();
}

void frmfcxm::Command2_Click() {
    ui::trapSilently(Ui(), [&] {
        const ui::Grid& g = VSFlexGrid1;
        std::string text;
        // Copies the table with its head row, also while the tree is showing, and ends at the
        // first row with a blank name.
        for (int r = 0; r < g.Rows() && !Trimmed(g, r, RlName).empty(); ++r) {
            if (r > 0) text += "\r\n";
            for (int col = 0; col < ReverseLookupColumnCount; ++col) {
                if (col > 0) text += kCopySeparator;
                text += Trimmed(g, r, col);
            }
        }
        if (base::text::Trim(text).empty()) return;
        Ui().SetClipboardText(text);
        SetCaption(CaptionText() + kCopied);
    });
}

void frmfcxm::SwapViews() {
    ui::trapSilently(Ui(), [&] {
        // Read once before switching, because the table and the sum label take the tree's former
        // state.
        const bool treeShown = TreeView1.Visible();
        TreeView1.SetVisible(!treeShown);
        VSFlexGrid1.SetVisible(treeShown);
        Label1.SetVisible(treeShown);
    });
}

void frmfcxm::TreeView1_MouseUp(int button) {
    ui::trapSilently(Ui(), [&] {
        if (button == ui::RightButton) Ui().PopupMenu(menufxwj);
    });
}

void frmfcxm::menujdzk_Click() {
    ui::trapSilently(Ui(), [&] {
        for (ui::TreeNode* node : TreeView1.Nodes())
            if (!node->Expanded()) node->SetExpanded(true);
    });
}

void frmfcxm::menujdss_Click() {
    ui::trapSilently(Ui(), [&] {
        for (ui::TreeNode* node : TreeView1.Nodes())
            if (node->Expanded()) node->SetExpanded(false);
    });
}

void frmfcxm::VSFlexGrid1_MouseUp() {
    ui::trapSilently(Ui(), [&] {
        // Normalized puts the smaller row and column first, whichever way the user dragged; the
        // loops in GetSelection22 need that order.
        const ui::CellRange selection = VSFlexGrid1.Selection().Normalized();
        int row1 = selection.row1, col1 = selection.col1, row2 = selection.row2, col2 = selection.col2;
        GetSelection22(row1, col1, row2, col2);
    });
}

void frmfcxm::GetSelection22(int& row1, int& col1, int& row2, int& col2) {
    const ui::Grid& g = VSFlexGrid1;
    double sum = 0;
    // Adds the number read from each selected cell, whatever its column, so a selection reaching
    // into the row or norm numbers adds those as well.
    for (int r = row1; r <= row2; ++r)
        for (int c = col1; c <= col2; ++c) sum += Number(g, r, c);
    Label1.SetCaption("求和＝" + base::text::Trim(base::ShortNumber(sum)) +
                      base::text::Trim(State().catalogue.ResourceUnit(code_)));
}

void frmfcxm::Form_Resize() {
    ui::trapSilently(Ui(), [&] {
        const ui::Twips w = ScaleWidth(), h = ScaleHeight();
        // Each size or position is set only while it stays positive. At a height of 1000 the tree
        // keeps its old height, as 1000 - 1110 is negative, while the buttons still move to 115.
        if (w - 315 > 0) TreeView1.SetWidth(w - 315);
        if (h - 1110 > 0) TreeView1.SetHeight(h - 1110);
        if (h - 885 > 0) Command1.SetTop(h - 885);
        if (w - 1200 > 0) Command1.SetLeft(w - 1200);
        // The rest of the bottom line follows the close button, and the table follows the tree, so
        // these lines have to come after the guarded ones.
        Command2.SetTop(Command1.Top());
        VSFlexGrid1.SetWidth(TreeView1.Width());
        VSFlexGrid1.SetHeight(TreeView1.Height());
        Text1.SetTop(Command2.Top() + 20);
        Label1.SetTop(Command2.Top() + 50);
    });
}

}  // namespace prices

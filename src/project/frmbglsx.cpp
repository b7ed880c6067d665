/*
 * Lets the user choose which sheet columns are visible, with a width of 0 meaning hidden.
 * Form_Load turns the sheet's head row into ticked or unticked entries, each carrying its column
 * index, and Command1_Click writes the ticks back as widths. Command2_Click and Command3_Click
 * change only the controls, so closing with Escape leaves the sheet as it was.
 */
#include "project/frmbglsx.h"

#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace project {

namespace {

using namespace core;

// The entries 默认值 ticks besides the first eight: the one third from the end (AdjustNote with
// the standard heads).
constexpr int kDefaultShownEntries = 8;
constexpr int kDefaultEntryFromEnd = 3;

}  // namespace

// Remark is tested first, so it is offered even with an empty head and wherever it lies. Columns
// turned down here never get an entry, so confirming the dialog does not touch their widths.
bool ColumnOffered(int col, std::string_view head) {
    if (col == Remark) return true;
    if (col < 0 || col > QuantityFormula) return false;
    if (col == SerialNo || col == RowId || col == AdjustState) return false;
    return !head.empty();
}

// Must know every column that ColumnOffered can accept: one that falls to the default would get
// width 0 and stay hidden although ticked.
ui::Twips StandardColumnWidth(int col) {
    switch (col) {
        case Level1No: return 720;
        case Level2No: return 700;
        case Level3No: return 700;
        case RowName: return 3500;
        case NormNo: return 900;
        case RowUnit: return 900;
        case Quantity: return 1000;
        case FeeClassText: return 1100;
        case NormLibrary: return 800;
        case OtherDirectRate: return 800;
        case SiteRate: return 800;
        case IndirectRate: return 800;
        case ConstructionCost: return 1200;
        case UnitPrice: return 1100;
        case EstimateAmount: return 1200;
        case NormUnitSize: return 800;
        case AdjustNote: return 900;
        case QuantityFormula: return 800;
        case Remark: return 800;
        default: return 0;
    }
}

frmbglsx::frmbglsx(QfroadApp& app) : ui::Form("frmbglsx"), app_(app) {
    SetCaption(std::string(kColumnDialogCaption));
    MakeDialog();
    Move(0, 0, 5760, 5040);

    List1.Move(120, 120, 5535, 4260);
    List1.SetCheckBoxes(true);
    Check1.Move(120, 4635, 2535, 255);
    Check1.SetCaption("分项取费时显示费率数据");
    Command3.Move(2760, 4560, 975, 375);
    Command3.SetCaption("全选");
    Command2.Move(3720, 4560, 975, 375);
    Command2.SetCaption("默认值");
    Command1.Move(4680, 4560, 975, 375);
    Command1.SetCaption("确定");

    Load = [this] { Form_Load(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
}

void frmbglsx::Form_Load() {
    ui::trapSilently(app_.Ui(), [&] {
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        List1.Clear();
        for (int col = 0; col < sheet.Cols(); ++col) {
            const std::string& head = sheet.Text(0, col);
            if (!ColumnOffered(col, head)) continue;
            const int entry = List1.AddItem(head);
            // Skipped columns make entry and column numbers drift apart, so the write-back relies
            // on this stored index and not on the entry's position.
            List1.SetItemData(entry, col);
            List1.SetSelected(entry, sheet.ColWidth(col) != 0);
        }
        // The sense is inverted: FeeRateDisplay 0 shows as a tick, and Command1_Click turns it
        // back the same way.
        Check1.SetValue(app_.State().display.FeeRateDisplay == 0 ? 1 : 0);
    });
}

void frmbglsx::Form_KeyPress(int& keyAscii) {
    if (keyAscii != ui::key::Escape) return;
    keyAscii = 0;
    ui::trapSilently(app_.Ui(), [&] { UnloadForm(); });
}

void frmbglsx::Command1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& sheet = app_.Main().VSFlexGrid1;
        for (int entry = 0; entry < List1.ListCount(); ++entry) {
            const int col = static_cast<int>(List1.ItemData(entry));
            // A shown column gets its standard width even if it had another width before.
            sheet.SetColWidth(col, List1.Selected(entry) ? StandardColumnWidth(col) : 0);
        }
        app_.State().display.FeeRateDisplay = Check1.Value() == 1 ? 0 : 1;
    });
    // Unloading has its own trap, so the dialog closes even when writing the widths failed.
    ui::trapSilently(app_.Ui(), [&] { UnloadForm(); });
}

// Works by position, not by column: with 19 entries it ticks 0 to 7 and 16. With ten or fewer, the
// entry counted from the end falls within the first eight or does not exist.
void frmbglsx::Command2_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const int count = List1.ListCount();
        for (int entry = 0; entry < count; ++entry)
            List1.SetSelected(entry, entry < kDefaultShownEntries || entry == count - kDefaultEntryFromEnd);
        Check1.SetValue(1);
    });
}

void frmbglsx::Command3_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        for (int entry = 0; entry < List1.ListCount(); ++entry) List1.SetSelected(entry, true);
    });
}

// The dialog can live on the stack because the modal call returns only when the user is done with
// it.
void ShowColumnDialog(QfroadApp& app) {
    frmbglsx dialog(app);
    app.Ui().ShowModal(dialog, &app.Main());
}

}  // namespace project

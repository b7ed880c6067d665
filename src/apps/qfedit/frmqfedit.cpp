/*
 * Runs the main window: it builds the controls, wires menus, toolbar and grid to their handlers,
 * and shows one open data set at a time in VSFlexGrid1. Changes to the grid raise DataSetModified
 * in the shared EditModuleState, and AskToSaveEdits looks at that flag before another set is
 * opened or the window is closed. Typed and pasted text pass the same read-only and content
 * checks. Record editors get their row through CurrentDataRow, which must be set before ShowEditor
 * is called. The print preview lies over the grid, and one of the two is shown at a time.
 */
#include "apps/qfedit/frmqfedit.h"

#include <algorithm>
#include <string>

#include "apps/qfedit/base_price_recompute.h"
#include "apps/qfedit/cell_checks.h"
#include "apps/qfedit/data_set_open.h"
#include "apps/qfedit/data_set_save.h"
#include "apps/qfedit/data_sets.h"
#include "apps/qfedit/edit_app.h"
#include "apps/qfedit/frmsjchz.h"
#include "apps/qfedit/frmyemsz.h"
#include "apps/qfedit/grid_print.h"
#include "apps/qfedit/start_up.h"
#include "base/failure.h"
#include "base/number.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace qfedit {

namespace {

struct ButtonDesign {
    const char* key;  // empty for a separator
    const char* toolTip;
    const char* image;
};
// The seventeen positions; the program addresses 9, 16 and 17 by number.
constexpr ButtonDesign kButtons[] = {
    {"gjldk", "打开", ":open"},        {"gjlbc", "保存", ":save"},         {"", "", ""},
    {"gjldy", "打印", ":print"},       {"gjlyl", "预览、关闭", ":preview"}, {"", "", ""},
    {"gjljq", "剪切", ":cut"},         {"gjlfz", "复制", ":copy"},          {"gjlnt", "粘贴", ":paste"},
    {"", "", ""},                      {"gjlchrh", "插入行", ":insert-row"}, {"gjlschh", "删除行", ":delete-row"},
    {"", "", ""},                      {"gjlchz", "查找", ":show-rows"},    {"", "", ""},
    {"gjlguanb", "关闭预览", ":cancel"}, {"", "", ""},
};
// Positions count from 1 and include the separators, so gjldk is 1, the first separator 3 and
// gjlnt 9. An entry added to or taken from kButtons ahead of one of these positions means changing
// the constants with it.
constexpr int kPastePosition = 9;
constexpr int kClosePreviewPosition = 16;
constexpr int kPreviewSeparatorPosition = 17;

ui::Shortcut Ctrl(char letter) { return ui::Shortcut{letter, ui::CtrlMask}; }

bool IsRecordList(int dataSet) { return IsResourceList(dataSet) || IsMachineTable(dataSet) || dataSet == ProvincialResourceSet; }

}  // namespace

// The row's data matters only for norm books: a book row with an empty data column has no norm to
// edit and yields None. For the other sets callers may pass an empty string.
RecordEditor EditorFor(int dataSet, const std::string& rowData) {
    if (IsRecordList(dataSet)) return RecordEditor::ResourceOrMachine;
    if (IsNormBook(dataSet)) return rowData.empty() ? RecordEditor::None : RecordEditor::Norm;
    if (dataSet == MixSet) return RecordEditor::Mix;
    return RecordEditor::None;
}

frmqfedit::frmqfedit(EditApp& app) : ui::Form("frmqfedit"), app_(app) {
    DesignControls();
    DesignMenus();
    ConnectEvents();
}

frmqfedit::~frmqfedit() = default;

void frmqfedit::DesignControls() {
    SetCaption(std::string(kMainCaption));
    Move(0, 0, 11580, 7875);
    SetStartPosition(ui::StartUpPosition::CenterScreen);
    SetState(ui::WindowState::Maximized);

    CoolBar1.Move(0, 0, 11420, 420);
    Toolbar1.Move(0, 0, 11300, 360);
    Toolbar1.SetImages(&ImageList1);
    int separators = 0;
    for (const ButtonDesign& design : kButtons) {
        if (*design.key == '\0') {
            // Separators have an empty key in the table and get the names separator1 to
            // separator6. They take up a toolbar position like any button, which the position
            // constants rely on.
            Toolbar1.AddButton("separator" + std::to_string(++separators), {}, ui::ButtonStyle::Separator);
            continue;
        }
        // The picture is stored under the button's own key, and before the button is added,
        // because AddButton refers to it by that key.
        ImageList1.Add(design.key, design.image);
        Toolbar1.AddButton(design.key, {}, ui::ButtonStyle::Default, design.key).SetToolTipText(design.toolTip);
    }
    CoolBar1.AddBand(&Toolbar1, 360);
    CoolBar1.AddBand(nullptr, 360);

    VSFlexGrid1.Move(0, 422, 11440, 6700);
    VSFlexGrid1.SetFixedCols(0);
    VSFlexGrid1.SetFixedRows(1);
    // Typing edits a cell; a click or a double click never does, so the double click opens an editor.
    VSFlexGrid1.SetEditable(ui::GridEditable::Keyboard);
    // The preview covers the grid's area, 20 twips lower; Form_Resize keeps the same offset.
    VSPrinter1.Move(0, 442, 11440, 6700);

    // Panels are addressed from 1: the first holds the fixed hint, VSFlexGrid1_RowColChange writes
    // the second and VSFlexGrid1_MouseMove the third, which takes the spare width for long cell
    // texts.
    StatusBar1.Move(0, 7275, 11580, 300);
    StatusBar1.AddPanel({}, "双击左键编辑").SetWidth(1800);
    StatusBar1.AddPanel({}, {}).SetWidth(1800);
    StatusBar1.AddPanel({}, {}).SetAutoSize(ui::PanelAutoSize::Spring);
}

void frmqfedit::DesignMenus() {
    cdbaoc.SetShortcut(Ctrl('S'));
    cddayin.SetShortcut(Ctrl('P'));
    cdtchu.SetShortcut(Ctrl('E'));
    cdjq.SetShortcut(Ctrl('X'));
    cdzhh.SetShortcut(Ctrl('C'));
    cdnt.SetShortcut(Ctrl('V'));
    cdbianj.SetShortcut(Ctrl('K'));
    // This menu is opened by VSFlexGrid1_MouseUp at a right click, so it is kept out of the menu
    // bar.
    yjcd.SetVisible(false);
}

void frmqfedit::ConnectEvents() {
    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    QueryUnload = [this](bool& cancel, ui::UnloadMode mode) { Form_QueryUnload(cancel, mode); };
    cdbaoc.Click = [this] { cdbaoc_Click(); };
    cdtchu.Click = [this] { cdtchu_Click(); };
    cdymsz.Click = [this] { ShowPageSetUp(app_); };
    cdyulan.Click = [this] { PreviewDataGrid(app_); };
    cddayin.Click = [this] { PrintDataGrid(app_); };
    cdjq.Click = [this] { cdjq_Click(); };
    cdzhh.Click = [this] { cdzhh_Click(); };
    cdnt.Click = [this] { cdnt_Click(); };
    cdbianj.Click = [this] { cdbianj_Click(); };
    cdchrh.Click = [this] { cdchrh_Click(); };
    cdschh.Click = [this] { cdschh_Click(); };
    // The context menu shares the handlers of the main menu, so a change to one of them acts on
    // both.
    yjcdjq.Click = [this] { cdjq_Click(); };
    yjcdfz.Click = [this] { cdzhh_Click(); };
    yjcdnt.Click = [this] { cdnt_Click(); };
    yjcdbj.Click = [this] { cdbianj_Click(); };
    yjcdchrh.Click = [this] { cdchrh_Click(); };
    yjcdschh.Click = [this] { cdschh_Click(); };
    cddkglj.Click = [this] { OpenDataSet_Click(ResourceSet); };
    cddkjxtb.Click = [this] { OpenDataSet_Click(MachineSet); };
    cdhntsj.Click = [this] { OpenDataSet_Click(MixSet); };
    cddkbccl.Click = [this] { OpenDataSet_Click(SupplementaryResourceSet); };
    cddkbcjx.Click = [this] { OpenDataSet_Click(SupplementaryMachineSet); };
    cddkbcmc.Click = [this] { OpenDataSet_Click(SupplementaryBookSet); };
    cddkysmc.Click = [this] { OpenDataSet_Click(BudgetBookSet); };
    cddkgsmc.Click = [this] { OpenDataSet_Click(EstimateBookSet); };
    menugsbcde.Click = [this] { OpenDataSet_Click(ProvincialBookSet); };
    menugsglj.Click = [this] { OpenDataSet_Click(ProvincialResourceSet); };
    menujsjj.Click = [this] { menujsjj_Click(); };
    cdbjde.Click = [this] { cdbjde_Click(); };
    cdbjglj.Click = [this] { cdbjglj_Click(); };
    cdbangzh.Click = [this] { cdbangzh_Click(); };
    cdguany.Click = [this] { cdguany_Click(); };
    Toolbar1.ButtonClick = [this](ui::ToolbarButton& button) { Toolbar1_ButtonClick(button); };
    VSFlexGrid1.BeforeEdit = [this](int row, int col, bool& cancel) { VSFlexGrid1_BeforeEdit(row, col, cancel); };
    VSFlexGrid1.ValidateEdit = [this](int row, int col, bool& cancel) { VSFlexGrid1_ValidateEdit(row, col, cancel); };
    VSFlexGrid1.AfterEdit = [this](int row, int col) { VSFlexGrid1_AfterEdit(row, col); };
    VSFlexGrid1.DblClick = [this] { cdbianj_Click(); };
    VSFlexGrid1.MouseUp = [this](int button, int, double x, double y) { VSFlexGrid1_MouseUp(button, x, y); };
    VSFlexGrid1.MouseMove = [this](int, int, double x, double y) { VSFlexGrid1_MouseMove(x, y); };
    VSFlexGrid1.RowColChange = [this] { VSFlexGrid1_RowColChange(); };
}

void frmqfedit::Form_Load() {
    EditModuleState& state = app_.State();
    // The print settings are given their starting values before the tables load, so a failed load
    // does not leave them unset.
    state.PageOrientation = 1;
    state.PaperKind = 1;
    state.MarginTop = 1417.5;
    state.MarginBottom = 1417.5;
    state.MarginLeft = 1134;
    state.MarginRight = 1134;
    state.PrintFontName = "宋体";
    state.PrintFontSize = 10;
    state.PrintRowHeight = 280;
    ui::trap(app_.Ui(), kStartupFailed, [&] { LoadNormDatabaseTables(app_); });
    // The window's first state does not hang on the data: set also after a failed start-up.
    Toolbar1.Button(kPastePosition).SetEnabled(false);
    VSPrinter1.SetVisible(false);
    Toolbar1.Button(kClosePreviewPosition).SetVisible(false);
    Toolbar1.Button(kPreviewSeparatorPosition).SetVisible(false);
}

void frmqfedit::Form_Resize() {
    ui::trapSilently(app_.Ui(), [&] {
        const ui::Twips barHeight = StatusBar1.Height();
        // Clamped so that a window lower than the status bar does not give it a negative top.
        StatusBar1.Move(0, std::max(0, ScaleHeight() - barHeight), ScaleWidth(), barHeight);
        const ui::Twips W = ScaleWidth();
        const ui::Twips H = ScaleHeight();
        if (W - 160 > 0) CoolBar1.SetWidth(W - 160);
        // The grid gets what the two bars leave, less 300 twips, or 500 in a window of 7000 or
        // lower. With bars of 420 and 300, a height of 7875 gives 6855, and 7000 gives 5780. A
        // result of zero or less keeps the previous height.
        const ui::Twips g = H - CoolBar1.Height() - StatusBar1.Height() - (H > 7000 ? 300 : 500);
        if (g > 0) VSFlexGrid1.SetHeight(g);
        VSFlexGrid1.SetWidth(W - 140);
        // Comes last because it copies the grid's new place and size. The preview follows even
        // while hidden, so it fits as soon as it is shown.
        VSPrinter1.Move(VSFlexGrid1.Left(), VSFlexGrid1.Top() + 20, VSFlexGrid1.Width(), VSFlexGrid1.Height());
    });
}

void frmqfedit::Form_QueryUnload(bool& cancel, ui::UnloadMode mode) {
    // Asks only when the user closes the window through its control menu, and not again when
    // cdtchu_Click has already asked.
    if (mode != ui::UnloadMode::FormControlMenu || closingAsked_) return;
    if (!AskToSaveEdits()) cancel = true;
}

// True means the caller may go on: nothing was changed, the user chose No, or the save returned
// true. Cancel and a save that returns false both give false, and the caller must then leave the
// data set and the window as they are. No does not reset DataSetModified.
bool frmqfedit::AskToSaveEdits() {
    if (!app_.State().DataSetModified) return true;
    switch (app_.Ui().AskYesNoCancel(kUnsavedQuestion, ui::MsgIcon::Question, ui::kTitleProblem)) {
        case ui::MsgAnswer::Yes: return SaveOpenDataSet(app_, false);
        case ui::MsgAnswer::No: return true;
        default: return false;
    }
}

void frmqfedit::cdbaoc_Click() { SaveOpenDataSet(app_); }

void frmqfedit::cdtchu_Click() {
    if (!AskToSaveEdits()) return;
    // Set before UnloadForm, because after a No the edits still count as modified and
    // Form_QueryUnload could ask a second time.
    closingAsked_ = true;
    UnloadForm();
    // Reads app_ through this form after the unload, so the form object has to outlive UnloadForm.
    // The hook is optional.
    if (app_.EndProgram) app_.EndProgram();
}

void frmqfedit::cdjq_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const int row = VSFlexGrid1.Row();
        const int col = VSFlexGrid1.Col();
        // Tested before the clipboard is touched, so a refused cut leaves the user's earlier
        // clipboard text in place.
        if (IsReadOnlyCell(app_.State().OpenDataSet, col)) {
            app_.Ui().Problem(kReadOnlyCellNotice);
            return;
        }
        app_.Ui().SetClipboardText("");
        app_.Ui().SetClipboardText(VSFlexGrid1.TextMatrix(row, col));
        // The cell is emptied only after the clipboard has its text; if that step throws, the cell
        // and DataSetModified stay as they were.
        VSFlexGrid1.SetTextMatrix(row, col, "");
        Toolbar1.Button(kPastePosition).SetEnabled(true);
        app_.State().DataSetModified = true;
    });
}

// Needs no read-only test and does not raise DataSetModified, since the cell is only read.
void frmqfedit::cdzhh_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        app_.Ui().SetClipboardText("");
        app_.Ui().SetClipboardText(VSFlexGrid1.TextMatrix(VSFlexGrid1.Row(), VSFlexGrid1.Col()));
        Toolbar1.Button(kPastePosition).SetEnabled(true);
    });
}

// Writes straight into the cell instead of going through the cell editor, so it makes the same two
// checks itself that VSFlexGrid1_BeforeEdit and VSFlexGrid1_ValidateEdit make for typing. The
// whole clipboard text goes into the one current cell.
void frmqfedit::cdnt_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const int row = VSFlexGrid1.Row();
        const int col = VSFlexGrid1.Col();
        const std::string text = app_.Ui().ClipboardText();
        if (IsReadOnlyCell(app_.State().OpenDataSet, col)) {
            app_.Ui().Problem(kReadOnlyCellNotice);
            return;
        }
        if (auto refusal = CellRefusal(app_.State().OpenDataSet, row, col, text)) {
            app_.Ui().Problem(*refusal);
            return;
        }
        VSFlexGrid1.SetTextMatrix(row, col, text);
        app_.State().DataSetModified = true;
    });
}

// Opens nothing, and gives no message, for None or when no ShowRecordEditor hook is set.
void frmqfedit::ShowEditor(RecordEditor editor) {
    if (editor != RecordEditor::None && app_.ShowRecordEditor) app_.ShowRecordEditor(editor);
}

void frmqfedit::cdbianj_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const int row = VSFlexGrid1.Row();
        // Stored before the editor opens, because the editor finds its record through
        // CurrentDataRow and not through an argument.
        app_.State().CurrentDataRow = base::ToInt16(row);
        const int dataSet = app_.State().OpenDataSet;
        const std::string data = IsNormBook(dataSet) ? VSFlexGrid1.TextMatrix(row, kBookDataCol) : std::string();
        ShowEditor(EditorFor(dataSet, data));
    });
}

// Edits the current row only as a norm; any other kind of data set gets a notice. In a norm book,
// a row with an empty data column opens nothing, because EditorFor returns None for it.
void frmqfedit::cdbjde_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const int row = VSFlexGrid1.Row();
        app_.State().CurrentDataRow = base::ToInt16(row);
        const int dataSet = app_.State().OpenDataSet;
        if (!IsNormBook(dataSet)) {
            app_.Ui().Inform(kNotANorm);
            return;
        }
        ShowEditor(EditorFor(dataSet, VSFlexGrid1.TextMatrix(row, kBookDataCol)));
    });
}

// The counterpart of cdbjde_Click for resources, machines and mixes. A norm book gets the notice,
// and a set of neither kind is passed over without one.
void frmqfedit::cdbjglj_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        app_.State().CurrentDataRow = base::ToInt16(VSFlexGrid1.Row());
        const int dataSet = app_.State().OpenDataSet;
        if (IsRecordList(dataSet) || dataSet == MixSet) ShowEditor(EditorFor(dataSet, {}));
        else if (IsNormBook(dataSet)) app_.Ui().Inform(kNotAResource);
    });
}

void frmqfedit::cdchrh_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const int row = VSFlexGrid1.Row();
        app_.State().CurrentDataRow = base::ToInt16(row);
        // Keeps the new row's number within 16 bits, the width CurrentDataRow is converted to.
        // Below row 32766 a row can still be added, as 32767; below 32767 it fails before the grid
        // is changed.
        if (row + 1 > 32767) throw base::Failure("row beyond 32767");
        VSFlexGrid1.InsertRows(row + 1, 1);
        app_.State().DataSetModified = true;
    });
}

void frmqfedit::cdschh_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const int row = VSFlexGrid1.Row();
        app_.State().CurrentDataRow = base::ToInt16(row);
        // The first two columns name the row in the question, so the user can see which one is
        // about to go. Any answer but yes leaves the grid and DataSetModified alone.
        const std::string question = "要删除本行：" + VSFlexGrid1.TextMatrix(row, 0) + "  " +
                                     VSFlexGrid1.TextMatrix(row, 1) + "\r\n确定吗？";
        if (!app_.Ui().AskYesNo(question, ui::MsgIcon::Exclamation, ui::kTitleProblem)) return;
        VSFlexGrid1.RemoveItem(row);
        app_.State().DataSetModified = true;
    });
}

void frmqfedit::OpenDataSet_Click(int dataSet) {
    // Must come first: opening another set replaces the one whose unsaved edits DataSetModified
    // stands for.
    if (!AskToSaveEdits()) return;
    OpenNormDataSet(app_, dataSet);
}

void frmqfedit::menujsjj_Click() { RecomputeBasePrices(app_); }

void frmqfedit::cdbangzh_Click() { app_.Ui().Inform(kNoHelp); }

void frmqfedit::cdguany_Click() { app_.Ui().Inform(kAbout); }

// Hides the grid without emptying it, so its contents and edits are still there when ShowGridView
// turns the same four visibilities back.
void frmqfedit::ShowPreviewView() {
    VSPrinter1.SetVisible(true);
    VSFlexGrid1.SetVisible(false);
    Toolbar1.Button(kClosePreviewPosition).SetVisible(true);
    Toolbar1.Button(kPreviewSeparatorPosition).SetVisible(true);
}

void frmqfedit::ShowGridView() {
    VSFlexGrid1.SetVisible(true);
    VSPrinter1.SetVisible(false);
    Toolbar1.Button(kClosePreviewPosition).SetVisible(false);
    Toolbar1.Button(kPreviewSeparatorPosition).SetVisible(false);
}

// Buttons are told apart by key, not by position, so the strings here must match those in
// kButtons. The edit buttons call the menu handlers and so keep the same checks.
void frmqfedit::Toolbar1_ButtonClick(ui::ToolbarButton& button) {
    const std::string key = button.Key();
    ui::trapSilently(app_.Ui(), [&] {
        if (key == "gjlbc") cdbaoc_Click();
        else if (key == "gjljq") cdjq_Click();
        else if (key == "gjlfz") cdzhh_Click();
        else if (key == "gjlnt") cdnt_Click();
        else if (key == "gjlchrh") cdchrh_Click();
        else if (key == "gjlschh") cdschh_Click();
        else if (key == "gjlguanb") ShowGridView();
        else if (key == "gjldy") PrintDataGrid(app_);
        else if (key == "gjlyl") PreviewDataGrid(app_);
        else if (key == "gjlchz") ShowDataFind(app_);
    });
}

// A cell the save does not write takes no typing, and the user is told why.
void frmqfedit::VSFlexGrid1_BeforeEdit(int, int col, bool& cancel) {
    if (!IsReadOnlyCell(app_.State().OpenDataSet, col)) return;
    cancel = true;
    app_.Ui().Problem(kReadOnlyCellNotice);
}

// EditText is the typed text before the cell takes it, so a refusal can still stop it from being
// stored.
void frmqfedit::VSFlexGrid1_ValidateEdit(int row, int col, bool& cancel) {
    if (auto refusal = CellRefusal(app_.State().OpenDataSet, row, col, VSFlexGrid1.EditText())) {
        app_.Ui().Problem(*refusal);
        cancel = true;
    }
}

// Marks the set as changed without comparing the old text with the new.
void frmqfedit::VSFlexGrid1_AfterEdit(int, int) { app_.State().DataSetModified = true; }

void frmqfedit::VSFlexGrid1_MouseUp(int button, double, double) {
    ui::trapSilently(app_.Ui(), [&] {
        if (button != ui::RightButton) return;
        const int row = VSFlexGrid1.MouseRow();
        const int col = VSFlexGrid1.MouseCol();
        // Over the head row or away from the cells no cell can become current: no menu.
        if (row < VSFlexGrid1.FixedRows() || col < 0) return;
        // The clicked cell becomes the current one before the menu opens, because the menu's
        // handlers work on Row and Col and would otherwise act on the cell selected earlier.
        VSFlexGrid1.SetRow(row);
        VSFlexGrid1.SetCol(col);
        app_.Ui().PopupMenu(yjcd);
    });
}

void frmqfedit::VSFlexGrid1_MouseMove(double, double) {
    ui::trapSilently(app_.Ui(), [&] {
        const int row = VSFlexGrid1.MouseRow();
        const int col = VSFlexGrid1.MouseCol();
        // Away from the cells the panel keeps the last text shown; the head row counts as a cell
        // here.
        if (row < 0 || col < 0) return;
        StatusBar1.Panel(3).SetText(VSFlexGrid1.TextMatrix(row, col));
    });
}

void frmqfedit::VSFlexGrid1_RowColChange() {
    ui::trapSilently(app_.Ui(), [&] {
        // Shows column, row and last row number: column 2, row 5 in a grid of 101 rows reads
        // "2：5/100", as the head row is not counted.
        StatusBar1.Panel(2).SetText(std::to_string(VSFlexGrid1.Col()) + "：" + std::to_string(VSFlexGrid1.Row()) + "/" +
                                    std::to_string(VSFlexGrid1.Rows() - 1));
    });
}

}  // namespace qfedit

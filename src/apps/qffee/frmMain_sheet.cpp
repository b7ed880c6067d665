// The main window around the sheet: the position marks, the right-click menu, the status panels,
// the input-method switch at an edit start, the toolbar, the chapter tabs, the view switches, the
// printer set-up and the help items.
#include <string>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/fee_calc.h"
#include "apps/qffee/fee_file_lines.h"
#include "apps/qffee/fee_periods.h"
#include "apps/qffee/fee_rows.h"
#include "apps/qffee/fee_sheet.h"
#include "apps/qffee/frmMain.h"
#include "base/number.h"
#include "base/program_version.h"
#include "base/text.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace qffee {

namespace {

constexpr ui::Colour kMarkColour = ui::Rgb(200, 200, 255);
constexpr std::string_view kNoHelp = "无法显示帮助目录，该工程没有相关联的帮助。";

// The heading cell of a column: the merged head of columns 1 to 6 is in row 0; from the contract
// pair on, the 数量 or 金额 cell in row 1.
int HeadingRowOf(int col) { return col >= 1 && col <= UnitPriceColumn ? 0 : 1; }

}  // namespace

// Called at the end of ConnectEvents, this hooks up the sheet, toolbar and tabs, and the menu
// items that ConnectEvents leaves out.
void frmMain::ConnectSheetEvents() {
    VSFlexGrid1.StartEdit = [this](int row, int col, bool& cancel) { VSFlexGrid1_StartEdit(row, col, cancel); };
    VSFlexGrid1.AfterEdit = [this](int row, int col) { VSFlexGrid1_AfterEdit(row, col); };
    VSFlexGrid1.BeforeRowColChange = [this](int r0, int c0, int r1, int c1, bool& cancel) {
        VSFlexGrid1_BeforeRowColChange(r0, c0, r1, c1, cancel);
    };
    VSFlexGrid1.AfterRowColChange = [this](int r0, int c0, int r1, int c1) { VSFlexGrid1_AfterRowColChange(r0, c0, r1, c1); };
    VSFlexGrid1.MouseDown = [this](int button, int shift, double x, double y) { VSFlexGrid1_MouseDown(button, shift, x, y); };
    VSFlexGrid1.MouseMove = [this](int button, int shift, double x, double y) { VSFlexGrid1_MouseMove(button, shift, x, y); };
    VSFlexGrid1.MouseUp = [this](int button, int shift, double x, double y) { VSFlexGrid1_MouseUp(button, shift, x, y); };
    Toolbar1.ButtonClick = [this](ui::ToolbarButton& button) { Toolbar1_ButtonClick(button); };
    SSTab1.Click = [this](int previous) { SSTab1_Click(previous); };

    mnuEditCut.Click = [this] { CutFeeCell(app_); };
    mnuEditCopy.Click = [this] { CopyFeeCell(app_); };
    mnuEditPaste.Click = [this] { PasteFeeCell(app_); };
    // The qffee:: prefix is needed: inside the class, munsh alone names the menu item member,
    // which hides the free function of the same name. The other prefixed calls below have the same
    // reason.
    munsh.Click = [this] { qffee::munsh(app_); };
    munshch.Click = [this] { qffee::munshch(app_); };
    munscbq.Click = [this] { qffee::munscbq(app_); };
    munchrh.Click = [this] { subchrh(app_); };
    muncrdh.Click = [this] { qffee::muncrdh(app_); };
    munzjqs.Click = [this] { qffee::munzjqs(app_); };
    mnuxssyh.Click = [this] { qffee::mnuxssyh(app_); };
    menuxmdj.Click = [this] { qffee::menuxmdj(app_); };
    menuxmhzj.Click = [this] { qffee::menuxmhzj(app_); };
    mnuViewToolbar.Click = [this] { mnuViewToolbar_Click(); };
    mnuViewStatusBar.Click = [this] { mnuViewStatusBar_Click(); };
    mnuFilePrintsetup.Click = [this] { mnuFilePrintsetup_Click(); };
    mnuHelpContents.Click = [this] { mnuHelpContents_Click(); };
    mnuHelpSearchForHelpOn.Click = [this] { mnuHelpContents_Click(); };
    mnuHelpAbout.Click = [this] { mnuHelpAbout_Click(); };
}

// Marks the current position in two places: the serial cell of the row and the heading cell of the
// column. For row 8, column 7 these are {8, SerialColumn} and {1, 7}; for column 3 the heading
// cell is {0, 3}. With marked false the same two cells get their normal colours back.
void frmMain::PaintMarks(int row, int col, bool marked) {
    // Row and column are tested separately, so a position that is out of range in one direction,
    // such as -1 or a row since deleted, still has its other mark painted.
    if (row >= 0 && row < VSFlexGrid1.Rows())
        VSFlexGrid1.SetCellBackColor({row, SerialColumn}, marked ? kMarkColour : VSFlexGrid1.BackColorFixed());
    // The heading cells go back to ButtonFace and the serial cells to the grid's fixed colour, so
    // the two cannot share one restore value.
    if (col >= 0 && col < VSFlexGrid1.Cols())
        VSFlexGrid1.SetCellBackColor({HeadingRowOf(col), col}, marked ? kMarkColour : ui::colour::ButtonFace);
}

// In SendKeys notation "^ " is Ctrl+Space, the usual key for turning an input method on or off.
void frmMain::VSFlexGrid1_StartEdit(int, int, bool&) {
    // The input method is switched at every edit start; the desktop posts the keys to this
    // program's own focused widget only.
    ui::trapSilently(app_.Ui(), [&] { app_.Ui().SendKeys("^ "); });
}

void frmMain::VSFlexGrid1_AfterEdit(int row, int col) {
    // A "|" would end the cell's field in the fee file and shift the rest of its line.
    const std::string& text = VSFlexGrid1.Text(row, col);
    // The cell is rewritten only if it holds a separator, and before subbjbgsj runs, so that step
    // works on the cleaned text.
    if (text.find('|') != std::string::npos) VSFlexGrid1.SetText(row, col, WithoutFieldSeparator(text));
    subbjbgsj(app_);
}

// Takes the marks off the cell being left; VSFlexGrid1_AfterRowColChange then sets them for the
// new one. The two must stay a pair, or old marks would remain on the sheet.
void frmMain::VSFlexGrid1_BeforeRowColChange(int oldRow, int oldCol, int, int, bool&) {
    ui::trapSilently(app_.Ui(), [&] { PaintMarks(oldRow, oldCol, false); });
}

void frmMain::VSFlexGrid1_AfterRowColChange(int, int, int newRow, int newCol) {
    ui::trapSilently(app_.Ui(), [&] { PaintMarks(newRow, newCol, true); });
}

void frmMain::VSFlexGrid1_MouseDown(int button, int, double, double) {
    if (button != ui::RightButton) return;
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& sheet = VSFlexGrid1;
        int row = sheet.MouseRow();
        int col = sheet.MouseCol();
        // The clicked place is forced onto a data cell: a click in the top left corner gives row
        // kHeadingRows, column 1, and one past the end gives the last row or column. The upper
        // limit is applied last, so the row stays inside the sheet even when there are no data
        // rows.
        if (row < kHeadingRows) row = kHeadingRows;
        if (row > sheet.Rows() - 1) row = sheet.Rows() - 1;
        if (col <= 0) col = 1;
        if (col > sheet.Cols() - 1) col = sheet.Cols() - 1;
        // The edit commands are given no row or column, so the clicked cell has to become the
        // current one before the menu opens.
        sheet.Select(row, col);
        app_.Ui().PopupMenu(mnuEdit);
    });
}

void frmMain::VSFlexGrid1_MouseMove(int, int, double, double) {
    ui::trapSilently(app_.Ui(), [&] {
        const ui::Grid& sheet = VSFlexGrid1;
        const int r = sheet.MouseRow();
        const int c = sheet.MouseCol();
        // Shown counting from 1, each position followed by the total: row 4, column 2 of a sheet
        // with 50 rows and 12 columns reads "5:50 / 3:12". A mouse row of -1 shows as 0.
        sbStatusBar.Panel(2).SetText(std::to_string(r + 1) + ":" + std::to_string(sheet.Rows()) + " / " +
                                     std::to_string(c + 1) + ":" + std::to_string(sheet.Cols()));
        // Beyond the cells there is no text: panel 5 keeps the last one.
        if (r < 0 || c < 0 || r >= sheet.Rows() || c >= sheet.Cols()) return;
        sbStatusBar.Panel(5).SetText(sheet.Text(r, c));
    });
}

// The four values are not used here; the call is made for the sum that GetSelection1 writes to
// panel 3.
void frmMain::VSFlexGrid1_MouseUp(int, int, double, double) {
    int row1 = 1;
    int col1 = 1;
    int row2 = 1;
    int col2 = 1;
    GetSelection1(row1, col1, row2, col2);
}

// The four arguments are overwritten with the block's corners, both ends included. If reading the
// selection fails, they keep what the caller put in.
void frmMain::GetSelection1(int& row1, int& col1, int& row2, int& col2) {
    ui::trapSilently(app_.Ui(), [&] {
        const ui::Grid& sheet = VSFlexGrid1;
        const ui::CellRange block = sheet.Selection();
        row1 = block.row1;
        col1 = block.col1;
        row2 = block.row2;
        col2 = block.col2;
        // The sum is worked out afresh from the displayed text of each cell in the block, so cells
        // reading 12 and 3.5 give 15.5. A single selected cell gives its own value.
        double sum = 0;
        for (int r = row1; r <= row2; ++r)
            for (int c = col1; c <= col2; ++c) sum += base::LenientNumber(sheet.Text(r, c));
        sbStatusBar.Panel(3).SetText("求和=" + base::ShortNumber(sum));
    });
}

void frmMain::Toolbar1_ButtonClick(ui::ToolbarButton& button) {
    const std::string key = button.Key();
    int row = 0;
    int col = 0;
    // Row and column are read under separate traps, so a failure in one leaves only that one at 0
    // and the button's command still runs.
    ui::trapSilently(app_.Ui(), [&] { row = VSFlexGrid1.Row(); });
    ui::trapSilently(app_.Ui(), [&] { col = VSFlexGrid1.Col(); });
    ui::Grid& sheet = VSFlexGrid1;
    // The formats are for the screen only: the fee file keeps none of them.
    ui::trapSilently(app_.Ui(), [&] {
        // The file keys go through the menu items' own click, so they ask and report errors just
        // as the menu does; the edit keys call the same functions as their menu items. The three
        // font keys flip the current cell's state, while the alignment keys set a fixed value. A
        // key that matches nothing has no effect.
        if (key == "新建") mnuFileNew.UserClicked();
        else if (key == "打开") mnuFileOpen.UserClicked();
        else if (key == "保存") mnuFileSave.UserClicked();
        else if (key == "打印") mnuFilePrint.UserClicked();
        else if (key == "剪切") CutFeeCell(app_);
        else if (key == "复制") CopyFeeCell(app_);
        else if (key == "粘贴") PasteFeeCell(app_);
        else if (key == "插入后行") subchrh(app_);
        else if (key == "删除行") qffee::munshch(app_);
        else if (key == "粗体") sheet.SetCellFontBold({row, col}, !sheet.CellFontBold(row, col));
        else if (key == "斜体") sheet.SetCellFontItalic({row, col}, !sheet.CellFontItalic(row, col));
        else if (key == "下划线") sheet.SetCellFontUnderline({row, col}, !sheet.CellFontUnderline(row, col));
        else if (key == "左对齐") sheet.SetCellAlignment({row, col}, ui::AlignLeftCenter);
        else if (key == "居中") sheet.SetCellAlignment({row, col}, ui::AlignCenterCenter);
        else if (key == "右对齐") sheet.SetCellAlignment({row, col}, ui::AlignRightCenter);
    });
}

// Shows one chapter by giving the rows outside it a height of 0; no row is removed or changed in
// content. If the chapter's rows are 10 to 24 and the next chapter number stands in row 25, the
// rows from kHeadingRows to 9 and from 25 to the end are hidden.
void frmMain::SSTab1_Click(int) {
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& sheet = VSFlexGrid1;
        const int height = app_.State().FeeRowHeight;
        ui::GridBatch batch(sheet);
        const int last = sheet.Rows() - 1;
        // The rows hidden for the previous tab must come back first, as the steps below only hide.
        // This also resets row heights set in other ways to FeeRowHeight.
        for (int r = kHeadingRows; r <= last; ++r) sheet.SetRowHeight(r, height);
        const std::string& caption = SSTab1.TabCaption(SSTab1.Tab());
        int first = -1;
        for (int r = kHeadingRows; r <= last && first < 0; ++r)
            if (base::text::Trim(sheet.Text(r, ChapterNoColumn)) == caption) first = r;
        // A chapter missing from the sheet leaves all rows showing instead of an empty sheet.
        if (first < 0) return;
        for (int r = kHeadingRows; r < first; ++r) sheet.SetRowHeight(r, 0);
        // Only a chapter's first row carries its number, so the rows after it with a blank chapter
        // cell belong to it, up to the next number or the end of the sheet.
        int next = first + 1;
        while (next <= last && base::text::Trim(sheet.Text(next, ChapterNoColumn)).empty()) ++next;
        for (int r = next; r <= last; ++r) sheet.SetRowHeight(r, 0);
    });
}

// The tick is flipped first and the bar follows it. Form_Resize must come last because it reads
// the bar's visibility, and it is called by hand since the window's own size has not changed. The
// status bar command keeps the same order.
void frmMain::mnuViewToolbar_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        mnuViewToolbar.SetChecked(!mnuViewToolbar.Checked());
        CoolBar1.SetVisible(mnuViewToolbar.Checked());
        Form_Resize();
    });
}

void frmMain::mnuViewStatusBar_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        mnuViewStatusBar.SetChecked(!mnuViewStatusBar.Checked());
        sbStatusBar.SetVisible(mnuViewStatusBar.Checked());
        Form_Resize();
    });
}

void frmMain::mnuFilePrintsetup_Click() {
    // A set-up only: the printer chosen is the one the next print goes to.
    ui::trapSilently(app_.Ui(), [&] { (void)app_.Ui().PrintSetupDialog(ui::PrintSettings{}); });
}

// Serves both 目录 and 搜索帮助主题, and uses the window's current caption as the message title.
void frmMain::mnuHelpContents_Click() {
    ui::trapSilently(app_.Ui(), [&] { app_.Ui().MsgBox(kNoHelp, ui::MsgIcon::Information, ui::MsgButtons::OK, Caption()); });
}

void frmMain::mnuHelpAbout_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        app_.Ui().MsgBox("青枫公路费用\n" + base::VersionText(), ui::MsgIcon::Information, ui::MsgButtons::OK, "关于青枫公路费用");
    });
}

}  // namespace qffee

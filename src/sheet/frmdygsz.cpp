/*
 * Reads the format of the sheet's current cell into a set of controls and writes it back on
 * confirmation. Form_Load fills the controls, the colour buttons and Command4_Click change just
 * those controls, and Command1_Click copies them to the cell, marks the project modified and
 * closes. The background of Picture1 and Picture2 is the storage for the two colours, with 0
 * standing for no colour of its own on the way in and on the way out. Load and confirmation both
 * ask the grid for its current row and column, so the dialog has to stay modal for them to mean
 * the same cell.
 */
#include "sheet/frmdygsz.h"

#include <optional>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace sheet {

namespace {

// The cell's own colour, 0 when it has none (it shows the grid's).
ui::Colour OwnColour(const ui::Grid& sheet, int row, int col, ui::CellProperty which) {
    // Without this test the result could be a colour that the cell merely inherits, and confirming
    // the dialog would then fix it on the cell.
    if (!sheet.CellHasOwn(which, row, col)) return 0;
    return which == ui::CellProperty::BackColor ? sheet.CellOwnBackColor(row, col) : sheet.CellForeColor(row, col);
}

// 0 takes the cell's own colour away, as the grid control reads a colour of 0.
void SetOwnColour(ui::Grid& sheet, int row, int col, ui::CellProperty which, ui::Colour colour) {
    const ui::CellRange cell(row, col);
    // Black is 0 as well, so picking pure black for a cell ends here and removes its own colour.
    if (colour == 0) {
        sheet.ClearCellOwn(cell, which);
    } else if (which == ui::CellProperty::BackColor) {
        sheet.SetCellBackColor(cell, colour);
    } else {
        sheet.SetCellForeColor(cell, colour);
    }
}

// The text colour a row of its level shows.
ui::Colour LevelColour(const core::ModPubVar& state, const ui::Grid& sheet, int row) {
    const core::DisplayOptions& display = state.display;
    auto filled = [&](int col) { return !base::text::Trim(sheet.Text(row, col)).empty(); };
    // The levels are tested from the top, so a row with text in both the level 1 and level 2
    // columns takes the level 1 colour. Blanks alone do not count as text.
    if (filled(core::Level1No)) return static_cast<ui::Colour>(display.Level1Color);
    if (filled(core::Level2No)) return static_cast<ui::Colour>(display.Level2Color);
    if (filled(core::Level3No)) return static_cast<ui::Colour>(display.Level3Color);
    if (core::IsNormRow(sheet, row)) return static_cast<ui::Colour>(display.Level4Color);
    // Neither a numbered heading nor a norm row: 0 makes SetOwnColour clear the text colour.
    return 0;
}

}  // namespace

frmdygsz::frmdygsz(core::QfroadApp& app) : ui::Form("frmdygsz"), app_(app) {
    SetCaption("单元格设置");
    MakeDialog();
    Move(0, 0, 4800, 3990);

    // The frames and buttons share margins: 120 + 2175 + 120 gives Frame2's left of 2415, and 4590
    // is the right edge of Frame2, Frame3 and Command1 alike.
    Frame1.Move(120, 120, 2175, 1575);
    Frame1.SetCaption("对齐方式");
    Option1.Move(240, 300, 1695, 255);
    Option1.SetCaption("左对齐");
    Option2.Move(240, 600, 1695, 255);
    Option2.SetCaption("居中");
    Option3.Move(240, 900, 1695, 255);
    Option3.SetCaption("右对齐");
    Option4.Move(240, 1200, 1695, 255);
    Option4.SetCaption("正常");

    Frame2.Move(2415, 120, 2175, 1575);
    Frame2.SetCaption("格式设置");
    Check1.Move(240, 300, 1695, 255);
    Check1.SetCaption("加粗(B)");
    Check2.Move(240, 660, 1695, 255);
    Check2.SetCaption("倾斜(I)");
    Check3.Move(240, 1020, 1695, 255);
    Check3.SetCaption("下划线(U)");

    Frame3.Move(120, 1800, 4470, 855);
    Frame3.SetCaption("颜色设置");
    Command2.Move(240, 300, 735, 375);
    Command2.SetCaption("填充");
    Picture1.Move(1035, 315, 975, 345);
    Command3.Move(2280, 300, 735, 375);
    Command3.SetCaption("文字");
    Picture2.Move(3075, 315, 975, 345);
    for (ui::PictureBox* preview : {&Picture1, &Picture2}) preview->SetBackColor(ui::colour::Black);

    Command4.Move(2040, 2880, 1215, 375);
    Command4.SetCaption("默认");
    Command1.Move(3375, 2880, 1215, 375);
    Command1.SetCaption("确定");

    // The handlers capture this, so the form must stay at its address for as long as they can
    // fire.
    Load = [this] { Form_Load(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
}

void frmdygsz::Form_Load() {
    ui::trapSilently(app_.Ui(), [&] {
        // The captions of the three boxes are drawn in the style they switch on.
        Check1.SetFontBold(true);
        Check2.SetFontItalic(true);
        Check3.SetFontUnderline(true);
        CommonDialog1.Color = 0;

        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        const int r = sheet.Row();
        const int c = sheet.Col();
        SetCaption("单元格设置  " + sheet.Text(r, c) + "  第" + std::to_string(r) + "行  第" + std::to_string(c) + "列");
        // Any other alignment sets no button here. Command1_Click writes an alignment just for a
        // button that is on, so such a cell can keep what it has.
        switch (sheet.CellAlignment(r, c)) {
            case ui::AlignLeftCenter: Option1.SetValue(true); break;
            case ui::AlignCenterCenter: Option2.SetValue(true); break;
            case ui::AlignRightCenter: Option3.SetValue(true); break;
            case ui::AlignGeneral: Option4.SetValue(true); break;
            default: break;
        }
        Check1.SetValue(sheet.CellFontBold(r, c) ? ui::CheckBox::Checked : ui::CheckBox::Unchecked);
        Check2.SetValue(sheet.CellFontItalic(r, c) ? ui::CheckBox::Checked : ui::CheckBox::Unchecked);
        Check3.SetValue(sheet.CellFontUnderline(r, c) ? ui::CheckBox::Checked : ui::CheckBox::Unchecked);
        Picture1.SetBackColor(OwnColour(sheet, r, c, ui::CellProperty::BackColor));
        Picture2.SetBackColor(OwnColour(sheet, r, c, ui::CellProperty::ForeColor));
    });
}

void frmdygsz::Form_KeyPress(int& keyAscii) {
    if (keyAscii != ui::key::Escape) return;
    // keyAscii is a reference; setting it to 0 tells the caller that the key has been used up.
    keyAscii = 0;
    ui::trapSilently(app_.Ui(), [&] { UnloadForm(); });
}

void frmdygsz::ChooseColour(ui::PictureBox& preview) {
    const std::optional<ui::Colour> chosen = app_.Ui().PickColour(CommonDialog1.Color);
    // A cancelled choice leaves both the preview and the remembered colour as they were.
    if (!chosen) return;
    // Fill and text share this memory: after a fill colour is picked, the text button opens on
    // that same colour.
    CommonDialog1.Color = *chosen;
    preview.SetBackColor(*chosen);
}

void frmdygsz::Command2_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        // The message is a notice and does not end the handler; the colour choice still follows.
        if (app_.Main().VSFlexGrid1.Col() == 0) app_.Ui().Inform("对第一列的单元格颜色进行填充，是无效的。");
        ChooseColour(Picture1);
    });
}

void frmdygsz::Command3_Click() {
    ui::trapSilently(app_.Ui(), [&] { ChooseColour(Picture2); });
}

void frmdygsz::Command4_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        (sheet.Col() == core::RowName ? Option1 : Option2).SetValue(true);
        for (ui::CheckBox* check : {&Check1, &Check2, &Check3}) check->SetValue(ui::CheckBox::Unchecked);
        Picture1.SetBackColor(0);
        Picture2.SetBackColor(LevelColour(app_.State(), sheet, sheet.Row()));
    });
}

void frmdygsz::Command1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& sheet = app_.Main().VSFlexGrid1;
        const int r = sheet.Row();
        const int c = sheet.Col();
        const ui::CellRange cell(r, c);
        // At most one of the four is expected to be on; if several were, the last one written
        // would win.
        if (Option1.Value()) sheet.SetCellAlignment(cell, ui::AlignLeftCenter);
        if (Option2.Value()) sheet.SetCellAlignment(cell, ui::AlignCenterCenter);
        if (Option3.Value()) sheet.SetCellAlignment(cell, ui::AlignRightCenter);
        if (Option4.Value()) sheet.SetCellAlignment(cell, ui::AlignGeneral);
        sheet.SetCellFontBold(cell, Check1.Value() == ui::CheckBox::Checked);
        sheet.SetCellFontItalic(cell, Check2.Value() == ui::CheckBox::Checked);
        sheet.SetCellFontUnderline(cell, Check3.Value() == ui::CheckBox::Checked);
        // Picture1 and Picture2 hand over their background colour; a 0 there clears the cell's own
        // colour instead of painting it.
        SetOwnColour(sheet, r, c, ui::CellProperty::BackColor, Picture1.BackColor());
        SetOwnColour(sheet, r, c, ui::CellProperty::ForeColor, Picture2.BackColor());
        // Set on each confirmation that gets this far, even when the values written equal the old
        // ones.
        app_.State().identity.ProjectModified = 1;
        UnloadForm();
    });
}

void cddygsx_Click(core::QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        // The dialog lives on the stack, so ShowModal has to hold until the window is closed.
        frmdygsz dialog(app);
        app.Ui().ShowModal(dialog, &app.Main());
    });
}

}  // namespace sheet

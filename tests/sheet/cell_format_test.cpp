// The cell format dialog "单元格设置": what it reads of the current cell, its default settings by
// the row's level, the colour dialog, and what "确定" and Esc leave in the cell.
#include <filesystem>
#include <functional>
#include <string>

#include "cell_looks_fixture.h"
#include "core/project_file_commands.h"
#include "sheet/frmdygsz.h"

namespace lookstest {
namespace {

using core::RowName;
using sheet::frmdygsz;

// Runs the cell format dialog as a modal form over the sheet that LooksApp has filled, and
// compares what the dialog shows with what it leaves in the cells. A test prepares a cell and
// makes it current, then hands Dialog a script that clicks the controls; the sheet, the messages
// and ProjectModified are checked once the dialog is gone. Answers for the colour dialog are
// queued beforehand and used up in the order of the clicks, so queue and script have to match. The
// selection must come before Dialog, as the dialog takes the current cell when it opens.
class FormatApp : public LooksApp {
protected:
    // Opens the dialog through its menu item on the current cell and runs script on it.
    void Dialog(const std::function<void(frmdygsz&)>& script) {
        // The script has to be registered before the command runs, because the dialog opens and
        // closes inside Run.
        ui.OnModal("frmdygsz", [script](ui::Form& form) {
            auto& dialog = static_cast<frmdygsz&>(form);
            script(dialog);
            // A script that just reads leaves the dialog open, so it is closed here; after
            // Command1 or Esc it is already gone.
            if (dialog.Visible()) dialog.UnloadForm();
        });
        Run(core::Command::cddygsx_Click);
    }
    static int SelectedOption(frmdygsz& d) {
        // Selected options append their digits, so a double selection shows up too: Option3 alone
        // gives 3, Option2 with Option4 gives 24, none gives 0.
        int selected = 0;
        for (ui::OptionButton* o : {&d.Option1, &d.Option2, &d.Option3, &d.Option4})
            if (o->Value()) selected = selected * 10 + (o == &d.Option1 ? 1 : o == &d.Option2 ? 2 : o == &d.Option3 ? 3 : 4);
        return selected;
    }
    // A key typed while the focus is on a check box: the dialog sees it first.
    static void Press(frmdygsz& d, int key) { d.Check1.UserKeyPress(key); }
};

TEST_F(FormatApp, LoadShowsTheCurrentCellsLooks) {
    struct Case {
        ui::Alignment alignment;
        int option;  // 0: none selected
    };
    // The first element names its type so that the braced ones after it can be read as Case.
    for (Case c : {Case{ui::AlignLeftCenter, 1}, {ui::AlignCenterCenter, 2}, {ui::AlignRightCenter, 3},
                   {ui::AlignGeneral, 4}, {ui::AlignLeftTop, 0}, {ui::AlignRightBottom, 0}}) {
        SCOPED_TRACE(c.alignment);
        sheet.SetCellAlignment({norm, core::RowUnit}, c.alignment);
        sheet.SetCellFontItalic({norm, core::RowUnit}, true);
        sheet.SetCellBackColor({norm, core::RowUnit}, ui::Rgb(255, 255, 0));
        sheet.Select(norm, core::RowUnit);
        Dialog([&](frmdygsz& d) {
            // The caption joins the cell's text with its row and column: norm is row 3 here, below
            // part one (1) and the heading (2), which gives 第3行.
            EXPECT_EQ(d.Caption(), "单元格设置  1000m3  第" + std::to_string(norm) + "行  第5列");
            EXPECT_EQ(SelectedOption(d), c.option);
            EXPECT_EQ(d.Check1.Value(), ui::CheckBox::Unchecked);
            EXPECT_EQ(d.Check2.Value(), ui::CheckBox::Checked);
            EXPECT_EQ(d.Check3.Value(), ui::CheckBox::Unchecked);
            EXPECT_EQ(d.Picture1.BackColor(), ui::Rgb(255, 255, 0));
            // The boxes' own fonts show the style they stand for whatever their value: Check1 is
            // bold here though unchecked.
            EXPECT_TRUE(d.Check1.GetFont().bold);
            EXPECT_TRUE(d.Check2.GetFont().italic);
            EXPECT_TRUE(d.Check3.GetFont().underline);
        });
    }
    // Expectations inside a script that never ran would pass unnoticed; six dialogs for six cases
    // prove that they ran.
    EXPECT_EQ(ui.ModalForms().size(), 6u);
}

TEST_F(FormatApp, OkAtOnceOnAPlainCellKeepsItsColoursAndMarksTheProject) {
    const int plain = AddRowBelow(norm);
    sheet.SetText(plain, RowName, "说明");
    sheet.SetCellAlignment({plain, RowName}, ui::AlignLeftTop);
    sheet.Select(plain, RowName);
    state.identity.ProjectModified = 0;
    Dialog([](frmdygsz& d) {
        EXPECT_EQ(SelectedOption(d), 0);
        EXPECT_EQ(d.Picture1.BackColor(), ui::colour::Black);  // no colour of its own shows black
        EXPECT_EQ(d.Picture2.BackColor(), ui::colour::Black);
        d.Command1.UserClicked();
    });
    // The black shown in the boxes stands for no colour and must not be written to the cell as one
    // by Command1.
    EXPECT_FALSE(sheet.CellHasOwn(ui::CellProperty::BackColor, plain, RowName));
    EXPECT_FALSE(sheet.CellHasOwn(ui::CellProperty::ForeColor, plain, RowName));
    EXPECT_EQ(sheet.CellAlignment(plain, RowName), ui::AlignLeftTop);  // no option: unchanged
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

TEST_F(FormatApp, DefaultThenOkGivesTheLooksOfTheRowsLevel) {
    // Both rows go in below norm, so the row numbers in heading and norm stay valid: plain is 4
    // and level1 is 5.
    const int plain = AddRowBelow(norm);
    sheet.SetText(plain, core::Level1No, " ");  // blanks only: no heading
    const int level1 = AddRowBelow(plain);
    sheet.SetText(level1, core::Level1No, "二");
    struct Case {
        const char* what;
        int row;
        int col;
        ui::Alignment alignment;
        std::int32_t fore;  // 0: no colour of its own
    };
    // The name column is aligned left, the other columns are centred; the text colour follows the
    // level of the row, with the norm row counting as level 4.
    const Case cases[] = {
        {"level-2 heading, name column", heading, RowName, ui::AlignLeftCenter, state.display.Level2Color},
        {"level-2 heading, quantity", heading, core::Quantity, ui::AlignCenterCenter, state.display.Level2Color},
        {"norm row, unit", norm, core::RowUnit, ui::AlignCenterCenter, state.display.Level4Color},
        {"level-1 heading, name column", level1, core::RowName, ui::AlignLeftCenter, state.display.Level1Color},
        {"plain row", plain, core::Remark, ui::AlignCenterCenter, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ui::CellRange cell(c.row, c.col);
        // Bold, underline and both colours get values that the defaults have to remove; on an
        // untouched cell the checks below would prove little.
        sheet.SetCellFontBold(cell, true);
        sheet.SetCellFontUnderline(cell, true);
        sheet.SetCellBackColor(cell, ui::Rgb(200, 0, 0));
        sheet.SetCellForeColor(cell, ui::Rgb(0, 0, 255));
        sheet.Select(c.row, c.col);
        Dialog([](frmdygsz& d) {
            d.Command4.UserClicked();
            d.Command1.UserClicked();
        });
        EXPECT_EQ(sheet.CellAlignment(c.row, c.col), c.alignment);
        EXPECT_FALSE(sheet.CellFontBold(c.row, c.col));
        EXPECT_FALSE(sheet.CellFontItalic(c.row, c.col));
        EXPECT_FALSE(sheet.CellFontUnderline(c.row, c.col));
        EXPECT_FALSE(sheet.CellHasOwn(ui::CellProperty::BackColor, c.row, c.col));
        EXPECT_EQ(sheet.CellHasOwn(ui::CellProperty::ForeColor, c.row, c.col), c.fore != 0);
        if (c.fore != 0) {
            EXPECT_EQ(sheet.CellForeColor(c.row, c.col), static_cast<ui::Colour>(c.fore));
        }
    }
}

TEST_F(FormatApp, FillInColumnZeroWarnsAndStillAppliesTheChosenColour) {
    const ui::Colour green = ui::Rgb(0, 160, 0);
    const ui::Colour orange = ui::Rgb(255, 128, 0);
    sheet.Select(heading, 0);
    ui.ExpectExactMessage("对第一列的单元格颜色进行填充，是无效的。");
    // Taken in this order: green by Command2, the cancel by the first Command3, orange by the
    // second.
    ui.QueueColour(green);
    ui.QueueColour(std::nullopt);  // the text colour dialog cancelled
    ui.QueueColour(orange);
    Dialog([&](frmdygsz& d) {
        d.Command2.UserClicked();
        EXPECT_EQ(d.CommonDialog1.Color, green);  // the next opening starts from it
        d.Command3.UserClicked();
        EXPECT_EQ(d.Picture2.BackColor(), ui::colour::Black);
        EXPECT_EQ(ui.Messages().size(), 1u);  // cancelling shows nothing
        d.Command3.UserClicked();
        d.Command1.UserClicked();
    });
    // Still one message after a text colour was chosen as well: in column 0 the fill warns, the
    // text colour does not.
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.Messages()[0].title, "信息提示");
    // The cell's own colour; the current row's mark may show over it while the row is current.
    EXPECT_EQ(sheet.CellOwnBackColor(heading, 0), green);
    EXPECT_EQ(sheet.CellForeColor(heading, 0), orange);
}

TEST_F(FormatApp, EscAppliesNothingAndOnlyTheCurrentCellChanges) {
    sheet.Select(norm, core::RowUnit);
    ui.QueueColour(ui::Rgb(10, 20, 30));
    Dialog([](frmdygsz& d) {
        d.Command2.UserClicked();
        d.Check1.UserClicked();
        Press(d, ui::key::Escape);
        EXPECT_FALSE(d.Loaded());
    });
    EXPECT_FALSE(sheet.CellHasOwn(ui::CellProperty::BackColor, norm, core::RowUnit));
    EXPECT_FALSE(sheet.CellFontBold(norm, core::RowUnit));
    EXPECT_EQ(state.identity.ProjectModified, 0);

    // A block selected from the current cell: only that cell takes the settings.
    sheet.Select(norm, core::RowUnit, heading, core::Quantity);
    // The cell is still not bold after Esc, so Check1 opens unchecked and one click turns it on.
    Dialog([](frmdygsz& d) {
        d.Check1.UserClicked();
        d.Command1.UserClicked();
    });
    EXPECT_TRUE(sheet.CellFontBold(norm, core::RowUnit));
    // The block runs upwards from norm to heading; its other three corners must stay as they were.
    for (auto [r, c] : {std::pair{norm, core::Quantity}, {heading, core::RowUnit}, {heading, core::Quantity}}) {
        SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
        EXPECT_FALSE(sheet.CellFontBold(r, c));
    }
}

TEST_F(FormatApp, TheProjectFileKeepsTypeAndFillButNotAlignmentAndTextColour) {
    const ui::Colour fill = ui::Rgb(255, 255, 128);
    sheet.Select(norm, core::Quantity);
    ui.QueueColour(fill);
    ui.QueueColour(ui::Rgb(128, 0, 0));
    Dialog([](frmdygsz& d) {
        d.Option3.UserClicked();
        d.Check1.UserClicked();
        d.Check2.UserClicked();
        d.Check3.UserClicked();
        d.Command2.UserClicked();
        d.Command3.UserClicked();
        d.Command1.UserClicked();
    });
    const std::filesystem::path file = folder.Path() / "项目文件夹" / "格式.ggy";
    state.identity.ProjectFilePath = base::NativePath(file);
    ASSERT_TRUE(core::Bcdhk(app));
    // The new project empties the sheet, so what is checked below was read from the file.
    core::Xjzjxm(app);
    ui.QueueOpenFile(file);
    core::Subdkwj(app);
    // Asserted first: if the row did not come back in its place, the looks would be compared on
    // the wrong cell.
    ASSERT_EQ(sheet.Text(norm, core::Quantity), "2.5");
    EXPECT_TRUE(sheet.CellFontBold(norm, core::Quantity));
    EXPECT_TRUE(sheet.CellFontItalic(norm, core::Quantity));
    EXPECT_TRUE(sheet.CellFontUnderline(norm, core::Quantity));
    EXPECT_EQ(sheet.CellBackColor(norm, core::Quantity), fill);
    EXPECT_FALSE(sheet.CellHasOwn(ui::CellProperty::Alignment, norm, core::Quantity));
    // This rules out just the chosen colour, and does not fix which one the reopened row shows.
    EXPECT_NE(sheet.CellForeColor(norm, core::Quantity), ui::Rgb(128, 0, 0));
}

}  // namespace
}  // namespace lookstest

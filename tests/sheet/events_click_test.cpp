// The sheet's click and mouse move: cell references put at the caret of every waiting formula box
// (and only while its formula tab shows), the project-module dialog's item brought into view, the
// note cell followed by the mouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "core/sheet_columns.h"
#include "events_fixture.h"
#include "base/text.h"
#include "sheet/sheet_click.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/tab_control.h"
#include "ui/toolbar.h"
#include "ui/tree_view.h"

namespace {

using namespace core;

// A dialog with a formula box on tab 2 of its tab control, as the waiting dialogs have.
class PickDialog : public ui::Form {
public:
    explicit PickDialog(std::string name) : ui::Form(std::move(name)) { SSTab1.SetTabs(3); }
    // Declared before Text1, because members are built in declaration order and Text1 is placed on
    // a page of this control.
    ui::TabControl SSTab1{*this, "SSTab1"};
    ui::TextBox Text1{SSTab1.Page(2), "Text1"};
};

// Stands for the project-module dialog, with a grid long enough to hold matching items at rows 30
// and 31.
class ModuleDialog : public ui::Form {
public:
    ModuleDialog() : ui::Form("frmdkxmmk") {
        VSFlexGrid1.SetCols(4);
        VSFlexGrid1.SetRows(40);
    }
    ui::Grid VSFlexGrid1{*this, "VSFlexGrid1"};
};

TEST(CellPickText, InsertionReplacesTheSelectionAndPutsTheCaretAtTheEnd) {
    struct Case {
        const char* text;
        // Offsets count characters, not bytes: start 3 and length 2 select 宽度 in 长度*宽度.
        int selStart, selLength;
        const char* reference;
        const char* want;
    };
    const Case cases[] = {
        {"A+", 2, 0, "[33,15]", "A+[33,15]"},
        {"1+2+3", 2, 1, "[51,6]", "1+[51,6]+3"},
        {"", 0, 0, "[52,6]", "[52,6]"},
        {"长度*宽度", 3, 2, "[60,6]", "长度*[60,6]"},
        {"*2", 0, 0, "[7,17]", "[7,17]*2"},
    };
    PickDialog dialog("frmjsq");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dialog.Text1.SetText(c.text);
        dialog.Text1.SetSelStart(c.selStart);
        dialog.Text1.SetSelLength(c.selLength);
        sheet::InsertAtCaret(dialog.Text1, c.reference);
        EXPECT_EQ(dialog.Text1.Text(), c.want);
        // The caret goes behind the whole text, not just behind the reference: after 1+[51,6]+3 it
        // stands at 10.
        EXPECT_EQ(dialog.Text1.SelStart(), base::text::Len(c.want));
    }
}

// Gives each test a budget with one user row of RowId 52 and three dialogs that can wait for a
// reference. A test registers the dialogs it needs in w.PickTargets and sets their pick mode
// before it clicks.
class SheetClick : public eventstest::EventsApp {
protected:
    PickDialog calculator{"frmjsq"};
    PickDialog otherCosts{"frmqtfy"};
    PickDialog unitPrice{"frmdjcsl"};
    int row = 0;

    void SetUp() override {
        // The base set-up comes first, since the project and the row below are made in the sheet
        // it prepares.
        EventsApp::SetUp();
        NewProject(Budget);
        row = AddRowBelow(1, {{RowName, "挖土方"}, {Quantity, "12"}});
        sheet.SetText(row, RowId, "52");
        // The current-row refresh is another window's; these tests set CurrentRow as it would.
        state.identity.CurrentRow = static_cast<std::int16_t>(row);
    }
    // The targets point at dialogs owned by this fixture, so they are cleared before those dialogs
    // are destroyed.
    void TearDown() override { w.PickTargets = {}; }
};

// The first number is the trimmed RowId, not the row's position in the grid, so changing the id to
// 33 changes the reference of the same row.
TEST_F(SheetClick, ReferenceNamesTheRowIdAndTheColumn) {
    EXPECT_EQ(sheet::CellReferenceText(sheet, row, Quantity), "[52,6]");
    sheet.SetText(row, RowId, " 33 ");
    EXPECT_EQ(sheet::CellReferenceText(sheet, row, ConstructionCost), "[33,15]");
}

TEST_F(SheetClick, WaitingCalculatorTakesTheReferenceAndComesToTheFront) {
    calculator.Text1.SetText("A+");
    calculator.Text1.SetSelStart(2);
    // The calculator is registered without a tab control, so its box takes the reference whichever
    // tab shows.
    w.PickTargets.Calculator = {&calculator, &calculator.Text1, nullptr, true};
    state.handOver.CalcPickMode = 8;
    state.identity.CurrentRow = 1;  // the calculator takes the grid's row, not CurrentRow
    sheet.UserClickCell(row, ConstructionCost);
    EXPECT_EQ(calculator.Text1.Text(), "A+[52,15]");
    // 9 is the length of A+[52,15], so the caret ends behind the inserted text.
    EXPECT_EQ(calculator.Text1.SelStart(), 9);
    EXPECT_EQ(ui.ShownForms(), std::vector<std::string>{"frmjsq"});
    EXPECT_EQ(ui.TopmostForms(), std::vector<std::string>{"frmjsq"});

    // With the pick mode back at 0 a click must leave the box alone.
    state.handOver.CalcPickMode = 0;
    sheet.UserClickCell(row, Quantity);
    EXPECT_EQ(calculator.Text1.Text(), "A+[52,15]");
}

TEST_F(SheetClick, DialogBoxesTakeTheReferenceOnlyOnTheirFormulaTab) {
    w.PickTargets.OtherCosts = {&otherCosts, &otherCosts.Text1, &otherCosts.SSTab1, false};
    w.PickTargets.UnitPriceRow = {&unitPrice, &unitPrice.Text1, &unitPrice.SSTab1, false};
    // Both dialogs wait, so only the tab that shows can make the difference between them.
    state.handOver.OtherCostPickMode = 8;
    state.handOver.DialogPickFlags(1) = 8;
    otherCosts.SSTab1.SetTab(0);
    unitPrice.SSTab1.SetTab(2);
    sheet.UserClickCell(row, Quantity);
    EXPECT_EQ(otherCosts.Text1.Text(), "");
    EXPECT_EQ(unitPrice.Text1.Text(), "[52,6]");
    // The dialog that took no reference is not brought up either.
    EXPECT_EQ(ui.ShownForms(), std::vector<std::string>{"frmdjcsl"});

    // Now both boxes take the click. The unit price box still has its caret at the end, so the
    // second reference follows the first.
    otherCosts.SSTab1.SetTab(2);
    sheet.UserClickCell(row, EstimateAmount);
    EXPECT_EQ(otherCosts.Text1.Text(), "[52,17]");
    EXPECT_EQ(unitPrice.Text1.Text(), "[52,6][52,17]");
}

// Two waiting boxes do not compete for a click: each gets [52,6] at its own caret. In Text5 it
// replaces the selected 2, and the caret moves to 10, the length of 1+[52,6]+3. The clicked cell
// is coloured as well.
TEST_F(SheetClick, OneClickServesTheCalculatorAndTheFormulaBox) {
    w.PickTargets.Calculator = {&calculator, &calculator.Text1, nullptr, true};
    state.handOver.CalcPickMode = 8;
    w.Editing.FormulaEditMode = 8;
    w.Text5.SetText("1+2+3");
    w.Text5.SetSelStart(2);
    w.Text5.SetSelLength(1);
    sheet.UserClickCell(row, Quantity);
    EXPECT_EQ(calculator.Text1.Text(), "[52,6]");
    EXPECT_EQ(w.Text5.Text(), "1+[52,6]+3");
    EXPECT_EQ(w.Text5.SelStart(), 10);
    EXPECT_EQ(sheet.CellBackColor(row, Quantity), ui::Rgb(224, 243, 248));
}

TEST_F(SheetClick, ModuleDialogFollowsTheClickedItemWhilePanelSixReadsRelated) {
    ModuleDialog modules;
    ui::Grid& items = modules.VSFlexGrid1;
    // Rows 30 and 31 both match once blanks are trimmed, so the test also fixes that the first
    // match wins.
    items.SetText(30, 0, " 一 ");
    items.SetText(30, 3, "临时工程");
    items.SetText(31, 0, "一");
    items.SetText(31, 3, "临时工程 ");
    w.PickTargets.ModuleItems = &items;
    state.handOver.ModuleLinkMode = 8;
    sheet.SetText(row, Level1No, "一");
    sheet.SetText(row, RowName, "  临时工程");

    // 不相关 contains 相关, so this case fails if the panel is searched for the word instead of
    // compared with it.
    w.StatusBar1.Panel(6).SetText("不相关");
    sheet.UserClickCell(row, RowName);
    EXPECT_EQ(items.Row(), 1);

    w.StatusBar1.Panel(6).SetText("相关");
    sheet.UserClickCell(row, RowName);
    EXPECT_EQ(items.Row(), 30);
    // The item is scrolled to the top where possible; near the end of the list the top row stops
    // at MaxTopRow.
    EXPECT_EQ(items.TopRow(), std::min(30, items.MaxTopRow()));

    sheet.SetText(row, RowName, "其他");
    // Moves the selection off row 30, so that a click without a match can be seen to leave it
    // alone.
    items.SetRow(2);
    sheet.UserClickCell(row, RowName);
    EXPECT_EQ(items.Row(), 2);
}

TEST_F(SheetClick, MouseMoveFollowsTheNoteCellAndResetsTheTreeLines) {
    w.TreeView3.SetStyle(ui::TreeStyle::LinesPlusMinusPictureText);
    sheet.SetCellData({row, RowName}, "按设计图纸计量");
    w.NoteCell = {row, RowName, 0, 0};  // as if its note were shown
    // Fills the three arguments between the button and the cell with zeros; the button defaults to
    // none.
    const auto move = [&](int r, int c, int button = 0) { sheet.UserMouseMove(button, 0, 0, 0, r, c); };

    // One column to the right still counts as being on the note: the mouse position is updated but
    // the note's cell is kept.
    move(row, RowName + 1);  // onto the popup beside the cell
    EXPECT_EQ(w.TreeView3.Style(), ui::TreeStyle::PlusMinusPictureText);
    EXPECT_EQ(w.NoteCell.NoteRow, row);
    EXPECT_EQ(w.NoteCell.MouseCol, RowName + 1);

    move(row + 1, RowName, ui::LeftButton);  // a button down changes nothing
    EXPECT_EQ(w.NoteCell.NoteRow, row);

    // The same move without a button leaves the note, so its row and column are reset to -1 while
    // the mouse position is still recorded.
    move(row + 1, RowName);
    EXPECT_EQ(w.NoteCell.NoteRow, -1);
    EXPECT_EQ(w.NoteCell.NoteCol, -1);
    EXPECT_EQ(w.NoteCell.MouseRow, row + 1);
}

}  // namespace

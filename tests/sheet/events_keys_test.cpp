// The keyboard of the sheet: the input-method switch of the text columns and the norm number
// before an edit, the head and handle cells reset on a cell change, the menu key's pop-ups, Enter
// moving down in the editor and opening a new row after a norm number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sheet_columns.h"
#include "events_fixture.h"
#include "sheet/sheet_keys.h"
#include "ui/menu.h"
#include "ui/toolbar.h"

namespace {

using namespace core;

class SheetKeys : public eventstest::EventsApp {
protected:
    void SetUp() override {
        EventsApp::SetUp();
        NewProject(Budget);
        sheet.SetEditable(ui::GridEditable::KeyboardMouse);
        sheet.SetFixedCols(0);  // the setting "主表格固定列数" as it starts
    }
    void InputMethodKey(bool down) { w.Toolbar1.Button("输入法").SetValue(down ? 1 : 0); }
    // An edit opened and closed again on the cell.
    void EditStartOn(int row, int col) {
        sheet.Select(row, col);
        ASSERT_TRUE(sheet.EditCell());
        sheet.EndEdit(true);
    }
    void PressOnGrid(int key) {
        int code = key;
        sheet.UserKeyDown(code, 0);
        int character = key == ui::key::Return ? 13 : 0;
        if (character != 0 && !sheet.Editing()) sheet.UserKeyPress(character);
    }
    void PressInEditor(int key) {
        int code = key;
        sheet.UserKeyDownEdit(code, 0);
    }
};

TEST_F(SheetKeys, EditStartSwitchesTheEditorsInputMethodInTextColumnsOnly) {
    const int row = AddRowBelow(1, {{RowName, "临时工程"}});
    struct Case {
        int col;
        bool buttonDown;
        bool switches;
    };
    const Case cases[] = {
        {Level1No, true, true}, {RowName, true, true},   {NormNo, true, true},     {RowUnit, true, true},
        {Remark, true, true},   {Quantity, true, false}, {UnitPrice, true, false}, {Level2No, true, false},
        {RowName, false, false}, {Remark, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("col " + std::to_string(c.col) + (c.buttonDown ? " down" : " up"));
        InputMethodKey(c.buttonDown);
        const bool before = sheet.EditInputMethod();
        EditStartOn(row, c.col);
        EXPECT_EQ(sheet.EditInputMethod() != before, c.switches);
    }
    // The switch reaches the grid's editor, never a keystroke to whatever has the focus.
    EXPECT_TRUE(ui.SentKeys().empty());
}

TEST_F(SheetKeys, EditStartOfANormNumberRecordsTheNumberItHeld) {
    const int norm = AddRowBelow(1, {{NormNo, "1010001"}, {RowName, "  人工挖土方"}});
    const int other = AddRowBelow(norm, {{NormNo, "12"}});
    w.Editing.NormBeforeEdit = 5;
    EditStartOn(norm, NormNo);
    EXPECT_EQ(w.Editing.NormBeforeEdit, 1010001);
    EditStartOn(other, NormNo);
    EXPECT_EQ(w.Editing.NormBeforeEdit, 0);
    w.Editing.NormBeforeEdit = 7;
    EditStartOn(norm, RowName);
    EXPECT_EQ(w.Editing.NormBeforeEdit, 7);
}

TEST_F(SheetKeys, LeavingACellResetsItsHandleAndHeadCells) {
    const ui::Colour marked = ui::Rgb(255, 192, 128);
    sheet.Select(3, RowName);
    sheet.SetCellMark({3, 0}, marked);
    sheet.SetCellMark({0, RowName}, marked);
    sheet.Select(4, Quantity);
    EXPECT_FALSE(sheet.CellMarked(3, 0));
    EXPECT_EQ(sheet.CellBackColor(3, 0), sheet.BackColor());
    EXPECT_EQ(sheet.CellBackColor(0, RowName), ui::colour::ButtonFace);
    // With the drag handle column fixed, its cell goes back to the fixed cells' colour.
    sheet.SetFixedCols(1);
    sheet.SetCellMark({4, 0}, marked);
    sheet.Select(5, Quantity);
    EXPECT_EQ(sheet.CellBackColor(4, 0), sheet.BackColorFixed());
    // A colour the user gave a column-0 cell outlives the mark that stood over it.
    const ui::Colour green = ui::Rgb(0, 255, 0);
    sheet.SetFixedCols(0);
    sheet.SetCellBackColor({6, 0}, green);
    sheet.Select(6, Quantity);
    sheet.SetCellMark({6, 0}, marked);
    EXPECT_EQ(sheet.CellBackColor(6, 0), marked);
    EXPECT_EQ(sheet.CellOwnBackColor(6, 0), green);
    sheet.Select(7, Quantity);
    EXPECT_EQ(sheet.CellBackColor(6, 0), green);
}

TEST_F(SheetKeys, MenuKeyOnAFeeClassShowsTheFeeClassesAndTheRateColumns) {
    const int norm = AddRowBelow(1, {{NormNo, "1010001"}, {RowName, "  人工挖土方"}});
    for (int display : {0, 1}) {
        SCOPED_TRACE(display);
        state.display.FeeRateDisplay = static_cast<std::int16_t>(display);
        for (int col = OtherDirectRate; col <= EstimateAmount; ++col) sheet.SetColWidth(col, 1200);
        const std::size_t popups = ui.PopupMenus().size();
        sheet.Select(norm, FeeClassText);
        PressOnGrid(sheet::kMenuKey);
        ASSERT_EQ(ui.PopupMenus().size(), popups + 1);
        EXPECT_EQ(ui.PopupMenus().back(), "zjcd");
        EXPECT_EQ(state.identity.CurrentRow, norm);
        for (int col : {OtherDirectRate, SiteRate, IndirectRate}) EXPECT_EQ(sheet.ColWidth(col), display == 0 ? 800 : 1200);
        for (int col : {ConstructionCost, UnitPrice, EstimateAmount}) EXPECT_EQ(sheet.ColWidth(col), display == 0 ? 0 : 1200);
    }
}

TEST_F(SheetKeys, MenuKeyElsewhereShowsTheContextMenu) {
    const int norm = AddRowBelow(1, {{NormNo, "1010001"}, {RowName, "  人工挖土方"}});
    const int oddNumber = AddRowBelow(norm, {{NormNo, "12"}});
    struct Case {
        int row, col;
        const char* popup;  // "" none
    };
    const Case cases[] = {
        {norm, RowName, "yyjcd"},
        {1, FeeClassText, "yyjcd"},
        {oddNumber, FeeClassText, ""},  // a number below 1000000 shows nothing in the fee class
        {oddNumber, RowName, "yyjcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        ui.ClearMessages();
        const std::vector<std::string> before = ui.PopupMenus();
        sheet.Select(c.row, c.col);
        PressOnGrid(sheet::kMenuKey);
        std::vector<std::string> want = before;
        if (*c.popup) want.push_back(c.popup);
        EXPECT_EQ(ui.PopupMenus(), want);
    }
    // The last row, a norm row: nothing below to move it to.
    const int last = sheet.Rows();
    sheet.SetRows(last + 1);
    sheet.SetText(last, NormNo, "1010002");
    w.Menu("cddexy").SetEnabled(true);
    sheet.Select(last, RowName);
    PressOnGrid(sheet::kMenuKey);
    EXPECT_FALSE(w.Menu("cddexy").Enabled());
}

TEST_F(SheetKeys, ProvisionalSumItemOnlyOnBillItemRowsBelowTheReservedRows) {
    struct Case {
        std::int16_t kind;
        bool userRow;
        bool visible;
    };
    const Case cases[] = {
        {BillOfQuantities, true, true},
        {BillOfQuantities, false, false},  // the contingency row, RowId 15
        {FreeTableStyle, true, false},
        {Budget, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        NewProject(c.kind);
        int row = c.userRow ? AddRowBelow(1, {{RowName, "细目"}}) : RowOf(15);
        sheet.Select(row, RowName);
        PressOnGrid(sheet::kMenuKey);
        EXPECT_EQ(w.Menu("yjzxzdje").Visible(), c.visible);
    }
}

TEST_F(SheetKeys, EveryKeyOnTheGridEndsTheFormulaEditMode) {
    w.Editing.FormulaEditMode = 8;
    w.Editing.FormulaDecimalsText = "2位";
    sheet.Select(2, RowName);
    PressOnGrid('A');
    EXPECT_EQ(w.Editing.FormulaEditMode, 0);
    EXPECT_EQ(w.Editing.FormulaDecimalsText, "");
}

TEST_F(SheetKeys, EnterInTheEditorMovesDownExceptOnTheLastRowAndInNormNumbers) {
    const int row = AddRowBelow(1, {{RowName, "临时工程"}});
    sheet.Select(row, Quantity);
    ASSERT_TRUE(sheet.UserStartEdit());
    PressInEditor(ui::key::Return);
    EXPECT_EQ(sheet.Row(), row + 1);
    EXPECT_FALSE(sheet.Editing());

    const int last = sheet.Rows() - 1;
    sheet.Select(last, Remark);
    ASSERT_TRUE(sheet.UserStartEdit());
    PressInEditor(ui::key::Return);
    EXPECT_EQ(sheet.Row(), last);

    // In NormNo Enter and Esc close the pick list instead.
    for (int key : {int(ui::key::Return), int(ui::key::Escape)}) {
        SCOPED_TRACE(key);
        w.List5.SetVisible(true);
        sheet.Select(row, NormNo);
        ASSERT_TRUE(sheet.UserStartEdit());
        PressInEditor(key);
        EXPECT_EQ(sheet.Row(), row);
        EXPECT_FALSE(w.List5.Visible());
    }
}

TEST_F(SheetKeys, EnterOnANormNumberOpensANewRowBelow) {
    const int row = AddRowBelow(1, {{NormNo, "1010001"}, {RowName, "  人工挖土方"}});
    const int rows = sheet.Rows();
    sheet.Select(row, NormNo);
    PressOnGrid(ui::key::Return);
    EXPECT_EQ(sheet.Rows(), rows + 1);
    EXPECT_EQ(sheet.Row(), row + 1);
    EXPECT_EQ(sheet.Col(), NormNo);
    EXPECT_EQ(sheet.Text(row + 1, NormNo), "");
    EXPECT_FALSE(sheet.Editing());

    // A reserved row refuses the new row: the cursor goes to the next row.
    const int reserved = RowOf(5);
    sheet.Select(reserved, NormNo);
    PressOnGrid(ui::key::Return);
    EXPECT_EQ(sheet.Rows(), rows + 1);
    EXPECT_EQ(Id(sheet.Row()), "6");
    EXPECT_EQ(sheet.Col(), NormNo);
}

}  // namespace

namespace {

// Enter on a quantity is the formula box's key; while that box is not there it edits the cell.
TEST_F(SheetKeys, EnterOnAQuantityWithoutTheFormulaBoxEditsTheCell) {
    const int row = AddRowBelow(1, {{RowName, "挖土方"}, {Quantity, "12"}});
    sheet.Select(row, Quantity);
    PressOnGrid(ui::key::Return);
    EXPECT_TRUE(sheet.Editing());
    EXPECT_EQ(sheet.EditRow(), row);
    EXPECT_EQ(sheet.EditText(), "12");
    sheet.EndEdit(true);
}

}  // namespace

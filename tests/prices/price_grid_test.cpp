// The labour and material grid as the estimator works it: the current-cell marks and editability,
// the digit filter of the price columns, Enter, the edit written into the resource tables at once
// (with ProjectModified), the price colours, the input-method switch, the double-click and the list
// of every defined resource (Qdbg1). Also the events of the price-file grid.
#include <gtest/gtest.h>

#include <string>

#include "core/frmzhuct.h"
#include "prices_fixture.h"
#include "ui/toolbar.h"
#include "ui/ui_services.h"

namespace pricestest {
namespace {

using namespace prices;
using ui::CellCheck;

class PriceGrid : public UnitPrices {
protected:
    void SetUp() override {
        Use({242, 243, 394});  // rows 1 to 3, the empty row 4
        Load();
        ASSERT_EQ(g1.Rows(), 5);
    }

    // A user's edit of a cell: the cell made current, the text typed, Enter.
    void Type(int row, int col, const std::string& text) {
        g1.Select(row, col);
        ASSERT_TRUE(g1.UserStartEdit(text));
        ASSERT_TRUE(g1.UserCommitEdit());
    }
};

TEST_F(PriceGrid, EditingStartsOnlyAfterTheFirstMoveAndNeverInTheCodeColumn) {
    EXPECT_EQ(g1.Editable(), ui::GridEditable::None);
    g1.Select(1, PriceBudget);
    EXPECT_EQ(g1.Editable(), ui::GridEditable::KeyboardMouse);
    g1.Select(1, PriceCode);
    EXPECT_EQ(g1.Editable(), ui::GridEditable::None);
    g1.Select(2, PriceName);
    EXPECT_EQ(g1.Editable(), ui::GridEditable::KeyboardMouse);
}

TEST_F(PriceGrid, TheCurrentCellIsMarkedAndUnmarkedOnEveryMove) {
    g1.Select(2, PriceBudget);
    for (int col = 1; col < PriceGridColumnCount; ++col) EXPECT_EQ(g1.CellBackColor(2, col), kCurrentRowMark);
    EXPECT_EQ(g1.CellBackColor(2, 0), kCurrentHeadMark);
    EXPECT_EQ(g1.CellBackColor(0, PriceBudget), kCurrentHeadMark);

    g1.Select(3, PriceName);
    for (int col = 1; col < PriceGridColumnCount; ++col) EXPECT_EQ(g1.CellBackColor(2, col), ui::colour::WindowBackground);
    EXPECT_FALSE(g1.CellHasOwn(ui::CellProperty::BackColor, 2, 0));
    EXPECT_EQ(g1.CellBackColor(0, PriceBudget), ui::colour::ButtonFace);
    EXPECT_EQ(g1.CellBackColor(3, 1), kCurrentRowMark);
    EXPECT_EQ(g1.CellBackColor(0, PriceName), kCurrentHeadMark);
}

TEST_F(PriceGrid, APriceIsWrittenAsItsNumberAndTakenAtOnce) {
    struct Case {
        const char* typed;
        const char* shown;
        double price;
    };
    for (Case c : {Case{".35", "0.35", 0.35}, {"0.35", "0.35", 0.35}, {"12吨", "12", 12}, {"360", "360", 360},
                   {"", "", 0}, {"0", "0", 0}}) {
        SCOPED_TRACE(c.typed);
        Type(1, PriceBudget, c.typed);
        EXPECT_EQ(g1.Text(1, PriceBudget), c.shown);
        EXPECT_EQ(state.prices.BudgetPrice(242), c.price);
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PriceGrid, NameUnitAndBasePriceGoIntoTheTablesTrimmed) {
    Type(2, PriceName, "  42.5级普通水泥 ");
    Type(2, PriceUnit, " 吨 ");
    Type(2, PriceBase, "355");
    EXPECT_EQ(state.catalogue.ResourceName(243), "42.5级普通水泥");
    EXPECT_EQ(state.catalogue.ResourceUnit(243), "吨");
    EXPECT_EQ(state.catalogue.BasePrice(243), 355);
    EXPECT_EQ(g1.Text(2, PriceName), "  42.5级普通水泥 ");  // the cell keeps what was typed
}

TEST_F(PriceGrid, CodeThreeNinetyFourAndRowsWithoutACodeKeepNoPrice) {
    state.prices.BudgetPrice(394) = 7;
    Type(3, PriceBudget, "5");
    EXPECT_EQ(g1.Text(3, PriceBudget), "");
    EXPECT_EQ(state.prices.BudgetPrice(394), 0);
    Type(4, PriceBudget, "5");  // the empty row
    EXPECT_EQ(g1.Text(4, PriceBudget), "");
    EXPECT_EQ(state.prices.BudgetPrice(0), 0);
}

TEST_F(PriceGrid, OnlyAnEditThatChangesTheTablesMarksTheProjectModified) {
    EXPECT_EQ(state.identity.ProjectModified, 0);  // filling the window marks nothing
    Type(1, PriceBudget, "320");
    EXPECT_EQ(state.identity.ProjectModified, 1);
    state.identity.ProjectModified = 0;
    Type(1, PriceBudget, "320");
    Type(1, PriceName, g1.Text(1, PriceName));
    EXPECT_EQ(state.identity.ProjectModified, 0);
    for (auto [col, text] : {std::pair{int{PriceName}, "水泥"}, {int{PriceUnit}, "吨"}, {int{PriceBase}, "300"}}) {
        SCOPED_TRACE(text);
        state.identity.ProjectModified = 0;
        Type(1, col, text);
        EXPECT_EQ(state.identity.ProjectModified, 1);
    }
}

TEST_F(PriceGrid, PriceDeviationColourOnTheValues) {
    struct Case {
        double base, budget;
        ui::Colour colour;
        bool bold;
    };
    const Case cases[] = {{10, 60, kPriceBlue, true},   {10, 50, kPriceDarkRed, false}, {10, 10, kPriceBlack, false},
                          {10, 1.9, kPriceBlue, true},  {10, 2, kPriceGreen, false},    {10, 0, kPriceBlue, true},
                          {0, 60, kPriceBlack, false},  {0, 0, kPriceBlack, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << " / " << c.budget);
        g1.SetCellFontBold({1, PriceBudget}, true);
        PriceDeviationColour(g1, 1, PriceBudget, c.base, c.budget);
        EXPECT_EQ(g1.CellForeColor(1, PriceBudget), c.colour);
        EXPECT_EQ(g1.CellFontBold(1, PriceBudget), c.bold);
    }
    // An edit colours its row by the new values.
    Type(1, PriceBudget, "2000");
    EXPECT_EQ(g1.CellForeColor(1, PriceBudget), kPriceBlue);
    EXPECT_TRUE(g1.CellFontBold(1, PriceBudget));
}

TEST_F(PriceGrid, PriceColumnsStartAnEditOnlyWithADigit) {
    for (int col : {int{PriceBase}, int{PriceBudget}}) {
        SCOPED_TRACE(col);
        g1.Select(1, col);
        int letter = 'a';
        g1.UserKeyPress(letter);
        EXPECT_FALSE(g1.Editing());
        int point = '.';
        g1.UserKeyPress(point);
        EXPECT_FALSE(g1.Editing());
        int digit = '7';
        g1.UserKeyPress(digit);
        ASSERT_TRUE(g1.Editing());
        EXPECT_EQ(g1.EditText(), "7");
        // Inside the editor any character goes.
        int unit = 'k';
        g1.UserKeyPressEdit(unit);
        EXPECT_EQ(unit, 'k');
        g1.UserCancelEdit();
    }
    g1.Select(1, PriceName);
    int letter = 'a';
    g1.UserKeyPress(letter);
    EXPECT_TRUE(g1.Editing());
    g1.UserCancelEdit();
}

TEST_F(PriceGrid, EnterMovesDownButNotIntoTheEmptyRow) {
    g1.Select(2, PriceBudget);
    ASSERT_TRUE(g1.UserStartEdit("330"));
    int enter = ui::key::Return;
    g1.UserKeyDownEdit(enter, 0);
    EXPECT_EQ(g1.Row(), 3);
    EXPECT_FALSE(g1.Editing());
    EXPECT_EQ(state.prices.BudgetPrice(243), 330);  // the edit of row 2 was taken
    ASSERT_TRUE(g1.UserStartEdit("1"));
    enter = ui::key::Return;
    g1.UserKeyDownEdit(enter, 0);
    EXPECT_EQ(g1.Row(), 3);  // the last resource row
}

TEST_F(PriceGrid, TheInputMethodSwitchesInTheNameAndUnitColumns) {
    w.Toolbar1.Button("输入法").SetValue(1);
    g1.Select(2, PriceBudget);  // the first move switches editing on
    for (auto [col, switches] : {std::pair{int{PriceName}, true}, {int{PriceUnit}, true}, {int{PriceBudget}, false}}) {
        SCOPED_TRACE(col);
        const bool before = g1.EditInputMethod();
        g1.Select(1, col);
        ASSERT_TRUE(g1.UserStartEdit("1"));
        EXPECT_EQ(g1.EditInputMethod(), switches ? !before : before);
        g1.UserCancelEdit();
    }
    w.Toolbar1.Button("输入法").SetValue(0);
    const bool before = g1.EditInputMethod();
    g1.Select(1, PriceName);
    ASSERT_TRUE(g1.UserStartEdit("1"));
    EXPECT_EQ(g1.EditInputMethod(), before);
    g1.UserCancelEdit();
}

TEST_F(PriceGrid, ADoubleClickHandsTheResourceOverToTheWhereUsedWindow) {
    g1.Select(2, PriceBudget);
    window.VSFlexGrid1_DblClick();
    EXPECT_EQ(state.handOver.CurrentResource, 243);
    g1.Select(4, PriceBudget);  // no code: nothing opens
    window.VSFlexGrid1_DblClick();
    EXPECT_EQ(state.handOver.CurrentResource, 0);
    EXPECT_TRUE(ui.ModalForms().empty());
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PriceGrid, AllDefinedResourcesAreListedWithoutTouchingTheBoxes) {
    g1.SetRows(30);
    g1.SetCellChecked({1, PriceMainMaterial}, CellCheck::Checked);
    g1.SetCellChecked({2, PriceMainMaterial}, CellCheck::Unchecked);
    g1.SetCellForeColor({1, PriceBudget}, kPriceGreen);
    state.prices.BudgetPrice(253) = 0.75;
    int defined = 0;
    for (int code = 1; code <= 399; ++code)
        if (state.catalogue.ResourceDefined(code) != 0) ++defined;
    window.Qdbg1();
    EXPECT_EQ(g1.Rows(), defined + 2);
    EXPECT_EQ(g1.Text(1, PriceName), "人工");
    EXPECT_EQ(g1.CellChecked(1, PriceMainMaterial), CellCheck::Checked);
    EXPECT_EQ(g1.CellChecked(2, PriceMainMaterial), CellCheck::Unchecked);
    EXPECT_EQ(g1.CellForeColor(1, PriceBudget), kPriceGreen);
    for (int row = 1; row < g1.Rows(); ++row) {
        if (g1.Text(row, PriceCode) != "253") continue;
        EXPECT_EQ(g1.Text(row, PriceBase), ".7");  // written without a leading zero
        EXPECT_EQ(g1.Text(row, PriceBudget), ".75");
    }
    for (int col = 0; col < PriceGridColumnCount; ++col) EXPECT_EQ(g1.Text(g1.Rows() - 1, col), "");
}

// ---- Price-file grid ----

class SourceGrid : public UnitPrices {
protected:
    void SetUp() override {
        Load();
        // As "打开" leaves it: resource rows 1 to 3, a row without a code, boxes in column 6.
        g3.SetRows(6);
        const char* codes[] = {"", "242", "394", "265", "", ""};
        for (int row = 1; row < 6; ++row) {
            g3.SetText(row, SourceCode, codes[row]);
            g3.SetText(row, SourceBudget, row < 4 ? "1" : "");
            g3.SetCellChecked({row, SourceAdopt}, row <= 3 ? CellCheck::Checked : CellCheck::Unchecked);
        }
        window.SSTab1.SetTab(2);
    }
};

TEST_F(SourceGrid, TheAdoptHeadTogglesEveryResourceRow) {
    g3.UserClickCell(0, SourceAdopt);
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(g3.CellChecked(row, SourceAdopt), CellCheck::Unchecked);
    EXPECT_EQ(g3.CellChecked(4, SourceAdopt), CellCheck::Unchecked);
    g3.SetCellChecked({2, SourceAdopt}, CellCheck::Checked);
    g3.UserClickCell(0, SourceAdopt);
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(g3.CellChecked(row, SourceAdopt), CellCheck::Checked);
    EXPECT_EQ(g3.CellChecked(4, SourceAdopt), CellCheck::Unchecked);  // no code: keeps its box
}

TEST_F(SourceGrid, PricesAreEditableOnResourceRowsAndStartWithADigit) {
    g3.Select(1, SourceBudget);
    EXPECT_EQ(g3.Editable(), ui::GridEditable::KeyboardMouse);
    EXPECT_EQ(g3.CellBackColor(1, SourceName), kCurrentRowMark);
    g3.Select(4, SourceBudget);
    EXPECT_EQ(g3.Editable(), ui::GridEditable::None);
    EXPECT_EQ(g3.CellBackColor(1, SourceName), ui::colour::WindowBackground);
    g3.Select(1, SourceName);
    EXPECT_EQ(g3.Editable(), ui::GridEditable::None);
    g3.Select(1, SourceBudget);
    for (int key : {'.', '-', 'a'}) {
        SCOPED_TRACE(key);
        int typed = key;
        g3.UserKeyPress(typed);
        EXPECT_FALSE(g3.Editing());
    }
    int enter = ui::key::Return;
    g3.UserKeyPress(enter);
    EXPECT_EQ(g3.Row(), 2);
    EXPECT_FALSE(g3.Editing());
    g3.Select(5, SourceBudget);
    enter = ui::key::Return;
    g3.UserKeyPress(enter);
    EXPECT_EQ(g3.Row(), 5);  // the last row
}

TEST_F(SourceGrid, ThreeNinetyFourKeepsNoPrice) {
    g3.Select(2, SourceBudget);
    ASSERT_TRUE(g3.UserStartEdit("8"));
    ASSERT_TRUE(g3.UserCommitEdit());
    EXPECT_EQ(g3.Text(2, SourceBudget), "");
    g3.Select(1, SourceBudget);
    ASSERT_TRUE(g3.UserStartEdit("8"));
    ASSERT_TRUE(g3.UserCommitEdit());
    EXPECT_EQ(g3.Text(1, SourceBudget), "8");
}

}  // namespace
}  // namespace pricestest

/*
 * Checks how a sheet row is priced as unit price times quantity, first by calling the sheet
 * functions directly and then through the dialog that a command opens on the current row. The base
 * fixture lays a budget project with two item rows, and the tests read the result back from the
 * cells of the first one. The dialog fixture builds on it, stores a priced record in that row and
 * drives the form by its controls and events. Both watch ProjectModified, which has to stay 0
 * until something is really written.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/sheet_columns.h"
#include "sheet/bind_sheet_editing.h"
#include "sheet/frmdjcsl.h"
#include "sheet/row_insert_delete.h"
#include "sheet/unit_price_rows.h"
#include "support/app_fixture.h"
#include "ui/controls.h"

namespace {

using namespace core;
using core::Command;

class UnitPriceRows : public qftest::AppFixture {
protected:
    void SetUp() override {
        sheet::BindSheetEditing(app);
        NewProject(Budget);
        item = RowAfter(1, {{Level1No, "一"}, {RowName, "临时工程"}});
        next = RowAfter(item, {{Level1No, "二"}, {RowName, "路基工程"}});
        // Three different percentages, so that a fee taken at the wrong rate changes the expected
        // totals.
        state.rates.EquipmentRate = 2;
        state.rates.PlannedProfitRate = 7;
        state.rates.CompositeTaxRate = 3.41;
        // Cleared last, after the rows are laid, so that a test sees just the marks its own calls
        // make.
        state.identity.ProjectModified = 0;
    }
    // Inserts a row below the given one and returns its index. Chrh works on the current row,
    // hence SetRow first. Rows further down move by one, so an index kept from before an insertion
    // above it is stale.
    int RowAfter(int row, std::initializer_list<std::pair<int, const char*>> cells) {
        sheet.SetRow(row);
        EXPECT_TRUE(sheet::Chrh(app));
        for (const auto& [col, text] : cells) sheet.SetText(row + 1, col, text);
        return row + 1;
    }
    // The blanks around the name are deliberate: a commit has to trim them. The fee ticks, formula
    // and items stay at their defaults until a test sets them.
    sheet::UnitPriceEntry Entry(const char* price, const char* quantity) {
        sheet::UnitPriceEntry e;
        e.price = price;
        e.quantity = quantity;
        e.name = " 临时便道 ";
        e.unit = "km";
        return e;
    }
    std::string Cell(int col) const { return sheet.Text(item, col); }
    int item = 0, next = 0;
};

TEST_F(UnitPriceRows, CommitWithAllFeesRoundsThePriceBeforeTheAmount) {
    sheet::UnitPriceEntry e = Entry("100", "3");
    e.equipment = e.profit = e.tax = true;
    ASSERT_TRUE(sheet::CommitUnitPriceRow(app, item, e));
    // The second to fourth fields are the equipment, profit and tax ticks, and the last is the
    // price before fees, so the dialog can later show what was typed and not the price with fees.
    EXPECT_EQ(Cell(SubstitutionRecord), "1,1,1,1,100");
    // Equipment is 2% of 100 = 2, profit 7% of 100 = 7, and tax 3.41% of price plus profit, 107, =
    // 3.6487. The sum 112.6487 is rounded to 112.65. Equipment does not enter the tax base.
    EXPECT_EQ(Cell(NormLibrary), "112.65");
    EXPECT_EQ(Cell(UnitPrice), "112.65");
    // 112.65 × 3, the rounded price times the quantity.
    EXPECT_EQ(Cell(ConstructionCost), "337.95");
    EXPECT_EQ(Cell(AdjustState), "DJ");
    EXPECT_EQ(Cell(AdjustNote), "数×单");
    EXPECT_EQ(Cell(RowName), "临时便道");
    EXPECT_EQ(Cell(RowUnit), "km");
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

TEST_F(UnitPriceRows, CommitWithoutFeesAndTheItemRecord) {
    sheet::UnitPriceEntry e = Entry("12.5", "8");
    ASSERT_TRUE(sheet::CommitUnitPriceRow(app, item, e));
    EXPECT_EQ(Cell(NormLibrary), "12.5");
    EXPECT_EQ(Cell(ConstructionCost), "100");
    EXPECT_EQ(Cell(SubstitutionRecord), "");
    // 44 commas separate 45 empty fields: nine items of five texts each. The record keeps its full
    // length even when no item is filled in.
    EXPECT_EQ(Cell(NormDataRecord), std::string(44, ','));

    e.items[0] = {"碎石", "m3", "10", "52.5", "525"};
    ASSERT_TRUE(sheet::CommitUnitPriceRow(app, item, e));
    // The first item uses 4 of the 44 commas, which leaves 40 for the eight empty items.
    EXPECT_EQ(Cell(NormDataRecord), "碎石,m3,10,52.5,525" + std::string(40, ','));
}

TEST_F(UnitPriceRows, FormulaIsKeptOnlyWhenCommittedFromItsTab) {
    sheet::UnitPriceEntry e = Entry("", "1.50");
    // Full-width round brackets and outer blanks go in; half-width brackets and no blanks must
    // come out.
    e.formula = " （[07]+[51,15]）*0.02 ";
    e.formulaTabShowing = true;
    ASSERT_TRUE(sheet::CommitUnitPriceRow(app, item, e));
    EXPECT_EQ(Cell(CombinationRecord), "([07]+[51,15])*0.02");
    EXPECT_EQ(Cell(AdjustState), "DJ");
    // With the formula tab showing, the quantity text is stored as typed. The second commit below,
    // from the other tab, turns the same text into 1.5.
    EXPECT_EQ(Cell(Quantity), "1.50");
    for (int col : {NormLibrary, ConstructionCost, UnitPrice, SubstitutionRecord, NormDataRecord})
        EXPECT_EQ(Cell(col), "") << col;

    e.formulaTabShowing = false;
    ASSERT_TRUE(sheet::CommitUnitPriceRow(app, item, e));
    EXPECT_EQ(Cell(CombinationRecord), "");
    EXPECT_EQ(Cell(AdjustState), "");  // an empty price on tab 0 takes the unit price away
    EXPECT_EQ(Cell(Quantity), "1.5");
}

// A refused commit or clear shows its message, returns false and leaves both the cells and the
// modified flag as they were.
TEST_F(UnitPriceRows, CommitRefusesTextsThatAreNoNumbersAndRowsOfOtherKinds) {
    ui.ExpectExactMessage("单价或数量输入有误，请重新输入。");
    EXPECT_FALSE(sheet::CommitUnitPriceRow(app, item, Entry("约100", "3")));
    EXPECT_EQ(Cell(AdjustState), "");

    // A norm row uses NormLibrary for the name of its book, which a unit price would overwrite.
    const int norm = RowAfter(item, {{NormNo, "1001001"}, {NormLibrary, "预算"}});
    ui.ExpectExactMessage("本行不能设置为单价乘数量。");
    EXPECT_FALSE(sheet::CommitUnitPriceRow(app, norm, Entry("5", "1")));
    EXPECT_EQ(sheet.Text(norm, NormLibrary), "预算");
    ui.ExpectExactMessage("本行不能设置为单价乘数量。");
    EXPECT_FALSE(sheet::ClearUnitPriceRow(app, sheet.Rows() - 5, "1"));  // a reserved row of the foot
    // Holds although a norm row was inserted above, so the insertion must not mark the project
    // either.
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(UnitPriceRows, ClearKeepsNameAndUnitAndTrimsTheQuantity) {
    ASSERT_TRUE(sheet::CommitUnitPriceRow(app, item, Entry("12.5", "8")));
    ASSERT_TRUE(sheet::ClearUnitPriceRow(app, item, " 8 "));
    EXPECT_EQ(Cell(Quantity), "8");
    for (int col : {AdjustState, NormLibrary, ConstructionCost, UnitPrice, AdjustNote, SubstitutionRecord,
                    CombinationRecord, NormDataRecord})
        EXPECT_EQ(Cell(col), "") << col;
    EXPECT_EQ(Cell(RowName), "临时便道");
}

// What may be priced depends on the row and on the one directly below. A lower level beneath it
// refuses, as does a norm under a 节, while a row of the same level or one with just a name does
// not. A row whose AdjustState is 8001 stops without a message, even where the same level below
// would otherwise let the dialog open.
TEST_F(UnitPriceRows, TheCheckByRowShape) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, const char*>> row, below;
        const char* message;  // "" opens the dialog, nullptr stops without a word
    };
    // Declared before the table because the cases keep pointers into this string; it must outlive
    // them and stay unchanged.
    const std::string lower = "在本项目节下，有更小一级的节或细目存在；\r\n \r\n不能设置为单价乘数量，或删除完小一级。";
    const Case cases[] = {
        {"empty", {{RowName, "x"}, {Level2No, " "}}, {{Level1No, "二"}}, "本项目为空行，不能设置为单价乘数量。"},
        {"目 over 节", {{Level2No, "1"}}, {{Level3No, "1"}}, lower.c_str()},
        {"目 over 目", {{Level2No, "1"}}, {{Level2No, "2"}}, ""},
        {"节 over norm", {{Level3No, "1"}}, {{NormNo, "1001001"}}, lower.c_str()},
        {"节 over free row", {{Level3No, "1"}}, {{RowName, "说明"}}, ""},
        {"insurance 节 over 节", {{Level3No, "1"}, {AdjustState, "8001"}}, {{Level3No, "2"}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh project for each case, so rows of the previous case cannot end up below the row
        // being checked.
        NewProject(Budget);
        const int row = RowAfter(1, c.row);
        RowAfter(row, c.below);
        ui.ClearMessages();
        if (c.message != nullptr && *c.message) ui.ExpectExactMessage(c.message);
        // Null maps to Silent, a text to Refused and the empty string to Open. The null test has
        // to come first, since the second test dereferences the pointer.
        EXPECT_EQ(sheet::CheckUnitPriceRow(app, row, true),
                  c.message == nullptr ? sheet::UnitPriceCheck::Silent
                  : *c.message       ? sheet::UnitPriceCheck::Refused
                                     : sheet::UnitPriceCheck::Open);
    }
    NewProject(Budget);
    EXPECT_EQ(sheet::CheckUnitPriceRow(app, 2, true), sheet::UnitPriceCheck::Silent);  // 九 施工技术装备费
    NewProject(FreeTableStyle);
    // The level text keeps this from being an empty row, so the silent stop comes from the free
    // table style or the row's place at the end.
    sheet.SetText(sheet.Rows() - 1, Level1No, "一");
    EXPECT_EQ(sheet::CheckUnitPriceRow(app, sheet.Rows() - 1, true), sheet::UnitPriceCheck::Silent);
}

class UnitPriceDialog : public UnitPriceRows {
protected:
    void SetUp() override {
        UnitPriceRows::SetUp();
        // Replaces the rates 2 and 7 set by the base fixture; the amounts expected in the dialog
        // tests follow from the reset ones.
        state.ResetProjectValues();  // the reset rates: 3, 4 and 3.41
        sheet.SetText(item, AdjustState, "DJ");
        // Equipment and tax ticked, profit not, with 85.5 as the price before fees.
        sheet.SetText(item, SubstitutionRecord, "1,1,0,1,85.5");
        sheet.SetText(item, Quantity, "2");
        // The command takes no row argument, so the row has to be current before it runs.
        sheet.SetRow(item);
    }
    // Returns the form while it is still open. The name check matters because dialog() casts the
    // last shown form without checking its type.
    sheet::frmdjcsl& Open() {
        app.Commands().Run(Command::frmdjcsl);
        EXPECT_EQ(ui.ShownForms().back(), "frmdjcsl");
        return *dialog();
    }
    sheet::frmdjcsl* dialog() { return static_cast<sheet::frmdjcsl*>(ui.LastShownForm()); }
};

TEST_F(UnitPriceDialog, LoadsAUnitPriceRowWithItsFees) {
    sheet::frmdjcsl& d = Open();
    EXPECT_EQ(d.Text1.Text(), "85.5");
    // 85.5 × 2 = 171, before fees. The fee boxes below are parts of this amount: 3% gives 5.13 and
    // 3.41% gives 5.8311, shown as 5.831. The unticked profit stays empty.
    EXPECT_EQ(d.Text3.Text(), "171");
    EXPECT_EQ(d.Check1.Value(), ui::CheckBox::Checked);
    EXPECT_EQ(d.Check2.Value(), ui::CheckBox::Unchecked);
    EXPECT_EQ(d.Check3.Value(), ui::CheckBox::Checked);
    EXPECT_EQ(d.Text5.Text(), "5.13");
    EXPECT_EQ(d.Text6.Text(), "");
    EXPECT_EQ(d.Text7.Text(), "5.831");
    EXPECT_EQ(d.SSTab1.Tab(), 0);
    EXPECT_FALSE(d.Command3.Visible());
    // Set while the dialog is open; closing it with Esc brings the value back to 0.
    EXPECT_EQ(state.handOver.DialogPickFlags(1), 8);
}

TEST_F(UnitPriceDialog, ItemsGiveTheTotalAndThePrice) {
    sheet::frmdjcsl& d = Open();
    d.VSFlexGrid1.SetText(1, 3, "10");
    d.VSFlexGrid1.SetText(1, 4, "52.5");
    // Fired for the edited cell as at the end of typing; the handler then computes 10 × 52.5 = 525
    // and totals the items in the caption.
    d.VSFlexGrid1.AfterEdit.Fire(1, 4);
    EXPECT_EQ(d.VSFlexGrid1.Text(1, 5), "525");
    EXPECT_EQ(d.Caption(), "单价乘数量   [合计＝525(元)]");
    d.SSTab1.SetTab(1);
    EXPECT_TRUE(d.Command3.Visible());
    d.Command3.UserClicked();
    // The item total is spread over the quantity of the row: 525 / 2 = 262.5.
    EXPECT_EQ(d.Text1.Text(), "262.5");
    EXPECT_EQ(d.Caption(), "单价乘数量   [已引用]");
}

TEST_F(UnitPriceDialog, VariablesOfABudgetStopAtPartTwoAndASheetPickWritesTheCell) {
    sheet::frmdjcsl& d = Open();
    // Twelve fixed variables, then one entry for each of the two rows laid by the fixture.
    ASSERT_EQ(d.List1.ListCount(), 14);
    EXPECT_EQ(d.List1.List(6), "[07]    建筑安装工程费(不包括单价乘数量)");
    EXPECT_EQ(d.List1.List(7), "[09]    人工工日总数");
    // Row entries are built from the row's id and not its index, followed by the column.
    EXPECT_EQ(d.List1.List(12), "[" + sheet.Text(item, RowId) + ",15]  临时工程");
    // The formula tab must be showing before the picks, which go into its text.
    d.SSTab1.SetTab(2);
    d.List1.SetListIndex(6);
    d.List1.DblClick.Fire();
    // Only the bracketed code is taken over, without the description after it.
    EXPECT_EQ(d.Text8.Text(), "[07]");

    sheet.UserClickCell(next, Quantity);
    // A click on a sheet cell appends to the formula instead of replacing it; 6 is the Quantity
    // column.
    EXPECT_EQ(d.Text8.Text(), "[07][" + sheet.Text(next, RowId) + ",6]");
}

TEST_F(UnitPriceDialog, EscWritesNothingAndEnterCommits) {
    sheet::frmdjcsl& d = Open();
    d.Text1.SetText("99");
    int key = 27;
    d.KeyPress.Fire(key);
    EXPECT_FALSE(d.Loaded());
    // The stored price is still 85.5 although the box held 99 when Esc (27) closed the form.
    EXPECT_EQ(sheet.Text(item, SubstitutionRecord), "1,1,0,1,85.5");
    EXPECT_EQ(state.handOver.DialogPickFlags(1), 0);
    EXPECT_EQ(state.identity.ProjectModified, 0);

    sheet::frmdjcsl& again = Open();
    again.Text1.SetText("99");
    key = 13;
    again.KeyPress.Fire(key);
    EXPECT_FALSE(again.Loaded());
    // Enter (13) writes the new price and keeps the ticks loaded from the row.
    EXPECT_EQ(sheet.Text(item, SubstitutionRecord), "1,1,0,1,99");
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

}  // namespace

namespace {

TEST_F(UnitPriceRows, VariablesOfABillOfferEveryChapter) {
    NewProject(BillOfQuantities);
    sheet.SetRow(1);
    app.Commands().Run(Command::frmdjcsl);
    auto& d = *static_cast<sheet::frmdjcsl*>(ui.LastShownForm());
    // The same twelve fixed variables as in a budget, followed by seven chapters, from index 12 to
    // 18.
    ASSERT_EQ(d.List1.ListCount(), 12 + 7);
    EXPECT_EQ(d.List1.List(12), "[31,15]  总则");
    EXPECT_EQ(d.List1.List(18), "[37,15]  绿化及环境保护");
}

}  // namespace

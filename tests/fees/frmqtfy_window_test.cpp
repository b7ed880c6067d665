// The other-cost tool window as a user drives it: the set-up of each kind of fee row, a stored
// record read back, the options and the document stage, 确定 and Enter, Esc, and the cell pick
// from the sheet into the formula box.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "fees/frmqtfy.h"
#include "fees/other_cost_record.h"
#include "sheet/sheet_click.h"
#include "support/app_fixture.h"
#include "ui/types.h"

namespace {

// The fixture keeps one tool window at a time and opens it on a sheet row named by its id. Opening
// reads the stored record of the row, using either that or the defaults of the row to fill the
// tabs; saving writes a record back to the sheet, and closing ends the pick mode that leads sheet
// clicks into the formula box. Tests therefore write records to the sheet before Open and read
// them after the window has closed. Tab 0 is for rates, 1 for the item grid, 2 for the formula and
// 3 for the user's own range table.
class ToolWindow : public qftest::AppFixture {
protected:
    std::unique_ptr<fees::frmqtfy> form;

    // The row is looked up anew at each call, so it stays right after rows have been inserted.
    int RowOf(double id) { return fees::SheetRowOfId(app, id); }
    void OpenOn(std::int16_t kind, double id) {
        NewProject(kind);
        Open(id);
    }
    void Open(double id) {
        // The window is given no row, so the sheet's current row must be set before it is shown. A
        // former window is unloaded while its object still exists, and only then replaced.
        sheet.SetRow(RowOf(id));
        if (form) form->UnloadForm();
        form = std::make_unique<fees::frmqtfy>(app);
        fees::ShowOtherCostWindow(app, *form, false);
    }
    void Key(int k) {
        int key = k;
        form->Form_KeyPress(key);
    }
};

// The defaults depend on the project kind as well as on the id: row 29 opens with 3 in kind 1 and
// with 5 in kind 2. Rows without a preset rate open on tab 1, and kind 3 has tab 0 disabled
// altogether.
TEST_F(ToolWindow, EachRowOpensWithItsDefaults) {
    struct Case {
        std::int16_t kind;
        double id;
        int tab;
        const char* text1;
        bool combo;
        const char* comboText;
        bool years;
    };
    for (const Case& c : {Case{1, 29, 0, "3", true, "施工图预算3%", false}, Case{2, 29, 0, "5", true, "初步设计概算5%", false},
                          Case{2, 28, 0, "5", false, "", true}, Case{1, 14, 0, "1.67    0.14", false, "", false},
                          Case{1, 16, 0, "1.6", false, "", false}, Case{1, 7, 1, "", false, "", false},
                          Case{6, 9, 0, "1.67    0.14", false, "", false}, Case{3, 12, 1, "", false, "", false}}) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.id));
        OpenOn(c.kind, c.id);
        EXPECT_EQ(form->SSTab1.Tab(), c.tab);
        EXPECT_EQ(form->Text1.Text(), c.text1);
        EXPECT_EQ(form->Combo1.Visible(), c.combo);
        if (c.combo) { EXPECT_EQ(form->Combo1.Text(), c.comboText); }
        EXPECT_EQ(form->Text3.Visible(), c.years);
        EXPECT_EQ(form->Caption(), sheet.Text(RowOf(c.id), core::RowName));
        // The pick mode is 8 for as long as the window is open; the save and Esc tests check that
        // it returns to 0.
        EXPECT_EQ(state.handOver.OtherCostPickMode, 8);
        EXPECT_EQ(form->SSTab1.TabEnabled(0), c.kind != 3);
    }
    OpenOn(1, 29);
    EXPECT_EQ(form->Label1.Caption(),
              sheet.Text(RowOf(29), core::RowName) +
                  "＝[第一、二、三部分费用之和－大型专用机械设备购置费－固定资产投资方向调节税－建设期贷款利息]×[费率]");
    // Choosing another stage replaces the preset rate, here 3 by 5.
    form->Combo1.UserSelected(form->Combo1.FindItem("初步设计概算5%"));
    EXPECT_EQ(form->Text1.Text(), "5");
    OpenOn(1, 7);
    EXPECT_EQ(form->VSFlexGrid1.Text(1, 1), base::text::Trim(sheet.Text(RowOf(7), core::RowName)));
}

// Text1 is locked because the chosen range supplies its content. Option5 puts "888" there, which
// marks the user's own table, and it enables tab 3 and moves to it. Going back to a preset range,
// as with Option4, disables the tab again.
TEST_F(ToolWindow, TheManagementRowsTenderRange) {
    OpenOn(1, 14);
    EXPECT_TRUE(form->Text1.Locked());
    EXPECT_TRUE(form->SSTab1.TabVisible(3));
    EXPECT_FALSE(form->SSTab1.TabEnabled(3));
    form->Option5.UserClicked();
    EXPECT_EQ(form->Text1.Text(), "888");
    EXPECT_EQ(form->SSTab1.Tab(), 3);
    form->Option4.UserClicked();
    EXPECT_EQ(form->Text1.Text(), "0.55    0.06");
    EXPECT_FALSE(form->SSTab1.TabEnabled(3));

    // A saved own table opens on tab 3 with the grid filled.
    state.otherCosts.BracketName = "建筑安装工程费";
    // The bracket values live in state.otherCosts, not in the record. The record "1,888" with the
    // adjust state "8" just tells the window to open on the table, so all of this must be in place
    // before Open. Bracket 1, from 0 to 500 at 1.67, fills grid row 1.
    state.otherCosts.BracketLower(1) = 0;
    state.otherCosts.BracketUpper(1) = 500;
    state.otherCosts.BracketRate(1) = 1.67;
    sheet.SetText(RowOf(14), core::NormDataRecord, "1,888");
    sheet.SetText(RowOf(14), core::AdjustState, "8");
    Open(14);
    EXPECT_EQ(form->SSTab1.Tab(), 3);
    EXPECT_TRUE(form->Option5.Value());
    EXPECT_EQ(form->VSFlexGrid2.Text(0, 2), "建筑安装工程费");
    EXPECT_EQ(form->VSFlexGrid2.Text(1, 2), "≤建筑安装工程费<");
    EXPECT_EQ(form->VSFlexGrid2.Text(1, 3), "500");
    EXPECT_EQ(form->VSFlexGrid2.Text(1, 4), "1.67");
}

TEST_F(ToolWindow, SavesTheRowItWasOpenedForAndClosesEveryWay) {
    OpenOn(1, 29);
    form->Combo1.UserSelected(form->Combo1.FindItem("修正概算4%"));
    // The inserted row pushes row 29 down by one. The save must find the row by its id, since a
    // row number remembered from opening would now write into the row above.
    sheet.InsertRows(1, 1);  // the user inserts a row meanwhile
    form->Command1.UserClicked();
    // The middle field of the record is the rate of the chosen stage, 4.
    EXPECT_EQ(sheet.Text(RowOf(29), core::NormDataRecord), "1,4,1");
    EXPECT_EQ(sheet.Text(RowOf(29), core::AdjustNote), "已设置");
    EXPECT_EQ(state.handOver.OtherCostPickMode, 0);
    // The pick target points at a text box inside the form, so closing has to clear it; a later
    // sheet click would otherwise still write there.
    EXPECT_EQ(w.PickTargets.OtherCosts.box, nullptr);

    // Enter in the formula tab saves; a record of items reads back.
    sheet.SetText(RowOf(20), core::NormDataRecord, "3,A,台,2,3.5,7,合计,, 7");
    Open(20);
    EXPECT_EQ(form->SSTab1.Tab(), 1);
    EXPECT_EQ(form->VSFlexGrid1.Text(1, 4), "3.5");
    form->SSTab1.UserSelectedTab(2);
    form->Text4.UserTyped("（[08]）*0.01");
    Key(ui::key::Return);
    // Saving from tab 2 replaces the item record by a formula record with a leading 6, and the
    // full-width brackets that were typed become plain ones.
    EXPECT_EQ(sheet.Text(RowOf(20), core::NormDataRecord), "6,([08])*0.01");

    // Esc closes unsaved.
    Open(18);
    form->Text1.UserTyped("9");
    Key(ui::key::Escape);
    EXPECT_EQ(sheet.Text(RowOf(18), core::NormDataRecord), "");
    EXPECT_EQ(state.handOver.OtherCostPickMode, 0);
}

TEST_F(ToolWindow, TheItemGridItsPopUpAndTheReferenceList) {
    // A bill's day-work materials: the tool window's own heads and widths, columns 0 and 2 centred.
    OpenOn(3, 13);
    ui::Grid& g = form->VSFlexGrid1;
    EXPECT_EQ(g.Rows(), 30);
    EXPECT_EQ(g.Text(0, 0), "细目号");
    EXPECT_EQ(g.Text(0, 5), "合价(元)");
    EXPECT_EQ(g.ColWidth(1), 1400);
    EXPECT_EQ(g.ColWidth(2), 600);
    EXPECT_EQ(g.ColAlignment(2), ui::AlignCenterCenter);
    EXPECT_NE(g.ColAlignment(1), ui::AlignCenterCenter);

    // Insert and delete keep 29 numbered items; the moves exchange with the row above or below.
    for (int r = 1; r <= 3; ++r) g.SetText(r, 1, "R" + std::to_string(r));
    g.Select(2, 1);
    // Inserting at row 2 pushes R2 to row 3 and drops the last row, so the grid keeps its head and
    // 29 items, numbered through to 29. Deleting the blank row brings R2 back and adds an empty
    // row at the end.
    form->menucrh_Click();
    EXPECT_EQ(g.Text(2, 1), "");
    EXPECT_EQ(g.Text(3, 1), "R2");
    EXPECT_EQ(g.Rows(), 30);
    EXPECT_EQ(g.Text(29, 0), "29");
    form->menuschh_Click();
    EXPECT_EQ(g.Text(2, 1), "R2");
    EXPECT_EQ(g.Text(4, 1), "");
    EXPECT_EQ(g.Rows(), 30);
    // The list is shown first so that the click on a cell has something to hide. The same click
    // enables the two move buttons.
    form->List1.SetVisible(true);
    g.UserClickCell(3, 1);
    EXPECT_TRUE(form->Command3.Enabled());
    EXPECT_TRUE(form->Command4.Enabled());
    EXPECT_FALSE(form->List1.Visible());
    // R3 in row 3 changes places with R2 above it. The move down from row 2 afterwards undoes this
    // exchange.
    form->Command3.UserClicked();
    EXPECT_EQ(g.Text(2, 1), "R3");
    EXPECT_EQ(g.Text(3, 1), "R2");
    g.Select(2, 1);
    form->menuxy_Click();
    EXPECT_EQ(g.Text(2, 1), "R2");
    EXPECT_EQ(g.Text(3, 1), "R3");

    // 参考 lists the materials (codes 201 to 299, in the file's order) and a second press hides the
    // list; the right button picks into the first row without a name: the name and the unit.
    form->Command5.UserClicked();
    ASSERT_TRUE(form->List1.Visible());
    const int count = form->List1.ListCount();
    ASSERT_GT(count, 0);
    // An entry starts with its code, and the lenient reading takes that number and ignores the
    // text behind it. Because the list keeps the file's order, the first and last entries are
    // enough to check the range.
    EXPECT_GT(base::LenientNumber(form->List1.List(0)), 200);
    EXPECT_LT(base::LenientNumber(form->List1.List(count - 1)), 300);
    form->List1.AddItem("299，石灰，kg,");
    // The index counts from 0, so the old count is the index of the entry just added. It must be
    // the chosen one before the button is released, as the pick takes the chosen entry. Rows 1 to
    // 3 have names, so it lands in row 4, split at its full-width commas.
    form->List1.SetListIndex(count);
    form->List1.MouseUp.Fire(ui::RightButton, 0, 0.0, 0.0);
    EXPECT_EQ(g.Text(4, 1), "石灰");
    EXPECT_EQ(g.Text(4, 2), "kg");
    form->Command5.UserClicked();
    EXPECT_FALSE(form->List1.Visible());
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(ToolWindow, ACellClickGoesIntoTheFormulaOnTabTwoOnly) {
    NewProject(1);
    // Rows count from 0, so the old row count is the index of the row added at the end. It gets
    // the id 52, which the formula is expected to name.
    const int user = sheet.Rows();
    sheet.SetRows(user + 1);
    sheet.SetText(user, core::RowId, "52");
    Open(20);
    ui.ClearMessages();
    form->SSTab1.UserSelectedTab(1);
    sheet.Select(user, 6);
    // The click handler is called directly, so the current row, which a real click would have set
    // beforehand, is filled in by hand.
    state.identity.CurrentRow = static_cast<std::int16_t>(user);
    sheet::VSFlexGrid1_Click(app);
    // On the item tab the click leaves the formula box alone, although the window is open and the
    // pick mode is set.
    EXPECT_EQ(form->Text4.Text(), "");
    form->SSTab1.UserSelectedTab(2);
    form->Text4.UserTyped("1+");
    sheet::VSFlexGrid1_Click(app);
    // The reference is appended to what was typed and consists of the row's id and the column,
    // [52,6], not of the row's position in the sheet.
    EXPECT_EQ(form->Text4.Text(), "1+[52,6]");
    Key(ui::key::Escape);
    // After Esc the same click must change nothing. The closed form still exists as an object,
    // which is why its text can be read here.
    sheet::VSFlexGrid1_Click(app);
    EXPECT_EQ(form->Text4.Text(), "1+[52,6]");
}

}  // namespace

// The fee program's node editor, opened by 编辑文本 on a row of the sheet: the fields labelled by
// the sheet's heads, the refusal of two numbers at once, the looks of the row's level after 确定,
// the unit list, and the contract amount left to the next refresh.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "apps/qffee/fee_rows.h"
#include "apps/qffee/frmbjjd.h"
#include "fee_app_fixture.h"
#include "ui/menu.h"

namespace frmbjjd_test {

using qffee::frmbjjd;

// The row SetUp inserts below row 2. Rows 0 and 1 are the sheet's heads.
constexpr int kRow = 3;

// Each test edits the one prepared row through the real menu command, then checks the sheet after
// the editor has closed.
class FeeNodeEditor : public qffee_test::FeeAppFixture {
protected:
    // The base SetUp comes first, as it provides the program and the sheet used here. The row gets
    // the section number 101-1, a price of 100 and a quantity of 2.
    void SetUp() override {
        FeeAppFixture::SetUp();
        sheet.Select(2, 4);
        qffee::subchrh(app);
        Type(kRow, 2, "101-1");
        Type(kRow, 4, "保险费");
        Type(kRow, 5, "总额");
        Type(kRow, 6, "100");
        Type(kRow, 7, "2");
        // The refresh fills the amount in column 8: 100 × 2 gives 200.00.
        main.menusxbg.UserClicked();
        // Typing has marked the sheet as changed. Clearing the flag lets the tests see whether the
        // editor itself changed anything.
        state.FeeSheetModified = 0;
        sheet.Select(kRow, 4);
    }

    // The script has to be registered before the click, because the editor is modal and runs
    // inside it. The result tells whether the editor appeared; without that check a script that
    // never ran would pass unnoticed.
    bool WithEditor(const std::function<void(frmbjjd&)>& script) {
        bool shown = false;
        ui.OnModal("frmbjjd", [&](ui::Form& form) {
            shown = true;
            script(static_cast<frmbjjd&>(form));
            // A script may have closed the editor by 确定, 取消 or a key. One that did not gets the
            // close box, so the modal call can return.
            if (form.Loaded()) form.UserClose();
        });
        main.munbjwb.UserClicked();
        return shown;
    }
    // The level colours are kept as decimal text and have to be converted, the alignments as
    // numbers.
    ui::Colour LevelColour(int level) const { return static_cast<ui::Colour>(std::stoul(state.LevelColors[level])); }
    ui::Alignment LevelAlignment(int level) const { return static_cast<ui::Alignment>(state.LevelAlignments[level]); }
};

TEST_F(FeeNodeEditor, OpensWithTheHeadsAndTheRowsTrimmedCells) {
    // Spaces on both sides in the cell; the field must show the name without them, while the
    // sheet's columns 1 to 8 map to fields 0 to 7.
    sheet.SetText(kRow, 4, "  保险费 ");
    ASSERT_TRUE(WithEditor([&](frmbjjd& e) {
        const char* labels[] = {"章号", "节号", "小节号", "项目节名称", "单位", "单价", "数量", "金额"};
        const char* fields[] = {"", "101-1", "", "保险费", "总额", "100", "2", "200.00"};
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(e.Label1(i).Caption(), labels[i]);
            EXPECT_EQ(e.Text1(i).Text(), fields[i]);
        }
        ASSERT_EQ(e.Combo2.ListCount(), 34);
        EXPECT_EQ(e.Combo2.List(0), "km");
        EXPECT_EQ(e.Combo2.List(33), "%");
        EXPECT_EQ(e.Combo2.Text(), "总额");
    }));
}

TEST_F(FeeNodeEditor, TwoNumbersAreRefusedThenTheChapterStyleCoversTheWholeRow) {
    ASSERT_TRUE(WithEditor([&](frmbjjd& e) {
        // The row already has the section number 101-1, so a chapter number makes two. The refusal
        // must leave the editor open, the sheet unwritten and the flag at 0.
        e.Text1(0).UserTyped("第150章");
        ui.ExpectExactMessage("章号、节号、小节号号不能同时存在，请重新编辑。");
        e.Command1.UserClicked();
        EXPECT_EQ(ui.LastMessage()->title, "问题提示");
        EXPECT_TRUE(e.Loaded());
        EXPECT_EQ(sheet.Text(kRow, 1), "");
        EXPECT_EQ(state.FeeSheetModified, 0);
        // With the section number cleared one number is left, and Enter in the name field then
        // does what 确定 does.
        e.Text1(1).UserTyped("");
        int enter = ui::key::Return;
        e.Text1(3).UserKeyPress(enter);
        EXPECT_FALSE(e.Loaded());
    }));
    EXPECT_EQ(sheet.Text(kRow, 1), "第150章");
    EXPECT_EQ(sheet.Text(kRow, 2), "");
    // Columns 0 and 40 are the first and last of a new sheet, so the colour must cover the whole
    // row and not just the cells edited.
    for (int col : {0, 1, 4, 40}) EXPECT_EQ(sheet.CellForeColor(kRow, col), LevelColour(qffee::ChapterLevel)) << col;
    EXPECT_EQ(sheet.CellAlignment(kRow, 4), LevelAlignment(qffee::ChapterLevel));
    EXPECT_EQ(state.FeeSheetModified, 1);
}

TEST_F(FeeNodeEditor, AUnitFromTheListAndAPriceWaitingForTheRefresh) {
    ASSERT_TRUE(WithEditor([&](frmbjjd& e) {
        e.Combo2.UserSelected(8);
        EXPECT_EQ(e.Text1(4).Text(), "立方米");
        e.Text1(5).UserTyped("150");
        e.Text1(7).UserTyped("1");  // shown only
        e.Command1.UserClicked();
    }));
    EXPECT_EQ(sheet.Text(kRow, 5), "立方米");
    EXPECT_EQ(sheet.Text(kRow, 6), "150");
    // The amount is neither the 1 typed nor the new product: it stays at 200.00 until the refresh
    // works out 150 × 2 = 300.00.
    EXPECT_EQ(sheet.Text(kRow, 8), "200.00");
    main.menusxbg.UserClicked();
    EXPECT_EQ(sheet.Text(kRow, 8), "300.00");
}

TEST_F(FeeNodeEditor, LooksByTheNumbersAsWritten) {
    struct Case {
        const char* name;
        const char* section;
        const char* subSection;
        const char* typedName;
        ui::Colour colour;
        ui::Alignment alignment;
        const char* storedName;
    };
    const ui::Colour section = LevelColour(qffee::SectionLevel);
    // The name cell starts centred, apart from every level's alignment.
    const ui::Alignment before = ui::AlignCenterCenter;
    const Case cases[] = {
        // No number: the colour stays, the name goes to the left.
        {"none", "", "", "  保险费", section, ui::AlignLeftCenter, "  保险费"},
        // A letter is no section number, and it is not empty either: nothing changes.
        {"letter", "A", "", "  保险费", section, before, "  保险费"},
        // A sub-section: its looks, and the name trimmed.
        {"sub-section", "", "-a", "  一切险 ", LevelColour(qffee::SubSectionLevel), LevelAlignment(qffee::SubSectionLevel), "一切险"},
    };
    // Every round puts the numbers, colour and alignment back first, as the round before has
    // changed them. The row starts in the section colour, so a colour that is kept can be told
    // from one that is set.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sheet.SetText(kRow, 2, "101-1");
        sheet.SetText(kRow, 3, "");
        sheet.SetCellForeColor({kRow, 0, kRow, sheet.Cols() - 1}, section);
        sheet.SetCellAlignment({kRow, 4}, before);
        sheet.Select(kRow, 4);
        ASSERT_TRUE(WithEditor([&](frmbjjd& e) {
            e.Text1(1).UserTyped(c.section);
            e.Text1(2).UserTyped(c.subSection);
            e.Text1(3).UserTyped(c.typedName);
            e.Command1.UserClicked();
        }));
        EXPECT_EQ(sheet.CellForeColor(kRow, 4), c.colour);
        EXPECT_EQ(sheet.CellAlignment(kRow, 4), c.alignment);
        EXPECT_EQ(sheet.Text(kRow, 4), c.storedName);
    }
}

TEST_F(FeeNodeEditor, CancelEscAndTheCloseBoxWriteNothing) {
    // Way 0 is 取消 and way 1 is Esc. Way 2 does nothing in the script, so WithEditor's own close
    // box ends it.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(WithEditor([&](frmbjjd& e) {
            e.Text1(3).UserTyped("别的");
            if (way == 0) e.Command2.UserClicked();
            if (way == 1) {
                int esc = ui::key::Escape;
                e.Text1(3).UserKeyPress(esc);
            }
        }));
        EXPECT_EQ(sheet.Text(kRow, 4), "保险费");
        EXPECT_EQ(state.FeeSheetModified, 0);
    }
}

}  // namespace frmbjjd_test

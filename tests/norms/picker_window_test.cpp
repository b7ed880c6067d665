// The norm picker as a window: its first opening per project kind, the openers' captions and
// buttons, its life between openings, Esc, and the layout rule on resizing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picker_fixture.h"
#include "sheet/task_pane_commands.h"
#include "sheet/window_commands.h"

namespace normstest {
namespace {

using namespace core;
using Lines = std::vector<std::string>;

// The picker is opened through its command, inspected by a script while it is shown, and closed by
// that script. How it is closed decides what the next opening finds: the buttons only hide the
// form, so its book, chapter and lists survive, while the close box unloads it and the next
// opening loads for the current project kind. Captions and visible buttons come from the opener
// instead, through the hand-over state. The layout test needs no opening and calls the resize
// handler on a loaded picker.
class PickerWindow : public PickerApp {};

TEST_F(PickerWindow, FirstOpeningFollowsTheProjectKind) {
    const Lines budgetSections = {"1001000,人工挖运土方", "1002000,机械挖运土方", "1003000,填方路基",
                                  "1004000,路基排水"};
    const Lines budgetNorms = {"1001001,人工挖运普通土 第一个20m,1000,m3", "1001002,人工挖运普通土 每增运10m,1000,m3"};
    struct Case {
        std::int16_t kind;
        std::string book;
        std::string chapter;
        int chapters;
        Lines sections;
        Lines norms;
    };
    // Three kinds share the budget book; the others start on a book of their own. In each case the
    // first chapter and its first section are already selected, so List2 is filled without a
    // click.
    const std::vector<Case> cases = {
        {Budget, "预算定额", "第1章  路基工程", 9, budgetSections, budgetNorms},
        {BillOfQuantities, "预算定额", "第1章  路基工程", 9, budgetSections, budgetNorms},
        {FreeTableStyle, "预算定额", "第1章  路基工程", 9, budgetSections, budgetNorms},
        {Estimate, "概算定额", "第1章  路基工程", 7, {"1001000,土方工程", "1019000,路基防护工程"},
         {"1001001,人工挖运土方,1000,m3", "1001002,机械挖运土方,1000,m3"}},
        {FeasibilityEstimate, "分项指标", "第1章  路基工程", 7, {"1001000,路基土石方"},
         {"1001001,路基土方 平原微丘区,1000,m3"}},
        {ProjectProposal, "综合指标", "高速公路", 6, {"1001000,平原微丘区", "1002000,山岭重丘区"},
         {"1001001,平原微丘区 路基工程,1,公路公里", "1001002,平原微丘区 路面工程,1,公路公里"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        NewProject(c.kind);
        // The checks sit inside the script and would be skipped silently if the command opened
        // nothing; this flag makes that a failure.
        bool shown = false;
        OpenPicker(1, [&](norms::frmgcxm& p) {
            shown = true;
            EXPECT_EQ(p.Combo1.Text(), c.book);
            EXPECT_EQ(p.Combo2.Text(), c.chapter);
            EXPECT_EQ(p.Combo1.ListCount(), 6);
            EXPECT_EQ(p.Combo2.ListCount(), c.chapters);
            EXPECT_EQ(Items(p.List1), c.sections);
            EXPECT_EQ(Items(p.List2), c.norms);
            // The work content stays blank at first, although the norms of the first section are
            // already listed.
            EXPECT_EQ(p.Text1.Text(), "");
            EXPECT_EQ(p.CurrentChapter, 1);
            EXPECT_TRUE(p.Frame4.Visible());
            EXPECT_FALSE(p.Frame7.Visible());
            EXPECT_FALSE(p.Text2.Visible());
            EXPECT_FALSE(p.List4.Visible());
            EXPECT_EQ(p.VSFlexGrid1.Text(0, 1), "项    目");
            p.UserClose();  // the next kind loads afresh
        });
        EXPECT_TRUE(shown);
        EXPECT_TRUE(ui.Messages().empty());
    }
}

TEST_F(PickerWindow, OpenersSetCaptionAndButtonsByMode) {
    NewProject(Budget);
    const int norm = AddRowBelow(1, {{NormNo, "1001001"}, {RowName, "  人工挖运普通土 第一个20m"}});
    struct Seen {
        std::string caption;
        bool okVisible, okEnabled, pickVisible;
    };
    // The values are copied while the form is up, because the script closes it before they are
    // compared.
    auto seen = [](norms::frmgcxm& p) {
        return Seen{p.Caption(), p.Command1.Visible(), p.Command1.Enabled(), p.Command2.Visible()};
    };
    Seen replace{}, browse{}, add{};
    sheet.SetRow(norm);
    // The script is registered directly and not through OpenPicker, which would set the mode and
    // caption itself and hide what the opener under test hands over.
    ui.OnModal("frmgcxm", [&](ui::Form& f) {
        replace = seen(static_cast<norms::frmgcxm&>(f));
        static_cast<norms::frmgcxm&>(f).Command3_Click();
    });
    sheet::ChangeNormNumber(app);
    ui.OnModal("frmgcxm", [&](ui::Form& f) {
        browse = seen(static_cast<norms::frmgcxm&>(f));
        static_cast<norms::frmgcxm&>(f).Command3_Click();
    });
    sheet::dell_Click(app);
    // The sheet's double-click on NormNo of a heading opens add mode with the heading's caption.
    const int heading = AddRowBelow(norm, {{Level2No, "2"}, {RowName, "路基挖方"}});
    ui.OnModal("frmgcxm", [&](ui::Form& f) {
        add = seen(static_cast<norms::frmgcxm&>(f));
        static_cast<norms::frmgcxm&>(f).Command3_Click();
    });
    sheet.SetEditable(ui::GridEditable::None);
    sheet.UserDblClickCell(heading, NormNo);

    // The second gap comes from the name cell, which begins with two blanks. A heading's caption
    // has a single blank between level number and name, as in "2 路基挖方".
    EXPECT_EQ(replace.caption, "定额编号名称  1001001  人工挖运普通土 第一个20m");
    EXPECT_FALSE(replace.okVisible);
    EXPECT_TRUE(replace.pickVisible);
    EXPECT_EQ(browse.caption, "定额编号名称  浏览");
    EXPECT_TRUE(browse.okVisible);
    EXPECT_FALSE(browse.okEnabled);
    EXPECT_FALSE(browse.pickVisible);
    EXPECT_EQ(add.caption, "定额编号名称  2 路基挖方");
    EXPECT_TRUE(add.okVisible);
    EXPECT_FALSE(add.okEnabled);
    EXPECT_FALSE(add.pickVisible);
    // The double-click must set the mode back to 0 itself, since the two openers before it ran in
    // other modes.
    EXPECT_EQ(state.handOver.NormPickerMode, 0);
    EXPECT_EQ(state.identity.CurrentRow, heading);
    // A row without a level number: the caption's head alone, nothing of the caption before.
    const int plain = AddRowBelow(heading, {{RowName, "说明"}});
    std::string plainCaption;
    ui.OnModal("frmgcxm", [&](ui::Form& f) {
        plainCaption = f.Caption();
        static_cast<norms::frmgcxm&>(f).Command3_Click();
    });
    sheet.UserDblClickCell(plain, NormNo);
    EXPECT_EQ(plainCaption, "定额编号名称  ");
    // One entry per opening: two commands and two double-clicks, with no further window in
    // between.
    EXPECT_EQ(ui.ModalForms(), (Lines{"frmgcxm", "frmgcxm", "frmgcxm", "frmgcxm"}));
}

TEST_F(PickerWindow, ButtonsHideItSoItReopensAsLeftButTheCloseBoxUnloadsIt) {
    NewProject(Budget);
    OpenPicker(0, [&](norms::frmgcxm& p) {
        // A book other than the budget project's default, so that finding it again at the next
        // opening shows the form was not loaded anew.
        PickBook(p, "概算定额");
        PickChapter(p, "第5章  桥梁工程");
        PickSection(p, "5002000");
        ChooseNorm(p, "5002001");
        ASSERT_EQ(p.List3.ListCount(), 1);
        p.Command3.UserClicked();
    });
    OpenPicker(0, [&](norms::frmgcxm& p) {
        EXPECT_EQ(p.Combo1.Text(), "概算定额");
        EXPECT_EQ(p.Combo2.Text(), "第5章  桥梁工程");
        EXPECT_EQ(Items(p.List2), (Lines{"5002001,预制空心板 C40,10,m3"}));
        EXPECT_EQ(p.Text1.Text(), "工作内容为：\r\n模板制作安装、混凝土浇筑养护、构件安装。");
        EXPECT_EQ(p.List3.ListCount(), 0);  // 取消 emptied it
        EXPECT_FALSE(p.Command1.Enabled());
        p.UserClose();
    });
    // Closed by its close box: loading runs again, on the book of the project kind now open.
    NewProject(ProjectProposal);
    OpenPicker(0, [&](norms::frmgcxm& p) {
        EXPECT_EQ(p.Combo1.Text(), "综合指标");
        EXPECT_EQ(p.Combo2.Text(), "高速公路");
        p.Command3.UserClicked();
    });
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PickerWindow, EscapeInAListPressesCancel) {
    NewProject(Budget);
    OpenPicker(0, [&](norms::frmgcxm& p) {
        // An entry is chosen first so that the emptied List3 shows Esc doing the work of 取消 and
        // not just hiding the window.
        ChooseNorm(p, "1001002");
        ASSERT_EQ(p.List3.ListCount(), 1);
        p.List2.SetFocus();
        int key = ui::key::Escape;
        p.List2.UserKeyDown(key, 0);
        EXPECT_FALSE(p.Visible());
        EXPECT_TRUE(p.Loaded());
        EXPECT_EQ(p.List3.ListCount(), 0);
    });
    EXPECT_EQ(sheet.Text(2, NormNo), "");  // nothing added
}

TEST_F(PickerWindow, LayoutFollowsTheWindowAndKeepsSizesThatWouldNotBePositive) {
    NewProject(Budget);
    norms::frmgcxm& p = Picker();
    // This pass also sets the sizes that the small window must later keep. The parts are 100
    // apart: Frame4 starts at 5775 + 100 = 5875, and Frame6 at 3902 + 100 = 4002.
    p.Form_Resize();  // at the design size
    EXPECT_EQ(p.Frame1.Width(), 5775);
    EXPECT_EQ(p.Frame3.Top(), 3350);
    EXPECT_EQ(p.Frame3.Height(), 2805);
    EXPECT_EQ(p.Frame4.Left(), 5875);
    EXPECT_EQ(p.Frame4.Width(), 4025);
    EXPECT_EQ(p.Frame4.Height(), 3902);
    EXPECT_EQ(p.Frame7.Geometry().width, 4025);
    EXPECT_EQ(p.Frame6.Top(), 4002);
    EXPECT_EQ(p.Combo1.Width(), 4700);
    EXPECT_EQ(p.VSFlexGrid1.ColWidth(1), 1745);
    EXPECT_EQ(p.Command1.Left(), 7020);
    EXPECT_EQ(p.Command2.Left(), 7980);
    EXPECT_EQ(p.Command3.Left(), 8940);
    EXPECT_EQ(p.Command4.Top(), 6250);
    EXPECT_EQ(p.Text3.Top(), 6310);
    EXPECT_EQ(p.Text3.Width(), 5380);
    EXPECT_EQ(p.Text2.Left(), 3680);
    EXPECT_EQ(p.Text2.Height(), p.List1.Height());

    // Small enough that some sizes stay positive and others do not. Combo1 was 1075 narrower than
    // Frame1 (5775 - 4700); the same margin within a width of 859 would give -216, so it stays at
    // 4700. Likewise the grid column was 2280 narrower than Frame4, which is now only 361 wide.
    p.Move(0, 0, 1500, 800);
    p.Form_Resize();
    EXPECT_EQ(p.Frame1.Width(), 859);
    EXPECT_EQ(p.Frame4.Width(), 361);
    EXPECT_EQ(p.Frame4.Height(), 440);
    // Every size that would not be positive keeps the value it had.
    EXPECT_EQ(p.Combo1.Width(), 4700);
    EXPECT_EQ(p.Frame3.Height(), 2805);
    EXPECT_EQ(p.VSFlexGrid1.ColWidth(1), 1745);
    EXPECT_EQ(p.Command4.Top(), 6250);
    EXPECT_EQ(p.Command1.Left(), 7020);
    EXPECT_EQ(p.Text3.Width(), 5380);
    EXPECT_EQ(p.Text2.Left(), 3680);
}

}  // namespace
}  // namespace normstest

// The cost window of parts 2 and 3 as a user drives it: the tree of each project kind with its
// ticks, the layout at resize, what a node click shows for each kind of row and for a stored
// record, the options and the tab hint, 保存 and 清除 on the nodes, the item grid, the pick lists
// and the bracket base list; and the commands that open it and the tool window's modal opening
// from the sheet's tree form.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "fees/frmdesbffy.h"
#include "fees/frmqtfy.h"
#include "fees/other_cost_record.h"
#include "sheet/bind_sheet_editing.h"
#include "support/app_fixture.h"
#include "ui/types.h"

namespace {

using core::AdjustState;
using core::AdjustNote;
using core::EstimateAmount;
using core::NormDataRecord;

class TreeWindow : public qftest::AppFixture {
protected:
    std::unique_ptr<fees::frmdesbffy> form;

    int RowOf(double id) { return fees::SheetRowOfId(app, id); }
    // The window loaded and shown as its opening shows it (Load, then the first Resize).
    void OpenOn(std::int16_t kind) {
        NewProject(kind);
        Reopen();
    }
    void Reopen() {
        form = std::make_unique<fees::frmdesbffy>(app);
        form->Show();
    }
    ui::TreeNode& Node(const std::string& key) { return form->TreeView1.Node(key); }
    void Click(const std::string& key) { form->TreeView1.UserClickNode(&Node(key)); }
    void Set(double id, const std::string& record, const std::string& adjust) {
        sheet.SetText(RowOf(id), NormDataRecord, record);
        sheet.SetText(RowOf(id), AdjustState, adjust);
    }
    void TypeCell(int row, int col, const std::string& text) {
        ui::Grid& g = form->VSFlexGrid1;
        g.Select(row, col);
        ASSERT_TRUE(g.UserStartEdit(text));
        ASSERT_TRUE(g.UserCommitEdit());
    }
    std::string Text(double id) { return sheet.Text(RowOf(id), core::RowName); }
};

// The nodes below a node as "key(children),key...", keys without their "_".
std::string Shape(const ui::TreeNode* node) {
    std::string out;
    for (; node != nullptr; node = node->Next()) {
        if (!out.empty()) out += ",";
        std::string key = node->Key();
        if (!key.empty() && key.back() == '_') key.pop_back();
        out += key;
        if (node->Child() != nullptr) out += "(" + Shape(node->Child()) + ")";
    }
    return out;
}

TEST_F(TreeWindow, EachKindGetsItsTreeAndTheWindowStartsOnItsExplanation) {
    struct Case {
        std::int16_t kind;
        const char* shape;
        const char* caption;
    };
    for (const Case& c : {
             Case{1, "5(6(7,8),9,10),11(12,13(14,15,16,17,18),19,20,21,22,23,24,25),26(27(28,29)),30,31,32", "第二、三部分费用"},
             Case{2, "5(6(7,8),9,10),11(12,13(14,15,16,17,18),19,20,21,22,23,24,25),26(27(28,29)),30,31,32", "第二、三部分费用"},
             Case{5, "5(6,7,8),9(10(11,12),13(14,15,16,17,18),19,20,21,22,23,24,25),26(27(28,29)),30,31", "第二、三部分费用"},
             Case{6, "3(4),5(6,7,8(9,10,11,12,13),14,15,16,17,18,19,20),21(22(23,24)),25,26,27", "第二、三部分费用"},
             Case{3, "yd(9,11(12,13,14))", "专项暂定金额、计日工"},
             Case{88, "", "专项暂定金额、计日工"}}) {
        SCOPED_TRACE(c.kind);
        OpenOn(c.kind);
        EXPECT_EQ(Shape(form->TreeView1.FirstRoot()), c.shape);
        EXPECT_EQ(form->Caption(), c.caption);
        EXPECT_EQ(form->SSTab1.Tab(), 5);
        for (int t = 0; t < 4; ++t) { EXPECT_FALSE(form->SSTab1.TabEnabled(t)); }
        EXPECT_FALSE(form->SSTab1.TabVisible(4));
        EXPECT_EQ(form->Label3.Caption(), "");
        EXPECT_EQ(form->Command6.Enabled(), c.kind == 3 || c.kind == 88);  // a free table is a bill too
        EXPECT_FALSE(form->Command4.Enabled());
        EXPECT_FALSE(form->List1.Visible());
        EXPECT_EQ(form->List2.ListCount(), 12);
        EXPECT_EQ(form->Combo2.ListCount(), 6);
        EXPECT_EQ(form->VSFlexGrid1.Text(0, 5), "金额(元)");
        EXPECT_EQ(form->VSFlexGrid1.Text(29, 0), "29");
        if (c.kind == 88) continue;
        // Node texts are the row names as they stand; pictures by level.
        const ui::TreeNode& first = *form->TreeView1.FirstRoot();
        EXPECT_EQ(first.ImageKey(), "level1");
        EXPECT_EQ(first.Child()->SelectedImageKey(), "level2-selected");
        EXPECT_EQ(form->TreeView1.SelectedItem(), &first);
    }
    // The root of a bill is selected at the first showing: it carries no fee.
    OpenOn(3);
    EXPECT_EQ(form->Label14.Caption(), "专项暂定金额及计日工：不能有费用。");
    EXPECT_TRUE(Node("yd").Expanded());
    EXPECT_EQ(Node("9_").Text(), Text(9));
}

TEST_F(TreeWindow, NodesOfSetRowsAreTicked) {
    NewProject(1);
    Set(14, "1,1.67    0.14", "8");
    Set(7, "3,A,,,,,合计,, 0", "10");
    Reopen();
    EXPECT_TRUE(Node("14_").Checked());
    EXPECT_TRUE(Node("7_").Checked());  // the load takes 8 to 10
    EXPECT_FALSE(Node("8_").Checked());
    // A resize adds the ticks of rows set to 8 or 9 since, and takes none away.
    Set(9, "2,100", "9");
    Set(8, "", "10");
    sheet.SetText(RowOf(14), AdjustState, "");
    form->Move(form->Left(), form->Top(), 11000, 6000);
    EXPECT_TRUE(Node("9_").Checked());
    EXPECT_FALSE(Node("8_").Checked());
    EXPECT_TRUE(Node("14_").Checked());
}

TEST_F(TreeWindow, TheResizeKeepsTheTabsRightAndTheButtonsBelow) {
    OpenOn(1);
    form->Move(form->Left(), form->Top(), 12000, 7000);
    struct Case {
        const char* what;
        ui::Twips got, want;
    };
    for (const Case& c : {Case{"tabs left", form->SSTab1.Left(), 6125}, Case{"tree width", form->TreeView1.Width(), 6025},
                          Case{"tree height", form->TreeView1.Height(), 6540},
                          Case{"close top", form->Command1.Top(), 6225}, Case{"close left", form->Command1.Left(), 10900},
                          Case{"save top", form->Command2.Top(), 6225}, Case{"save left", form->Command2.Left(), 6125},
                          Case{"clear left", form->Command3.Left(), 7075}, Case{"state top", form->Label3.Top(), 6305},
                          Case{"state left", form->Label3.Left(), 8090}, Case{"tabs height", form->SSTab1.Height(), 6100},
                          Case{"items height", form->VSFlexGrid1.Height(), 5500},
                          Case{"up left", form->Command4.Left(), 9700}, Case{"down left", form->Command5.Left(), 10060},
                          Case{"reference left", form->Command6.Left(), 10420}, Case{"up top", form->Command4.Top(), 6225},
                          Case{"list top", form->List1.Top(), 2860}, Case{"list left", form->List1.Left(), 2335},
                          Case{"explanation", form->Label13.Top(), 1060}, Case{"refusal", form->Label14.Top(), 2060}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.want);
    }
    // Too low a window leaves the buttons where they were.
    form->Move(form->Left(), form->Top(), 12000, 700);
    EXPECT_EQ(form->Command1.Top(), 6225);
}

TEST_F(TreeWindow, ANodeClickShowsTheTabAndDefaultsOfItsRow) {
    struct Case {
        std::int16_t kind;
        double id;
        int tab;
        const char* disabled;  // tabs 0 to 5, "x" disabled
        const char* text1;
        bool tenderRange, ownTable;
    };
    for (const Case& c : {Case{1, 13, 5, "xxxxx.", "", false, false}, Case{1, 26, 5, "xxxxx.", "", false, false},
                          Case{1, 7, 1, "..x.x.", "", false, false}, Case{1, 31, 1, "..x.x.", "", false, false},
                          Case{1, 14, 0, "..x.x.", "1.67    0.14", true, true},
                          Case{1, 15, 0, "..x.x.", "0.15", false, false}, Case{1, 16, 0, "..x.x.", "1.6", true, false},
                          Case{1, 17, 0, "..x.x.", "0.17", false, false}, Case{1, 18, 0, "..x.x.", "0.05", false, false},
                          Case{1, 28, 2, "x...x.", "", false, false}, Case{1, 29, 2, "x...x.", "", false, false},
                          Case{5, 8, 1, "..x.x.", "", false, false}, Case{5, 10, 5, "xxxxx.", "", false, false},
                          Case{6, 9, 0, "..x.x.", "1.67    0.14", true, true}, Case{6, 11, 0, "..x.x.", "1.6", true, false},
                          Case{6, 22, 5, "xxxxx.", "", false, false},
                          Case{3, 12, 1, "x.xxx.", "", false, false}, Case{3, 11, 5, "xxxxx.", "", false, false}}) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.id));
        OpenOn(c.kind);
        Click(base::ShortNumber(c.id) + "_");
        EXPECT_EQ(state.handOver.CurrentRowId, c.id);
        EXPECT_EQ(state.identity.CurrentRow, RowOf(c.id));
        EXPECT_EQ(form->SSTab1.Tab(), c.tab);
        std::string disabled;
        for (int t = 0; t < 6; ++t) disabled += form->SSTab1.TabEnabled(t) ? "." : "x";
        EXPECT_EQ(disabled, c.disabled);
        EXPECT_EQ(form->Text1.Text(), c.text1);
        EXPECT_EQ(form->Frame4.Visible(), c.tenderRange);
        EXPECT_EQ(form->Option7.Visible(), c.ownTable);
        EXPECT_EQ(form->SSTab1.TabVisible(4), c.ownTable);
        EXPECT_EQ(form->Text1.Locked(), c.ownTable);
        const std::string prefix = c.kind == 3 ? "专项暂定金额、计日工    " : "第二、三部分费用    ";
        EXPECT_EQ(form->Caption(), prefix + base::text::Trim(Text(c.id)));
        EXPECT_EQ(form->Label14.Caption(), c.tab == 5 ? Text(c.id) + "：不能设置费用。" : "");
        EXPECT_EQ(form->Label3.Caption(), "其他费用未设置");  // the state line replaces the tab hint
    }
    // The formula line and the reserve tabs.
    OpenOn(1);
    Click("7_");
    EXPECT_EQ(form->Label1.Caption(), Text(7) + "＝[定额建筑安装工程费总额]×[费率]");
    Click("28_");
    EXPECT_TRUE(form->Frame8.Visible());
    EXPECT_FALSE(form->Frame6.Visible());
    EXPECT_EQ(form->Text5.Text(), "5");
    EXPECT_EQ(form->Label9.Caption(), Text(28) + "＝{P×[(1+i)^(n-1)-1]}  以第一部分为基数");
    Click("29_");
    EXPECT_TRUE(form->Frame6.Visible());
    EXPECT_FALSE(form->Frame8.Visible());
    EXPECT_FALSE(form->Frame7.Visible());
    EXPECT_EQ(form->Text3.Text(), "3");
    EXPECT_EQ(form->Combo1.ListCount(), 4);
    EXPECT_EQ(form->Combo1.Text(), "施工图预算3%");
    EXPECT_EQ(form->Label7.Caption(),
              Text(29) + "＝[第一、二、三部分费用之和－大型专用机械设备购置费－固定资产投资方向调节税－建设期贷款利息]×[费率]");
    // Choosing a listing method here writes no rate.
    form->Combo1.UserSelected(form->Combo1.FindItem("设计概算5%"));
    EXPECT_EQ(form->Text3.Text(), "3");
    OpenOn(5);
    Click("29_");
    EXPECT_EQ(form->Text3.Text(), "9");
    EXPECT_EQ(form->Combo1.Text(), "施工图预算9%");
    // Kind 6: the proposal rates, shown only when not zero, on the base of part 1.
    NewProject(6);
    state.rates.ProposalRates(8) = 2.5;
    Reopen();
    Click("15_");
    EXPECT_EQ(form->Text1.Text(), "2.5");
    EXPECT_EQ(form->Label1.Caption(), Text(15) + "＝[第一部分建筑安装工程费总额]×[费率]");
    Click("16_");
    EXPECT_EQ(form->Text1.Text(), "");
    // A bill's day-work rows get their own heads; only the materials show the unit.
    OpenOn(3);
    Click("12_");
    EXPECT_EQ(form->VSFlexGrid1.Text(0, 3), "估计数量(小时)");
    EXPECT_EQ(form->VSFlexGrid1.ColWidth(2), 0);
    Click("13_");
    EXPECT_EQ(form->VSFlexGrid1.Text(0, 2), "单位");
    EXPECT_EQ(form->VSFlexGrid1.ColWidth(1), 1800);
    EXPECT_EQ(form->VSFlexGrid1.ColWidth(2), 500);
    Click("yd");
    EXPECT_EQ(form->SSTab1.Tab(), 5);
    EXPECT_EQ(form->Label14.Caption(), "专项暂定金额及计日工：不能设置费用。");
}

TEST_F(TreeWindow, TheOptionsAndTheTabHint) {
    OpenOn(1);
    Click("14_");
    form->Option7.UserClicked();
    EXPECT_EQ(form->Text1.Text(), "888");
    EXPECT_EQ(form->SSTab1.Tab(), 4);
    EXPECT_TRUE(form->SSTab1.TabEnabled(4));
    EXPECT_EQ(form->Label3.Caption(), "大小值可自行输入");
    form->Option4.UserClicked();
    EXPECT_EQ(form->Text1.Text(), "0.55    0.06");
    EXPECT_FALSE(form->SSTab1.TabEnabled(4));
    form->SSTab1.UserSelectedTab(1);
    EXPECT_EQ(form->Label3.Caption(), "本费用按按单价设置");
    form->Option2.UserClicked();
    EXPECT_FALSE(form->Frame2.Visible());
    EXPECT_TRUE(form->Frame3.Visible());
    Click("29_");
    form->Option5.UserClicked();
    EXPECT_TRUE(form->Frame7.Visible());
    EXPECT_FALSE(form->Frame6.Visible());
    form->Option6.UserClicked();
    EXPECT_TRUE(form->Frame6.Visible());
    EXPECT_FALSE(form->Frame7.Visible());
}

TEST_F(TreeWindow, AStoredRecordIsShownAgain) {
    struct Case {
        double id;
        const char* record;
        int tab;
        const char* option;  // the option selected
        const char* box;     // its box
        const char* shows;
    };
    for (const Case& c : {Case{16, "1,2.2", 0, "Option3", "Text1", "2.2"}, Case{16, "1,3.5", 0, "Option4", "Text1", "3.5"},
                          Case{14, "1,0.55    0.06", 0, "Option4", "Text1", "0.55    0.06"},
                          Case{29, "2,12000", 2, "Option5", "Text4", "12000"}, Case{7, "2,12000", 0, "Option2", "Text2", "12000"},
                          Case{28, "1,5,3", 2, "Option6", "Text6", "3"}, Case{29, "1,3,3", 2, "Option6", "Text3", "3"},
                          Case{20, "6,[08]*0.01+[52,6]", 3, "Option6", "Text7", "[08]*0.01+[52,6]"},
                          Case{20, "9,1", 1, "Option6", "Text1", ""}}) {
        SCOPED_TRACE(c.record);
        NewProject(1);
        Set(c.id, c.record, "8");
        Reopen();
        Click(base::ShortNumber(c.id) + "_");
        EXPECT_EQ(form->SSTab1.Tab(), c.tab);
        EXPECT_TRUE(static_cast<ui::OptionButton*>(form->FindComponent(c.option))->Value());
        EXPECT_EQ(static_cast<ui::TextBox*>(form->FindComponent(c.box))->Text(), c.shows);
        EXPECT_EQ(form->Label3.Caption(), "其他费用已设置");
    }
    Set(29, "1,3,3", "8");
    Click("29_");
    EXPECT_EQ(form->Combo1.Text(), "施工图预算加包干3%");
    Set(29, "2,12000", "8");
    Click("29_");
    EXPECT_TRUE(form->Frame7.Visible());
    EXPECT_FALSE(form->Frame6.Visible());
    EXPECT_FALSE(form->Frame8.Visible());

    // The own table opens on 累进数 with the grid filled; items up to 合计, all 29 of a full list.
    state.otherCosts.BracketName = "建筑安装工程费";
    state.otherCosts.BracketUpper(1) = 500;
    state.otherCosts.BracketRate(1) = 1.67;
    Set(14, "1,888", "8");
    std::string full = "3";
    for (int i = 1; i <= 29; ++i) full += ",I" + std::to_string(i) + ",,1,1,1";
    Set(7, full + ",合计,, 29", "9");
    Set(8, "3,A,台,2,3.5,7,B,,1,1,1,合计,, 8", "9");
    Click("14_");
    EXPECT_EQ(form->SSTab1.Tab(), 4);
    EXPECT_TRUE(form->Option7.Value());
    EXPECT_EQ(form->VSFlexGrid2.Text(2, 2), "≤建筑安装工程费<");
    EXPECT_EQ(form->VSFlexGrid2.Text(1, 4), "1.67");
    Click("7_");
    EXPECT_EQ(form->SSTab1.Tab(), 1);
    EXPECT_EQ(form->VSFlexGrid1.Text(29, 1), "I29");
    Click("8_");
    EXPECT_EQ(form->VSFlexGrid1.Text(2, 1), "B");
    EXPECT_EQ(form->VSFlexGrid1.Text(3, 1), "");
    // A typed formula stays when a node without a formula is clicked next.
    form->SSTab1.UserSelectedTab(3);
    form->Text7.UserTyped("[06]*2");
    Click("9_");
    EXPECT_EQ(form->Text7.Text(), "[06]*2");
}

TEST_F(TreeWindow, SaveTicksAndClearAsksOnTickedNodesOnly) {
    OpenOn(1);
    // A refused node: nothing, not even the tick.
    Click("13_");
    form->Command2.UserClicked();
    EXPECT_FALSE(Node("13_").Checked());
    EXPECT_EQ(state.identity.ProjectModified, 0);

    // A single name-only item is stored; the window stays open on the node.
    Click("7_");
    TypeCell(1, 1, "设备A");
    form->Command2.UserClicked();
    EXPECT_EQ(sheet.Text(RowOf(7), NormDataRecord), "3,设备A,,,,,合计,, 0");
    EXPECT_EQ(sheet.Text(RowOf(7), AdjustState), "9");
    EXPECT_EQ(sheet.Text(RowOf(7), EstimateAmount), "0");
    EXPECT_TRUE(Node("7_").Checked());
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(form->TreeView1.SelectedItem(), &Node("7_"));

    // A formula as typed, through Enter in the tree; the box is emptied.
    Click("20_");
    form->SSTab1.UserSelectedTab(3);
    form->Text7.UserTyped("（[08]）*0.01");
    int enter = ui::key::Return;
    form->TreeView1.KeyPress.Fire(enter);
    EXPECT_EQ(sheet.Text(RowOf(20), NormDataRecord), "6,（[08]）*0.01");
    EXPECT_EQ(form->Text7.Text(), "");
    EXPECT_TRUE(Node("20_").Checked());
    // The reserve tab, no zero test.
    Click("28_");
    form->Text5.UserTyped("5");
    form->Text6.UserTyped("3");
    int key = ui::key::Return;
    form->Form_KeyPress(key);
    EXPECT_EQ(sheet.Text(RowOf(28), NormDataRecord), "1,5,3");
    EXPECT_EQ(sheet.Text(RowOf(28), AdjustNote), "已设置");

    // 清除 on an unticked node asks nothing; on a ticked one it asks, and No keeps the row.
    Click("9_");
    form->Command3.UserClicked();
    EXPECT_TRUE(ui.Messages().empty());
    Click("7_");
    ui.QueueAnswer(ui::MsgAnswer::No);
    form->Command3.UserClicked();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "将删除本费用的数据，确定吗？");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.Messages()[0].buttons, ui::MsgButtons::YesNo);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_EQ(sheet.Text(RowOf(7), AdjustState), "9");
    ui.QueueAnswer(ui::MsgAnswer::Yes);
    form->Command3.UserClicked();
    EXPECT_FALSE(Node("7_").Checked());
    EXPECT_EQ(sheet.Text(RowOf(7), NormDataRecord), "");
    EXPECT_EQ(sheet.Text(RowOf(7), EstimateAmount), "");
    EXPECT_EQ(form->VSFlexGrid1.Text(1, 1), "设备A");  // the panel keeps the old values

    // Esc closes unsaved.
    Click("18_");
    form->Text1.UserTyped("9");
    key = ui::key::Escape;
    form->Form_KeyPress(key);
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(sheet.Text(RowOf(18), NormDataRecord), "");
}

// The root of a bill stands for no row: ticked by hand and cleared, it empties no row, not even
// one that has no RowId.
TEST_F(TreeWindow, ClearingTheBillRootTouchesNoRow) {
    NewProject(3);
    const int spare = sheet.Rows();
    sheet.SetRows(spare + 1);
    sheet.SetText(spare, AdjustState, "9");
    sheet.SetText(spare, NormDataRecord, "3,A,,,,1,合计,, 1");
    Reopen();
    form->TreeView1.UserCheckNode(Node("yd"), true);
    ui.QueueAnswer(ui::MsgAnswer::Yes);
    form->Command3.UserClicked();
    EXPECT_FALSE(Node("yd").Checked());
    EXPECT_EQ(sheet.Text(spare, NormDataRecord), "3,A,,,,1,合计,, 1");
    EXPECT_EQ(sheet.Text(spare, AdjustState), "9");
}

TEST_F(TreeWindow, TheItemGrid) {
    OpenOn(1);
    Click("7_");
    // Unrounded amounts; a cleared quantity leaves the amount; commas go in every column.
    TypeCell(1, 1, "名，称,A");
    TypeCell(1, 3, "2");
    TypeCell(1, 4, "0.33333");
    EXPECT_EQ(form->VSFlexGrid1.Text(1, 5), ".66666");
    TypeCell(1, 3, "");
    EXPECT_EQ(form->VSFlexGrid1.Text(1, 5), ".66666");
    EXPECT_EQ(form->VSFlexGrid1.Text(1, 1), "名称A");
    TypeCell(2, 4, "1,000");
    EXPECT_EQ(form->VSFlexGrid1.Text(2, 4), "1000");
    // A double-click removes the current row; the grid keeps 29 items, numbered again.
    for (int r = 1; r <= 5; ++r) form->VSFlexGrid1.SetText(r, 1, "R" + std::to_string(r));
    form->VSFlexGrid1.Select(3, 1);
    form->VSFlexGrid1_DblClick();
    EXPECT_EQ(form->VSFlexGrid1.Text(3, 1), "R4");
    EXPECT_EQ(form->VSFlexGrid1.Text(4, 1), "R5");
    EXPECT_EQ(form->VSFlexGrid1.Rows(), 30);
    EXPECT_EQ(form->VSFlexGrid1.Text(29, 0), "29");
    form->VSFlexGrid1_MouseUp(ui::RightButton);
    EXPECT_EQ(form->VSFlexGrid1.Text(3, 1), "R5");
    // Moves; a click enables them and hides the list.
    form->List1.SetVisible(true);
    form->VSFlexGrid1.UserClickCell(2, 1);
    EXPECT_TRUE(form->Command4.Enabled());
    EXPECT_FALSE(form->List1.Visible());
    form->Command4.UserClicked();
    EXPECT_EQ(form->VSFlexGrid1.Text(1, 1), "R2");
    form->Command5.UserClicked();
    EXPECT_EQ(form->VSFlexGrid1.Text(2, 1), "R5");
    EXPECT_EQ(form->VSFlexGrid1.Text(3, 1), "R1");
    // The input method switches in every column while its key is down.
    w.Toolbar1.Button("输入法").SetValue(1);
    for (int col : {1, 5}) {
        SCOPED_TRACE(col);
        const bool before = form->VSFlexGrid1.EditInputMethod();
        form->VSFlexGrid1.Select(4, col);
        ASSERT_TRUE(form->VSFlexGrid1.UserStartEdit());
        EXPECT_NE(form->VSFlexGrid1.EditInputMethod(), before);
        form->VSFlexGrid1.UserCancelEdit();
    }
}

TEST_F(TreeWindow, ThePickListsAndTheBaseList) {
    // 参考 on the day-work materials lists 201 to 299; a pick takes name and unit.
    OpenOn(3);
    Click("13_");
    form->Command6.UserClicked();
    ASSERT_TRUE(form->List1.Visible());
    ASSERT_GT(form->List1.ListCount(), 0);
    for (int i = 0; i < form->List1.ListCount(); ++i) {
        const double code = base::LenientNumber(form->List1.List(i));
        EXPECT_TRUE(code > 200 && code < 300) << form->List1.List(i);
    }
    form->List1.AddItem("205，水泥，t,");
    form->List1.UserDblClickItem(form->List1.ListCount() - 1);
    EXPECT_EQ(form->VSFlexGrid1.Text(1, 1), "水泥");
    EXPECT_EQ(form->VSFlexGrid1.Text(1, 2), "t");
    // The machines: the name only; the right button picks as well.
    Click("14_");
    EXPECT_FALSE(form->List1.Visible());
    form->Command6.UserClicked();
    ASSERT_GT(form->List1.ListCount(), 0);
    form->List1.SetListIndex(0);
    form->List1_MouseUp(ui::RightButton);
    EXPECT_FALSE(form->VSFlexGrid1.Text(1, 1).empty());
    EXPECT_EQ(form->VSFlexGrid1.Text(1, 2), "");
    form->Command6.UserClicked();
    EXPECT_FALSE(form->List1.Visible());

    // A variable: the first four characters replace the formula's selection.
    OpenOn(1);
    Click("20_");
    form->SSTab1.UserSelectedTab(3);
    form->Text7.UserTyped("1+XX*2", 2, 2);
    form->List2.UserDblClickItem(5);
    EXPECT_EQ(form->Text7.Text(), "1+[06]*2");
    EXPECT_EQ(form->Text7.SelStart(), 8);

    // The base list fills the presets on the management row only; column 2 is never editable.
    Click("14_");
    form->Combo2.UserSelected(form->Combo2.FindItem("定额建安费国际"));
    EXPECT_EQ(form->VSFlexGrid2.Text(0, 2), "定额建安费国际");
    EXPECT_EQ(form->VSFlexGrid2.Text(7, 3), "99999999");
    EXPECT_EQ(form->VSFlexGrid2.Text(7, 4), "0.06");
    form->VSFlexGrid2.Select(1, 2);
    EXPECT_EQ(form->VSFlexGrid2.Editable(), ui::GridEditable::None);
    form->VSFlexGrid2.Select(1, 4);
    EXPECT_EQ(form->VSFlexGrid2.Editable(), ui::GridEditable::KeyboardMouse);
    Click("15_");
    form->Combo2.UserSelected(form->Combo2.FindItem("建筑安装工程费"));
    EXPECT_EQ(form->VSFlexGrid2.Text(1, 3), "");
    EXPECT_TRUE(ui.Messages().empty());
}

// The commands: 其它费用设置 and the sheet's pop-up open the window modally over the main window
// (a bill's insurance rows the insurance dialog); the tree form opens the tool window modally.
TEST_F(TreeWindow, TheCommandsOpenTheWindows) {
    sheet::BindSheetEditing(app);
    fees::BindOtherCostWindow(app);
    for (core::Command command : {core::Command::cdqtfysz_Click, core::Command::yjqtfysz_Click}) {
        EXPECT_TRUE(core::CommandTable::Available(command));
        NewProject(1);
        sheet.SetRow(RowOf(29));
        std::string caption;
        ui.OnModal("frmdesbffy", [&](ui::Form& f) {
            caption = f.Caption();
            f.Hide();
        });
        app.Commands().Run(command);
        EXPECT_EQ(caption, "第二、三部分费用");
        EXPECT_EQ(ui.ModalForms().back(), "frmdesbffy");
    }
    NewProject(3);
    sheet.SetRow(RowOf(15));
    bool insurance = false;
    ui.OnModal("frmbxf", [&](ui::Form& f) {
        insurance = true;
        f.Hide();
    });
    app.Commands().Run(core::Command::cdqtfysz_Click);
    EXPECT_TRUE(insurance);

    // The tool window from the tree form: modal; a second request only brings it forward.
    NewProject(1);
    sheet.SetRow(RowOf(29));
    std::string rate;
    ui.OnModal("frmqtfy", [&](ui::Form& f) {
        rate = static_cast<fees::frmqtfy&>(f).Text1.Text();
        f.Hide();
    });
    app.Commands().Run(core::Command::frmqtfy, core::kOpenModally);
    EXPECT_EQ(rate, "3");
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace

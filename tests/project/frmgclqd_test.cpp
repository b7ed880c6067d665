// The bill-of-quantities item picker: the chapter taken from the current row, the chapter lists,
// the three-word search, the ticked 小节 bringing their 节 on an empty chapter row, the insertion
// (numbers into Level2No or Level3No, the insurance marks, the free table's spare row, the tree
// form's nodes), the refusal below a summary row, and the list protocol shared with the fee
// program.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "project/frmgclqd.h"
#include "project/pick_lists/boq_pick_lists.h"
#include "project_fixture.h"
#include "sheet/row_insert_delete.h"
#include "sheet/tree_form.h"
#include "ui/controls.h"
#include "ui/tree_view.h"

namespace {

using namespace core;

// Copies the entries top to bottom, so one comparison checks texts, order and count together. An
// empty list gives an empty vector.
std::vector<std::string> Entries(const ui::ListBox& list) {
    std::vector<std::string> entries;
    for (int i = 0; i < list.ListCount(); ++i) entries.push_back(list.List(i));
    return entries;
}

// The picker lives in the derived class, so it is destroyed before the fixture's base, which holds
// the app it was built with.
class BillPicker : public projecttest::ProjectApp {
protected:
    std::unique_ptr<project::frmgclqd> picker;

    // Each call replaces the picker, so a reference from an earlier call is dead afterwards; a
    // test that opens twice goes on with the new reference. Loading happens here, so sheet row,
    // template file and expected messages must be set up before the call.
    project::frmgclqd& OpenPicker() {
        picker = std::make_unique<project::frmgclqd>(app);
        picker->LoadForm();
        return *picker;
    }
    // The template's lines of a chapter's block, blank lines left out.
    std::vector<std::string> ChapterLines(const std::string& chapter) {
        std::vector<std::string> lines;
        bool inside = false;
        for (const std::string& line : base::ReadTextLines(folder.Path() / "sjwjb" / "dhsjz" / "gnbfb3.dpp")) {
            // A line starting with 第 opens a chapter block: it switches collecting on when it
            // starts with the wanted chapter and off otherwise. The heading itself is not
            // collected, as the picker lists only the items below it.
            if (line.rfind("第", 0) == 0) {
                inside = line.rfind(chapter, 0) == 0;
                continue;
            }
            if (inside && !line.empty()) lines.push_back(line);
        }
        return lines;
    }
    // Returns the first exact match, so a text that occurs twice gives its upper entry. A miss is
    // recorded as a non-fatal failure and the caller goes on with -1.
    int IndexOf(const ui::ListBox& list, const std::string& text) {
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i) == text) return i;
        ADD_FAILURE() << "no entry " << text;
        return -1;
    }
};

TEST(BillChapterDigit, FromTheLastFilledLevel) {
    struct Case {
        const char* l1;
        const char* l2;
        const char* l3;
        int digit;
    };
    // The deepest filled level decides: 第400章 together with 203-1 gives 2, and adding -a gives 1.
    // Digits 8 and 9 give 1, the same as an empty row, since the chapter box holds just seven
    // chapters.
    const Case cases[] = {{"第300章", "", "", 3}, {"", "203-1", "", 2}, {"第400章", "203-1", "", 2},
                          {"", "203-1", "-a", 1}, {"", "", "", 1},      {"第900章", "", "", 1},
                          {"第800章", "", "", 1}, {"", "701-1", "", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.l1) + "|" + c.l2 + "|" + c.l3);
        EXPECT_EQ(project::ChapterDigitOfRow(c.l1, c.l2, c.l3), c.digit);
    }
}

TEST_F(BillPicker, OpensOnTheChapterOfTheCurrentRow) {
    NewProject(BillOfQuantities);
    // The rows are found by id because their position may shift: in a new bill id 31 is chapter
    // 100, 32 is chapter 200 and 34 is chapter 400.
    const int chapter400 = RowOfId(34);
    sheet.SetRow(chapter400);
    project::frmgclqd& d = OpenPicker();
    EXPECT_EQ(d.Caption(), "国内招标文件分项项目范本  第400章 桥梁、涵洞");
    EXPECT_EQ(d.Combo1.Text(), "第400章  桥梁、涵洞");
    EXPECT_EQ(d.Combo1.ListCount(), 7);
    EXPECT_EQ(Entries(d.List1), ChapterLines("第400章"));
    EXPECT_FALSE(d.List3.Visible());
    EXPECT_FALSE(d.Command1.Enabled());
    EXPECT_EQ(state.identity.CurrentRow, chapter400);
    // The whole template is kept, not just the listed chapter; the search depends on that.
    EXPECT_EQ(d.TemplateLines.size(), 173u);
    // A sub-item number reads 0: chapter 100.
    sheet.SetText(chapter400, Level3No, "-a");
    project::frmgclqd& e = OpenPicker();
    EXPECT_EQ(e.Combo1.Text(), "第100章  总则");
    EXPECT_EQ(Entries(e.List1), ChapterLines("第100章"));
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(BillPicker, AMissingTemplateWarnsAndTheOpeningFails) {
    NewProject(BillOfQuantities);
    sheet.SetRow(1);
    const std::filesystem::path file = folder.Path() / "sjwjb" / "dhsjz" / "gnbfb3.dpp";
    std::filesystem::remove(file);
    ui.ExpectMessage("  不存在，请重新安装本软件。");
    // Two messages come in this order: the warning that names the file, then the general one for
    // the failed opening. The first is expected by its ending alone because its text contains the
    // test folder's path; the full text is compared below.
    ui.ExpectExactMessage("在加载工程量清单项目时出错\r\n请先试试其他按钮");
    project::frmgclqd& d = OpenPicker();
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[0].text, "文件：" + base::NativePath(file) + "  不存在，请重新安装本软件。");
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Exclamation);
    EXPECT_EQ(ui.Messages()[1].title, "问题提示");
    EXPECT_EQ(d.List1.ListCount(), 0);
}

TEST_F(BillPicker, ATemplateOfMoreThan2000LinesFailsTheOpening) {
    NewProject(BillOfQuantities);
    sheet.SetRow(RowOfId(32));
    // One heading and 2000 items make 2001 lines, one above the limit.
    std::vector<std::string> lines = {"第100章  总则"};
    while (lines.size() < 2001) lines.push_back("101-1 保险费 总额");
    base::WriteTextLines(folder.Path() / "sjwjb" / "dhsjz" / "gnbfb3.dpp", lines);
    ui.ExpectExactMessage("在加载工程量清单项目时出错\r\n请先试试其他按钮");
    project::frmgclqd& d = OpenPicker();
    // The caption without a chapter shows that this opening stopped before the chapter was chosen.
    // The second opening reports the same text but gets further, which is why its lines and
    // chapter box are checked.
    EXPECT_EQ(d.Caption(), "国内招标文件分项项目范本");
    EXPECT_EQ(d.List1.ListCount(), 0);
    // Exactly 2000 lines are still read in full, so the limit itself is allowed.
    lines.pop_back();
    base::WriteTextLines(folder.Path() / "sjwjb" / "dhsjz" / "gnbfb3.dpp", lines);
    ui.ExpectExactMessage("在加载工程量清单项目时出错\r\n请先试试其他按钮");
    project::frmgclqd& e = OpenPicker();
    EXPECT_EQ(e.TemplateLines.size(), 2000u);
    EXPECT_EQ(e.Combo1.Text(), "第200章  路基");  // no line of chapter 2: the opening fails after the chapter
}

TEST_F(BillPicker, AChapterChoiceListsItsItems) {
    NewProject(BillOfQuantities);
    sheet.SetRow(1);
    project::frmgclqd& d = OpenPicker();
    // Entries count from 0, so 6 is the seventh chapter.
    d.Combo1.UserSelected(6);
    EXPECT_EQ(Entries(d.List1), ChapterLines("第700章"));
    // A chapter that is not in the box must empty the list and not leave the items of chapter 700
    // standing.
    d.Combo1.UserTyped("第800章");
    d.Combo1_Click();
    EXPECT_EQ(d.List1.ListCount(), 0);
}

// The first word is looked up in the whole template, whatever chapter is shown. The second and
// third narrow that result, and a word that would leave nothing is passed over, so 挖 不存在 lists the
// same as 挖. A fourth word is ignored: 石 would have cut the last case down to the two 挖石方 lines.
TEST_F(BillPicker, TheSearchNarrowsByWordsThatMatch) {
    NewProject(BillOfQuantities);
    sheet.SetRow(1);
    project::frmgclqd& d = OpenPicker();
    const std::vector<std::string> chapter100 = ChapterLines("第100章");
    // The matches come from several chapters in template order. Equal sub-item texts under 203-1
    // and 203-2 both stay, because each belongs to a different item.
    const std::vector<std::string> dig = {"-c 挖除树根 棵",  "202-2 挖除旧路面 m2", "203-1 路基挖方 m3",
                                          "-a 挖土方 m3",    "-b 挖石方 m3",        "-c 挖除非适用材料(包括淤泥) m3",
                                          "203-2 改路、改河、改渠挖方 m3", "-a 挖土方 m3", "-b 挖石方 m3",
                                          "502-1 洞口、明洞开挖 m3",       "503-1 洞身开挖 m3"};
    struct Case {
        const char* words;
        std::vector<std::string> listed;
    };
    const std::vector<Case> cases = {
        {"挖", dig},
        {" 挖方 ", {"203-1 路基挖方 m3", "203-2 改路、改河、改渠挖方 m3"}},
        {"挖 土方", {"-a 挖土方 m3", "-a 挖土方 m3"}},
        {"挖 不存在", dig},
        {"挖  石方", {"-b 挖石方 m3", "-b 挖石方 m3"}},
        {"挖 方 m3 石",
         {"203-1 路基挖方 m3", "-a 挖土方 m3", "-b 挖石方 m3", "203-2 改路、改河、改渠挖方 m3", "-a 挖土方 m3",
          "-b 挖石方 m3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        // Going back to chapter 100 before each case keeps one search's result from passing for
        // the next one's.
        d.Combo1.UserSelected(0);
        d.Text1.SetText(c.words);
        d.Command3.UserClicked();
        EXPECT_EQ(Entries(d.List1), c.listed);
    }
    // A first word found nowhere, and chapter lines, leave the list as it was.
    for (const char* words : {"不存在", "第200章", ""}) {
        SCOPED_TRACE(words);
        d.Combo1.UserSelected(0);
        d.Text1.SetText(words);
        int enter = ui::key::Return;
        // Return in the search box runs the same search as the button.
        d.Text1.UserKeyPress(enter);
        EXPECT_EQ(Entries(d.List1), chapter100);
    }
    EXPECT_TRUE(ui.Messages().empty());
    // The notice appears only when the list is empty after a failed search. With chapter 100 still
    // listed, the same word was passed over in silence above.
    d.List1.Clear();
    d.Text1.SetText("不存在");
    ui.ExpectExactMessage("没有查到关于本信息的任何数据，请换数据试试。");
    d.Command3.UserClicked();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].title, "信息提示");
}

TEST_F(BillPicker, ATickedSubItemBringsItsItemOnAnEmptyChapterRow) {
    NewProject(BillOfQuantities);
    const int chapter100 = RowOfId(31);
    sheet.SetRow(chapter100);
    project::frmgclqd& d = OpenPicker();
    // Ticking -b alone must bring its item 101-1 in front of it, but not its unticked neighbour
    // -a. The ticked 103-2 is an item itself and comes once.
    d.List1.SetSelected(IndexOf(d.List1, "-b 按合同条款规定，提供第三方责任险 总额"), true);
    d.List1.SetSelected(IndexOf(d.List1, "103-2 临时占地 总额"), true);
    d.Command4.UserClicked();
    EXPECT_EQ(Entries(d.List2), (std::vector<std::string>{"101-1 保险费 总额", "-b 按合同条款规定，提供第三方责任险 总额",
                                                          "103-2 临时占地 总额"}));
    EXPECT_TRUE(d.Command1.Enabled());
    d.Command5.UserClicked();
    EXPECT_FALSE(d.Command1.Enabled());
    // With an item under the chapter row, the ticks are taken as they stand.
    sheet.SetRow(chapter100);
    // Stops here on failure: without the inserted row the chapter would still be empty, and the
    // item would rightly be brought along.
    ASSERT_TRUE(sheet::Chrh(app));
    project::frmgclqd& e = OpenPicker();
    e.List1.SetSelected(IndexOf(e.List1, "-b 按合同条款规定，提供第三方责任险 总额"), true);
    e.Command4.UserClicked();
    EXPECT_EQ(Entries(e.List2), (std::vector<std::string>{"-b 按合同条款规定，提供第三方责任险 总额"}));
}

// A template line is split into number, name and unit. A number starting with a dash goes to
// Level3No, any other to Level2No, and Level1No stays empty. The rows follow the order of picking
// and take consecutive ids from 51.
TEST_F(BillPicker, InsertsItemsAndSubItemsWithTheInsuranceMarks) {
    NewProject(BillOfQuantities);
    // Two different colours make the level of each inserted row visible in its quantity cell.
    state.display.Level2Color = 255;
    state.display.Level3Color = 65280;
    const int chapter100 = RowOfId(31);
    sheet.SetRow(chapter100);
    project::frmgclqd& d = OpenPicker();
    for (const char* line : {"101-1 保险费 总额", "-a 按合同条款规定，提供建筑工程一切险 总额",
                             "-b 按合同条款规定，提供第三方责任险 总额", "102-1 竣工文件 总额"})
        d.List1.UserDblClickItem(IndexOf(d.List1, line));
    d.Command1.UserClicked();
    EXPECT_FALSE(d.Loaded());
    EXPECT_EQ(state.identity.ProjectModified, 1);
    // The columns are Level2No, Level3No, name, unit, AdjustState and row id. The leading space in
    // the two insurance marks is part of the value.
    const char* want[][6] = {{"101-1", "", "保险费", "总额", "", "51"},
                             {"", "-a", "按合同条款规定，提供建筑工程一切险", "总额", " 8001", "52"},
                             {"", "-b", "按合同条款规定，提供第三方责任险", "总额", " 8002", "53"},
                             {"102-1", "", "竣工文件", "总额", "", "54"}};
    for (int k = 0; k < 4; ++k) {
        const int r = chapter100 + 1 + k;
        SCOPED_TRACE(want[k][2]);
        EXPECT_EQ(sheet.Text(r, Level1No), "");
        EXPECT_EQ(sheet.Text(r, Level2No), want[k][0]);
        EXPECT_EQ(sheet.Text(r, Level3No), want[k][1]);
        EXPECT_EQ(sheet.Text(r, RowName), want[k][2]);
        EXPECT_EQ(sheet.Text(r, RowUnit), want[k][3]);
        EXPECT_EQ(sheet.Text(r, AdjustState), want[k][4]);
        EXPECT_EQ(sheet.Text(r, RowId), want[k][5]);
        // The first character of the Level2No text is zero when the text is empty, so rows with an
        // item number expect 255 and sub-items 65280.
        EXPECT_EQ(sheet.CellForeColor(r, Quantity), static_cast<ui::Colour>(*want[k][0] ? 255 : 65280));
    }
    // The current row ends on the last inserted row, and chapter 200 moves down by four.
    EXPECT_EQ(sheet.Row(), chapter100 + 4);
    EXPECT_EQ(sheet.Text(chapter100 + 5, Level1No), "第200章");
}

TEST_F(BillPicker, AFreeTableKeepsASpareRowAtItsEnd) {
    NewProject(88);
    // The spare row belongs to this sheet style, so the rest means nothing if the project opens in
    // another one.
    ASSERT_EQ(state.identity.SheetStyle, FreeTableStyle);
    const int last = sheet.Rows() - 1;
    sheet.SetRow(last);
    project::frmgclqd& d = OpenPicker();
    d.List1.UserDblClickItem(0);
    d.List1.UserDblClickItem(1);
    d.Command1.UserClicked();
    // Two picked rows plus one blank: with 10 rows, last is 9, the items go to rows 10 and 11, the
    // spare row is 12 and the count is 13.
    ASSERT_EQ(sheet.Rows(), last + 4);
    EXPECT_EQ(sheet.Text(last + 1, RowName), "保险费");
    EXPECT_EQ(sheet.Text(last + 2, RowName), "按合同条款规定，提供建筑工程一切险");
    EXPECT_EQ(sheet.Text(last + 3, RowName), "");
    EXPECT_EQ(sheet.Text(last + 3, Level2No), "");
}

TEST_F(BillPicker, BelowASummaryRowNothingGoesInAndThePickerStaysOpen) {
    NewProject(BillOfQuantities);
    const int rows = sheet.Rows();
    sheet.SetRow(RowOfId(8));
    project::frmgclqd& d = OpenPicker();
    d.List1.UserDblClickItem(0);
    ui.ExpectExactMessage("本行下不能添加项目，请选定其他行后再试试。");
    d.Command1.UserClicked();
    // A refusal leaves the picker loaded, so the user can choose another row; a completed
    // insertion unloads it. Neither the sheet nor the modified mark may change.
    EXPECT_TRUE(d.Loaded());
    EXPECT_EQ(sheet.Rows(), rows);
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(BillPicker, BelowAUnitPriceRowTheNoticeComesFirst) {
    NewProject(BillOfQuantities);
    const int chapter200 = RowOfId(32);
    sheet.SetRow(chapter200);
    // DJ marks the row as unit price times quantity, which is what brings up the notice.
    sheet.SetText(chapter200, AdjustState, "DJ");
    project::frmgclqd& d = OpenPicker();
    d.List1.UserDblClickItem(0);
    ui.ExpectExactMessage("本项目设置为单价乘数量，\r\n \r\n添加比它小的下一级将不参加计算。");
    d.Command1.UserClicked();
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    // The notice only informs: the item is inserted under the row all the same.
    EXPECT_EQ(sheet.Text(chapter200 + 1, Level2No), "202-1");
}

TEST_F(BillPicker, TheTreeFormGetsItemAndSubItemNodes) {
    NewProject(BillOfQuantities);
    const int chapter200 = RowOfId(32);
    sheet::cdszbghh_Click(app);
    ui::TreeNode& chapter = w.TreeView4.Node(sheet::TreeNodeKey(sheet, chapter200));
    // The tree's selected node and the sheet's current row must point to the same chapter, since
    // the insertion works on both.
    w.TreeView4.SetSelectedItem(&chapter);
    sheet.SetRow(chapter200);
    project::frmgclqd& d = OpenPicker();
    d.List1.UserDblClickItem(0);
    d.List1.UserDblClickItem(1);
    d.Command1.UserClicked();
    EXPECT_EQ(state.handOver.TreeBatchActive, 0);
    const ui::TreeNode* item = chapter.Next();
    ASSERT_NE(item, nullptr);
    // The key is the new row's id followed by an underscore, which ties the node to its sheet row.
    EXPECT_EQ(item->Key(), "51_");
    EXPECT_EQ(item->Text(), "202-1 清理与掘除");
    EXPECT_EQ(item->ImageKey(), "9");
    EXPECT_EQ(item->SelectedImageKey(), "10");
    const ui::TreeNode* sub = item->Next();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->Key(), "52_");
    EXPECT_EQ(sub->Text(), "-a 清理现场");
    EXPECT_EQ(sub->ImageKey(), "11");
    EXPECT_EQ(sub->SelectedImageKey(), "12");
    // The selection moves to the last node added, just as the sheet's current row does.
    EXPECT_EQ(w.TreeView4.SelectedItem(), sub);
}

TEST_F(BillPicker, LayoutFollowsTheWindowSize) {
    NewProject(BillOfQuantities);
    sheet.SetRow(1);
    project::frmgclqd& d = OpenPicker();
    d.Move(0, 0, 12000, 8000);
    // The expected numbers hang together: Frame3 gets two thirds of 12000, the box is 1200
    // narrower and the list 200 narrower. Frame1 starts 140 to the right of Frame3 and leaves 160
    // free at the form's edge (8140 + 3700 = 11840).
    d.Form_Resize();
    EXPECT_EQ(d.Frame3.Width(), 8000);
    EXPECT_EQ(d.Combo1.Width(), 6800);
    EXPECT_EQ(d.List1.Width(), 7800);
    EXPECT_EQ(d.Frame2.Height(), 6290);
    EXPECT_EQ(d.List1.Height(), 5975);
    EXPECT_EQ(d.Frame1.Left(), 8140);
    EXPECT_EQ(d.Frame1.Width(), 3700);
    EXPECT_EQ(d.Frame1.Height(), 7010);
    EXPECT_EQ(d.Command1.Left(), 9750);
    EXPECT_EQ(d.Command2.Left(), 10825);
    EXPECT_EQ(d.Command5.Top(), 7135);
    EXPECT_EQ(d.Text1.Top(), 7180);
    EXPECT_EQ(d.Text1.Width(), 6750);
    EXPECT_EQ(d.Command4.Left(), 7830);
    EXPECT_EQ(d.Command5.Left(), 7830 + 855 - 10);
}

// The list protocol on its own, with the test of blank lines of either program.
TEST(BoqPickLists, CollectRemoveSearchAndClose) {
    // With trimmed on, a line of spaces counts as blank and is neither copied to the text box nor
    // collected; with it off, such a line is an ordinary entry.
    for (bool trimmed : {true, false}) {
        SCOPED_TRACE(trimmed);
        ui::Form form("frmgclqd");
        ui::ListBox list1{form, "List1"};
        ui::ListBox list2{form, "List2"};
        ui::TextBox text1{form, "Text1"};
        ui::CommandButton ok{form, "Command1"};
        ui::CommandButton cancel{form, "Command2"};
        form.SetKeyPreview(true);
        project::BoqPickLists lists(form, list1, list2, text1, ok, cancel, trimmed);
        int searches = 0;
        lists.Connect([&] { ++searches; });
        form.LoadForm();
        // Switched off first, so that the later check proves that collecting an entry enables it.
        ok.SetEnabled(false);
        list1.AddItem("101-1 保险费 总额");
        list1.AddItem("   ");
        list1.UserClickItem(1);
        EXPECT_EQ(text1.Text(), trimmed ? "" : "   ");
        list1.UserDblClickItem(1);
        EXPECT_EQ(list2.ListCount(), trimmed ? 0 : 1);
        list2.Clear();
        list1.SetListIndex(0);
        // The right button and Return each collect the current entry. The same line is taken
        // twice, because duplicates are not filtered out.
        lists.List1_MouseUp(ui::RightButton);
        int enter = ui::key::Return;
        list1.UserKeyPress(enter);
        EXPECT_EQ(list2.ListCount(), 2);
        EXPECT_TRUE(ok.Enabled());
        EXPECT_EQ(text1.Text(), "101-1 保险费 总额");
        // Both ways of removing act on the selected entry, so the index is set again after the
        // first removal. Removing the last entry disables OK.
        list2.SetListIndex(1);
        lists.List2_MouseUp(ui::RightButton);
        list2.SetListIndex(0);
        list2.UserKeyPress(enter);
        EXPECT_EQ(list2.ListCount(), 0);
        EXPECT_FALSE(ok.Enabled());
        text1.UserKeyPress(enter);
        // Return was also pressed in both lists before this; a count of 1 shows that only the text
        // box starts a search.
        EXPECT_EQ(searches, 1);
        int esc = ui::key::Escape;
        // Escape is typed into the text box, yet it closes the whole form.
        text1.UserKeyPress(esc);
        EXPECT_FALSE(form.Loaded());
    }
}

}  // namespace

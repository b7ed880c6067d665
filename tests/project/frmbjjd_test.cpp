// The node editor: loading by row kind, the level and norm checks with their composed messages,
// the cleaning of "|", the quantity compared by value, the fee class with its rates, the fee
// switches as cell data, and the tree node's text; and 存为定额模块 of the sheet.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "adder_fixture.h"
#include "base/text_file.h"
#include "core/mod_pub_var.h"
#include "project/frmbjjd.h"
#include "project/frmxmtj.h"
#include "sheet/norm_module_save.h"
#include "ui/menu.h"

namespace {

using namespace core;
using projecttest::Lines;

// Edits sheet rows through the node editor and saves the norms under a heading as a module file.
// The editor's fixture builds a heading row with a norm row below it; a test opens the editor on
// one of them, changes its boxes and presses Command1, then looks at the sheet, the cell data or
// the tree node. The module fixture works on the sheet's current row instead and reads the written
// file back, partly through the item adder.
class NodeEditor : public projecttest::AdderApp {
protected:
    std::unique_ptr<project::frmbjjd> dialog;
    int heading = 0;
    int norm = 0;

    void SetUp() override {
        // The inherited set-up has to run before NewProject, and the rows can be added once the
        // project exists.
        AdderApp::SetUp();
        NewProject(Budget);
        heading = AddRowBelow(1, {{Level2No, "1"}, {RowName, "土方"}, {RowUnit, "m3"}, {Quantity, "10.00"},
                                  {QuantityFormula, "5*2"}});
        // Inserted below the heading, so the row number kept in heading stays right. Adding a row
        // above the two later would make both numbers wrong.
        norm = AddRowBelow(heading, {{RowName, "  人工挖土"}, {NormNo, "1001001"}, {RowUnit, "m3"}, {NormUnitSize, "1000"},
                                     {NormLibrary, "预算"}, {FeeClassText, "1  人工土方"}});
        // Row 0 of the rates belongs to fee class 0; the write-back test finds these three numbers
        // again in the norm row.
        state.rates.CompositeRates(0, 1) = 1.5;
        state.rates.CompositeRates(0, 2) = 0;
        state.rates.CompositeRates(0, 3) = 0.25;
    }
    // The editor takes its row from CurrentRow, which therefore has to be set before LoadForm. The
    // dialog of an earlier call is destroyed here, and references to it end with it.
    project::frmbjjd& Edit(int row) {
        state.identity.CurrentRow = static_cast<std::int16_t>(row);
        dialog = std::make_unique<project::frmbjjd>(app);
        dialog->LoadForm();
        return *dialog;
    }
};

TEST_F(NodeEditor, LoadsByRowKind) {
    project::frmbjjd& n = Edit(norm);
    EXPECT_TRUE(n.Combo1.Enabled());
    EXPECT_TRUE(n.Label2.Visible());
    // Built from unit size, unit and library of the row: 1000, m3, two blanks, 预算. The name is
    // shown without its leading blanks, which the write-back has to put back.
    EXPECT_EQ(n.Label2.Caption(), "1000m3  预算");
    EXPECT_EQ(n.Text1(3).Text(), "人工挖土");
    EXPECT_EQ(n.Text1(4).ToolTipText(), "定额号不能进行编辑");
    EXPECT_TRUE(n.Text1(4).Locked());
    EXPECT_EQ(n.Combo1.Text(), "1  人工土方");
    EXPECT_EQ(n.Combo2.ListCount(), 34);
    EXPECT_EQ(n.Label1(7).Caption(), "费率号");
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(n.Check(i).Value(), ui::CheckBox::Checked) << i;

    // After the leading 222 come the six switches in order, so the 0 in second place unticks
    // Check(2). With no record, as above, the six are ticked.
    sheet.SetCellDataText(ui::CellRange(norm, CombinationRecord), "222┊1┊0┊1┊1┊1┊1");
    EXPECT_EQ(Edit(norm).Check(2).Value(), ui::CheckBox::Unchecked);

    project::frmbjjd& h = Edit(heading);
    EXPECT_FALSE(h.Combo1.Enabled());
    EXPECT_FALSE(h.Label2.Visible());
    EXPECT_FALSE(h.Check1.Enabled());
    EXPECT_EQ(h.Text1(6).Text(), "10.00");
    // A unit picked from the list goes into the unit box.
    h.Combo2.UserSelected(12);
    EXPECT_EQ(h.Text1(5).Text(), "t");
}

TEST_F(NodeEditor, TheChecksComposeTheirMessagesFromTheHeads) {
    struct Case {
        std::int16_t kind;
        bool normRow;
        const char* want;
    };
    // A heading row is refused when two level numbers are filled in, while for a norm row a single
    // one is enough. The level names in the message change with the project kind.
    for (const Case& c : {Case{Budget, false, "项号、目号、节号号不能同时存在，请重新编辑。"},
                          Case{BillOfQuantities, false, "章号、节号、小节号号不能同时存在，请重新编辑。"},
                          Case{Budget, true, "本项为工程细目（定额），不能存在项号、目号、节号号，请重新编辑。"}}) {
        SCOPED_TRACE(c.want);
        NewProject(c.kind);
        const int row = AddRowBelow(1, {{RowName, "甲"}, {NormNo, c.normRow ? "1001001" : ""}});
        project::frmbjjd& d = Edit(row);
        // The text is cleaned before the check: the box holds 一 afterwards although the entry is
        // refused. The sheet cell stays empty and the editor stays open for another try.
        d.Text1(0).SetText(" 一| ");
        if (!c.normRow) d.Text1(1).SetText("1");
        ui.ExpectExactMessage(c.want);
        d.Command1_Click();
        EXPECT_EQ(ui.LastMessage()->title, "问题提示");
        EXPECT_EQ(d.Text1(0).Text(), "一");
        EXPECT_EQ(sheet.Text(row, Level1No), "");
        EXPECT_TRUE(d.Loaded());
    }
}

TEST_F(NodeEditor, TheWriteBackCleansComparesByValueAndStoresTheSwitches) {
    project::frmbjjd& h = Edit(heading);
    h.Text1(3).SetText("土方|开挖");
    // 10 and 10.00 are the same number, so the cell keeps its old text and its formula 5*2.
    // Comparing the texts would drop the formula though the quantity did not change.
    h.Text1(6).SetText("10");
    h.Text1(7).SetText(" 备|注 ");
    h.Command1_Click();
    EXPECT_FALSE(h.Loaded());
    EXPECT_EQ(sheet.Text(heading, RowName), "土方开挖");
    EXPECT_EQ(sheet.Text(heading, Quantity), "10.00");
    EXPECT_EQ(sheet.Text(heading, QuantityFormula), "5*2");
    EXPECT_EQ(sheet.Text(heading, Remark), "备注");
    EXPECT_EQ(state.identity.ProjectModified, 1);
    // Another value drops the formula; a heading without its number is left-aligned, colours kept.
    project::frmbjjd& again = Edit(heading);
    again.Text1(6).SetText("12");
    again.Text1(1).SetText("");
    again.Command1_Click();
    EXPECT_EQ(sheet.Text(heading, Quantity), "12");
    EXPECT_EQ(sheet.Text(heading, QuantityFormula), "");
    EXPECT_EQ(sheet.CellAlignment(heading, RowName), ui::AlignLeftCenter);

    // The norm row: the name after its blanks, the switches, class 0 with its rates.
    project::frmbjjd& n = Edit(norm);
    // The boxes start ticked, so one click turns the fifth switch off, giving the 0 in fifth place
    // of the record. The record is kept as cell data, and the cell's visible text stays empty.
    n.Check5.UserClicked();
    n.Combo1.UserTyped("0  不计综合费率");
    n.Command1_Click();
    EXPECT_EQ(sheet.Text(norm, RowName), "  人工挖土");
    EXPECT_EQ(sheet.CellData(norm, CombinationRecord), "222┊1┊1┊1┊1┊0┊1");
    EXPECT_EQ(sheet.Text(norm, CombinationRecord), "");
    EXPECT_EQ(sheet.Text(norm, FeeClassText), "");
    // The rates of class 0 are written with a leading blank and no zero before the point: 1.5
    // becomes " 1.5" and 0.25 becomes " .25". The class text itself is left empty for class 0.
    EXPECT_EQ(sheet.Text(norm, OtherDirectRate), " 1.5");
    EXPECT_EQ(sheet.Text(norm, SiteRate), " 0");
    EXPECT_EQ(sheet.Text(norm, IndirectRate), " .25");
    project::frmbjjd& all = Edit(norm);
    // A second click ticks the switch again. With the six on, the record is emptied, which on
    // loading means the same as six ones.
    all.Check5.UserClicked();
    all.Combo1.UserTyped("1  人工土方");
    all.Command1_Click();
    EXPECT_EQ(sheet.CellData(norm, CombinationRecord), "");
    EXPECT_EQ(sheet.Text(norm, FeeClassText), "1  人工土方");

    // A class outside 0 to 15 is refused before anything is written.
    project::frmbjjd& wrong = Edit(norm);
    wrong.Combo1.UserTyped("16 自定义");
    wrong.Text1(3).SetText("改名");
    // The write-backs above have set the flag, so it must be cleared here to show that the refused
    // entry does not set it.
    state.identity.ProjectModified = 0;
    ui.ExpectExactMessage(std::string(project::kWrongFeeClass));
    wrong.Command1_Click();
    EXPECT_EQ(sheet.Text(norm, RowName), "  人工挖土");
    EXPECT_EQ(state.identity.ProjectModified, 0);
    EXPECT_TRUE(wrong.Loaded());
}

TEST_F(NodeEditor, TheSelectedNodeTakesTheRowsText) {
    // Goes below the norm row, so the rows kept in heading and norm do not move.
    const int bare = AddRowBelow(norm, {{RowName, "说明"}});
    w.TreeView4.SetVisible(true);
    w.TreeView4.Clear();
    ui::TreeNode& node = w.TreeView4.AddNode(nullptr, ui::NodeRelation::Last, "x_", "旧");
    w.TreeView4.SetSelectedItem(&node);
    sheet.SetText(norm, Quantity, "12.50");
    sheet.SetText(norm, AdjustNote, "换");
    struct Case {
        bool full;
        int* row;
        const char* want;
    };
    // The short form is number and name. The full form adds quantity, fee class and adjustment,
    // and leaves out parts the row does not have, so the heading ends after its quantity. Trailing
    // zeros go: 10.00 becomes 10 and 12.50 becomes 12.5.
    for (const Case& c : {Case{false, &heading, "1 土方"}, Case{false, &norm, "1001001 人工挖土"},
                          Case{true, &heading, "1 土方 [数量:10m3]"},
                          Case{true, &norm, "1001001 人工挖土 [数量:12.5m3] [费率:1  人工土方] [定额调整:换]"}}) {
        SCOPED_TRACE(c.want);
        w.Menu("cdsxssj").SetChecked(c.full);
        Edit(*c.row).Command1_Click();
        EXPECT_EQ(node.Text(), c.want);
    }
    // A row without numbers: its empty numbers and the blank.
    w.Menu("cdsxssj").SetChecked(false);
    Edit(bare).Command1_Click();
    EXPECT_EQ(node.Text(), " 说明");
}

// Saves modules into the folder that the item adder lists, so a saved file can be looked up there.
// Bytes returns the contents with their stored line ends, decoded from code page 936.
class NormModuleSave : public projecttest::AdderApp {
protected:
    std::filesystem::path file;
    void SetUp() override {
        AdderApp::SetUp();
        NewProject(Budget);
        file = ModuleFolder() / base::PathFromUtf8("路基.txt");
    }
    std::string Bytes() const {
        std::ifstream in(file, std::ios::binary);
        return base::DecodeCp936(std::string(std::istreambuf_iterator<char>(in), {}));
    }
};

TEST_F(NormModuleSave, TheNormsUnderAHeadingGoIntoAModuleTheTabListsAgain) {
    const int h = AddRowBelow(1, {{Level3No, "1"}, {RowName, " 路基 "}});
    int r = h;
    // The numbers are out of order on purpose: the file must keep the order of the sheet, while
    // the adder shows them sorted.
    for (const char* no : {"1001002", "1001001", "2001001"})
        r = AddRowBelow(r, {{NormNo, no}, {RowName, "  路基,土方"}, {NormUnitSize, "1000"}, {RowUnit, "m3，"},
                            {NormLibrary, "预算"}});
    AddRowBelow(r, {{Level3No, "2"}, {RowName, "下一节"}});
    // AddRowBelow leaves the new row current, so the heading has to be made current again before
    // saving.
    sheet.SetRow(h);
    ui.QueueSaveFile(file);
    ui.ExpectExactMessage(std::string(sheet::kNormModuleSaved));
    sheet::gjlswlsmk(app);
    EXPECT_EQ(ui.LastMessage()->title, "信息提示");
    EXPECT_EQ(ui.FileDialogs()[0].fileName, "路基");
    EXPECT_EQ(ui.FileDialogs()[0].filter, "定额模块(*.txt)|*.txt|all files(*.*)|*.*");
    EXPECT_EQ(ui.FileDialogs()[0].defaultExtension, "txt");
    // A comma separates the five fields, so commas inside the name and the unit, narrow or wide,
    // are replaced by 、. The blanks before the name are dropped, and the heading numbered 2 ends
    // the list.
    EXPECT_EQ(Bytes(), "1001002,路基、土方,1000,m3、,预算\r\n1001001,路基、土方,1000,m3、,预算\r\n"
                       "2001001,路基、土方,1000,m3、,预算\r\n");

    // The item adder loaded again lists it, sorted and ticked.
    project::frmxmtj& d = Open();
    d.TreeView1.UserClickNode(&NodeNamed(d.TreeView1, "路基.txt"));
    // One head row and the three norms.
    ASSERT_EQ(d.VSFlexGrid1.Rows(), 4);
    EXPECT_EQ(d.VSFlexGrid1.Text(1, 0), "1001001");
    EXPECT_EQ(d.VSFlexGrid1.Text(3, 0), "2001001");
    EXPECT_EQ(d.VSFlexGrid1.CellChecked(3, 5), ui::CellCheck::Checked);
}

TEST_F(NormModuleSave, TheProposedNameIsTheHeadingsNameMadeAFileName) {
    // The blanks and the tab around the name go, and the slash, which cannot stand in a file name,
    // becomes a wide hyphen.
    const int h = AddRowBelow(1, {{Level3No, "1"}, {RowName, " K0/K1 路基\t"}});
    AddRowBelow(h, {{NormNo, "1001001"}, {RowName, "甲"}});
    sheet.SetRow(h);
    ui.QueueSaveFile(std::nullopt);
    sheet::gjlswlsmk(app);
    ASSERT_EQ(ui.FileDialogs().size(), 1u);
    EXPECT_EQ(ui.FileDialogs()[0].fileName, "K0－K1 路基");
    EXPECT_TRUE(ui.Messages().empty());
}

// The heading numbered 1 is followed directly by the next heading, so the norm below that one must
// not be counted as its own. The message appears and no file is made, even though a file name was
// chosen.
TEST_F(NormModuleSave, NoFileWithoutAHeadingAndItsNorms) {
    const int h = AddRowBelow(1, {{Level3No, "1"}, {RowName, "路基"}});
    const int next = AddRowBelow(h, {{Level3No, "2"}, {RowName, "下一节"}});
    const int normRow = AddRowBelow(next, {{NormNo, "1001001"}, {RowName, "甲"}});
    sheet.SetRow(h);
    ui.QueueSaveFile(file);
    ui.ExpectExactMessage(std::string(sheet::kNoNormBelow));
    sheet::gjlswlsmk(app);
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    // A norm row as the current row: the dialog, then nothing; a cancelled dialog: nothing.
    sheet.SetRow(normRow);
    ui.QueueSaveFile(file);
    sheet::gjlswlsmk(app);
    ui.QueueSaveFile(std::nullopt);
    sheet.SetRow(h);
    sheet::gjlswlsmk(app);
    EXPECT_FALSE(std::filesystem::exists(file));
    // The count still includes the message from the first attempt, so the other two attempts ended
    // without one.
    EXPECT_EQ(ui.Messages().size(), 1u);
}

}  // namespace

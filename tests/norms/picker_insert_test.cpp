// The norm picker's chosen list and its buttons: norms chosen and removed, added below the current
// row with the cells and looks of a norm row, the quantity taken over from the item above, the tree
// form's nodes, replacing the norm of a row, and what a project file and the next calculation make
// of the new rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/paths.h"
#include "calc/project_calculation.h"
#include "core/frmzhuct.h"
#include "core/project_file.h"
#include "core/sheet_layout.h"
#include "norms/frmgcxm.h"
#include "picker_fixture.h"
#include "sheet/tree_form.h"
#include "ui/toolbar.h"
#include "ui/tree_view.h"

namespace normstest {
namespace {

using namespace core;
using Lines = std::vector<std::string>;

// Norms pass through two stages here: a double-click in List2 puts a line into List3, and Command1
// turns the lines of List3 into sheet rows below the current row. Command2 skips List3 and writes
// the selected List2 line over the current row. The tests and the picker share the sheet, the
// hand-over mode and the modified flag in state, so a test usually starts a project, lays out its
// rows, sets the current row and only then presses a button. The last test carries the new rows on
// through saving, reading back and calculating.
constexpr const char* kSteel = "4064001,钢筋 光圆及带肋,1,t";
constexpr const char* kConcrete = "4037005,灌注桩混凝土 C25,10,m3";

class PickerInsert : public PickerApp {
protected:
    // The picker in add mode with the norms of the budget book's bridge chapter double-clicked in
    // order (each a prefix of a List2 line of its section).
    norms::frmgcxm& ChooseBridgeNorms(const std::vector<std::pair<std::string, std::string>>& sectionAndNorm) {
        // Modes 1 and 2 ignore a double-click on a norm, so the mode must be 0 before anything is
        // chosen. Picker() returns the same form throughout a test, so a second call here goes on
        // with the book already selected.
        state.handOver.NormPickerMode = 0;
        norms::frmgcxm& p = Picker();
        PickChapter(p, "第4章  桥涵工程");
        for (const auto& [section, norm] : sectionAndNorm) {
            PickSection(p, section);
            ChooseNorm(p, norm);
        }
        return p;
    }
    // The link is switched by the text of a status bar panel, so the exact wording matters.
    void SetQuantityLink(bool on) { w.StatusBar1.Panel(6).SetText(on ? "相关" : "不相关"); }
    std::string Cell(int row, int col) const { return sheet.Text(row, col); }
};

TEST_F(PickerInsert, ChosenNormsBecomeRowsBelowTheCurrentRowInListOrder) {
    NewProject(Budget);
    // AddRowBelow moves the selection while it inserts, so the current row is set again
    // afterwards; it decides where the picker puts its rows.
    const int heading = AddRowBelow(1, {{Level2No, "1"}, {RowName, "桥梁工程"}});
    const int rowsBefore = sheet.Rows();
    sheet.SetRow(heading);
    norms::frmgcxm& p =
        ChooseBridgeNorms({{"4064000", "4064001"}, {"4037000", "4037005"}, {"4064000", "4064001"}});
    EXPECT_TRUE(p.Command1.Enabled());
    // An entry is the catalogue line plus the book's short name. "4037005,灌注桩混凝土 C25,10,m3,预算"
    // later fills NormNo 4037005, NormUnitSize 10, RowUnit m3 and NormLibrary 预算, with two blanks
    // put before the name. A norm chosen twice stays twice.
    EXPECT_EQ(Items(p.List3), (Lines{std::string(kSteel) + ",预算", std::string(kConcrete) + ",预算",
                                     std::string(kSteel) + ",预算"}));
    // Set to 1 beforehand so that the 0 checked below can only come from the insertion, which
    // makes the collected resources out of date.
    state.totals.ResourcesCollected = 1;
    p.Command1.UserClicked();

    ASSERT_EQ(sheet.Rows(), rowsBefore + 3);
    const Lines codes = {Cell(heading + 1, NormNo), Cell(heading + 2, NormNo), Cell(heading + 3, NormNo)};
    EXPECT_EQ(codes, (Lines{"4064001", "4037005", "4064001"}));
    const int t = heading + 2;
    EXPECT_EQ(Cell(t, RowName), "  灌注桩混凝土 C25");
    EXPECT_EQ(Cell(t, RowUnit), "m3");
    EXPECT_EQ(Cell(t, NormUnitSize), "10");
    EXPECT_EQ(Cell(t, NormLibrary), "预算");
    // Whatever else a norm row has must start empty, the quantity included while nothing is taken
    // over. A column the picker newly fills has to join this list of exceptions.
    for (int col = 0; col < SheetColumnCount; ++col) {
        if (col == RowName || col == NormNo || col == RowUnit || col == NormUnitSize || col == NormLibrary ||
            col == SerialNo || col == RowId)
            continue;
        SCOPED_TRACE(col);
        EXPECT_EQ(Cell(t, col), "");
    }
    EXPECT_FALSE(Cell(t, RowId).empty());
    EXPECT_EQ(sheet.CellAlignment(t, RowName), static_cast<ui::Alignment>(state.display.Level4Align));
    for (int col : {int(RowName), int(Quantity), int(Remark)})
        EXPECT_EQ(sheet.CellForeColor(t, col), static_cast<ui::Colour>(state.display.Level4Color)) << col;
    // The current row ends on the last norm added, so a further addition would continue below it.
    EXPECT_EQ(sheet.Row(), heading + 3);
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_EQ(state.totals.ResourcesCollected, 0);
    EXPECT_EQ(p.List3.ListCount(), 0);
    EXPECT_FALSE(p.Visible());
    EXPECT_TRUE(p.Loaded());
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PickerInsert, QuantityIsTakenFromTheItemAboveWhenLinked) {
    struct Case {
        bool linked;
        std::string unit, quantity;
        bool belowANorm;  // the current row is a norm row under the item
        std::string steel, concrete;
    };
    // A norm measured in t under an item in kg gets a thousandth of the quantity: 2500 becomes
    // 2.5. The concrete norm, in m3, takes 2500 unchanged, and its unit size of 10 does not divide
    // it. An item quantity of 0 leaves the cell empty instead of writing 0.
    const std::vector<Case> cases = {
        {true, "kg", "2500", false, "2.5", "2500"},
        {true, "KG", "2500", false, "2500", "2500"},  // only "kg" exactly converts
        {true, "t", "2500", false, "2500", "2500"},
        {true, "kg", "2500", true, "2.5", "2500"},
        {true, "kg", "0", false, "", ""},
        {false, "kg", "2500", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit + " " + c.quantity + (c.linked ? " 相关" : " 不相关") + (c.belowANorm ? " below" : ""));
        NewProject(Budget);
        SetQuantityLink(c.linked);
        // The blank before the unit is deliberate: " kg" must still count as kg.
        int current = AddRowBelow(1, {{Level3No, "1"}, {RowName, "钢筋"}, {RowUnit, " " + c.unit}, {Quantity, c.quantity}});
        // This norm row has no quantity of its own, so the expected 2.5 and 2500 show that the
        // search goes past it up to the item.
        if (c.belowANorm) current = AddRowBelow(current, {{NormNo, "4064002"}, {RowName, "  后张法预应力钢绞线"}});
        sheet.SetRow(current);
        ChooseBridgeNorms({{"4064000", "4064001"}, {"4037000", "4037005"}}).Command1_Click();
        EXPECT_EQ(Cell(current + 1, Quantity), c.steel);
        EXPECT_EQ(Cell(current + 2, Quantity), c.concrete);
        EXPECT_EQ(Cell(current + 1, FeeClassText), "");  // the quantity only
    }
    // Without a heading row above the current row there is no quantity to take.
    NewProject(Budget);
    // The last case switched the link off; it has to be on here, or the empty quantity would prove
    // nothing.
    SetQuantityLink(true);
    sheet.SetRow(1);
    ChooseBridgeNorms({{"4064000", "4064001"}}).Command1_Click();
    EXPECT_EQ(Cell(2, NormNo), "4064001");
    EXPECT_EQ(Cell(2, Quantity), "");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PickerInsert, UnitPriceRowWarnsThenTakesTheNorms) {
    NewProject(Budget);
    const int row = AddRowBelow(1, {{Level2No, "1"}, {RowName, "单价项目"}, {AdjustState, "DJ"}});
    sheet.SetRow(row);
    norms::frmgcxm& p = ChooseBridgeNorms({{"4064000", "4064001"}});
    // The message comes up during the press, so it has to be announced first. It only informs: the
    // norm is added all the same.
    ui.ExpectExactMessage("本项目设置为单价乘数量，\r\n \r\n添加的工程细目将不参加计算。");
    p.Command1_Click();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_EQ(Cell(row + 1, NormNo), "4064001");
}

TEST_F(PickerInsert, FreeTableKeepsAnEmptyLastRow) {
    NewProject(FreeTableStyle);
    const int last = sheet.Rows() - 1;
    sheet.SetRow(last);
    ChooseBridgeNorms({{"4064000", "4064001"}, {"4037000", "4037005"}}).Command1_Click();
    // Three rows come in for two norms. With last = 1 the sheet grows from 2 rows to 5: rows 2 and
    // 3 hold the norms, row 4 stays empty, and the current row stops at 3, not on the empty one.
    ASSERT_EQ(sheet.Rows(), last + 4);
    EXPECT_EQ(Cell(last + 1, NormNo), "4064001");
    EXPECT_EQ(Cell(last + 2, NormNo), "4037005");
    EXPECT_EQ(Cell(last + 3, NormNo), "");
    EXPECT_EQ(Cell(last + 3, RowName), "");
    EXPECT_EQ(sheet.Row(), last + 2);
}

TEST_F(PickerInsert, AFailurePartWayKeepsTheRowsAndAsksToSaveThem) {
    NewProject(FreeTableStyle);
    sheet.SetRow(sheet.Rows() - 1);
    norms::frmgcxm& p = ChooseBridgeNorms({{"4064000", "4064001"}});
    // Shown explicitly, because Picker() only loads the form and the check that a failure leaves
    // the window open needs it visible.
    p.Show();
    // The tree form shown without a selected node: the node of the first row cannot be placed.
    w.TreeView4.SetVisible(true);
    w.TreeView4.SetSelectedItem(nullptr);
    const int rowsBefore = sheet.Rows();
    ui.ExpectExactMessage("在将选定的定额号添加到表格时出错\r\n请在表格中插入足够的行");
    p.Command1_Click();
    // Nothing is rolled back: the rows already inserted stay, so the project counts as modified.
    // The batch flag must still return to 0 on this path, and List3 keeps its entry because the
    // insertion did not finish.
    EXPECT_EQ(sheet.Rows(), rowsBefore + 2);  // the free table's spare row and the norm's row stay
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_EQ(state.handOver.TreeBatchActive, 0);
    EXPECT_TRUE(p.Visible());
    EXPECT_EQ(p.List3.ListCount(), 1);
}

TEST_F(PickerInsert, TreeFormGetsANodePerNorm) {
    NewProject(Budget);
    const int item = AddRowBelow(1, {{Level1No, "一"}, {RowName, "桥梁工程"}});
    sheet::cdszbghh_Click(app);
    // The command toggles the view. If the tree was already showing, the first click hid it and
    // this one brings it back.
    if (!w.TreeView4.Visible()) sheet::cdszbghh_Click(app);
    ASSERT_TRUE(w.TreeView4.Visible());
    ui::TreeView& tree = w.TreeView4;
    ui::TreeNode& itemNode = tree.Node(sheet::TreeNodeKey(sheet, item));
    // The sheet's current row places the new rows and the tree's selected node places the new
    // nodes, so both must point at the same item before the press.
    tree.SetSelectedItem(&itemNode);
    sheet.SetRow(item);
    ChooseBridgeNorms({{"4064000", "4064001"}, {"4037000", "4037005"}}).Command1_Click();
    ASSERT_EQ(itemNode.Children(), 2);
    // The node text is the norm number, one blank and the name without the two blanks that indent
    // it in the sheet.
    EXPECT_EQ(itemNode.Child()->Text(), "4064001 钢筋 光圆及带肋");
    EXPECT_EQ(itemNode.Child()->Key(), sheet::TreeNodeKey(sheet, item + 1));
    EXPECT_EQ(itemNode.Child()->ImageKey(), "13");
    EXPECT_EQ(itemNode.Child()->SelectedImageKey(), "14");
    EXPECT_EQ(itemNode.LastChild()->Text(), "4037005 灌注桩混凝土 C25");
    EXPECT_TRUE(itemNode.Expanded());
    EXPECT_EQ(state.handOver.TreeBatchActive, 0);

    // With a norm node selected the new nodes follow it, the last one selected.
    ui::TreeNode& first = *itemNode.Child();
    tree.SetSelectedItem(&first);
    // The first insertion left the current row on the concrete norm at item + 2. Moved back to
    // item + 1, the new norms land at item + 2 and item + 3 and push the concrete down to item +
    // 4, the same order as the nodes.
    sheet.SetRow(item + 1);
    ChooseBridgeNorms({{"4076000", "4076001"}, {"4104000", "4104006"}}).Command1_Click();
    Lines texts;
    for (ui::TreeNode* node : itemNode.ChildList()) texts.push_back(node->Text());
    EXPECT_EQ(texts, (Lines{"4064001 钢筋 光圆及带肋", "4076001 预制空心板 C40", "4104006 涵管基础 C20",
                            "4037005 灌注桩混凝土 C25"}));
    EXPECT_EQ(tree.SelectedItem()->Text(), "4104006 涵管基础 C20");
    EXPECT_EQ(Cell(item + 2, NormNo), "4076001");
    EXPECT_EQ(Cell(item + 3, NormNo), "4104006");
}

TEST_F(PickerInsert, ReplaceWritesTheNewNormAndKeepsQuantityClassAndRates) {
    NewProject(Budget);
    const int row = AddRowBelow(1, {{NormNo, "1001001"}, {RowName, "  人工挖运普通土 第一个20m"}, {RowUnit, "m3"},
                                    {Quantity, "12"}, {FeeClassText, "3"}, {AdjustState, "1"},
                                    {NormLibrary, "预算"}, {OtherDirectRate, "1.5"}, {SiteRate, "2"},
                                    {IndirectRate, "3"}, {NormUnitSize, "1000"}, {AdjustNote, "调整"},
                                    {QuantityFormula, "3*4"}, {SubstitutionRecord, "s"}, {CombinationRecord, "c"},
                                    {NormDataRecord, "1001001,1,181.1,999,8910,-1"}, {PriceRecord, "p"},
                                    {Remark, "备注"}});
    // Replacing must keep the row's identity, so its id is noted before the picker runs.
    const std::string id = Cell(row, RowId);
    sheet.SetRow(row);
    OpenPicker(2, [&](norms::frmgcxm& p) {
        PickBook(p, "概算定额");
        PickSection(p, "1019000");
        // A single click is enough, since Command2 takes the line selected in List2; in this mode
        // a double-click would choose nothing.
        ClickNorm(p, "1019003");
        p.Command2.UserClicked();
    });
    EXPECT_EQ(Cell(row, NormNo), "1019003");
    EXPECT_EQ(Cell(row, RowName), "  喷射混凝土防护 厚度8cm");
    EXPECT_EQ(Cell(row, RowUnit), "m2");
    EXPECT_EQ(Cell(row, NormUnitSize), "1000");
    EXPECT_EQ(Cell(row, NormLibrary), "概算");
    // These cells described the old norm. NormDataRecord, for one, begins with its number 1001001,
    // so keeping it would leave the row contradicting its new NormNo.
    for (int col : {int(AdjustState), int(AdjustNote), int(SubstitutionRecord), int(CombinationRecord),
                    int(NormDataRecord), int(PriceRecord)})
        EXPECT_EQ(Cell(row, col), "") << col;
    const Lines kept = {Cell(row, Quantity), Cell(row, FeeClassText), Cell(row, OtherDirectRate), Cell(row, SiteRate),
                        Cell(row, IndirectRate), Cell(row, QuantityFormula), Cell(row, Remark), Cell(row, RowId)};
    EXPECT_EQ(kept, (Lines{"12", "3", "1.5", "2", "3", "3*4", "备注", id}));
    EXPECT_EQ(state.identity.ProjectModified, 1);

    // 选定 on a section heading, or with a book box text that names no book, keeps the row as it is
    // (the tag stays); the window closes either way.
    state.identity.ProjectModified = 0;
    OpenPicker(2, [&](norms::frmgcxm& p) {
        // A heading line has a number and a name but no unit size or unit.
        p.List2.AddItem("1019000,路基防护工程");
        p.List2.UserClickItem(p.List2.ListCount() - 1);
        p.Command2.UserClicked();
        EXPECT_FALSE(p.Visible());
    });
    EXPECT_EQ(Cell(row, NormNo), "1019003");
    EXPECT_EQ(state.identity.ProjectModified, 0);
    OpenPicker(2, [&](norms::frmgcxm& p) {
        p.Combo1.UserTyped("自编定额");
        p.List2.UserClickItem(0);
        p.Command2.UserClicked();
    });
    EXPECT_EQ(Cell(row, NormNo), "1019003");
    EXPECT_EQ(Cell(row, NormLibrary), "概算");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PickerInsert, ChoosingAndRemovingFollowTheModeAndTheSelection) {
    NewProject(Budget);
    // With no norms given, this only sets add mode and opens the bridge chapter.
    norms::frmgcxm& p = ChooseBridgeNorms({});
    PickSection(p, "4064000");
    int enter = ui::key::Return;
    p.List2.UserClickItem(0);
    p.List2.UserKeyDown(enter, 0);
    p.List2.UserClickItem(1);
    // Enter and the right button choose just as a double-click does. The pointer is given as 0, 0,
    // yet the second line is added, so the selection decides and not the position.
    p.List2.UserMouseUp(ui::RightButton, 0, 0, 0);
    EXPECT_EQ(Items(p.List3), (Lines{"4064001,钢筋 光圆及带肋,1,t,预算", "4064002,后张法预应力钢绞线,1,t,预算"}));
    // A right click removes the selected entry, wherever the pointer is.
    p.List3.UserClickItem(0);
    p.List3.UserMouseUp(ui::RightButton, 0, 0, 0);
    EXPECT_EQ(Items(p.List3), (Lines{"4064002,后张法预应力钢绞线,1,t,预算"}));
    p.List3.UserDblClickItem(0);
    EXPECT_EQ(p.List3.ListCount(), 0);
    EXPECT_FALSE(p.Command1.Enabled());
    // Browse and replace modes choose nothing.
    for (std::int16_t mode : {1, 2}) {
        // The mode is read at each double-click, not kept from loading, so changing it under an
        // open picker takes effect at once.
        state.handOver.NormPickerMode = mode;
        p.List2.UserDblClickItem(0);
        EXPECT_EQ(p.List3.ListCount(), 0);
    }
    // A book box text that names no book enables 确定 but adds nothing; 确定 then adds no row.
    state.handOver.NormPickerMode = 0;
    p.Combo1.UserTyped("自编定额");
    p.List2.UserDblClickItem(0);
    EXPECT_TRUE(p.Command1.Enabled());
    EXPECT_EQ(p.List3.ListCount(), 0);
    const int rows = sheet.Rows();
    p.Command1_Click();
    EXPECT_EQ(sheet.Rows(), rows);
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_FALSE(p.Visible());
}

TEST_F(PickerInsert, InsertedRowsRoundTripThroughAProjectFileAndTheCalculationFillsTheirRecords) {
    NewProject(Budget);
    SetQuantityLink(true);
    const int heading = AddRowBelow(1, {{Level2No, "1"}, {RowName, "桥梁工程"}, {RowUnit, "kg"}, {Quantity, "2500"}});
    sheet.SetRow(heading);
    ChooseBridgeNorms({{"4064000", "4064001"}, {"4037000", "4037005"}}).Command1_Click();
    const auto rowCells = [&](int row) {
        Lines cells;
        for (int col = 0; col < SheetColumnCount; ++col) cells.push_back(Cell(row, col));
        return cells;
    };
    // Taken before saving, as the reference for the rows read back, in every column.
    const Lines steel = rowCells(heading + 1);
    const Lines concrete = rowCells(heading + 2);

    const std::filesystem::path file = folder.Path() / base::PathFromUtf8("项目文件夹") / "picker.ggy";
    // The reader below is given no path, so the project's path has to be in state before it runs.
    state.identity.ProjectFilePath = base::NativePath(file);
    core::Subbcwjsj(app, file);
    ASSERT_TRUE(ui.Messages().empty());
    // The sheet is emptied first, so that matching rows afterwards can only have come from the
    // file.
    sheet.SetRows(2);
    sheet.Clear();
    ASSERT_EQ(core::Qddkwj(app), core::ReadOutcome::Completed);
    core::Qdsbgsz(app);
    ui.ClearMessages();
    ASSERT_EQ(rowCells(heading + 1), steel);
    ASSERT_EQ(rowCells(heading + 2), concrete);

    // The fixture binds only sheet editing and the norm catalogue; the calculation needs its own
    // commands bound before it runs.
    calc::BindCalculationCommands(app);
    ui.ExpectMessage("未输入预算单价", ui::MsgAnswer::Yes);
    calc::Gcxmjs(app);
    ui.ClearMessages();
    // This record was empty when the row was inserted; the calculation fills it, beginning with
    // the row's norm number.
    EXPECT_EQ(Cell(heading + 1, NormDataRecord).rfind("4064001,", 0), 0u) << Cell(heading + 1, NormDataRecord);
    EXPECT_EQ(Cell(heading + 2, NormDataRecord).rfind("4037005,", 0), 0u) << Cell(heading + 2, NormDataRecord);
    EXPECT_NE(Cell(heading + 1, ConstructionCost), "");
}

}  // namespace
}  // namespace normstest

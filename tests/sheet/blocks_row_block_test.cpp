#include <set>
#include <string>

#include "blocks_fixture.h"
#include "core/commands.h"
#include "core/mod_pub_var.h"
#include "sheet/row_block_copy.h"
#include "sheet/undo_ring.h"
#include "ui/menu.h"

namespace blockstest {
namespace {

using core::Command;

constexpr const char* kPresetMessage = "选定的行中有本程序预设的行，不能进行块复制；\r\n请重新选定。";

class RowBlocks : public BlocksApp {
protected:
    // A budget below the part-one heading: 2 heading 一 (id 51), 3..5 norms a, b, c (52..54; a with
    // a note, a fee switch, bold and red, a remark and a quantity formula naming b), 6 heading 二
    // (55), 7 norm d (56).
    void Budget() {
        NewProject(core::Budget);
        AddRow(1, {{Level1No, "一"}, {RowName, "临时工程"}});
        AddRow(2, {{NormNo, "1001001"}, {RowName, "  a"}, {RowUnit, "m3"}, {Quantity, "106"},
                   {core::QuantityFormula, "[53,6]*2: 2位"}, {Remark, "备注"}});
        AddRow(3, {{NormNo, "1001002"}, {RowName, "  b"}, {Quantity, "53"}});
        AddRow(4, {{NormNo, "1001003"}, {RowName, "c"}});
        AddRow(5, {{Level1No, "二"}, {RowName, "路基工程"}});
        AddRow(6, {{NormNo, "1001004"}, {RowName, "  d"}});
        sheet.SetCellData({3, Quantity}, "按设计图计");
        sheet.SetCellData({3, core::CombinationRecord}, "1,0,1");
        sheet.SetCellFontBold({3, RowName}, true);
        sheet.SetCellForeColor({3, 0, 3, core::SheetColumnCount - 1}, ui::colour::Red);
    }
    void CopyRows(int first, int last) {
        sheet.Select(first, RowName, last, RowName);
        Run(Command::Subhkfuz);
    }
};

TEST_F(RowBlocks, StoredLineIsTheTwentySixTextsEachFollowedByABar) {
    Budget();
    const std::string line = sheet::StoredRowLine(sheet, 3);
    EXPECT_EQ(line, "|||  a|1001001|m3|106||3|52|" + std::string(10, '|') + "[53,6]*2: 2位|||||备注|");
    // A bar inside a text would shift the later fields: it is left out.
    sheet.SetText(4, RowUnit, "m|3");
    EXPECT_EQ(sheet::StoredRowLine(sheet, 4).substr(0, 22), "|||  b|1001002|m3|53||");
}

TEST_F(RowBlocks, CopyInsertThreeTimesAndCutWithUndo) {
    Budget();
    CopyRows(5, 3);  // dragged upward
    ASSERT_EQ(BlockStore().ListCount(), 3);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(state.identity.ProjectModified, 0);
    EXPECT_EQ(sheet.Row(), 5);

    // Three times below heading 二: each insertion goes below the last row of the one before.
    sheet.Select(6, RowUnit);
    state.handOver.UndoRing(1) = "5|x";
    for (int i = 0; i < 3; ++i) Run(Command::Subhknt);
    EXPECT_EQ(Names(6, 16), "路基工程/,  a/1001001,  b/1001002,  c/1001003,  a/1001001,  b/1001002,  c/1001003,"
                            "  a/1001001,  b/1001002,  c/1001003,  d/1001004");
    EXPECT_EQ(Ids(7, 15), "57,58,59,60,61,62,63,64,65");
    EXPECT_EQ(sheet.Row(), 15);
    EXPECT_EQ(sheet.Col(), RowUnit);
    EXPECT_EQ(state.identity.CurrentRow, 15);
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_EQ(state.totals.ResourcesCollected, 0);
    EXPECT_EQ(state.handOver.UndoRing(1), "");
    EXPECT_FALSE(w.Menu("cdchex").Enabled());
    for (int row : {7, 10, 13}) {
        SCOPED_TRACE(row);
        // Texts as they stood, the formula still naming the source row 53; no note, no fee switch,
        // no bold; the colour and indent of a norm row.
        EXPECT_EQ(Texts(row), Texts(3));
        EXPECT_EQ(sheet.Text(row, core::QuantityFormula), "[53,6]*2: 2位");
        EXPECT_EQ(sheet.CellData(row, Quantity), "");
        EXPECT_EQ(sheet.CellData(row, core::CombinationRecord), "");
        EXPECT_FALSE(sheet.CellFontBold(row, RowName));
        EXPECT_EQ(sheet.CellForeColor(row, core::Quantity), static_cast<ui::Colour>(state.display.Level4Color));
        EXPECT_EQ(sheet.Text(row + 2, RowName), "  c");
        EXPECT_EQ(sheet.Text(row, core::SerialNo), std::to_string(row));
    }
    EXPECT_EQ(sheet.RowHeight(9), state.identity.DataRowHeight);

    // Cut the source block: its rows go into the undo ring and come back with their ids.
    const std::string before = Ids(1, sheet.Rows() - 1);
    const std::string source = Texts(3);
    state.identity.ProjectModified = 0;
    CopyRows(3, 5);
    sheet.Select(5, RowName, 3, RowName);  // the cut works from the top whichever way it was dragged
    Run(Command::CutRowBlock);
    EXPECT_EQ(BlockStore().ListCount(), 3);
    EXPECT_EQ(Names(2, 4), "临时工程/,路基工程/,  a/1001001");
    EXPECT_EQ(Ids(2, 3), "51,55");
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_EQ(state.totals.ResourcesCollected, 0);
    EXPECT_TRUE(w.Menu("cdchex").Enabled());
    for (int i = 0; i < 3; ++i) sheet::Subchex(app);
    EXPECT_EQ(Ids(1, sheet.Rows() - 1), before);
    EXPECT_EQ(Texts(3), source);
    // Undo keeps texts; the note and the fee switch stay lost with the cut row.
    EXPECT_EQ(sheet.CellData(3, Quantity), "");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(RowBlocks, PresetRowsStopTheCopy) {
    Budget();
    // Third row preset: the two rows above it are stored, and an insertion inserts exactly those.
    ui.ExpectExactMessage(kPresetMessage);
    CopyRows(5, 8);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, kPresetMessage);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(BlockStore().ListCount(), 3);  // rows 5, 6, 7; row 8 is the first closing row
    ui.ClearMessages();
    ui.ExpectExactMessage(kPresetMessage);
    CopyRows(6, 8);
    EXPECT_EQ(BlockStore().ListCount(), 2);
    ui.ClearMessages();
    const int rows = sheet.Rows();
    sheet.Select(2, RowName);
    Run(Command::Subhknt);
    EXPECT_EQ(sheet.Rows(), rows + 2);
    EXPECT_EQ(Names(3, 4), "路基工程/,  d/1001004");
    // A cut stopped at the preset row deletes only the rows it stored.
    ui.ExpectExactMessage(kPresetMessage);
    CopyRows(8, 11);  // rows 8, 9 user rows, 10 closing row
    EXPECT_EQ(BlockStore().ListCount(), 2);
    ui.ClearMessages();
    const std::string closing = Ids(10, sheet.Rows() - 1);
    sheet.Select(8, RowName, 11, RowName);
    ui.ExpectExactMessage(kPresetMessage);
    Run(Command::CutRowBlock);
    EXPECT_EQ(Ids(8, sheet.Rows() - 1), closing);
    // First row preset: the store stays empty, and the insertion then does nothing.
    ui.ExpectExactMessage(kPresetMessage);
    CopyRows(1, 3);
    EXPECT_EQ(BlockStore().ListCount(), 0);
    const int now = sheet.Rows();
    state.identity.ProjectModified = 0;
    Run(Command::Subhknt);
    EXPECT_EQ(sheet.Rows(), now);
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(RowBlocks, TreeFormRefusesCopyInsertAndCut) {
    Budget();
    CopyRows(3, 4);
    w.TreeView4.SetVisible(true);
    const int rows = sheet.Rows();
    struct Case {
        Command command;
        const char* message;
    } cases[] = {
        {Command::Subhkfuz, "请转换到表格状态下进行行块复制。"},
        {Command::Subhknt, "请转换到表格状态下进行项目节粘贴。"},
        {Command::CutRowBlock, "请转换到表格状态下进行行块剪切。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ui.ClearMessages();
        ui.ExpectExactMessage(c.message);
        Run(c.command);
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].text, c.message);
        EXPECT_EQ(ui.Messages()[0].title, "信息提示");
        EXPECT_EQ(BlockStore().ListCount(), 2);
        EXPECT_EQ(sheet.Rows(), rows);
    }
}

TEST_F(RowBlocks, StartRowsByProjectKind) {
    struct Case {
        std::int16_t kind;
        int row;  // of the new sheet
        const char* message;  // "" accepted
    } cases[] = {
        {core::Budget, 1, ""},
        {core::Budget, 2, "选定行不是项目节，不能进行项目节的粘贴。"},
        {core::Budget, 32, "选定行不是项目节，不能进行项目节的粘贴。"},
        {core::FeasibilityEstimate, 31, "选定行不是项目节，不能进行项目节的粘贴。"},
        {core::BillOfQuantities, 1, ""},  // chapter row, id 31
        {core::BillOfQuantities, 8, "选定行不是章节或小节，不能进行项目节的粘贴。"},
        {core::BillOfQuantities, 16, "选定行不是章节或小节，不能进行项目节的粘贴。"},
        {core::FreeTableStyle, 3, ""},
    };
    BlockStore().Clear();
    BlockStore().AddItem(Line({{Level3No, "1"}, {RowName, "x"}, {RowId, "52"}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " row " + std::to_string(c.row));
        NewProject(c.kind);
        const int rows = sheet.Rows();
        const std::string id = Id(c.row);
        if (sheet.Text(c.row, RowName).empty()) sheet.SetText(c.row, RowName, "起");
        sheet.Select(c.row, RowName);
        if (*c.message != 0) ui.ExpectExactMessage(c.message);
        Run(Command::Subhknt);
        if (*c.message == 0) {
            EXPECT_TRUE(ui.Messages().empty());
            EXPECT_EQ(sheet.Rows(), rows + 1);
            EXPECT_EQ(sheet.Text(c.row + 1, RowName), "x");
            EXPECT_NE(Id(c.row + 1), "52");
            EXPECT_EQ(Id(c.row), id);
            continue;
        }
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].text, c.message);
        EXPECT_EQ(ui.Messages()[0].title, "问题提示");
        EXPECT_EQ(sheet.Rows(), rows);
        EXPECT_EQ(state.identity.ProjectModified, 0);
    }
}

TEST_F(RowBlocks, NamelessRowsAreFilledInPlace) {
    NewProject(core::Budget);
    const int empty = AddRow(1, {{Remark, "留"}});
    BlockStore().Clear();
    BlockStore().AddItem(Line({{RowName, "p"}, {RowId, "1"}}));
    BlockStore().AddItem(Line({{Level2No, "2"}, {RowId, "2"}, {Remark, "新"}}));
    BlockStore().AddItem(Line({{RowName, "q"}, {RowId, "3"}, {Remark, "r"}}));
    sheet.Select(empty, RowName);
    Run(Command::Subhknt);
    // p fills the nameless current row (its remark kept); the nameless second line leaves its row
    // nameless, so q goes into that same row over its texts; the rows inserted for p and for q
    // stay empty below.
    EXPECT_EQ(Names(2, 5), "p/,q/,/,/");
    EXPECT_EQ(sheet.Text(2, Remark), "留");
    EXPECT_EQ(sheet.Text(3, Level2No), "");
    EXPECT_EQ(sheet.Text(3, Remark), "r");
    EXPECT_EQ(Ids(2, 5), "51,53,54,52");
    EXPECT_EQ(sheet.Row(), 3);
    EXPECT_EQ(Id(6), "2");
}

TEST_F(RowBlocks, FreeTableKeepsItsEmptyLastRow) {
    NewProject(core::FreeTableStyle);
    const int last = sheet.Rows() - 1;
    sheet.SetText(last, RowName, "尾");
    BlockStore().Clear();
    for (const char* name : {"x", "y"}) BlockStore().AddItem(Line({{RowName, name}}));
    sheet.Select(last, RowName);
    Run(Command::Subhknt);
    EXPECT_EQ(Names(last, sheet.Rows() - 1), "尾/,x/,y/,/");
    EXPECT_EQ(sheet.Rows(), last + 4);
}

TEST_F(RowBlocks, BillsPassOverLinesOfTheLowIds) {
    NewProject(core::BillOfQuantities);
    BlockStore().Clear();
    for (const auto& [name, id] : {std::pair{"a", "3"}, {"b", "4"}, {"c", "51"}, {"d", "2"}})
        BlockStore().AddItem(Line({{RowName, name}, {RowId, id}}));
    sheet.Select(1, RowName);
    Run(Command::Subhknt);
    // a is passed over and b takes its row whatever its id; c goes in; d is passed over with no line
    // after it, so its row stays empty.
    EXPECT_EQ(Names(2, 4), "b/,c/,/");
    EXPECT_EQ(sheet.Row(), 3);
}

TEST_F(RowBlocks, AStoreOutlivesTheProject) {
    Budget();
    CopyRows(3, 4);
    NewProject(core::Estimate);
    sheet.Select(1, RowName);
    Run(Command::Subhknt);
    EXPECT_EQ(Names(2, 3), "  a/1001001,  b/1001002");
    EXPECT_EQ(Ids(2, 3), "51,52");
}

TEST_F(RowBlocks, ARowThatCannotBeInsertedStopsWithoutAHalfFilledRow) {
    Budget();
    CopyRows(3, 5);
    sheet.SetText(7, RowId, "32766");  // room for one more identifier
    sheet.Select(6, RowName);
    const int rows = sheet.Rows();
    ui.ExpectExactMessage(std::string(sheet::kBlockInsertFailed));
    Run(Command::Subhknt);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_EQ(sheet.Rows(), rows + 1);
    EXPECT_EQ(Names(7, 8), "  a/1001001,  d/1001004");
    EXPECT_EQ(Id(7), "32767");
}

TEST_F(RowBlocks, ProjectProposalsInsertNothing) {
    NewProject(core::ProjectProposal);
    BlockStore().Clear();
    BlockStore().AddItem(Line({{RowName, "x"}}));
    sheet.Select(1, RowName);
    const int rows = sheet.Rows();
    Run(Command::Subhknt);
    EXPECT_EQ(sheet.Rows(), rows);
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
}  // namespace blockstest

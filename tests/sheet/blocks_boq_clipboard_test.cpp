#include <string>
#include <vector>

#include "blocks_fixture.h"
#include "core/commands.h"
#include "sheet/boq_clipboard_rows.h"
#include "ui/menu.h"

namespace blockstest {
namespace {

using core::Command;
using Strings = std::vector<std::string>;

TEST(BoqClipboardText, LinesEndAtCrLfAndAtTheFirstEmptyOne) {
    struct Case {
        const char* text;
        Strings lines;
    } cases[] = {
        {"a\r\nb\r\nc", {"a", "b"}},              // text after the last CR LF is not read
        {"a", {}},
        {"a\r\n \r\nb\r\n", {"a"}},               // a blank line cuts the text short
        {"  a b \r\n\t\t\t\r\n", {"a b", "\t\t\t"}},  // blanks trimmed, tabs kept
        {"a\nb\r\n", {"a\nb"}},                   // only CR LF together ends a line
        {"\r\na\r\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(sheet::BoqClipboardLines(c.text), c.lines);
    }
}

TEST(BoqClipboardText, TheSeparatorIsChosenPerLine) {
    struct Case {
        const char* line;
        Strings fields;
    } cases[] = {
        {"203-1\t挖土方\tm3\t1200.5", {"203-1", "挖土方", "m3", "1200.5"}},
        {"-a,路堤填方,m3,300", {"-a", "路堤填方", "m3", "300"}},
        {"-a，路堤填方，m3，300", {"-a", "路堤填方", "m3", "300"}},
        {"1\t挖,填\tm3\t1,234.5", {"1", "挖,填", "m3", "1,234.5"}},  // a tab wins over commas
        {"a,b，c", {"a", "b，c"}},                                     // a comma over full-width ones
        {"挖土方", {"挖土方"}},
        {"\t\t\t", {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(sheet::BoqLineFields(c.line), c.fields);
    }
}

class BillRows : public BlocksApp {
protected:
    // A bill of quantities with the user row 101-1 保险费 below the first chapter (id 51, row 2).
    void Bill() {
        NewProject(core::BillOfQuantities);
        AddRow(1, {{Level2No, "101-1"}, {RowName, "保险费"}});
    }
    void Paste(int row, std::string text) {
        ui.SetClipboard(std::move(text));
        sheet.Select(row, RowName);
        Run(Command::Subqdhcr);
    }
    std::string Row(int row) const {
        return sheet.Text(row, Level1No) + "/" + sheet.Text(row, Level2No) + "/" + sheet.Text(row, Level3No) + "/" +
               sheet.Text(row, RowName) + "/" + sheet.Text(row, RowUnit) + "/" + sheet.Text(row, Quantity);
    }
};

TEST_F(BillRows, TabCommaAndFullWidthCommaLinesEndedByAnEmptyLine) {
    Bill();
    state.handOver.UndoRing(1) = "3|x";
    const std::string text = "203-1\t挖土方\tm3\t1200.5\r\n-a,路堤填方,m3,300\r\n-b，路床整形，m2，80\r\n\r\n204-1\t不读\r\n";
    const int rows = sheet.Rows();
    Paste(2, text);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(sheet.Rows(), rows + 3);
    EXPECT_EQ(Row(3), "/203-1//挖土方/m3/1200.5");
    EXPECT_EQ(Row(4), "//-a/路堤填方/m3/300");
    EXPECT_EQ(Row(5), "//-b/路床整形/m2/80");
    EXPECT_EQ(Ids(3, 5), "52,53,54");
    EXPECT_EQ(sheet.Text(3, core::SerialNo), "");
    EXPECT_EQ(sheet.CellForeColor(3, RowUnit), static_cast<ui::Colour>(state.display.Level2Color));
    EXPECT_EQ(sheet.CellForeColor(4, RowUnit), static_cast<ui::Colour>(state.display.Level3Color));
    // The grid stays on the start row; CurrentRow stands as many rows below as lines were pasted.
    EXPECT_EQ(sheet.Row(), 2);
    EXPECT_EQ(state.identity.CurrentRow, 5);
    EXPECT_EQ(w.Text1.Text(), text);
    EXPECT_EQ(w.List4.ListCount(), 3);
    EXPECT_EQ(w.List4.List(1), "-a,路堤填方,m3,300");
    // The new identifiers may be those of deleted rows: both rings are emptied.
    EXPECT_EQ(state.handOver.UndoRing(1), "");
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_EQ(ui.Clipboard(), text);
}

TEST_F(BillRows, FieldsAndTheirCells) {
    struct Case {
        const char* line;
        const char* row;  // Level1No/Level2No/Level3No/RowName/RowUnit/Quantity
    } cases[] = {
        {"1\t挖,填\tm3\t1,234.5", "/1//挖,填/m3/1"},     // a thousands comma ends the number
        {"第200章\t总则\t\t0", "//第200章/总则//"},     // the quantity 0 stays empty
        {"0\t名\tm\t约10", "//0/名/m/"},                // a quantity without a leading number too
        {"\t只有名称", "///只有名称//"},                 // an empty number goes to Level3No
        {"挖土方", "/////"},                            // one field writes nothing
        {"\t\t\t", "/////"},                            // a spreadsheet row of empty cells
        {" 203-2 \t 名 称 \t m3 \t .5 \tx", "/203-2//名 称/m3/.5"},
        {"20|3-3\t挖|土\tm3\t7", "/203-3//挖土/m3/7"},  // "|" never reaches a cell
        {"203-4\t\"挖\n土\"\tm3\t7", "/203-4//\"挖土\"/m3/7"},  // nor a line break
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Bill();
        Paste(2, std::string(c.line) + "\r\n");
        EXPECT_EQ(Row(3), c.row);
        EXPECT_TRUE(ui.Messages().empty());
    }
}

TEST_F(BillRows, NamelessRowsTakeTheNextLine) {
    Bill();
    Paste(2, "1\t甲\r\n2\r\n-\t\tm\r\n3\t丙\r\n");
    // "2" is one field and writes nothing: its row stays nameless and takes the next line, which
    // leaves it nameless again for 丙; one added row stays empty below.
    EXPECT_EQ(Row(3), "/1//甲//");
    EXPECT_EQ(Row(4), "//-//m/");
    EXPECT_EQ(Row(5), "/3//丙//");
    EXPECT_EQ(Row(6), "/////");
    EXPECT_EQ(state.identity.CurrentRow, 6);

    // At a nameless start row the first line fills it, and one empty row stays below the rest.
    Bill();
    const int empty = AddRow(2, {});
    Paste(empty, "1\t甲\r\n2\t乙\r\n");
    EXPECT_EQ(Row(empty), "/1//甲//");
    EXPECT_EQ(Row(empty + 1), "/2//乙//");
    EXPECT_EQ(Row(empty + 2), "/////");
    EXPECT_EQ(state.identity.CurrentRow, empty + 2);
}

TEST_F(BillRows, RefusalsAndNothingToPaste) {
    struct Case {
        std::int16_t kind;
        int row;
        bool tree;
        const char* text;
        const char* message;  // "" none
        const char* title;
    } cases[] = {
        {core::FeasibilityEstimate, 1, false, "a\tb\r\n", "本造价文件不是工程量清单，清单行不能插入。", "信息提示"},
        {core::ProjectProposal, 1, false, "a\tb\r\n", "本造价文件不是工程量清单，清单行不能插入。", "信息提示"},
        {core::BillOfQuantities, 1, true, "a\tb\r\n", "请转换到表格状态下进行项目节粘贴。", "信息提示"},
        {core::Budget, 2, false, "a\tb\r\n", "选定的行不能进行项目节的粘贴,请选项目行", "问题提示"},
        {core::Estimate, 32, false, "a\tb\r\n", "选定的行不能进行项目节的粘贴,请选项目行", "问题提示"},
        {core::BillOfQuantities, 8, false, "a\tb\r\n", "选定的行不能进行项目节的粘贴,请选章节行", "问题提示"},
        {core::BillOfQuantities, 1, false, "  \r\n", "", ""},
        {core::BillOfQuantities, 1, false, "", "", ""},
        {core::BillOfQuantities, 1, false, "\r\na\tb\r\n", "", ""},
        {core::BillOfQuantities, 1, false, "a\tb", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " row " + std::to_string(c.row) + " " + c.message);
        NewProject(c.kind);
        w.TreeView4.SetVisible(c.tree);
        const int rows = sheet.Rows();
        if (*c.message != 0) ui.ExpectExactMessage(c.message);
        Paste(c.row, c.text);
        EXPECT_EQ(sheet.Rows(), rows);
        ASSERT_EQ(ui.Messages().size(), *c.message != 0 ? 1u : 0u);
        if (*c.message != 0) {
            EXPECT_EQ(ui.Messages()[0].title, c.title);
        }
        w.TreeView4.SetVisible(false);
    }
}

TEST_F(BillRows, AcceptedStartRows) {
    struct Case {
        std::int16_t kind;
        int row;
    } cases[] = {{core::Budget, 1}, {core::Estimate, 1}, {core::BillOfQuantities, 7}, {core::FreeTableStyle, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " row " + std::to_string(c.row));
        NewProject(c.kind);
        if (sheet.Text(c.row, RowName).empty()) sheet.SetText(c.row, RowName, "起");
        const int rows = sheet.Rows();
        Paste(c.row, "1\t甲\r\n");
        EXPECT_EQ(sheet.Rows(), rows + 1);
        EXPECT_EQ(sheet.Text(c.row + 1, RowName), "甲");
        EXPECT_TRUE(ui.Messages().empty());
    }
}

TEST_F(BillRows, NewRowsAreNumberedAfterTheLargestIdAndHiddenRowsShown) {
    Bill();
    sheet.SetText(2, RowId, "60");
    sheet.SetRowHeight(4, 0);
    sheet.SetRowHeight(1, 500);
    Paste(2, "1\t甲\r\n2\t乙\r\n3\t丙\r\n");
    EXPECT_EQ(Ids(3, 5), "61,62,63");
    for (int row = 1; row < sheet.Rows(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(sheet.RowHeight(row), state.identity.DataRowHeight);
    }
}

TEST_F(BillRows, IdentifiersPastTheLimitFailBeforeAnyRowIsAdded) {
    Bill();
    sheet.SetText(2, RowId, "32766");
    const int rows = sheet.Rows();
    ui.ExpectExactMessage("在进行清单行插入时出错，请再试试。");
    Paste(2, "1\t甲\r\n2\t乙\r\n");
    EXPECT_EQ(sheet.Rows(), rows);
    EXPECT_EQ(ui.Messages().size(), 1u);
}

}  // namespace
}  // namespace blockstest

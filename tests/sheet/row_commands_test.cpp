/*
 * Runs the row commands (insert, copy, move, delete, undo, redo) on newly made sheets and checks
 * what they leave behind. A test selects a row, registers the prompt answer or expected message if
 * there is one, and calls Run, which goes through the command table that SetUp binds. It then
 * compares row count, row ids, cell contents and the ProjectModified mark. Ids tell rows apart
 * when their numbers shift: the rows of a new budget have ids equal to their row numbers, and user
 * rows get theirs from 51 upwards.
 */
#include <optional>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/commands.h"
#include "core/frmsrkl.h"
#include "rows_fixture.h"
#include "sheet/bind_sheet_editing.h"
#include "sheet/row_insert_delete.h"
#include "ui/controls.h"
#include "ui/menu.h"
#include "ui/tree_view.h"

namespace rowstest {
namespace {

using core::Command;
using namespace core;

class RowCommands : public RowsApp {
protected:
    // Only the commands are bound here; each test makes its sheet with NewProject, some of them
    // several times.
    void SetUp() override { sheet::BindSheetEditing(app); }
    void Run(Command command) { app.Commands().Run(command); }
    // The count prompt answers with answer (nullopt: closed with Esc); records what it showed.
    void AnswerPrompt(std::optional<std::string> answer) {
        // The handler runs later, inside Run, so answer is captured by value. Caption and label
        // are copied into members because the test checks them after the prompt has closed.
        ui.OnModal("frmsrkl", [this, answer](ui::Form& form) {
            auto& prompt = static_cast<core::frmsrkl&>(form);
            promptCaption = prompt.Caption();
            promptLabel = prompt.Label1.Caption();
            if (!answer) {
                prompt.UnloadForm();
                return;
            }
            prompt.Text1.SetText(*answer);
            prompt.Command1_Click();
        });
    }
    // A user row after row, returning its number.
    int UserRowBelow(int row) {
        sheet.SetRow(row);
        EXPECT_TRUE(sheet::Chrh(app));
        return row + 1;
    }
    std::string promptCaption, promptLabel;
};

TEST_F(RowCommands, InsertSeveralRowsAsksForTheCount) {
    struct Case {
        std::optional<std::string> answer;
        int inserted;
    };
    // A count of 1 inserts nothing: the command acts from 2 rows up. Halves round to the even
    // number, so 2.5 gives 2 and 3.5 gives 4, and text after the leading digits is ignored, as in
    // 2行.
    const Case cases[] = {{"1", 0}, {"0", 0}, {"", 0}, {std::nullopt, 0}, {"3", 3}, {"2.5", 2}, {"3.5", 4}, {"2行", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.value_or("<Esc>"));
        NewProject(Budget);
        sheet.SetRow(1);
        const int rows = sheet.Rows();
        AnswerPrompt(c.answer);
        Run(Command::chrdh_Click);
        EXPECT_EQ(state.buffers.PromptMode, core::kPromptRowsToInsert);
        EXPECT_EQ(promptCaption, "输入行数");
        EXPECT_EQ(promptLabel, "请输入多行的行数：");
        EXPECT_EQ(sheet.Rows(), rows + c.inserted);
        EXPECT_EQ(state.identity.ProjectModified, c.inserted > 0 ? 1 : 0);
        EXPECT_EQ(sheet.Row(), 1);
        EXPECT_EQ(Id(1), "1");
        // The old second row must follow the inserted block: with 3 rows inserted it stands in row
        // 5, with none it is still row 2.
        EXPECT_EQ(Id(c.inserted + 2), "2");
        if (c.inserted == 3) {
            // One block below the current row, each with its own new id (the last inserted on top).
            EXPECT_EQ(Ids(2, 4), "53,52,51");
            // Serial numbers follow the position, unlike ids: row 4 holds the oldest new row, id
            // 51, but shows 4.
            EXPECT_EQ(sheet.Text(4, SerialNo), "4");
        }
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(RowCommands, InsertSeveralRowsRefusedOrFailing) {
    // Below a reserved row every run is refused: nothing is inserted, the project counts as changed.
    NewProject(Budget);
    sheet.SetRow(2);
    int rows = sheet.Rows();
    AnswerPrompt("3");
    Run(Command::chrdh_Click);
    EXPECT_EQ(sheet.Rows(), rows);
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_TRUE(ui.Messages().empty());

    // A count beyond 16 bits is a failure of the command.
    NewProject(Budget);
    sheet.SetRow(1);
    // 40000 is above 32767, the largest signed 16-bit value. Unlike the refusal above, this
    // failure shows a message and leaves the project unmarked.
    AnswerPrompt("40000");
    ui.ExpectExactMessage("在插入多行时出错，请再试试。");
    Run(Command::chrdh_Click);
    // rows was counted on the previous sheet; it still holds because a new budget starts with the
    // same number of rows.
    EXPECT_EQ(sheet.Rows(), rows);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.Messages()[0].title, "信息提示");
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(RowCommands, TreeFormRefusesSeveralRowsAndCopies) {
    const std::pair<Command, const char*> cases[] = {{Command::chrdh_Click, "请转换到表格状态下插入多行。"},
                                                     {Command::fzhih_Click, "请转换到表格状态下复制行。"}};
    for (const auto& [command, message] : cases) {
        SCOPED_TRACE(message);
        NewProject(Budget);
        // Row 2 becomes a user row, which both commands would accept in table form, so the refusal
        // can come only from the visible tree.
        UserRowBelow(1);
        sheet.SetRow(2);
        w.TreeView4.SetVisible(true);
        const int rows = sheet.Rows();
        ui.ExpectExactMessage(message);
        Run(command);
        EXPECT_EQ(sheet.Rows(), rows);
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
        EXPECT_EQ(ui.Messages()[0].title, "信息提示");
        // The refusal comes before the count prompt is opened.
        EXPECT_TRUE(ui.ModalForms().empty());
        // Both cases share one window and one message list, so the tree is hidden and the list
        // emptied for the next pass, which again expects exactly one message.
        w.TreeView4.SetVisible(false);
        ui.ClearMessages();
    }
}

TEST_F(RowCommands, DuplicateRefusesReservedRows) {
    struct Case {
        std::int16_t kind;
        int row;
        bool copied;
    };
    // Rows of a new sheet: kinds 1, 2, 5, 6 carry RowId = row; a bill has the chapters 31..37 in
    // rows 1..7 and the summary rows 8..16 in rows 8..16.
    const Case cases[] = {{1, 1, false}, {1, 32, false}, {2, 1, false}, {5, 31, false}, {6, 1, false},
                          {6, 27, false}, {3, 1, true},  {3, 7, true},  {3, 8, false}, {3, 16, false},
                          {88, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " row " + std::to_string(c.row));
        NewProject(c.kind);
        sheet.SetRow(c.row);
        const int rows = sheet.Rows();
        const std::string name = sheet.Text(c.row, RowName);
        Run(Command::fzhih_Click);
        EXPECT_EQ(sheet.Rows(), rows + (c.copied ? 1 : 0));
        EXPECT_EQ(state.identity.ProjectModified, c.copied ? 1 : 0);
        if (c.copied) {
            // Only the trimmed name is compared, because the copy doesn't keep the blanks around
            // it.
            EXPECT_EQ(sheet.Text(c.row + 1, RowName), base::text::Trim(name));
            // The copy gets an id from the user range even when its source is a built-in chapter
            // of a bill, so the original chapter keeps its own id.
            EXPECT_GE(base::LenientNumber(Id(c.row + 1)), 51);
            EXPECT_NE(Id(c.row + 1), Id(c.row));
        }
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(RowCommands, DuplicateOfANormRow) {
    NewProject(Budget);
    const int s = UserRowBelow(1);
    // Indexed by column. Several texts have a blank at one end on purpose, to show which columns
    // the copy trims.
    const std::string texts[SheetColumnCount] = {
        "", "", "", "  人工挖运普通土 第一个20m ", "1001001", "m3", " 12.5", "1  人工土方", "", "",
        "2", " 预算", " 1.5", "2.25 ", "3", "", "", "", " 1000", "已调整", "[51,6]*2: 2位", "9913,1",
        "222┊1┊1┊1┊1┊1┊1", "1,1.2,999,100", "1,45.5", "备注 "};
    // The serial number and the id stay as the insertion set them; the checks below rely on the
    // source keeping id 51.
    for (int col = 0; col < SheetColumnCount; ++col)
        if (col != SerialNo && col != RowId) sheet.SetText(s, col, texts[col]);
    sheet.SetCellData({s, RowName}, "本定额的批注");
    sheet.SetCellPicture({s, NormNo}, std::string(":note"));
    // Given a value no other cell colour here uses, so the copy's colour can be traced to this
    // option.
    state.display.Level4Color = 255;
    state.totals.ResourcesCollected = 1;
    sheet.SetRow(s);
    const int rows = sheet.Rows();
    Run(Command::fzhih_Click);
    const int copy = s + 1;
    ASSERT_EQ(sheet.Rows(), rows + 1);
    for (int col = 0; col < SheetColumnCount; ++col) {
        SCOPED_TRACE(col);
        // Texts are trimmed by default. The name is then indented by two blanks again, and the
        // five columns listed below keep their text exactly, blanks included. The formula still
        // names 51, the id of the source, although the copy is 52.
        std::string want = base::text::Trim(texts[col]);
        if (col == RowName) want = "  " + want;
        if (col == NormLibrary || col == OtherDirectRate || col == SiteRate || col == IndirectRate ||
            col == NormUnitSize)
            want = texts[col];
        if (col == SerialNo) want = std::to_string(copy);
        if (col == RowId) want = "52";
        EXPECT_EQ(sheet.Text(copy, col), want);
        if (col >= RowName) {
            EXPECT_EQ(sheet.CellForeColor(copy, col), 255u);
        }
    }
    EXPECT_EQ(Id(s), "51");
    EXPECT_EQ(sheet.CellAlignment(copy, RowName), ui::AlignLeftCenter);
    // The note and its picture stay with the source and are not duplicated.
    EXPECT_EQ(sheet.CellData(copy, RowName), "");
    EXPECT_TRUE(sheet.CellPicture(copy, NormNo).empty());
    EXPECT_EQ(sheet.CellData(s, RowName), "本定额的批注");
    // Was set to 1 before the copy: a new norm row makes the collected resources out of date, so
    // the command must clear the flag.
    EXPECT_EQ(state.totals.ResourcesCollected, 0);
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

TEST_F(RowCommands, DuplicatedHeadingsTakeTheFixedLevelColours) {
    struct Case {
        std::int16_t kind;
        const char* level1;
        const char* level2;
        const char* level3;
        std::optional<ui::Colour> colour;
    };
    // The deepest filled level decides: 二 with 3 takes the level 2 colour. A letter as level 3
    // number counts in a bill but not in a budget, where the row gets no colour of its own.
    const Case cases[] = {
        {Budget, "一", "", "", 12582912},       {Budget, "", "1", "", 32768},  {Budget, "", "", "2", 16512},
        {Budget, "", "", "a", std::nullopt},    {Estimate, "二", "3", "", 32768},
        {FeasibilityEstimate, "", "", "4", 16512}, {ProjectProposal, "", "1", "", 32768},
        {BillOfQuantities, "", "", "a", 16512}, {88, "", "2", "", 32768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " [" + c.level1 + "|" + c.level2 + "|" + c.level3 + "]");
        NewProject(c.kind);
        state.display = core::DisplayOptions{};
        // Values unlike the expected colours: a copy that followed the display options would show
        // 1, 2 or 3 and fail.
        state.display.Level1Color = 1;
        state.display.Level2Color = 2;
        state.display.Level3Color = 3;
        const int s = UserRowBelow(1);
        sheet.SetText(s, Level1No, c.level1);
        sheet.SetText(s, Level2No, c.level2);
        sheet.SetText(s, Level3No, c.level3);
        sheet.SetText(s, RowName, "路基工程");
        sheet.SetRow(s);
        Run(Command::fzhih_Click);
        for (int col : {0, int(RowName), int(Remark)}) {
            SCOPED_TRACE(col);
            // Asks whether the cell has a colour of its own, since reading the colour alone
            // wouldn't tell a default from a set one.
            EXPECT_EQ(sheet.CellHasOwn(ui::CellProperty::ForeColor, s + 1, col), c.colour.has_value());
            if (c.colour) {
                EXPECT_EQ(sheet.CellForeColor(s + 1, col), *c.colour);
            }
        }
        // Alignment goes with the colour: a row not recognised as a heading gets neither.
        EXPECT_EQ(sheet.CellHasOwn(ui::CellProperty::Alignment, s + 1, RowName), c.colour.has_value());
    }
}

TEST_F(RowCommands, NormMovesExchangeWholeRows) {
    NewProject(Budget);
    const int a = UserRowBelow(1);
    const int b = UserRowBelow(a);
    sheet.SetText(a, NormNo, "1001001");
    sheet.SetText(a, QuantityFormula, "[52,6]*2: 2位");
    sheet.SetText(b, NormNo, "1002005");
    sheet.SetCellData({a, Quantity}, "a 的批注");
    sheet.SetCellPicture({a, Quantity}, std::string(":note"));
    sheet.SetCellBackColor({b, RowName}, 0x00FF00);
    sheet.SetCellFontBold({b, NormNo}, true);

    // The selection stays on the row number while the contents change places, so row a is still
    // current but now holds the other norm.
    sheet.SetRow(a);
    Run(Command::cddexy_Click);
    EXPECT_EQ(sheet.Row(), a);
    EXPECT_EQ(sheet.Text(a, NormNo), "1002005");
    EXPECT_EQ(sheet.Text(b, NormNo), "1001001");
    // Ids travel with their rows, so the formula that names 52 needs no rewriting: its text is the
    // same after the move.
    EXPECT_EQ(Ids(a, b), "52,51");
    EXPECT_EQ(sheet.Text(b, QuantityFormula), "[52,6]*2: 2位");
    // Notes, pictures and formats travel with their rows.
    EXPECT_EQ(sheet.CellData(b, Quantity), "a 的批注");
    EXPECT_FALSE(sheet.CellPicture(b, Quantity).empty());
    EXPECT_EQ(sheet.CellData(a, Quantity), "");
    EXPECT_EQ(sheet.CellBackColor(a, RowName), 0x00FF00u);
    EXPECT_TRUE(sheet.CellFontBold(a, NormNo));
    EXPECT_FALSE(sheet.CellFontBold(b, NormNo));
    EXPECT_EQ(state.identity.ProjectModified, 1);

    sheet.SetRow(b);
    // The opposite move from the lower row swaps the same pair back, notes and ids included.
    Run(Command::cddesy_Click);
    EXPECT_EQ(sheet.Row(), b);
    EXPECT_EQ(Ids(a, b), "51,52");
    EXPECT_EQ(sheet.CellData(a, Quantity), "a 的批注");
}

TEST_F(RowCommands, NormMovesStopAtTheEdgesOfTheSheet) {
    NewProject(88);
    // Moving the first row up would exchange it with the heading line in row 0, so that text is
    // compared as well as the id.
    const std::string head = sheet.Text(0, RowName);
    const std::string first = Id(1);
    sheet.SetRow(1);
    Run(Command::cddesy_Click);
    EXPECT_EQ(sheet.Text(0, RowName), head);
    EXPECT_EQ(Id(1), first);
    const int last = sheet.Rows() - 1;
    const std::string lastId = Id(last);
    sheet.SetRow(last);
    Run(Command::cddexy_Click);
    EXPECT_EQ(Id(last), lastId);
    EXPECT_EQ(state.identity.ProjectModified, 0);
    // Both moves at the edges do nothing silently: no message and no change mark.
    EXPECT_TRUE(ui.Messages().empty());
}

// The menu items of the row routines: 插入行 marks the project even when refused; 删除行, 撤消 and
// 恢复 go through the undo ring.
TEST_F(RowCommands, InsertDeleteUndoAndRedoFromTheMenu) {
    NewProject(Budget);
    sheet.SetRow(2);
    Run(Command::crx_Click);
    // 33 is the heading line plus the 32 rows of a new budget; the refused insertion adds none.
    EXPECT_EQ(sheet.Rows(), 33);
    EXPECT_EQ(state.identity.ProjectModified, 1);
    sheet.SetRow(1);
    Run(Command::crx_Click);
    sheet.SetText(2, RowName, "新行");
    // Cleared so that the mark checked below can come only from the deletion.
    state.identity.ProjectModified = 0;
    sheet.SetRow(2);
    Run(Command::scx_Click);
    // The row after the deleted one moves up, so row 2 is the built-in row with id 2 again.
    EXPECT_EQ(Id(2), "2");
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_TRUE(w.Menu("cdchex").Enabled());
    Run(Command::cdchex_Click);
    EXPECT_EQ(sheet.Text(2, RowName), "新行");
    // Undo brings back the old id together with the text instead of handing out a new one, so
    // anything that names 51 finds the row again.
    EXPECT_EQ(Id(2), "51");
    EXPECT_TRUE(w.Menu("cdhuif").Enabled());
    Run(Command::cdhuif_Click);
    // Redo repeats the deletion, which takes the restored row away once more.
    EXPECT_EQ(Id(2), "2");
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
}  // namespace rowstest

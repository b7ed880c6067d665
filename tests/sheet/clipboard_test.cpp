// 复制, 剪切, 粘贴 and 删除 on the project sheet: what each writes to the clipboard and the cells,
// the norm data and quantity formulas kept consistent, the refusals on a norm's own cells, and a
// pasted text that could shift the fields of the project file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/project_file.h"
#include "editing_fixture.h"
#include "sheet/clipboard_commands.h"
#include "sheet/row_insert_delete.h"
#include "ui/menu.h"
#include "ui/toolbar.h"

namespace {

using editingtest::Cells;
using editingtest::EditingApp;
using namespace core;

// Runs the edit commands on rows built for the purpose and checks the clipboard, the cells, the
// paste button, the collected totals and ProjectModified. UserRow puts rows below one another,
// MakeCurrent or a selection says where the command works, and Run sends it through the program's
// own dispatch. kNormRow is a filled norm row; kNormDataColumns names the part of it that has to
// disappear with the norm number. Loops that change cells fill them again or take new rows, so
// that one case cannot hide the result of another.
const Cells kNormRow = {
    {RowName, "  人工挖运普通土 第一个20m"}, {NormNo, "1001001"}, {RowUnit, "1000m3"}, {Quantity, "2.5"},
    {FeeClassText, "1  人工土方"}, {AdjustState, "2"}, {NormLibrary, "预算"}, {OtherDirectRate, "3.1"},
    {SiteRate, "2.2"}, {IndirectRate, "4.35"}, {NormUnitSize, "1000"}, {AdjustNote, "已调整"},
    {SubstitutionRecord, "105,201"}, {CombinationRecord, "1001002,1"}, {NormDataRecord, "1001001,1,2.5,999,2700,-1"},
    {PriceRecord, "1┊2┊3"}, {Remark, "备注"},
};
// The columns of kNormRow outside this list, such as the unit, the quantity, the three rates and
// the remark, stay when the norm number is cut.
const std::vector<int> kNormDataColumns = {FeeClassText,      AdjustState,       NormLibrary,
                                           NormUnitSize,      AdjustNote,        SubstitutionRecord,
                                           CombinationRecord, NormDataRecord,    PriceRecord};

// lastUserRow_ starts at 1, so the first UserRow returns 2 and the next 3. It counts just the rows
// made by UserRow; a row put in above them by other means would make the returned numbers wrong.
class Clipboard : public EditingApp {
protected:
    // Rows of the user's own, between the 第一部分 row and the reserved fee rows, each inserted through
    // the sheet's insertion below the one before.
    int UserRow(const Cells& cells) {
        MakeCurrent(lastUserRow_, RowName);
        EXPECT_TRUE(sheet::Chrh(app));
        ++lastUserRow_;
        for (const auto& [col, text] : cells) sheet.SetText(lastUserRow_, col, text);
        return lastUserRow_;
    }
    ui::ToolbarButton& PasteButton() { return *w.Toolbar1.FindButton("粘贴"); }
    void Run(Command command) { app.Commands().Run(command); }
    void SetNote(int row) {
        sheet.SetCellData(ui::CellRange(row, Quantity), "无效的单元格引用");
        sheet.SetCellPicture(ui::CellRange(row, Quantity), "note");
    }
    // Formula, message and mark belong together: a quantity that is emptied or pasted over must
    // keep none of the three.
    void ExpectNoQuantityMarks(int row) {
        EXPECT_EQ(sheet.Text(row, QuantityFormula), "");
        EXPECT_EQ(sheet.CellData(row, Quantity), "");
        EXPECT_EQ(sheet.CellPicture(row, Quantity), "");
    }

private:
    int lastUserRow_ = 1;
};

TEST_F(Clipboard, CopyTakesTheTrimmedTextsOfTheCursorColumnInTheSelectedRows) {
    const int first = UserRow({{RowName, "  甲 "}, {RowUnit, "m"}});
    UserRow({{RowName, "乙"}, {RowUnit, "m2"}});
    UserRow({{RowName, ""}, {RowUnit, "m3"}});
    const int last = UserRow({{RowName, "丁"}, {RowUnit, " t "}});
    // The second case selects from the bottom up and must give the same text. In the last one the
    // selection spans several columns, yet the units alone are copied because CursorCol names
    // them. The empty third name stays as an empty line, and no line break follows the last text.
    struct Case {
        int row1, col1, row2, col2, cursorCol;
        const char* clipboard;
    } cases[] = {
        {first, RowName, last, RowName, RowName, "甲\r\n乙\r\n\r\n丁"},
        {last, RowName, first, RowName, RowName, "甲\r\n乙\r\n\r\n丁"},
        {first, RowName, first, RowName, RowName, "甲"},
        {first, RowName, last, Quantity, RowUnit, "m\r\nm2\r\nm3\r\nt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard);
        PasteButton().SetEnabled(false);
        sheet.Select(c.row1, c.col1, c.row2, c.col2);
        // The copied column comes from CursorCol and not from the selection, so it is set by hand.
        w.Editing.CursorCol = static_cast<std::int16_t>(c.cursorCol);
        Run(Command::fuzhi_Click);
        EXPECT_EQ(ui.Clipboard(), c.clipboard);
        EXPECT_TRUE(PasteButton().Enabled());
    }
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

// The user's way: a mouse drag over units and quantities, the current column recorded as the
// sheet's cell change records it, then 复制 from the edit menu.
TEST_F(Clipboard, CopyFromTheMenuAfterAMouseSelectionTakesTheCurrentColumn) {
    const int first = UserRow({{RowUnit, " m "}, {Quantity, "1"}});
    const int last = UserRow({{RowUnit, "t"}, {Quantity, "2"}});
    sheet.UserMouseDown(ui::LeftButton, 0, 0, 0, first, RowUnit);
    sheet.UserMouseMove(ui::LeftButton, 0, 0, 0, last, Quantity);
    sheet.UserMouseUp(ui::LeftButton, 0, 0, 0, last, Quantity);
    // The drag leaves the current cell where it began; the selection alone reaches to the
    // quantity.
    ASSERT_EQ(sheet.Col(), RowUnit);
    w.Editing.CursorRow = static_cast<std::int16_t>(sheet.Row());
    w.Editing.CursorCol = static_cast<std::int16_t>(sheet.Col());
    PasteButton().SetEnabled(false);
    w.Menu("fuzhi").UserClicked();
    EXPECT_EQ(ui.Clipboard(), "m\r\nt");
    EXPECT_TRUE(PasteButton().Enabled());
    EXPECT_EQ(w.SheetSelection.Row1, first);
    EXPECT_EQ(w.SheetSelection.Row2, last);
}

TEST_F(Clipboard, CutOfANormNumberTakesTheNormDataOnlyFromANormBook) {
    // With 预算 and 各省 the norm data goes with the number; with 企业 or an empty library it stays.
    for (const char* library : {"预算", "各省", "企业", ""}) {
        SCOPED_TRACE(library);
        const int row = UserRow(kNormRow);
        sheet.SetText(row, NormLibrary, library);
        // Starts at 1 so that the drop to 0 is seen when norm data is removed; where the data is
        // kept it has to stay 1.
        state.totals.ResourcesCollected = 1;
        PasteButton().SetEnabled(false);
        MakeCurrent(row, NormNo);
        Run(Command::jianq_Click);
        EXPECT_EQ(ui.Clipboard(), "1001001");
        EXPECT_TRUE(PasteButton().Enabled());
        EXPECT_EQ(sheet.Text(row, NormNo), "");
        const bool fromBook = std::string(library) == "预算" || std::string(library) == "各省";
        for (const auto& [col, text] : kNormRow) {
            if (col == NormNo) continue;
            const bool normData = std::find(kNormDataColumns.begin(), kNormDataColumns.end(), col) != kNormDataColumns.end();
            const std::string kept = col == NormLibrary ? library : text;
            SCOPED_TRACE(col);
            // For 预算 the adjust state "2" turns empty while the remark stays; for 企业 both stay.
            EXPECT_EQ(sheet.Text(row, col), fromBook && normData ? "" : kept);
        }
        EXPECT_EQ(state.totals.ResourcesCollected, fromBook ? 0 : 1);
        EXPECT_EQ(state.identity.ProjectModified, 1);
        state.identity.ProjectModified = 0;
    }
}

TEST_F(Clipboard, CutOfANormsLibraryOrUnitSizeOnlyCopiesIt) {
    const int row = UserRow(kNormRow);
    for (int col : {NormLibrary, NormUnitSize}) {
        SCOPED_TRACE(col);
        MakeCurrent(row, col);
        Run(Command::jianq_Click);
        EXPECT_EQ(ui.Clipboard(), sheet.Text(row, col));
        // The clipboard is compared with the cell after the cut, so an emptied cell and an empty
        // clipboard would match without this check.
        EXPECT_NE(sheet.Text(row, col), "");
        EXPECT_EQ(state.identity.ProjectModified, 0);
    }
}

TEST_F(Clipboard, CutOrDeleteOfAQuantityDropsItsFormulaAndRefreshesTheFormulasNamingIt) {
    // Cut runs first and fills the clipboard; delete must not touch it, which the check after the
    // loop relies on. Unlike copy, cut keeps the blanks around the text.
    for (Command command : {Command::jianq_Click, Command::shch_Click}) {
        SCOPED_TRACE(static_cast<int>(command));
        const int source = UserRow({{RowName, "来源"}, {Quantity, " 5 "}, {QuantityFormula, "2+3: 2位"}});
        SetNote(source);
        const std::string id = sheet.Text(source, RowId);
        // The formula names the source by its RowId and column 6, the quantity, and not by its row
        // number.
        const int user = UserRow({{NormNo, "1001001"}, {Quantity, "10"}, {QuantityFormula, "[" + id + ",6]*2: 2位"}});
        MakeCurrent(source, Quantity);
        Run(command);
        EXPECT_EQ(sheet.Text(source, Quantity), "");
        ExpectNoQuantityMarks(source);
        EXPECT_NE(sheet.Text(user, Quantity), "10") << "the formula naming the emptied cell is refreshed";
        EXPECT_EQ(state.identity.ProjectModified, 1);
    }
    EXPECT_EQ(ui.Clipboard(), " 5 ") << "cut puts the cell's own text on the clipboard";
}

TEST_F(Clipboard, CutElsewhereLeavesTheFormulasAlone) {
    const int row = UserRow({{RowName, "名称"}, {Quantity, "5"}, {QuantityFormula, "2+3: 2位"}});
    SetNote(row);
    // The row has a formula and a message, but the cut is in the name column and must leave both.
    MakeCurrent(row, RowName);
    Run(Command::jianq_Click);
    EXPECT_EQ(sheet.Text(row, RowName), "");
    EXPECT_EQ(sheet.Text(row, QuantityFormula), "2+3: 2位");
    EXPECT_EQ(sheet.CellData(row, Quantity), "无效的单元格引用");
}

struct PasteCase {
    const char* clipboard;
    std::vector<std::string> names;  // RowName of the three rows after the paste
};

TEST_F(Clipboard, PasteWritesOneTrimmedLinePerRowFromTheCurrentRowDown) {
    // A break at the end adds no row: both texts with A and B leave 旧3. An empty line before the
    // end still empties its row, as in the third and fourth. A tab does not split into columns. In
    // the last text the bar is dropped, the single line feed becomes a blank and the single
    // carriage return at the end leaves nothing, giving 第一 第二.
    const PasteCase cases[] = {
        {"A\r\nB\r\n", {"A", "B", "旧3"}},
        {"A\r\nB", {"A", "B", "旧3"}},
        {"A\r\n\r\n", {"A", "", "旧3"}},
        {"  A \r\n\r\nC\r\n  \r\n", {"A", "", "C"}},
        {"A\tB", {"A\tB", "旧2", "旧3"}},
        {"", {"旧1", "旧2", "旧3"}},
        {"A|B\r\n第一\n第二\r", {"AB", "第一 第二", "旧3"}},
    };
    const int first = UserRow({});
    UserRow({});
    UserRow({});
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.clipboard);
        for (int i = 0; i < 3; ++i) sheet.SetText(first + i, RowName, "旧" + std::to_string(i + 1));
        ui.SetClipboard(c.clipboard);
        MakeCurrent(first, RowName);
        Run(Command::niant_Click);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(sheet.Text(first + i, RowName), c.names[i]) << "row " << first + i;
        EXPECT_EQ(sheet.Row(), first);
        // The box takes the clipboard text as it came, with its bars and blanks, plus one line
        // break. An empty clipboard gives a lone break, and the project still counts as changed.
        EXPECT_EQ(w.Text1.Text(), std::string(c.clipboard) + "\r\n");
        EXPECT_EQ(state.identity.ProjectModified, 1);
        state.identity.ProjectModified = 0;
    }
}

TEST_F(Clipboard, PastedRowsTakeTheLookOfTheirLevel) {
    const DisplayOptions& d = state.display;
    const int heading = UserRow({{Level2No, "1"}});
    const int plain = UserRow({});
    const int norm = UserRow({{NormNo, "1001001"}});
    // An odd colour, so that the black found later must have been set by the paste.
    sheet.SetCellForeColor(ui::CellRange(plain, 0, plain, 25), ui::Rgb(1, 2, 3));
    ui.SetClipboard("路基\r\n备注\r\n人工挖运");
    MakeCurrent(heading, RowName);
    Run(Command::niant_Click);
    // Checked in Remark although the names went into RowName: the look covers more of the row than
    // the pasted cell.
    EXPECT_EQ(sheet.CellForeColor(heading, Remark), static_cast<ui::Colour>(d.Level2Color));
    EXPECT_EQ(sheet.CellForeColor(plain, RowName), ui::colour::Black);
    EXPECT_EQ(sheet.CellAlignment(plain, RowName), ui::AlignLeftCenter);
    EXPECT_EQ(sheet.Text(norm, RowName), state.identity.NormNameIndent + "人工挖运");
    // Makes sure that the indent is not empty, in which case the check above would say nothing
    // about it.
    EXPECT_EQ(state.identity.NormNameIndent, "  ");
    EXPECT_EQ(sheet.CellForeColor(norm, Remark), static_cast<ui::Colour>(d.Level4Color));
}

TEST_F(Clipboard, PasteOfNormNumbersRunsCellEntryRowByRowAndEndsOnTheLastRow) {
    const int first = UserRow({});
    const int second = UserRow({});
    const int after = UserRow({{NormNo, "1001002"}});
    state.totals.ResourcesCollected = 1;
    ui.SetClipboard("1002001\r\n1002005\r\n");
    MakeCurrent(first, NormNo);
    Run(Command::niant_Click);
    EXPECT_EQ(sheet.Text(first, NormNo), "1002001");
    EXPECT_EQ(sheet.Text(second, NormNo), "1002005");
    EXPECT_EQ(sheet.Text(after, NormNo), "1001002");
    // Unlike a paste of names, which goes back to the first row, this one ends on the last row
    // filled.
    EXPECT_EQ(sheet.Row(), second);
    EXPECT_EQ(sheet.Col(), NormNo);
    EXPECT_EQ(sheet.CellForeColor(second, RowName), static_cast<ui::Colour>(state.display.Level4Color));
    EXPECT_EQ(state.totals.ResourcesCollected, 0);
}

TEST_F(Clipboard, PasteIntoQuantityDropsTheFormulasAndRefreshesOnce) {
    const int first = UserRow({{Quantity, "1"}, {QuantityFormula, "1: 2位"}});
    const int second = UserRow({{Quantity, "2"}, {QuantityFormula, "2: 2位"}});
    SetNote(second);
    // The paste takes the quantity of first from 1 to 7, so this formula gives 7 * 2 = 14. A
    // formula left in first could turn the pasted 7 back into 1 at the refresh.
    const int user = UserRow({{Quantity, "4"}, {QuantityFormula, "[" + sheet.Text(first, RowId) + ",6]*2: 2位"}});
    ui.SetClipboard("7\r\n8");
    MakeCurrent(first, Quantity);
    Run(Command::niant_Click);
    EXPECT_EQ(sheet.Text(first, Quantity), "7");
    EXPECT_EQ(sheet.Text(second, Quantity), "8");
    ExpectNoQuantityMarks(first);
    ExpectNoQuantityMarks(second);
    EXPECT_EQ(sheet.Text(user, Quantity), "14");
}

TEST_F(Clipboard, PastePastTheLastRowStopsThere) {
    // Row numbers start at 0, so the last row is Rows() - 1; the second line has no row to go to
    // and must not add one.
    const int last = sheet.Rows() - 1;
    ui.SetClipboard("甲\r\n乙");
    MakeCurrent(last, Remark);
    Run(Command::niant_Click);
    EXPECT_EQ(sheet.Text(last, Remark), "甲");
    EXPECT_EQ(sheet.Rows(), last + 1);
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

TEST_F(Clipboard, PasteAndDeleteOnANormsLibraryOrUnitSizeChangeNothing) {
    const int row = UserRow(kNormRow);
    for (Command command : {Command::niant_Click, Command::shch_Click}) {
        for (int col : {NormLibrary, NormUnitSize}) {
            SCOPED_TRACE(col);
            ui.SetClipboard("补充");
            MakeCurrent(row, col);
            w.Text1.SetText("");  // after the move, whose row context rewrites the box
            Run(command);
            EXPECT_EQ(sheet.Text(row, NormLibrary), "预算");
            EXPECT_EQ(sheet.Text(row, NormUnitSize), "1000");
            // The box stays empty, so the refusal comes before the clipboard text is put into it.
            EXPECT_EQ(w.Text1.Text(), "");
            EXPECT_EQ(state.identity.ProjectModified, 0);
        }
    }
}

TEST_F(Clipboard, DeleteOverSeveralColumnsStopsAtTheFeeClass) {
    const int first = UserRow(kNormRow);
    const int second = UserRow(kNormRow);
    sheet.SetText(second, NormLibrary, "企业");
    // A selection over several columns ends its work at the fee class: the first case empties five
    // columns, and the third, which begins after the fee class, empties none. A single column
    // beyond it is emptied all the same, as the cost and the adjust note show.
    struct Case {
        int col1, col2;
        std::vector<int> emptied;
    } cases[] = {
        {RowName, ConstructionCost, {RowName, NormNo, RowUnit, Quantity, FeeClassText}},
        {ConstructionCost, ConstructionCost, {ConstructionCost}},
        {OtherDirectRate, ConstructionCost, {}},
        {AdjustNote, AdjustNote, {AdjustNote}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.col1) + ".." + std::to_string(c.col2));
        // Writes back what the case before has emptied. kNormRow has no cost and sets the library
        // to 预算 in both rows, so the cost and 企业 are added separately.
        for (int row : {first, second}) {
            for (const auto& [col, text] : kNormRow) sheet.SetText(row, col, text);
            sheet.SetText(row, ConstructionCost, "2700.5");
        }
        sheet.SetText(second, NormLibrary, "企业");
        MakeCurrent(first, RowName);
        sheet.Select(first, c.col1, second, c.col2);
        Run(Command::shch_Click);
        const bool normNoEmptied = std::find(c.emptied.begin(), c.emptied.end(), NormNo) != c.emptied.end();
        for (const auto& [col, text] : kNormRow) {
            SCOPED_TRACE(col);
            const bool emptied = std::find(c.emptied.begin(), c.emptied.end(), col) != c.emptied.end();
            const bool normData = std::find(kNormDataColumns.begin(), kNormDataColumns.end(), col) != kNormDataColumns.end();
            // In the first case the adjust state lies outside the emptied columns, yet in the
            // first row it goes with the norm number of a 预算 norm; in the second row it stays.
            EXPECT_EQ(sheet.Text(first, col), emptied || (normNoEmptied && normData) ? "" : text);
            // The second row's norm is of the enterprise book: its norm data stays.
            const std::string second_text = col == NormLibrary ? "企业" : text;
            EXPECT_EQ(sheet.Text(second, col), emptied ? "" : second_text);
        }
        EXPECT_EQ(sheet.Text(first, ConstructionCost), c.col1 == ConstructionCost ? "" : "2700.5");
        // Marked in the third case too, where no cell was emptied.
        EXPECT_EQ(state.identity.ProjectModified, 1);
        state.identity.ProjectModified = 0;
    }
}

TEST_F(Clipboard, APastedBarAndLineBreakSaveAndReopenWithoutShiftedFields) {
    const int row = UserRow({{RowName, "名称"}, {RowUnit, "m3"}, {Remark, "备注"}});
    const std::string id = sheet.Text(row, RowId);
    // The next row is known by its id, since a line break left in a pasted text could cut the
    // saved row in two.
    const std::string nextId = sheet.Text(row + 1, RowId);
    ui.SetClipboard("路基|土方\n二期|");
    MakeCurrent(row, RowName);
    Run(Command::niant_Click);
    ui.SetClipboard("甲|乙\r丙");
    MakeCurrent(row, RowUnit);
    Run(Command::niant_Click);

    const std::filesystem::path file = folder.Path() / "项目文件夹" / "粘贴.ggy";
    state.identity.ProjectFilePath = file.string();
    core::Subbcwjsj(app, file);
    // Empties the sheet, so that the rows found below come from the file.
    sheet.SetRows(35);
    sheet.Clear();
    state.identity.ProjectFilePath = file.string();
    ASSERT_EQ(core::Qddkwj(app), core::ReadOutcome::Completed);
    const int reopened = sheet.FindRow(id, 1, RowId);
    // The row is looked up by its id; if it is not found, the test must stop before the number is
    // used.
    ASSERT_GT(reopened, 0);
    EXPECT_EQ(sheet.Text(reopened, RowName), "路基土方 二期");
    EXPECT_EQ(sheet.Text(reopened, RowUnit), "甲乙 丙");
    // The remark was not pasted: a bar left in the name or the unit could shift it into another
    // column.
    EXPECT_EQ(sheet.Text(reopened, Remark), "备注");
    EXPECT_EQ(sheet.Text(reopened + 1, RowId), nextId) << "the following row keeps its place";
}

}  // namespace

// The module insertion 打开定额模块: the modules offered and loaded, the reserved-row guard, where the
// ticked norms go and what they get, the fee class checked before anything is inserted, and the new
// rows through a project file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/paths.h"
#include "core/commands.h"
#include "core/project_file.h"
#include "core/sheet_layout.h"
#include "module_fixture.h"
#include "norms/frmdkdemk.h"
#include "sheet/row_insert_delete.h"
#include "sheet/tree_form.h"

namespace normstest {
namespace {

using namespace core;
using norms::frmdkdemk;

// Runs the insertion dialog from its menu command against a real sheet and checks the rows it
// adds, their fee rates, the messages and the modified mark. Each test makes a project with
// Project(), places the current row with AddRowBelow() and passes Open() a script that acts while
// the dialog is shown. Where the norms land depends on the current row, so it must be set before
// Open(). NormCells() reads the resulting rows back for comparison.
constexpr const char* kSlab = "2028003|滑模摊铺水泥混凝土路面 厚度20cm 集中拌和|1000|m2|预算";

class ModuleInsert : public ModuleApp {
protected:
    // A new project of the kind whose composite rates tell class and column apart.
    void Project(std::int16_t kind) {
        // The rates are set after the project is made. Each value names its own place: class 2,
        // column 3 gives 2 * 10 + 3 + 0.25 = 23.25, so a wrong class or a swapped column shows at
        // once. Classes run from 0 to 15.
        NewProject(kind);
        for (int k = 0; k <= 15; ++k)
            for (int c = 1; c <= 3; ++c) state.rates.CompositeRates(k, c) = k * 10 + c + 0.25;
    }
    // A user row below row with the cells; it becomes the current row.
    int AddRowBelow(int row, std::initializer_list<std::pair<int, std::string>> cells = {}) {
        // The new row stands at row + 1 and everything below moves down, so row numbers taken
        // earlier for lower rows no longer hold.
        sheet.Select(row, RowName);
        // EXPECT and not ASSERT, because a function that returns a value cannot use ASSERT.
        EXPECT_TRUE(sheet::Chrh(app));
        for (const auto& [col, text] : cells) sheet.SetText(row + 1, col, text);
        sheet.Select(row + 1, RowName);
        return row + 1;
    }
    // Opens the dialog through 定额模块 and runs script while it is shown.
    void Open(std::function<void(frmdkdemk&)> script) {
        // The script must be registered before the command runs, because the dialog is shown
        // inside Run() and the script acts during that call.
        ui.OnModal("frmdkdemk", [script](ui::Form& form) {
            frmdkdemk& d = static_cast<frmdkdemk&>(form);
            script(d);
            // A refused insertion leaves the dialog open; it is closed here through its own
            // button, so scripts need not do it.
            if (d.Visible()) d.Command2.UserClicked();
        });
        app.Commands().Run(Command::demk_Click);
    }
    // The order of the columns matters to callers: index 5 is the fee class and 6 to 8 are the
    // three rates, with eleven cells in all.
    Lines NormCells(int row) const {
        Lines cells;
        for (int col : {int(NormNo), int(RowName), int(RowUnit), int(NormUnitSize), int(NormLibrary), int(FeeClassText),
                        int(OtherDirectRate), int(SiteRate), int(IndirectRate), int(Quantity), int(NormDataRecord)})
            cells.push_back(sheet.Text(row, col));
        return cells;
    }
};

TEST_F(ModuleInsert, OpensWithTheFirstModuleTickedAndTheSecondFeeClass) {
    Project(Budget);
    // Mixes both comma kinds, an empty line and a line of blanks, with the higher norm number
    // first, so reading, skipping and sorting are checked together.
    WriteModule("a.TXT", {"2028006,b,1000,m3,预算", "", "   ", "2028003，a，1000，m2，预算"});
    Open([&](frmdkdemk& d) {
        EXPECT_EQ(d.Caption(), "打开定额模块");
        // Only modules are offered; the group file in the same folder is not.
        EXPECT_EQ(Items(d.Combo1), (Lines{"a.TXT", "水泥混凝土路面.txt", "路基土方.txt"}));
        EXPECT_EQ(d.Combo1.Text(), "a.TXT");
        // Blank lines are skipped; the rows stand in norm-number order, all ticked.
        EXPECT_EQ(Rows(d.VSFlexGrid1, 5), (Lines{"2028003|a|1000|m2|预算", "2028006|b|1000|m3|预算"}));
        for (int r = 1; r <= 2; ++r) EXPECT_EQ(d.VSFlexGrid1.CellChecked(r, 5), ui::CellCheck::Checked) << r;
        EXPECT_EQ(d.VSFlexGrid1.Text(0, 5), "选择");
        EXPECT_EQ(d.Combo2.Text(), "1  人工土方");
        EXPECT_EQ(d.Combo2.ListCount(), 13);
        d.Combo1.UserSelected(1);
        EXPECT_EQ(Rows(d.VSFlexGrid1, 5).front(), kSlab);
        // Three norms and the heading row.
        EXPECT_EQ(d.VSFlexGrid1.Rows(), 4);
        // Only the names and the ticks may be edited.
        for (auto [col, editable] : {std::pair{0, false}, {1, true}, {2, false}, {4, false}, {5, true}}) {
            SCOPED_TRACE(col);
            // The click on a cell decides whether the grid may be edited, so each column is
            // clicked before Editable() is read.
            d.VSFlexGrid1.UserClickCell(1, col);
            EXPECT_EQ(d.VSFlexGrid1.Editable() != ui::GridEditable::None, editable);
        }
    });
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(ModuleInsert, AMissingFolderOrNoModuleIsReported) {
    Project(Budget);
    std::filesystem::remove_all(ModuleFolder());
    ui.ExpectExactMessage("文件夹：" + base::NativePath(ModuleFolder()) + "  不存在，请重新安装本软件。");
    // The dialog still opens after the message, with nothing to choose from.
    Open([&](frmdkdemk& d) { EXPECT_EQ(d.Combo1.ListCount(), 0); });
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Exclamation);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    // With the folder back but empty, another message is due. The grid then has its heading row
    // only.
    EmptyModuleFolder();
    ui.ClearMessages();
    ui.ExpectExactMessage(std::string(norms::kModuleChoiceFailed));
    Open([&](frmdkdemk& d) { EXPECT_EQ(d.VSFlexGrid1.Rows(), 1); });
    EXPECT_EQ(ui.Messages().size(), 1u);
}

TEST_F(ModuleInsert, ABlankCurrentRowIsFilledFirstAndOneEmptyRowFollowsTheBlock) {
    Project(Budget);
    const int heading = AddRowBelow(1, {{Level2No, "1"}, {RowName, "路面工程"}});
    const int blank = AddRowBelow(heading);
    const int rowsBefore = sheet.Rows();
    // Set to 1 beforehand so that the 0 expected below proves the insertion resets it.
    state.totals.ResourcesCollected = 1;
    Open([&](frmdkdemk& d) {
        d.Combo1.UserSelected(d.Combo1.FindItem("水泥混凝土路面.txt"));
        // Blanks typed around the name do not survive as they are: the sheet gets two leading
        // blanks and none at the end, just as for the names left unedited.
        d.VSFlexGrid1.SetText(2, 1, "  每增减1cm  ");
        d.Command1.UserClicked();
        EXPECT_FALSE(d.Visible());
    });
    // Three norms add three rows although the first one uses the blank row: the norms take blank
    // to blank + 2, and an empty row remains at blank + 3.
    ASSERT_EQ(sheet.Rows(), rowsBefore + 3);
    EXPECT_EQ(NormCells(blank), (Lines{"2028003", "  滑模摊铺水泥混凝土路面 厚度20cm 集中拌和", "m2", "1000", "预算",
                                       "1  人工土方", "11.25", "12.25", "13.25", "", ""}));
    EXPECT_EQ(NormCells(blank + 1)[1], "  每增减1cm");
    EXPECT_EQ(sheet.Text(blank + 2, NormNo), "2028006");
    EXPECT_EQ(NormCells(blank + 3), Lines(11, "")) << "the row the first insertion made";
    // The last inserted norm becomes the current row, not the empty row after it.
    EXPECT_EQ(sheet.Row(), blank + 2);
    EXPECT_EQ(sheet.CellAlignment(blank + 1, RowName), static_cast<ui::Alignment>(state.display.Level4Align));
    EXPECT_EQ(sheet.CellForeColor(blank + 1, Remark), static_cast<ui::Colour>(state.display.Level4Color));
    EXPECT_EQ(state.totals.ResourcesCollected, 0);
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(ModuleInsert, UnderAHeadingTheNormsFollowInGridOrderWithTheChosenClass) {
    Project(Budget);
    const int heading = AddRowBelow(1, {{Level2No, "1"}, {RowName, "路面工程"}});
    struct Case {
        const char* chosen;
        Lines classAndRates;
    };
    // A typed class is read by its leading number. Class 2 gives 21.25, 22.25 and 23.25. Class 0
    // is a real class with rates of its own, 1.25 to 3.25, whereas an empty or blank choice leaves
    // class and rates empty.
    for (const Case& c : {Case{"2  机械土方", {"2  机械土方", "21.25", "22.25", "23.25"}},
                          Case{"0  不计综合费率", {"0  不计综合费率", "1.25", "2.25", "3.25"}},
                          Case{"  ", {"", "", "", ""}}, Case{"", {"", "", "", ""}}}) {
        SCOPED_TRACE(c.chosen);
        // Back to the heading for each case, so the new rows stand directly below it and push
        // those of the earlier cases down.
        sheet.Select(heading, RowName);
        const int rowsBefore = sheet.Rows();
        Open([&](frmdkdemk& d) {
            d.Combo1.UserSelected(d.Combo1.FindItem("路基土方.txt"));
            // Unticks the second of three norms, so the first and third must end up in adjacent
            // rows without a gap.
            d.VSFlexGrid1.SetCellChecked(ui::CellRange(2, 5), ui::CellCheck::Unchecked);
            d.Combo2.UserTyped(c.chosen);
            d.Command1.UserClicked();
        });
        ASSERT_EQ(sheet.Rows(), rowsBefore + 2);
        EXPECT_EQ(sheet.Text(heading + 1, NormNo), "1001001");
        EXPECT_EQ(sheet.Text(heading + 2, NormNo), "1003001");
        const Lines cells = NormCells(heading + 2);
        // Takes indexes 5 to 8, the fee class and its three rates; the end of the range is not
        // included.
        EXPECT_EQ(Lines(cells.begin() + 5, cells.begin() + 9), c.classAndRates);
        EXPECT_EQ(sheet.Row(), heading + 2);
    }
}

TEST_F(ModuleInsert, AFeeClassOutsideZeroToFifteenIsRefusedBeforeAnyRow) {
    Project(Budget);
    const int heading = AddRowBelow(1, {{Level2No, "1"}, {RowName, "路面工程"}});
    const int rowsBefore = sheet.Rows();
    // 15.5 is refused because it rounds to the even 16, which is past the last class.
    for (const char* chosen : {"16", "-1", "15.5", "99999"}) {
        SCOPED_TRACE(chosen);
        ui.ClearMessages();
        ui.ExpectExactMessage(std::string(norms::kModuleInsertFailed));
        Open([&](frmdkdemk& d) {
            d.Combo2.UserTyped(chosen);
            d.Command1.UserClicked();
            EXPECT_TRUE(d.Visible());
        });
        EXPECT_EQ(ui.Messages().size(), 1u);
        // The class is checked before the first row is added, so a refusal leaves neither rows nor
        // a modified mark behind.
        EXPECT_EQ(sheet.Rows(), rowsBefore);
        EXPECT_EQ(state.identity.ProjectModified, 0);
    }
    // 14.5 goes to the even 14, 15 is the last class.
    for (const char* chosen : {"14.5", "15"}) {
        sheet.Select(heading, RowName);
        Open([&](frmdkdemk& d) {
            d.Combo2.UserTyped(chosen);
            d.Command1.UserClicked();
        });
    }
    // Both insertions start below the heading, so the later one, class 15, stands on top with 15 *
    // 10 + 1 + 0.25 = 151.25. Its three norms push the class 14 rows down to heading + 4, which
    // shows 141.25.
    EXPECT_EQ(sheet.Text(heading + 1, OtherDirectRate), "151.25");
    EXPECT_EQ(sheet.Text(heading + 4, OtherDirectRate), "141.25");
}

TEST_F(ModuleInsert, NothingTickedInsertsNothingButMarksTheProjectAndCloses) {
    Project(Budget);
    AddRowBelow(1, {{Level2No, "1"}, {RowName, "路面工程"}});
    const int rowsBefore = sheet.Rows();
    Open([&](frmdkdemk& d) {
        // Covers column 5 from the first data row to the last, whatever number of norms the module
        // has.
        d.VSFlexGrid1.SetCellChecked(ui::CellRange(1, 5, d.VSFlexGrid1.Rows() - 1, 5), ui::CellCheck::Unchecked);
        d.Command1.UserClicked();
        EXPECT_FALSE(d.Visible());
    });
    EXPECT_EQ(sheet.Rows(), rowsBefore);
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

TEST_F(ModuleInsert, TheReservedRowsOfEachKindBlockTheInsertionSilently) {
    struct Case {
        std::int16_t kind;
        const char* rowId;
        bool blocked;
    };
    // Several kinds are tried on both sides of a limit: 31 and 32, 27 and 28, 16 and 17. The
    // decision rests on the text in RowId and the project kind, not on the row's position in the
    // sheet.
    for (const Case& c : {Case{Budget, "2", true}, Case{Budget, "32", true}, Case{Estimate, "20", true},
                          Case{FeasibilityEstimate, "31", true}, Case{FeasibilityEstimate, "32", false},
                          Case{ProjectProposal, "27", true}, Case{ProjectProposal, "28", false},
                          Case{BillOfQuantities, "8", true}, Case{BillOfQuantities, "16", true},
                          Case{BillOfQuantities, "17", false}, Case{FreeTableStyle, "10", false}}) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.rowId);
        Project(c.kind);
        const int row = AddRowBelow(1);
        sheet.SetText(row, RowId, c.rowId);
        // The name keeps the row from counting as blank, so an allowed insertion adds its three
        // rows below it instead of filling it.
        sheet.SetText(row, RowName, "x");
        const int rowsBefore = sheet.Rows();
        Open([&](frmdkdemk& d) {
            d.Command1.UserClicked();
            // A blocked insertion shows only in the dialog staying open; no message is raised.
            EXPECT_EQ(d.Visible(), c.blocked);
        });
        EXPECT_EQ(sheet.Rows(), rowsBefore + (c.blocked ? 0 : 3));
        EXPECT_EQ(state.identity.ProjectModified, c.blocked ? 0 : 1);
        EXPECT_TRUE(ui.Messages().empty());
    }
}

TEST_F(ModuleInsert, TheTreeFormRefusesOnceBeforeAnyRow) {
    Project(Budget);
    AddRowBelow(1, {{Level2No, "1"}, {RowName, "路面工程"}});
    const int rowsBefore = sheet.Rows();
    w.TreeView4.SetVisible(true);
    ui.ExpectExactMessage("请转换到表格状态下插入行。");
    Open([&](frmdkdemk& d) { d.Command1.UserClicked(); });
    // Three norms are ticked but only one message may come, so the refusal must not be repeated
    // for each norm.
    EXPECT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].title, "信息提示");
    EXPECT_EQ(sheet.Rows(), rowsBefore);
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(ModuleInsert, InsertedRowsComeBackFromTheProjectFile) {
    Project(Budget);
    const int heading = AddRowBelow(1, {{Level2No, "1"}, {RowName, "路面工程"}});
    Open([&](frmdkdemk& d) {
        d.Combo2.UserTyped("2  机械土方");
        d.Command1.UserClicked();
    });
    // Kept before the sheet is wiped. The first and the last of the three norms stand for the
    // block.
    const Lines first = NormCells(heading + 1), last = NormCells(heading + 3);
    const std::filesystem::path file = folder.Path() / base::PathFromUtf8("项目文件夹") / "module.ggy";
    state.identity.ProjectFilePath = base::NativePath(file);
    core::Subbcwjsj(app, file);
    ASSERT_TRUE(ui.Messages().empty());
    // Shrinks and empties the sheet, so the rows compared below can come only from the file.
    sheet.SetRows(2);
    sheet.Clear();
    ASSERT_EQ(core::Qddkwj(app), core::ReadOutcome::Completed);
    core::Qdsbgsz(app);
    ui.ClearMessages();
    EXPECT_EQ(NormCells(heading + 1), first);
    EXPECT_EQ(NormCells(heading + 3), last);
    // Guards the comparison above, which two empty rows would pass as well.
    EXPECT_EQ(first[0], "2028003");
}

}  // namespace
}  // namespace normstest

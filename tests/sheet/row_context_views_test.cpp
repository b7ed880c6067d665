// Where the views meet the row context: the tree form's click and the data page's search move the
// sheet's current cell, and the row context then fits the window to the row as on any move; the
// row-data panel renames the tree's selected node and leaves the rates alone on a refused class.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/commands.h"
#include "core/project_file.h"
#include "row_context_fixture.h"
#include "sheet/row_data_panel.h"
#include "ui/controls.h"
#include "ui/menu.h"
#include "ui/tree_view.h"

namespace {

using namespace core;
using namespace sheet;

class RowContextViews : public rowcontexttest::RowContextApp {
protected:
    ui::Grid& panel = w.VSFlexGrid2;
    int NormRow() {
        return AddRow({{RowName, "  人工挖运土方"}, {NormNo, "2001012"}, {NormLibrary, "预算"}, {RowUnit, "1000m3"},
                       {Quantity, "12.5"}});
    }
    void TypeIntoPanel(int r, const std::string& text) {
        panel.UserClickCell(r, 1);
        ASSERT_TRUE(panel.UserStartEdit(text)) << "row " << r;
        ASSERT_TRUE(panel.UserCommitEdit());
    }
    std::string NodeKey(int row) const { return std::to_string(static_cast<int>(base::LenientNumber(sheet.Text(row, RowId)))) + "_"; }
};

TEST_F(RowContextViews, ATreeClickFitsTheWindowToTheNodesRow) {
    NewProject(Budget);
    const int norm = NormRow();
    At(1, Quantity);
    app.Commands().Run(Command::cdszbghh_Click);
    ASSERT_TRUE(w.TreeView4.Visible());
    w.TreeView4.UserClickNode(&w.TreeView4.Node(NodeKey(norm)));
    ASSERT_EQ(sheet.Row(), norm);
    EXPECT_EQ(state.identity.CurrentRow, norm);
    EXPECT_EQ(w.Editing.CursorRow, norm);
    EXPECT_EQ(w.Editing.CursorCol, RowName);
    EXPECT_EQ(Panel("stazt2"), "双击抽换定额");
    EXPECT_EQ(Panel("xinxi"), "定额未更改 [预算]");
    EXPECT_EQ(panel.Text(PanelNormNo, 1), "2-1-12[预]");
    EXPECT_EQ(panel.Text(PanelName, 1), "人工挖运土方");
}

TEST_F(RowContextViews, ASearchMatchFitsTheWindowToTheMatchedRow) {
    NewProject(Budget);
    const int norm = NormRow();
    At(1, RowName);
    w.Text4.SetText("2001012");
    w.Command3.UserClicked();
    ASSERT_EQ(sheet.Row(), norm);
    ASSERT_EQ(sheet.Col(), NormNo);
    EXPECT_EQ(state.identity.CurrentRow, norm);
    EXPECT_EQ(Panel("stazt2"), "双击添加细目");
    EXPECT_EQ(panel.Text(PanelNormNo, 1), "2-1-12[预]");
    EXPECT_NE(w.Text1.Text().find(" 系统码：[" + NodeKey(norm).substr(0, NodeKey(norm).size() - 1) + ",4]"),
              std::string::npos)
        << w.Text1.Text();
}

TEST_F(RowContextViews, ThePanelRenamesTheSelectedNodeOfTheTreeForm) {
    NewProject(Budget);
    const int norm = NormRow();
    const int heading = AddRow({{Level2No, "3"}, {RowName, "路面"}});
    app.Commands().Run(Command::cdszbghh_Click);
    ASSERT_TRUE(w.TreeView4.Visible());

    w.TreeView4.UserClickNode(&w.TreeView4.Node(NodeKey(norm)));
    TypeIntoPanel(PanelName, "挖土");
    EXPECT_EQ(w.TreeView4.Node(NodeKey(norm)).Text(), "2-1-12[预] 挖土");

    w.TreeView4.UserClickNode(&w.TreeView4.Node(NodeKey(heading)));
    TypeIntoPanel(PanelName, "路面工程");
    EXPECT_EQ(w.TreeView4.Node(NodeKey(heading)).Text(), "3 路面工程");
}

TEST_F(RowContextViews, AFeeClassOutsideTheTableKeepsTheRatesAndTheProjectUnmodified) {
    NewProject(Budget);
    const int norm = AddRow({{RowName, "  挖土"}, {NormNo, "2001012"}, {NormLibrary, "预算"}, {OtherDirectRate, "1.5"},
                             {SiteRate, "2"}, {IndirectRate, "3"}});
    At(norm, RowName);
    state.identity.ProjectModified = 0;
    ui.ExpectMessage("在将数据窗的数据赋值给主表格时出错，请再主表格中编辑。", ui::MsgAnswer::OK);
    TypeIntoPanel(PanelFeeClass, "16 自定");
    ui.VerifyAndClear();
    EXPECT_EQ(sheet.Text(norm, FeeClassText), "16 自定");
    EXPECT_EQ(sheet.Text(norm, OtherDirectRate), "1.5");
    EXPECT_EQ(sheet.Text(norm, SiteRate), "2");
    EXPECT_EQ(sheet.Text(norm, IndirectRate), "3");
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(RowContextViews, AQuantityTypedIntoThePanelIsFollowedByTheFormulasThatNameIt) {
    NewProject(Budget);
    const int named = AddRow({{RowName, "路基"}, {Quantity, "1"}});
    const std::string id = sheet.Text(named, RowId);
    const int follower = AddRow({{RowName, "路面"}, {Quantity, "2"}, {QuantityFormula, "[" + id + ",6]*2:2位"}});
    At(named, RowName);
    TypeIntoPanel(PanelQuantity, "3.5");
    EXPECT_EQ(sheet.Text(named, Quantity), "3.5");
    EXPECT_EQ(sheet.Text(follower, Quantity), "7");
    EXPECT_EQ(sheet.Text(follower, QuantityFormula), "[" + id + ",6]*2:2位");
}

// The row marker is drawn with cell colours; leaving a row must give its handle cell back the
// grid's colour, not a colour of its own, or every row visited would be saved as a formatted cell
// (and a Ctrl+J highlight of a column-0 cell would be lost on leaving the row).
TEST_F(RowContextViews, MovingAboutLeavesNoCellColoursBehind) {
    const ui::Colour mark = ui::Rgb(255, 192, 128);
    for (int fixedCols : {1, 0}) {
        SCOPED_TRACE(fixedCols);
        NewProject(Budget);
        sheet.SetFixedCols(fixedCols);
        At(1, RowName);
        const std::filesystem::path before = folder.Path() / "before.ysb";
        const std::filesystem::path after = folder.Path() / "after.ysb";
        core::Subbcwjsj(app, before);
        for (int r : {3, 5, 7, 1}) At(r, RowName);
        core::Subbcwjsj(app, after);
        auto bytes = [](const std::filesystem::path& file) {
            std::ifstream in(file, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        EXPECT_EQ(bytes(after), bytes(before));
        for (int r : {3, 5, 7}) {
            EXPECT_FALSE(sheet.CellHasOwn(ui::CellProperty::BackColor, r, 0)) << "row " << r;
            EXPECT_NE(sheet.CellBackColor(r, 0), mark) << "row " << r;
        }
    }
    // A highlight of a column-0 cell outside a fixed column stays when the cursor leaves its row.
    sheet.SetFixedCols(0);
    At(5, Level1No);
    sheet.SetCellBackColor({5, Level1No}, ui::Rgb(225, 225, 255));
    At(7, RowName);
    EXPECT_EQ(sheet.CellBackColor(5, Level1No), ui::Rgb(225, 225, 255));
}

}  // namespace

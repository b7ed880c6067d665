// The outline form of the grid: which rows become outline nodes and at which level, the width of
// column 0, the mark, and that switching off (or a new project) leaves every row shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/commands.h"
#include "sheet/outline_form.h"
#include "ui/menu.h"
#include "views_form_fixture.h"

namespace {

using namespace core;

class OutlineForm : public viewstest::FormApp {
protected:
    void Switch() { app.Commands().Run(Command::menuxsjdxs_Click); }
    bool Marked() const { return w.Menu("menuxsjdxs").Checked(); }
};

TEST_F(OutlineForm, SwitchingOnAndOffSetsColumnZeroTheMarkAndTheOutlineTree) {
    NewProject(Budget);
    sheet.SetColWidth(Level1No, 999);
    EXPECT_FALSE(Marked());
    Switch();
    EXPECT_TRUE(Marked());
    EXPECT_EQ(sheet.ColWidth(Level1No), 1300);
    EXPECT_EQ(sheet.OutlineBar(), ui::OutlineBarStyle::Complete);
    Switch();
    EXPECT_FALSE(Marked());
    EXPECT_EQ(sheet.ColWidth(Level1No), 720);
    EXPECT_EQ(sheet.OutlineBar(), ui::OutlineBarStyle::None);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(OutlineForm, NodeRowsAndTheirLevels) {
    struct Case {
        viewstest::Row row;
        bool node;
        int level;
    };
    const std::vector<Case> cases = {
        {{"", "", "", "第一部分", "", "1"}, true, 0},
        {{"一", "", "", "临时工程", "", "2"}, true, 1},
        {{"", "1", "", "临时道路", "", "3"}, true, 2},
        {{"", "", "1", "便道", "", "4"}, true, 3},
        {{"", "", "", "人工挖土方", "1001001", "5"}, false, 0},
        {{"二", "1", "", "两级编号", "", "6"}, true, 2},
        {{"", "", "", "说明", "abc", "7"}, true, 0},  // a norm number that reads 0
        {{"", "", "", "工料", "5", "8"}, false, 0},    // reads as a number other than 0
        {{"", "", "", "公路基本造价", "", "9"}, true, 0},  // the last row is flagged like any other
    };
    std::vector<viewstest::Row> rows;
    for (const Case& c : cases) rows.push_back(c.row);
    Lay(Budget, 0, rows);
    Switch();
    for (int r = 1; r <= static_cast<int>(cases.size()); ++r) {
        const Case& c = cases[static_cast<std::size_t>(r - 1)];
        SCOPED_TRACE("row " + std::to_string(r) + " " + c.row.name);
        EXPECT_EQ(sheet.IsSubtotal(r), c.node);
        if (c.node) {
            EXPECT_EQ(sheet.RowOutlineLevel(r), c.level);
        }
    }
    Switch();
    EXPECT_FALSE(sheet.IsSubtotal(sheet.Rows() - 1));
    EXPECT_TRUE(sheet.IsSubtotal(1));  // the other flags stay, without effect while the tree is off
}

TEST_F(OutlineForm, TheLastRowOfAFreeTableIsNeverANode) {
    Lay(BillOfQuantities, FreeTableStyle, {{"", "1", "", "路基", "", "51"}, {"", "", "", "", "", "52"}});
    Switch();
    EXPECT_TRUE(sheet.IsSubtotal(1));
    EXPECT_EQ(sheet.RowOutlineLevel(1), 2);
    EXPECT_FALSE(sheet.IsSubtotal(2));
}

TEST_F(OutlineForm, SwitchingOffShowsEveryFoldedRow) {
    NewProject(Budget);
    Switch();
    sheet.SetIsCollapsed(1, true);  // 第一部分 folds 九 to 十一
    sheet.SetIsCollapsed(5, true);
    ASSERT_FALSE(sheet.RowIsVisible(2));
    Switch();
    for (int r = 1; r < sheet.Rows(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_TRUE(sheet.RowIsVisible(r));
        EXPECT_FALSE(sheet.IsCollapsed(r));
    }
}

TEST_F(OutlineForm, ANewProjectStartsInThePlainGrid) {
    NewProject(Budget);
    Switch();
    sheet.SetIsCollapsed(1, true);
    NewProject(Estimate);
    EXPECT_FALSE(Marked());
    EXPECT_EQ(sheet.ColWidth(Level1No), 720);
    EXPECT_EQ(sheet.OutlineBar(), ui::OutlineBarStyle::None);
    for (int r = 1; r < sheet.Rows(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_TRUE(sheet.RowIsVisible(r));
    }
}

}  // namespace

#include <stdexcept>
#include <string>
#include <vector>

#include "blocks_fixture.h"
#include "core/commands.h"
#include "sheet/selection.h"
#include "ui/menu.h"
#include "ui/toolbar.h"

namespace blockstest {
namespace {

using core::FeeClassText;

class MouseUp : public BlocksApp {
protected:
    std::string Sum() const { return w.StatusBar1.Panel(5).Text(); }
    // Releases the button over the cell, as the user's press and release there would end.
    void Release(int row, int col, int button) { sheet.UserMouseUp(button, 0, 0, 0, row, col); }
    // A budget with, below the part-one heading: rows 2 heading 一, 3 and 4 norms a and b, 5
    // heading 1, 6 norm c.
    void NormsAndHeadings() {
        NewProject(core::Budget);
        AddRow(1, {{Level1No, "一"}, {RowName, "临时工程"}});
        AddRow(2, {{NormNo, "1001001"}, {RowName, "a"}});
        AddRow(3, {{NormNo, "1001002"}, {RowName, "b"}});
        AddRow(4, {{Level2No, "1"}, {RowName, "路基"}});
        AddRow(5, {{NormNo, "1001003"}, {RowName, "c"}});
    }
    // Stand-ins for the handlers of 定额上移 and 定额下移, which their own part binds.
    void BindNormMoves() {
        app.Commands().Bind(core::Command::cddesy_Click, [] {});
        app.Commands().Bind(core::Command::cddexy_Click, [] {});
    }
};

TEST_F(MouseUp, SelectionSumAndRecordedSelection) {
    NewProject(core::Budget);
    const int a = AddRow(1, {{Quantity, "10"}});
    AddRow(a, {{Quantity, "2.5"}});
    AddRow(a + 1, {{Quantity, "土方"}});
    AddRow(a + 2, {{Quantity, "0.25"}});
    struct Case {
        int row1, col1, row2, col2;  // as the user dragged: anchor first
        const char* sum;
    } cases[] = {
        {a, Quantity, a + 2, Quantity, "求和＝12.5"},
        {a + 3, Quantity, a + 3, Quantity, "求和＝.25"},
        {a + 2, Quantity, a, Quantity, "求和＝12.5"},   // dragged upward
        {a + 3, Quantity, a, RowName, "求和＝12.75"},  // text cells count 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sum);
        sheet.Select(c.row1, c.col1, c.row2, c.col2);
        Release(c.row2, c.col2, ui::LeftButton);
        EXPECT_EQ(Sum(), c.sum);
        EXPECT_EQ(w.SheetSelection.Row1, std::min(c.row1, c.row2));
        EXPECT_EQ(w.SheetSelection.Row2, std::max(c.row1, c.row2));
        EXPECT_EQ(w.SheetSelection.Col1, std::min(c.col1, c.col2));
        EXPECT_EQ(w.SheetSelection.Col2, std::max(c.col1, c.col2));
        EXPECT_EQ(state.identity.CurrentRow, c.row1);
    }
    // Whole-row selection (dragging several rows) reports every column.
    sheet.SetSelectionMode(ui::SelectionMode::ByRow);
    std::int32_t r1 = 1, c1 = 1, r2 = 1, c2 = 1;
    sheet.Select(a, Quantity, a + 1, Quantity);
    sheet::GetSelection1(app, r1, c1, r2, c2);
    EXPECT_EQ(c1, sheet.FixedCols());
    EXPECT_EQ(c2, core::SheetColumnCount - 1);
    EXPECT_TRUE(ui.PopupMenus().empty());
}

TEST_F(MouseUp, RightClickMovesTheCellAndSetsTheNormMoveItems) {
    NormsAndHeadings();
    BindNormMoves();
    struct Case {
        int row;
        bool up, down;
    } cases[] = {
        {4, true, false},   // b: a above, a heading below
        {3, false, true},   // a: under a heading, b below
        {6, false, false},  // c: the heading above; the last user row, the closing rows below
        {5, false, false},  // a heading
        {1, false, false},  // the part-one heading
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        sheet.Select(1, Quantity);
        sheet.UserClickCell(c.row, RowUnit, ui::RightButton);
        EXPECT_EQ(sheet.Row(), c.row);
        EXPECT_EQ(sheet.Col(), RowUnit);
        EXPECT_EQ(state.identity.CurrentRow, c.row);
        EXPECT_EQ(w.SheetSelection.Row1, c.row);
        EXPECT_EQ(w.Menu("cddesy").Enabled(), c.up);
        EXPECT_EQ(w.Menu("cddexy").Enabled(), c.down);
    }
    EXPECT_EQ(ui.PopupMenus(), std::vector<std::string>(5, "yyjcd"));
    // Between two norm rows, both; on the last row of the sheet, when it is a norm row, not down.
    const int d = AddRow(3, {{NormNo, "1001004"}, {RowName, "d"}});
    sheet.UserClickCell(d, RowName, ui::RightButton);
    EXPECT_TRUE(w.Menu("cddesy").Enabled());
    EXPECT_TRUE(w.Menu("cddexy").Enabled());
    const int last = sheet.Rows() - 1;
    sheet.SetText(last, NormNo, "1001005");
    sheet.SetText(last - 1, NormNo, "1001006");
    sheet.UserClickCell(last, RowName, ui::RightButton);
    EXPECT_TRUE(w.Menu("cddesy").Enabled());
    EXPECT_FALSE(w.Menu("cddexy").Enabled());
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(MouseUp, NormMoveItemsStayDisabledWithoutTheirHandlers) {
    NormsAndHeadings();
    sheet.UserClickCell(4, RowName, ui::RightButton);
    EXPECT_FALSE(w.Menu("cddesy").Enabled());
    EXPECT_FALSE(w.Menu("cddexy").Enabled());
}

TEST_F(MouseUp, ProvisionalSumItemOnlyOnBillItems) {
    struct Case {
        std::int16_t kind;
        int row;           // of the new sheet, or -1 for a user row added below row 1
        const char* norm;  // NormNo of that user row
        bool shown;
    } cases[] = {
        {core::BillOfQuantities, 1, "", true},          // chapter row, id 31
        {core::BillOfQuantities, 7, "", true},          // chapter row, id 37
        {core::BillOfQuantities, -1, "", true},         // a user item, id 51
        {core::BillOfQuantities, -1, "1001001", false}, // a norm row
        {core::BillOfQuantities, 8, "", false},         // summary row, id 8
        {core::BillOfQuantities, 16, "", false},        // summary row, id 16
        {core::FreeTableStyle, 1, "", false},
        {core::Budget, 1, "", false},
        {core::Budget, -1, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " row " + std::to_string(c.row) + " " + c.norm);
        NewProject(c.kind);
        const int row = c.row > 0 ? c.row : AddRow(1, {{NormNo, c.norm}});
        w.Menu("yjzxzdje").SetVisible(!c.shown);
        sheet.UserClickCell(row, RowName, ui::RightButton);
        EXPECT_EQ(w.Menu("yjzxzdje").Visible(), c.shown);
    }
}

TEST_F(MouseUp, FeeClassColumnOfANormRow) {
    NormsAndHeadings();
    const std::vector<int> amounts{core::ConstructionCost, core::UnitPrice, core::EstimateAmount};
    const std::vector<int> rates{core::OtherDirectRate, core::SiteRate, core::IndirectRate};
    auto widths = [&](const std::vector<int>& cols) {
        std::string text;
        for (int col : cols) text += std::to_string(sheet.ColWidth(col)) + " ";
        return text;
    };
    for (int col : rates) sheet.SetColWidth(col, 0);
    for (int col : amounts) sheet.SetColWidth(col, 1200);
    w.SheetSelection = {};
    w.StatusBar1.Panel(5).SetText("");

    // Another row: neither the menu nor the columns, and no selection either.
    sheet.UserClickCell(5, FeeClassText);
    EXPECT_TRUE(ui.PopupMenus().empty());
    EXPECT_EQ(widths(rates), "0 0 0 ");
    EXPECT_EQ(w.SheetSelection.Row1, 0);
    EXPECT_EQ(Sum(), "");

    // The option unticked: the menu, the columns as they were.
    state.display.FeeRateDisplay = 1;
    sheet.UserClickCell(3, FeeClassText);
    EXPECT_EQ(ui.PopupMenus(), std::vector<std::string>{"zjcd"});
    EXPECT_EQ(widths(rates), "0 0 0 ");

    // Ticked: the menu closed without a choice still brings the rates in place of the amounts.
    state.display.FeeRateDisplay = 0;
    sheet.UserClickCell(4, FeeClassText);
    EXPECT_EQ(ui.PopupMenus().size(), 2u);
    EXPECT_EQ(widths(rates), "800 800 800 ");
    EXPECT_EQ(widths(amounts), "0 0 0 ");
    EXPECT_EQ(w.SheetSelection.Row1, 0);
    EXPECT_EQ(state.identity.CurrentRow, 4);

    // The chosen item's handler runs before the popup returns.
    int chosen = -1;
    app.Commands().Bind(core::Command::fl_Click, [&](int index) { chosen = index; });
    ui.OnPopup("zjcd", [](ui::MenuItem& menu) { menu.FindChild("fl", 5)->Click.Fire(); });
    sheet.UserClickCell(3, FeeClassText);
    EXPECT_EQ(chosen, 5);

    // Any other column records the selection.
    sheet.UserClickCell(3, RowUnit);
    EXPECT_EQ(w.SheetSelection.Row1, 3);
    EXPECT_EQ(Sum(), "求和＝0");
}

TEST_F(MouseUp, RightClickBelowTheLastRowShowsNoMenu) {
    NormsAndHeadings();
    sheet.Select(3, RowName);
    sheet.UserMouseDown(ui::RightButton, 0, 0, 99999, -1, -1);
    sheet.UserMouseUp(ui::RightButton, 0, 0, 99999, -1, -1);
    EXPECT_TRUE(ui.PopupMenus().empty());
    EXPECT_EQ(sheet.Row(), 3);
}

TEST_F(MouseUp, PopupClipboardItemsRunTheClipboardCommandsSilently) {
    NormsAndHeadings();
    std::vector<std::string> ran;
    app.Commands().Bind(core::Command::jianq_Click, [&] { ran.push_back("jianq"); });
    app.Commands().Bind(core::Command::fuzhi_Click, [&] { ran.push_back("fuzhi"); });
    app.Commands().Bind(core::Command::niant_Click, [&] { throw std::runtime_error("clipboard busy"); });
    for (const char* item : {"yjjqie", "yjfuzh", "yjntie"}) {
        SCOPED_TRACE(item);
        EXPECT_TRUE(w.Menu(item).Enabled());
        w.Menu(item).UserClicked();
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"jianq", "fuzhi"}));
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
}  // namespace blockstest

namespace blockstest {
namespace {

// On a sheet past 32,767 rows a click near its end makes that row the current one, as the
// calculation, the commands and the file read it (no 16-bit row on the way refuses or wraps it).
TEST_F(MouseUp, ARowPastTheSixteenBitRangeBecomesTheCurrentRow) {
    NewProject(core::Budget);
    const int last = 40000;
    sheet.SetRows(last + 1);
    sheet.Select(last, Quantity, last, Quantity);
    Release(last, Quantity, ui::LeftButton);
    EXPECT_EQ(state.identity.CurrentRow, last);
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
}  // namespace blockstest

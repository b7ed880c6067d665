// The row-data panel: what it shows of a norm row and of a heading, which of its cells can be
// edited with which list, and what an edit writes back into the sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "row_context_fixture.h"
#include "sheet/row_data_panel.h"

namespace {

using namespace core;
using namespace sheet;

// Moves the sheet to a norm row or a heading, then reads the panel beside it or clicks and types
// into it as a user would. One group of tests compares the shown values, another the edit mode and
// drop-down list after a click, the last the sheet cells after an edit. The panel works on the
// sheet's current row, so a test calls At before it touches the panel. Column 1 holds the values,
// and the panel's row number tells which field is meant.
class RowDataPanel : public rowcontexttest::RowContextApp {
protected:
    ui::Grid& panel = w.VSFlexGrid2;

    std::vector<std::string> Values() const {
        std::vector<std::string> values;
        // Reads every panel row, so a comparison with a nine-entry list also fixes the number of
        // rows and their order.
        for (int r = 0; r < PanelRowCount; ++r) values.push_back(panel.Text(r, 1));
        return values;
    }
    // A click on the panel's value cell of row r.
    void ClickPanel(int r) { panel.UserClickCell(r, 1); }
    // Types text into the panel's row r and commits it.
    void TypeIntoPanel(int r, const std::string& text) {
        // The click comes first because it sets the edit mode and list for this cell; without it
        // the mode of the cell clicked before would still apply.
        ClickPanel(r);
        ASSERT_TRUE(panel.UserStartEdit(text)) << "row " << r;
        ASSERT_TRUE(panel.UserCommitEdit());
    }
    // The blanks around the name test the trimming, and the formula 5*2.5 agrees with the quantity
    // 12.5, which the edit test relies on.
    int NormRow() {
        return AddRow({{RowName, "  人工挖运土方 "}, {NormNo, "2001012"}, {NormLibrary, "预算"}, {RowUnit, "1000m3"},
                       {Quantity, "12.5"}, {FeeClassText, "3 路面"}, {ConstructionCost, "1250.5"},
                       {UnitPrice, "100.04"}, {EstimateAmount, "1250"}, {QuantityFormula, "5*2.5"}});
    }
};

TEST_F(RowDataPanel, ShowsANormRowAndAHeading) {
    NewProject(Budget);
    const int norm = NormRow();
    const int heading = AddRow({{Level1No, " 1"}, {Level2No, "2 "}, {RowName, " 路基 "}, {RowUnit, "km"}});
    At(norm, RowUnit);
    // A norm row has no heading number, so the first value is empty.
    EXPECT_EQ(Values(), (std::vector<std::string>{"", "人工挖运土方", "2-1-12[预]", "1000m3", "12.5", "3 路面", "1250.5",
                                                  "100.04", "1250"}));
    At(heading, RowName);
    // The level cells are trimmed and joined: " 1" and "2 " give 12. The fields filled for the
    // norm row must be empty again.
    EXPECT_EQ(Values(), (std::vector<std::string>{"12", "路基", "", "km", "", "", "", "", ""}));
}

TEST_F(RowDataPanel, DashedNormNumbers) {
    // The number splits into its first digit, the next three and the last three, each without
    // leading zeros: 2001012 is 2, 001, 012 and gives 2-1-12. The library adds its first character
    // after trimming.
    EXPECT_EQ(DashedNormNumber(2001012, " 预算"), "2-1-12[预]");
    EXPECT_EQ(DashedNormNumber(4076001, "概算"), "4-76-1[概]");
    EXPECT_EQ(DashedNormNumber(1123999, "补充"), "1-123-999[补]");
}

TEST_F(RowDataPanel, EditableCellsAndLists) {
    NewProject(Budget);
    const int norm = NormRow();
    const int heading = AddRow({{Level1No, "1"}});
    struct Case {
        const char* what;
        int row;
        int panelRow;
        bool editable;
        const char* list;  // "unit", "fee" or ""
    };
    // Quantity follows unit so that a list left over from the cell before would show. The number
    // and the fee class depend on the row: a heading opens the first, a norm row the second.
    const std::vector<Case> cases = {
        {"heading number", heading, PanelNumber, true, ""},
        {"norm number of a norm row", norm, PanelNumber, false, ""},
        {"name", norm, PanelName, true, ""},
        {"norm number", norm, PanelNormNo, false, ""},
        {"unit", heading, PanelUnit, true, "unit"},
        {"quantity", heading, PanelQuantity, true, ""},
        {"fee class of a norm row", norm, PanelFeeClass, true, "fee"},
        {"fee class of a heading", heading, PanelFeeClass, false, ""},
        {"amount", norm, PanelAmount, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        At(c.row, RowName);
        ClickPanel(c.panelRow);
        EXPECT_EQ(panel.Editable() == ui::GridEditable::KeyboardMouse, c.editable);
        const std::string list = std::string(c.list) == "unit"  ? std::string(kPanelUnitList)
                                 : std::string(c.list) == "fee" ? FeeClassList(app)
                                                                : std::string();
        EXPECT_EQ(panel.ComboList(), list);
        // A click in the panel must not move the sheet's current row, or the edit would go to
        // another row.
        EXPECT_EQ(state.identity.CurrentRow, c.row);
    }
    // The search starts and ends at position 0, so this tests that the list begins with a bar and
    // the first class name.
    EXPECT_EQ(FeeClassList(app).rfind("|" + state.rates.FeeClassNames(0), 0), 0u) << FeeClassList(app);
}

TEST_F(RowDataPanel, EditsGoIntoTheSheetRow) {
    NewProject(Budget);
    const int norm = NormRow();
    const int heading = AddRow({{Level1No, "1"}, {Level3No, ""}});
    // Rates of class 0, which the fee class edit below copies into the row; three different values
    // show that none lands in the wrong column.
    state.rates.CompositeRates(0, 1) = 1.5;
    state.rates.CompositeRates(0, 2) = 2.25;
    state.rates.CompositeRates(0, 3) = 0;

    At(norm, RowName);
    // The bar is dropped from the name, and a norm row's name gets the project's indent in front.
    TypeIntoPanel(PanelName, "a|b");
    EXPECT_EQ(sheet.Text(norm, RowName), state.identity.NormNameIndent + "ab");
    EXPECT_EQ(state.identity.ProjectModified, 1);

    // The comparison is by value: 12.50 equals the stored 12.5, so the formula stays, while 20
    // differs and clears it.
    TypeIntoPanel(PanelQuantity, "12.50");
    EXPECT_EQ(sheet.Text(norm, Quantity), "12.5");
    EXPECT_EQ(sheet.Text(norm, QuantityFormula), "5*2.5") << "the same quantity keeps the formula";
    TypeIntoPanel(PanelQuantity, "20");
    EXPECT_EQ(sheet.Text(norm, Quantity), "20");
    EXPECT_EQ(sheet.Text(norm, QuantityFormula), "");

    // The leading 0 picks the class. Its text is stored as empty, yet its rates are written, and a
    // rate of zero appears as 0, not as an empty cell.
    TypeIntoPanel(PanelFeeClass, "0  不计综合费率");
    EXPECT_EQ(sheet.Text(norm, FeeClassText), "");
    EXPECT_EQ(sheet.Text(norm, OtherDirectRate), "1.5");
    EXPECT_EQ(sheet.Text(norm, SiteRate), "2.25");
    EXPECT_EQ(sheet.Text(norm, IndirectRate), "0");

    // The message is announced before the edit that brings it up.
    ui.ExpectMessage("在将数据窗的数据赋值给主表格时出错，请再主表格中编辑。", ui::MsgAnswer::OK);
    TypeIntoPanel(PanelFeeClass, "16 自定");
    ASSERT_NE(ui.LastMessage(), nullptr);
    EXPECT_EQ(ui.LastMessage()->text, "在将数据窗的数据赋值给主表格时出错，请再主表格中编辑。");
    EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    // The typed class stays in the sheet even though the message appeared.
    EXPECT_EQ(sheet.Text(norm, FeeClassText), "16 自定");

    At(heading, RowName);
    // Reset so that the 1 checked below comes from the heading's edit and not from those of the
    // norm row.
    state.identity.ProjectModified = 0;
    // The number goes, trimmed, into the level column that held the old one; the others stay
    // empty.
    TypeIntoPanel(PanelNumber, " 2 ");
    EXPECT_EQ(sheet.Text(heading, Level1No), "2");
    EXPECT_EQ(sheet.Text(heading, Level2No), "");
    EXPECT_EQ(state.identity.ProjectModified, 1);
    // A heading's name is trimmed and gets no indent, unlike that of a norm row.
    TypeIntoPanel(PanelName, " 路基 ");
    EXPECT_EQ(sheet.Text(heading, RowName), "路基");
    TypeIntoPanel(PanelUnit, "km");
    EXPECT_EQ(sheet.Text(heading, RowUnit), "km");
}

TEST_F(RowDataPanel, NumberOfARowWithoutLevelsChangesNothingButMarksModified) {
    NewProject(Budget);
    const int row = AddRow({{RowName, "说明"}});
    At(row, RowName);
    // With all three level cells empty there is no column to take the number, so the 5 is stored
    // in none of them.
    TypeIntoPanel(PanelNumber, "5");
    for (int col : {Level1No, Level2No, Level3No}) EXPECT_EQ(sheet.Text(row, col), "");
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

}  // namespace

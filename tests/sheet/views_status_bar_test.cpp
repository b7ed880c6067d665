// The status bar's single click: every panel makes the sheet's current row the row of the next
// dialog; "xinxi" explains the row in a box; "stazt6" switches between "相关" and "不相关".
#include <string>

#include "base/text.h"
#include "core/commands.h"
#include "sheet/status_bar_switches.h"
#include "ui/image_list.h"
#include "views_pane_fixture.h"

namespace viewstest {
namespace {

using namespace core;

// Clicks the status bar's panels and checks what each leaves in the project's state, in the panel
// and in the message box. A click first takes over the sheet's current row, and only then do
// "xinxi" and "stazt6" do their own work, so the row is set before the click. The information
// tests fill the cells of one row, then compare the complete text: a first line with name and
// quantity, a middle part that depends on the row, and the position line.
class StatusBarSwitches : public PaneApp {
protected:
    // The information box of the current row: shown once, information icon, "信息提示".
    std::string InformationOf(int row) {
        sheet.SetRow(row);
        // Earlier boxes are dropped so that the count of one below speaks for this click alone.
        ui.ClearMessages();
        ui.QueueAnswer(ui::MsgAnswer::OK);
        ClickPanel("xinxi");
        EXPECT_EQ(ui.Messages().size(), 1u);
        // EXPECT_EQ lets the function go on after a failure, so an empty list must leave here
        // before element 0 is read.
        if (ui.Messages().empty()) return {};
        EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
        EXPECT_EQ(ui.Messages()[0].title, "信息提示");
        return ui.Messages()[0].text;
    }
    std::string Position(int row) const {
        // Row 0 is the heading and is left out of the total: a sheet of 35 rows reads 34.
        return "\r\n\r\n位于第" + std::to_string(row) + "行  总共" + std::to_string(sheet.Rows() - 1) + "行";
    }
};

TEST_F(StatusBarSwitches, EveryPanelTakesTheCurrentRowAndOnlyTwoDoMore) {
    NewProject(Budget);
    const int row = UserRowAfter(1, "挖土方", "m3", "1");
    sheet.SetText(row, RowId, "57");
    for (const char* key : {"stazt1", "stazt2", "stazt4", "stazt5"}) {
        SCOPED_TRACE(key);
        // Both values go back to 0 for each panel, otherwise the first panel's click would make
        // the later ones pass.
        state.identity.CurrentRow = 0;
        state.handOver.CurrentRowId = 0;
        sheet.SetRow(row);
        sheet.SetCol(Quantity);
        const std::string before = w.StatusBar1.Panel(key).Text();
        ClickPanel(key);
        EXPECT_EQ(state.identity.CurrentRow, row);
        EXPECT_EQ(state.handOver.CurrentRowId, 57);
        EXPECT_EQ(w.Editing.CursorRow, row);
        EXPECT_EQ(w.Editing.CursorCol, Quantity);
        EXPECT_EQ(w.StatusBar1.Panel(key).Text(), before);
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(StatusBarSwitches, AFailingClickEndsSilentlyKeepingTheCurrentRow) {
    NewProject(Budget);
    const int row = UserRowAfter(1, "挖土方");
    sheet.SetText(row, RowId, "40000");  // no 16-bit identifier
    state.identity.CurrentRow = 0;
    // The row is taken over before the identifier is converted. 40000 is above 32767, the largest
    // signed 16-bit value, so the conversion fails, yet CurrentRow already holds the row.
    ClickPanel("xinxi");
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(state.identity.CurrentRow, row);
    EXPECT_EQ(ui.Failures().size(), 1u);
}

TEST_F(StatusBarSwitches, TheQuantitySwitchTurnsOnWithItsPictureAndOffAgain) {
    NewProject(Budget);
    ui::StatusPanel& panel = w.StatusBar1.Panel("stazt6");
    EXPECT_EQ(panel.Text(), "不相关");
    ClickPanel("stazt6");
    EXPECT_EQ(panel.Text(), "相关");
    // Must be an assertion, because the next line reads through the pointer.
    ASSERT_NE(w.ImageList2.Find("9"), nullptr);
    EXPECT_EQ(panel.GetPicture(), w.ImageList2.Find("9")->picture);
    EXPECT_FALSE(panel.GetPicture().empty());
    ClickPanel("stazt6");
    EXPECT_EQ(panel.Text(), "不相关");
    EXPECT_TRUE(panel.GetPicture().empty());
    // Any other text counts as off.
    panel.SetText("相关 ");
    ClickPanel("stazt6");
    EXPECT_EQ(panel.Text(), "相关");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(StatusBarSwitches, TheInformationOfAHeadingAndOfTheReservedFeeRows) {
    NewProject(Budget);
    const int heading = UserRowAfter(1, " 路基工程 ", "km", "2.5");
    sheet.SetText(heading, Level2No, "1");
    // The blanks around the name are trimmed, and quantity and unit are joined without a space:
    // 2.5 and km give 2.5km. A heading has no middle part.
    EXPECT_EQ(InformationOf(heading), "路基工程  数量：2.5km\r\n" + Position(heading));

    struct Case {
        std::int16_t kind;
        std::string id;
        std::string adjust;
        std::string line;  // the other-cost line, "" for none
    };
    // The other-cost line appears for identifier 5 in a budget, 31 in an estimate and 20 in a
    // feasibility estimate. An empty state or 0 reads as not set, 8 and 9 as set, and 3 gives no
    // line. The remaining cases are rows or kinds that never get the line.
    const Case cases[] = {
        {Budget, "5", "", "\r\n其他费用未设置"},       {Budget, "5", "8", "\r\n其他费用已设置"},
        {Estimate, "31", "9", "\r\n其他费用已设置"},    {FeasibilityEstimate, "20", "0", "\r\n其他费用未设置"},
        {Budget, "5", "3", ""},                        {Budget, "4", "", ""},
        {Budget, "32", "", ""},                        {ProjectProposal, "5", "", ""},
        {BillOfQuantities, "10", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " id " + c.id + " state " + c.adjust);
        NewProject(c.kind);
        const int row = RowOfId(c.id);
        // RowOfId returns 0 when nothing matches, and row 0 is the heading, which must not be
        // written to.
        ASSERT_GT(row, 0);
        sheet.SetText(row, AdjustState, c.adjust);
        // Built from the sheet's own cells, since the reserved rows' texts come with the new
        // project of each kind.
        const std::string first = base::text::Trim(sheet.Text(row, RowName)) + "  数量：" + sheet.Text(row, Quantity) +
                                  sheet.Text(row, RowUnit) + "\r\n";
        EXPECT_EQ(InformationOf(row), first + c.line + Position(row));
    }
}

TEST_F(StatusBarSwitches, TheInformationOfNormRowsNamesTheirStateAndNorms) {
    struct Case {
        std::string adjust;
        std::string combination;
        std::string middle;  // between the first line and the position line
    };
    // The record is a list of pairs, norm number and factor. "1001002,2,1001003,-1.5" adds
    // +1001002×2 and +1001003×-1.5 to the row's own number. A pair with factor 0 is skipped, so
    // "1001002,1,0,0,1001005,3" shows only its first and third pairs. State 3 drops the state line
    // but keeps the norm line; -1 drops both.
    const Case cases[] = {
        {"", "", "\r\n工程细目（定额）未更改  采用的定额：部颁\r\n\r\n定额号：1001001  定额单位：1000m3"},
        {"1", "1001002,2,1001003,-1.5",
         "\r\n工程细目（定额）已组合  采用的定额：部颁\r\n\r\n定额号：1001001+1001002×2+1001003×-1.5  定额单位：1000m3"},
        {"1", "1001002,0", "\r\n工程细目（定额）已组合  采用的定额：部颁\r\n\r\n定额号：1001001  定额单位：1000m3"},
        {"2", "", "\r\n工程细目（定额）已抽换  采用的定额：部颁\r\n\r\n定额号：1001001  定额单位：1000m3"},
        {"4", "1001002,1,0,0,1001005,3",
         "\r\n工程细目（定额）已组合、抽换    采用的定额：部颁\r\n\r\n定额号：1001001+1001002×1+1001005×3  定额单位：1000m3"},
        {"3", "", "\r\n\r\n定额号：1001001  定额单位：1000m3"},
        {"-1", "", "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("state " + c.adjust + " " + c.combination);
        NewProject(Budget);
        const int row = UserRowAfter(1, "  人工挖土方", "m3", "300");
        // The norm number makes this a norm row, whose text goes beyond the plain first line of a
        // heading.
        sheet.SetText(row, NormNo, "1001001");
        sheet.SetText(row, NormUnitSize, "1000");
        sheet.SetText(row, NormLibrary, "部颁");
        sheet.SetText(row, AdjustState, c.adjust);
        sheet.SetText(row, CombinationRecord, c.combination);
        EXPECT_EQ(InformationOf(row), "人工挖土方  数量：300m3\r\n" + c.middle + Position(row));
    }
}

TEST_F(StatusBarSwitches, ThePositionLineCountsTheRowsWithoutTheHead) {
    NewProject(Budget);
    sheet.SetRows(35);
    const std::string text = InformationOf(3);
    EXPECT_NE(text.find("位于第3行  总共34行"), std::string::npos) << text;
}

}  // namespace
}  // namespace viewstest

// The report window's start-up (the item scan, the opening table, the window-wide ticks), the tab
// change, the layout on resizing, Esc, "关闭" and the reset.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "report_fixture.h"

namespace rtest {
namespace {

// Adds nothing to the fixture but a suite name of its own. The unnamed namespace at the end of the
// file is the same one, so its test can use the class.
class ReportWindow : public ReportFixture {};

TEST_F(ReportWindow, StartUpNumbersTheSheetsOfTheItems) {
    NewProject(core::Budget);
    // The columns are the three heading levels, name, norm number, row id and the unit-price mark.
    // The sheet is laid before the window opens because the scan runs during start-up.
    LaySheet({
        {"1", "", "", "路基工程", "", "51", ""},
        {"", "", "", "挖土方", "1010001", "52", ""},
        {"", "", "", "填土方", "1010002", "53", ""},
        {"", "", "", "压实", "1010003", "54", ""},
        {"", "1", "", "路面工程", "", "55", ""},
        {"", "", "", "基层", "2010001", "56", ""},
        {"", "", "", "底基层", "2010002", "57", ""},
        {"", "", "", "面层", "2010003", "58", ""},
        {"", "", "", "透层", "2010004", "59", ""},
        {"", "", "", "粘层", "2010005", "60", ""},
        {"", "", "", "封层", "2010006", "61", ""},
        {"", "", "", "合计", "", "62", ""},
    });
    OpenWindow();
    // An entry joins the heading's name and its row id; the closing total row is not listed.
    EXPECT_EQ(ComboItems(window->Combo2), (std::vector<std::string>{"路基工程  /51", "路面工程  /55"}));
    std::vector<int> sheets;
    // The index is a row id, not a sheet row. Norms 52 to 54 share sheet 1, heading 55 stays 0,
    // and the second item begins on a fresh sheet: four norms on sheet 2, then 60 and 61 on sheet
    // 3.
    for (int id = 52; id <= 61; ++id) sheets.push_back(state.report.ItemStartSheet(id));
    EXPECT_EQ(sheets, (std::vector<int>{1, 1, 1, 0, 2, 2, 2, 2, 3, 3}));
    // The array reaches up to the last row id, 62, so ids can index it directly.
    EXPECT_EQ(state.report.ItemStartSheet.Last(), 62);
    EXPECT_EQ(state.report.ItemSheetNo, 3);
    ASSERT_EQ(window->List1.ListCount(), 2);
    EXPECT_EQ(window->List1.List(0), "1    路基工程    /51");
    EXPECT_EQ(window->List1.List(1), "1    路面工程    /55");
    EXPECT_TRUE(window->List1.Selected(0));
    EXPECT_TRUE(window->List1.Selected(1));
    // Indexed by row id as well: 0 to 62 makes 63 elements.
    EXPECT_EQ(window->Annex32Sheets().size(), 63u);
}

// Below a unit-price heading the scan jumps to the next heading of the same or a higher level and
// examines it: the items between are in neither list.
TEST_F(ReportWindow, StartUpSkipsTheItemsBelowAUnitPriceHeading) {
    NewProject(core::Budget);
    // Heading 10 is marked at level 2, so the scan passes the level 3 heading 11 and lands on 13.
    // Heading 15 is marked at level 3, and there the next level 3 heading, 17, is near enough.
    LaySheet({
        {"", "1", "", "桥梁", "", "10", "DJ"},
        {"", "", "1", "桥面", "", "11", ""},
        {"", "", "", "铺装", "3010001", "12", ""},
        {"", "2", "", "隧道", "", "13", ""},
        {"", "", "", "开挖", "4010001", "14", ""},
        {"", "", "3", "涵洞", "", "15", "DJ"},
        {"", "", "", "台身", "5010001", "16", ""},
        {"", "", "4", "通道", "", "17", ""},
        {"", "", "", "基础", "5010002", "18", ""},
        {"", "", "", "合计", "", "19", ""},
    });
    OpenWindow();
    EXPECT_EQ(ComboItems(window->Combo2), (std::vector<std::string>{"隧道  /13", "通道  /17"}));
    // A skipped norm keeps 0 and uses up no sheet number, so 14 and 18 get sheets 1 and 2 without
    // a gap.
    EXPECT_EQ(state.report.ItemStartSheet(12), 0);
    EXPECT_EQ(state.report.ItemStartSheet(14), 1);
    EXPECT_EQ(state.report.ItemStartSheet(16), 0);
    EXPECT_EQ(state.report.ItemStartSheet(18), 2);
    EXPECT_EQ(state.report.ItemSheetNo, 2);
}

TEST_F(ReportWindow, ARowIdBeyondSixteenBitsFailsStartUpWithItsMessage) {
    NewProject(core::Budget);
    // 40000 is above 32767, the largest value of a signed 16-bit integer.
    LaySheet({{"1", "", "", "路基工程", "", "40000", ""}, {"", "", "", "挖土方", "1010001", "52", ""}, {"", "", "", "合计", "", "53", ""}});
    ui.ExpectExactMessage("在启动打印报表窗体(可能是计算08表页数)时出错，请再试试。");
    OpenWindow();
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    // The scan fails on the first heading, before any entry reaches the list.
    EXPECT_EQ(window->Combo2.ListCount(), 0);
    EXPECT_EQ(state.report.CurrentReportTable, 3) << "the steps before the failure stay";
}

TEST_F(ReportWindow, OpeningTableAndTicksFollowTheKind) {
    struct Case {
        std::int16_t kind;
        std::int16_t table;
        bool check9;
        std::vector<std::string> margins;
    };
    // The margins go with the table that opens and not with the kind itself: the three kinds
    // opening on 3 share one set, the two opening on 22 the other. Check9 is enabled for Budget
    // alone.
    for (const Case& c : {Case{core::Budget, 3, true, {"900", "500", "790", "850"}},
                          Case{2, 3, false, {"900", "500", "790", "850"}},
                          Case{core::BillOfQuantities, 22, false, {"1400", "0", "1440", "200"}},
                          Case{core::FreeTableStyle, 22, false, {"1400", "0", "1440", "200"}},
                          Case{5, 3, false, {"900", "500", "790", "850"}}}) {
        SCOPED_TRACE(c.kind);
        Open(c.kind);
        EXPECT_EQ(state.report.CurrentReportTable, c.table);
        EXPECT_EQ(window->Check9.Enabled(), c.check9);
        EXPECT_EQ(Margins(), c.margins);
        EXPECT_EQ(window->Option14.Enabled(), c.table == 3);
        EXPECT_FALSE(window->SSTab1.TabVisible(reports::TabAnalysis));
        EXPECT_FALSE(window->SSTab1.TabVisible(reports::TabSummary));
        EXPECT_EQ(window->Text13.Text(), "1");
        // The rates are the same for each kind in the list. 7.0, 2.5 and 0.0 have exact binary
        // values, so plain equality will do.
        EXPECT_EQ(window->OffsiteLossRate(370), 7.0);
        EXPECT_EQ(window->OffsiteLossRate(285), 2.5);
        EXPECT_EQ(window->OffsiteLossRate(246), 0.0);
    }
}

TEST_F(ReportWindow, SignOffsComeFromTheProjectProperties) {
    NewProject(core::Budget);
    // Set before the window opens, because start-up is what fills the two sign-off texts.
    state.properties.Compiler = "编制员";
    state.properties.Reviewer = "复核员";
    OpenWindow();
    EXPECT_EQ(window->Text9.Text(), "编制：编制员");
    EXPECT_EQ(window->Text10.Text(), "复核：复核员");
}

TEST_F(ReportWindow, ClosesSilentlyWhenTheResourcesWereNotCollected) {
    NewProject(core::Budget);
    // The window is made directly and not through OpenWindow, so this test supplies the
    // calculation itself.
    reports::frmdywj w(app, registry);
    int calculations = 0;
    w.Calculate = [&](core::QfroadApp&) { ++calculations; };
    ui.ShowModal(w);
    // One attempt is made; the window then closes itself, which is also why ShowModal returns.
    EXPECT_EQ(calculations, 1);
    EXPECT_FALSE(w.Loaded());
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_TRUE(runs.empty()) << "no table was built";
}

TEST_F(ReportWindow, CloseStoresTheFlagsAndTheRecordEscStoresNothing) {
    Open(core::Budget);
    EXPECT_EQ(window->Check4.Value(), 1) << "a new project trims the names of 03";
    window->Check19.SetValue(1);
    // The answer has to be queued before the tick, since the colour is asked for while the tick is
    // being set.
    ui.QueueColour(0xC0C0C0);  // ticking the shade asks its colour
    window->Check3.SetValue(1);
    window->Check21.SetValue(1);
    window->Check4.SetValue(0);
    // 27 is the character code of Esc.
    int key = 27;
    window->KeyPress.Fire(key);
    EXPECT_FALSE(window->Loaded());
    // None of the four changed ticks has reached the state, and the table on show, 3, has left no
    // record in its slot.
    EXPECT_EQ(state.report.ReportFormatData, 0);
    EXPECT_EQ(state.report.TrimTable03Names, 1);
    EXPECT_EQ(state.options.ReportSettingsSlots(3), "");

    // Opening again from the same state shows the ticks as they were before Esc.
    OpenWindow();
    EXPECT_EQ(window->Check19.Value(), 0);
    window->Check19.SetValue(1);
    window->Check4.SetValue(0);
    window->Command1.UserClicked();
    EXPECT_FALSE(window->Loaded());
    EXPECT_EQ(state.report.ReportFormatData, 1);
    EXPECT_EQ(state.report.TrimTable03Names, 0);
    // The shade was ticked in the first window and dropped by Esc, so closing the second one
    // stores 0.
    EXPECT_EQ(state.report.HeaderShade, 0);
    // The record begins with the table number. The rest of it is not compared here.
    EXPECT_EQ(state.options.ReportSettingsSlots(3).substr(0, 3), "3,0");

    // A third window proves the way back: the stored flags set the ticks again.
    OpenWindow();
    EXPECT_EQ(window->Check19.Value(), 1);
    EXPECT_EQ(window->Check4.Value(), 0);
}

TEST_F(ReportWindow, TheResetAsksThenEmptiesEverySlot) {
    Open(core::Budget);
    // Slots of tables that are not on show are filled, so the test can tell emptying every slot
    // from emptying the current one.
    state.options.ReportSettingsSlots(24) = "24,0";
    state.options.ReportSettingsSlots(100) = "100";
    // The answer is given along with the expected text, ahead of the click that raises the
    // question. Cancel must leave both the window and the slots alone.
    ui.ExpectExactMessage("将清除所有报表设置，确定吗？", ui::MsgAnswer::Cancel);
    window->Command11.UserClicked();
    EXPECT_TRUE(window->Loaded());
    EXPECT_EQ(ui.LastMessage()->buttons, ui::MsgButtons::OKCancel);
    EXPECT_EQ(ui.LastMessage()->title, "信息提示");
    EXPECT_EQ(state.options.ReportSettingsSlots(24), "24,0");

    window->Check21.SetValue(1);
    ui.ExpectExactMessage("将清除所有报表设置，确定吗？", ui::MsgAnswer::OK);
    window->Command11.UserClicked();
    EXPECT_FALSE(window->Loaded());
    EXPECT_EQ(state.options.ReportSettingsSlots(24), "");
    EXPECT_EQ(state.options.ReportSettingsSlots(100), "");
    EXPECT_EQ(state.options.ReportSettingsSlots(3), "") << "the table on show is not stored";
    // Unlike the table's record, the window-wide flags are still stored when the reset closes the
    // window: the tick on Check21 arrives here.
    EXPECT_EQ(state.report.HeaderBold, 1);
}

TEST_F(ReportWindow, TabsShowTheirButtonsAndBars) {
    std::vector<std::string> firstEntries;
    // Records the entry on show each time the handler of this list runs, so the test can see both
    // how often it ran and with which item.
    registry.SetPickerHandler(reports::ReportPicker::Combo9,
                              [&](reports::frmdywj& w) { firstEntries.push_back(w.Combo9.Text()); });
    Open(core::BillOfQuantities);
    window->Show();
    Choose("附01  工程量清单");
    window->SSTab1.UserSelectedTab(reports::TabData);
    EXPECT_TRUE(window->Command5.Visible());
    EXPECT_FALSE(window->Command2.Visible());
    EXPECT_TRUE(window->Command9.Visible());
    EXPECT_TRUE(window->Frame3.Visible());
    // The bar pushes the grid down by 500, from 960 to 1460. Its height shrinks by the same
    // amount, 1540 against 1040, so the lower edge stays 80 above the bottom of the tab control in
    // both layouts.
    EXPECT_EQ(window->VSFlexGrid1.Top(), 1460);
    EXPECT_EQ(window->VSFlexGrid1.Height(), window->SSTab1.Height() - 1540);
    EXPECT_TRUE(window->Label2.Visible());
    EXPECT_TRUE(window->Label11.Visible());
    window->SSTab1.UserSelectedTab(reports::TabFonts);
    EXPECT_TRUE(window->Command9.Visible()) << "stays until the tab 报表";
    EXPECT_TRUE(window->Command2.Visible());
    EXPECT_FALSE(window->Command5.Visible());
    window->SSTab1.UserSelectedTab(reports::TabReport);
    EXPECT_FALSE(window->Command9.Visible());

    Choose("附16  项目单价分析表");
    window->Combo9.AddItem("1  路基");
    window->Combo9.AddItem("2  路面");
    // The second entry and sheet 2 are chosen on purpose; from the first entry, going back to it
    // could not be seen.
    window->Combo9.SetListIndex(1);
    state.report.CurrentSheet = 2;
    // Choosing the table and setting the index may already have run the handler, so the record is
    // emptied right before the tab change.
    firstEntries.clear();
    window->SSTab1.UserSelectedTab(reports::TabData);
    EXPECT_EQ(firstEntries, (std::vector<std::string>{"1  路基"}));
    EXPECT_EQ(state.report.CurrentSheet, 1);
    EXPECT_TRUE(window->Frame10.Visible());
    EXPECT_FALSE(window->Frame3.Visible());
    EXPECT_FALSE(window->Command9.Visible());

    window->SSTab1.UserSelectedTab(reports::TabReport);
    Choose("附04  原始数据核对表");
    // This table has no bar, so the grid takes the higher position and the larger height.
    window->SSTab1.UserSelectedTab(reports::TabData);
    EXPECT_FALSE(window->Frame10.Visible());
    EXPECT_EQ(window->VSFlexGrid1.Top(), 960);
    EXPECT_EQ(window->VSFlexGrid1.Height(), window->SSTab1.Height() - 1040);
}

// Every table with a bar: the tab "数据" shows its bar alone and the shorter grid; the tab "报表" puts
// a per-item table's list back on its first entry, the tab "数据" too but for 附18, 附28 and 附32,
// which keep their item there.
TEST_F(ReportWindow, EveryTableShowsItsBarAndSendsItsListBack) {
    // The bar and the list are matched against the controls' own names further down, so the
    // spelling has to be exact.
    const struct {
        const char* title;
        const char* bar;
        const char* list;  // nullptr: no list on the bar
        bool keptOnData;
    } cases[] = {
        {"08表  分项工程概（预）算表", "Frame2", "Combo2", false},
        {"附01  工程量清单", "Frame3", nullptr, false},
        {"附03  分项工程预算表（分项）", "Frame12", "Combo3", false},
        {"附07  单价分析表（03表分项）", "Frame9", "Combo8", false},
        {"附08  单价分析表（08表合计）", "Frame10", "Combo9", false},
        {"附14  工程单价分析表（河北）", "Frame10", "Combo9", false},
        {"附15  单价分析表（江西）", "Frame10", "Combo9", false},
        {"附16  项目单价分析表", "Frame10", "Combo9", false},
        {"附17  单价分析表（北京）", "Frame10", "Combo9", false},
        {"附18  单价分析表（云南）", "Frame2", "Combo2", true},
        {"附22  主要工料机用量分析表", "Frame10", "Combo9", false},
        {"附28  单价分析表（湖南）", "Frame17", "Combo13", true},
        {"附32  单价分析表（云南2）", "Frame2", "Combo2", true},
    };
    Open(core::BillOfQuantities);
    window->Show();
    ui::Frame* bars[] = {&window->Frame2, &window->Frame3, &window->Frame12, &window->Frame9, &window->Frame10,
                         &window->Frame17};
    ui::ComboBox* lists[] = {&window->Combo2, &window->Combo3, &window->Combo8, &window->Combo9, &window->Combo13};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // A table without a list leaves the loop early while the tab 数据 is still open; the next
        // table is chosen from the tab 报表.
        window->SSTab1.UserSelectedTab(reports::TabReport);
        Choose(c.title);
        ui::ComboBox* list = nullptr;
        for (ui::ComboBox* each : lists) {
            // The null check comes first because a string must not be compared with a null
            // pointer.
            if (c.list != nullptr && each->Name() == c.list) list = each;
        }
        // Puts the list on its second entry, so that a return to index 0 is visible. It refers to
        // the variable list itself and does nothing for a table without one.
        const auto onSecondEntry = [&] {
            if (list == nullptr) return;
            list->Clear();
            list->AddItem("1  路基");
            list->AddItem("2  路面");
            list->SetListIndex(1);
        };
        onSecondEntry();
        window->SSTab1.UserSelectedTab(reports::TabData);
        // Comparing each bar with the expected name checks two things at once: the right bar is
        // visible and the other five are hidden.
        for (ui::Frame* bar : bars) EXPECT_EQ(bar->Visible(), bar->Name() == c.bar) << bar->Name();
        EXPECT_EQ(window->VSFlexGrid1.Top(), 1460);
        EXPECT_EQ(window->VSFlexGrid1.Height(), window->SSTab1.Height() - 1540);
        if (list == nullptr) continue;
        EXPECT_EQ(list->ListIndex(), c.keptOnData ? 1 : 0);
        // Needed a second time: for most tables the tab 数据 has already gone back to index 0, and
        // the check after the next tab change would pass without any effect of its own.
        onSecondEntry();
        window->SSTab1.UserSelectedTab(reports::TabReport);
        EXPECT_EQ(list->ListIndex(), 0);
    }
}

TEST_F(ReportWindow, ResizingKeepsTheSmallestSizeAndPlacesTheButtons) {
    Open(core::Budget);
    window->Show();
    // Both sizes are below the minimum, so the window springs back to 6900 by 4665.
    window->Move(0, 0, 5000, 3000);
    EXPECT_EQ(window->Width(), 6900);
    EXPECT_EQ(window->Height(), 4665);
    // Derived from the corrected size: 6900 - 150 = 6750 and 4665 - 900 = 3765 for the tab
    // control, then 6750 - 160 = 6590 for the grid.
    EXPECT_EQ(window->SSTab1.Width(), 6750);
    EXPECT_EQ(window->SSTab1.Height(), 3765);
    EXPECT_EQ(window->VSFlexGrid1.Width(), 6590);
    const int top = 4665 - 795;
    struct Place {
        // A reference, so the check reads the live button after the layout and not a copy.
        const ui::CommandButton& button;
        int left;
    };
    // Command2 and Command5 share the place at 0; the tabs show one or the other. Command1 alone
    // is tied to the right edge, at 6900 - 135 - 975 = 5790, while the rest have fixed positions.
    for (const Place& p : {Place{window->Command2, 0}, Place{window->Command5, 0}, Place{window->Command3, 960},
                           Place{window->Command4, 2280}, Place{window->Command6, 3240}, Place{window->Command9, 4200},
                           Place{window->Command11, 5280}, Place{window->Command1, 6900 - 135 - 975}}) {
        SCOPED_TRACE(p.button.Name());
        EXPECT_EQ(p.button.Left(), p.left);
        EXPECT_EQ(p.button.Top(), top);
    }
    // Above the minimum the size is taken as given, and what hangs on the edges follows: Command1
    // moves to 10890.
    window->Move(0, 0, 12000, 9000);
    EXPECT_EQ(window->SSTab1.Width(), 11850);
    EXPECT_EQ(window->Command1.Left(), 12000 - 135 - 975);
    // The tab control is 9000 - 900 = 8100 high, which leaves 7260 for the frame and 6735 for the
    // list inside it.
    EXPECT_EQ(window->Frame19.Height(), 9000 - 900 - 840);
    EXPECT_EQ(window->List2.Height(), window->Frame19.Height() - 525);
    // The label's right edge stays 100 short of the tab control's, whatever its own width.
    EXPECT_EQ(window->Label11.Left(), 11850 - window->Label11.Width() - 100);
}

}  // namespace
}  // namespace rtest

namespace rtest {
namespace {

TEST_F(ReportWindow, UnitPriceFactorsOpenTheirDialogOrSayWhyNot) {
    int opened = 0;
    // Captured by reference, so the handler registered once can succeed on the first click and
    // throw on the second.
    bool fail = false;
    registry.SetUnitPriceFactorDialog([&](reports::frmdywj& w) {
        // 附01 is table 21, and the dialog must find it as the current table when it opens.
        EXPECT_EQ(w.State().report.CurrentReportTable, 21);
        ++opened;
        if (fail) throw std::runtime_error("no dialog");
    });
    Open(core::BillOfQuantities);
    Choose("附01  工程量清单");
    // Command9 is reached through the tab 数据, which shows it for this table.
    window->SSTab1.UserSelectedTab(reports::TabData);
    window->Command9.UserClicked();
    EXPECT_EQ(opened, 1);
    fail = true;
    // The exception must not leave the click handler: the user gets this message instead, without
    // the exception's own text.
    ui.ExpectExactMessage("在启动单价×系数窗体时出错，请再试试。");
    window->Command9.UserClicked();
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Information);
}

}  // namespace
}  // namespace rtest

// The chooser's switch over every report table: what each table finds set when its builder runs,
// the paper rule, the pre-title, the tabs and the caption; the chooser lists of the project kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "report_fixture.h"

namespace rtest {
namespace {

using reports::ReportTableRow;

// Expected results of Margins(), compared as whole vectors, so the order of the four texts
// matters. The first entry is what Text3 holds, as the marker "1" in the check for table 59 shows.
const std::vector<std::string> kA4p = {"1200", "200", "1000", "740"};
const std::vector<std::string> kA4s = {"1400", "0", "1440", "200"};
const std::vector<std::string> kA3 = {"1300", "600", "1130", "1240"};

// The option boxes each table shows, by code; the others show none.
std::vector<std::string> ShownOptions(std::int16_t code) {
    // The test sorts both sides before comparing, so the order inside a list is free. A code that
    // reaches the default must show no box at all. Code 8 is absent because its box depends on the
    // project kind, which the test settles itself.
    switch (code) {
        case 3: return {"不列出工程细目", "不显示定额号", "当前项目"};
        case 4: case 7: case 9: case 11: case 58: return {"英文报表"};
        case 21: return {"打印空白清单", "保留2位小数", "英文报表", "总额无单价数量", "导出一页"};
        case 22: return {"保留2位小数", "英文报表"};
        case 25: case 26: return {"不列出工程细目"};
        case 28: case 41: case 42: case 43: return {"计算直接间接费费率"};
        case 31: return {"不列出工程细目", "不显示定额号"};
        case 50: return {"税率为定值"};
        case 59: return {"封面格式2"};
        default: return {};
    }
}

// The empty result carries meaning too: the switch test expects Combo15 to be visible exactly for
// the codes that have a text here. Adding a code therefore changes two expectations, the variant
// text and the visibility.
std::string FirstVariant(std::int16_t code) {
    switch (code) {
        case 21: case 22: return "0, 2003年版工程量清单";
        case 26: case 27: case 42: case 43: case 48: case 55: case 62: return "0   默认单价分析表";
        case 32: return "0   默认单价构成分析表";
        case 56: return "0   默认工料机单价表";
        default: return "";
    }
}

// Codes missing from this list are expected to take the A3 defaults, except 22 and 59, which the
// test handles before it asks here. A new table on A4p paper has to be added to the list.
bool IsA4p(std::int16_t code) {
    for (int c : {21, 23, 25, 28, 29, 30, 40, 41, 42, 43, 44, 45, 46, 47, 49, 50, 51, 52, 53, 54, 56, 57})
        if (c == code) return true;
    return false;
}

// The window, state, registry and recorded runs come from ReportFixture. googletest constructs a
// new fixture object for each test.
class Chooser : public ReportFixture {};

TEST_F(Chooser, EveryTableSwitchesWithItsOwnRules) {
    Open(core::BillOfQuantities);
    std::set<std::int16_t> seen;
    for (const ReportTableRow& row : reports::ReportTableRows()) {
        for (const reports::ChooserTitle& title : row.titles) {
            const std::string text(title.text);
            SCOPED_TRACE(text);
            // The kinds are digit characters, so '5' - '0' gives kind 5. Only the first kind of a
            // title is tried.
            state.identity.ProjectKind = static_cast<std::int16_t>(title.kinds.front() - '0');
            // A3 selected before: a P table keeps it and gets its defaults, an A4 table forces A4.
            window->Option14.SetEnabled(true);
            // The table of the previous pass may have left either paper button disabled, so both
            // are enabled again and each pass starts alike.
            window->Option15.SetEnabled(true);
            window->Option15.SetValue(true);
            // "1" is the first entry of none of the expected margin sets, so a switch that fails
            // to write its margins is noticed, and table 59 can be shown to leave them alone. The
            // "12" in Combo6 does the same job against the expected "7" and "10".
            window->Text3.SetText("1");
            window->Combo6.SetText("12");
            state.report.CurrentSheet = 5;
            // Opening the window and the earlier passes have recorded runs as well; clearing them
            // lets the size check below mean exactly one builder run per switch.
            runs.clear();
            Choose(text);

            // This has to stop the test rather than just report, since front() on an empty vector
            // is undefined.
            ASSERT_EQ(runs.size(), 1u);
            const BuilderRun& run = runs.front();
            EXPECT_EQ(run.code, row.code);
            EXPECT_EQ(state.report.CurrentReportTable, row.code);
            EXPECT_EQ(run.variant, 0);
            if (!FirstVariant(row.code).empty()) { EXPECT_EQ(run.variantText, FirstVariant(row.code)); }
            std::vector<std::string> want = ShownOptions(row.code);
            // The extra box of table 8 is expected only when the kind set above is
            // BillOfQuantities; under other kinds the table must show none.
            if (row.code == 8 && state.identity.ProjectKind == core::BillOfQuantities) want = {"换名称"};
            std::vector<std::string> shown = run.shownOptions;
            std::sort(shown.begin(), shown.end());
            std::sort(want.begin(), want.end());
            EXPECT_EQ(shown, want);
            EXPECT_EQ(window->Caption(), "打印报表      " + text);

            // The order of the branches matters. Neither 59 nor 22 is in IsA4p, so without their
            // own branches first both would be held to the A3 expectations.
            if (row.code == 59) {
                EXPECT_EQ(Margins(), (std::vector<std::string>{"1", "1899", "1130", "1240"})) << "left as they were";
            } else if (row.code == 22) {
                EXPECT_EQ(Margins(), kA4s);
                EXPECT_TRUE(window->Option14.Value());
                EXPECT_FALSE(window->Option14.Enabled());
            } else if (IsA4p(row.code)) {
                EXPECT_EQ(Margins(), kA4p);
                EXPECT_TRUE(window->Option14.Value());
                EXPECT_FALSE(window->Option15.Enabled());
                EXPECT_EQ(window->Combo6.Text(), "7");
            } else {
                EXPECT_EQ(Margins(), kA3);
                EXPECT_TRUE(window->Option15.Value());
                EXPECT_TRUE(window->Option15.Enabled());
                EXPECT_EQ(window->Combo6.Text(), "10");
            }
            const bool preTitle = row.code == 49 || row.code == 54;
            // The empty text for the other tables also proves that a pre-title left by table 49 or
            // 54 is cleared by the next switch.
            EXPECT_EQ(window->Text11.Text(), preTitle ? "F、材料、机械台班价格分析表" : "");
            EXPECT_EQ(window->Text11.Locked(), !preTitle);
            // True for codes 27, 28, 41, 42, 43 and 47.
            const bool analysis = row.code == 27 || row.code == 28 || (row.code >= 41 && row.code <= 43) || row.code == 47;
            EXPECT_EQ(window->SSTab1.TabVisible(reports::TabAnalysis), analysis);
            EXPECT_EQ(window->SSTab1.TabVisible(reports::TabSummary), row.code == 35 || row.code == 36);
            EXPECT_EQ(window->Combo15.Visible(), !FirstVariant(row.code).empty());
            EXPECT_EQ(window->Label3.Caption(), "共 1 页");
            seen.insert(row.code);
        }
    }
    // A set keeps a code with several titles once, so this counts distinct tables, not passes. The
    // number has to change when a table is added or removed.
    EXPECT_EQ(seen.size(), 47u);
    // A table without a builder would have raised a message, so silence confirms that every row
    // has one in the fixture.
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(Chooser, TextsThatAreNoTitleOfTheKindLeaveNoTable) {
    Open(core::Budget);
    Choose("附04  原始数据核对表");
    // A value of its own, unlike the default margins, so that a rewrite by a rejected title would
    // show in the comparison.
    window->Text3.SetText("1000");
    const std::vector<std::string> margins = Margins();
    // Titles must match to the character: the first text has one space where the title has two,
    // the second belongs to the estimate kinds and not to Budget, the third has a trailing space,
    // and the last is empty.
    for (const char* text : {"附04 原始数据核对表", "01表  总估算表", "附32  单价分析表（云南2） ", ""}) {
        SCOPED_TRACE(text);
        runs.clear();
        // Unlocked on each pass, so that the lock checked below must come from this switch and not
        // from an earlier one.
        window->Text11.SetLocked(false);
        Choose(text);
        EXPECT_EQ(state.report.CurrentReportTable, reports::kNoReportTable);
        EXPECT_TRUE(runs.empty());
        EXPECT_EQ(window->VSFlexGrid1.Text(1, 0), "xd24bg") << "the grid keeps the previous table";
        EXPECT_EQ(Margins(), margins);
        EXPECT_TRUE(window->Text11.Locked());
    }
    // The titles of the estimate kinds serve those kinds.
    state.identity.ProjectKind = 5;
    // The loop saw this same text refused under Budget. It is accepted now without reopening the
    // window, so the lookup goes by the project kind at the moment of choosing.
    Choose("01表  总估算表");
    EXPECT_EQ(state.report.CurrentReportTable, 1);
}

TEST_F(Chooser, EachKindListsItsTitlesInOrder) {
    const std::vector<std::string> estimates = {
        "01表  总估算表", "02表  人工、主要材料数量汇总表", "03表  建筑安装工程费计算表",
        "04表  其他直接费、现场经费及间接费综合费率计算表", "05表  设备、工具、器具购置费计算表",
        "06表  工程建设其他费用计算表", "07表  人工、材料、机械单价汇总表", "08表  分项工程估算表",
        "09表  材料预算单价计算表", "附04  原始数据核对表", "附05  工程量清单（01表格式）", "附11  综合费率计算表",
        "01-1表  总估预算汇总表", "02-1表  总估算人工、主要材料数量汇总表", "附29  封面"};
    std::vector<std::string> proposals = estimates;
    // Kind 6 lists the 15 estimate titles less these three, which leaves 12. Each text must equal
    // an entry above exactly, because erase() on the end iterator that a failed find() returns is
    // undefined.
    for (const char* only5 : {"04表  其他直接费、现场经费及间接费综合费率计算表", "05表  设备、工具、器具购置费计算表",
                              "附11  综合费率计算表"})
        proposals.erase(std::find(proposals.begin(), proposals.end(), only5));
    const std::vector<std::string> budgets = {
        "01表  总概（预）算表", "02表  人工、主要材料、机械台班数量汇总表", "03表  建筑安装工程费计算表",
        "04表  其他直接费、现场经费及间接费综合费率计算表", "05表  设备、工具、器具购置费计算表",
        "06表  工程建设其他费用及回收金额计算表", "07表  人工、材料、机械单价汇总表", "08表  分项工程概（预）算表",
        "09表  材料预算单价计算表", "10表  自采材料料场价格计算表", "11表  机械台班单价计算表",
        "12表  辅助生产工、料、机械台班单位数量表", "附03  分项工程预算表（分项）", "附04  原始数据核对表",
        "附05  工程量清单（01表格式）", "附11  综合费率计算表", "01-1表  总概（预）算汇总表",
        "02-1表  总概（预）算人工、主要材料、机械台班数量汇总表", "附22  主要工料机用量分析表",
        "附23  工料机用量费用汇总表", "附26  工料机单价表", "附27  各章项工料机汇总表", "附29  封面"};
    struct Case {
        std::int16_t kind;
        std::vector<std::string> titles;
        // Held apart from the titles because the two kinds with 45 entries give no full list; they
        // are checked by count and by their first, eleventh and last entries.
        std::size_t count;
    };
    for (const Case& c : {Case{1, budgets, 23}, Case{2, budgets, 23}, Case{5, estimates, 15}, Case{6, proposals, 12},
                          Case{3, {}, 45}, Case{core::FreeTableStyle, {}, 45}}) {
        SCOPED_TRACE(c.kind);
        Open(c.kind);
        const std::vector<std::string> list = ComboItems(window->Combo11);
        EXPECT_EQ(list.size(), c.count);
        if (!c.titles.empty()) { EXPECT_EQ(list, c.titles); }
        // The batch list List2 must offer the same titles in the same order as the chooser. The
        // lambda is called on the spot to collect its entries.
        EXPECT_EQ(ComboItems(window->Combo11), [&] {
            std::vector<std::string> batch;
            for (int i = 0; i < window->List2.ListCount(); ++i) batch.push_back(window->List2.List(i));
            return batch;
        }());
        if (c.count == 45) {
            EXPECT_EQ(list.front(), "01表  总概（预）算表");
            EXPECT_EQ(list[10], "附01  工程量清单");
            EXPECT_EQ(list.back(), "附32  单价分析表（云南2）");
            // Opening already selects a table: 22 for the kinds with the long list, 3 for the
            // others.
            EXPECT_EQ(state.report.CurrentReportTable, 22);
        } else {
            EXPECT_EQ(state.report.CurrentReportTable, 3);
        }
    }
}

TEST_F(Chooser, ATableNotProvidedYetSaysSoOnlyToTheUser) {
    // Both builders are removed before Open, because opening a Budget project switches to table 03
    // straight away and would otherwise build it.
    registry.SetRoutine("xd24bg", nullptr);
    registry.SetRoutine("xd03bg", nullptr);
    Open(core::Budget);
    EXPECT_TRUE(ui.Messages().empty()) << "start-up stays quiet";
    EXPECT_EQ(window->Label2.Caption(), "03表  建筑安装工程费计算表（尚未提供）");
    ui.ExpectExactMessage("报表“附04  原始数据核对表”尚未提供。");
    Choose("附04  原始数据核对表");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "报表“附04  原始数据核对表”尚未提供。");
    EXPECT_EQ(ui.Messages()[0].title, "信息提示");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    // Unlike a text that is no title, a table without a builder does become the current one. Its
    // grid is emptied to one blank cell instead of keeping the previous table, and the sheet count
    // falls back to 1.
    EXPECT_EQ(state.report.CurrentReportTable, 24);
    EXPECT_EQ(window->Label2.Caption(), "附04  原始数据核对表（尚未提供）");
    EXPECT_EQ(window->VSFlexGrid1.Rows(), 1);
    EXPECT_EQ(window->VSFlexGrid1.Text(0, 0), "");
    EXPECT_EQ(window->Label1.Caption(), "第 1页  共 1页");
    EXPECT_EQ(window->Label3.Caption(), "共 1 页");
    EXPECT_EQ(state.report.SheetCount, 1);
}

TEST_F(Chooser, HandOverCaptionsCountAtLeastOneSheet) {
    for (auto [count, sheetCaption, countCaption] :
         {std::tuple{12, "第 1页  共 12页", "共 12 页"}, {0, "第 1页  共 1页", "共 1 页"}, {-3, "第 1页  共 1页", "共 1 页"}}) {
        SCOPED_TRACE(count);
        // Set before Open, which already runs a builder. The window opens on the first pass only;
        // later passes choose the table that is already current, so their captions also show that
        // choosing it again rebuilds it.
        sheetCount = count;
        if (!window) Open(core::Budget);
        Choose("附04  原始数据核对表");
        EXPECT_EQ(window->Label1.Caption(), sheetCaption);
        EXPECT_EQ(window->Label3.Caption(), countCaption);
    }
}

TEST_F(Chooser, PickerPresetsRunTheirHandlerBeforeOrAfterTheCode) {
    std::vector<std::int16_t> combo2Codes;
    std::vector<std::int16_t> combo13Codes;
    registry.SetPickerHandler(reports::ReportPicker::Combo2,
                              [&](reports::frmdywj&) { combo2Codes.push_back(state.report.CurrentReportTable); });
    registry.SetPickerHandler(reports::ReportPicker::Combo13,
                              [&](reports::frmdywj&) { combo13Codes.push_back(state.report.CurrentReportTable); });
    Open(core::BillOfQuantities);
    window->Combo2.AddItem("路基工程  /51");
    window->Combo13.AddItem("第一节");
    // Drops whatever opening and filling the combos recorded. combo13Codes is not cleared, so its
    // single expected entry also requires that the Combo13 handler stayed silent until now.
    combo2Codes.clear();
    Choose("08表  分项工程概（预）算表");
    Choose("附18  单价分析表（云南）");
    Choose("附32  单价分析表（云南2）");
    Choose("附28  单价分析表（湖南）");
    // The handlers record the code current at the time of the call. For the 08 table that is still
    // 1000, so the handler runs before the new code is set; for the next two choices it already
    // finds the new codes 48 and 62. The fourth choice goes through Combo13.
    EXPECT_EQ(combo2Codes, (std::vector<std::int16_t>{1000, 48, 62}));
    EXPECT_EQ(combo13Codes, (std::vector<std::int16_t>{58}));
}

TEST_F(Chooser, OptionHandlersFindNoTableWhileTheChooserSwitches) {
    std::vector<std::int16_t> clicks;
    registry.SetOptionHandler(reports::ReportOption::Check5,
                              [&](reports::frmdywj&) { clicks.push_back(state.report.CurrentReportTable); });
    Open(core::Budget);
    window->Check5.SetValue(ui::CheckBox::Checked);
    Choose("附11  综合费率计算表");
    EXPECT_EQ(window->Check5.Value(), ui::CheckBox::Unchecked) << "unticked by every switch";
    window->Check5.SetValue(ui::CheckBox::Checked);
    // The first tick is made on table 3, where Budget opens, and the second on table 31. A handler
    // run caused by the untick in between would have added a third entry.
    EXPECT_EQ(clicks, (std::vector<std::int16_t>{3, 31})) << "the untick during the switch ran no handler";
    // "当前项目" is unticked by the switch to 03 only.
    window->Check27.SetValue(ui::CheckBox::Checked);
    // Table 31 is already current, yet choosing it is still a full switch, and the tick on Check27
    // has to survive it.
    Choose("附11  综合费率计算表");
    EXPECT_EQ(window->Check27.Value(), ui::CheckBox::Checked);
    Choose("03表  建筑安装工程费计算表");
    EXPECT_EQ(window->Check27.Value(), ui::CheckBox::Unchecked);
    EXPECT_TRUE(window->Check27.Visible());
}

TEST_F(Chooser, RegistryNamesTheRoutinesOfEveryRole) {
    struct Case {
        std::int16_t code;
        int variant;
        const char* renderer;
        const char* itemPage;
        const char* exporter;
    };
    // Table 43 shows how the variant decides: variants 1, 2 and 5 share one renderer, 1 and 2
    // share an item page while 5 has another, and each has its own exporter. An empty item page
    // means the table has none. Names are compared with their capitals, as in "Dexcel431" beside
    // "dexcel43".
    for (const Case& c : {Case{1, 0, "ylb1", "", "dexcel20"}, Case{8, 0, "ylb8", "ylb81", "dexcel08"},
                          Case{21, 1, "ylbg211", "", "dexcel80"}, Case{21, 2, "ylbg21", "", "dexcel80"},
                          Case{43, 1, "ylbg43", "ylbg431", "Dexcel431"}, Case{43, 5, "ylbg43", "ylbg432", "dexcel432"},
                          Case{43, 2, "ylbg43", "ylbg431", "dexcel43"}, Case{27, 1, "ylbg27", "Ylbg271", "dexcel27"},
                          Case{55, 0, "ylbg55", "", "dexcel50"}, Case{59, 0, "ylbg59", "", "dexcel80"}}) {
        // Code and variant are packed into one number for the failure output: table 43 with
        // variant 5 prints 4305.
        SCOPED_TRACE(c.code * 100 + c.variant);
        const ReportTableRow* row = reports::ReportTableRowOf(c.code);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(reports::RoutineFor(row->renderers, c.variant), c.renderer);
        EXPECT_EQ(reports::RoutineFor(row->itemPageRenderers, c.variant), c.itemPage);
        EXPECT_EQ(reports::ExporterOf(c.code, c.variant), c.exporter);
    }
    // With no table chosen an exporter is still named, the same one that tables 21 and 59 use.
    EXPECT_EQ(reports::ExporterOf(reports::kNoReportTable, 0), "dexcel80");
    // Only Size16Or22 is tried with both papers: 16 points without A3 and 22 with it. None yields
    // 0.
    for (auto [size, a3, points] : {std::tuple{reports::TitleSize::Size16Or22, false, 16},
                                    {reports::TitleSize::Size16Or22, true, 22}, {reports::TitleSize::Size18, true, 18},
                                    {reports::TitleSize::None, false, 0}}) {
        EXPECT_EQ(reports::TitlePoints(size, a3), points);
    }
    EXPECT_EQ(reports::ReportTableRowOf(59)->titleSize, reports::TitleSize::None);
    EXPECT_EQ(reports::ReportTableRowOf(55)->titleSize, reports::TitleSize::Size18);
}

}  // namespace
}  // namespace rtest

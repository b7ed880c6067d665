// Table 08: the sample budget's item sheets after the window's calculation, the pickers' chain, the
// titles, the head block and the norm columns, the fee rows, and the annexes' blocks on the matrix.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "base/number.h"
#include "calc/project_calculation.h"
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "reports/bind_reports.h"
#include "reports/norm_number_text.h"
#include "reports/price_table_frame.h"
#include "reports/table08.h"
#include "core/split_buffers.h"
#include "report_fixture.h"
#include "support/scripted_ui.h"

namespace rtest {
namespace {

using Texts = std::vector<std::string>;

constexpr const char* kChooser08 = "08表  分项工程概（预）算表";
constexpr const char* kChooser08Estimate = "08表  分项工程估算表";

class Table08 : public BuiltTableFixture {
protected:
    Table08() {
        // The window opens on table 03, which is not under test here: the sheets below have no
        // reserved row 2, on which 03 would stop with its message.
        registry.SetRoutine("xd03bg", [](reports::frmdywj&) {});
    }

    // Name, unit price, then 定额 | 数量 | 金额 of a norm group.
    Texts Line(int row, int group = 1) const {
        return {Grid().TextMatrix(row, 1), Grid().TextMatrix(row, 3), Grid().TextMatrix(row, 3 * group + 1),
                Grid().TextMatrix(row, 3 * group + 2), Grid().TextMatrix(row, 3 * group + 3)};
    }
    // Rows 0 to 4 of a norm group's first column.
    Texts Head(int group = 1) const {
        Texts texts;
        for (int row = 0; row <= 4; ++row) texts.push_back(Grid().TextMatrix(row, 3 * group + 1));
        return texts;
    }
    // The row of the first line whose column 1 is the name, -1 when none.
    int RowNamed(const std::string& name) const {
        for (int row = 6; row < Grid().Rows(); ++row)
            if (Grid().TextMatrix(row, 1) == name) return row;
        return -1;
    }
};

class Table08OfTheSample : public Table08 {
protected:
    // The sample budget as the file tree opens it, computed as the report window computes it.
    void OpenSampleBudget() { OpenSample("示例预算.ggy", core::Budget); }
};

// The first sheet: 汽车便道 路基宽7m (7001001, 1.5 km) with its four resources and the base price, the
// fee rows by its own rates 1.43, 5.62 and 3.58, and the summary of 临时道路, which has this one norm.
TEST_F(Table08OfTheSample, TheFirstSheetOfTheSampleBudget) {
    OpenSampleBudget();
    Choose(kChooser08);
    EXPECT_TRUE(ui.Messages().empty());
    const ui::ComboBox& items = window->Combo2;
    ASSERT_EQ(items.ListCount(), 10);
    EXPECT_EQ(items.List(0), "临时道路  /52");
    EXPECT_EQ(state.report.ItemSheetNo, 11);
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 11页", "共 11 页"}));
    EXPECT_EQ(window->Text7.Text(), "分 项 工 程 预 算 表");
    EXPECT_EQ(window->Label2.Caption(), "分 项 工 程 预 算 表");

    EXPECT_EQ(Head(), (Texts{"汽车便道", "汽车便道 路基宽7m", "1km", "1.5", "预7001001"}));
    EXPECT_EQ(Cells(0, 4, 6), (Texts{"汽车便道", "汽车便道", "汽车便道"}));
    EXPECT_EQ(Head(2), (Texts{"  ", "  ", "  ", "  ", "  "}));
    ASSERT_EQ(Grid().Rows(), 37);
    const std::map<int, Texts> lines = {
        {6, {"人工", "62.5", "185", "277.5", "17343.75"}},
        {7, {state.catalogue.ResourceName(402), "1342.8", "1.2", "1.8", "2417.04"}},
        {8, {state.catalogue.ResourceName(446), "488.54", "0.82", "1.23", "600.9"}},
        {9, {state.catalogue.ResourceName(670), "458.48", "0.4", "0.6", "275.09"}},
        {10, {"定额基价", "1", "11004", "16506", "16506"}},
    };
    for (const auto& [row, want] : lines) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Line(row), want);
        EXPECT_EQ(Grid().TextMatrix(row, 0), std::to_string(row - 5));
        EXPECT_EQ(Cells(row, 16, 17), (Texts{want[3], want[4]}));
    }
    EXPECT_EQ(Cells(11, 0, 17), Texts(18, ""));
    const std::map<int, Texts> fees = {
        {31, {"直      接      费", "元", "", "", "", "20636.78"}},
        {32, {"其  他  直  接  费(%)", "元", "", "1.43", "", "236.04"}},
        {33, {"现   场    经   费(%)", "元", "", "5.62", "", "927.64"}},
        {34, {"间      接      费(%)", "元", "", "3.58", "", "632.57"}},
        {35, {"直接费与间接费合计", "元", "", "", "", "22433.03"}},
    };
    for (const auto& [row, want] : fees) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Cells(row, 1, 6), want);
        EXPECT_EQ(Grid().TextMatrix(row, 17), want[5]);
    }
    EXPECT_EQ(Cells(36, 0, 3), (Texts{"本 分 项 费 用 合 计", "本 分 项 费 用 合 计", "本 分 项 费 用 合 计", "人工费： 17343.75元"}));
    EXPECT_EQ(Cells(36, 6, 6), Texts{"材料费： 0元"});
    EXPECT_EQ(Cells(36, 9, 9), Texts{"机械使用费： 3293.03元"});
    EXPECT_EQ(Cells(36, 12, 12), Texts{"直接工程费： 21800.46元"});
    EXPECT_EQ(Cells(36, 15, 17), Texts(3, "定额直接工程费： 17669.67元"));

    // The dashed form of the display option.
    state.display.NormNumberStyle = 1;
    window->Combo1.SetText("");
    EXPECT_EQ(Head()[4], "预7-1-1");
}

// The bridge's five 细目 take sheets 10 and 11: the fifth stands alone in group 1 of sheet 11, and
// both sheets carry the summary of all five.
TEST_F(Table08OfTheSample, TheFifthNormOfTheBridgeStandsAloneOnTheLastSheet) {
    OpenSampleBudget();
    Choose(kChooser08);
    window->Combo2.SetText("1-20m预应力混凝土空心板桥  /83");
    ASSERT_EQ(window->Combo1.ListCount(), 5);
    EXPECT_EQ(state.report.CurrentSheet, 10);
    const Texts summary10 = Cells(Grid().Rows() - 1, 3, 17);
    EXPECT_EQ(Head(4)[1], "预制空心板 C40");

    window->Combo1.SetText(window->Combo1.List(4));
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(state.report.CurrentSheet, 11);
    EXPECT_EQ(window->Label1.Caption(), "第 11页  共 11页");
    EXPECT_EQ(Head(1)[1], "后张法预应力钢绞线");
    EXPECT_EQ(Head(2), (Texts{"  ", "  ", "  ", "  ", "  "}));
    const int row243 = RowNamed(state.catalogue.ResourceName(243));
    ASSERT_GT(row243, 0);
    EXPECT_EQ(Cells(row243, 4, 6), (Texts{"0.832", "5.242", "2201.47"}));
    EXPECT_EQ(Cells(Grid().Rows() - 1, 3, 17), summary10);
    EXPECT_EQ(state.report.ItemNormRowIds(1), 88);
    EXPECT_EQ(state.report.ItemNormRowIds(2), 0);
}

// ---- Case tables on small projects ----

using RowCells = std::map<int, std::string>;  // sheet column -> text

using core::AdjustState;
using core::CombinationRecord;
using core::IndirectRate;
using core::Level1No;
using core::Level2No;
using core::NormDataRecord;
using core::NormLibrary;
using core::NormNo;
using core::NormUnitSize;
using core::OtherDirectRate;
using core::Quantity;
using core::RowId;
using core::RowName;
using core::RowUnit;
using core::SiteRate;

// An item head and a norm row of the budget book.
RowCells Item(const char* name, const char* rowId, const char* factors = "") {
    return {{Level2No, "1"}, {RowName, name}, {RowId, rowId}, {NormUnitSize, factors}};
}
RowCells Norm(const char* normNo, const char* name, const char* rowId, const char* record, const char* quantity = "2",
           const char* unitSize = "1") {
    return {{NormNo, normNo},        {RowName, name}, {RowId, rowId},          {RowUnit, "m3"},
            {Quantity, quantity},    {NormLibrary, "预算"}, {NormUnitSize, unitSize}, {NormDataRecord, record},
            {OtherDirectRate, "1"}, {SiteRate, "2"},  {IndirectRate, "3"}};
}
RowCells With(RowCells cells, const RowCells& more) {
    for (const auto& [col, text] : more) cells[col] = text;
    return cells;
}

class Table08Cases : public Table08 {
protected:
    // A new project of the kind with the rows (and a closing row, which never starts a group), the
    // norm tables loaded, labour at 50, material 10 at 2, machine 402 at 100; the window loaded.
    void Project(std::int16_t kind, const std::vector<RowCells>& rows) {
        NewProject(kind);
        core::Drglj(state, app.ProgramFolder(), ui);
        sheet.SetRows(static_cast<int>(rows.size()) + 2);
        sheet.ClearRange(ui::CellRange(1, 0, sheet.Rows() - 1, sheet.Cols() - 1));
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (const auto& [col, text] : rows[i]) sheet.SetText(static_cast<int>(i) + 1, col, text);
        sheet.SetText(sheet.Rows() - 1, RowName, "合计");
        sheet.SetText(sheet.Rows() - 1, RowId, "9999");
        state.prices.BudgetPrice(1) = 50;
        state.prices.BudgetPrice(10) = 2;
        state.prices.BudgetPrice(402) = 100;
        state.prices.BudgetPrice(999) = 1;
        // The window opens a bill on its summary, which a sheet without the closing rows refuses.
        if (kind == core::BillOfQuantities) ui.ExpectExactMessage("工程量清单汇总表有问题，请您检查后再试");
        OpenWindow();
        ui.ClearMessages();
    }
    void Show08() { Choose(state.identity.ProjectKind >= 5 ? kChooser08Estimate : kChooser08); }
    // The lines of the sheet: name | 定额 | 数量 | 金额 of a group, rows 6 up to the first empty one.
    std::vector<Texts> Lines(int group = 1) const {
        std::vector<Texts> lines;
        for (int row = 6; row < Grid().Rows() && !Grid().TextMatrix(row, 0).empty(); ++row)
            lines.push_back({Grid().TextMatrix(row, 1), Grid().TextMatrix(row, 3 * group + 1),
                             Grid().TextMatrix(row, 3 * group + 2), Grid().TextMatrix(row, 3 * group + 3)});
        return lines;
    }
    int N() const { return Grid().Rows(); }
};

constexpr const char* kRecord = "1001001,1,2,10,3,402,.5,999,100,-1";

TEST_F(Table08Cases, TitlesByKindAndOption) {
    struct Case {
        std::int16_t kind;
        bool finalAccounts, renamed;
        const char* caption;
        const char* title;
    };
    const Case cases[] = {
        {core::Budget, false, false, "分 项 工 程 预 算 表", "分 项 工 程 预 算 表"},
        {core::Budget, true, false, "分 项 工 程 决 算 表", "分 项 工 程 决 算 表"},
        {core::Budget, false, true, "分 项 工 程 预 算 表", "分 项 工 程 预 算 表"},
        {core::Estimate, true, true, "分 项 工 程 概 算 表", "分 项 工 程 概 算 表"},
        {core::BillOfQuantities, false, false, "分 项 工 程 预 算 表", "分 项 工 程 预 算 表"},
        {core::BillOfQuantities, true, true, "单   价   分   析   表", "单  价  分  析  表"},
        {core::FeasibilityEstimate, false, false, "分 项 工 程 估 算 表", "分 项 工 程 估 算 表"},
        {core::ProjectProposal, false, false, "项 目 建 议 书 工 程 估 算 表", "项 目 建 议 书 工 程 估 算 表"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + (c.finalAccounts ? " 决算" : "") + (c.renamed ? " 换名称" : ""));
        Project(c.kind, {Item("路基土方", "57"), Norm("1001001", "挖土方", "58", kRecord)});
        Tick(window->Check9, c.finalAccounts);
        Tick(window->Check6, c.renamed);
        Show08();
        EXPECT_EQ(window->Label2.Caption(), c.caption);
        EXPECT_EQ(window->Text7.Text(), c.title);
    }
}

// "换名称" retitles a bill's table 08 and changes nothing else; "预算表格名称改决算" retitles a budget's.
TEST_F(Table08Cases, TheTitleOptionsRetitleOnly) {
    Project(core::BillOfQuantities, {Item("路基土方", "57"), Norm("1001001", "挖土方", "58", kRecord)});
    Show08();
    const Texts lines = Cells(6, 0, 17);
    window->Check6.SetValue(ui::CheckBox::Checked);
    EXPECT_EQ(window->Label2.Caption(), "单   价   分   析   表");
    EXPECT_EQ(window->Text7.Text(), "单  价  分  析  表");
    EXPECT_EQ(Cells(6, 0, 17), lines);
    window->Check6.SetValue(ui::CheckBox::Unchecked);
    EXPECT_EQ(window->Label2.Caption(), "分 项 工 程 预 算 表");
    EXPECT_EQ(window->Text7.Text(), "分 项 工 程 预 算 表");

    Project(core::Budget, {Item("路基土方", "57"), Norm("1001001", "挖土方", "58", kRecord)});
    Show08();
    window->Check9.SetValue(ui::CheckBox::Checked);
    EXPECT_EQ(window->Label2.Caption(), "08表  分 项 工 程 决 算 表");
    EXPECT_EQ(window->Text7.Text(), "分 项 工 程 决 算 表");
    window->Check6.SetValue(ui::CheckBox::Checked);  // not a bill: nothing
    EXPECT_EQ(window->Text7.Text(), "分 项 工 程 决 算 表");
    EXPECT_TRUE(ui.Messages().empty());
}

// The chooser's chain: 项 set to its first entry while the code reads 1000 lists the 细目 and
// builds nothing; then xd08bg builds once. Setting a picker from code builds before it returns.
TEST_F(Table08Cases, ThePickerChainBuildsOnceAndAtOnce) {
    Project(core::Budget, {Item("路基土方", "57"), Norm("1001001", "挖土方", "58", kRecord), Item("路面", "60"),
                           Norm("2001001", "垫层", "61", "2001001,1,1,999,50,-1")});
    std::vector<std::int16_t> pickerCodes;
    int builds = 0;
    registry.SetPickerHandler(reports::ReportPicker::Combo1, [&](reports::frmdywj& w) {
        pickerCodes.push_back(state.report.CurrentReportTable);
        const std::string marker = w.VSFlexGrid1.Rows() > 0 && w.VSFlexGrid1.Cols() > 0 ? w.VSFlexGrid1.TextMatrix(0, 0) : "";
        reports::Combo1_Change(w);
        if (state.report.CurrentReportTable == reports::kNoReportTable && w.VSFlexGrid1.Rows() > 0 && w.VSFlexGrid1.Cols() > 0) {
            EXPECT_EQ(w.VSFlexGrid1.TextMatrix(0, 0), marker);
        }
    });
    registry.SetRoutine("xd08bg", [&](reports::frmdywj& w) {
        ++builds;
        reports::xd08bg(w);
    });
    Show08();
    EXPECT_EQ(pickerCodes, (std::vector<std::int16_t>{reports::kNoReportTable}));
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(ComboItems(window->Combo1), (Texts{"1001001 挖土方  /58"}));
    EXPECT_EQ(Head()[1], "挖土方");

    window->Combo2.SetText("路面  /60");
    EXPECT_EQ(ComboItems(window->Combo1), (Texts{"2001001 垫层  /61"}));
    EXPECT_EQ(window->Combo1.Text(), "2001001 垫层  /61");
    EXPECT_EQ(Head()[1], "垫层");
    EXPECT_EQ(state.report.CurrentSheet, 2);
    EXPECT_EQ(Captions(), (Texts{"第 2页  共 2页", "共 2 页"}));
    EXPECT_EQ(pickerCodes.size(), 2u);
}

// Five 细目: the third shows the first four again, the fifth stands alone on the item's second sheet;
// a typed 项 that matches no row empties the 细目 list and shows an empty sheet 0.
TEST_F(Table08Cases, TheGroupOfTheChosenNorm) {
    std::vector<RowCells> rows = {Item("桥梁", "57")};
    const char* names[] = {"一", "二", "三", "四", "五"};
    for (int k = 0; k < 5; ++k)
        rows.push_back(Norm("1001001", names[k], std::to_string(60 + k).c_str(), kRecord));
    Project(core::Budget, rows);
    Show08();
    ASSERT_EQ(window->Combo1.ListCount(), 5);
    EXPECT_EQ(state.report.ItemSheetNo, 2);
    struct Case {
        int entry;
        std::int16_t sheet;
        Texts names;
    };
    for (const Case& c : {Case{2, 1, {"一", "二", "三", "四"}}, Case{4, 2, {"五", "  ", "   ", "    "}},
                          Case{0, 1, {"一", "二", "三", "四"}}}) {
        SCOPED_TRACE(c.entry);
        window->Combo1.SetText(window->Combo1.List(c.entry));
        EXPECT_EQ(state.report.CurrentSheet, c.sheet);
        Texts shown;
        for (int group = 1; group <= 4; ++group) shown.push_back(Grid().TextMatrix(1, 3 * group + 1));
        EXPECT_EQ(shown, c.names);
        EXPECT_EQ(window->Label1.Caption(), "第 " + std::to_string(c.sheet) + "页  共 2页");
    }
    window->Combo2.SetText("没有的项  /1");
    EXPECT_EQ(window->Combo1.ListCount(), 0);
    EXPECT_EQ(state.report.CurrentSheet, 0);
    EXPECT_EQ(window->Label1.Caption(), "第 0页  共 2页");
    EXPECT_EQ(Head(), (Texts{" ", " ", " ", " ", " "}));
    EXPECT_EQ(N(), 37);
    EXPECT_TRUE(ui.Messages().empty());
}

// The 项 list: a unit-price row hides what lies below it down to the next row of its level (one
// jump, the landing row examined, a unit-price row included); an interruption ends a group.
TEST_F(Table08Cases, ItemHeadsAroundUnitPriceRowsAndInterruptions) {
    Project(core::Budget,
            {Item("甲", "51"), Norm("1001001", "甲1", "52", kRecord), Norm("1001001", "甲2", "53", kRecord),
             {{RowName, "插入行"}, {RowId, "54"}}, Norm("1001001", "插1", "55", kRecord),
             {{Level1No, "二"}, {RowName, "单价项"}, {RowId, "56"}, {AdjustState, "DJ"}},
             Item("藏", "57"), Norm("1001001", "藏1", "58", kRecord),
             {{Level1No, "三"}, {RowName, "单价项2"}, {RowId, "59"}, {AdjustState, "DJ"}},
             Norm("1001001", "藏2", "60", kRecord),
             {{Level1No, "四"}, {RowName, "乙"}, {RowId, "61"}}, Norm("1001001", "乙1", "62", kRecord)});
    EXPECT_EQ(ComboItems(window->Combo2), (Texts{"甲  /51", "插入行  /54", "乙  /61"}));
    EXPECT_EQ(state.report.ItemSheetNo, 3);
    Show08();
    EXPECT_EQ(ComboItems(window->Combo1), (Texts{"1001001 甲1  /52", "1001001 甲2  /53"}));
}

// No item head: empty pickers, the head block with the fee rows and the summary, one sheet.
TEST_F(Table08Cases, AProjectWithoutItems) {
    Project(core::Budget, {{{RowName, "说明"}, {RowId, "51"}}});
    Show08();
    EXPECT_EQ(window->Combo2.ListCount(), 0);
    EXPECT_EQ(window->Combo1.ListCount(), 0);
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 1页", "共 1 页"}));
    ASSERT_EQ(N(), 37);
    EXPECT_EQ(Grid().TextMatrix(6, 0), "");
    EXPECT_EQ(Cells(31, 1, 2), (Texts{"直      接      费", "元"}));
    EXPECT_EQ(Cells(36, 3, 3), Texts{"人工费： 0元"});
    EXPECT_EQ(Head(4), (Texts{"    ", "    ", "    ", "    ", "    "}));
    EXPECT_TRUE(ui.Messages().empty());
}

// The head block's fixed texts, sizes and merge flags.
TEST_F(Table08Cases, TheHeadBlock) {
    Project(core::Budget, {Item("路基土方", "57"), Norm("1001001", "挖土方", "58", kRecord)});
    Show08();
    const ui::Grid& grid = Grid();
    EXPECT_EQ(grid.Cols(), 18);
    EXPECT_EQ(grid.FixedRows(), 6);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.MergeCells(), ui::MergeMode::Free);
    EXPECT_EQ(grid.TextMatrix(0, 0), "序\r\n\r\n\r\n号");
    EXPECT_EQ(Cells(5, 1, 7), (Texts{"工 料 机 名 称", "单位", "单价(元)", "定 额", "数 量", "金额(元)", "定 额"}));
    EXPECT_EQ(Cells(5, 16, 17), (Texts{"数 量", "金额(元)"}));
    EXPECT_EQ(Cells(3, 1, 3), Texts(3, "工  程  数  量"));
    EXPECT_EQ(Cells(2, 16, 17), (Texts{"合", "计"}));
    for (int row = 0; row <= 4; ++row) EXPECT_TRUE(grid.MergeRow(row)) << row;
    for (int col : {0, 16, 17}) EXPECT_TRUE(grid.MergeCol(col)) << col;
    EXPECT_EQ(grid.ColWidth(1), 2600);
    EXPECT_EQ(grid.ColWidth(17), 1100);
    EXPECT_EQ(grid.ColAlignment(1), ui::AlignLeftCenter);
    EXPECT_EQ(grid.ColAlignment(2), ui::AlignCenterCenter);
    // Empty groups keep their distinct placeholders, so they do not merge.
    EXPECT_EQ(grid.MergedRange(0, 7).col2, 9);
    EXPECT_EQ(grid.MergedRange(0, 10).col1, 10);
}

// The lines of one norm: the item's factors, the recomputed base price, the 10 m3 unit, negative
// and zero quantities, a resource the catalogue does not name, NormUnitSize 0.
TEST_F(Table08Cases, TheLinesOfANorm) {
    struct Case {
        const char* name;
        const char* factors;
        const char* record;
        const char* quantity;
        const char* unitSize;
        Texts head;  // 定额单位, 工程数量
        std::vector<Texts> lines;
    };
    const std::string labour = "人工";
    const Case cases[] = {
        {"plain", "", kRecord, "2", "1", {"1m3", "2"},
         {{labour, "2", "4", "200"}, {"", "3", "6", "12"}, {"", "0.5", "1", "100"}, {"定额基价", "100", "200", "200"}}},
        {"3322,1.1,1,1", "3322,1.1,1,1", kRecord, "2", "1", {"1m3", "2"},
         {{labour, "2.2", "4.4", "220"}, {"", "3", "6", "12"}, {"", "0.5", "1", "100"}, {"定额基价", "", "", ""}}},
        {"1.05", "1.05", kRecord, "2", "1", {"1m3", "2"},
         {{labour, "2.1", "4.2", "210"}, {"", "3.15", "6.3", "12.6"}, {"", "0.525", "1.05", "105"}, {"定额基价", "", "", ""}}},
        {"10 m3", "", kRecord, "25", "10", {"10m3", "2.5"},
         {{labour, "2", "5", "250"}, {"", "3", "7.5", "15"}, {"", "0.5", "1.25", "125"}, {"定额基价", "100", "250", "250"}}},
        {"negative and zero", "", "1001001,1,-2,10,0,999,100,-1", "2", "1", {"1m3", "2"},
         {{labour, "", "", ""}, {"定额基价", "100", "200", "200"}}},
        {"unnamed", "", "1001001,1099,4,999,100,-1", "2", "1", {"1m3", "2"},
         {{"定额基价", "100", "200", "200"}, {"补充工料机1099", "4", "8", ""}}},
        {"unit size 0", "", kRecord, "2", "0", {"0m3", ""},
         {{labour, "2", "", ""}, {"", "3", "", ""}, {"", "0.5", "", ""}, {"定额基价", "100", "", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project(core::Budget, {Item("路基土方", "57", c.factors),
                               Norm("1001001", "挖土方", "58", c.record, c.quantity, c.unitSize)});
        state.catalogue.ResourceName(1099) = "";
        // The engine costs a norm of unit size 0 per 100 units and says so, for the sheet and the item.
        if (std::string(c.unitSize) == "0")
            for (int k = 0; k < 2; ++k) ui.ExpectMessage("的单位为零，现按100计算。");
        Show08();
        EXPECT_EQ((Texts{Head()[2], Head()[3]}), c.head);
        std::vector<Texts> want = c.lines;
        // The material and the machine by their catalogue names.
        if (want.size() == 4) {
            want[1][0] = state.catalogue.ResourceName(10);
            want[2][0] = state.catalogue.ResourceName(402);
        }
        if (std::string(c.factors).size() > 0) {
            // The base price recomputed from the catalogue's base prices with the factors.
            const core::ResourceCatalogue& cat = state.catalogue;
            const double factor = std::string(c.factors) == "1.05" ? 1.05 : 1;
            const double labourFactor = std::string(c.factors) == "1.05" ? 1.05 : 1.1;
            const double base = 2 * labourFactor * cat.BasePrice(1) + 3 * factor * cat.BasePrice(10) +
                                .5 * factor * cat.BasePrice(402);
            const double quota = base::RoundHalfUp(base, 2, 0.50001);
            Texts& last = want.back();
            last[1] = base::ZeroPointNumber(base::RoundHalfUp(quota, 3, 0.500001));
            last[2] = base::ZeroPointNumber(base::RoundHalfUp(quota * 2, 3, 0.50001));
            last[3] = base::ZeroPointNumber(base::RoundHalfUp(quota * 2, 2, 0.50001));
        }
        EXPECT_EQ(Lines(), want);
    }
}

TEST(NormNumberText, PrefixesStylesTermsAndMark) {
    struct Case {
        const char* tag;
        const char* normNo;
        const char* adjust;
        const char* combination;
        std::int16_t style;
        const char* want;
    };
    const Case cases[] = {
        {"预算", "1001002", "", "", 0, "预1001002"},
        {" 预算 ", " 1001002 ", "", "", 1, "预1-1-2"},
        {"概算", "2010030", "0", "", 1, "概2-10-30"},
        {"补充", "9020001", "", "", 0, "补9020001"},
        {"各省", "4007001", "", "", 0, "云南4007001"},
        {"各省", "4030001", "", "", 1, "各省4-30-1"},
        {"", "1001002", "", "", 0, "1001002"},
        {"预算", "1001002", "1", "1001004,2,1001005,.5,,", 0, "预1001002+预1001004×2+预1001005×.5"},
        {"预算", "1001002", "4", "1001004,2,1001005,.5,1001006,3", 1, "预1-1-2+预1-1-4×2+预1-1-5×.5+预1-1-6×3[抽]"},
        {"预算", "1001002", "4", "1001004,2, , ,", 0, "预1001002+预1001004×2[抽]"},
        {"预算", "1001002", "2", "1001004,2", 0, "预1001002[抽]"},
    };
    qftest::ScriptedUi ui;
    core::SplitBuffers split;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.normNo + " " + c.adjust);
        const std::string prefix = reports::NormNumberPrefixOf(c.tag, base::LenientNumber(c.normNo));
        EXPECT_EQ(reports::NormNumberText({c.normNo, c.adjust, c.combination}, prefix, c.style, split, ui), c.want);
    }
    EXPECT_TRUE(ui.Messages().empty());
}

// The section name comes from the book's catalogue; other books and sections the catalogue lacks
// show the item's name.
TEST_F(Table08Cases, SectionNamesByBook) {
    Project(core::Budget, {Item("路基土方", "57"), Norm("1001001", "挖土方", "58", kRecord),
                           With(Norm("9020001", "补充定额", "59", kRecord), {{NormLibrary, "补充"}}),
                           With(Norm("4030001", "省定额", "60", kRecord), {{NormLibrary, "各省"}}),
                           Norm("1999001", "无此节", "61", kRecord)});
    Show08();
    EXPECT_EQ(Head(1)[0], "人工挖运土方");
    EXPECT_EQ((Texts{Head(2)[0], Head(2)[4]}), (Texts{"路基土方", "补9020001"}));
    EXPECT_EQ((Texts{Head(3)[0], Head(3)[4]}), (Texts{"路基土方", "各省4030001"}));
    EXPECT_EQ(Head(4)[0], "路基土方");
}

// The window reads a catalogue once for all its sheets, and again once the file has been replaced
// (an edit by another program while the window stays open): the second sheet shows the new name.
TEST_F(Table08Cases, SectionNamesFollowAReplacedCatalogue) {
    Project(core::Budget, {Item("路基土方", "57"), Norm("1001001", "挖土方", "58", kRecord)});
    Show08();
    EXPECT_EQ(Head(1)[0], "人工挖运土方");
    {
        base::AtomicTextWriter catalogue(app.ProgramFolder() / "sjwjb" / "dhsjz" / "debhmc.dpp");
        catalogue.WriteLine("1001000,改过的土方");
        catalogue.WriteLine("1001000,同号的第二行");
        catalogue.Commit();
    }
    Show08();
    EXPECT_EQ(Head(1)[0], "改过的土方");
}

// The fee rows by kind: the norm's own rates (shown to three decimals, empty for 0), the amounts of
// the engine's fee chain, kind 5's bracketed other-works values and kind 6's own W, C and B. One norm
// of 2 m3: labour 2 × 50, material 3 × 2, machine .5 × 100 a unit, so 直接费 312 on a norm direct
// cost of 200.
TEST_F(Table08Cases, TheFeeRowsByKind) {
    struct Case {
        const char* name;
        std::int16_t kind;
        double otherWorksRate;
        const char* rates[3];
        std::vector<Texts> rows;  // N-6 .. N-2: column 1, 定额, 数量, 金额, 金额合计
    };
    const Case cases[] = {
        {"budget", core::Budget, 0, {"1", "2", "3"},
         {{"直      接      费", "", "", "312", "312"},
          {"其  他  直  接  费(%)", "1", "", "2", "2"},
          {"现   场    经   费(%)", "2", "", "4", "4"},
          {"间      接      费(%)", "3", "", "6.18", "6.18"},
          {"直接费与间接费合计", "", "", "324.18", "324.18"}}},
        {"rates 0 and 2.34567", core::Budget, 0, {"2.34567", "0", ""},
         {{"直      接      费", "", "", "312", "312"},
          {"其  他  直  接  费(%)", "2.346", "", "4.69", "4.69"},
          {"现   场    经   费(%)", "", "", "", ""},
          {"间      接      费(%)", "", "", "", ""},
          {"直接费与间接费合计", "", "", "316.69", "316.69"}}},
        {"kind 5", core::FeasibilityEstimate, 10, {"1", "2", "3"},
         {{"直      接      费", "", "", "312", "312"},
          {"其 他 直 接[工程]费(%)", "1", "[31.2]", "2.2", "2.2"},
          {"现   场    经   费(%)", "2", "", "4.4", "4.4"},
          {"间      接      费(%)", "3", "", "6.8", "6.8"},
          {"直接费与间接费合计", "", "", "356.6", "356.6"}}},
        {"kind 6", core::ProjectProposal, 10, {"1", "2", "3"},
         {{"直      接      费", "", "", "312", "312"},
          {"其  他  工  程  费(%)", "10", "", "31.2", "31.2"},
          {"综   合    费   用(%)", "5", "", "11", "11"},
          {"定额直接工程费", "", "", "220", "220"},
          {"直接费与间接费合计", "", "", "354.2", "354.2"}}},
        {"kind 6 without other works", core::ProjectProposal, 0, {"1", "2", "3"},
         {{"直      接      费", "", "", "312", "312"},
          {"其  他  工  程  费(%)", "", "", "", ""},
          {"综   合    费   用(%)", "5", "", "10", "10"},
          {"定额直接工程费", "", "", "200", "200"},
          {"直接费与间接费合计", "", "", "322", "322"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project(c.kind, {Item("路基土方", "57"),
                         With(Norm("1001001", "挖土方", "58", kRecord),
                              {{OtherDirectRate, c.rates[0]}, {SiteRate, c.rates[1]}, {IndirectRate, c.rates[2]}})});
        state.rates.OtherWorksRate = c.otherWorksRate;
        state.rates.ProposalRates(2) = 5;
        state.properties.PriceRiseFactor = 1;
        state.properties.MachineCostFactor = 1;
        Show08();
        ASSERT_EQ(N(), 37);
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(k);
            const int row = 31 + k;
            EXPECT_EQ((Texts{Grid().TextMatrix(row, 1), Grid().TextMatrix(row, 4), Grid().TextMatrix(row, 5),
                             Grid().TextMatrix(row, 6), Grid().TextMatrix(row, 17)}),
                      c.rows[static_cast<std::size_t>(k)]);
        }
        EXPECT_EQ(Grid().TextMatrix(32, 3), c.kind == core::FeasibilityEstimate ? "[10]" : "");
        EXPECT_TRUE(ui.Messages().empty());
    }
}

// In an estimate the resources 391, 392 and 400 take the price-rise factor on the record's quantity,
// not the item's factor, which their 定额 still shows.
TEST_F(Table08Cases, PriceRiseResourcesOfAnEstimate) {
    Project(core::FeasibilityEstimate,
            {Item("路基土方", "57", "1.2"), Norm("1001001", "挖土方", "58", "1001001,391,2,400,1,999,50,-1", "10")});
    state.properties.PriceRiseFactor = 1.1;
    state.properties.MachineCostFactor = 1.15;
    state.prices.BudgetPrice(391) = 3;
    state.prices.BudgetPrice(400) = 10;
    Show08();
    const int row391 = RowNamed(state.catalogue.ResourceName(391));
    const int row400 = RowNamed(state.catalogue.ResourceName(400));
    ASSERT_GT(row391, 0);
    ASSERT_GT(row400, 0);
    EXPECT_EQ(Cells(row391, 4, 6), (Texts{"2.4", "22", "66"}));
    EXPECT_EQ(Cells(row400, 4, 6), (Texts{"1.2", "12.65", "126.5"}));
}

// 25 lines fill rows 6 to 30 and the fee rows follow at once; 26 lines give 38 rows; 3 lines leave
// rows 9 to 30 empty.
TEST_F(Table08Cases, TheSheetSizeByLines) {
    for (const int lines : {25, 26, 3}) {
        SCOPED_TRACE(lines);
        std::string record = "1001001";
        for (int code = 10; code < 10 + lines - 1; ++code) record += "," + std::to_string(code) + ",1";
        record += ",999,100,-1";
        Project(core::Budget, {Item("路基土方", "57"), Norm("1001001", "挖土方", "58", record.c_str())});
        Show08();
        EXPECT_EQ(N(), lines <= 25 ? 37 : lines + 12);
        EXPECT_EQ(Grid().TextMatrix(5 + lines, 0), std::to_string(lines));
        EXPECT_EQ(Grid().TextMatrix(5 + lines, 1), "定额基价");
        EXPECT_EQ(Grid().TextMatrix(6 + lines, 0), "");
        EXPECT_EQ(Grid().TextMatrix(N() - 6, 1), "直      接      费");
        if (lines == 3) { EXPECT_EQ(Cells(9, 0, 17), Texts(18, "")); }
    }
}

// Lines of one resource join: a resource of norms 1 and 3 stands on one line with both groups, and a
// record listing a resource twice adds both pairs to its line, as the engine costs both.
TEST_F(Table08Cases, LinesOfOneResourceJoin) {
    Project(core::Budget, {Item("路基土方", "57"), Norm("1001001", "一", "58", "1001001,1,2,10,3,999,100,-1"),
                           Norm("1001001", "二", "59", "1001001,402,1,999,100,-1"),
                           Norm("1001001", "三", "60", "1001001,1,4,1,1,999,100,-1")});
    Show08();
    const std::vector<Texts> labour = {Texts{Cells(6, 4, 6)}, Texts{Cells(6, 10, 12)}};
    EXPECT_EQ(Grid().TextMatrix(6, 1), "人工");
    EXPECT_EQ(labour, (std::vector<Texts>{{"2", "4", "200"}, {"5", "10", "500"}}));
    EXPECT_EQ(Cells(6, 16, 17), (Texts{"14", "700"}));
    EXPECT_EQ(Grid().TextMatrix(31, 12), "500");  // 直接费 of norm 3: both pairs
    // labour, material 10, machine 402 and one base-price line, numbered 1 to 4.
    EXPECT_EQ(Cells(9, 0, 1), (Texts{"4", "定额基价"}));
    EXPECT_EQ(Cells(9, 4, 12), (Texts{"100", "200", "200", "100", "200", "200", "100", "200", "200"}));
    EXPECT_EQ(Grid().TextMatrix(10, 0), "");
}

// 附18 and 附32 on the matrix: Sub08bg1 lays out 08's head (附18, column 0 by the variant) or 附32's,
// adds the norms of the group (four, or three on 附32) and hands over to the annex's fee block.
TEST_F(Table08Cases, TheAnnexesOnTheMatrix) {
    std::vector<RowCells> rows = {Item("桥梁", "57")};
    for (int k = 0; k < 4; ++k) rows.push_back(Norm("1001001", "细目", std::to_string(60 + k).c_str(), kRecord));
    Project(core::BillOfQuantities, rows);
    std::vector<std::string> blocks;
    Texts seen;
    registry.SetRoutine("xd48bg1", [&](reports::frmdywj& w) {
        blocks.push_back("xd48bg1");
        seen = {w.VSFlexGrid1.TextMatrix(0, 0), w.VSFlexGrid1.TextMatrix(1, 13), std::to_string(state.report.ItemNormRowIds(4))};
    });
    registry.SetRoutine("Xd62bgjb", [&](reports::frmdywj& w) {
        blocks.push_back("Xd62bgjb");
        reports::PrepareReportGrid(w, 37, 15, 6, 1);
        for (int group = 1; group <= 3; ++group)
            for (int row = 0; row <= 4; ++row)
                for (int col = 3 * group + 1; col <= 3 * group + 3; ++col)
                    w.VSFlexGrid1.SetTextMatrix(row, col, std::string(static_cast<std::size_t>(group), ' '));
    });
    registry.SetRoutine("Xd62bg1", [&](reports::frmdywj& w) {
        blocks.push_back("Xd62bg1");
        seen = {w.VSFlexGrid1.TextMatrix(1, 10), std::to_string(w.Annex32NormRowIds(3)),
                std::to_string(w.Annex32NormRowIds(4)), w.Label1.Caption()};
    });

    Choose("附18  单价分析表（云南）");
    EXPECT_EQ(blocks, (std::vector<std::string>{"xd48bg1"}));
    EXPECT_EQ(seen, (Texts{"代\r\n\r\n\r\n号", "细目", "63"}));
    window->Combo15.SetText("3   变体单价分析表（安徽1）");
    window->Combo1.SetText("");
    EXPECT_EQ(seen[0], "序\r\n\r\n\r\n号");

    blocks.clear();
    window->Annex32Sheets().at(60) = 1;
    state.report.Annex32SheetNo = 2;
    Choose("附32  单价分析表（云南2）");
    EXPECT_EQ(blocks, (std::vector<std::string>{"Xd62bgjb", "Xd62bg1"}));
    EXPECT_EQ(seen, (Texts{"细目", "62", "0", "第 1页  共 2页"}));
    EXPECT_TRUE(ui.Messages().empty());
}

// Failures: the entry builder's and the item-sheet builder's own messages, once each.
TEST_F(Table08Cases, TheBuildersMessages) {
    Project(core::Budget, {Item("路基土方", "57"), Norm("1001001", "挖土方", "58", kRecord)});
    Show08();
    window->Combo1.AddItem("1001001 坏  /40000");
    ui.ExpectExactMessage("表08发生错误，请点击计算按钮后再预览或打印");
    reports::xd08bg(*window);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "表08发生错误，请点击计算按钮后再预览或打印");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    ui.ClearMessages();
    ui.ExpectExactMessage("改变工程细目时发生错误，请重新试试。");
    window->Combo1.SetText("1001001 坏  /30000");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "改变工程细目时发生错误，请重新试试。");
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
}
}  // namespace
}  // namespace rtest

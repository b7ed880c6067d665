// The project properties dialog: what it shows at load, its cell lists and the date row, the
// chainage rule, OK's steps in their order (properties, description, sheet pass, factors, proposal
// records, modified mark), the vehicle-fee file that the row-11 button and clear commands set at
// once, the indicator picker of a proposal, and the keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/paths.h"
#include "core/commands.h"
#include "fees/frmqtgcfl.h"
#include "project/property_rules.h"
#include "project_fixture.h"
#include "ui/menu.h"

namespace {

using projecttest::ProjectApp;

// Reads one column from the first row to the last, so a comparison also checks the row count.
std::vector<std::string> Column(const ui::Grid& grid, int col) {
    std::vector<std::string> texts;
    for (int r = 0; r < grid.Rows(); ++r) texts.push_back(grid.Text(r, col));
    return texts;
}

// Adds nothing to the fixture and serves to group the tests. Open and dialog are inherited; after
// a second Open the tests use dialog, which stands for the dialog opened last.
class PropertiesDialog : public ProjectApp {};

TEST_F(PropertiesDialog, LoadShowsThePropertiesOfTheKind) {
    NewProject(core::ProjectProposal);
    state.properties.ProjectName = "某公路";
    // Two zeros that show differently: a zero length appears as 0, zero maintenance months as an
    // empty cell.
    state.properties.RouteLength = 0;
    state.properties.MaintenanceMonths = 0;
    state.properties.WinterLabourRate = 2.5;
    state.prices.VehicleFeeFile = "示例.qfvt";
    state.properties.ProjectDescription = "说明文字";
    project::frmgczy& d = Open();
    EXPECT_EQ(d.Caption(), "工程属性");
    EXPECT_EQ(d.Width(), 4995);
    EXPECT_EQ(d.Height(), 6420);
    EXPECT_TRUE(d.KeyPreview());
    EXPECT_FALSE(d.ShowInTaskbar());
    EXPECT_EQ(Column(d.VSFlexGrid1, 0),
              (std::vector<std::string>{"项  目  名  称", "编  制  范  围", "合  同  段  号", "路长(Km)或桥长(m)",
                                        "施工技术装备费(%)", "计 划 利 润(%)", "综 合 税 金(%)", "编    制    人",
                                        "复    核    人", "编  制  日  期", "编  制  单  位", "其  他  属  性"}));
    EXPECT_EQ(Column(d.VSFlexGrid1, 1),
              (std::vector<std::string>{"某公路", "", "", "0", "3", "4", "3.41", "", "", "", "", ""}));
    EXPECT_EQ(Column(d.VSFlexGrid2, 0),
              (std::vector<std::string>{"公  路  等  级", "地          形", "新 建 、 改 建", "工  程  类  型",
                                        "平均 养护 月数", "冬季施工增工率(%)", "雨季施工增工率(%)", "夜间施工增工率(%)",
                                        "临时设施用工(工日)", "汇总到工料机(02表)", "专项 暂定 金额", "养 路 费 标 准"}));
    EXPECT_EQ(Column(d.VSFlexGrid2, 1),
              (std::vector<std::string>{"", "", "", "", "", "2.5", "", "", "", "", "包括在清单中", "示例.qfvt"}));
    // A proposal has twelve named rows and a blank one. The other kinds checked below have ten
    // rows, with no label from row 3 on.
    ASSERT_EQ(d.VSFlexGrid3.Rows(), 13);
    EXPECT_EQ(Column(d.VSFlexGrid3, 0),
              (std::vector<std::string>{"年价格上涨率(%)", "投资估算编制年度", "机械使用费上涨", "综合利税率(%)",
                                        "综合费率(%)", "设备购置费率(%)", "永久占地(市亩)", "临时占地(市亩)",
                                        "拆迁赔偿费率(%)", "研究试验费率(%)", "勘察设计费率(%)", "供电贴费费率(%)", ""}));
    EXPECT_EQ(Column(d.VSFlexGrid3, 1),
              (std::vector<std::string>{"5", "2007", "", "10", "0", "0", "0", "0", "0", "0", "0", "0", ""}));
    EXPECT_EQ(d.VSFlexGrid3.ColWidth(1), 2400);
    EXPECT_EQ(d.VSFlexGrid1.ColWidth(0), 1900);
    EXPECT_EQ(d.VSFlexGrid1.ColWidth(1), 2600);
    EXPECT_EQ(d.VSFlexGrid1.FixedCols(), 1);
    EXPECT_EQ(d.VSFlexGrid1.FixedRows(), 0);
    EXPECT_EQ(d.SSTab1.TabCaption(0), "工程属性");
    EXPECT_EQ(d.SSTab1.TabCaption(1), "其他设置");
    EXPECT_EQ(d.SSTab1.TabCaption(2), "项目建议书");
    EXPECT_TRUE(d.SSTab1.TabEnabled(2));
    EXPECT_EQ(d.Text1.Text(), "说明文字");
    EXPECT_FALSE(d.Command3.Visible());
    EXPECT_EQ(d.Command3.Caption(), "查指标表");
    EXPECT_EQ(d.Combo1.ToolTipText(), "改项目属性");
    EXPECT_EQ(d.Combo1.Text(), "项目建议书投资估算");
    EXPECT_EQ(d.Command1.Caption(), "确定");
    EXPECT_EQ(d.Command2.Caption(), "取消");
    EXPECT_FALSE(d.Menuedit.Visible());

    // The third tab of a proposal puts 查指标表 in place of the kind box.
    d.SSTab1.UserSelectedTab(2);
    EXPECT_TRUE(d.Command3.Visible());
    EXPECT_FALSE(d.Combo1.Visible());
    d.SSTab1.UserSelectedTab(0);
    EXPECT_FALSE(d.Command3.Visible());
    EXPECT_TRUE(d.Combo1.Visible());

    // The third tab is open to proposals and feasibility estimates, under different captions; for
    // a budget or a bill it is disabled, so the loop selects the second tab there. The indicator
    // button stays hidden for all three kinds.
    for (std::int16_t kind : {core::Budget, core::BillOfQuantities, core::FeasibilityEstimate}) {
        SCOPED_TRACE(kind);
        NewProject(kind);
        Open();
        EXPECT_EQ(dialog->VSFlexGrid3.Rows(), 10);
        EXPECT_EQ(dialog->VSFlexGrid3.Text(3, 0), "");
        EXPECT_EQ(dialog->SSTab1.TabCaption(2), "可行估算");
        EXPECT_EQ(dialog->SSTab1.TabEnabled(2), kind == core::FeasibilityEstimate);
        dialog->SSTab1.UserSelectedTab(kind == core::FeasibilityEstimate ? 2 : 1);
        EXPECT_FALSE(dialog->Command3.Visible());
    }
}

TEST_F(PropertiesDialog, CellListsAndTheDateRow) {
    NewProject(core::FeasibilityEstimate);
    project::frmgczy& d = Open();
    // The clock is set after the dialog is open, so the date below must be read when the row is
    // selected and not at load.
    ui.SetNow({2026, 3, 7, 9, 5, 0});
    d.VSFlexGrid1.Select(9, 1);
    // Month and day have no leading zeros, while the time has them.
    EXPECT_EQ(d.VSFlexGrid1.Text(9, 1), "2026-3-7 09:05:00");
    EXPECT_EQ(d.VSFlexGrid1.ComboList(), "");
    Type(d.VSFlexGrid1, 9, "2025年");
    d.VSFlexGrid1.Select(10, 1);
    EXPECT_EQ(d.VSFlexGrid1.Text(9, 1), "2025年");  // stays until the row is selected again
    EXPECT_EQ(d.VSFlexGrid1.ComboList(), "|某省交通规划设计院");
    // Coming back to the row writes the current time over the typed 2025年.
    d.VSFlexGrid1.UserClickCell(9, 1);
    EXPECT_EQ(d.VSFlexGrid1.Text(9, 1), "2026-3-7 09:05:00");

    // A leading bar makes a list that also accepts typed text, and three dots show a button in the
    // cell instead of a list. Rows 4 and 8 have neither; row 4 comes right after a row with a
    // list, so it also shows that the old list is removed.
    const std::vector<std::pair<int, std::string>> lists = {
        {0, "|高速公路|一级公路|二级公路|三级公路|四级公路"}, {1, "|平原微丘|山岭重丘"}, {2, "|新建|改建"},
        {3, "|路线工程|独立桥梁工程"}, {4, ""}, {8, ""}, {9, "|汇总|不汇总"},
        {10, "|包括在清单中|不包括在清单中"}, {11, "..."}};
    for (const auto& [row, list] : lists) {
        SCOPED_TRACE(row);
        d.VSFlexGrid2.UserClickCell(row, 1);
        EXPECT_EQ(d.VSFlexGrid2.ComboList(), list);
    }
    d.VSFlexGrid3.UserClickCell(1, 1);
    // Without the leading bar only the listed values can be chosen. That matters for year and
    // region, which feed the price factors.
    EXPECT_EQ(d.VSFlexGrid3.ComboList(),
              "1996|1997|1998|1999|2000|2001|2002|2003|2004|2005|2006|2007|2008|2009|2010|2011|2012|2013|2014|2015");
    d.VSFlexGrid3.UserClickCell(2, 1);
    EXPECT_EQ(d.VSFlexGrid3.ComboList(), "青海|新疆|西藏|其他省市");
    d.VSFlexGrid3.UserClickCell(0, 1);
    EXPECT_EQ(d.VSFlexGrid3.ComboList(), "");
}

// The length is the end minus the start in kilometres: K12+300 is 12300 m and K15+000 is 15000 m,
// so 2700 m gives 2.7. A reversed range keeps its minus sign. If either end lacks its K or its
// plus, the length cell is left alone.
TEST_F(PropertiesDialog, ChainageGivesTheLength) {
    struct Case {
        const char* scope;
        const char* length;  // row 3 after the edit; it starts as "9"
    };
    // Lower-case k, a hyphen, surrounding spaces and the full-width plus are accepted. Starting
    // from 9 tells a computed 0 apart from a cell that was not touched.
    const Case cases[] = {
        {"K12+300～K15+000", "2.7"}, {" k0+100 - K0+600 ", "0.5"}, {"K15+000～K12+300", "-2.7"},
        {"K12+300～K12+300", "0"},   {"K12+300～15+000", "9"},     {"K12+300～K15", "9"},
        {"K12＋300～K15＋000", "2.7"}, {"", "9"},
    };
    NewProject(core::Budget);
    project::frmgczy& d = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scope);
        d.VSFlexGrid1.SetText(3, 1, "9");
        // The x differs from every scope in the table, so each edit changes the cell, the empty
        // one included.
        d.VSFlexGrid1.SetText(1, 1, "x");
        Type(d.VSFlexGrid1, 1, c.scope);
        EXPECT_EQ(d.VSFlexGrid1.Text(3, 1), c.length);
    }
    // Another row's edit is no chainage, and the length is applied only by OK.
    d.VSFlexGrid1.SetText(3, 1, "9");
    Type(d.VSFlexGrid1, 2, "K1+000～K2+000");
    EXPECT_EQ(d.VSFlexGrid1.Text(3, 1), "9");
    EXPECT_EQ(state.properties.RouteLength, 0);
}

// Covers three runs of OK on one sheet: to bridge works with a length, back to road works without
// one, and a works type that is neither. Each run starts from the sheet the previous one left.
TEST_F(PropertiesDialog, OkAppliesPropertiesAndTheSheetPass) {
    NewProject(core::Budget);
    // A norm row in 公路公里 and a row named like a closing row that is not the last.
    sheet.InsertRows(2, 2);
    sheet.SetText(2, core::RowName, "  某定额");
    // The norm number is what sets this row apart: the pass must leave its quantity and unit alone
    // although the unit is one it switches elsewhere.
    sheet.SetText(2, core::NormNo, "1001001");
    sheet.SetText(2, core::RowUnit, "公路公里");
    sheet.SetText(2, core::Quantity, "7");
    sheet.SetText(2, core::RowId, "51");
    sheet.SetText(3, core::RowName, "公路基本造价");
    sheet.SetText(3, core::RowUnit, "桥长米");
    sheet.SetText(3, core::RowId, "52");
    // Taken after the two rows went in, since they push the closing row down.
    const int last = sheet.Rows() - 1;
    project::frmgczy& d = Open();
    // The fifth entry is empty on purpose: an empty rate is read as 0 and does not keep the
    // earlier rate.
    const std::vector<std::string> first = {"某公路", "K0+000～K0+500", "A1", "0.5", "", "4.5", "3.41",
                                            "张三", "李四", "2026-1-1", "设计院", "其他"};
    for (int r = 0; r < 12; ++r) d.VSFlexGrid1.SetText(r, 1, first[static_cast<std::size_t>(r)]);
    // The spaces around the provisional-sum choice check that it is trimmed before it is stored.
    const std::vector<std::string> second = {"二级公路", "平原微丘", "新建", "独立桥梁工程", "6", "1.5",
                                             "2", "3", "40", "汇总", " 不包括在清单中 ", "typed.qfvt"};
    for (int r = 0; r < 12; ++r) d.VSFlexGrid2.SetText(r, 1, second[static_cast<std::size_t>(r)]);
    d.Text1.SetText("第一行\r\n第二行\r\n 第三行 ");
    d.Command1_Click();
    EXPECT_FALSE(d.Loaded());

    const core::ProjectProperties& p = state.properties;
    EXPECT_EQ(p.ProjectName, "某公路");
    EXPECT_EQ(p.CompileScope, "K0+000～K0+500");
    EXPECT_EQ(p.ContractSection, "A1");
    EXPECT_EQ(p.RouteLength, 0.5);
    EXPECT_EQ(state.rates.EquipmentRate, 0);
    EXPECT_EQ(state.rates.PlannedProfitRate, 4.5);
    EXPECT_EQ(state.rates.CompositeTaxRate, 3.41);
    EXPECT_EQ(p.Compiler, "张三");
    EXPECT_EQ(p.Reviewer, "李四");
    EXPECT_EQ(p.CompileDate, "2026-1-1");
    EXPECT_EQ(p.CompilingUnit, "设计院");
    EXPECT_EQ(p.OtherProperties, "其他");
    // Line breaks are removed and the ends trimmed, but the space that began the third line stays,
    // now inside the text.
    EXPECT_EQ(p.ProjectDescription, "第一行第二行 第三行");
    EXPECT_EQ(p.RoadClass, "二级公路");
    EXPECT_EQ(p.Terrain, "平原微丘");
    EXPECT_EQ(p.NewOrRebuild, "新建");
    EXPECT_EQ(p.WorksType, "独立桥梁工程");
    EXPECT_EQ(p.MaintenanceMonths, 6);
    EXPECT_EQ(p.WinterLabourRate, 1.5);
    EXPECT_EQ(p.RainLabourRate, 2);
    EXPECT_EQ(p.NightLabourRate, 3);
    EXPECT_EQ(p.TemporaryLabour, 40);
    EXPECT_EQ(p.SummaryToTable02, "汇总");
    EXPECT_EQ(p.ProvisionalSumInBill, "不包括在清单中");
    EXPECT_EQ(state.prices.VehicleFeeFile, "");  // typed text is not read
    EXPECT_EQ(state.identity.ProjectModified, 1);

    // Length rows take the length, norm rows keep theirs; units switch to the bridge's, only the
    // last row is renamed.
    EXPECT_EQ(sheet.Text(1, core::Quantity), "0.5");
    EXPECT_EQ(sheet.Text(1, core::RowUnit), "桥长米");
    EXPECT_EQ(sheet.Text(2, core::Quantity), "7");
    EXPECT_EQ(sheet.Text(2, core::RowUnit), "公路公里");
    EXPECT_EQ(sheet.Text(3, core::Quantity), "0.5");
    EXPECT_EQ(sheet.Text(3, core::RowName), "公路基本造价");
    EXPECT_EQ(sheet.Text(last, core::RowName), "桥梁基本造价");
    // The closing row is renamed, but its unit 元 is no length unit and must not be switched.
    EXPECT_EQ(sheet.Text(last, core::RowUnit), "元");

    // Back to road works with no length: no quantity changes, units and the name switch back.
    Open();
    dialog->VSFlexGrid1.SetText(3, 1, "0");
    dialog->VSFlexGrid2.SetText(3, 1, "路线工程");
    dialog->Command1_Click();
    EXPECT_EQ(sheet.Text(1, core::Quantity), "0.5");
    EXPECT_EQ(sheet.Text(1, core::RowUnit), "公路公里");
    EXPECT_EQ(sheet.Text(3, core::RowUnit), "公路公里");
    EXPECT_EQ(sheet.Text(last, core::RowName), "公路基本造价");

    // Any other works type switches nothing; 12.345 is written as typed.
    Open();
    dialog->VSFlexGrid1.SetText(3, 1, "12.345");
    dialog->VSFlexGrid2.SetText(3, 1, "路线");
    // A bridge unit placed by hand after the dialog opened: 路线 is not the full 路线工程, so the pass
    // must leave this unit as it is.
    sheet.SetText(4, core::RowUnit, "桥长米");
    dialog->Command1_Click();
    EXPECT_EQ(sheet.Text(1, core::Quantity), "12.345");
    EXPECT_EQ(sheet.Text(4, core::RowUnit), "桥长米");
    EXPECT_TRUE(ui.Messages().empty());
}

// The rise is compounded from 1996 to the chosen year: 5 % and 2007 give 1.05 to the 11th power,
// about 1.7103, and 1996 itself gives 1. Only estimates for feasibility and proposals compute it;
// the other kinds get 1.
TEST_F(PropertiesDialog, PriceFactorsByKind) {
    struct Case {
        std::int16_t kind;
        const char* rise;
        const char* year;
        const char* region;
        const char* priceRise;
        double machine;  // MachineCostFactor after OK; it is 1.3 before
    };
    const Case cases[] = {
        {core::FeasibilityEstimate, "5", "2007", "西藏", "1.71033935811631", 1.15},
        {core::ProjectProposal, "5", "2007", "新疆 ", "1.71033935811631", 1},
        {core::FeasibilityEstimate, "5", "1996", "青海", "1", 1.15},
        {core::FeasibilityEstimate, "5", "2007", "其他省市", "1.71033935811631", 1},
        {core::Budget, "5", "2007", "西藏", "1", 1.3},
        {core::Estimate, "5", "2007", "西藏", "1", 1.3},
        {core::BillOfQuantities, "5", "2007", "西藏", "1", 1.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.year + " " + c.region);
        NewProject(c.kind);
        // Neither starting value is a possible result here, so the check can tell a factor that
        // was set from one that was left. For a budget, an estimate or a bill the price factor is
        // reset to 1, while the machine factor stays at 1.3.
        state.properties.MachineCostFactor = 1.3;
        state.properties.PriceRiseFactor = 7;
        Open();
        dialog->VSFlexGrid3.SetText(0, 1, c.rise);
        dialog->VSFlexGrid3.SetText(1, 1, c.year);
        dialog->VSFlexGrid3.SetText(2, 1, c.region);
        dialog->Command1_Click();
        // Compared as text of 15 significant digits, which avoids comparing the last bits of a
        // power.
        EXPECT_EQ(base::ShortNumber(state.properties.PriceRiseFactor), c.priceRise);
        EXPECT_EQ(state.properties.MachineCostFactor, c.machine);
        // The region is stored for every kind, also where it changes no factor, and exactly as
        // entered, trailing space included.
        EXPECT_EQ(state.properties.MachineCostRiseRegion, c.region);
    }
}

// The rates go from the third grid into the project's rates, and from there into the fee rows of
// the sheet. A row is filled only if its rate is not zero and it has no setting yet.
TEST_F(PropertiesDialog, ProposalRatesBecomeFeeRecords) {
    NewProject(core::ProjectProposal);
    const int equipment = RowOfId(4), land = RowOfId(6), demolition = RowOfId(7), research = RowOfId(14),
              design = RowOfId(15), power = RowOfId(16);
    // The design row was set by the other-cost dialog already: it keeps its record.
    sheet.SetText(design, core::AdjustState, "8");
    sheet.SetText(design, core::NormDataRecord, "1,9");
    project::frmgczy& d = Open();
    // These fill grid rows 3 to 11, while ProposalRates counts from 1, so grid row r is rate r -
    // 2: the 2.5 in row 5 becomes rate 3. The empty last entry is read as 0.
    const std::vector<std::string> rates = {"12", "20", "2.5", "120", "30", "0", "0.75", "3", ""};
    for (int r = 3; r <= 11; ++r) d.VSFlexGrid3.SetText(r, 1, rates[static_cast<std::size_t>(r - 3)]);
    d.Command1_Click();
    EXPECT_EQ(state.rates.ProposalRates(1), 12);
    EXPECT_EQ(state.rates.ProposalRates(3), 2.5);
    EXPECT_EQ(state.rates.ProposalRates(4), 120);
    EXPECT_EQ(state.rates.ProposalRates(7), 0.75);
    EXPECT_EQ(state.rates.ProposalRates(9), 0);

    struct Row {
        int row;
        const char* record;
        const char* adjust;
        const char* note;
    };
    // A rate becomes a record of 1 and the number, written without a leading zero, so 0.75 gives
    // 1,.75. The two land areas, 120 and 30, share one record with its own adjust mark 9. Zero or
    // empty rates leave their rows blank, and the design row keeps 1,9 although its rate is 3.
    const Row rows[] = {
        {equipment, "1,2.5", "8", "已设置"},
        {land, "3,永久占地,市亩,120, , ,临时占地,市亩,30, , ", "9", "已设置"},
        {demolition, "", "", ""},
        {research, "1,.75", "8", "已设置"},
        {design, "1,9", "8", "已设置"},
        {power, "", "", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(sheet.Text(r.row, core::RowName));
        EXPECT_EQ(sheet.Text(r.row, core::NormDataRecord), r.record);
        EXPECT_EQ(sheet.Text(r.row, core::AdjustState), r.adjust);
        EXPECT_EQ(sheet.Text(r.row, core::AdjustNote), r.note);
    }

    // A second OK with other rates leaves the marked rows as they are.
    Open();
    // Grid rows 5 and 6 feed the equipment and land rows, both already marked by the first OK.
    dialog->VSFlexGrid3.SetText(5, 1, "4");
    dialog->VSFlexGrid3.SetText(6, 1, "1");
    dialog->Command1_Click();
    EXPECT_EQ(sheet.Text(equipment, core::NormDataRecord), "1,2.5");
    EXPECT_EQ(sheet.Text(land, core::NormDataRecord), "3,永久占地,市亩,120, , ,临时占地,市亩,30, , ");

    // Another kind writes no records.
    NewProject(core::FeasibilityEstimate);
    // A rate other than zero makes sure that the missing records are due to the project kind and
    // not to an empty rate.
    state.rates.ProposalRates(3) = 5;
    Open();
    dialog->Command1_Click();
    for (int r = 1; r < sheet.Rows(); ++r) EXPECT_EQ(sheet.Text(r, core::AdjustNote), "") << r;
}

// The vehicle-fee file does not wait for OK: choosing or clearing it changes the project at once,
// so Cancel cannot take it back. The other cells reach the properties only through OK.
TEST_F(PropertiesDialog, VehicleFeeFileIsSetAtOnceAndSurvivesCancel) {
    NewProject(core::Budget);
    project::frmgczy& d = Open();
    const std::filesystem::path folder = app.ProgramFolder().NormDatabase() / base::PathFromUtf8("车船养路费");
    // The answer must be queued before the click, because the file dialog takes it while the click
    // is being handled.
    ui.QueueOpenFile(folder / base::PathFromUtf8("某省标准.qfvt"));
    d.VSFlexGrid2.Select(11, 1);
    d.VSFlexGrid2.UserCellButtonClick();
    ASSERT_EQ(ui.FileDialogs().size(), 1u);
    EXPECT_EQ(ui.FileDialogs()[0].filter, "车船养路费(*.qfvt)|*.qfvt");
    EXPECT_EQ(ui.FileDialogs()[0].initialFolder, folder);
    // Only the file name is kept, without the folder the dialog started in.
    EXPECT_EQ(state.prices.VehicleFeeFile, "某省标准.qfvt");
    EXPECT_EQ(d.VSFlexGrid2.Text(11, 1), "某省标准.qfvt");
    ui.QueueOpenFile(std::nullopt);  // cancelled: nothing changes
    d.VSFlexGrid2.UserCellButtonClick();
    EXPECT_EQ(state.prices.VehicleFeeFile, "某省标准.qfvt");
    d.Command2_Click();
    EXPECT_EQ(state.prices.VehicleFeeFile, "某省标准.qfvt");
    // Choosing the file and then cancelling does not mark the project as modified.
    EXPECT_EQ(state.identity.ProjectModified, 0);

    // 清空本行 on another row empties only that row; on row 11 it clears the file too.
    Open();
    dialog->VSFlexGrid2.SetText(3, 1, "路线工程");
    dialog->VSFlexGrid2.Select(3, 1);
    dialog->Menuqkbh_Click();
    EXPECT_EQ(dialog->VSFlexGrid2.Text(3, 1), "");
    EXPECT_EQ(state.prices.VehicleFeeFile, "某省标准.qfvt");
    // Pressing the right button first moves the current row from 3 to 11 and releasing it opens
    // the menu, so the command acts on the row under the mouse.
    dialog->VSFlexGrid2.UserMouseDown(ui::RightButton, 0, 100, 100, 11, 1);
    dialog->VSFlexGrid2.UserMouseUp(ui::RightButton, 0, 100, 100, 11, 1);
    EXPECT_EQ(ui.PopupMenus(), (std::vector<std::string>{"Menuedit"}));
    EXPECT_EQ(dialog->VSFlexGrid2.Row(), 11);
    dialog->Menuqkbh.UserClicked();
    EXPECT_EQ(dialog->VSFlexGrid2.Text(11, 1), "");
    EXPECT_EQ(state.prices.VehicleFeeFile, "");
    // Set again because clearing the row has just emptied it; otherwise the check after clearing
    // the whole grid would prove nothing.
    state.prices.VehicleFeeFile = "x.qfvt";
    dialog->Menuqkqb.UserClicked();
    EXPECT_EQ(Column(dialog->VSFlexGrid2, 1), std::vector<std::string>(12, ""));
    EXPECT_EQ(state.prices.VehicleFeeFile, "");
    int esc = ui::key::Escape;
    dialog->Form_KeyPress(esc);
    EXPECT_FALSE(dialog->Loaded());
    EXPECT_EQ(state.properties.SummaryToTable02, "");
    EXPECT_EQ(state.properties.ProvisionalSumInBill, "包括在清单中");  // the grid was not applied
}

TEST_F(PropertiesDialog, IndicatorPickerFillsTheProposalRows) {
    NewProject(core::ProjectProposal);
    project::frmgczy& d = Open();
    d.SSTab1.UserSelectedTab(2);
    // The indicators are areas per kilometre, so without a length there is nothing to multiply:
    // the message comes and the picker is not opened.
    d.VSFlexGrid1.SetText(3, 1, "");
    ui.ExpectExactMessage("请先输入路长或桥长，以便计算占地面积。");
    d.Command3.UserClicked();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.Messages()[0].title, "信息提示");
    EXPECT_TRUE(ui.ModalForms().empty());

    d.VSFlexGrid1.SetText(3, 1, "2");
    // Registered before the click, since the modal form runs inside it. The handler stands in for
    // the user: it takes the first entry of both boxes and confirms.
    ui.OnModal("frmqtgcfl", [](ui::Form& form) {
        auto& picker = static_cast<fees::frmqtgcfl&>(form);
        // A failed ASSERT leaves only this handler, not the test, so the checks after the click
        // still run.
        ASSERT_GT(picker.Combo1.ListCount(), 0);
        ASSERT_GT(picker.Combo2.ListCount(), 0);
        picker.Combo1.UserSelected(0);
        picker.Combo2.UserSelected(0);
        picker.Command1_Click();
    });
    d.Command3.UserClicked();
    EXPECT_EQ(state.handOver.IndicatorTarget, 2);
    EXPECT_EQ(ui.ModalForms(), (std::vector<std::string>{"frmqtgcfl"}));
    // The land rows carry the area per kilometre times the length being edited.
    bool anyFilled = false;
    for (int r = 4; r <= 11; ++r) anyFilled = anyFilled || !d.VSFlexGrid3.Text(r, 1).empty();
    EXPECT_TRUE(anyFilled);
}

// OK works in steps and does not undo the earlier ones when a later one fails. The user is told,
// the dialog still closes, and the project counts as modified because some of its properties have
// already changed.
TEST_F(PropertiesDialog, FailureDuringOkIsReportedAndMarksTheProject) {
    NewProject(core::Budget);
    project::frmgczy& d = Open();
    d.VSFlexGrid1.SetText(0, 1, "某公路");
    // A length other than zero is needed for the pass to write quantities; with 0 it leaves them
    // alone.
    d.VSFlexGrid1.SetText(3, 1, "1");
    // A sheet that lost its columns fails the sheet pass: the properties before it stay applied.
    sheet.SetCols(core::RowUnit + 1);
    ui.ExpectExactMessage("在保存工程属性时出错，请再试试。");
    d.Command1_Click();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_FALSE(d.Loaded());
    EXPECT_EQ(state.properties.ProjectName, "某公路");
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

}  // namespace

namespace {

// The properties go through the dialog, the project file and the engine: the length rows written
// by OK feed a quantity formula at once, and a reopened file gives the same properties and factors.
TEST_F(PropertiesDialog, PropertiesReachTheRefreshAndTheProjectFile) {
    NewProject(core::FeasibilityEstimate);
    sheet.InsertRows(2, 1);
    sheet.SetText(2, core::RowName, "  某定额");
    sheet.SetText(2, core::NormNo, "1001001");
    sheet.SetText(2, core::RowId, "51");
    // The formula takes the quantity of the length row: with 2.5 entered, 2.5 * 1000 gives 2500.
    // The row has a norm number, so OK does not write the length into it directly.
    sheet.SetText(2, core::QuantityFormula, "[1,6]*1000");
    Open();
    dialog->VSFlexGrid1.SetText(0, 1, "某高速公路");
    dialog->VSFlexGrid1.SetText(3, 1, "2.5");
    dialog->VSFlexGrid2.SetText(3, 1, "路线工程");
    dialog->VSFlexGrid3.SetText(0, 1, "5");
    dialog->VSFlexGrid3.SetText(1, 1, "2007");
    dialog->VSFlexGrid3.SetText(2, 1, "西藏");
    dialog->Command1_Click();
    EXPECT_EQ(sheet.Text(1, core::Quantity), "2.5");
    EXPECT_EQ(sheet.Text(2, core::Quantity), "2500");
    // Kept before the properties are emptied, to compare with the value read back; the two must be
    // exactly equal.
    const double priceRise = state.properties.PriceRiseFactor;

    const std::filesystem::path saved = folder.Path() / "saved.ggy";
    state.identity.ProjectFilePath = base::NativePath(saved);
    core::Subbcwjsj(app, saved);
    // Emptied after saving, so whatever is found below can only have come from the file.
    state.properties = core::ProjectProperties{};
    // Stops the test if the file was not read to the end, since the checks below depend on its
    // contents.
    ASSERT_EQ(qftest::OpenProjectFile(app, saved), core::ReadOutcome::Completed);
    EXPECT_EQ(state.properties.ProjectName, "某高速公路");
    EXPECT_EQ(state.properties.RouteLength, 2.5);
    EXPECT_EQ(state.properties.WorksType, "路线工程");
    EXPECT_EQ(state.properties.MachineCostRiseRegion, "西藏");
    EXPECT_EQ(state.properties.PriceRiseFactor, priceRise);
    EXPECT_EQ(state.properties.MachineCostFactor, 1.15);
    // The reopened dialog must show the length and year from the file, which completes the round
    // trip.
    Open();
    EXPECT_EQ(dialog->VSFlexGrid1.Text(3, 1), "2.5");
    EXPECT_EQ(dialog->VSFlexGrid3.Text(1, 1), "2007");
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace

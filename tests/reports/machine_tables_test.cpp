// The machine-shift tables 11, 附13, 附19 and 附21: the sample projects after the window's
// calculation, and case tables over the sources of the compositions, the labour prices of vessels
// and divers, the pair limits, the consumption walks and the sheets.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "calc/project_calculation.h"
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "reports/bind_reports.h"
#include "reports/machine_tables.h"
#include "report_fixture.h"
#include "support/scripted_ui.h"

namespace rtest {
namespace {

using Texts = std::vector<std::string>;

// The failure tests use each text twice: ExpectExactMessage announces it before the build, and
// ExpectOneMessage checks it afterwards with the box title. The title is 问题提示 for tables 11 and
// 附19 but 信息提示 for 附21.
constexpr const char* kMessage11 = "表11发生错误，请点击计算按钮后再预览或打印";
constexpr const char* kMessage19 = "附表19发生错误，请点击计算按钮后再预览或打印";
constexpr const char* kMessage21 = "在写入数据时出错，请再试试。";

// The helpers build on one another: PriceFixtureMachines starts with OpenUnpriced, and LayNormRows
// comes after either of them, because OpenUnpriced cuts the sheet back to one blank row. A test
// then calls a builder such as xd11bg directly and reads the grid it leaves.
class MachineTables : public BuiltTableFixture {
protected:
    // A bill of quantities with the catalogue loaded, nothing priced and no norm row.
    void OpenUnpriced() {
        // The sheet shrinks to its head row and one cleared row before the window opens, so no
        // norm row is left to add consumption. The refusal of the summary has to be announced
        // before OpenWindow. ClearMessages then drops it, so a later check for no messages sees
        // only what the tested builder reports.
        NewUnpricedProject(core::BillOfQuantities);
        ClearCompositions();
        sheet.SetRows(2);
        sheet.ClearRange(ui::CellRange(1, 0, 1, sheet.Cols() - 1));
        // The window opens a bill on its summary, which a sheet without the closing rows refuses.
        ui.ExpectExactMessage("工程量清单汇总表有问题，请您检查后再试");
        OpenWindow();
        ui.ClearMessages();
    }

    // The fixture machines: a project composition of their own (401, 420, 443, 446 and the
    // undefined 1002, whose key 0 finds none), jxtb.dpp only (402, 960, 985), bcdejx.dpp only (980)
    // and none (410, taken out of jxtb.dpp).
    void PriceFixtureMachines() {
        OpenUnpriced();
        // The comma belongs to the prefix: it ends the code field, so only the line of code 410
        // itself matches and not one whose longer code begins with 410.
        DropShiftLine("sjwjb/dhsjz/jxtb.dpp", "410,");
        // Codes 3, 264, 265 and 267 are the prices the head of table 11 shows as 人工, 汽油, 柴油 and 电.
        // The factor multiplies the fixed cost, as in 520.3 × 1.1 = 572.33 for 402. The ship rate
        // prices the labour of 960 (2 × 20.05 = 40.1) and the diver rate that of 985 (1 × 35).
        state.prices.BudgetPrice(3) = 62.5;
        state.prices.BudgetPrice(264) = 6.9;
        state.prices.BudgetPrice(265) = 6.2;
        state.prices.BudgetPrice(267) = 0.72;
        state.prices.FixedCostFactor = 1.1;
        state.prices.ShipLabourRate = 20.05f;
        state.prices.DiverLabourRate = 35;
        // These three codes carry a price and still must not be listed: the tests expect exactly
        // the ten machines priced on the next line.
        for (int code : {400, 998, 999}) state.prices.BudgetPrice(code) = 1;
        for (int code : {401, 402, 410, 420, 443, 446, 960, 980, 985, 1002}) state.prices.BudgetPrice(code) = 100;
        // A composition line holds the machine's code, its fixed cost and then pairs of resource
        // code and amount. For 401 that is 2 × 62.5 = 125 of labour and 10 × 6.2 = 62 of diesel,
        // together 187.
        Own(401, "401,100,3,2,265,10");
        // The fixed cost is shown as 0.004, but times 1.1 it is 0.0044, which rounds to nothing at
        // two decimals, so the adjusted cell stays empty.
        Own(420, "420,0.004,3,1");
        // The resource 265 stands here twice to show that repeated pairs add up: 10 + 5 = 15, and
        // 15 × 6.2 = 93.
        Own(443, "443,110.3,3,1,265,10,265,5");
        // Code and fixed cost take two fields, and the 24 pairs for 3 and for 10 to 32 take 48
        // more. The pair for 265 therefore follows a full 50 fields and must be ignored: were it
        // read, 446 would show 100 of diesel instead of an empty cell.
        std::string longLine = "446,10,3,1";
        for (int code = 10; code <= 32; ++code) longLine += "," + std::to_string(code) + ",1";
        Own(446, longLine + ",265,100");  // the 25th pair is past field 50
        Own(1002, "1002,50,3,1");
        // The vehicle tax is indexed by the machine's code less 400, so 402 is entry 2 and 1002 is
        // entry 602.
        state.prices.VehicleTax(2) = 12.5;    // 402
        state.prices.VehicleTax(602) = 3;     // 1002
    }

    // Rewrites a file under the test folder without the lines that begin with the given text; the
    // others keep their order. It has to run before the build that should miss the line.
    void DropShiftLine(const char* file, const std::string& start) {
        const std::filesystem::path path = folder.Path() / file;
        std::vector<std::string> lines = base::ReadTextLines(path);
        // Searching backwards from position 0 can match only at the very start of the line, so the
        // text further along a line removes nothing.
        std::erase_if(lines, [&](const std::string& line) { return line.rfind(start, 0) == 0; });
        base::WriteTextLines(path, lines);
    }

    // A norm row: NormNo, Quantity, NormUnitSize, AdjustState, ConstructionCost and the record.
    struct NormRow {
        const char* normNo;
        // A resource's use is this quantity divided by the unit size, times the amount in the
        // record: 2 ÷ 4 × 1 = 0.5 for machine 980 in the 附19 test. A row of unit size 0 adds
        // nothing.
        const char* quantity;
        const char* unit;
        // Decides where the pairs of the record begin. With an empty state the record opens with
        // the norm number; with "1" or "2" the tests give records whose first field is already a
        // resource code.
        const char* adjust;
        const char* cost;
        // The fields are plain pointers, so the text they point to has to live until LayNormRows
        // has read it. A temporary string built inside the call does, since it lasts to the end of
        // the full expression.
        const char* record;
    };
    // Replaces all rows below the head, so a second call does not add to the first. Clearing the
    // whole range also empties the columns that NormRow does not carry.
    void LayNormRows(const std::vector<NormRow>& rows) {
        sheet.SetRows(static_cast<int>(rows.size()) + 1);
        sheet.ClearRange(ui::CellRange(1, 0, sheet.Rows() - 1, sheet.Cols() - 1));
        int r = 1;
        for (const NormRow& row : rows) {
            sheet.SetText(r, core::NormNo, row.normNo);
            sheet.SetText(r, core::Quantity, row.quantity);
            sheet.SetText(r, core::NormUnitSize, row.unit);
            sheet.SetText(r, core::AdjustState, row.adjust);
            sheet.SetText(r, core::ConstructionCost, row.cost);
            sheet.SetText(r, core::NormDataRecord, row.record);
            ++r;
        }
    }

};

// ---- 11 ----

TEST_F(MachineTables, Table11OfTheSampleBudget) {
    OpenSample("示例预算.ggy", core::Budget);
    Choose("11表  机械台班单价计算表");
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(window->Label2.Caption(), "机 械 台 班 单 价 计 算 表");
    EXPECT_EQ(window->Text7.Text(), "机 械 台 班 单 价 计 算 表");
    ASSERT_EQ(Grid().Cols(), 24);
    ASSERT_EQ(Grid().Rows(), 2 + 17);
    EXPECT_EQ(Grid().FixedRows(), 2);
    EXPECT_EQ(Grid().FixedCols(), 1);
    EXPECT_EQ(Grid().TextMatrix(0, 0), "序\r\n\r\n号");
    EXPECT_EQ(Grid().TextMatrix(1, 22), "养路费\r\n及车船\r\n使用税");
    // Each caption stands in both columns of its pair, and row 0 is set to merge, so equal
    // neighbours show as one cell. A resource without a price leaves nothing after the colon, and
    // a price below 1 has no leading zero here.
    EXPECT_EQ(Cells(0, 4, 17), (Texts{"调整系数：1", "调整系数：1", "人工： 62.5", "人工： 62.5", "汽油： 6.9", "汽油： 6.9",
                                      "柴油： 6.2", "柴油： 6.2", "重油：", "重油：", "煤：", "煤：", "电： .72", "电： .72"}));
    EXPECT_EQ(Cells(1, 4, 9), (Texts{"定额", "调整值", "定额", "金 额", "定额", "金 额"}));
    // The columns add up for 402: labour 2 × 62.5 = 125, diesel 112.5 × 6.2 = 697.5, variable cost
    // 822.5, and with the fixed cost 520.3 the price 1342.8. The factor is 1, so the fixed cost
    // reads the same in both its columns.
    EXPECT_EQ(Cells(2, 0, 11), (Texts{"1", "402", "135kW以内履带式推土机", "1342.8", "520.3", "520.3", "2", "125", "", "",
                                      "112.5", "697.5"}));
    EXPECT_EQ(Grid().TextMatrix(2, 23), "822.5");
    // RowOf gives -1 for a text it does not find, so the assertion has to stop the test before the
    // row is used as an index. For 569, 43.2 × 0.72 is 31.1 after rounding, and 42.3 + 62.5 + 31.1
    // = 135.9.
    const int row569 = RowOf(1, "569");
    ASSERT_GT(row569, 0);
    EXPECT_EQ(Cells(row569, 3, 7), (Texts{"135.9", "42.3", "42.3", "1", "62.5"}));
    EXPECT_EQ(Cells(row569, 16, 17), (Texts{"43.2", "31.1"}));
    EXPECT_EQ(Grid().TextMatrix(row569, 23), "93.6");
    EXPECT_TRUE(Grid().MergeCol(22));
    EXPECT_TRUE(Grid().MergeRow(0));
    EXPECT_EQ(Grid().ColWidth(2), 2700);
    EXPECT_EQ(Grid().ColAlignment(2), ui::AlignLeftCenter);
    EXPECT_EQ(state.report.SheetCount, 1);
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 1页", "共 1 页"}));

    // The check box changes only the title in Text7 to English; the label and the column heads
    // stay Chinese after the rebuild.
    window->Check18.SetValue(ui::CheckBox::Checked);
    reports::xd11bg(*window);
    EXPECT_EQ(window->Text7.Text(), "Computation Sheet of Machinery Output Unit Price");
    EXPECT_EQ(window->Label2.Caption(), "机 械 台 班 单 价 计 算 表");
    EXPECT_EQ(Grid().TextMatrix(1, 4), "定额");
}

// Each fixture machine by the source of its composition, with the labour of vessels and divers.
TEST_F(MachineTables, Table11ByCompositionSource) {
    PriceFixtureMachines();
    reports::xd11bg(*window);
    EXPECT_TRUE(ui.Messages().empty());
    struct Case {
        const char* code;
        Texts fixed;   // columns 3 to 7
        Texts diesel;  // columns 10 and 11
        Texts power;   // columns 16 and 17
        Texts end;     // columns 22 and 23
    };
    // Column 3 is the set price of 100 and does not follow from the other columns. The last column
    // sums the variable part only: for 402, 125 + 697.5 + 12.5 of tax = 835. Machines 410 and 1002
    // have no composition to use, so their sum stays empty, even though 1002 still shows its tax
    // of 3.
    const std::vector<Case> cases = {
        {"401", {"100", "100", "110", "2", "125"}, {"10", "62"}, {"", ""}, {"", "187"}},
        {"402", {"100", "520.3", "572.33", "2", "125"}, {"112.5", "697.5"}, {"", ""}, {"12.5", "835"}},
        {"410", {"100", "", "", "", ""}, {"", ""}, {"", ""}, {"", ""}},
        {"420", {"100", "0.004", "", "1", "62.5"}, {"", ""}, {"", ""}, {"", "62.5"}},
        {"443", {"100", "110.3", "121.33", "1", "62.5"}, {"15", "93"}, {"", ""}, {"", "155.5"}},
        {"446", {"100", "10", "11", "1", "62.5"}, {"", ""}, {"", ""}, {"", "62.5"}},
        {"960", {"100", "380.4", "418.44", "2", "40.1"}, {"", ""}, {"", ""}, {"", "40.1"}},
        {"980", {"100", "1500", "1650", "2", "125"}, {"126.3", "783.06"}, {"", ""}, {"", "908.06"}},
        {"985", {"100", "150.2", "165.22", "1", "35"}, {"", ""}, {"12", "8.64"}, {"", "43.64"}},
        {"1002", {"100", "", "", "", ""}, {"", ""}, {"", ""}, {"3", ""}},
    };
    ASSERT_EQ(Grid().Rows(), 2 + static_cast<int>(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.code);
        const int row = 2 + static_cast<int>(i);
        EXPECT_EQ(Grid().TextMatrix(row, 0), std::to_string(i + 1));
        EXPECT_EQ(Grid().TextMatrix(row, 1), c.code);
        EXPECT_EQ(Cells(row, 3, 7), c.fixed);
        EXPECT_EQ(Cells(row, 10, 11), c.diesel);
        EXPECT_EQ(Cells(row, 16, 17), c.power);
        EXPECT_EQ(Cells(row, 22, 23), c.end);
    }
    // 1002 is the tenth machine, hence row 2 + 9. Without a catalogue name it gets a substitute
    // made from its code, in a text colour that a catalogued machine must not have.
    EXPECT_EQ(Grid().TextMatrix(11, 2), "补充机械1002");
    EXPECT_EQ(Grid().CellForeColor(11, 2), 0x00C00000);
    EXPECT_NE(Grid().CellForeColor(2, 2), 0x00C00000);
    EXPECT_EQ(Cells(0, 4, 11), (Texts{"调整系数：1.1", "调整系数：1.1", "人工： 62.5", "人工： 62.5", "汽油： 6.9",
                                      "汽油： 6.9", "柴油： 6.2", "柴油： 6.2"}));
    EXPECT_EQ(Grid().TextMatrix(0, 18), "水：");
}

// 31 machines a sheet; no machine gives one empty body row.
TEST_F(MachineTables, Table11Sheets) {
    // Only the first element names std::pair: the list's element type is deduced from it, and the
    // bare braces after it are converted to that type. The counts sit on both sides of the sheet
    // limit.
    for (const auto& [machines, sheets] : {std::pair{0, 1}, {31, 1}, {32, 2}}) {
        SCOPED_TRACE(machines);
        OpenUnpriced();
        for (int code = 401; code < 401 + machines; ++code) state.prices.BudgetPrice(code) = 10;
        reports::xd11bg(*window);
        EXPECT_EQ(Grid().Rows(), machines == 0 ? 3 : 2 + machines);
        EXPECT_EQ(Grid().TextMatrix(Grid().Rows() - 1, 0), machines == 0 ? "" : std::to_string(machines));
        EXPECT_EQ(state.report.SheetCount, sheets);
        EXPECT_EQ(Captions(), (Texts{"第 1页  共 " + std::to_string(sheets) + "页", "共 " + std::to_string(sheets) + " 页"}));
    }
}

TEST_F(MachineTables, Table11WithoutTheSupplementaryTableFails) {
    PriceFixtureMachines();
    // The 7 is a marker no build here would produce. Finding it again afterwards shows that a
    // failed build stops before it sets the sheet count.
    state.report.SheetCount = 7;
    std::filesystem::remove(folder.Path() / "sjwjb/bchde/bcdejx.dpp");
    ui.ExpectExactMessage(kMessage11);
    reports::xd11bg(*window);
    ExpectOneMessage(kMessage11, "问题提示");
    EXPECT_EQ(state.report.SheetCount, 7);
    // The composition of 402 is in jxtb.dpp, yet the absent bcdejx.dpp already fails the build at
    // this machine. Its code was written before the composition was looked up, so row 3 shows it.
    EXPECT_EQ(Grid().TextMatrix(3, 1), "402");  // 401 had its own composition
}

// ---- 附13 and 附19 ----

TEST_F(MachineTables, Annexes13And19OfTheSampleBill) {
    OpenSample("示例清单.gqf", core::BillOfQuantities);
    Choose("附13  机械台班单价分析表");
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(window->Label2.Caption(), "附13  机械台班单价分析表");
    EXPECT_EQ(window->Text7.Text(), "机械台班单价分析表");
    ASSERT_EQ(Grid().Rows(), 2 + 17);
    EXPECT_EQ(Cells(0, 0, 7), (Texts{"序号", "机械规格名称", "台班单价(元)", "不变费用(元)", "可变费用(元)", "可变费用(元)",
                                     "可变费用(元)", "可变费用(元)"}));
    EXPECT_EQ(Cells(1, 4, 7), (Texts{"人 工", "汽 油", "柴 油", "其 他"}));
    // The same machine as in table 11, with amounts of money only: 520.3 + 125 + 697.5 = 1342.8.
    EXPECT_EQ(Cells(2, 0, 7), (Texts{"1", "135kW以内履带式推土机", "1342.8", "520.3", "125", "", "697.5", ""}));
    const int row660 = RowOf(1, "4t以内载货汽车");
    ASSERT_GT(row660, 0);
    EXPECT_EQ(Cells(row660, 2, 7), (Texts{"358.55", "85.6", "62.5", "210.45", "", ""}));
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 1页", "共 1 页"}));

    // 附19 is built over 附13 in the same window, so it has to replace the titles, heads and rows
    // the first build left.
    reports::xd49bg(*window);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(window->Label2.Caption(), "附19  机械台班价格分析表（内蒙）");
    EXPECT_EQ(window->Text7.Text(), "机械台班价格分析表");
    EXPECT_EQ(window->Combo6.Text(), "9");
    ASSERT_EQ(Grid().Rows(), 2 + 17);
    EXPECT_EQ(Cells(1, 4, 9), (Texts{"人 工", "汽 油", "柴 油", "电", "其他费用", "消耗数量"}));
    EXPECT_EQ(Cells(2, 2, 9), (Texts{"1342.8", "520.3", "125", "", "697.5", "", "", "16.5"}));
    EXPECT_EQ(Grid().TextMatrix(RowOf(1, "8t以内自卸汽车"), 9), "441.84");
    const int row569 = RowOf(1, "250L以内强制式混凝土搅拌机");
    ASSERT_GT(row569, 0);
    EXPECT_EQ(Cells(row569, 7, 9), (Texts{"31.1", "", "21.65"}));
    EXPECT_TRUE(Grid().MergeCol(9));
}

// The fixture machines in both analyses: which codes get a column, which are summed into the others,
// which machines are listed.
TEST_F(MachineTables, Annexes13And19ByCompositionSource) {
    PriceFixtureMachines();
    reports::xd40bg(*window);
    EXPECT_TRUE(ui.Messages().empty());
    // The last column gathers what has no column of its own: the tax of 12.5 for 402 and the
    // electricity, 12 × 0.72 = 8.64, for 985. Unlike in table 11, the tax of 1002 is not shown, as
    // the machine has no composition.
    const std::vector<Texts> annex13 = {
        {"1", "75kW以内履带式推土机", "100", "110", "125", "", "62", ""},
        {"2", "135kW以内履带式推土机", "100", "572.33", "125", "", "697.5", "12.5"},
        {"3", "1.0m3以内履带式单斗挖掘机", "100", "", "", "", "", ""},
        {"4", "2.0m3以内轮胎式装载机", "100", "", "62.5", "", "", ""},
        {"5", "6～8t光轮压路机", "100", "121.33", "62.5", "", "93", ""},
        {"6", "12～15t光轮压路机", "100", "11", "62.5", "", "", ""},
        {"7", "200t以内工程驳船", "100", "418.44", "40.1", "", "", ""},
        {"8", "1000mm以内路面铣刨机", "100", "1650", "125", "", "783.06", ""},
        {"9", "潜水设备", "100", "165.22", "35", "", "", "8.64"},
        {"10", "补充机械1002", "100", "", "", "", "", ""},
    };
    ExpectBodyRows(2, annex13);
    EXPECT_EQ(Grid().CellForeColor(11, 1), 0x00C00000);

    // 附19: 电 in a column of its own, 其他费用 from the vehicle tax; 400, 998 and 999 never listed.
    LayNormRows({{"1010001", "10", "1", "", "100", "1010001,402,0.5,410,1,999,100,265,7"}});
    reports::xd49bg(*window);
    EXPECT_TRUE(ui.Messages().empty());
    ASSERT_EQ(Grid().Rows(), 2 + static_cast<int>(annex13.size()));
    EXPECT_EQ(Cells(3, 2, 9), (Texts{"100", "572.33", "125", "", "697.5", "", "12.5", "5"}));
    EXPECT_EQ(Cells(4, 2, 9), (Texts{"100", "", "", "", "", "", "", ""}));  // 410: no composition, no use shown
    EXPECT_EQ(Cells(10, 2, 9), (Texts{"100", "165.22", "35", "", "", "8.64", "", ""}));
}

// 附19's consumption over the norm rows: costed rows above 1000000 only, no coefficients, the pairs
// up to the base price, an adjusted record from field 1, a record without 999 ending at its -1.
TEST_F(MachineTables, Annex19Consumption) {
    PriceFixtureMachines();
    // Only two rows reach 402: 10 × 0.5 + 20 × 0.5 = 15. The rows with cost 0, unit size 0 or norm
    // number 1000000 would each add 3000 or divide by zero, so a wrongly admitted one shows at
    // once. For 985, 0.004 rounds to an empty cell.
    LayNormRows({
        {"1010001", "10", "1", "", "100", "1010001,402,0.5,999,100,402,7"},
        {"1010002", "20", "1", "2", "100", "402,0.5,999,10"},
        {"1010003", "30", "1", "", "0", "1010003,402,100,999,1"},
        {"1010004", "30", "0", "", "100", "1010004,402,100,999,1"},
        {"1010005", "2", "4", "1", "100", "980,1,-1"},
        {"1000000", "30", "1", "", "100", "1000000,402,100,999,1"},
        {"1010006", "1", "1", "", "100", "1010006,985,0.004,999,1"},
    });
    reports::xd49bg(*window);
    EXPECT_TRUE(ui.Messages().empty());
    struct Case {
        const char* name;
        const char* used;
    };
    for (const Case& c : {Case{"135kW以内履带式推土机", "15"}, {"1000mm以内路面铣刨机", "0.5"}, {"潜水设备", ""},
                          {"75kW以内履带式推土机", ""}}) {
        SCOPED_TRACE(c.name);
        const int row = RowOf(1, c.name);
        ASSERT_GT(row, 0);
        EXPECT_EQ(Grid().TextMatrix(row, 9), c.used);
    }

    // A machine-shift table that cannot be read fails the table where the first machine needs it.
    state.report.SheetCount = 7;
    // The build before this one found 402 in the same file, and this one still fails at it: what a
    // build reads from the table is not kept as the machine's own composition.
    std::filesystem::remove(folder.Path() / "sjwjb/dhsjz/jxtb.dpp");
    ui.ExpectExactMessage(kMessage19);
    reports::xd49bg(*window);
    ExpectOneMessage(kMessage19, "问题提示");
    EXPECT_EQ(Grid().Rows(), 4);  // 401 written with its own composition, 402 begun in the spare row
    EXPECT_EQ(Grid().TextMatrix(3, 1), "135kW以内履带式推土机");
    EXPECT_EQ(Grid().TextMatrix(3, 3), "");
    EXPECT_EQ(state.report.SheetCount, 7);
}

// 29 machines a sheet in both annexes.
TEST_F(MachineTables, Annexes13And19Sheets) {
    for (const auto& [machines, sheets] : {std::pair{0, 1}, {29, 1}, {30, 2}}) {
        SCOPED_TRACE(machines);
        OpenUnpriced();
        for (int code = 401; code < 401 + machines; ++code) state.prices.BudgetPrice(code) = 10;
        // Both builders have the same signature, so one loop runs them in turn on one window; the
        // second must not add its rows to those of the first.
        for (const auto builder : {reports::xd40bg, reports::xd49bg}) {
            builder(*window);
            EXPECT_EQ(Grid().Rows(), machines == 0 ? 3 : 2 + machines);
            EXPECT_EQ(state.report.SheetCount, sheets);
            EXPECT_EQ(Captions(),
                      (Texts{"第 1页  共 " + std::to_string(sheets) + "页", "共 " + std::to_string(sheets) + " 页"}));
        }
    }
}

// ---- 附21 ----

TEST_F(MachineTables, Annex21OfTheSampleBill) {
    OpenSample("示例清单.gqf", core::BillOfQuantities);
    reports::xd51bg(*window);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(window->Label2.Caption(), "主要材料需求数量及单价");
    EXPECT_EQ(window->Text7.Text(), "主要材料需求数量及单价");
    EXPECT_EQ(window->Combo6.Text(), "10");
    // The head and the fixed list take 24 rows; the sample adds one sand and three stone lines,
    // which gives 28.
    ASSERT_EQ(Grid().Rows(), 28);
    EXPECT_EQ(Grid().Cols(), 5);
    // The remarks column keeps its head text but has width 0, so it is there for the code and
    // hidden on screen.
    EXPECT_EQ(Grid().ColWidth(4), 0);
    EXPECT_EQ(Cells(0, 0, 4), (Texts{"材  料  名  称", "单  位", "数  量", "运至工地单价（元）", "备注"}));
    struct Line {
        int row;
        Texts cells;
    };
    for (const Line& l : std::vector<Line>{
             {1, {"1、水泥", "", "", ""}},
             {2, {"  325#", "吨", "570.41", "385"}},
             {3, {"  425#", "吨", "2167.09", "420"}},
             {10, {"  钢板", "吨", "17.46", "4950"}},
             {16, {"  枕木", "立方米", "0.19", "1250"}},
             {18, {"  汽油", "公斤", "3132.88", "6.9"}},
             {19, {"  柴油", "公斤", "48935.52", "6.2"}},
             {21, {"  中(粗)砂", "立方米", "2877.8", "75"}},
             {22, {"7、碎石", "", "", ""}},
             {23, {"  碎石(2cm)", "立方米", "176.19", "72"}},
             {24, {"  碎石(4cm)", "立方米", "4458.01", "68"}},
             {25, {"  碎石(6cm)", "立方米", "7344", "64"}},
             {26, {"8、片石", "立方米", "2426.5", "40"}},
             {27, {"9、石灰", "吨", "", ""}},
         }) {
        SCOPED_TRACE(l.row);
        EXPECT_EQ(Cells(l.row, 0, 3), l.cells);
    }
    EXPECT_EQ(state.report.SheetCount, 1);
    EXPECT_EQ(Captions(), (Texts{"第1页  共1页", "共 1 页"}));
}

// The fixed list alone, then every sand and stone code in use: 40 rows on two sheets.
TEST_F(MachineTables, Annex21LinesAndSheets) {
    OpenUnpriced();
    state.prices.BudgetPrice(242) = 385;
    reports::xd51bg(*window);
    ASSERT_EQ(Grid().Rows(), 24);
    EXPECT_EQ(Column(0, 19, 23), (Texts{"  柴油", "6、砂", "7、碎石", "8、片石", "9、石灰"}));
    // A price is written even when nothing is used; only the quantity stays empty.
    EXPECT_EQ(Cells(2, 1, 3), (Texts{"吨", "", "385"}));
    EXPECT_EQ(Captions(), (Texts{"第1页  共1页", "共 1 页"}));

    // Two sands and the fourteen stones 320 to 333 add 16 lines to the 24 rows, which makes 40.
    // The norm row has no cost and still counts, where 附19 skips a row of cost 0.
    std::string record = "1010001,285,1,286,1";
    for (int code = 320; code <= 333; ++code) record += "," + std::to_string(code) + ",1";
    LayNormRows({{"1010001", "2", "1", "", "", (record + ",999,1").c_str()}});
    reports::xd51bg(*window);
    EXPECT_TRUE(ui.Messages().empty());
    ASSERT_EQ(Grid().Rows(), 40);
    EXPECT_EQ(Column(0, 20, 24), (Texts{"6、砂", "  中(粗)砂", "  细砂", "7、碎石", "  碎石(2cm)"}));
    EXPECT_EQ(Cells(37, 0, 2), (Texts{"  ", "立方米", "2"}));  // 333: a code without a catalogue name
    EXPECT_EQ(Column(0, 38, 39), (Texts{"8、片石", "9、石灰"}));
    EXPECT_EQ(state.report.SheetCount, 2);
    EXPECT_EQ(Captions(), (Texts{"第1页  共2页", "共 2 页"}));
}

// Totals from the norm rows and the machines' shifts; rounding and the leading zero.
TEST_F(MachineTables, Annex21Totals) {
    OpenUnpriced();
    state.prices.BudgetPrice(242) = 385;
    state.prices.BudgetPrice(20) = 0.25;
    // Machine 650 works 10 shifts at 22.5 of diesel, which gives the 225 expected below. The line
    // kept for 670 opens with 671; were it used, 5 shifts × 10 would show 50 of petrol.
    Own(650, "650,120.5,265,22.5");
    Own(670, "671,1,264,10");  // another machine's line: expands nothing
    // Row by row: 200 ÷ 100 × 1.5 = 3 for 242, with the pair after 999 ignored; 0.004 rounds to
    // empty and 0.256 to 0.26; the third row has unit size 0 and adds nothing; the last ends at -1
    // without a base price and still gives 2. The -1 shift of 655 leaves both fuel lines as they
    // are, while a negative material such as 286 is listed.
    LayNormRows({
        {"1010001", "200", "100", "", "", "1010001,242,1.5,999,1,242,100"},
        {"1010002", "1", "1", "2", "", "243,0.004,244,0.256,20,0.5,650,10,670,5,655,-1,286,-0.5,999,1"},
        {"1010003", "7", "0", "", "", "1010003,242,1,999,1"},
        {"1010004", "1", "1", "", "", "1010004,32,2,-1"},
    });
    reports::xd51bg(*window);
    EXPECT_TRUE(ui.Messages().empty());
    struct Case {
        const char* name;
        Texts cells;  // columns 1 to 3
    };
    for (const Case& c : std::vector<Case>{
             {"  325#", {"吨", "3", "385"}},
             {"  425#", {"吨", "", ""}},
             {"  525#", {"吨", "0.26", ""}},
             {"  钢绞线", {"吨", "0.5", "0.25"}},
             {"  钢板", {"吨", "2", ""}},
             {"  汽油", {"公斤", "", ""}},
             {"  柴油", {"公斤", "225", ""}},
             {"  细砂", {"立方米", "-0.5", ""}},
         }) {
        SCOPED_TRACE(c.name);
        const int row = RowOf(0, c.name);
        ASSERT_GT(row, 0);
        EXPECT_EQ(Cells(row, 1, 3), c.cells);
    }
    // Sand and stone lines appear only for codes in use, and no norm here uses this sand.
    EXPECT_EQ(RowOf(0, "  中(粗)砂"), -1);

    // Without both machine-shift tables the kept compositions still serve; a machine that needs a
    // table fails the build with the writing message.
    std::filesystem::remove(folder.Path() / "sjwjb/bchde/bcdejx.dpp");
    std::filesystem::remove(folder.Path() / "sjwjb/dhsjz/jxtb.dpp");
    reports::xd51bg(*window);
    EXPECT_TRUE(ui.Messages().empty());
    state.report.SheetCount = 7;
    // Entry 250 is machine 650, its code less 400. With its kept line gone, the build has to turn
    // to the removed tables.
    state.prices.MachineComposition(250).clear();
    ui.ExpectExactMessage(kMessage21);
    reports::xd51bg(*window);
    ExpectOneMessage(kMessage21, "信息提示");
    EXPECT_EQ(state.report.SheetCount, 7);
    // The head row is already written when the build fails, so the grid is left begun and not
    // empty.
    EXPECT_EQ(Grid().TextMatrix(0, 0), "材  料  名  称");
}

}  // namespace
}  // namespace rtest

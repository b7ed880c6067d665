// The resource annexes 附22, 附23, 附24 and 附27: the samples after the window's calculation, and
// case tables over which rows each walk counts, where its factors come from, where a record's walk
// ends, which machines a fuel or crew total draws on, and the sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <string>
#include <vector>

#include "base/number.h"
#include "calc/project_calculation.h"
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "reports/bind_reports.h"
#include "reports/price_table_frame.h"
#include "reports/resource_annexes.h"
#include "report_fixture.h"
#include "support/scripted_ui.h"

namespace rtest {
namespace {

using Texts = std::vector<std::string>;

// The annex takes the place 河滩料场 and the supply price 60 from this record. The haul it shows is
// the rest of the material's price, 75 - 60 = 15, and not a field of the record.
constexpr const char* kSand285 =
    "1┊中(粗)砂┊285┊m3┊60┊河滩料场┊汽车┊1.5┊.45┊12┊3┊1┊┊12.6┊72.6┊1┊.726┊2.5┊1.833┊┊75.16┊";

// One project-sheet row by the columns these walks read.
struct Row {
    // Designated initialisers must name the fields in this order, and a field left out becomes an
    // empty cell. The pointers are not owned: the texts have to live until OpenRows has copied
    // them into the sheet.
    const char* l1 = "";
    const char* l2 = "";
    const char* name = "";
    const char* normNo = "";
    // On a norm row this is the number the quantity is divided by, so quantity 4 with unit size 2
    // counts the record twice. On a heading or item row the same column holds the factors: one
    // number for all three, or 3322 followed by labour, material and machine.
    const char* unit = "";  // NormUnitSize
    const char* qty = "";
    const char* adjust = "";
    // A norm row whose cost is 0 is left out by the walks, whatever its quantity and record say.
    const char* cost = "";  // ConstructionCost
    // The norm number, then pairs of resource code and amount, closed by the pair of code 999.
    // What follows 999 is not counted. With adjust state 2 the record starts directly with the
    // first pair.
    const char* record = "";
    const char* rowId = "";
    const char* rowUnit = "";
};

// Most cases leave the calculation out: they write the columns a costing would have filled
// straight into the sheet and then call the builder, so an expected figure can be worked out from
// the rows alone.
class ResourceAnnexes : public BuiltTableFixture {
protected:
    // A project of the kind with the catalogue loaded, nothing priced, the sheet as given.
    void OpenRows(std::int16_t kind, const std::vector<Row>& rows) {
        // Sets all budget prices to 0 after loading the catalogue, so only the codes a test prices
        // itself count as priced. Prices, sheet style and resource lists must therefore be set
        // after OpenRows.
        NewUnpricedProject(kind);
        ClearCompositions();
        state.prices.FixedCostFactor = 1;
        // The window opens on the new project's sheet (its start-up builds a table); the rows are
        // laid afterwards, as the builders read the sheet when they run.
        OpenWindow();
        sheet.SetRows(static_cast<int>(rows.size()) + 1);
        // Needs at least one row, as the range starts at sheet row 1. Clearing removes what the
        // new project's own sheet held in the columns not written below.
        sheet.ClearRange(ui::CellRange(1, 0, sheet.Rows() - 1, sheet.Cols() - 1));
        int r = 1;
        for (const Row& row : rows) {
            sheet.SetText(r, core::Level1No, row.l1);
            sheet.SetText(r, core::Level2No, row.l2);
            sheet.SetText(r, core::RowName, row.name);
            sheet.SetText(r, core::NormNo, row.normNo);
            sheet.SetText(r, core::NormUnitSize, row.unit);
            sheet.SetText(r, core::Quantity, row.qty);
            sheet.SetText(r, core::AdjustState, row.adjust);
            sheet.SetText(r, core::ConstructionCost, row.cost);
            sheet.SetText(r, core::NormDataRecord, row.record);
            sheet.SetText(r, core::RowId, row.rowId);
            sheet.SetText(r, core::RowUnit, row.rowUnit);
            ++r;
        }
        // Drops what the window's start-up may have reported, so that the tests can require an
        // empty message list of the builder alone.
        ui.ClearMessages();
    }

    // Deletes the file from the fixture's project folder. A builder that needs the table
    // afterwards fails, which is how the tests reach the error messages.
    void RemoveTable(const char* file) { std::filesystem::remove(folder.Path() / file); }

    // The sheet of 附22 for the entry as the user picks it.
    void Pick22(int entry) { window->Combo9.UserSelected(entry); }
};

// ---- 附22 ----

TEST_F(ResourceAnnexes, Annex22OfTheSampleBudget) {
    OpenSample("示例预算.ggy", core::Budget);
    // The lists are set after opening, as the project brings its own, and before the table is
    // chosen, as the picker is filled from them. Materials come first, then machines, and each
    // entry is a sheet of its own.
    state.prices.MainMaterials = "242,265";
    state.prices.MainMachines = "402";
    Choose("附22  主要工料机用量分析表");
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(ComboItems(window->Combo9), (Texts{"242、  32.5级水泥", "265、  柴油", "402、  135kW以内履带式推土机"}));
    EXPECT_EQ(window->Combo9.Text(), "242、  32.5级水泥");
    EXPECT_EQ(window->Label2.Caption(), "主要工料机用量分析表");
    EXPECT_EQ(window->Text7.Text(), "主要工料机用量分析表");
    EXPECT_EQ(state.report.SheetCount, 3);
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 3页", "共 3 页"}));
    ASSERT_EQ(Grid().Rows(), 10);
    EXPECT_EQ(Cells(0, 0, 6), (Texts{"细目编号", "项目名称", "单位", "数量", "定额", "用量", "备注"}));
    // The quota is the use divided by the quantity, to three places: 65.62 / 860 gives 0.076. The
    // total adds the uses as shown, 65.62 + 116.38 + 388.42 + 31.67 = 602.09, while 附23 carries
    // 602.083 for the same cement.
    const std::vector<Texts> sheet1 = {
        {"一", "临时工程", "", "", "", ""},
        {"二", "路基工程", "", "", "", ""},
        {"1", "M5浆砌片石边沟", "m3", "860", "0.076", "65.62"},
        {"1", "M7.5浆砌片石护坡", "m3", "1250", "0.093", "116.38"},
        {"三", "路面工程", "", "", "", ""},
        {"2", "水泥稳定土基层", "m2", "27200", "0.014", "388.42"},
        {"四", "桥梁涵洞工程", "", "", "", ""},
        {"1", "钢筋混凝土圆管涵", "m", "96", "0.33", "31.67"},
        {"", "合计用量", "t", "", "", "602.09"},
    };
    for (std::size_t i = 0; i < sheet1.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(Cells(static_cast<int>(i) + 1, 0, 5), sheet1[i]);
    }
    // The remark column has a head but is given no width, so it does not show.
    EXPECT_EQ(Grid().ColWidth(6), 0);

    Pick22(1);  // diesel, through the machines
    EXPECT_EQ(state.report.CurrentSheet, 2);
    // The quota comes from the use before rounding: 168.784 × 1.5 = 253.176, shown as 253.18.
    // Dividing the shown 253.18 by 1.5 would give 168.787 instead.
    EXPECT_EQ(Cells(2, 0, 5), (Texts{"1", "临时道路", "km", "1.5", "168.784", "253.18"}));
    EXPECT_EQ(Cells(Grid().Rows() - 1, 1, 2), (Texts{"合计用量", "kg"}));
    Pick22(2);
    EXPECT_EQ(Captions(), (Texts{"第 3页  共 3页", "共 3 页"}));
    const int row = RowOf(1, "挖土方");
    ASSERT_GT(row, 0);
    // 14.7 / 42000 is 0.00035, which is 0 at three places, and a quota of 0 is left empty.
    EXPECT_EQ(Cells(row, 3, 5), (Texts{"42000", "", "14.7"}));
    EXPECT_TRUE(ui.Messages().empty());
}

// Items with their own factors, a quantity of 0, rows not costed, a heading that is also an item,
// the stop mark of a budget, small uses; the sheets of labour, crews and fuel.
TEST_F(ResourceAnnexes, Annex22ItemsOfABudget) {
    // The row with id 2 ends the headings, so neither 九 nor 十 gets a line, but the item 其他 behind
    // it is still analysed. 路基工程 is a heading with a quantity, so it appears once as each.
    OpenRows(core::Budget, {
        {.l1 = "一", .name = "临时工程", .rowId = "51"},
        {.l2 = "1", .name = "临时道路", .unit = "3322,1.1,1.2,1.3", .qty = "2", .rowId = "52", .rowUnit = "km"},
        {.normNo = "1010001", .unit = "1", .qty = "2", .cost = "100", .record = "1010001,1,10,242,0.5,402,1,999,100,242,50"},
        {.l2 = "2", .name = "便桥", .unit = "1.05", .qty = "0", .rowId = "53", .rowUnit = "m"},
        {.normNo = "1010002", .unit = "2", .qty = "4", .adjust = "2", .cost = "10", .record = "242,1,999,1"},
        {.l2 = "3", .name = "未计算", .qty = "1", .rowId = "54"},
        {.normNo = "1010003", .unit = "1", .qty = "1", .cost = "0", .record = "1010003,242,5,999,1"},
        {.l1 = "二", .name = "路基工程", .qty = "10", .rowId = "55"},
        {.normNo = "1010004", .unit = "10", .qty = "10", .cost = "1", .record = "1010004,242,0.004,999,1"},
        {.l1 = "九", .name = "施工技术装备费", .rowId = "2"},
        {.l2 = "1", .name = "其他", .qty = "1", .rowId = "56"},
        {.normNo = "1010005", .unit = "1", .qty = "1", .cost = "1", .record = "1010005,242,0.25,999,1"},
        {.l1 = "十", .name = "计划利润", .rowId = "3"},
    });
    state.prices.BudgetPrice(402) = 1342.8;
    // The machine's own composition: after the code and the fixed cost come pairs, here 2 of the
    // crew (3) and 112.5 of diesel (265) for a shift.
    Own(402, "402,520.3,3,2,265,112.5");
    state.prices.MainMaterials = "242,1,3";
    state.prices.MainMachines = "265";
    // The builder is called directly and not through the chooser, so the table code is set by
    // hand. The picks in Combo9 go by this code to decide whether to build a sheet.
    state.report.CurrentReportTable = 52;
    RemoveTable("sjwjb/bchde/bcdejx.dpp");  // only 402 is priced, with its own composition
    RemoveTable("sjwjb/dhsjz/jxtb.dpp");
    reports::xd52bg(*window);
    EXPECT_TRUE(ui.Messages().empty());
    struct Case {
        int entry;
        std::vector<Texts> lines;  // columns 0 to 5 from row 1, the total line last
    };
    // Cement of the first item is 0.5 × 2 × 1.2 = 1.2, and 1.2 / 2 = 0.6 is its quota. 便桥 has
    // quantity 0, so its use 1 × 4 / 2 × 1.05 = 2.1 stands without a quota. 路基工程 uses 0.004, which
    // is 0 at two places and left empty, though the line stays.
    const std::vector<Case> cases = {
        {0,
         {{"一", "临时工程", "", "", "", ""},
          {"1", "临时道路", "km", "2", "0.6", "1.2"},
          {"2", "便桥", "m", "", "", "2.1"},
          {"二", "路基工程", "", "", "", ""},
          {"二", "路基工程", "", "10", "", ""},
          {"1", "其他", "", "1", "0.25", "0.25"},
          {"", "合计用量", "t", "", "", "3.55"}}},
        {1,  // labour: the norm rows' own, no crew of the machines
         {{"一", "临时工程", "", "", "", ""},
          {"1", "临时道路", "km", "2", "11", "22"},
          {"二", "路基工程", "", "", "", ""},
          {"", "合计用量", "工日", "", "", "22"}}},
        {2,  // the crews of the item's machines: 2.6 shifts of 402
         {{"一", "临时工程", "", "", "", ""},
          {"1", "临时道路", "km", "2", "2.6", "5.2"},
          {"二", "路基工程", "", "", "", ""},
          {"", "合计用量", "工日", "", "", "5.2"}}},
        {3,
         {{"一", "临时工程", "", "", "", ""},
          {"1", "临时道路", "km", "2", "146.25", "292.5"},
          {"二", "路基工程", "", "", "", ""},
          {"", "合计用量", "kg", "", "", "292.5"}}},
    };
    // Labour is 10 × 2 × 1.1 = 22. The machine runs 1 × 2 × 1.3 = 2.6 shifts, which gives 2 × 2.6
    // = 5.2 of the crew and 112.5 × 2.6 = 292.5 of diesel. Items without any use of the picked
    // resource get no line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Pick22(c.entry);
        EXPECT_TRUE(ui.Messages().empty());
        ASSERT_EQ(Grid().Rows(), static_cast<int>(c.lines.size()) + 1);
        for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(Cells(static_cast<int>(i) + 1, 0, 5), c.lines[i]) << i;
        EXPECT_EQ(state.report.CurrentSheet, c.entry + 1);
    }

    // A priced machine that needs a table fails the fuel sheet with the writing message.
    state.prices.BudgetPrice(410) = 991.38;
    // Machine 410 has a price but no composition of its own, so the fuel sheet now needs the
    // tables removed above. The expected message has to be announced before the pick that causes
    // it.
    ui.ExpectExactMessage("在写入数据时出错，请再试试。");
    Pick22(3);
    ExpectOneMessage("在写入数据时出错，请再试试。", "信息提示");
}

// A bill's chapter lines end at its summary row; the day-work item after it is still analysed. A
// free table has no mark.
TEST_F(ResourceAnnexes, Annex22StopMarkOfABillAndAFreeTable) {
    // The row with id 8 is the bill's summary. 第200章 stands behind it and loses its heading line,
    // while its item with a use of 2 still gets one and counts in the total of 3.
    const std::vector<Row> rows = {
        {.l1 = "第100章", .name = "总则", .rowId = "31"},
        {.l2 = "101-1", .name = "临时道路", .qty = "1", .rowId = "51", .rowUnit = "km"},
        {.normNo = "1010001", .unit = "1", .qty = "1", .cost = "1", .record = "1010001,242,1,999,1"},
        {.name = "第100章至700章清单合计", .rowId = "8"},
        {.l1 = "第200章", .name = "路基", .rowId = "32"},
        {.l2 = "1.", .name = "计日工劳务", .qty = "1", .rowId = "12"},
        {.normNo = "1010002", .unit = "1", .qty = "1", .cost = "1", .record = "1010002,242,2,999,1"},
        {.name = "投标价", .rowId = "16"},
    };
    for (const bool free : {false, true}) {
        SCOPED_TRACE(free ? "free table" : "bill");
        OpenRows(core::BillOfQuantities, rows);
        // Style 88 makes the project a free table. It is set after OpenRows, which starts a new
        // project on each pass.
        state.identity.SheetStyle = free ? 88 : 0;
        state.prices.MainMaterials = "242";
        state.report.CurrentReportTable = 52;
        reports::xd52bg(*window);
        std::vector<Texts> lines = {{"第100章", "总则", "", "", "", ""},
                                    {"101-1", "临时道路", "km", "1", "1", "1"},
                                    {"1.", "计日工劳务", "", "1", "2", "2"},
                                    {"", "合计用量", "t", "", "", "3"}};
        // Without a stop mark the second chapter's heading appears as well, between the two items.
        // The total does not change, as headings carry no use.
        if (free) lines.insert(lines.begin() + 2, Texts{"第200章", "路基", "", "", "", ""});
        ASSERT_EQ(Grid().Rows(), static_cast<int>(lines.size()) + 1);
        for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(Cells(static_cast<int>(i) + 1, 0, 5), lines[i]) << i;
    }
}

// No main resource; a code beyond the catalogue in the lists; Combo9 on a table without a sheet
// builder.
TEST_F(ResourceAnnexes, Annex22EntriesAndTheirEdges) {
    OpenRows(core::Budget, {{.l1 = "一", .name = "临时工程", .rowId = "51"},
                            {.l1 = "二", .name = "路基工程", .rowId = "52"},
                            {.l1 = "九", .name = "施工技术装备费", .rowId = "2"}});
    state.report.CurrentReportTable = 52;
    reports::xd52bg(*window);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(window->Combo9.ListCount(), 0);
    EXPECT_EQ(window->Combo9.Text(), "");
    // The head, the two chapters before the stop row and the total line. With no resource picked
    // the total has neither unit nor use, and the table still counts as one sheet.
    ASSERT_EQ(Grid().Rows(), 4);
    EXPECT_EQ(Cells(3, 1, 5), (Texts{"合计用量", "", "", "", ""}));
    EXPECT_EQ(state.report.CurrentSheet, 1);
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 1页", "共 1 页"}));

    // The full-width comma parts codes like the plain one. The list is filled code by code, so 242
    // is already in the picker when 1200 fails, and 265 is never reached.
    state.prices.MainMaterials = "242，1200,265";
    state.report.SheetCount = 7;
    ui.ExpectExactMessage("附表22发生错误，请点击计算按钮后再预览或打印");
    reports::xd52bg(*window);
    ExpectOneMessage("附表22发生错误，请点击计算按钮后再预览或打印", "问题提示");
    EXPECT_EQ(ComboItems(window->Combo9), Texts{"242、  32.5级水泥"});
    EXPECT_EQ(state.report.SheetCount, 7);

    state.report.CurrentReportTable = 27;  // no item sheet of Combo9's: nothing happens
    // A mark in the grid: if the change of Combo9 below rebuilt the sheet, it would be
    // overwritten.
    window->VSFlexGrid1.SetTextMatrix(1, 1, "kept");
    window->Combo9.SetText("265");
    EXPECT_EQ(Grid().TextMatrix(1, 1), "kept");
    EXPECT_TRUE(ui.Messages().empty());
}

// ---- 附23 ----

TEST_F(ResourceAnnexes, Annex23OfTheSampleBudget) {
    OpenSample("示例预算.ggy", core::Budget);
    Choose("附23  工料机用量费用汇总表");
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(window->Label2.Caption(), "工料机用量费用汇总表");
    EXPECT_EQ(Cells(0, 0, 6), (Texts{"序号", "工 料 机 名 称", "单位", "数量", "预算价", "合计(元)", "比例(%)"}));
    EXPECT_EQ(Cells(2, 0, 5), (Texts{"1", "人工", "工日", "8526.71", "62.5", "532919.38"}));
    // The amount is worked out from the unrounded quantity: 602.083 × 385 would give 231801.96,
    // not 231801.88.
    EXPECT_EQ(Cells(RowOf(0, "242"), 1, 5), (Texts{"32.5级水泥", "t", "602.083", "385", "231801.88"}));
    EXPECT_EQ(Cells(RowOf(0, "402"), 3, 5), (Texts{"16.5", "1342.8", "22156.2"}));
    const int others = RowOf(0, "四");
    ASSERT_GT(others, 0);
    EXPECT_EQ(Cells(others + 2, 0, 3), (Texts{"3", "机械工", "工日", "1434.296"}));
    int diesel = -1;
    // RowOf searches from the top of the body. This search starts at section 四, so it finds the
    // diesel burnt by the machine shifts and not a line of the same code further up.
    for (int row = others; row < Grid().Rows(); ++row)
        if (Grid().TextMatrix(row, 0) == "265") diesel = row;
    ASSERT_GT(diesel, others);
    EXPECT_EQ(Cells(diesel, 2, 5), (Texts{"kg", "50269.911", "6.2", "311673.45"}));
    const core::ProjectTotals& t = state.totals;
    const int last = Grid().Rows() - 1;
    const std::vector<std::pair<std::string, double>> fees = {
        {"五", t.TotalResources}, {"六", t.TotalOtherDirect}, {"七", t.TotalSiteCost}, {"八", t.TotalIndirect},
        {"九", t.TotalEquipment}, {"十", t.TotalProfit},      {"十一", t.TotalTax}};
    for (std::size_t i = 0; i < fees.size(); ++i) {
        SCOPED_TRACE(fees[i].first);
        // The table ends with nine fixed rows, 五 to 十三. Counted from the last row, the seven fees
        // start at last - 8, followed by 十二 at last - 1 and 十三 at last.
        const int row = last - 8 + static_cast<int>(i);
        EXPECT_EQ(Grid().TextMatrix(row, 0), fees[i].first);
        EXPECT_EQ(Grid().TextMatrix(row, 5), base::ZeroPointNumber(base::RoundHalfUp(fees[i].second, 2, 0.5)));
    }
    EXPECT_EQ(Cells(last - 1, 0, 6), (Texts{"十二", "其他费用(单价×数量等)", "元", "", "", "", ""}));
    EXPECT_EQ(Grid().TextMatrix(last, 0), "十三");
    EXPECT_EQ(Grid().TextMatrix(last, 5), base::ZeroPointNumber(base::RoundHalfUp(t.TotalInstallation, 2, 0.5)));
    EXPECT_EQ(Grid().TextMatrix(last, 6), "100");
    // A sheet takes 31 body rows. Subtracting 2 takes off the head and makes 31 body rows still
    // fit: 32 grid rows give 30 / 31 + 1 = 1, and 33 give 2.
    EXPECT_EQ(state.report.SheetCount, (Grid().Rows() - 2) / 31 + 1);
}

// Nothing computed: the fixed frame of rows.
TEST_F(ResourceAnnexes, Annex23WithoutComputedRows) {
    OpenRows(core::Budget, {{.l1 = "一", .name = "临时工程", .rowId = "51"}, {.l1 = "九", .rowId = "2"}});
    reports::xd53bg(*window);
    EXPECT_TRUE(ui.Messages().empty());
    ASSERT_EQ(Grid().Rows(), 30);
    EXPECT_EQ(Cells(1, 0, 6), (Texts{"一", "人工", "元", "", "", "", ""}));
    // Sixteen empty rows stand between the labour heading and section 四 when nothing is used,
    // which keeps the frame at 30 rows.
    for (int row = 2; row <= 17; ++row) EXPECT_EQ(Cells(row, 0, 6), Texts(7)) << row;
    EXPECT_EQ(Cells(18, 0, 2), (Texts{"四", "其他", "元"}));
    EXPECT_EQ(Cells(19, 0, 5), (Texts{"1", "不变费用及养路税费", "元", "", "1", ""}));
    EXPECT_EQ(Cells(20, 0, 5), (Texts{"999", "定额基价", "元", "", "", ""}));
    EXPECT_EQ(Cells(21, 0, 1), (Texts{"五", "直接费合计(工料机合计)"}));
    EXPECT_EQ(Cells(29, 0, 6), (Texts{"十三", "建筑安装工程费", "元", "", "", "", ""}));
    EXPECT_EQ(state.report.SheetCount, 1);
}

// A heading's factor text, unit-price and insurance rows, a vessel's crew without a crew price, and
// 格式化数据.
TEST_F(ResourceAnnexes, Annex23FactorsItemsAndCrews) {
    // The heading's factors hold until the next heading or item row. Labour is 10 × 1.1 from the
    // first norm row plus 5 × 1 from the last, 16 in all. The material factor 0 counts as 1, and
    // the vessel runs 4 × 1.05 = 4.2 shifts.
    OpenRows(core::BillOfQuantities, {
        {.l1 = "第100章", .unit = "3322,1.1,0,1.05", .rowId = "31"},
        {.normNo = "1010001", .unit = "1", .qty = "1", .cost = "1", .record = "1010001,1,10,242,2,960,4,999,100"},
        {.l2 = "101-1", .name = "单价项", .adjust = "DJ", .cost = "500", .rowId = "51"},
        {.name = "保险费", .adjust = "8001", .cost = "20", .rowId = "52"},
        {.normNo = "1010002", .unit = "1", .qty = "1", .cost = "1", .record = "1010002,1,5,999,1"},
    });
    state.prices.BudgetPrice(1) = 62.5;
    state.prices.BudgetPrice(242) = 385;
    state.prices.BudgetPrice(960) = 100;
    // The vessel's crew is paid at this rate, as the crew resource itself has no budget price in
    // this project.
    state.prices.ShipLabourRate = 20.05f;
    reports::xd53bg(*window);
    EXPECT_TRUE(ui.Messages().empty());
    const std::vector<Texts> lines = {
        {"一", "人工", "元", "", "", "1000"},
        {"1", "人工", "工日", "16", "62.5", "1000"},
        {"二", "材料", "元", "", "", "770"},
        {"242", "32.5级水泥", "t", "2", "385", "770"},
        {"三", "机械", "元", "", "", "420"},
        {"960", "200t以内工程驳船", "艘班", "4.2", "100", "420"},
        {"四", "其他", "元", "", "", "1766.1"},
        {"1", "不变费用及养路税费", "元", "1597.68", "1", "1597.68"},
        {"3", "机械工", "工日", "", "", "168.42"},  // 2 × 4.2 × 20.05; no crew price, no quantity
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(Cells(static_cast<int>(i) + 1, 0, 5), lines[i]);
    }
    const int last = Grid().Rows() - 1;
    EXPECT_EQ(Grid().TextMatrix(10, 0), "999");
    // The unit-price row and the insurance row, 500 + 20, go into 十二. No costing has filled the
    // project totals, so the installation cost in the last row is the same 520, and both shares
    // are 100.
    EXPECT_EQ(Cells(last - 1, 5, 6), (Texts{"520", "100"}));
    EXPECT_EQ(Cells(last, 5, 6), (Texts{"520", "100"}));

    Tick(window->Check19, true);
    reports::xd53bg(*window);
    EXPECT_EQ(Cells(2, 3, 5), (Texts{"16.00", "62.50", "1000.00"}));
    EXPECT_EQ(Cells(6, 3, 3), Texts{"4.20"});
    EXPECT_EQ(Grid().TextMatrix(Grid().Rows() - 1, 6), "100.00");
}

// A free table opening with norm rows counts them at factors 1, whatever an earlier costing left.
TEST_F(ResourceAnnexes, Annex23StartsWithFactorsOfOne) {
    OpenRows(core::BillOfQuantities, {
        {.normNo = "1010001", .unit = "1", .qty = "1", .cost = "1", .record = "1010001,1,10,242,2,999,1", .rowId = "51"},
    });
    state.identity.SheetStyle = 88;
    // Values as a previous costing could leave them. No heading stands above the norm row to set
    // the factors, so without a fresh start labour would read 30 instead of 10 and cement 6
    // instead of 2.
    state.rowCost.LabourFactor = 3;
    state.rowCost.MaterialFactor = 3;
    state.rowCost.MachineFactor = 3;
    reports::xd53bg(*window);
    EXPECT_EQ(Cells(2, 0, 3), (Texts{"1", "人工", "工日", "10"}));
    EXPECT_EQ(Cells(4, 0, 3), (Texts{"242", "32.5级水泥", "t", "2"}));
}

// 31 body rows a sheet; a machine-shift table that cannot be read fails the table.
TEST_F(ResourceAnnexes, Annex23SheetsAndFailure) {
    for (const auto& [materials, sheets] : {std::pair{17, 1}, {18, 2}}) {
        SCOPED_TRACE(materials);
        std::string record = "1010001";
        for (int code = 10; code < 10 + materials; ++code) record += "," + std::to_string(code) + ",1";
        record += ",999,1";
        OpenRows(core::Budget, {{.l1 = "一", .rowId = "51"}, {.normNo = "1010001", .unit = "1", .qty = "1", .cost = "1", .record = record.c_str()}});
        reports::xd53bg(*window);
        // Fourteen rows stand beside the materials, so 17 of them fill a sheet of 31 exactly and
        // the 18th opens a second one.
        EXPECT_EQ(Grid().Rows() - 1, materials + 14);
        EXPECT_EQ(state.report.SheetCount, sheets);
    }
    // OpenRows cleared the machine compositions, so pricing 410 makes the builder look it up in
    // the table removed below.
    state.prices.BudgetPrice(410) = 10;
    state.report.SheetCount = 7;
    RemoveTable("sjwjb/bchde/bcdejx.dpp");
    ui.ExpectExactMessage("附表23发生错误，请点击计算按钮后再预览或打印");
    reports::xd53bg(*window);
    ExpectOneMessage("附表23发生错误，请点击计算按钮后再预览或打印", "问题提示");
    EXPECT_EQ(state.report.SheetCount, 7);
}

// ---- 附24 ----

TEST_F(ResourceAnnexes, Annex24OfTheSampleBill) {
    OpenSample("示例清单.gqf", core::BillOfQuantities);
    Choose("附24  材料价格分析表（内蒙）");
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(window->Label2.Caption(), "附24  材料价格分析表（内蒙）");
    EXPECT_EQ(window->Text7.Text(), "材料价格分析表");
    EXPECT_EQ(window->Text11.Text(), "F、材料、机械台班价格分析表");
    // This table has two head rows, so the body starts at row 2 and the 27th material stands in
    // row 28.
    ASSERT_EQ(Grid().Rows(), 2 + 27);
    EXPECT_EQ(Cells(1, 4, 7), (Texts{"材料价格=(1)+(2)", "供应价(1)", "运杂费(2)", "消耗数量(3)"}));
    // A material without a price record has no source place, and its whole price counts as supply,
    // with the haul left empty.
    EXPECT_EQ(Cells(RowOf(1, "32.5级水泥"), 2, 7), (Texts{"t", "", "385", "385", "", "570.409"}));
    EXPECT_EQ(Grid().TextMatrix(RowOf(1, "柴油"), 7), "48935.519");
    EXPECT_EQ(Grid().TextMatrix(28, 0), "27");
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 1页", "共 1 页"}));

    state.prices.MaterialPriceRow(285) = kSand285;
    reports::xd54bg(*window);
    EXPECT_EQ(Cells(RowOf(1, "中(粗)砂"), 3, 7), (Texts{"河滩料场", "75", "60", "15", "2877.801"}));
}

// The price split, small quantities, fuel of a machine's shifts, an unnamed material, a record
// without its base-price pair.
TEST_F(ResourceAnnexes, Annex24Lines) {
    // With quantity 10, material 10 uses 0.0004, which is 0 at three places and left empty, and
    // material 11 uses 0.0006, shown as 0.001. The 100 behind 999 is not counted, a record closed
    // by -1 counts up to there, and the row of cost 0 adds nothing to 枕木.
    OpenRows(core::BillOfQuantities, {
        {.normNo = "1010001", .unit = "1", .qty = "10", .cost = "1",
         .record = "1010001,650,1,10,0.00004,11,0.00006,998,1,999,1,10,100"},
        {.normNo = "1010002", .unit = "1", .qty = "1", .cost = "1", .record = "1010002,12,1,-1"},
        {.normNo = "1010003", .unit = "1", .qty = "1", .adjust = "2", .cost = "0", .record = "12,100,999,1"},
    });
    for (const auto& [code, price] : {std::pair{10, 100.0}, {11, 0.5}, {12, 50.0}, {15, 7.0}, {265, 6.2}, {650, 100.0}, {998, 1.0}})
        state.prices.BudgetPrice(code) = price;
    // The record's supply price of 80 is above the budget price of 50. The place is still taken
    // from it, but the line shows the full 50 as supply and no haul.
    state.prices.MaterialPriceRow(12) = "3┊枕木┊12┊m3┊80┊料场┊汽车┊";
    Own(650, "650,120.5,265,4.5");
    // Ten shifts of 998 would add 1000 of diesel. The expected 45 is 10 × 4.5 from machine 650
    // alone, so 998 is not treated as a machine here.
    Own(998, "998,1,265,100");
    reports::xd54bg(*window);
    EXPECT_TRUE(ui.Messages().empty());
    const std::vector<Texts> lines = {
        {"1", "原木", "m3", "", "100", "100", "", ""},
        {"2", "锯材", "m3", "", "0.5", "0.5", "", "0.001"},
        {"3", "枕木", "m3", "料场", "50", "50", "", "1"},
        {"4", "补充材料15", "", "", "7", "7", "", ""},
        {"5", "柴油", "kg", "", "6.2", "6.2", "", "45"},
    };
    ExpectBodyRows(2, lines);
    // Code 15 has a price but no name in the catalogue. It is listed under a made-up name, which
    // is set off by its colour.
    EXPECT_EQ(Grid().CellForeColor(5, 1), 0x00C00000);
}

TEST_F(ResourceAnnexes, Annex24SheetsAndFailure) {
    for (const auto& [materials, sheets] : {std::pair{0, 1}, {29, 1}, {30, 2}}) {
        SCOPED_TRACE(materials);
        OpenRows(core::BillOfQuantities, {{.l1 = "第100章", .rowId = "31"}});
        for (int code = 10; code < 10 + materials; ++code) state.prices.BudgetPrice(code) = 1;
        reports::xd54bg(*window);
        // With no priced material the body keeps one row, numbered 1. A sheet takes 29 materials
        // here, so the 30th opens the second.
        EXPECT_EQ(Grid().Rows(), 2 + std::max(materials, 1));
        EXPECT_EQ(Grid().TextMatrix(2, 0), "1");
        EXPECT_EQ(state.report.SheetCount, sheets);
    }
    state.prices.BudgetPrice(410) = 10;
    RemoveTable("sjwjb/bchde/bcdejx.dpp");
    ui.ExpectExactMessage("附表24 发生错误，请点击计算按钮后再预览或打印");
    reports::xd54bg(*window);
    ExpectOneMessage("附表24 发生错误，请点击计算按钮后再预览或打印", "问题提示");
}

// ---- 附27 ----

TEST_F(ResourceAnnexes, Annex27OfTheSamples) {
    // The chapter's sum is labour and machines, 17343.75 + 2417.04 + 600.9 + 275.09 = 20636.78.
    // The line of code 999 is listed with its amount but not added.
    const std::vector<Texts> first = {
        {"1", "1", "人工", "工日", "277.5", "62.5", "17343.75"},
        {"2", "402", "135kW以内履带式推土机", "台班", "1.8", "1342.8", "2417.04"},
        {"3", "446", "12～15t光轮压路机", "台班", "1.23", "488.54", "600.9"},
        {"4", "670", "6000L以内洒水汽车", "台班", "0.6", "458.48", "275.09"},
        {"5", "999", "定额基价", "元", "16506", "1", "16506"},
    };
    for (const auto& [file, kind, chapter] : {std::tuple{"示例预算.ggy", core::Budget, "一"},
                                               std::tuple{"示例清单.gqf", core::BillOfQuantities, "第100章"}}) {
        SCOPED_TRACE(file);
        OpenSample(file, kind);
        Choose("附27  各章项工料机汇总表");
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(window->Label2.Caption(), "各章项工料机汇总表");
        EXPECT_EQ(Cells(0, 0, 6), (Texts{"序号", "代号", "工料机名称", "单位", "数量", "预算价", "合计（元）"}));
        EXPECT_EQ(Cells(1, 0, 1), (Texts{"", chapter}));
        EXPECT_EQ(Grid().TextMatrix(1, 6), "20636.78");
        for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(Cells(static_cast<int>(i) + 2, 0, 6), first[i]) << i;
        // The next chapter's heading row follows directly, and heading rows carry no running
        // number.
        EXPECT_EQ(Grid().TextMatrix(7, 0), "");
    }
    Tick(window->Check19, true);
    reports::xd57bg(*window);
    // The loop leaves the sample bill open, so the formatted run is compared with the same first
    // chapter. Two decimals are forced, but a value below 1 still has no leading zero.
    EXPECT_EQ(Cells(2, 4, 6), (Texts{"277.50", "62.50", "17343.75"}));
    EXPECT_EQ(Grid().TextMatrix(5, 4), ".60");
}

// Factors from the rows above, a chapter without costed rows, the stop before 九 in a budget.
TEST_F(ResourceAnnexes, Annex27ChaptersOfABudget) {
    OpenRows(core::Budget, {
        {.l1 = "一", .name = "临时工程", .rowId = "51"},
        {.l2 = "1", .name = "便道", .unit = "3322,1.1,0,0.9", .rowId = "52"},
        {.normNo = "1010001", .unit = "1", .qty = "1", .cost = "1", .record = "1010001,1,10,402,2,999,100"},
        {.l1 = "二", .name = "路基工程", .rowId = "53"},
        {.l2 = "1", .name = "挖方", .unit = "1.05", .rowId = "54"},
        {.normNo = "1010002", .unit = "1", .qty = "1", .cost = "1", .record = "1010002,1,1,999,1"},
        {.l1 = "三", .name = "桥涵", .rowId = "55"},
        {.l2 = "1", .name = "涵洞", .rowId = "56"},
        {.l1 = "九", .name = "施工技术装备费", .rowId = "2"},
        {.l1 = "十", .name = "计划利润", .rowId = "3"},
    });
    state.prices.BudgetPrice(1) = 62.5;
    state.prices.BudgetPrice(402) = 1342.8;
    state.prices.BudgetPrice(999) = 1;
    reports::xd57bg(*window);
    EXPECT_TRUE(ui.Messages().empty());
    // The running number goes on through the chapters instead of starting again. Factors are
    // replaced by the next item's: labour is 10 × 1.1 = 11 in the first chapter and 1 × 1.05 in
    // the second. A chapter without costed rows keeps its heading, with the sum empty.
    const std::vector<Texts> lines = {
        {"", "一", "临时工程", "", "", "", "3104.54"},
        {"1", "1", "人工", "工日", "11", "62.5", "687.5"},
        {"2", "402", "135kW以内履带式推土机", "台班", "1.8", "1342.8", "2417.04"},
        {"3", "999", "定额基价", "元", "2647.11", "1", "2647.11"},  // 11 × 49.2 + 1.8 × 1169.95
        {"", "二", "路基工程", "", "", "", "65.63"},
        {"4", "1", "人工", "工日", "1.05", "62.5", "65.63"},
        {"5", "999", "定额基价", "元", "51.66", "1", "51.66"},
        {"", "三", "桥涵", "", "", "", ""},
    };
    ASSERT_EQ(Grid().Rows(), 1 + static_cast<int>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(Cells(static_cast<int>(i) + 1, 0, 6), lines[i]) << i;
    EXPECT_EQ(state.report.SheetCount, 1);
}

// A free table: its last chapter ends with the sheet; no chapter at all; 31 body rows a sheet.
TEST_F(ResourceAnnexes, Annex27FreeTablesAndSheets) {
    OpenRows(core::BillOfQuantities, {
        {.l1 = "A", .name = "土方", .rowId = "51"},
        {.normNo = "1010001", .unit = "1", .qty = "1", .cost = "1", .record = "1010001,1,2,999,1", .rowId = "52"},
    });
    state.identity.SheetStyle = 88;
    state.prices.BudgetPrice(1) = 62.5;
    reports::xd57bg(*window);
    ASSERT_EQ(Grid().Rows(), 4);
    EXPECT_EQ(Cells(1, 1, 6), (Texts{"A", "土方", "", "", "", "125"}));
    EXPECT_EQ(Cells(2, 0, 6), (Texts{"1", "1", "人工", "工日", "2", "62.5", "125"}));
    // Code 999 shows the record's own amount of 1 here, whereas the budget case above, whose items
    // carry factors, has it worked out anew from base prices.
    EXPECT_EQ(Cells(3, 1, 4), (Texts{"999", "定额基价", "元", "1"}));

    OpenRows(core::BillOfQuantities, {{.normNo = "1010001", .unit = "1", .qty = "1", .cost = "1", .record = "1010001,1,2,999,1"}});
    reports::xd57bg(*window);
    // Without a chapter heading the norm row has nothing to be listed under, and the table keeps a
    // fixed size of 19 rows on one sheet.
    EXPECT_EQ(Grid().Rows(), 19);
    EXPECT_EQ(state.report.SheetCount, 1);

    for (const auto& [chapters, sheets] : {std::pair{31, 1}, {32, 2}}) {
        SCOPED_TRACE(chapters);
        std::vector<std::string> names;
        // All names are stored before the first pointer to one is taken below. Adding to the
        // vector later could move the strings and leave the rows pointing at freed text.
        for (int n = 1; n <= chapters; ++n) names.push_back("C" + std::to_string(n));
        std::vector<Row> rows;
        for (const std::string& name : names) rows.push_back({.l1 = name.c_str(), .rowId = "51"});
        OpenRows(core::BillOfQuantities, rows);
        state.identity.SheetStyle = 88;
        reports::xd57bg(*window);
        // A chapter without norm rows takes exactly one line, so the number of chapters is the
        // number of body rows, and 31 against 32 tests the edge of a sheet.
        EXPECT_EQ(Grid().Rows() - 1, chapters);
        EXPECT_EQ(state.report.SheetCount, sheets);
        EXPECT_EQ(Captions(), (Texts{"第 1页  共 " + std::to_string(sheets) + "页", "共 " + std::to_string(sheets) + " 页"}));
    }
}

}  // namespace
}  // namespace rtest

// The provisional sums 附09, the day-work summary 附10 and the day-work lists 附10-1 to 附10-3: the
// computed sample bill as the report window shows them, then small bills for the rules the sample
// does not reach (lists of 1 to 39 items, totals that differ from the items, texts kept as stored,
// records of another method, lists without an end marker) with the exact messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sheet_columns.h"
#include "report_fixture.h"
#include "support/scripted_ui.h"

namespace bill_sums_tables_test {

using Texts = std::vector<std::string>;

// A bill's closing rows 8 to 16 with the item lists on 9 and 12 to 14 (empty: no list) and the
// amounts the calculation leaves on 11 to 14.
struct Closing {
    // Each field defaults to an empty text, so a case names the ones it needs and the others stay
    // blank on the sheet. The first four are item-list records; the next four are amounts written
    // as text, so forms such as ".75" or "0.00" reach the sheet unchanged.
    std::string sums = {}, labour = {}, materials = {}, machines = {};
    std::string dayWork = {}, labourCost = {}, materialCost = {}, machineCost = {};
    // Written to AdjustState of a row that has a record. "9" makes the window read the list;
    // NoProvisionalSumList sets "0" to show that a record by itself is not enough.
    std::string listState = "9";
};

// Cuts the sheet down to one chapter line and the nine closing rows, so that a test controls every
// text the provisional-sum and day-work tables can read.
class BillSums : public rtest::BuiltTableFixture {
protected:
    // Writes the closing rows over the sheet that Open has prepared. With a style other than 0 the
    // bill rows are replaced by a single plain row with id 51, so there is no closing row to find
    // and c has no effect.
    void OpenBill(const Closing& c, std::int16_t style = 0) {
        Open(core::BillOfQuantities);
        state.identity.SheetStyle = style;
        struct Row {
            const char* l1;
            const char* name;
            std::string rowId, adjust, cost, record;
        };
        // A row without a record gets no list state either, so the two cells are both filled or
        // both empty.
        const auto listed = [&](const std::string& record) { return record.empty() ? std::string() : c.listState; };
        // The order is fixed: ids 8 to 16 follow each other, with the day-work total on 11
        // directly above labour, materials and machines on 12 to 14.
        std::vector<Row> rows = {{"第100章", "总则", "31", "", "", ""},
                                 {"", "第100章至700章清单合计", "8", "", "", ""},
                                 {"", "已包含在清单合计中的专项暂定金额小计", "9", listed(c.sums), "", c.sums},
                                 {"", "清单合计减去专项暂定金额", "10", "", "", ""},
                                 {"", "计日工合计", "11", "", c.dayWork, ""},
                                 {"", "计日工劳务", "12", listed(c.labour), c.labourCost, c.labour},
                                 {"", "计日工材料", "13", listed(c.materials), c.materialCost, c.materials},
                                 {"", "计日工机械", "14", listed(c.machines), c.machineCost, c.machines},
                                 {"", "不可预见费（暂定金额）", "15", "", "", ""},
                                 {"", "投标价", "16", "", "", ""}};
        if (style != 0) rows = {{"", "土方", "51", "", "", ""}};
        // One row more than the data, because row 0 is the heading. The size is set before the
        // clearing below, which takes its range from it.
        sheet.SetRows(static_cast<int>(rows.size()) + 1);
        // Leaves the heading row alone and empties every column below it, so no text from the
        // opened sheet survives in columns that this helper does not write.
        sheet.ClearRange(ui::CellRange(1, 0, sheet.Rows() - 1, sheet.Cols() - 1));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            sheet.SetText(r, core::Level1No, rows[i].l1);
            sheet.SetText(r, core::RowName, rows[i].name);
            sheet.SetText(r, core::RowId, rows[i].rowId);
            sheet.SetText(r, core::AdjustState, rows[i].adjust);
            sheet.SetText(r, core::ConstructionCost, rows[i].cost);
            sheet.SetText(r, core::NormDataRecord, rows[i].record);
        }
        // Anything reported while opening is dropped here, so a later check for no messages speaks
        // only of choosing the table.
        ui.ClearMessages();
    }
    Texts Amounts(int col) const { return Column(col, 1, Grid().Rows() - 1); }
};

// A provisional-sum record of n items, item k in chapter 第k00章, number 10k-1, amount 1000 k.
std::string SumsRecord(int n, const std::string& total) {
    // The leading "3" is the method that marks an item list. Five fields per item follow, the
    // fourth empty, then the end marker 合计, an empty field and the total: SumsRecord(1, "77")
    // gives "3,第100章,1-1,细目1,,1000,合计,, 77".
    std::string record = "3";
    for (int k = 1; k <= n; ++k)
        record += ",第" + std::to_string(k) + "00章," + std::to_string(k) + "-1,细目" + std::to_string(k) + ",," +
                  std::to_string(1000 * k);
    // The blank before the total is part of the record; the tables are expected to show "77"
    // without it.
    return record + ",合计,, " + total;
}

// A day-work record of n items named 项k with unit 单k, quantity k, price 2 and amount 2k.
std::string DayWorkRecord(int n, const std::string& total) {
    // The same frame as SumsRecord, but the five fields are name, unit, quantity, price and
    // amount: DayWorkRecord(1, "5") gives "3,项1,单1,1,2,2,合计,, 5".
    std::string record = "3";
    for (int k = 1; k <= n; ++k) {
        const std::string s = std::to_string(k);
        record += ",项" + s + ",单" + s + "," + s + ",2," + std::to_string(2 * k);
    }
    return record + ",合计,, " + total;
}

// ---- The sample bill ----

class SampleSums : public BillSums {
protected:
    void SetUp() override { OpenSample("示例清单.gqf", core::BillOfQuantities); }
};

// Starts the comparison at grid row 0, so the heading is checked with the items. The total agrees
// with them here, 50000 + 102000 = 152000, which is why the small bills below use totals that
// differ.
TEST_F(SampleSums, TheProvisionalSums) {
    Choose("附09  专项暂定金额汇总表");
    EXPECT_EQ(state.report.CurrentReportTable, 29);
    ExpectBodyRows(0, {{"清单编号", "细目号", "名    称", "估计金额（元）"},
                       {"第100章", "102-1", "竣工文件", "50000"},
                       {"第600章", "604-1", "交通标志", "102000"},
                       {"", "", "合计", "152000"}});
    EXPECT_EQ(window->Text7.Text(), "专项暂定金额汇总表");
    EXPECT_EQ(window->Label2.Caption(), "专项暂定金额汇总表");
    EXPECT_EQ(Grid().Cols(), 4);
    EXPECT_EQ(Grid().FixedRows(), 1);
    EXPECT_EQ(Grid().FixedCols(), 0);
    for (int col = 0; col < 4; ++col) EXPECT_EQ(Grid().ColAlignment(col), ui::AlignCenterCenter);
    EXPECT_EQ(Grid().ColWidth(2), 2500);
    EXPECT_EQ(state.report.SheetCount, 1);
    EXPECT_EQ(window->Label3.Caption(), "共 1 页");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(SampleSums, TheDayWorkSummaryCopiesTheSheetsAmounts) {
    Choose("附10  计日工汇总表");
    // The labour row is found by its id because its position depends on the length of the sample.
    // The other rows are then taken relative to it, as 11 to 14 are adjacent.
    int labour = 0;
    for (int i = 1; i < sheet.Rows(); ++i)
        if (sheet.TextMatrix(i, core::RowId) == "12") labour = i;
    // Stops the test if id 12 is missing, since the lines below would otherwise read the heading
    // row and the row before it.
    ASSERT_GT(labour, 0);
    const auto cost = [&](int row) { return sheet.TextMatrix(row, core::ConstructionCost); };
    // The table puts the day-work total last although the sheet has it first, hence labour - 1 at
    // the end. 9000 + 11800 + 6000 = 26800.
    EXPECT_EQ(Column(1, 2, 5), (Texts{cost(labour), cost(labour + 1), cost(labour + 2), cost(labour - 1)}));
    // The calculation writes the amounts with two decimals, and the table keeps them so.
    EXPECT_EQ(Column(1, 2, 5), (Texts{"9000.00", "11800.00", "6000.00", "26800.00"}));
    EXPECT_EQ(Column(0, 0, 5), (Texts{"名  称", "  计日工：", "    1.劳务", "    2.材料", "    3.施工机械",
                                      "    计日工合计（结转工程量清单汇总表）"}));
    EXPECT_EQ(Grid().TextMatrix(0, 1), "金额（元）");
    EXPECT_EQ(window->Text7.Text(), "计 日 工 汇 总 表");
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 1页", "共 1 页"}));
    EXPECT_TRUE(ui.Messages().empty());
}

// The three lists share one layout of 31 rows: the heading, 29 item lines and the subtotal on row
// 30. They differ in their table code, their first item number (101, 201, 301) and the unit
// column, which the materials list has and the other two do not.
TEST_F(SampleSums, TheThreeDayWorkLists) {
    struct Case {
        const char* title;
        const char* reportTitle;
        std::int16_t code;
        Texts head;
        std::vector<Texts> items;
        Texts subtotal;
    };
    const Case cases[] = {
        {"附10-1  计日工劳务单价表", "计 日 工 劳 务 单 价 表", 44,
         {"细目号", "名  称", "估计数量（小时）", "单价（元/小时）", "合计（元）"},
         {{"101", "普工", "400", "12.5", "5000"}, {"102", "技工", "200", "20", "4000"}},
         {"", "计日工劳务小计（结转计日工汇总表）", "", "", "9000"}},
        {"附10-2  计日工材料单价表", "计 日 工 材 料 单 价 表", 45,
         {"细目号", "名  称", "单  位", "估算数量", "单价（元）", "合计（元）"},
         {{"201", "水泥", "t", "20", "420", "8400"}, {"202", "碎石", "m3", "50", "68", "3400"}},
         {"", "计日工材料小计（结转计日工汇总表）", "", "", "", "11800"}},
        {"附10-3  计日工施工机械单价表", "计 日 工 施 工 机 械 单 价 表", 46,
         {"细目号", "名  称", "估计数量（小时）", "租价（元/小时）", "合计（元）"},
         {{"301", "装载机 ZL50", "40", "150", "6000"}},
         {"", "计日工施工机械小计（结转计日工汇总表）", "", "", "6000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Choose(c.title);
        EXPECT_EQ(state.report.CurrentReportTable, c.code);
        ASSERT_EQ(Grid().Rows(), 31);
        // The width follows from the heading given in the case: 5 columns for labour and machines,
        // 6 for materials.
        const int last = static_cast<int>(c.head.size()) - 1;
        ASSERT_EQ(Grid().Cols(), last + 1);
        EXPECT_EQ(Cells(0, 0, last), c.head);
        for (std::size_t k = 0; k < c.items.size(); ++k) EXPECT_EQ(Cells(static_cast<int>(k) + 1, 0, last), c.items[k]);
        // The lines between the last item and the subtotal must exist and be blank. Texts(n) is a
        // row of n empty strings.
        for (int row = static_cast<int>(c.items.size()) + 1; row < 30; ++row)
            EXPECT_EQ(Cells(row, 0, last), Texts(c.head.size())) << row;
        EXPECT_EQ(Cells(30, 0, last), c.subtotal);
        EXPECT_EQ(window->Text7.Text(), c.reportTitle);
        EXPECT_EQ(Captions(), (Texts{"第 1页  共 1页", "共 1 页"}));
    }
    EXPECT_TRUE(ui.Messages().empty());
}

// ---- Small bills ----

TEST_F(BillSums, ProvisionalSumsByTheirCount) {
    struct Case {
        int items;
        int rows;
        int sheets;
    };
    for (const Case c : {Case{1, 3, 1}, Case{30, 32, 1}, Case{31, 33, 2}, Case{39, 41, 2}}) {
        SCOPED_TRACE(c.items);
        OpenBill({.sums = SumsRecord(c.items, "77")});
        Choose("附09  专项暂定金额汇总表");
        ASSERT_EQ(Grid().Rows(), c.rows);
        EXPECT_EQ(state.report.SheetCount, c.sheets);
        EXPECT_EQ(window->Label3.Caption(), "共 " + std::to_string(c.sheets) + " 页");
        EXPECT_EQ(Cells(1, 0, 3), (Texts{"第100章", "1-1", "细目1", "1000"}));
        const int n = c.items;
        // The last item sits directly above the total, which shows that no item was lost on the
        // way through the record.
        EXPECT_EQ(Cells(n, 0, 3), (Texts{"第" + std::to_string(n) + "00章", std::to_string(n) + "-1",
                                         "细目" + std::to_string(n), std::to_string(1000 * n)}));
        // The record's total, not the sum of the items.
        EXPECT_EQ(Cells(n + 1, 0, 3), (Texts{"", "", "合计", "77"}));
        EXPECT_TRUE(ui.Messages().empty());
    }
}

// Texts keep their inner and outer blanks, while amounts pass through number formatting. "0", an
// empty field and "abc" leave the cell blank, ".5" gains its zero, "1234.50" loses its last one,
// and "-.25" stays without a zero before the point.
TEST_F(BillSums, ProvisionalSumTextsAndAmounts) {
    OpenBill({.sums = "3, 第200章 ,202-1 , 清理 与 掘除 ,,0,第300章,301-1,甲,,,第400章,401-1,乙,,abc,"
                      "第500章,501-1,丙,,.5,第600章,601-1,丁,,1234.50,第700章,701-1,戊,,-.25,合计,, 0"});
    Choose("附09  专项暂定金额汇总表");
    ExpectBodyRows(1, {{" 第200章 ", "202-1 ", " 清理 与 掘除 ", ""},
                       {"第300章", "301-1", "甲", ""},
                       {"第400章", "401-1", "乙", ""},
                       {"第500章", "501-1", "丙", "0.5"},
                       {"第600章", "601-1", "丁", "1234.5"},
                       {"第700章", "701-1", "戊", "-.25"},
                       {"", "", "合计", ""}});
    EXPECT_TRUE(ui.Messages().empty());
}

// Four ways to have no list to show: no record, a record whose method is not 3, a list whose state
// is "0", and a free table without closing rows. Each gives the heading and one blank line on one
// sheet, without a message.
TEST_F(BillSums, NoProvisionalSumList) {
    struct Case {
        const char* name;
        Closing closing;
        std::int16_t style;
    };
    const Case cases[] = {
        {"no list", {}, 0},
        {"another method", {.sums = "2,5"}, 0},
        {"a list without its state", {.sums = SumsRecord(2, "3000"), .listState = "0"}, 0},
        {"a free table", {}, 88},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenBill(c.closing, c.style);
        // The sheet caption names the sheet the window is on, whatever the count.
        state.report.CurrentSheet = 3;
        Choose("附09  专项暂定金额汇总表");
        ASSERT_EQ(Grid().Rows(), 2);
        EXPECT_EQ(Cells(1, 0, 3), Texts(4));
        // The first caption joins the sheet number set above with the new count, so "第 3页  共 1页"
        // is expected.
        EXPECT_EQ(Captions(), (Texts{"第 3页  共 1页", "共 1 页"}));
        EXPECT_EQ(state.report.CurrentSheet, 3);
        EXPECT_TRUE(ui.Messages().empty());
    }
}

// A list that loses its end marker past the splitter's last field, or has no items, fails after
// writing what it read; the sheet count and captions stay as they were.
TEST_F(BillSums, ListsWithoutAnEndMarkerFail) {
    struct Case {
        const char* name;
        std::string record;
        int rowsWritten;
    };
    // With 40 items the end marker is field 202, beyond what the splitter returns, yet 39 rows are
    // written before the failure. In the second record the marker follows the method directly, so
    // nothing is written.
    const Case cases[] = {{"40 items", SumsRecord(40, "1"), 39}, {"no items", "3,合计,, 0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One record serves all four rows, so each table meets the same defect and must answer
        // with its own message.
        OpenBill({.sums = c.record, .labour = c.record, .materials = c.record, .machines = c.record});
        const std::string sumsFailed = "在显示附09 专项暂定金额数据时出错，请点击计算按钮后再试试。";
        // The expected message is registered before the table is chosen, because it appears during
        // the choice.
        ui.ExpectExactMessage(sumsFailed);
        Choose("附09  专项暂定金额汇总表");
        ExpectOneMessage("在显示附09 专项暂定金额数据时出错，请点击计算按钮后再试试。", "问题提示");
        if (c.rowsWritten > 0) {
            // Row 39 holds "39-1", the last item written before the list ran out. The case without
            // items has no such row to look at.
            EXPECT_EQ(Grid().TextMatrix(c.rowsWritten, 1), std::to_string(c.rowsWritten) + "-1");
        }
        const struct {
            const char* title;
            const char* first;
        } lists[] = {{"附10-1  计日工劳务单价表", "在显示附10-1 计日工劳务单价时出错，"},
                     {"附10-2  计日工材料单价表", "在显示附10-2 计日工材料单价时出错，"},
                     {"附10-3  计日工施工机械单价表", "在显示附10-3 计日工施工机械单价时出错，"}};
        for (const auto& list : lists) {
            SCOPED_TRACE(list.title);
            // The caption is read anew for each list, so the comparison shows that this failed
            // build left it alone.
            const std::string before = window->Label3.Caption();
            ui.ExpectExactMessage(std::string(list.first) + "\r\n请点击计算按钮后再试试。");
            Choose(list.title);
            ExpectOneMessage(std::string(list.first) + "\r\n请点击计算按钮后再试试。", "问题提示");
            EXPECT_EQ(window->Label3.Caption(), before);
        }
    }
}

// The summary tidies the sheet's text only in part: a plain "0" becomes blank and ".75" becomes
// "0.75", but "0.00" is kept. The amounts appear as labour, materials, machines, total, and the
// total is the sheet's own, not a sum: 0.75 stands above 0.00.
TEST_F(BillSums, DayWorkSummaryAmountsAsTheSheetHoldsThem) {
    struct Case {
        const char* name;
        Closing closing;
        Texts amounts;
    };
    const Case cases[] = {
        {"1200 3400.5 0", {.dayWork = "4600.5", .labourCost = "1200", .materialCost = "3400.5", .machineCost = "0"},
         {"1200", "3400.5", "", "4600.5"}},
        {".75 and 0.00", {.dayWork = "0.00", .labourCost = ".75", .materialCost = "", .machineCost = "0.00"},
         {"0.75", "", "0.00", "0.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenBill(c.closing);
        Choose("附10  计日工汇总表");
        ASSERT_EQ(Grid().Rows(), 6);
        EXPECT_EQ(Column(1, 2, 5), c.amounts);
        EXPECT_EQ(Column(1, 0, 1), (Texts{"金额（元）", ""}));
        EXPECT_EQ(Captions(), (Texts{"第 1页  共 1页", "共 1 页"}));
    }
    // A free table has no day-work rows, so the four amounts stay blank while the table keeps its
    // shape and its single sheet.
    OpenBill({}, 88);
    Choose("附10  计日工汇总表");
    EXPECT_EQ(Column(1, 2, 5), Texts(4));
    EXPECT_EQ(state.report.SheetCount, 1);
    EXPECT_TRUE(ui.Messages().empty());
}

// Up to 29 items the grid stays at 31 rows; beyond that it grows with the list. 35 items need the
// heading, 35 lines and the subtotal, 37 rows in all, and a second sheet.
TEST_F(BillSums, DayWorkListsByTheirCount) {
    struct Case {
        int items;
        int rows;
        int sheets;
    };
    for (const Case c : {Case{0, 31, 1}, Case{2, 31, 1}, Case{29, 31, 1}, Case{35, 37, 2}}) {
        SCOPED_TRACE(c.items);
        // Zero items means no record at all here. A record that holds only its end marker is an
        // error and is covered by ListsWithoutAnEndMarkerFail.
        OpenBill({.materials = c.items == 0 ? "" : DayWorkRecord(c.items, "5")});
        Choose("附10-2  计日工材料单价表");
        ASSERT_EQ(Grid().Rows(), c.rows);
        EXPECT_EQ(state.report.SheetCount, c.sheets);
        if (c.items == 0) {
            for (int row = 1; row < 31; ++row) EXPECT_EQ(Cells(row, 0, 5), Texts(6)) << row;
            continue;
        }
        EXPECT_EQ(Cells(1, 0, 5), (Texts{"201", "项1", "单1", "1", "2", "2"}));
        const std::string n = std::to_string(c.items);
        EXPECT_EQ(Cells(c.items, 0, 5), (Texts{std::to_string(200 + c.items), "项" + n, "单" + n, n, "2",
                                               std::to_string(2 * c.items)}));
        // The subtotal is on row 30 for short lists, max(2, 29) + 1, and directly below the last
        // item for long ones, max(35, 29) + 1 = 36.
        const int subtotal = std::max(c.items, 29) + 1;
        EXPECT_EQ(Cells(subtotal, 0, 5), (Texts{"", "计日工材料小计（结转计日工汇总表）", "", "", "", "5"}));
        if (c.items < 29) {
            EXPECT_EQ(Cells(c.items + 1, 0, 5), Texts(6));
        }
        EXPECT_TRUE(ui.Messages().empty());
    }
}

// Quantity and price are copied as text, so ".5" stays ".5", while the amount is formatted as a
// number, so ".5" becomes "0.5" and "0" becomes blank. The amount is the stored one and not a
// product: 2 × 3 is listed with 0.5. The unit field, 工日 or 452, has no column in these two lists.
TEST_F(BillSums, DayWorkListFieldsAsStored) {
    OpenBill({.labour = "3,普工,工日,.5,.5,0,技工,,2,3,.5,合计,, 0",
              .machines = "3,装载机,452,.5,.5,.25,合计,, .75"});
    Choose("附10-1  计日工劳务单价表");
    EXPECT_EQ(Cells(1, 0, 4), (Texts{"101", "普工", ".5", ".5", ""}));
    EXPECT_EQ(Cells(2, 0, 4), (Texts{"102", "技工", "2", "3", "0.5"}));
    // A subtotal of 0 leaves the cell empty beside its label.
    EXPECT_EQ(Cells(30, 0, 4), (Texts{"", "计日工劳务小计（结转计日工汇总表）", "", "", ""}));
    Choose("附10-3  计日工施工机械单价表");
    EXPECT_EQ(Cells(1, 0, 4), (Texts{"301", "装载机", ".5", ".5", "0.25"}));
    EXPECT_EQ(Cells(30, 4, 4), (Texts{"0.75"}));
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace bill_sums_tables_test

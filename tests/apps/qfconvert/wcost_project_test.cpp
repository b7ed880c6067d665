// The WCOST conversion on in-memory exports: which items are taken and in what order, the item and
// norm columns, the budget and bill-of-quantities finishing, the properties and the failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/qfconvert/conversion_common.h"
#include "apps/qfconvert/wcost_project.h"
#include "convert_fixture.h"

namespace wcost_project_test {

using qftest::JetValue;
using qftest::kJetNull;

class WcostConversion : public qfconvert_test::ConvertFixture {
public:
    qftest::FakeJetDatabase* db = nullptr;
    qftest::FakeJetTable* list = nullptr;
    qftest::FakeJetTable* sub = nullptr;
    qftest::FakeJetTable* properties = nullptr;

    // An export named name (its extension sets the kind) with empty tables.
    void Export(const std::string& name) {
        db = &jet.Database(folder / name);
        list = &db->Table("List", {"Parent", "lngSort", "strMe", "Class", "name", "Unit", "SLValue1", "SLValue2", "WBS"});
        sub = &db->Table("SubList", {"WBS", "SubItemName", "DECode", "Unit", "Value", "FLNo"});
        properties = &db->Table("Propertys", {"PValue"});
        exportName = name;
    }
    void Item(JetValue parent, JetValue sort, JetValue number, JetValue level, JetValue name, JetValue wbs,
              JetValue quantity = "0", JetValue second = "0", JetValue unit = "m") {
        list->Record({parent, sort, number, level, name, unit, quantity, second, wbs});
    }
    void Norm(JetValue wbs, JetValue name, JetValue code, JetValue unit = "m3", JetValue value = "1", JetValue feeClass = "1") {
        sub->Record({wbs, name, code, unit, value, feeClass});
    }
    // Three closing rows, which a budget export ends with.
    void ClosingRows() {
        for (const char* sort : {"900", "901", "902"}) Item("1", sort, "", "2", "合计", "");
    }

    // "…" beside 项目文件 with the export, then "转换", expecting message.
    void Convert(std::string_view message = qfconvert::kProjectConverted) {
        ui.QueueOpenFile(folder / exportName);
        w.Command1.UserClicked();
        ui.ExpectExactMessage(std::string(message));
        w.Command5.UserClicked();
        ui.VerifyAndClear();
        EXPECT_EQ(jet.OpenDatabases(), 0);
    }
    std::vector<std::string> Column(int col) const {
        std::vector<std::string> cells;
        for (int r = 1; r < sheet.Rows(); ++r) cells.push_back(sheet.TextMatrix(r, col));
        return cells;
    }

private:
    std::string exportName;
};

using Cells = std::vector<std::string>;

TEST_F(WcostConversion, ItemsTakenByParentOrFirstSortNumberInNumericOrder) {
    Export("p.lxx");  // no known kind: nothing removed
    Item("1.5", "10", "", "2", "甲", "A");
    Item("2", "3", "", "2", "乙", "B");
    Item("0", "1", "", "2", "丙", "C");
    Item("2", "1", "", "2", "丁", "D");
    Item("0", "5", "", "2", "戊", "E");
    Item("1", "9", "", "2", "己", "F");
    Convert();
    // Sorted by 序号 as numbers (9 before 10); equal 序号 fall to the further columns.
    EXPECT_EQ(Column(qfconvert::kColSortNo), (Cells{"1", "1", "9", "10"}));
    EXPECT_EQ(Column(qfconvert::kColName), (Cells{"丁", "丙", "己", "甲"}));
    EXPECT_EQ(Column(qfconvert::kColRowId), (Cells{"1", "52", "53", "54"}));
}

TEST_F(WcostConversion, ItemColumnsByLevelAndQuantities) {
    Export("p.dqq");
    Item("1", "1", " 一 ", "2", " 路基工程 ", " W1 ", "12.5", "3", " km ");
    Item("1", "2", "1", "3", "土方", "W2", "0", "5");
    Item("1", "3", "2", "4", "挖方", "W3", "0.5", "0");
    Item("1", "4", "3", "5", "其他", "W4", "1500", "20");
    Item("1", "5", kJetNull, "3", kJetNull, kJetNull, "7", "0", kJetNull);
    Convert();
    const struct {
        int row;
        Cells cells;
    } cases[] = {
        {1, {"1", "一", "", "", "路基工程", "", "km", " 12.5/ 3", "", "W1", "", "1", ""}},
        {2, {"2", "", "1", "", "土方", "", "m", "", "", "W2", "", "52", ""}},
        {3, {"3", "", "", "2", "挖方", "", "m", "0.5", "", "W3", "", "53", ""}},
        {4, {"4", "", "", "", "其他", "", "m", " 1500/ 20", "", "W4", "", "54", ""}},
        {5, {"5", "", "", "", "", "", "", "7", "", "", "", "55", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(Row(c.row), c.cells);
    }
}

TEST_F(WcostConversion, NormsUnderTheirItemInTheirOwnOrder) {
    Export("p.xx");
    Item("1", "1", "1", "3", "挖方", "W1");
    Item("1", "2", "2", "3", "填方", "W2");
    Norm("W1", "甲", "1001001", "1000m3", "1.5", "12");
    Norm("W2", "丙", "010101", "m3", "2", "13");
    Norm("W1", "乙", "1000000", "10m", "3", "0");
    Norm("W9", "无主", "1001009");
    Norm(kJetNull, "无键", "1001009");
    Norm("W2", "", "1001009");
    Norm("W2", kJetNull, "1001009");
    Norm(" W2 ", "丁", "0", "m2", "4", "2.5");
    Convert();
    const struct {
        int row;
        Cells cells;
    } cases[] = {
        {1, {"1", "", "1", "", "挖方", "", "m", "", "", "W1", "", "1", ""}},
        {2, {"  ", "", "", "", "甲", "1001001", "m3", "1500", "12 钢桥", "W1", "1000", "52", ""}},
        {3, {"  ", "", "", "", "乙", "", "m", "30", "", "W1", "10", "53", ""}},
        {4, {"2", "", "2", "", "填方", "", "m", "", "", "W2", "", "54", ""}},
        {5, {"  ", "", "", "", "丙", "10101", "m3", "2", "", "W2", "1", "55", ""}},
        {6, {"  ", "", "", "", "丁", "", "m2", "4", "", "W2", "1", "56", ""}},
    };
    ASSERT_EQ(sheet.Rows(), 7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(Row(c.row), c.cells);
    }
}

// Norms that walk the items forwards, backwards and by jumps, one of them with no item, each under
// the first item of its key: 丙 repeats 甲's key and, as the row before 丁's, is where a norm walking
// backwards from 丁 looks first.
TEST_F(WcostConversion, NormsWalkingTheItemsEitherWayGoUnderTheFirstItemOfTheirKey) {
    Export("p.xx");
    Item("1", "5", "", "2", "戊", "K4");
    Item("1", "4", "", "2", "丁", "K3");
    Item("1", "3", "", "2", "丙", "K1");
    Item("1", "2", "", "2", "乙", "K2");
    Item("1", "1", "", "2", "甲", "K1");
    const std::pair<const char*, const char*> norms[] = {
        {"K4", "a"}, {"K3", "b"}, {"K1", "c"}, {"K2", "d"}, {"K1", "e"}, {"K1", "f"},
        {"K2", "g"}, {"K3", "h"}, {"K9", "i"}, {"K4", "j"}, {"K3", "k"}, {"K2", "l"},
    };
    for (const auto& [key, name] : norms) Norm(key, name, "1001001");
    Convert();
    EXPECT_EQ(Column(qfconvert::kColName),
              (Cells{"甲", "c", "e", "f", "乙", "d", "g", "l", "丙", "丁", "b", "h", "k", "戊", "a", "j"}));
}

// The fee class of each norm, in runs, a run broken by another class, by a number that is none
// and by another spelling of the same class.
TEST_F(WcostConversion, EachNormHasTheFeeClassOfItsOwnNumber) {
    Export("p.xx");
    Item("1", "1", "", "2", "甲", "W1");
    const std::pair<const char*, const char*> cases[] = {
        {"2", "2  机械土方"}, {"2", "2  机械土方"}, {"10", "10 技术复杂大桥"}, {"10", "10 技术复杂大桥"},
        {"13", ""}, {"02", "2  机械土方"}, {"2.5", ""}, {"2", "2  机械土方"}, {"0", ""},
        {"12", "12 钢桥"}, {"12", "12 钢桥"},
    };
    for (const auto& [feeClass, text] : cases) Norm("W1", "乙", "1001001", "m3", "1", feeClass);
    Convert();
    const std::vector<std::string> column = Column(qfconvert::kColFeeClass);
    ASSERT_EQ(column.size(), std::size(cases) + 1);
    EXPECT_EQ(column[0], "");
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].first);
        EXPECT_EQ(column[k + 1], cases[k].second);
    }
}

// Sort numbers below zero, fractions, ties (0 and -0 among them), numbers that as texts would sort
// the other way and numbers written with an exponent (from 10^15 on), two of them written alike
// when rounded to 15 digits: a tie as well.
TEST_F(WcostConversion, ItemsSortedByTheirNumbersTiesByTheirFurtherColumns) {
    Export("p.xx");
    Item("1", "10", "", "2", "丙", "W1");
    Item("1", "9", "", "2", "甲", "W2");
    Item("1", "-1", "", "2", "丁", "W3");
    Item("1", "9", "", "2", "乙", "W4");
    Item("1", "0.5", "", "2", "戊", "W5");
    Item("1", "100", "", "2", "己", "W6");
    Item("1", "2e15", "", "2", "庚", "W7");
    Item("1", "999999999999999", "", "2", "辛", "W8");
    Item("1", "1500000000000000", "", "2", "壬", "W9");
    Item("1", "0", "", "2", "癸", "W10");
    Item("1", "-0", "", "2", "子", "W11");
    Item("1", "1234567890123456", "", "2", "寅", "W12");
    Item("1", "1234567890123457", "", "2", "丑", "W13");
    Convert();
    EXPECT_EQ(Column(qfconvert::kColSortNo),
              (Cells{"-1", "0", "0", "0.5", "9", "9", "10", "100", "999999999999999", "1.23456789012346E+15",
                     "1.23456789012346E+15", "1.5E+15", "2E+15"}));
    // The ties fall to the names, compared as texts: 乙 (U+4E59) before 甲 (U+7532), 子 (U+5B50)
    // before 癸 (U+7678), 丑 (U+4E11) before 寅 (U+5BC5).
    EXPECT_EQ(Column(qfconvert::kColName),
              (Cells{"丁", "子", "癸", "戊", "乙", "甲", "丙", "己", "辛", "丑", "寅", "壬", "庚"}));
}

// Norms in runs of one unit and one quantity, the run broken by the unit, by the quantity and by
// both: each row has its own unit columns and quantity.
TEST_F(WcostConversion, NormsInRunsOfOneUnitEachWithTheirOwnUnitAndQuantity) {
    Export("p.xx");
    Item("1", "1", "1", "3", "挖方", "W1");
    Norm("W1", "甲", "1001001", "1000m3", "1.5");
    Norm("W1", "乙", "1001002", "1000m3", "1.5");
    Norm("W1", "丙", "1001003", "1000m3", "2");
    Norm("W1", "丁", "1001004", "m3", "2");
    Norm("W1", "戊", "1001005", "1000m3", "2");
    Norm("W1", "己", "1001006", "100m2", "1.5");
    Convert();
    EXPECT_EQ(Column(qfconvert::kColUnit), (Cells{"m", "m3", "m3", "m3", "m3", "m3", "m2"}));
    EXPECT_EQ(Column(qfconvert::kColNormUnitSize), (Cells{"", "1000", "1000", "1000", "1", "1000", "100"}));
    EXPECT_EQ(Column(qfconvert::kColQuantity), (Cells{"", "1500", "1500", "2000", "2", "2000", "150"}));
}

// A conversion after another makes its rows of the texts the rows before held, item rows of
// norm rows' texts among them: each reads as on a new sheet.
TEST_F(WcostConversion, RowsAfterAnotherConversionHoldNothingOfItsTexts) {
    Export("a.xx");
    Item("1", "1", "一", "2", "路基工程", "W1", "12.5", "3", " km ");
    Norm("W1", "人工挖运普通土 第一个20m", "1001001", "1000m3", "2", "3");
    Norm("W1", "机械挖土", "1001002", "100m3", "1", "2");
    Item("1", "2", "2", "4", "石方", "W2", "8");
    Convert();
    ASSERT_EQ(sheet.Rows(), 5);
    Export("b.xx");
    Item("1", "1", "1", "3", "土方", "W2");
    Item("1", "2", kJetNull, "3", "挖方", "W3", "7");
    Norm("W3", "装车", "1001003", "m3", "1.5", "1");
    Convert();
    const struct {
        int row;
        Cells cells;
    } cases[] = {
        {1, {"1", "", "1", "", "土方", "", "m", "", "", "W2", "", "1", ""}},
        {2, {"2", "", "", "", "挖方", "", "m", "7", "", "W3", "", "52", ""}},
        {3, {"  ", "", "", "", "装车", "1001003", "m3", "1.5", "1  人工土方", "W3", "1", "53", ""}},
    };
    ASSERT_EQ(sheet.Rows(), 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(Row(c.row), c.cells);
    }
}

TEST_F(WcostConversion, BudgetLosesTheExportsClosingRows) {
    Export("p.lx");
    Item("1", "1", "一", "2", "路基工程", "W1");
    Item("1", "2", "1", "3", "土方", "W2");
    Item("1", "3", "2", "3", "石方", "W3");
    ClosingRows();
    properties->Record({"1.5"}).Record({" 7 "}).Record({"3.41"}).Record({"12.3"}).Record({"99"});
    Convert();
    EXPECT_EQ(Column(qfconvert::kColName), (Cells{"路基工程", "土方", "石方"}));
    EXPECT_EQ(Column(qfconvert::kColRowId), (Cells{"1", "52", "53"}));
    const qfconvert::ConvertedProperties& p = app.State().Properties;
    EXPECT_EQ(p.EquipmentRate, 1.5);
    EXPECT_EQ(p.PlannedProfitRate, 7);
    EXPECT_EQ(p.CompositeTaxRate, 3.41);
    EXPECT_EQ(p.RouteLength, 12.3);
}

TEST_F(WcostConversion, BillOfQuantitiesChaptersAndItemNumbers) {
    Export("p.LXB");
    Item("1", "1", "", "2", "清单", "W0");
    Item("1", "2", "", "2", " 第200章 路基 ", "W1");
    Item("1", "3", "203-1", "3", "挖土方", "W2");
    Item("1", "4", "203-1-a", "3", "挖土", "W3");
    Item("1", "5", "1", "3", "一", "W4");
    Item("1", "6", "a", "3", "子目", "W5");
    Item("1", "7", "203-1-a", "4", "细目", "W6");
    Item("1", "8", "", "2", "第二节", "W7");
    properties->Record({"2"}).Record({"5"});
    Convert();
    EXPECT_EQ(Column(qfconvert::kColLevel1), (Cells{"第200章", "", "", "", "", "", ""}));
    EXPECT_EQ(Column(qfconvert::kColName), (Cells{"路基", "挖土方", "挖土", "一", "子目", "细目", "第二节"}));
    EXPECT_EQ(Column(qfconvert::kColLevel2), (Cells{"", "203-1", "", "", "", "", ""}));
    EXPECT_EQ(Column(qfconvert::kColLevel3), (Cells{"", "", "203-1-a", "1", "a", "203-1-a", ""}));
    // The identifiers are given before the first row goes.
    EXPECT_EQ(Column(qfconvert::kColRowId), (Cells{"52", "53", "54", "55", "56", "57", "58"}));
    const qfconvert::ConvertedProperties& p = app.State().Properties;
    EXPECT_EQ(p.EquipmentRate, 2);
    EXPECT_EQ(p.PlannedProfitRate, 5);
    EXPECT_EQ(p.CompositeTaxRate, 0);
}

// Each fault ends the conversion with its message and leaves nothing to save.
TEST_F(WcostConversion, FailuresShowTheirMessageAndDisableSaving) {
    const struct {
        const char* fault;
        void (*make)(WcostConversion&);
        const char* exportName = "p.xx";
        // The refusal's second line.
        std::string_view cause = qfconvert::kWcostDataDamaged;
    } cases[] = {
        {"Null Parent", [](WcostConversion& t) { t.Item(kJetNull, "2", "", "2", "甲", "W"); }},
        {"Null quantity", [](WcostConversion& t) { t.Item("1", "2", "", "2", "甲", "W", kJetNull); }},
        {"norm without unit", [](WcostConversion& t) {
             t.Item("1", "2", "", "2", "甲", "W");
             t.Norm("W", "乙", "1001001", "");
         }},
        {"Null norm quantity", [](WcostConversion& t) {
             t.Item("1", "2", "", "2", "甲", "W");
             t.Norm("W", "乙", "1001001", "m3", kJetNull);
         }},
        {"PValue no number", [](WcostConversion& t) {
             t.Item("1", "2", "", "2", "甲", "W");
             t.properties->Record({"1.5"}).Record({"abc"});
         }},
        {"PValue Null", [](WcostConversion& t) {
             t.Item("1", "2", "", "2", "甲", "W");
             t.properties->Record({kJetNull});
         }},
        {"no Propertys", [](WcostConversion& t) {
             t.Item("1", "2", "", "2", "甲", "W");
             t.db->tables.erase("Propertys");
         }},
        {"budget of three rows", [](WcostConversion& t) { t.ClosingRows(); }, "p.lx", qfconvert::kWcostWithoutRows},
        {"no rows", [](WcostConversion&) {}, "p.xx", qfconvert::kWcostWithoutRows},
        {"more items than identifiers",
         [](WcostConversion& t) {
             // One more than the sheet rows 1 to 32717 that take identifiers.
             for (int k = 1; k <= qfconvert::kLastSheetRow + 1; ++k) t.Item("1", std::to_string(k), "", "2", "甲", "W");
         },
         "p.xx", qfconvert::kTooManyRows},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        Export(c.exportName);
        c.make(*this);
        Convert(std::string(qfconvert::kProjectConvertFailed) + "\r\n" + std::string(c.cause));
        EXPECT_FALSE(w.Command7.Enabled());
        EXPECT_EQ(ui.Messages().size(), 1u);
        ui.ClearMessages();
    }
}

TEST_F(WcostConversion, FailedConversionKeepsTheRowsMadeAndANewOneSaves) {
    Export("p.xx");
    Item("1", "2", "", "2", "甲", "W1");
    Item("1", "1", "", "2", "乙", "W2");
    Norm("W1", "丙", "1001001", "m3", "1", "1");
    Norm("W1", "丁", "1001001", "", "1", "1");
    Convert(std::string(qfconvert::kProjectConvertFailed) + "\r\n" + std::string(qfconvert::kWcostDataDamaged));
    EXPECT_EQ(Column(qfconvert::kColName), (Cells{"乙", "甲", "丙"}));
    EXPECT_FALSE(w.Command7.Enabled());
    sub->records.pop_back();
    Convert();
    EXPECT_TRUE(w.Command7.Enabled());
}

}  // namespace wcost_project_test

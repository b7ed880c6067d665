// The first steps of the calculation, each run on its own over a small sheet: the reset of the
// result columns and the unit-price rows, the coefficients of headings, the costing options and
// check 一, the chapter table, the early level-1 roll-up and the price formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/number.h"
#include "calc/evaluator/evaluator.h"
#include "calc/row_costing.h"
#include "calc/row_facts.h"
#include "calc/row_fee_chain.h"
#include "calc/sheet_amounts.h"
#include "calc_fixture.h"

namespace {

using calctest::CalcApp;
using calctest::NormRowCells;

// Builds a sheet of one or a few rows by hand, runs a single costing step on it and compares the
// cell texts, totals and run data the step leaves. A test starts each case with EmptySheet, adds
// its rows, sets the prices and options it needs and then calls the step. Tests that cost norm
// rows call ZeroProjectTotals before CostRows and hand both the same run, because that run
// outlives the cases of a loop. The order matters: EmptySheet makes a new project and zeroes
// rates, so anything a case sets must come after it.
class RowCosting : public CalcApp {
protected:
    // A project of the kind whose sheet holds only the head row, without the default rates.
    void EmptySheet(std::int16_t kind) {
        // The project comes first and its sheet is then cut to one row, so the first row a test
        // adds has index 1, the number that the messages show as 第1行.
        NewProject(kind);
        sheet.SetRows(1);
        // At these zeros the fee chain adds no other works, equipment, profit or tax, so a labour
        // cost of 3 can be expected as an installation cost of 3 too.
        state.rates.EquipmentRate = state.rates.PlannedProfitRate = state.rates.CompositeTaxRate = 0;
        state.rates.OtherWorksRate = 0;
    }
    int AddRow() {
        // Rows are counted from 0, so the old row count is the index of the row being added.
        const int r = sheet.Rows();
        sheet.SetRows(r + 1);
        return r;
    }
    // A norm row with its own record, so no norm book is read: labour code 1 of the quantity,
    // the base price, per unit size.
    int AddOwnNorm(const std::string& labour, const std::string& basePrice, const std::string& quantity = "1",
                   const std::string& unitSize = "1") {
        NormRowCells cells;
        cells.name = "自定义";
        cells.normNo = "1001001";
        cells.quantity = quantity;
        cells.feeClass = "0";
        cells.normUnitSize = unitSize;
        // The record is the norm number, then pairs of code and value, closed by -1: labour 7 and
        // base price 9 give "1001001,1,7,999,9,-1". Code 1 is priced by BudgetPrice(1), which the
        // tests set to 1 so that the labour figure is also the direct cost per norm unit.
        cells.record = "1001001," + std::string("1,") + labour + ",999," + basePrice + ",-1";
        return AddNormRow(cells);
    }
    // Carries what one costing collects, such as the chapter table, the next number in check 一 and
    // the rejected formulas. It must be passed to ZeroProjectTotals before a new costing, or
    // entries of the previous case would mix with the next.
    calc::CalculationRun run;
};

// The fee text holds a leading field, the switches for equipment, profit and tax, and last the
// entered price. The priced result lands in the NormLibrary column, and the cost is that price
// times the quantity.
TEST_F(RowCosting, UnitPriceRowsArePricedFromTheirFees) {
    struct Case {
        std::int16_t kind;
        const char* fees;
        const char* library;
        const char* quantity;
        const char* wantPrice;
        const char* wantCost;
        const char* wantAmount;
    };
    // In the second case 100 x (1 + 0.01 + 0.04 + 0.0341) = 108.41, and 100 x 4 x 3.41 / 10000 =
    // 0.1364 on top makes 108.5464. The bill of quantities gets 3 x 80 = 240 as its cost while its
    // estimate amount stays empty.
    for (const Case& c : {
             // equipment 1 % and tax 3.41 %: 100 x (1 + 0.01 + 0.0341)
             Case{core::Budget, "1,1,0,1,100", "", "2", "104.41", "208.82", "208.82"},
             // profit 4 % with tax adds p x t / 10000
             Case{core::Budget, "1,1,1,1,100", "", "1", "108.5464", "108.5464", "108.5464"},
             Case{core::BillOfQuantities, "1,0,0,0,80", "", "3", "80", "240", ""},
             // no fees chosen: the price stands as entered
             Case{core::Estimate, "", "50", "2", "50", "100", "100"},
         }) {
        SCOPED_TRACE(c.fees);
        EmptySheet(c.kind);
        // Set after EmptySheet, which zeroes these same rates.
        state.rates.EquipmentRate = 1;
        state.rates.PlannedProfitRate = 4;
        state.rates.CompositeTaxRate = 3.41;
        const int r = AddRow();
        sheet.SetText(r, core::Level3No, "1");
        // The blanks around the mark must not keep the row from being recognised as a unit-price
        // row.
        sheet.SetText(r, core::AdjustState, " DJ ");
        sheet.SetText(r, core::SubstitutionRecord, c.fees);
        sheet.SetText(r, core::NormLibrary, c.library);
        sheet.SetText(r, core::Quantity, c.quantity);
        // A leftover price that the reset has to empty even on the rows it prices itself.
        sheet.SetText(r, core::UnitPrice, "stale");
        calc::ResetResultColumns(app);
        EXPECT_EQ(sheet.Text(r, core::NormLibrary), c.wantPrice);
        EXPECT_EQ(sheet.Text(r, core::ConstructionCost), c.wantCost);
        EXPECT_EQ(sheet.Text(r, core::EstimateAmount), c.wantAmount);
        EXPECT_EQ(sheet.Text(r, core::UnitPrice), "");
    }
}

TEST_F(RowCosting, ResetClearsLeftoversOfRemovedNormsAndCoefficientsOutsideBillHeadings) {
    struct Case {
        std::int16_t kind;
        const char* level1;
        const char* library;
        const char* keptSize;
    };
    // The coefficient 2 survives in one case: a bill of quantities whose row has a level-1 number
    // and no library text. Another kind, a row without the number, or a library text each lead to
    // its removal.
    for (const Case& c : {Case{core::Budget, "一", "", ""}, Case{core::BillOfQuantities, "第100章", "", "2"},
                          Case{core::BillOfQuantities, "", "", ""}, Case{core::BillOfQuantities, "第100章", " 预算 ", ""}}) {
        SCOPED_TRACE(std::to_string(c.kind) + c.level1 + c.library);
        EmptySheet(c.kind);
        const int r = AddRow();
        sheet.SetText(r, core::Level1No, c.level1);
        sheet.SetText(r, core::NormUnitSize, "2");
        sheet.SetText(r, core::NormLibrary, c.library);
        const std::vector<int> normColumns = {core::FeeClassText,        core::AdjustState,      core::AdjustNote,
                                              core::SubstitutionRecord, core::CombinationRecord, core::NormDataRecord,
                                              core::PriceRecord};
        for (int col : normColumns) sheet.SetText(r, col, "x");
        calc::ResetResultColumns(app);
        // Text in the library column on a row without a norm number marks a removed norm. Such a
        // row loses that text and all seven norm columns; a row with an empty library column keeps
        // its "x" everywhere.
        const bool tagged = std::string(c.library).size() > 0;
        for (int col : normColumns) {
            SCOPED_TRACE(col);
            EXPECT_EQ(sheet.Text(r, col), tagged ? "" : "x");
        }
        EXPECT_EQ(sheet.Text(r, core::NormLibrary), tagged ? "" : c.library);
        EXPECT_EQ(sheet.Text(r, core::NormUnitSize), c.keptSize);
    }
}

TEST_F(RowCosting, HeadingCoefficientsHoldForTheNormRowsBelowUntilTheNextHeading) {
    struct Case {
        const char* size;
        bool nextHeading;  // a heading without coefficient between heading and norm row
        double labour, material, machine;
    };
    // Three numbers after the leading field are the labour, material and machine factors, and a 0
    // among them counts as 1. A full-width comma separates like a plain one. A single number
    // applies to all three, so "2" gives 2, 2, 2, while "0" gives 1, 1, 1.
    for (const Case& c : {Case{"3322,1.05,0,1.2", false, 1.05, 1, 1.2}, Case{"3322，0,2,0", false, 1, 2, 1},
                          Case{"2", false, 2, 2, 2}, Case{"1", false, 1, 1, 1}, Case{"0", false, 1, 1, 1},
                          Case{"3322,1.05,0,1.2", true, 1, 1, 1}}) {
        SCOPED_TRACE(std::string(c.size) + (c.nextHeading ? " then a heading" : ""));
        EmptySheet(core::BillOfQuantities);
        state.prices.BudgetPrice(1) = 1;
        const int heading = AddRow();
        sheet.SetText(heading, core::Level2No, "1");
        sheet.SetText(heading, core::NormUnitSize, c.size);
        // A heading of a lower level also ends the reach of the coefficient, so the norm row below
        // it is costed with factors of 1.
        if (c.nextHeading) sheet.SetText(AddRow(), core::Level3No, "1");
        AddOwnNorm("10", "10");
        calc::ZeroProjectTotals(state, run);
        calc::CostRows(app, run);
        // The norm row is the last row of the sheet, so rowCost still holds the factors it was
        // costed with.
        EXPECT_EQ(state.rowCost.LabourFactor, c.labour);
        EXPECT_EQ(state.rowCost.MaterialFactor, c.material);
        EXPECT_EQ(state.rowCost.MachineFactor, c.machine);
    }
}

TEST_F(RowCosting, AmountByUnitPriceRoundsThePriceByItsDecimals) {
    struct Case {
        std::int16_t option;
        std::int16_t decimals;
        const char* price;
        const char* cost;
    };
    // Installation cost 1000 on the quantity 3 (labour 1000 at 1 per unit, per 3 units).
    for (const Case& c : {Case{1, 2, "333.33", "999.99"}, Case{1, 0, "333", "999"}, Case{1, 3, "333.333", "999.999"},
                          Case{0, 2, "", "1000"}}) {
        SCOPED_TRACE(std::to_string(c.option) + "/" + std::to_string(c.decimals));
        EmptySheet(core::Budget);
        state.prices.BudgetPrice(1) = 1;
        state.options.NormAmountByUnitPrice = c.option;
        state.options.PriceDecimals = c.decimals;
        const int r = AddOwnNorm("1000", "1000", "3", "3");
        calc::ZeroProjectTotals(state, run);
        calc::CostRows(app, run);
        EXPECT_EQ(sheet.Text(r, core::UnitPrice), c.price);
        EXPECT_EQ(sheet.Text(r, core::ConstructionCost), c.cost);
        // The estimate amount keeps the unrounded 1000 in each case; the rounded price affects the
        // construction cost alone.
        EXPECT_EQ(sheet.Text(r, core::EstimateAmount), "1000");
    }
}

TEST_F(RowCosting, BasePriceFarFromTheDirectCostIsListedUnderCheckOne) {
    struct Case {
        const char* labour;  // direct cost at the price 1
        const char* base;
        bool listed;
    };
    // The gap counts in both directions, 151 against 100 and 100 against 151, and must exceed 1.5,
    // so 150 against 100 is not listed. Two zeros are not listed either.
    for (const Case& c : {Case{"151", "100", true}, Case{"150", "100", false}, Case{"100", "151", true},
                          Case{"0", "0", false}}) {
        SCOPED_TRACE(std::string(c.labour) + " / " + c.base);
        EmptySheet(core::Budget);
        state.prices.BudgetPrice(1) = 1;
        // A row whose base price equals its direct cost stays off the list, so the expected line
        // has entry number 1 but sheet row 2. This tells the two numbers apart.
        AddOwnNorm("1", "1");
        const int r = AddOwnNorm(c.labour, c.base);
        sheet.SetText(r, core::RowName, "  挖基坑 ");
        calc::ZeroProjectTotals(state, run);
        calc::CostRows(app, run);
        EXPECT_EQ(state.totals.CalcLog,
                  c.listed ? "  一、基价与直接费相差1.5倍以上，请检查以下各行定额：\r\n    1、挖基坑  第2行" : "");
    }
}

// Check 一's lines as the list grows past one digit: a long name and a blank one.
TEST_F(RowCosting, CheckOneListsEveryFarRowWithItsNumberNameAndRow) {
    EmptySheet(core::Budget);
    state.prices.BudgetPrice(1) = 1;
    const std::string longName = "沥青混凝土路面面层（中粒式）厚度五厘米拌和运输摊铺碾压";
    for (int k = 1; k <= 11; ++k) {
        const int r = AddOwnNorm("151", "100");
        // The tenth name loses its leading blank and is otherwise listed in full. The eleventh
        // consists of blanks and is listed as empty, which leaves just the two separating blanks
        // before its row number.
        sheet.SetText(r, core::RowName, k == 10 ? " " + longName : k == 11 ? "   " : "挖基坑");
    }
    calc::ZeroProjectTotals(state, run);
    calc::CostRows(app, run);
    const std::string& log = state.totals.CalcLog;
    const std::string head = "  一、基价与直接费相差1.5倍以上，请检查以下各行定额：\r\n    1、挖基坑  第1行\r\n    2、挖基坑  第2行";
    const std::string tail = "\r\n    9、挖基坑  第9行\r\n    10、" + longName + "  第10行\r\n    11、  第11行";
    EXPECT_EQ(log.substr(0, head.size()), head);
    ASSERT_GE(log.size(), tail.size());
    EXPECT_EQ(log.substr(log.size() - tail.size()), tail);
    // The counter holds the number the next entry would take, hence 12 after eleven entries.
    EXPECT_EQ(run.checkEntry, 12);
}

TEST_F(RowCosting, OnlyNormNumbersAboveTheSmallestCodeAreCosted) {
    EmptySheet(core::Budget);
    state.prices.BudgetPrice(1) = 1;
    const int r = AddOwnNorm("5", "5");
    // The row could be costed in every other respect, so the empty cost and the zero resource
    // count come from the number alone: 1000000 is the limit itself and not above it.
    sheet.SetText(r, core::NormNo, "1000000");
    calc::ZeroProjectTotals(state, run);
    calc::CostRows(app, run);
    EXPECT_EQ(sheet.Text(r, core::ConstructionCost), "");
    EXPECT_EQ(state.totals.TotalResources, 0);
    EXPECT_TRUE(ui.Messages().empty());
}

// Whoever reads the split buffers after the costing finds there what the last row's costing split
// last: its norm record (the slots it has no field for emptied), or the row prices of a row that
// failed on them before its record was reached.
TEST_F(RowCosting, SplitBuffersHoldTheLastSplitOfTheCosting) {
    EmptySheet(core::Budget);
    state.prices.BudgetPrice(1) = 1;
    const int first = AddOwnNorm("5", "5");
    const int last = AddOwnNorm("7", "9");
    // The record of the last row has six fields, so slots 7 and 150 lie past its end. Their old
    // text must be gone after the costing, or a reader would take it for part of the record.
    state.split.SplitFields[7] = "before";
    state.split.SplitFields[150] = "before";
    calc::ZeroProjectTotals(state, run);
    calc::CostRows(app, run);
    EXPECT_EQ(state.split.SplitText[1], "1001001,1,7,999,9,-1");
    // The fields are stored from element 1. Seven are taken, one more than the record has, to show
    // the first emptied slot.
    const std::vector<std::string> fields(state.split.SplitFields.begin() + 1, state.split.SplitFields.begin() + 8);
    EXPECT_EQ(fields, (std::vector<std::string>{"1001001", "1", "7", "999", "9", "-1", ""}));
    EXPECT_EQ(state.split.SplitFields[150], "");
    EXPECT_TRUE(ui.Messages().empty());

    // One row costed on its own leaves its own record split.
    state.rowCost.RowFeeCursor = static_cast<std::int16_t>(first);
    calc::Gcjafjs(app);
    EXPECT_EQ(state.split.SplitText[1], "1001001,1,5,999,5,-1");
    EXPECT_EQ(state.split.SplitFields[3], "5");

    // Code 2000 is no resource: the row fails while its prices are taken.
    sheet.SetText(last, core::PriceRecord, "2000,5");
    // The expected message has to be announced before the costing that raises it.
    ui.ExpectExactMessage("在计算以下细目（定额号）时出错\r\n \r\n自定义    1001001    第 " + std::to_string(last) + " 行");
    calc::ZeroProjectTotals(state, run);
    calc::CostRows(app, run);
    ui.VerifyAndClear();
    // The price record was split before the failure, and the norm record "1001001,1,7,..." was not
    // reached, so the buffers hold the two fields of the prices.
    EXPECT_EQ(state.split.SplitText[1], "2000,5");
    EXPECT_EQ(state.split.SplitFields[1], "2000");
    EXPECT_EQ(state.split.SplitFields[2], "5");
    EXPECT_EQ(state.split.SplitFields[3], "");
}

TEST_F(RowCosting, ChapterTableGrowsPastThirtyLevelOneHeadings) {
    EmptySheet(core::Budget);
    state.prices.BudgetPrice(1) = 1;
    AddOwnNorm("3", "3");  // above every heading: slot 0
    for (int k = 1; k <= 32; ++k) {
        const int h = AddRow();
        sheet.SetText(h, core::Level1No, " " + std::to_string(k) + " ");
        sheet.SetText(h, core::RowName, "第" + std::to_string(k) + "项");
    }
    AddOwnNorm("7", "7");
    calc::ZeroProjectTotals(state, run);
    calc::CostRows(app, run);
    // Slot 0 for rows above the first heading plus 32 headings make 33 entries, and the current
    // slot ends at 32.
    ASSERT_EQ(run.chapters.size(), 33u);
    EXPECT_EQ(run.chapterSlot, 32);
    // The title is the trimmed number, two blanks and the row name.
    EXPECT_EQ(run.chapters[32].title, "32  第32项");
    EXPECT_EQ(run.chapters[32].direct, 7);
    EXPECT_EQ(run.chapters[0].direct, 3);
    EXPECT_EQ(run.chapters[0].installation, 3);
}

TEST_F(RowCosting, EarlyLevelOneRollUpSumsNormUnitPriceAndInsuranceRows) {
    struct Row {
        const char* level1;
        const char* level2;
        const char* normNo;
        const char* adjust;
        const char* cost;
        const char* amount;
    };
    const std::vector<Row> rows = {
        {"一", "", "", "", "", ""},             // 1: 10 + 5 + 2
        {"", "", "1001001", "", "10", "8"},     // 2
        {"", "1", "", "", "100", "100"},        // 3: a subtotal, not counted
        {"", "", "", "DJ", "5", "5"},           // 4
        {"", "", "", "8001", "2", "1"},         // 5
        {"二", "", "", "DJ", "40", "40"},       // 6: a unit-price heading keeps its own
        {"", "", "1001002", "", "6", "6"},      // 7
        {" ", "", "", "", "", ""},              // 8: a blank counts as filled: 9
        {"", "", "1001003", "", "9", "9"},      // 9
        {"三", "", "", "", "keep", "keep"},     // 10: last row, nothing to walk
    };
    // Both kinds give the construction cost 10 + 5 + 2 = 17 for row 1. The amounts 8 + 5 + 1 = 14
    // are summed for the budget, whereas in the bill of quantities the heading's amount stays
    // empty.
    for (std::int16_t kind : {std::int16_t(core::Budget), std::int16_t(core::BillOfQuantities)}) {
        SCOPED_TRACE(kind);
        EmptySheet(kind);
        for (const Row& row : rows) {
            const int r = AddRow();
            sheet.SetText(r, core::Level1No, row.level1);
            sheet.SetText(r, core::Level2No, row.level2);
            sheet.SetText(r, core::NormNo, row.normNo);
            sheet.SetText(r, core::AdjustState, row.adjust);
            sheet.SetText(r, core::ConstructionCost, row.cost);
            sheet.SetText(r, core::EstimateAmount, row.amount);
        }
        calc::RollUpLevel1(app);
        const bool estimate = kind == core::Budget;
        EXPECT_EQ(sheet.Text(1, core::ConstructionCost), "17");
        EXPECT_EQ(sheet.Text(1, core::EstimateAmount), estimate ? "14" : "");
        EXPECT_EQ(sheet.Text(3, core::ConstructionCost), "100");
        // The 6 of the norm row below is not added, because a heading that is itself a unit-price
        // row is not overwritten.
        EXPECT_EQ(sheet.Text(6, core::ConstructionCost), "40");
        EXPECT_EQ(sheet.Text(8, core::ConstructionCost), "9");
        EXPECT_EQ(sheet.Text(10, core::ConstructionCost), "keep");
    }
}

TEST_F(RowCosting, PriceFormulaGivesTheRowsWholeAmount) {
    struct Case {
        const char* formula;
        const char* quantity;
        const char* wantQuantity;
        const char* wantPrice;
    };
    // [07] reads 1000.26 rounded to two decimals.
    for (const Case& c : {Case{"[07]*0.1", "", "1", "100.026"}, Case{"[07]*0.1", "4", "4", "25.0065"},
                          Case{"0*[07]", "4", "4", ""}, Case{"(1+", "2", "2", ""}}) {
        SCOPED_TRACE(c.formula);
        EmptySheet(core::Budget);
        state.options.InstallDecimals = 2;
        state.totals.TotalInstallation = 1000.256;
        const int r = AddRow();
        sheet.SetText(r, core::Level3No, "1");
        sheet.SetText(r, core::AdjustState, "DJ");
        // An old price that must not survive when the formula gives none.
        sheet.SetText(r, core::NormLibrary, "77");
        sheet.SetText(r, core::Quantity, c.quantity);
        sheet.SetText(r, core::CombinationRecord, std::string(" ") + c.formula + " ");
        calc::Evaluator evaluator = calc::SheetEvaluator(state);
        calc::PriceUnitPriceFormulas(app, evaluator, run.rejectedFormulas);
        EXPECT_EQ(sheet.Text(r, core::Quantity), c.wantQuantity);
        EXPECT_EQ(sheet.Text(r, core::NormLibrary), c.wantPrice);
    }
}

// The amount table the costing fills as it writes: each row's numbers are what its cells read, the
// 15-digit rounding of the computed amount and not the amount itself, in either form of the text.
TEST_F(RowCosting, AmountTableHoldsWhatTheCostedCellsRead) {
    struct Case {
        const char* labour;
        const char* quantity;
        const char* unitSize;
        const char* text;  // the construction cost and estimate amount as written
        double reads;
    };
    // 0.1 x 3 is 0.30000000000000004 as a double but is written, and must be read, as 0.3.
    // Likewise 99999999.99999999 has sixteen digits and rounds up to 100000000. Small and large
    // values check the exponent form, which begins at 1E-05 while 0.0001 is still written plainly.
    for (const Case& c : {Case{"1000", "3", "3", "1000", 1000}, Case{"1", "1", "3", "0.333333333333333", 0.333333333333333},
                          Case{"0.1", "3", "1", "0.3", 0.3}, Case{"-0.5", "1", "1", "-0.5", -0.5},
                          Case{"0.00001", "1", "1", "1E-05", 1e-05}, Case{"0.0001", "1", "1", "0.0001", 0.0001},
                          Case{"1E+20", "1", "1", "1E+20", 1e20}, Case{"0", "1", "1", "0", 0},
                          Case{"999999999999999", "1", "1", "999999999999999", 999999999999999},
                          Case{"99999999.99999999", "1", "1", "100000000", 100000000}}) {
        SCOPED_TRACE(c.labour + std::string(" x ") + c.quantity + " / " + c.unitSize);
        EmptySheet(core::Budget);
        state.prices.BudgetPrice(1) = 1;
        const int r = AddOwnNorm(c.labour, "1", c.quantity, c.unitSize);
        calc::SheetRowFacts facts(sheet);
        calc::SheetAmounts amounts(sheet, calc::SheetAmounts::Unread{});
        calc::ZeroProjectTotals(state, run);
        calc::CostRows(app, run, facts, &amounts);
        EXPECT_EQ(sheet.Text(r, core::ConstructionCost), c.text);
        EXPECT_EQ(sheet.Text(r, core::EstimateAmount), c.text);
        // Compared exactly and not within a tolerance, since a difference in the last bit would
        // mean that the table holds the computed amount and not what the cell reads.
        EXPECT_EQ(amounts.Number(r, core::ConstructionCost), c.reads);
        EXPECT_EQ(amounts.Number(r, core::EstimateAmount), c.reads);
        // EXPECT_EQ takes -0.0 and 0 as equal, so the sign is checked on its own; the zero case
        // must give a positive zero.
        EXPECT_EQ(std::signbit(amounts.Number(r, core::ConstructionCost)), c.reads < 0);
    }
}

TEST(GeneralNumberText, WritesTheZeroBeforeThePoint) {
    // The first element names std::pair and thereby fixes the type for the braced ones after it. A
    // third is cut to 15 digits, and 1e15, which would need sixteen, changes to the exponent form.
    for (auto [v, want] : {std::pair{0.25, "0.25"}, {-0.25, "-0.25"}, {0.0, "0"}, {1234.5, "1234.5"},
                           {1e15, "1E+15"}, {1.0 / 3, "0.333333333333333"}}) {
        SCOPED_TRACE(want);
        EXPECT_EQ(base::ZeroPointNumber(v), want);
    }
}

}  // namespace

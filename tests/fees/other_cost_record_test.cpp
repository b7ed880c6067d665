// Other-cost records: what each window's save writes into a fee row (record, AdjustState, note,
// amount), the listed differences of the two windows, the clears, and a round trip of saved rows
// through the project file into the calculation's fee passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/number.h"
#include "calc/evaluator/evaluator.h"
#include "calc/fee_rows.h"
#include "calc/management_fee.h"
#include "calc/project_calculation.h"
#include "calc/reserve_fees.h"
#include "calc/row_costing.h"
#include "core/project_file.h"
#include "fees/other_cost_record.h"
#include "support/app_fixture.h"

namespace {

using fees::CostWindow;
using fees::OtherCostPanels;

// Rows are addressed by their row id and looked up at each access, so the helpers still find a fee
// row after rows were inserted above it. The static builders make the panel contents a window
// would hand to its save; Save picks the window whose rules apply.
class OtherCostSaves : public qftest::AppFixture {
protected:
    int RowOf(double rowId) { return fees::SheetRowOfId(app, rowId); }
    std::string Cell(double rowId, int col) { return sheet.Text(RowOf(rowId), col); }
    void Save(CostWindow window, double rowId, const OtherCostPanels& p) {
        if (window == CostWindow::Tool) fees::SaveToolWindow(app, rowId, p);
        else fees::SaveTreeWindow(app, rowId, p);
    }

    // The form for a rate under the rules. The listing method matters only for the reserve row,
    // where it becomes a third field of the record.
    static OtherCostPanels Rate(const std::string& rate, const std::string& listing = "") {
        OtherCostPanels p;
        p.byRules = true;
        p.rate = rate;
        p.listingMethod = listing;
        return p;
    }
    static OtherCostPanels Items(std::vector<fees::ItemFields> items, int tab = 1) {
        OtherCostPanels p;
        p.tab = tab;
        p.items = std::move(items);
        return p;
    }
    // The tab is a parameter because the formula tab differs: the cases use 2 for the tool window
    // and 3 for the tree window.
    static OtherCostPanels Formula(const std::string& formula, int tab) {
        OtherCostPanels p;
        p.tab = tab;
        p.formula = formula;
        return p;
    }
    // The bracket grid with rows A (the domestic preset) under the name.
    static OtherCostPanels UserRowsA(const std::string& name, int tab) {
        // The 888 in the rate box stands for the user's own table. The record holds only "1,888";
        // the brackets themselves go into state.otherCosts and have to be saved with the project.
        OtherCostPanels p = Rate("888");
        p.tab = tab;
        p.userBrackets = true;
        p.brackets.name = name;
        // Each row is lower bound, upper bound and rate in percent. The bounds are in units of
        // 10,000, so a base of 6,000,000 counts as 600 and reaches the second row. The two empty
        // rows at the end stand for unused grid lines.
        for (auto row : std::vector<std::array<std::string, 3>>{{"0", "500", "1.67"},
                                                                {"500", "1000", "1.31"},
                                                                {"1000", "5000", "0.95"},
                                                                {"5000", "10000", "0.80"},
                                                                {"10000", "30000", "0.66"},
                                                                {"30000", "50000", "0.55"},
                                                                {"50000", "100000", "0.41"},
                                                                {"100000", "150000", "0.33"},
                                                                {"150000", "200000", "0.26"},
                                                                {"200000", "99999999", "0.14"},
                                                                {"", "", ""},
                                                                {"", "", ""}})
            p.brackets.rows.push_back(row);
        return p;
    }
};

// One save and the four cells it should leave in the fee row. The project is made anew for each
// case, so an empty expectation means that the save wrote nothing there.
struct SaveCase {
    const char* what;
    std::int16_t kind;
    double rowId;
    OtherCostPanels panels;
    const char* record;
    const char* adjust;
    const char* note;
    const char* amount;  // EstimateAmount, ConstructionCost in a bill
};

TEST_F(OtherCostSaves, EachWindowWritesItsRecordStateNoteAndAmount) {
    OtherCostPanels amount;
    amount.enteredAmount = true;
    amount.amount = "12500.5";
    OtherCostPanels priceRise = Rate("5");
    priceRise.years = "3";
    // The tree window has its own fields for the reserve rows, filled on tab 2. They must lead to
    // the same records as the general rate fields of the tool window.
    OtherCostPanels treePriceRise;
    treePriceRise.tab = 2;
    treePriceRise.reserveByRules = true;
    treePriceRise.reserveGrowth = "5";
    treePriceRise.reserveYears = "3";
    OtherCostPanels treeReserve;
    treeReserve.tab = 2;
    treeReserve.reserveByRules = true;
    treeReserve.reserveRate = "3";
    treeReserve.listingMethod = "施工图预算加包干3%";
    // Differs from the case before only in the empty rate, to show that the tree window saves it
    // all the same, as "1,,3".
    OtherCostPanels treeReserveZero = treeReserve;
    treeReserveZero.reserveRate = "";
    OtherCostPanels treeReserveAmount;
    treeReserveAmount.tab = 2;
    treeReserveAmount.reserveEntered = true;
    treeReserveAmount.reserveAmount = "800";
    OtherCostPanels domestic = Rate("1.67    0.14");
    OtherCostPanels international = Rate("0.55    0.06");
    OtherCostPanels tab3 = Rate("0.15");
    tab3.tab = 3;
    OtherCostPanels tab4 = Rate("0.15");
    tab4.tab = 4;

    // The first field of a record tells its kind: 1 a rate, 2 an amount, 3 items, 6 a formula.
    // AdjustState is 9 for items and 8 for the others. Items take five fields each, unnamed ones
    // are dropped, and the total closes the record after 合计 and an empty field. A total that is
    // not negative carries a leading space: 2 × 3.5 gives " 7", but −3 gives "-3". For the reserve
    // the third field is 1 for the default listing and 3 for the lump sum.
    const std::vector<SaveCase> cases = {
        {"reserve, default listing", 1, 29, Rate("3", "施工图预算3%"), "1,3,1", "8", "已设置", ""},
        {"reserve, lump sum", 1, 29, Rate("3", "施工图预算加包干3%"), "1,3,3", "8", "已设置", ""},
        {"price rise", 1, 28, priceRise, "1,5,3", "8", "已设置", ""},
        {"management, domestic", 1, 14, domestic, "1,1.67    0.14", "8", "已设置", ""},
        {"management, international", 1, 14, international, "1,0.55    0.06", "8", "已设置", ""},
        {"management, own table", 1, 14, UserRowsA("定额建安费国内", 3), "1,888", "8", "已设置", ""},
        {"rate on tab 3", 1, 15, tab3, "1,0.15", "8", "已设置", ""},
        {"rate on tab 4 is no method tab", 1, 15, tab4, "", "", "", ""},
        {"amount", 1, 17, amount, "2,12500.5", "8", "已设置", "12500.5"},
        {"items", 1, 7, Items({{"A", "台", "2", "3.5", "7"}, {"", "", "", "", ""}}), "3,A,台,2,3.5,7,合计,, 7", "9",
         "已设置", "7"},
        {"negative total", 1, 7, Items({{"A", "", "", "", "-3"}}), "3,A,,,,-3,合计,,-3", "9", "已设置", "-3"},
        {"one name-only item", 1, 7, Items({{"A", "", "", "", ""}}), "", "", "", ""},
        {"no named item", 1, 7, Items({{"", "x", "1", "2", "2"}}), "", "", "", ""},
        {"full-width formula", 1, 20, Formula("  （[08]）*0.01 ", 2), "6,([08])*0.01", "8", "已设置", ""},
        {"bill day-work items", 3, 12, Items({{"普工", "", "10", "25", "250"}}), "3,普工,,10,25,250,合计,, 250", "9",
         "已设置", "250"},
        {"bill formula", 3, 9, Formula("[8,15]*0.05", 2), "6,[8,15]*0.05", "8", "已设置", ""},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        NewProject(c.kind);
        const int amountCol = c.kind == 3 ? core::ConstructionCost : core::EstimateAmount;
        // Emptied first, so that an amount found after the save was written by it. Rates and
        // formulas write none, as their amount is left to the calculation.
        sheet.SetText(RowOf(c.rowId), amountCol, "");
        state.otherCosts.BracketName = "定额建筑安装工程费";
        Save(CostWindow::Tool, c.rowId, c.panels);
        EXPECT_EQ(Cell(c.rowId, core::NormDataRecord), c.record);
        EXPECT_EQ(Cell(c.rowId, core::AdjustState), c.adjust);
        EXPECT_EQ(Cell(c.rowId, core::AdjustNote), c.note);
        EXPECT_EQ(Cell(c.rowId, amountCol), c.amount);
        // These four hold even when the save writes no record, as with the rate on tab 4: the
        // project still counts as changed and the sheet still moves to the row.
        EXPECT_EQ(state.identity.ProjectModified, 1);
        EXPECT_EQ(state.handOver.OtherCostPickMode, 0);
        EXPECT_EQ(sheet.Row(), RowOf(c.rowId));
    }

    // The tree window: reserve rows on tab 2 without a zero test, a name-only item kept, the formula
    // as typed, refused nodes untouched.
    const std::vector<SaveCase> tree = {
        {"rate on tab 0", 1, 15, Rate("0.15"), "1,0.15", "8", "已设置", ""},
        {"rate on tab 4", 1, 15, tab4, "1,0.15", "8", "已设置", ""},
        {"reserve row on tab 0 takes the rate only", 1, 29, Rate("3", "施工图预算加包干3%"), "1,3", "8", "已设置", ""},
        {"price rise on tab 2", 1, 28, treePriceRise, "1,5,3", "8", "已设置", ""},
        {"reserve on tab 2", 1, 29, treeReserve, "1,3,3", "8", "已设置", ""},
        {"reserve on tab 2, empty rate", 1, 29, treeReserveZero, "1,,3", "8", "已设置", ""},
        {"reserve amount on tab 2", 1, 29, treeReserveAmount, "2,800", "8", "已设置", "800"},
        {"one name-only item", 1, 7, Items({{"A", "", "", "", ""}}), "3,A,,,,,合计,, 0", "9", "已设置", "0"},
        {"full-width formula on tab 3", 1, 20, Formula("（[08]）*0.01", 3), "6,（[08]）*0.01", "8", "已设置", ""},
        {"heading refused", 1, 13, Rate("5"), "", "", "", ""},
        {"total refused", 1, 26, Rate("5"), "", "", "", ""},
    };
    // The same input can give another result here. A rate on tab 4 is accepted, and the reserve
    // row on tab 0 drops the listing method, giving "1,3" where the tool window writes "1,3,3". An
    // item with only a name is saved with a total of 0. The heading 13 and the total 26 stay
    // empty.
    for (const SaveCase& c : tree) {
        SCOPED_TRACE(std::string("tree: ") + c.what);
        NewProject(c.kind);
        sheet.SetText(RowOf(c.rowId), core::EstimateAmount, "");
        Save(CostWindow::Tree, c.rowId, c.panels);
        EXPECT_EQ(Cell(c.rowId, core::NormDataRecord), c.record);
        EXPECT_EQ(Cell(c.rowId, core::AdjustState), c.adjust);
        EXPECT_EQ(Cell(c.rowId, core::AdjustNote), c.note);
        EXPECT_EQ(Cell(c.rowId, core::EstimateAmount), c.amount);
    }
}

TEST_F(OtherCostSaves, AnEmptyBoxKeepsTheRecordAndTheNotes) {
    NewProject(1);
    Save(CostWindow::Tool, 20, Formula("[08]*0.01", 2));
    // An empty rate is no order to clear: the formula saved just before remains the record of the
    // row, and its note remains with it.
    Save(CostWindow::Tool, 20, Rate(""));
    EXPECT_EQ(Cell(20, core::NormDataRecord), "6,[08]*0.01");
    EXPECT_EQ(Cell(20, core::AdjustNote), "已设置");

    // The tree window leaves a note it did not set; the tool window clears it.
    sheet.SetText(RowOf(18), core::AdjustNote, "旧");
    Save(CostWindow::Tree, 18, Rate("0"));
    EXPECT_EQ(Cell(18, core::AdjustNote), "旧");
    // Row 18 has no earlier record behind its note, unlike row 20 above, so the tool window
    // empties the note.
    Save(CostWindow::Tool, 18, Rate("0"));
    EXPECT_EQ(Cell(18, core::AdjustNote), "");
}

TEST_F(OtherCostSaves, TheToolWindowWritesIntoItsOwnRowAfterRowsWereInserted) {
    NewProject(1);
    const int before = RowOf(17);
    // Two rows inserted at the top move the fee row down by two. A save that trusted the old row
    // number would write into a different fee.
    sheet.InsertRows(1, 2);
    fees::SaveToolWindow(app, 17, Rate("0.17"));
    EXPECT_EQ(sheet.Text(before + 2, core::NormDataRecord), "1,0.17");
    EXPECT_EQ(sheet.Text(before, core::NormDataRecord), "");
    EXPECT_EQ(state.identity.CurrentRow, before + 2);
    EXPECT_EQ(state.handOver.CurrentRowId, 17);
    // An id that is not in the sheet gives 0 as the row.
    EXPECT_EQ(fees::SaveToolWindow(app, 4321, Rate("1")), 0);
}

TEST_F(OtherCostSaves, ClearsEmptyTheirCells) {
    NewProject(1);
    const int r = RowOf(17);
    // Marks the six cells that a clear may touch, so both clears start from the same full row.
    auto fill = [&] {
        for (int col : {core::NormDataRecord, core::AdjustState, core::ConstructionCost, core::UnitPrice,
                        core::EstimateAmount, core::AdjustNote})
            sheet.SetText(r, col, "x");
    };
    fill();
    fees::ClearToolWindow(app, 17);
    for (int col : {core::NormDataRecord, core::AdjustState, core::ConstructionCost, core::UnitPrice,
                    core::EstimateAmount, core::AdjustNote})
        EXPECT_EQ(sheet.Text(r, col), "") << col;
    fill();
    fees::ClearTreeWindow(app, 17);
    for (int col : {core::NormDataRecord, core::AdjustState, core::EstimateAmount, core::AdjustNote})
        EXPECT_EQ(sheet.Text(r, col), "") << col;
    // The tree window's clear is narrower: the construction cost and the unit price are not its
    // cells.
    EXPECT_EQ(sheet.Text(r, core::ConstructionCost), "x");
    EXPECT_EQ(sheet.Text(r, core::UnitPrice), "x");
}

TEST_F(OtherCostSaves, TheBracketStepKeepsRowsUpToTheFirstZeroLowerBoundAfterRowOne) {
    NewProject(1);
    OtherCostPanels p = UserRowsA(" 定额建安费国内 ", 3);
    // The grid rows count from 0 and the slots from 1, so this puts a lower bound of 0 into slot
    // 3. Slot 1 may start at 0, but from row two on a 0 ends the table: slot 2 keeps 500 to 1000
    // at 1.31, and from slot 3 on the slots are 0. The spaces around the name are trimmed.
    p.brackets.rows[2][0] = "0";
    fees::SaveToolWindow(app, 14, p);
    const core::OtherCostSettings& t = state.otherCosts;
    EXPECT_EQ(t.BracketName, "定额建安费国内");
    EXPECT_EQ(t.BracketUpper(2), 1000);
    EXPECT_EQ(t.BracketRate(2), 1.31);
    EXPECT_EQ(t.BracketLower(3), 0);
    EXPECT_EQ(t.BracketUpper(3), 0);
    EXPECT_EQ(t.BracketRate(3), 0);
    EXPECT_EQ(t.BracketUpper(4), 0);

    // Without 自定义 the name goes and the slots stay.
    fees::SaveToolWindow(app, 14, Rate("1.67    0.14"));
    EXPECT_EQ(t.BracketName, "");
    // The old brackets remain in the slots, so it is the empty name that tells they are not in
    // use.
    EXPECT_EQ(t.BracketUpper(2), 1000);
}

TEST(ItemsOfRecord, ReadsFivesUpToTheTotal) {
    // After the kind field each five fields form one item, with the amount last, until 合计 stands
    // where a name would. The full-width comma after 7 separates fields like a plain one.
    const std::vector<fees::ItemFields> items = fees::ItemsOfRecord("3,A,台,2,3.5,7，B,,1,1,1,合计,, 8", 29);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0][1], "台");
    EXPECT_EQ(items[1][0], "B");
    EXPECT_EQ(items[1][4], "1");
    // The second argument limits the number of items: of three in the text only two are read.
    EXPECT_EQ(fees::ItemsOfRecord("3,A,,,,,B,,,,,C,,,,", 2).size(), 2u);
    EXPECT_TRUE(fees::ItemsOfRecord("3", 29).empty());
}

// Rows saved by the tool window, written to a project file, read back and priced by the engine's
// fee passes on the totals of a kind-1 project.
TEST_F(OtherCostSaves, SavedRowsGoThroughTheProjectFileIntoTheCalculation) {
    // Each case is one fee row, its panel contents, the base for the brackets and the amount
    // expected after a save, a reading and the fee passes.
    struct Case {
        double rowId;
        OtherCostPanels panels;
        double normInstallation;  // [06]
        const char* want;
        double rate;  // applied bracket rate; -1 when not a bracket
    };
    OtherCostPanels international = Rate("0.55    0.06");
    OtherCostPanels priceRise = Rate("5");
    priceRise.years = "3";
    // This table starts at 100, that is 1,000,000. A base of 500,000 counts as 50 and falls below
    // it, so both the fee and the applied rate are 0.
    OtherCostPanels userFrom100 = UserRowsA("定额建安费国内", 3);
    userFrom100.brackets.rows = {{"100", "1000", "2"}};
    // Brackets add up slice by slice: 600 gives 500 × 1.67% + 100 × 1.31% = 9.66, or 96,600. At
    // exactly 1000 the preset reports 1.31 and the user's table already 0.95; the amount is the
    // same because the next slice is still empty. The price rise is 10,000,000 × (1.05² − 1) =
    // 1,025,000, so three years give two years of growth. The reserve is 3% of 2,000,000 less
    // 200,000 of excluded fees, 54,000. A division by zero leaves the amount empty.
    const std::vector<Case> cases = {
        {14, Rate("1.67    0.14"), 6000000, "96600", 1.31},
        {14, Rate("1.67    0.14"), 10000000, "149000", 1.31},
        {14, UserRowsA("定额建安费国内", 3), 10000000, "149000", 0.95},
        {14, UserRowsA("定额建筑安装工程费", 3), 10000000, "149000", 0.95},
        {14, Rate("1.67    0.14"), 2500000000, "9049000", 0.14},
        {14, international, 400000000, "2060000", 0.41},
        {14, userFrom100, 500000, "0", 0},  // B = 50, below the table: nothing
        {15, Rate("0.15"), 6000000, "9000", -1},
        {28, priceRise, 6000000, "1025000", -1},
        {29, Rate("3", "施工图预算3%"), 6000000, "54000", -1},
        {20, Formula("[08]*0.01", 2), 6000000, "100000", -1},
        {20, Formula("1/0", 2), 6000000, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rowId) + " " + c.panels.rate + c.panels.formula + " on " +
                     std::to_string(c.normInstallation));
        NewProject(1);
        fees::SaveToolWindow(app, c.rowId, c.panels);
        const std::filesystem::path file = folder.Path() / "其它费用.ggy";
        core::Subbcwjsj(app, file);

        // A second new project drops the saved rows and settings from memory, so the calculation
        // works on what the file brings back, the user's brackets included.
        NewProject(1);
        ASSERT_EQ(qftest::OpenProjectFile(app, file), core::ReadOutcome::Completed);
        ui.ClearMessages();
        // The excluded fees of the reserve base and the total of parts 1 to 3 as the sums left them.
        sheet.SetText(RowOf(23), core::EstimateAmount, "100000");
        sheet.SetText(RowOf(24), core::EstimateAmount, "50000");
        sheet.SetText(RowOf(25), core::EstimateAmount, "50000");
        sheet.SetText(RowOf(26), core::EstimateAmount, "2000000");
        state.totals.TotalNormInstallation = c.normInstallation;
        state.totals.TotalInstallation = c.normInstallation;
        // No bracket rate is negative, so −1 shows whether the management fee set the rate. The
        // case below the table needs this, as its expected rate is 0.
        state.totals.OtherCostRate = -1;
        calc::CalculationRun run;
        calc::Evaluator evaluator = calc::SheetEvaluator(state);
        // [08] is summed by the fee-row pass from part 1; give it the project's part 1.
        const int partOne = RowOf(2);
        // The new row goes in front of part 1 and pushes the fee rows down by one; Cell still
        // finds them by their id.
        sheet.InsertRows(partOne, 1);
        sheet.SetText(partOne, core::NormNo, "1010001");
        sheet.SetText(partOne, core::ConstructionCost, "10000000");
        // The order follows the dependencies: the fee rows first, then the management fee, and
        // last the reserve, which is taken on the total of row 26.
        calc::PriceFeeRows(app, evaluator, run);
        calc::PriceManagementFeeOnPartsTotal(app);
        // Set again so that the reserve pass starts from 2,000,000, whatever the passes before it
        // left in the total row.
        sheet.SetText(RowOf(26), core::EstimateAmount, "2000000");
        calc::ReserveFeePass(app, evaluator, run);
        EXPECT_EQ(Cell(c.rowId, core::EstimateAmount), c.want);
        if (c.rate >= 0) { EXPECT_EQ(state.totals.OtherCostRate, c.rate); }
    }
}

}  // namespace

// The resolvers of formula references and the marking of referenced cells, on a small sheet whose
// rows carry RowIds in column 9, and a sweep over a project sheet of 20,000 rows.
#include "core/formula_references.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "base/number.h"
#include "core/mod_pub_var.h"
#include "support/scripted_ui.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace {

using core::kReferenceMarkColour;

constexpr int kName = 3, kQuantity = 6, kRowId = 9, kFormula = 20, kColumns = 26;

class FormulaReferencesTest : public ::testing::Test {
protected:
    ui::Form form{"frmzhuct"};
    ui::Grid sheet{form, "VSFlexGrid1"};
    std::unique_ptr<core::ModPubVar> state = std::make_unique<core::ModPubVar>();
    qftest::ScriptedUi ui;

    FormulaReferencesTest() {
        sheet.SetCols(kColumns);
        sheet.SetRows(1);
        // A heading without a RowId first: its column 9 reads as 0.
        AddRow("", "一", "");
        sheet.SetTextMatrix(1, 0, "1");
        AddRow("52", "挖土方", "12.5");
        AddRow("53", "填土方", "0.25");
        AddRow("54", "回填", "-0.25");
        AddRow("55", "清表", "m3");  // a name where a number is asked for
        AddRow("56", "小值", "0.00001");
        AddRow("57", "大值", "1E+15");
        AddRow("58", "负小值", "-1.5E-05");
        AddRow("60", "首个", "1");
        AddRow("60", "重号", "2");
        AddRow(" 61 ", "带空格", "7");
    }

    int AddRow(const std::string& rowId, const std::string& name, const std::string& quantity) {
        const int row = sheet.Rows();
        sheet.SetRows(row + 1);
        sheet.SetTextMatrix(row, kRowId, rowId);
        sheet.SetTextMatrix(row, kName, name);
        sheet.SetTextMatrix(row, kQuantity, quantity);
        return row;
    }
    int RowOf(const std::string& rowId) const { return sheet.FindRow(rowId, 1, kRowId); }

    std::string ResolveCells(const std::string& formula) {
        state->split.SplitText[1] = formula;
        core::ResolveCellReferences(sheet, *state);
        return state->split.SplitText[1];
    }
    std::string ResolveCodes(const std::string& formula) {
        state->split.SplitText[1] = formula;
        core::ResolveFormulaCodes(sheet, *state, ui);
        return state->split.SplitText[1];
    }
    static std::string Repeat(const std::string& piece, int times, const std::string& separator = "+") {
        std::string text;
        for (int i = 0; i < times; ++i) text += (i ? separator : "") + piece;
        return text;
    }
};

// ---- ResolveCellReferences ----

TEST_F(FormulaReferencesTest, CellReferencesBecomeLiteralsTheEvaluatorReads) {
    struct Case {
        const char* formula;
        const char* resolved;
        int missing;
    };
    const Case cases[] = {
        {"[52,6]*2", "12.5*2", 0},
        {"[53,6]", "0.25", 0},              // the leading zero is written
        {"2*[54,6]", "2*(-0.25)", 0},       // a negative value in brackets
        {"[55,6]+1", "0+1", 0},             // a cell without a number gives 0
        {"[55,3]", "0", 0},
        {"[56,6]*3", "0.00001*3", 0},       // no exponent in a literal
        {"[57,6]", "1000000000000000", 0},
        {"[58,6]", "(-0.000015)", 0},
        {"[999,6]+1", "+1", 1},             // no row 999: the reference goes, the flag is set
        {"[999,99]+1", "+1", 1},            // a bad column of no row is no failure
        {"[52,6]+[52,6]", "12.5+12.5", 0},  // both occurrences
        {"[52,6]+[999,6]+[53,6]", "12.5++0.25", 1},
        {"[52,6", "[52,6", 0},
        {"2*[", "2*[", 0},
        {"[52,6]+[53", "12.5+[53", 0},
        {"[12,[52,6]*3", "*3", 1},          // one reference: RowId 12, which no row has
        {"[60,6]", "1", 0},                 // the first of two rows with one RowId
        {"[61,6]", "7", 0},                 // column 9 is read as a number
        {"[52.5,6]+[53.5,6]", "12.5+(-0.25)", 0},  // halves go to the even neighbour
        {"[52, 6.4]", "12.5", 0},
        {"[7]*2", "1*2", 0},                // no comma: RowId 0, column 0 (the heading)
        {"（[52,6]+1）×长", "（12.5+1）×长", 0},
        {"", "", 0},
        {"5*2", "5*2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        state->buffers.ReferenceMissing = 7;
        EXPECT_EQ(ResolveCells(c.formula), c.resolved);
        EXPECT_EQ(state->buffers.ReferenceMissing, c.missing);
    }
}

TEST_F(FormulaReferencesTest, OnlyTheFirstThirtyReferencesAreResolved) {
    const std::string formula = Repeat("[52,6]", 30) + "+[53,6]+[999,6]";
    state->split.SplitFields[36] = "kept";
    EXPECT_EQ(ResolveCells(formula), Repeat("12.5", 30) + "+[53,6]+[999,6]");
    EXPECT_EQ(state->buffers.ReferenceMissing, 0);
    // Every reference found is stored, the 31st included; slots beyond the found ones up to 35 are emptied.
    EXPECT_EQ(state->split.SplitFields[1], "[52,6]");
    EXPECT_EQ(state->split.SplitFields[31], "[53,6]");
    EXPECT_EQ(state->split.SplitFields[32], "[999,6]");
    EXPECT_EQ(state->split.SplitFields[33], "");
    EXPECT_EQ(state->split.SplitFields[36], "kept");

    ResolveCells("[52,6]");
    EXPECT_EQ(state->split.SplitFields[2], "");
}

TEST_F(FormulaReferencesTest, AFailureLeavesTheFormulaAsItWasWithoutAMessage) {
    struct Case {
        std::string formula;
        int missing;  // as it stood when the failure came (7 before the call)
    };
    const std::vector<Case> cases = {
        {"[70000,6]*2", 0},            // RowId beyond 16 bits
        {"[999,6]+[52,40000]", 1},     // column beyond 16 bits
        {"[999,6]+[52,26]", 1},        // column outside the sheet
        {"[52,-1]", 0},
        {Repeat("[999,6]", 201), 7},   // more references than the store holds: fails while finding
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula.substr(0, 40));
        state->buffers.ReferenceMissing = 7;
        EXPECT_EQ(ResolveCells(c.formula), c.formula);
        EXPECT_EQ(state->buffers.ReferenceMissing, c.missing);
    }
    EXPECT_TRUE(ui.Messages().empty());
    // Two hundred references still fit.
    EXPECT_EQ(ResolveCells(Repeat("[999,6]", 200)), std::string(30, '+') + Repeat("[999,6]", 170));
}

// ---- ResolveFormulaCodes ----

TEST_F(FormulaReferencesTest, CodeReferencesGiveTheProjectTotals) {
    core::ProjectTotals& t = state->totals;
    t.TotalNormBase = 1234.565;
    t.TotalResources = 2;
    t.TotalNormDirectWorks = 3;
    t.TotalDirectWorks = 4;
    t.TotalIndirect = 5;
    t.TotalNormInstallation = 6;
    t.TotalInstallation = 7;
    t.TotalPartOne = 8;
    t.TotalLabourCost = 1000;
    t.TotalEquipment = 10;
    t.TotalProfit = 11;
    t.TotalTax = -12.5;
    state->prices.BudgetPrice(1) = 50;
    state->properties.RouteLength = 12.3456789;
    state->options.InstallDecimals = 2;

    struct Case {
        const char* formula;
        const char* resolved;
    };
    const Case cases[] = {
        {"[01]*0.1", "1234.57*0.1"},
        {"[02]+[03]+[04]+[05]+[06]+[07]+[08]", "2+3+4+5+6+7+8"},
        {"[09]", "20"},                    // labour days: 1000 / 50
        {"[10]+[11]", "10+11"},
        {"[12]*2", "(-12.5)*2"},
        {"[20]", "12.3456789"},            // the route length is not rounded
        {"[13]+[00]+[ab]", "0+0+0"},       // codes outside the table give 0
        {"[01]+[13]", "1234.57+0"},
        {"[ 1]", "1234.57"},               // the code is read as a number
        {"[1]+[52,6]", "+12.5"},           // shorter than four characters: removed
        {"[]*2", "*2"},
        {"[一]+[一二]", "+0"},             // characters are counted, not bytes
        {"[999,6]+1", "+1"},               // a cell reference to no row is removed
        {"[53,6]*[01]", "0.25*1234.57"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        state->buffers.ReferenceMissing = 7;
        EXPECT_EQ(ResolveCodes(c.formula), c.resolved);
        EXPECT_EQ(state->buffers.ReferenceMissing, 7);  // not touched
    }

    state->prices.BudgetPrice(1) = 0;
    EXPECT_EQ(ResolveCodes("[09]+1"), "0+1");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(FormulaReferencesTest, CodeValuesAreRoundedWithTheConstantOfTheirDecimals) {
    struct Case {
        int decimals;
        double value;
        const char* resolved;
    };
    const Case cases[] = {
        {0, 2.4991, "3"},                // floor(v + 0.501): plain half-up would give 2
        {0, 2.4989, "2"},
        {1, 2.449995, "2.5"},            // + 0.5001
        {1, 2.44989, "2.4"},
        {2, 1.23499995, "1.24"},         // + 0.50001
        {2, 1.2349989, "1.23"},
        {3, 1.2344999995, "1.235"},      // + 0.500001
        {4, 1.234449999995, "1.2345"},   // + 0.5000001
        {5, 1.23456499999999, "1.23457"},  // + 0.50000001
        {2, -1.005, "(-1)"},             // floor(-100.5 + 0.50001) = -100
        {2, 0.004, "0"},
        {6, 1.23456789, "1.23456789"},   // other counts: not rounded
        {-1, 1.23456789, "1.23456789"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.decimals) + " / " + std::to_string(c.value));
        state->options.InstallDecimals = static_cast<std::int16_t>(c.decimals);
        state->totals.TotalNormBase = c.value;
        EXPECT_EQ(ResolveCodes("[01]"), c.resolved);
    }
}

TEST_F(FormulaReferencesTest, AFailingFeeFormulaNamesItsRow) {
    const int row = AddRow("70", "  路面基层  ", "3");
    state->buffers.FormulaRow = static_cast<std::int16_t>(row);
    ui.ExpectExactMessage("在分解  [路面基层]  编码时出错，请检查公式后再试试。");
    EXPECT_EQ(ResolveCodes("[01]+[52,30]"), "[01]+[52,30]");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.Messages()[0].buttons, ui::MsgButtons::OK);
    EXPECT_EQ(ui.Messages()[0].title, "信息提示");

    // A FormulaRow outside the sheet still gives the one message.
    state->buffers.FormulaRow = 30000;
    ui.ExpectExactMessage("在分解  []  编码时出错，请检查公式后再试试。");
    EXPECT_EQ(ResolveCodes("[52,6]+[70000,1]"), "[52,6]+[70000,1]");
    EXPECT_EQ(ui.Messages().size(), 2u);
}

// ---- Marking ----

class ReferenceMarkingTest : public FormulaReferencesTest {
protected:
    void Mark(const std::string& formula) {
        state->buffers.CalcFormulaText = formula;
        core::MarkReferencedCells(sheet, *state);
    }
    void Unmark(const std::string& formula) {
        state->buffers.CalcFormulaText = formula;
        core::UnmarkReferencedCells(sheet, *state);
    }
    // The cells that show the mark colour.
    std::vector<std::pair<int, int>> MarkedCells() const {
        std::vector<std::pair<int, int>> cells;
        for (int r = 1; r < sheet.Rows(); ++r)
            for (int c = 0; c < sheet.Cols(); ++c)
                if (sheet.CellBackColor(r, c) == kReferenceMarkColour) cells.emplace_back(r, c);
        return cells;
    }
    using Cells = std::vector<std::pair<int, int>>;
};

TEST_F(ReferenceMarkingTest, MarksOnlyCellsOfExistingRowsAndUnmarksThem) {
    const int row52 = RowOf("52");
    Mark("[52,6]+[999,1]");
    EXPECT_EQ(MarkedCells(), (Cells{{row52, kQuantity}}));
    // A mark of the display: the cell has no format a save would write.
    EXPECT_FALSE(sheet.CellHasFormat(row52, kQuantity));

    Unmark("[52,6]+[999,1]");
    EXPECT_TRUE(MarkedCells().empty());
    EXPECT_FALSE(sheet.CellHasOwn(ui::CellProperty::BackColor, row52, kQuantity));
}

TEST_F(ReferenceMarkingTest, AUsersColourComesBackAndOtherLooksStay) {
    const int row52 = RowOf("52"), row53 = RowOf("53"), row54 = RowOf("54");
    sheet.SetCellBackColor({row52, kQuantity}, ui::colour::Yellow);
    // A cell without a back colour of its own but with other looks and a note.
    const ui::CellRange styled(row53, kQuantity);
    sheet.SetCellFontBold(styled, true);
    sheet.SetCellForeColor(styled, ui::colour::Red);
    sheet.SetCellPicture(styled, "imgNote");
    sheet.SetCellPictureAlignment(styled, ui::PictureAlign::RightTop);
    sheet.SetCellData(styled, "复核");
    sheet.SetCellBorder(styled, ui::colour::Blue, 1, 0, 2, 0, 0, 0);

    const std::string formula = "[52,6]*[53,6]+[52,6]+[54,6]";  // 52 twice
    Mark(formula);
    EXPECT_EQ(MarkedCells(), (Cells{{row52, kQuantity}, {row53, kQuantity}, {row54, kQuantity}}));
    EXPECT_EQ(sheet.CellOwnBackColor(row52, kQuantity), ui::colour::Yellow);
    // Marking again (the editor marks after every change) keeps the own colours.
    Mark(formula);
    // The user recolours one marked cell: that colour is the user's now.
    sheet.SetCellBackColor({row54, kQuantity}, ui::colour::Green);

    Unmark(formula);
    EXPECT_TRUE(MarkedCells().empty());
    EXPECT_EQ(sheet.CellBackColor(row52, kQuantity), ui::colour::Yellow);
    EXPECT_EQ(sheet.CellBackColor(row54, kQuantity), ui::colour::Green);
    EXPECT_FALSE(sheet.CellHasOwn(ui::CellProperty::BackColor, row53, kQuantity));
    EXPECT_TRUE(sheet.CellFontBold(row53, kQuantity));
    EXPECT_EQ(sheet.CellForeColor(row53, kQuantity), ui::colour::Red);
    EXPECT_EQ(sheet.CellPicture(row53, kQuantity), "imgNote");
    EXPECT_EQ(sheet.CellPictureAlignment(row53, kQuantity), ui::PictureAlign::RightTop);
    EXPECT_EQ(sheet.CellData(row53, kQuantity), "复核");
    EXPECT_EQ(sheet.CellBorder(row53, kQuantity), (ui::CellBorderLines{ui::colour::Blue, 1, 0, 2, 0}));
    EXPECT_EQ(sheet.TextMatrix(row53, kQuantity), "0.25");
}

TEST_F(ReferenceMarkingTest, ColoursFollowTheirRowsWhenRowsAreInsertedMeanwhile) {
    const int row52 = RowOf("52");
    sheet.SetCellBackColor({row52, kQuantity}, ui::colour::Yellow);
    Mark("[52,6]");
    sheet.InsertRows(1, 2);
    Unmark("[52,6]");
    EXPECT_EQ(sheet.CellBackColor(row52 + 2, kQuantity), ui::colour::Yellow);
    EXPECT_TRUE(MarkedCells().empty());
}

TEST_F(ReferenceMarkingTest, AMarkNobodySavedIsTakenAway) {
    const int row52 = RowOf("52");
    sheet.SetCellBackColor({row52, kQuantity}, kReferenceMarkColour);  // marked by an earlier run
    Mark("[52,6]");
    Unmark("[52,6]");
    EXPECT_FALSE(sheet.CellHasOwn(ui::CellProperty::BackColor, row52, kQuantity));
}

TEST_F(ReferenceMarkingTest, LimitsAndFailures) {
    const int row52 = RowOf("52"), row53 = RowOf("53");
    // The 31st reference is not marked.
    Mark(Repeat("[999,6]", 30) + "+[52,6]");
    EXPECT_TRUE(MarkedCells().empty());
    // More references than the markers' list holds: nothing is marked.
    Mark("[52,6]+" + Repeat("[999,6]", 100));
    EXPECT_TRUE(MarkedCells().empty());
    // A failure on the second reference leaves the first one marked and the third not.
    Mark("[52,6]+[52,26]+[53,6]");
    EXPECT_EQ(MarkedCells(), (Cells{{row52, kQuantity}}));
    Unmark("[53,6]+[52,6]+[52,70000]");
    EXPECT_TRUE(MarkedCells().empty());
    EXPECT_FALSE(sheet.CellHasOwn(ui::CellProperty::BackColor, row53, kQuantity));
    EXPECT_TRUE(ui.Messages().empty());
}

// ---- The whole sheet ----

TEST(FormulaReferencesSweep, ResolvesEveryFormulaOfAProjectSheetQuickly) {
    // 20,000 rows with RowIds 51..20050, each with a quantity formula naming two other rows,
    // resolved one after another as the formula refresh does. The bound is generous for CI.
    constexpr int kRows = 20000;
    ui::Form form{"frmzhuct"};
    ui::Grid sheet{form, "VSFlexGrid1"};
    auto state = std::make_unique<core::ModPubVar>();
    auto idOf = [](int row) { return 50 + row; };
    auto quantityOf = [](int row) { return row % 7 == 0 ? -row / 4.0 : row / 4.0; };
    auto formulaOf = [&](int row) {
        const int a = (row * 7919) % kRows + 1, b = (row * 104729 + 13) % kRows + 1;
        return "[" + std::to_string(idOf(a)) + ",6]*2+[" + std::to_string(idOf(b)) + ",6]";
    };
    {
        ui::GridBatch batch(sheet);
        sheet.SetCols(kColumns);
        sheet.SetRows(kRows + 1);
        for (int r = 1; r <= kRows; ++r) {
            sheet.SetTextMatrix(r, kRowId, std::to_string(idOf(r)));
            sheet.SetTextMatrix(r, kQuantity, base::ShortNumber(quantityOf(r)));
            sheet.SetTextMatrix(r, kFormula, formulaOf(r));
        }
    }

    const auto start = std::chrono::steady_clock::now();
    const core::SheetRowIndex rows(sheet);
    std::vector<std::string> resolved(kRows + 1);
    for (int r = 1; r <= kRows; ++r) {
        state->split.SplitText[1] = sheet.TextMatrix(r, kFormula);
        core::ResolveCellReferences(sheet, *state, rows);
        ASSERT_EQ(state->buffers.ReferenceMissing, 0) << r;
        resolved[static_cast<std::size_t>(r)] = state->split.SplitText[1];
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 2.0);

    // The index gives what the scan from the top gives.
    for (int r : {1, 2, 7, 9999, kRows}) {
        SCOPED_TRACE(r);
        state->split.SplitText[1] = sheet.TextMatrix(r, kFormula);
        core::ResolveCellReferences(sheet, *state);
        EXPECT_EQ(resolved[static_cast<std::size_t>(r)], state->split.SplitText[1]);
    }
    // Row 1 names rows 7920 and 104742 % 20000 + 1 = 4743.
    EXPECT_EQ(resolved[1], "1980*2+1185.75");
}

TEST(SheetRowIndex, FindsTheTopmostRowAndNoticesAChangedSheet) {
    ui::Form form{"frmzhuct"};
    ui::Grid sheet{form, "VSFlexGrid1"};
    sheet.SetCols(kColumns);
    sheet.SetRows(6);
    const char* ids[] = {"", "51", "52", "52", "-3", "52.5"};
    for (int r = 1; r < 6; ++r) sheet.SetTextMatrix(r, kRowId, ids[r]);

    const core::SheetRowIndex rows(sheet);
    EXPECT_EQ(rows.Find(51), 1);
    EXPECT_EQ(rows.Find(52), 2);
    EXPECT_EQ(rows.Find(-3), 4);
    EXPECT_EQ(rows.Find(53), 0);
    EXPECT_EQ(rows.Find(0), 0);  // row 0, the head row, is never searched

    // Rows inserted at the top: the stale entry is checked and the sheet scanned.
    sheet.InsertRows(1, 2);
    sheet.SetTextMatrix(1, kRowId, "53");
    EXPECT_EQ(rows.Find(51), 3);
    EXPECT_EQ(rows.Find(53), 1);
}

}  // namespace

/*
 * Checks what sheet::EnterQuantity leaves in the Quantity and QuantityFormula cells for typed
 * formulas, plain amounts, blanks and a formula that cannot be read. Each test adds rows through
 * the EntryApp fixture, enters a text and reads the sheet back. A text starting with = is
 * evaluated and its source kept beside the result, while a plain amount drops the earlier formula.
 * A rejected formula and a blank entry leave the earlier formula in place.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/sheet_columns.h"
#include "entry_fixture.h"
#include "sheet/quantity_formula_entry.h"

namespace {

using entrytest::EntryApp;

struct FormulaCase {
    const char* unit;
    const char* typed;
    const char* decimals;  // formula box's decimals text, "" for a new formula
    const char* quantity;
    const char* formula;
};

// Signs such as ×, （ and a leading ＝ are mapped to ASCII, and a bar becomes a space, so 1|+1 is
// kept as 1 +1 and gives 2. With no decimals text the unit decides: 吨, t and T round 1.23456 to
// 1.235, while m rounds 1/3 to 0.33.
TEST_F(EntryApp, TypedFormulasAreMappedEvaluatedAndRounded) {
    const FormulaCase cases[] = {
        {"m3", "=2×（3＋4）", "", "14", "2*(3+4): 2位"},
        {"吨", "=1.23456", "", "1.235", "1.23456: 3位"},
        {"t", "=1.23456", "", "1.235", "1.23456: 3位"},
        {"T", "＝1.23456", "", "1.235", "1.23456: 3位"},
        {"m", "=1/3", "", "0.33", "1/3: 2位"},
        {"m", "=2/3", "", "0.67", "2/3: 2位"},
        {"m", "=1/3", "任意", "0.333333333333333", "1/3: 任意"},
        {"m", "=1.1234567", "6位", "1.12346", "1.1234567: 6位"},
        {"m", "=0-1.234", "", "-1.23", "0-1.234: 2位"},
        {"m", "=1|+1", "", "2", "1 +1: 2位"},
    };
    for (const FormulaCase& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " " + c.typed + " " + c.decimals);
        const int row = AddRow("1010001", c.unit);
        sheet::FormulaEditState edit{c.decimals, 0};
        sheet::EnterQuantity(app, row, c.typed, edit);
        EXPECT_EQ(sheet.Text(row, core::Quantity), c.quantity);
        EXPECT_EQ(sheet.Text(row, core::QuantityFormula), c.formula);
        EXPECT_EQ(state.identity.ProjectModified, 1);
    }
}

// 1-1 gives zero, which is stored as an empty quantity, yet the new formula still takes the old
// one's place.
TEST_F(EntryApp, FormulaOfZeroReplacesTheEarlierFormula) {
    const int row = AddRow("1010001", "m", "5");
    sheet.SetText(row, core::QuantityFormula, "5: 2位");
    sheet::EnterQuantity(app, row, "=1-1");
    EXPECT_EQ(sheet.Text(row, core::Quantity), "");
    EXPECT_EQ(sheet.Text(row, core::QuantityFormula), "1-1: 2位");
}

TEST_F(EntryApp, RejectedFormulaShowsTheMessageAndKeepsQuantityAndFormula) {
    const int row = AddRow("1010001", "m", "5");
    sheet.SetText(row, core::QuantityFormula, "5: 2位");
    // Queued before the entry, because the message comes up inside EnterQuantity.
    ui.QueueAnswer(ui::MsgAnswer::OK);
    sheet::EnterQuantity(app, row, "=2*(3");
    EXPECT_EQ(sheet.Text(row, core::Quantity), "5");
    EXPECT_EQ(sheet.Text(row, core::QuantityFormula), "5: 2位");
    EXPECT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(EntryApp, FormulaReferencesStayUnresolvedInTheFormula) {
    const int source = AddRow("1010001", "m", "5");
    // The reference [60,6] finds this row by its RowId 60 and takes column 6, the quantity 5, so
    // the result is 10.
    sheet.SetText(source, core::RowId, "60");
    const int row = AddRow("1010002", "m");
    sheet::EnterQuantity(app, row, "=[60,6]*2");
    EXPECT_EQ(sheet.Text(row, core::Quantity), "10");
    EXPECT_EQ(sheet.Text(row, core::QuantityFormula), "[60,6]*2: 2位");
}

struct PlainCase {
    const char* normNo;
    const char* typed;
    const char* quantity;
};

// With a norm number 12米 is cut to 12; without one the text stays whole. Zero is stored as an
// empty cell in both kinds of row.
TEST_F(EntryApp, PlainQuantitiesAreNormalisedAndDropTheFormula) {
    const PlainCase cases[] = {
        {"1010001", " 12 ", "12"}, {"1010001", "12米", "12"}, {"1010001", ".5", "0.5"},
        {"", "12米", "12米"},       {"1010001", "0", ""},     {"", "abc", ""},
        {"", "0.0", ""},           {"1010001", "7|5", "75"},
    };
    for (const PlainCase& c : cases) {
        SCOPED_TRACE(std::string(c.normNo) + " [" + c.typed + "]");
        const int row = AddRow(c.normNo, "m", "3");
        sheet.SetText(row, core::QuantityFormula, "3: 2位");
        // Old cell data and an old formula are put in first, so that the checks below can see them
        // cleared.
        sheet.SetCellData(ui::CellRange(row, core::Quantity), "无效的单元格引用");
        sheet::EnterQuantity(app, row, c.typed);
        EXPECT_EQ(sheet.Text(row, core::Quantity), c.quantity);
        EXPECT_EQ(sheet.Text(row, core::QuantityFormula), "");
        EXPECT_EQ(sheet.CellData(row, core::Quantity), "");
    }
}

// Blanks count as an empty entry and spare the formula, unlike a typed 0, which clears both cells.
TEST_F(EntryApp, EmptyingTheQuantityKeepsTheFormula) {
    const int row = AddRow("1010001", "m", "3");
    sheet.SetText(row, core::QuantityFormula, "1+2: 2位");
    sheet::EnterQuantity(app, row, "  ");
    EXPECT_EQ(sheet.Text(row, core::Quantity), "");
    EXPECT_EQ(sheet.Text(row, core::QuantityFormula), "1+2: 2位");
}

}  // namespace

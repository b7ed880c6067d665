// A row's cells read from the row the grid stores give what the grid's own reading gives: the
// texts written, empty cells past the last one written and in a row never written, and the grid's
// failure for a column outside the sheet.
#include <gtest/gtest.h>

#include "calc/row_cells.h"
#include "calc_fixture.h"

namespace {

using RowCells = calctest::CalcApp;

TEST_F(RowCells, ReadAsTheGridReads) {
    sheet.SetCols(6);
    sheet.SetRows(3);
    sheet.SetText(1, 0, "甲");
    sheet.SetText(1, 2, "2.5");
    const calc::RowCells written(sheet, 1);
    EXPECT_EQ(written[0], "甲");
    EXPECT_EQ(written[1], "");
    EXPECT_EQ(written[2], "2.5");
    EXPECT_EQ(written[5], "");
    const calc::RowCells never(sheet, 2);
    EXPECT_EQ(never[0], "");
    EXPECT_EQ(never[5], "");
    EXPECT_THROW(written[6], std::exception);
    EXPECT_THROW(never[-1], std::exception);
    EXPECT_THROW(calc::RowCells(sheet, 3), std::exception);
}

}  // namespace

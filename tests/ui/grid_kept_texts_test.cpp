// Rows dropped and added by SetRowsKeepingTexts: what they read is what SetRows leaves, every
// cell empty and without settings, whatever the rows held before and under whatever column count.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/failure.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace {

class GridKeptTexts : public ::testing::Test {
protected:
    ui::Form form{"frmtest"};
    ui::Grid grid{form, "VSFlexGrid1"};

    // rows x cols with cell text "r,c" in every cell, a long text in column 1.
    void Fill(int rows, int cols) {
        grid.SetRows(rows);
        grid.SetCols(cols);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                grid.SetTextMatrix(r, c, c == 1 ? "挖掘机挖装普通土运距" + std::to_string(r) + "km" : std::to_string(r) + "," + std::to_string(c));
    }
    // Every cell of the row empty, through each way of reading it, and the row without settings.
    void ExpectFreshRow(int row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const auto span = grid.RowTexts(row);
        EXPECT_LE(span.size(), static_cast<std::size_t>(grid.Cols()));
        for (const std::string& text : span) EXPECT_EQ(text, "");
        for (int c = 0; c < grid.Cols(); ++c) {
            EXPECT_EQ(grid.TextMatrix(row, c), "") << c;
            EXPECT_EQ(grid.CellData(row, c), "") << c;
            EXPECT_FALSE(grid.CellHasFormat(row, c)) << c;
        }
        EXPECT_EQ(grid.RowData(row), "");
        EXPECT_EQ(grid.RowHeight(row), grid.RowHeight(0));
        EXPECT_FALSE(grid.RowHidden(row));
    }
};

TEST_F(GridKeptTexts, RowsAddedAfterADropReadAsFreshRows) {
    Fill(6, 4);
    grid.SetCellBackColor({4, 1}, ui::Rgb(255, 128, 0));
    grid.SetCellData({4, 2}, "a note");
    grid.SetRowHeight(5, 600);
    grid.SetRowHidden(3, true);
    grid.SetRowData(4, "row data");

    grid.SetRowsKeepingTexts(3);
    ASSERT_EQ(grid.Rows(), 3);
    // Two rows more than were dropped: the last two have no kept texts to take.
    grid.SetRowsKeepingTexts(8);
    ASSERT_EQ(grid.Rows(), 8);
    for (int r = 3; r < 8; ++r) ExpectFreshRow(r);
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(grid.TextMatrix(r, 0), std::to_string(r) + ",0");
        EXPECT_EQ(grid.TextMatrix(r, 3), std::to_string(r) + ",3");
    }
    EXPECT_THROW(grid.SetRowsKeepingTexts(-1), base::Failure);
    EXPECT_EQ(grid.Rows(), 8);
}

// Texts written into rows that took kept texts store and announce what they would in fresh rows:
// a change for each text that is not empty, a text longer than the one the string held before, a
// text of a cell after the last kept one.
TEST_F(GridKeptTexts, TextsWrittenIntoKeptRowsAreStoredAsInFreshRows) {
    Fill(4, 5);
    grid.SetRowsKeepingTexts(1);
    grid.SetRowsKeepingTexts(4);
    std::vector<int> changed;
    grid.CellChanged = [&](int row, int col) { changed.push_back(row * 10 + col); };
    const std::string longer(300, 'x');
    const std::string_view texts[] = {"7", longer, "", "m3"};
    grid.SetRowTexts(1, texts, 4);
    grid.SetTextMatrix(2, 4, "-1");
    grid.SetTextMatrix(2, 0, "");
    grid.SetRowTexts(3, std::vector<std::string>{"", "", "1000"});
    EXPECT_EQ(changed, (std::vector<int>{10, 11, 13, 24, 32}));
    const std::vector<std::vector<std::string>> rows = {
        {"7", longer, "", "m3", ""},
        {"", "", "", "", "-1"},
        {"", "", "1000", "", ""},
    };
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c < 5; ++c) EXPECT_EQ(grid.TextMatrix(r, c), rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)]) << r << "," << c;
}

// Texts kept under six columns come back into a grid of three as rows of three cells at most, and
// the cells the grid gains afterwards are empty.
TEST_F(GridKeptTexts, TextsKeptUnderMoreColumnsHoldNoCellPastTheGrid) {
    Fill(5, 6);
    grid.SetRowsKeepingTexts(1);
    grid.SetCols(3);
    grid.SetRowsKeepingTexts(5);
    for (int r = 1; r < 5; ++r) ExpectFreshRow(r);
    grid.SetCols(6);
    for (int r = 1; r < 5; ++r) ExpectFreshRow(r);
    // The row kept in the grid lost its cells past the third with the columns, as always.
    EXPECT_EQ(grid.TextMatrix(0, 2), "0,2");
    EXPECT_EQ(grid.TextMatrix(0, 5), "");
}

// Texts written into the emptied cells of a kept row from views of the same row's other cells,
// short ones held in the string itself and long ones apart, of every length about the string's
// own room and past what the cell held before: each cell ends as its text, the viewed cells as
// they were, and a change is told for each cell that was empty and is not.
TEST_F(GridKeptTexts, KeptCellsTakeTextsViewedFromTheirOwnRow) {
    Fill(3, 6);
    grid.SetRowsKeepingTexts(1);
    grid.SetRowsKeepingTexts(3);
    const std::string fifteen(15, 'a'), sixteen(16, 'b'), longer(300, 'c');
    grid.SetTextMatrix(1, 0, fifteen);
    grid.SetTextMatrix(1, 1, sixteen);
    grid.SetTextMatrix(2, 0, "m");
    grid.SetTextMatrix(2, 1, longer);
    std::vector<int> changed;
    grid.CellChanged = [&](int row, int col) { changed.push_back(row * 10 + col); };
    {
        // Row 1: cell 0 again (no change), cells 2 to 4 from cells 0 and 1 and a part of 1, 5 empty.
        const std::string_view own0 = grid.TextMatrix(1, 0), own1 = grid.TextMatrix(1, 1);
        const std::string_view texts[] = {own0, own1, own0, own1, own1.substr(3, 9), ""};
        grid.SetRowTexts(1, texts, 6);
    }
    // Row 2 cell by cell: a one-character text, a long one, the long one's tail of 16.
    grid.SetTextMatrix(2, 2, grid.TextMatrix(2, 0));
    grid.SetTextMatrix(2, 3, grid.TextMatrix(2, 1));
    grid.SetTextMatrix(2, 4, std::string_view(grid.TextMatrix(2, 1)).substr(284));
    grid.SetTextMatrix(2, 5, "");
    EXPECT_EQ(changed, (std::vector<int>{12, 13, 14, 22, 23, 24}));
    const std::vector<std::vector<std::string>> rows = {
        {fifteen, sixteen, fifteen, sixteen, "bbbbbbbbb", ""},
        {"m", longer, "m", longer, std::string(16, 'c'), ""},
    };
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c < 6; ++c) {
            SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
            EXPECT_EQ(grid.TextMatrix(r, c), rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)]);
        }
}

}  // namespace

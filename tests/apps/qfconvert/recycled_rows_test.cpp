// The rows a conversion makes of the texts its sheet dropped: every row handed out holds the
// sheet's columns, all empty, whatever the row dropped held, and the strings keep their storage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/qfconvert/frmsjzhq.h"
#include "apps/qfconvert/recycled_rows.h"

namespace recycled_rows_test {

using qfconvert::SheetRowTexts;

TEST(RecycledRows, EachRowHandedOutEmptyWithTheSheetsColumnsInTheOrderKept) {
    const std::string longName = "人工挖运普通土 第一个20m 每增运10m";
    SheetRowTexts full(qfconvert::kSheetColumns, "12 钢桥上部");
    full[qfconvert::kColSortNo] = longName;
    SheetRowTexts wider(qfconvert::kSheetColumns + 2, "x");
    wider.back() = longName;
    std::vector<SheetRowTexts> dropped = {
        {},                       // a row the sheet never wrote
        {longName, "m3"},         // a row stored only up to its last text
        full,                     // every cell written, one text past the strings' own room
        wider,                    // more cells than the sheet's columns
    };
    qfconvert::RecycledRows recycled(std::move(dropped));
    const std::size_t rooms[] = {0, longName.size(), longName.size(), 1};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const SheetRowTexts row = recycled.Take();
        ASSERT_EQ(row.size(), static_cast<std::size_t>(qfconvert::kSheetColumns));
        for (const std::string& cell : row) EXPECT_EQ(cell, "");
        // The first text's storage is the one the dropped row's first text had.
        if (k < 4) {
            EXPECT_GE(row[0].capacity(), rooms[k]);
        }
    }
    qfconvert::RecycledRows none;
    EXPECT_EQ(none.Take(), SheetRowTexts(qfconvert::kSheetColumns));
}

}  // namespace recycled_rows_test

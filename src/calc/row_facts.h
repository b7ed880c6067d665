// calc/row_facts.h — what the passes of one calculation ask of every sheet row again and again: its
// norm number, RowId and adjustment state as numbers, whether it is a unit-price row, and which of
// its level cells hold text. The passes write amounts, unit prices, quantities and the unit-price
// rows' library cells, never these cells, so one reading of them after the reset of the result
// columns serves every later pass of the run, instead of each pass parsing them row by row again.
// A pass that changes the number of rows (the finish of a free table) is followed by a new reading.
#pragma once

#include <vector>

namespace ui {
class Grid;
}

namespace calc {

// One row's facts, each as the passes used to read it from the cell.
struct RowFacts {
    double normNo = 0;       // LenientNumber of NormNo
    double rowId = 0;        // LenientNumber of RowId
    double adjust = 0;       // LenientNumber of AdjustState
    bool unitPrice = false;  // AdjustState, trimmed, is "DJ"
    // Level1No .. Level3No by level - 1: holding any text (a lone blank too), holding more than
    // blanks.
    bool filled[3] = {false, false, false};
    bool written[3] = {false, false, false};

    bool IsNormRow() const { return normNo >= 1000000; }  // the lowest norm code
    bool IsInsurance() const { return adjust == 8001 || adjust == 8002; }
    bool AnyLevelFilled() const { return filled[0] || filled[1] || filled[2]; }
    bool AnyLevelWritten() const { return written[0] || written[1] || written[2]; }
};

// The facts of every row of the sheet as it stands when the table is made.
class SheetRowFacts {
public:
    explicit SheetRowFacts(const ui::Grid& sheet);
    // Room for the rows of the sheet, none read yet: a sweep that changes those cells reads each
    // row with Read once it is done with it, so that the table needs no sweep of its own.
    struct Unread {};
    SheetRowFacts(const ui::Grid& sheet, Unread);
    ~SheetRowFacts();
    SheetRowFacts(const SheetRowFacts&) = delete;
    SheetRowFacts& operator=(const SheetRowFacts&) = delete;

    // Row r's facts read from its cells as they stand now.
    void Read(const ui::Grid& sheet, int r);

    // Row 0 .. the last row; any other row is an index failure, as the sheet's own.
    const RowFacts& operator[](int row) const { return rows_.at(static_cast<std::size_t>(row)); }

private:
    std::vector<RowFacts> rows_;
};

}  // namespace calc

// calc/sheet_amounts.h — the construction costs and estimate amounts of every sheet row as numbers,
// for the roll-ups of the headings, which add the same amounts up level after level. The table is
// read from the cells once; from then on every amount those passes write goes through it: the text
// into the cell as before, and the number that text reads as into the table, so that a value taken
// from the table is always what the cell would read. Code that writes the two columns of the sheet
// by any other way must not use a table made before.
#pragma once

#include <string_view>
#include <vector>

namespace ui {
class Grid;
}

namespace calc {

class SheetAmounts {
public:
    explicit SheetAmounts(ui::Grid& sheet);
    // Room for the rows of the sheet, none read yet: the last pass that writes the two columns
    // before the table is used reads each row with Read once it is done with it.
    struct Unread {};
    SheetAmounts(ui::Grid& sheet, Unread);
    ~SheetAmounts();
    SheetAmounts(const SheetAmounts&) = delete;
    SheetAmounts& operator=(const SheetAmounts&) = delete;

    // Row r's amounts read from its cells as they stand now.
    void Read(int row);
    // Row r's amounts as its cells read, given by the writer that has just written them.
    void Keep(int row, double cost, double estimate);

    // What the cell reads (LenientNumber of its text); col is ConstructionCost or EstimateAmount.
    double Number(int row, int col) const { return Column(col).at(static_cast<std::size_t>(row)); }
    // WriteAmount into the cell, with the value of the text it wrote.
    void Write(int row, int col, double v);
    // Any other text into the cell ("" empties it), with its value.
    void SetText(int row, int col, std::string_view text);

private:
    const std::vector<double>& Column(int col) const;
    std::vector<double>& Column(int col);

    ui::Grid& sheet_;
    struct Columns {
        std::vector<double> costs;
        std::vector<double> estimates;
        void swap(Columns& other) {
            costs.swap(other.costs);
            estimates.swap(other.estimates);
        }
        void clear() {
            costs.clear();
            estimates.clear();
        }
    };
    Columns columns_;
};

}  // namespace calc

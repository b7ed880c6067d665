// calc/sheet_snapshot.h — the project sheet as a calculation found it, so that a run that fails
// half-way gives the sheet back as it was: no amounts of a half-done run (unrounded, some rows
// costed and others not) are left to be read, printed or saved as if they were the project's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/types.h"

namespace ui {
class Grid;
}

namespace calc {

class SheetSnapshot {
public:
    // Every cell's text, the number of rows, every row's height and every column's width.
    explicit SheetSnapshot(const ui::Grid& sheet);
    // The number of rows and every column's width; the rows come with TakeRow.
    struct RowByRow {};
    SheetSnapshot(const ui::Grid& sheet, RowByRow);
    ~SheetSnapshot();
    SheetSnapshot(const SheetSnapshot&) = delete;
    SheetSnapshot& operator=(const SheetSnapshot&) = delete;

    // Row `row` as it is now: every cell of it when whole, else the cells of RunColumns alone. A
    // calculation takes each row before it first writes it: whole a row whose other cells it may
    // write, the others so (the passes write no other column of a row the reset leaves its norm
    // cells). A calculation that adds or cuts rows takes the whole sheet at once instead.
    void TakeRow(const ui::Grid& sheet, int row, bool whole);

    // The sheet as it was taken: a cell the run changed gets its text back (with the sheet's own
    // change notices), rows the run added go and rows it took away come back, as do the widths it
    // set. Only the rows taken are given back, and of a row not taken whole the RunColumns.
    void Restore(ui::Grid& sheet) const;

    // The columns the calculation's passes write in the rows they do not take whole: the quantity,
    // the unit price's source (NormLibrary), the amounts and the norm unit size.
    static std::span<const int> RunColumns();

    // A row taken: its cells are Storage::cells[firstCell] up to the next row's firstCell, their texts
    // from Storage::texts[firstByte] on.
    struct Row {
        int row;
        bool whole;
        ui::Twips height;
        std::size_t firstCell;
        std::size_t firstByte;
    };
    // A cell taken: its column and where its text ends, counted from its row's first character.
    // A whole row keeps only its cells that hold text; a row of RunColumns keeps each of them.
    struct Cell {
        std::uint32_t end;
        std::uint32_t col;
    };

    // The texts one after the other in one buffer: the copy is taken before every calculation of a
    // sheet of 20,000 rows.
    struct Storage {
        std::string texts;
        std::vector<Cell> cells;
        std::vector<Row> taken;
        std::vector<ui::Twips> colWidths;
        void swap(Storage& other) {
            texts.swap(other.texts);
            cells.swap(other.cells);
            taken.swap(other.taken);
            colWidths.swap(other.colWidths);
        }
        void clear() {
            texts.clear();
            cells.clear();
            taken.clear();
            colWidths.clear();
        }
    };

private:
    int rows_ = 0;
    Storage s_;
};

}  // namespace calc

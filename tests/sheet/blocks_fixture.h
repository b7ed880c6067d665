// tests/sheet/blocks_fixture.h — a running program with the sheet's mouse-up, block, section and
// clipboard-row commands bound, and helpers that build sheet rows by their texts.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "rows_fixture.h"
#include "sheet/bind_sheet_blocks.h"
#include "sheet/row_insert_delete.h"
#include "ui/controls.h"

namespace blockstest {

using core::Level1No;
using core::Level2No;
using core::Level3No;
using core::NormNo;
using core::Quantity;
using core::Remark;
using core::RowId;
using core::RowName;
using core::RowUnit;

using Cells = std::initializer_list<std::pair<int, std::string>>;

class BlocksApp : public rowstest::RowsApp {
protected:
    void SetUp() override { sheet::BindSheetBlocks(app); }

    // A new row below row `after` through Chrh with the given cells; its row number.
    int AddRow(int after, Cells cells) {
        sheet.SetRow(after);
        EXPECT_TRUE(sheet::Chrh(app));
        const int row = after + 1;
        for (const auto& [col, text] : cells) sheet.SetText(row, col, text);
        return row;
    }
    // Name and number of each row first..last: "name/normNo" joined by ",".
    std::string Names(int first, int last) const {
        std::string names;
        for (int row = first; row <= last; ++row)
            names += (row > first ? "," : "") + sheet.Text(row, RowName) + "/" + sheet.Text(row, NormNo);
        return names;
    }
    // Every text of a row but SerialNo and RowId, joined by "|".
    std::string Texts(int row) const {
        std::string texts;
        for (int col = 0; col < core::SheetColumnCount; ++col)
            if (col != core::SerialNo && col != RowId) texts += sheet.Text(row, col) + "|";
        return texts;
    }
    // A stored line of the given cells.
    static std::string Line(Cells cells) {
        std::string fields[core::SheetColumnCount];
        for (const auto& [col, text] : cells) fields[col] = text;
        std::string line;
        for (const std::string& field : fields) line += field + "|";
        return line;
    }
    void Run(core::Command command) { app.Commands().Run(command); }
    ui::ListBox& BlockStore() { return w.List2; }
    ui::ListBox& SectionStore() { return w.List1; }
};

}  // namespace blockstest

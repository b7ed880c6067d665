// tests/calc/laid_rows.h — a sheet laid row by row from the cells a test names, for the steps of the
// calculation that work on the sheet's texts alone (roll-ups, display, summary rows). Empty texts
// stay empty cells.
#pragma once

#include <initializer_list>
#include <string>

#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace calctest {

struct LaidRow {
    std::string level1{};
    std::string level2{};
    std::string level3{};
    std::string name{};
    std::string normNo{};
    std::string quantity{};
    std::string adjust{};   // AdjustState
    std::string library{};  // NormLibrary
    std::string cost{};     // ConstructionCost
    std::string amount{};   // EstimateAmount
    std::string rowId{};
    std::string price{};    // UnitPrice
};

// The sheet := the head row and the rows given, with every column of the project sheet.
inline void LayRows(ui::Grid& sheet, std::initializer_list<LaidRow> rows) {
    sheet.SetCols(core::SheetColumnCount);
    sheet.SetRows(1);
    sheet.SetRows(static_cast<int>(rows.size()) + 1);
    int r = 1;
    for (const LaidRow& row : rows) {
        sheet.SetText(r, core::Level1No, row.level1);
        sheet.SetText(r, core::Level2No, row.level2);
        sheet.SetText(r, core::Level3No, row.level3);
        sheet.SetText(r, core::RowName, row.name);
        sheet.SetText(r, core::NormNo, row.normNo);
        sheet.SetText(r, core::Quantity, row.quantity);
        sheet.SetText(r, core::AdjustState, row.adjust);
        sheet.SetText(r, core::NormLibrary, row.library);
        sheet.SetText(r, core::ConstructionCost, row.cost);
        sheet.SetText(r, core::EstimateAmount, row.amount);
        sheet.SetText(r, core::RowId, row.rowId);
        sheet.SetText(r, core::UnitPrice, row.price);
        ++r;
    }
}

}  // namespace calctest

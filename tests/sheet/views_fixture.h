// tests/sheet/views_fixture.h — a running program with a new budget for the tests of the sheet's
// views: hiding levels and rows, find and replace, column freeze and cell fonts. Lay replaces the
// data rows by a small table of level numbers, names, norm numbers and identifiers, every row at
// 300 twips; the commands are bound as the program binds them.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/new_project.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/bind_sheet_editing.h"
#include "sheet/row_insert_delete.h"
#include "support/app_fixture.h"
#include "ui/grid.h"
#include "ui/menu.h"

namespace viewstest {

// One sheet row of a laid-out table; id 0 leaves the RowId cell empty.
struct Line {
    const char* l1 = "";
    const char* l2 = "";
    const char* l3 = "";
    const char* name = "";
    const char* norm = "";
    int id = 0;
    const char* unit = "";
    const char* quantity = "";
};

class ViewsApp : public qftest::AppFixture {
protected:
    void SetUp() override {
        sheet::BindSheetEditing(app);
        sheet.SetCols(core::SheetColumnCount);
        NewProject(core::Budget);
    }

    // The data rows become lines, from row 1.
    void Lay(std::initializer_list<Line> lines) {
        sheet.SetRows(1);
        sheet.SetRows(1 + static_cast<int>(lines.size()));
        int row = 1;
        for (const Line& line : lines) {
            sheet.SetText(row, core::Level1No, line.l1);
            sheet.SetText(row, core::Level2No, line.l2);
            sheet.SetText(row, core::Level3No, line.l3);
            sheet.SetText(row, core::RowName, line.name);
            sheet.SetText(row, core::NormNo, line.norm);
            sheet.SetText(row, core::RowUnit, line.unit);
            sheet.SetText(row, core::Quantity, line.quantity);
            sheet.SetText(row, core::RowId, line.id == 0 ? "" : std::to_string(line.id));
            sheet.SetRowHeight(row, 300);
            ++row;
        }
    }
    // The heights of rows 1 to the last, in twips.
    std::vector<int> Heights() const {
        std::vector<int> heights;
        for (int row = 1; row < sheet.Rows(); ++row) heights.push_back(sheet.RowHeight(row));
        return heights;
    }
    void SetHeights(std::initializer_list<std::pair<int, int>> rowHeights) {
        for (auto [row, height] : rowHeights) sheet.SetRowHeight(row, height);
    }
    std::pair<int, int> Cursor() const { return {sheet.Row(), sheet.Col()}; }
    void ClickMenu(const char* name, int index = -1) { w.Menu(name, index).UserClicked(); }
    // Every message shown, one "text|title" a line.
    std::string MessageLog() const {
        std::ostringstream out;
        for (const auto& m : ui.Messages()) out << m.text << "|" << m.title << "|" << static_cast<int>(m.icon) << "\n";
        return out.str();
    }
};

}  // namespace viewstest

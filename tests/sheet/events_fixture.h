// tests/sheet/events_fixture.h — a running program with the sheet's events bound and a new project
// of a chosen kind, for the tests of the keys, clicks, double-click and row drag of the sheet.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "base/paths.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/new_project.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/bind_sheet_editing.h"
#include "sheet/row_insert_delete.h"
#include "support/app_fixture.h"
#include "ui/grid.h"

namespace eventstest {

class EventsApp : public qftest::AppFixture {
protected:
    void SetUp() override { sheet::BindSheetEditing(app); }

    // A new user row below row, with the given cells; returns its position.
    int AddRowBelow(int row, std::initializer_list<std::pair<int, std::string>> cells = {}) {
        sheet.Select(row, core::RowName);
        EXPECT_TRUE(sheet::Chrh(app));
        for (const auto& [col, text] : cells) sheet.SetText(row + 1, col, text);
        return row + 1;
    }
    // The sheet position of the row with the RowId, or -1.
    int RowOf(int id) const { return sheet.FindRow(std::to_string(id), 1, core::RowId); }
    std::string Id(int row) const { return sheet.Text(row, core::RowId); }
    // The RowIds of rows first..last joined by ",".
    std::string Ids(int first, int last) const {
        std::string ids;
        for (int row = first; row <= last; ++row) ids += (row > first ? "," : "") + Id(row);
        return ids;
    }
};

}  // namespace eventstest

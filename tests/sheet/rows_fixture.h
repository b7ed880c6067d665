// tests/sheet/rows_fixture.h — a running program with a new project of a chosen kind, for the tests
// of row insertion, deletion, undo and redo.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/paths.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/new_project.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "support/app_fixture.h"
#include "ui/grid.h"

namespace rowstest {

class RowsApp : public qftest::AppFixture {
protected:
    std::string Id(int row) const { return sheet.Text(row, core::RowId); }
    // The RowIds of rows first..last joined by ",".
    std::string Ids(int first, int last) const {
        std::string ids;
        for (int row = first; row <= last; ++row) ids += (row > first ? "," : "") + Id(row);
        return ids;
    }
};

}  // namespace rowstest

// tests/core/sheet_fixture.h — a running program for the tests of the project sheet, its layout and
// new projects: the main window of a QfroadApp on a copy of the built program folder (the state
// reset of every new project reads its supplementary resource file there), with a scripted UI.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/paths.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "support/app_fixture.h"
#include "ui/grid.h"

namespace sheettest {

class SheetApp : public qftest::AppFixture {
protected:

    // The texts of a row's columns 0 to 5 joined by "|" (4 left out): the numbers, name and unit.
    std::string NumbersNameUnit(int row) const {
        return sheet.Text(row, 0) + "|" + sheet.Text(row, 1) + "|" + sheet.Text(row, 2) + "|" + sheet.Text(row, 3) +
               "|" + sheet.Text(row, 5);
    }
    // Every cell of the sheet as text, rows by "\n" and cells by "|".
    std::string AllTexts(int skipCol = -1) const {
        std::string all;
        for (int r = 0; r < sheet.Rows(); ++r) {
            for (int c = 0; c < sheet.Cols(); ++c)
                if (c != skipCol) all += sheet.Text(r, c) + "|";
            all += "\n";
        }
        return all;
    }
};

}  // namespace sheettest

// tests/calc/calc_fixture.h — a running program for the tests of the calculation engine: the main
// window of a QfroadApp on a copy of the built program folder (the norm data files and machine
// tables of the sample database are there), with a scripted UI and settings in memory. NewProject
// lays an empty sheet of a project kind with its reserved rows; AddNormRow appends a norm row whose
// cells the test names, so each test states the numbers it computes by hand.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/paths.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/new_project.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "support/app_fixture.h"
#include "ui/grid.h"

namespace calctest {

// The cells of one norm row that the engine reads; empty texts stay empty cells.
struct NormRowCells {
    std::string name = "挖土方";
    std::string normNo = "1010001";
    std::string quantity = "1000";
    std::string feeClass = "1";
    std::string adjustState = "0";
    std::string library = "预算";
    std::string otherDirectRate;  // columns 12 to 14, percent
    std::string siteRate;
    std::string indirectRate;
    std::string normUnitSize = "1000";
    std::string record;       // NormDataRecord (column 23)
    std::string priceRecord;  // PriceRecord (column 24)
    std::string feeSwitches;  // cell data of column 22, e.g. "222┊1┊0┊1┊1┊1┊1"
};

// A norm row by its name, number, quantity and fee class, everything else as NormRowCells has it.
inline NormRowCells Norm(std::string name, std::string normNo, std::string quantity, std::string feeClass) {
    NormRowCells cells;
    cells.name = std::move(name);
    cells.normNo = std::move(normNo);
    cells.quantity = std::move(quantity);
    cells.feeClass = std::move(feeClass);
    return cells;
}

class CalcApp : public qftest::AppFixture {
protected:
    // Appends a norm row at the end of the sheet and returns its row number.
    int AddNormRow(const NormRowCells& cells) {
        const int row = sheet.Rows();
        sheet.SetRows(row + 1);
        SetNormRow(row, cells);
        return row;
    }
    void SetNormRow(int row, const NormRowCells& cells) {
        sheet.SetText(row, core::RowName, cells.name);
        sheet.SetText(row, core::NormNo, cells.normNo);
        sheet.SetText(row, core::Quantity, cells.quantity);
        sheet.SetText(row, core::FeeClassText, cells.feeClass);
        sheet.SetText(row, core::AdjustState, cells.adjustState);
        sheet.SetText(row, core::NormLibrary, cells.library);
        sheet.SetText(row, core::OtherDirectRate, cells.otherDirectRate);
        sheet.SetText(row, core::SiteRate, cells.siteRate);
        sheet.SetText(row, core::IndirectRate, cells.indirectRate);
        sheet.SetText(row, core::NormUnitSize, cells.normUnitSize);
        sheet.SetText(row, core::NormDataRecord, cells.record);
        sheet.SetText(row, core::PriceRecord, cells.priceRecord);
        sheet.SetCellData({row, core::CombinationRecord, row, core::CombinationRecord}, cells.feeSwitches);
    }

    // Every cell of the sheet as text, rows by "\n" and cells by "|".
    std::string AllTexts() const {
        std::string all;
        for (int r = 0; r < sheet.Rows(); ++r) {
            for (int c = 0; c < sheet.Cols(); ++c) all += sheet.Text(r, c) + "|";
            all += "\n";
        }
        return all;
    }
};

}  // namespace calctest

// tests/calc/calc_fixture.h — a running program for the tests of the calculation engine: the main
// window of a QfroadApp on a copy of the built program folder (the norm data files and machine
// tables of the sample database are there), with a scripted UI and settings in memory. NewProject
// lays an empty sheet of a project kind with its reserved rows; AddNormRow appends a norm row whose
// cells the test names, so each test states the numbers it computes by hand.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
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

// The cost lines of the statistics text ("三、" up to "15、") for the norm 1001001 x 1000 m3 with every
// cost reduced to the direct cost (ReduceToDirectCost): 181.1 labour days at 50 = 9055, at the base
// price 49.2 = 8910.12.
inline constexpr const char* kLabourNormCostLines =
    "\r\n\r\n 三、各种费用统计（元）："
    "\r\n  1 、定额直接费（定额基价）＝8910"
    "\r\n  (1) 、定额人工费          ＝8910.12"
    "\r\n  (2) 、定额材料费          ＝0"
    "\r\n  (3) 、定额机械费          ＝0"
    "\r\n  2 、直接费（工、料、机费）＝9055"
    "\r\n  (1) 、预算人工费          ＝9055"
    "\r\n  (2) 、预算材料费          ＝0"
    "\r\n  (3) 、预算机械费          ＝0"
    "\r\n  3 、其他直接费            ＝0"
    "\r\n  4 、现场经费              ＝0"
    "\r\n  5 、定额直接工程费        ＝8910"
    "\r\n  6 、直接工程费            ＝9055"
    "\r\n  7 、间接费                ＝0"
    "\r\n  8 、施工技术装备费        ＝0"
    "\r\n  9 、计划利润              ＝0"
    "\r\n  10、综合税金              ＝0"
    "\r\n  11、定额建筑安装工程费    ＝8910"
    "\r\n  12、建筑安装工程费        ＝9055"
    "\r\n  13、所有费率（不包括税金）＝0"
    "\r\n  14、（直接费+税金）/建安费＝100%"
    "\r\n  15、所有费用/直接费       ＝0%";

// What a sheet row shows once computed: its installation cost, unit price and estimate amount.
struct RowAmounts {
    int row;
    const char* cost;
    const char* price;
    const char* amount;
};

class CalcApp : public qftest::AppFixture {
protected:
    // Each row's cost, unit price and estimate amount as the sheet shows them.
    void ExpectAmounts(std::initializer_list<RowAmounts> wants) {
        for (const RowAmounts& want : wants) {
            SCOPED_TRACE("row " + std::to_string(want.row));
            EXPECT_EQ(sheet.Text(want.row, core::ConstructionCost), want.cost);
            EXPECT_EQ(sheet.Text(want.row, core::UnitPrice), want.price);
            EXPECT_EQ(sheet.Text(want.row, core::EstimateAmount), want.amount);
        }
    }
    // Costs reduced to the direct cost: labour 50 a day at the base price 49.2, the equipment, profit,
    // tax and other-works rates 0.
    void ReduceToDirectCost() {
        auto& rates = state.rates;
        rates.EquipmentRate = rates.PlannedProfitRate = rates.CompositeTaxRate = rates.OtherWorksRate = 0;
        state.prices.BudgetPrice(1) = 50;
        state.catalogue.BasePrice(1) = 49.2;
    }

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

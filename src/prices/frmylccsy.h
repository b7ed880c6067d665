// prices/frmylccsy.h — the window "养路费及车船使用税": the road-maintenance fee and the vehicle and
// vessel tax one shift of each machine carries. It works on copies taken from the unit-price
// window's machine grid, the defaults file ysylccf.dpp and VehicleTaxRecord; "确定" writes the fees
// back into the machine grid's fee column and the records, and recomputes the machine prices. The
// second tab edits the standard files (*.qfvt) of the norm database. No Qt.
//
//   +- 养路费及车船使用税 -------------------------------------------------+
//   | [养护费及车船使用税] [养路费税文件标准]                              |
//   |  税费标准 [不计税费          v] [采用][清除] [ 确定 ] [ 取消 ]       |
//   |  +- VSFlexGrid1: 代号 规格名称 合计 养路费 车船税 吨 吨 月 台班 -+  |
//   +---------------------------------------------------------------------+
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/tab_control.h"

namespace core {
class QfroadApp;
}

namespace prices {

class frmysdj;

// The columns of both tables; columns 2 to 8 are fields 2 to 8 of a VehicleFeeLine.
enum VehicleFeeColumn : int {
    FeeCode = 0,
    FeeName = 1,
    FeePerShift = 2,   // 养路费和车船使用税合计
    FeeRoadRate = 3,   // 养路费(元/吨.月)
    FeeTaxRate = 4,    // 车船使用税(元/吨.年)
    FeeRoadTons = 5,
    FeeTaxTons = 6,
    FeeMonths = 7,     // 年工作月
    FeeShifts = 8,     // 年工作台班
    FeeColumnCount = 9,
};

// (col 3 × col 5 × col 7 + col 4 × col 6) / col 8 rounded half up to 2 places with 0.50001;
// nothing when shifts is 0.
std::optional<double> FeePerShiftOf(double roadRate, double taxRate, double roadTons, double taxTons, double months,
                                    double shifts);

class frmylccsy : public ui::Form {
public:
    frmylccsy(core::QfroadApp& app, frmysdj& unitPrices);

    ui::SSTab SSTab1{*this, "SSTab1"};
    // Tab 0 "养护费及车船使用税".
    ui::Label Label1{SSTab1.Page(0), "Label1"};
    ui::ComboBox Combo1{SSTab1.Page(0), "Combo1"};
    ui::CommandButton Command3{SSTab1.Page(0), "Command3"};
    ui::CommandButton Command4{SSTab1.Page(0), "Command4"};
    ui::CommandButton Command1{SSTab1.Page(0), "Command1"};
    ui::CommandButton Command5{SSTab1.Page(0), "Command5"};
    ui::Grid VSFlexGrid1{SSTab1.Page(0), "VSFlexGrid1"};
    ui::FileListBox File1{SSTab1.Page(0), "File1"};
    // Tab 1 "养路费税文件标准".
    ui::Label Label2{SSTab1.Page(1), "Label2"};
    ui::ComboBox Combo2{SSTab1.Page(1), "Combo2"};
    ui::CommandButton Command2{SSTab1.Page(1), "Command2"};
    ui::Grid VSFlexGrid2{SSTab1.Page(1), "VSFlexGrid2"};

    void Form_Load();
    void Form_KeyDown(int& keyCode, int shift);
    void Form_Resize();
    // The fee per shift of the row after an edit of column col.
    void AfterEdit(ui::Grid& grid, int row, int col);
    void Command1_Click();  // 确定: apply
    void Command5_Click();  // 取消
    void Command3_Click();  // adopt or drop the standard of Combo1
    void Command4_Click();  // clear all
    // The standard files.
    void Combo1_Click();    // merge the chosen file into the first table
    void Combo2_Click();    // load the chosen file into the second table
    void Command2_Click();  // save the second table as a standard file

private:
    core::QfroadApp& app_;
    frmysdj& unitPrices_;
    // The working line list, slots 1 to 200.
    std::array<std::string, 201> slots_;

    std::filesystem::path StandardFolder() const;
    void LayOutTable(ui::Grid& grid);
    void ListStandardFiles();
    // Slots of the first 199 lines of file whose leading number is above 400.
    void FillSlots(const std::filesystem::path& file);
    // The slot line of code, by the ascending search; empty when none.
    const std::string* SlotOf(double code) const;
    void BackToPrices();
};

}  // namespace prices

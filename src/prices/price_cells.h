// prices/price_cells.h — the columns of the unit-price window's three grids, named once, the number
// texts their cells take and the two price colours. No Qt.
//
//   VSFlexGrid1 (labour and materials)      VSFlexGrid2 (machine shifts), two head rows
//   序号 名称 代号 单位 基价 预算价 参与 主材   序号 名称 代号 单位 基价 预算价 养路费… | 不变费用(元) | 3)人工:… … | 可变费用合计
//    0    1    2    3    4    5    6    7      0    1    2    3    4    5     6      |  7定额 8调整值 | 9定额 10金额 … | 25
#pragma once

#include <array>
#include <string>

#include "ui/types.h"

namespace ui {
class Grid;
}

namespace prices {

// VSFlexGrid1: one head row; a resource per row from row 1, one empty row last.
enum PriceGridColumn : int {
    PriceSerial = 0,
    PriceName = 1,
    PriceCode = 2,         // never editable
    PriceUnit = 3,
    PriceBase = 4,         // 基价(元)
    PriceBudget = 5,       // 预算价(元)
    PriceJoins = 6,        // 参与: takes part in the material coefficient
    PriceMainMaterial = 7, // 主材
    PriceGridColumnCount = 8,
};

// VSFlexGrid2: two head rows; a machine per row from row 2, one empty row last.
enum MachineGridColumn : int {
    MachineSerial = 0,
    MachineName = 1,  // its box marks a main machine
    MachineCode = 2,
    MachineUnit = 3,
    MachineBase = 4,
    MachineBudget = 5,
    MachineTax = 6,             // 养路费及车船使用税 per shift
    MachineFixedCost = 7,       // 不变费用 定额
    MachineFixedAdjusted = 8,   // 不变费用 调整值
    MachineLabourQuantity = 9,  // the first of the eight pairs
    MachineLabourAmount = 10,
    MachineVariableTotal = 25,  // 可变费用合计(元)
    MachineGridColumnCount = 26,
};
inline constexpr int kMachineHeadRows = 2;
inline constexpr int kFirstMachineRow = 2;

// VSFlexGrid3: prices of another source.
enum SourceGridColumn : int {
    SourceSerial = 0,
    SourceName = 1,
    SourceCode = 2,
    SourceUnit = 3,
    SourceBase = 4,
    SourceBudget = 5,
    SourceAdopt = 6,  // 采用
    SourceGridColumnCount = 7,
};

// The eight resource pairs of the machine grid, in grid order (263 stands after 265). The head of a
// pair is its label followed by the resource's budget price; a pair is found by the code its head
// starts with.
struct MachineResourceColumn {
    int quantityCol;
    int amountCol;
    int code;
    const char* label;
};
inline constexpr int kMachineLabourCode = 3;
inline constexpr std::array<MachineResourceColumn, 8> kMachineResourceColumns = {{
    {9, 10, kMachineLabourCode, "3)人工:"},
    {11, 12, 264, "264)汽油:"},
    {13, 14, 265, "265)柴油:"},
    {15, 16, 263, "263)重油:"},
    {17, 18, 266, "266)煤:"},
    {19, 20, 267, "267)电:"},
    {21, 22, 268, "268)水:"},
    {23, 24, 269, "269)木柴:"},
}};

// A rate box's number as the single-precision module value; beyond its range a Failure.
float SinglePrecision(double v);

// The quantity column of the machine grid whose head (row 0) reads as code, -1 when no pair has it.
int QuantityColumnOf(const ui::Grid& grid, double code);

// Colours of the price cells and of the current-cell marks.
inline constexpr ui::Colour kPriceBlack = ui::Rgb(0, 0, 0);
inline constexpr ui::Colour kPriceBlue = ui::Rgb(0, 0, 255);
inline constexpr ui::Colour kPriceDarkRed = ui::Rgb(192, 0, 0);
inline constexpr ui::Colour kPriceGreen = ui::Rgb(0, 128, 0);
inline constexpr ui::Colour kCurrentRowMark = ui::Rgb(221, 255, 255);
inline constexpr ui::Colour kCurrentHeadMark = ui::Rgb(255, 192, 128);

// The number text of the price grids' cells: up to 15 significant digits, a "0" before the decimal
// point between -1 and 1 (0.35, -0.5), whole numbers as plain digits.
std::string GridNumber(double v);

// The colour of a labour or material budget price against its base price: bold off; base 0 black;
// more than five-fold either way blue and bold; else above dark red, equal black, below green.
void PriceDeviationColour(ui::Grid& grid, int row, int col, double basePrice, double budgetPrice);
// The plain three-way colour: price above base dark red, below green, equal black; bold untouched.
void PriceComparisonColour(ui::Grid& grid, int row, int col, double basePrice, double price);

// The material lists of the material unit price window and frmzczl after an entry was written (rows
// from 2, one empty row last): the rows sorted by the code column and each column after it up to
// endCol (exclusive), every row that holds a code numbered by its place from 1 in serialCol, then a
// new empty row at the end.
void SortAndNumberMaterialRows(ui::Grid& grid, int codeCol, int endCol, int serialCol);

// A used code without a catalogue name: "补充机械401", "补充材料12".
std::string SupplementaryMachineName(int code);
std::string SupplementaryMaterialName(int code);

}  // namespace prices

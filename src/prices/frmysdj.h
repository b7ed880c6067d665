// prices/frmysdj.h — the unit-price window "预算单价": the budget prices of the labour, materials and
// machine shifts the open project uses, beside their base prices. Three grids on three tabs: labour
// and materials (edits take effect in the shared resource tables at once), machine shifts with their
// cost build-up (bg2js), and the prices of another source. No Qt.
//
//   +- 预算单价 ------------------------------------------------------------------+
//   | [人工材料] [机械台班] [单价文件]                                              |
//   | +- VSFlexGrid1 ------------------------------------------+  [x] 输后预算     |
//   | | 序号 人工材料名称 代号 单位 基价(元) 预算价(元) 参与 主材 |  工程船舶人工     |
//   | |                                                         |  [ 20.05 ]        |
//   | |                                                         |  潜水设备人工     |
//   | |                                                         |  [ 35    ]        |
//   | |                                                         |  [单价计算]       |
//   | |                                                         |  [计算台班] ...   |
//   | +---------------------------------------------------------+                  |
//   | [？][用到项][所有项][同基价]  材料预算价乘系数 [    ][调整]      [ 确定 ]        |
//   +----------------------------------------------------------------------------+
//
// The window works on the shared module state, not on arguments; one instance serves every opener
// and is loaded again (grids rebuilt) each time it is shown. The machine grid, the main-material
// and main-machine ticks take effect only through "确定"; bg2js takes the three boxes into
// FixedCostFactor, ShipLabourRate and DiverLabourRate whenever it runs.
#pragma once

#include <filesystem>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/tab_control.h"

namespace core {
class ModPubVar;
class QfroadApp;
}  // namespace core

namespace ui {
class UiServices;
}

namespace prices {

struct SourcePriceRow;

class frmysdj : public ui::Form {
public:
    explicit frmysdj(core::QfroadApp& app);

    ui::SSTab SSTab1{*this, "SSTab1"};
    // Tab 0 "人工材料".
    ui::Grid VSFlexGrid1{SSTab1.Page(0), "VSFlexGrid1"};
    ui::CheckBox Check3{SSTab1.Page(0), "Check3"};
    ui::Label Label3{SSTab1.Page(0), "Label3"};
    ui::TextBox Text3{SSTab1.Page(0), "Text3"};
    ui::Label Label4{SSTab1.Page(0), "Label4"};
    ui::TextBox Text4{SSTab1.Page(0), "Text4"};
    ui::CommandButton Command9{SSTab1.Page(0), "Command9"};
    ui::CommandButton Command10{SSTab1.Page(0), "Command10"};
    ui::CommandButton Command11{SSTab1.Page(0), "Command11"};
    ui::CommandButton Command14{SSTab1.Page(0), "Command14"};
    ui::CommandButton Command13{SSTab1.Page(0), "Command13"};
    // Tab 1 "机械台班".
    ui::Grid VSFlexGrid2{SSTab1.Page(1), "VSFlexGrid2"};
    // Tab 2 "单价文件".
    ui::Grid VSFlexGrid3{SSTab1.Page(2), "VSFlexGrid3"};
    ui::CheckBox Check1{SSTab1.Page(2), "Check1"};
    ui::CheckBox Check2{SSTab1.Page(2), "Check2"};
    ui::CommandButton Command7{SSTab1.Page(2), "Command7"};
    ui::CommandButton Command8{SSTab1.Page(2), "Command8"};
    ui::CommandButton Command15{SSTab1.Page(2), "Command15"};
    // The bottom row.
    ui::CommandButton Command6{*this, "Command6"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::CommandButton Command5{*this, "Command5"};
    ui::Label Label2{*this, "Label2"};
    ui::TextBox Text2{*this, "Text2"};
    ui::CommandButton Command12{*this, "Command12"};
    ui::Label Label1{*this, "Label1"};
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command4{*this, "Command4"};
    ui::CommandButton Command3{*this, "Command3"};
    // The machine grid's pop-up menu, on no menu bar.
    ui::MenuItem menujxtb{*this, "menujxtb", "机械台班"};
    ui::MenuItem menufcjxtb{menujxtb, "menufcjxtb", "反查机械台班"};
    ui::MenuItem menujxtbfg{menujxtb, "menujxtbfg", "-"};
    ui::MenuItem menujxtbzc{menujxtb, "menujxtbzc", "机械台班组成"};
    ui::MenuItem menuhyjxtb{menujxtb, "menuhyjxtb", "还原机械台班"};

    // ---- The window ----
    void Form_Load();
    void Form_KeyDown(int& keyCode, int shift);
    void Form_Resize();
    void SSTab1_Click(int previousTab);

    // ---- Listings ----
    // Fills both grids with the resources that ResourceUsed marks, from rows the caller emptied:
    // machine rows, their compositions, bg2js, labour and material rows, the main-material and
    // main-machine boxes.
    void Subgljsx();
    // Lists every defined labour and material resource in VSFlexGrid1; ticks and colours stay.
    void Qdbg1();

    // ---- Machine-shift costs ----
    // Recomputes every machine row and writes each machine's price into BudgetPrice; takes the boxes
    // Text1, Text3 and Text4 into the three factors first.
    void bg2js();
    // Recomputes the current machine row alone, on the module values, without BudgetPrice. After an
    // edit (afterEdit) only when the current column lies beyond the code column.
    void Subjsbg2(bool afterEdit);

    // ---- Confirming and adjusting (the bottom row and the tabs' buttons) ----
    // "确定": every price shown, the main-material and main-machine lists, the machines' taxes and
    // compositions and the three factors into the module state; asks before keeping zero prices;
    // marks the project modified and closes the window.
    void Command3_Click();
    // "同基价": budget prices equal to base prices (typed ones kept while 输后预算 is ticked).
    void Command5_Click();
    // "调整" on 人工材料: the ticked material prices times the coefficient of Text2.
    void Command12_Click();
    // "调整" on 机械台班 and "计算台班": the machine-shift costs anew (bg2js).
    void Command4_Click();
    void Command11_Click();
    // "用到项": the resources the project uses; "所有项": every defined resource.
    void Command1_Click();
    void Command2_Click();

    // ---- Price files and the linked windows ----
    // "保存单价" and "保存": a unit-price file from VSFlexGrid1 or VSFlexGrid3.
    void Command13_Click();
    void Command15_Click();
    // "打开": a unit-price, project or price-information file into VSFlexGrid3. The source is read
    // into a copy of the state it touches; a failed read shows its message and changes nothing.
    void Command7_Click();
    // "采用": the ticked rows of VSFlexGrid3 become budget prices; then bg2js.
    void Command8_Click();
    // "？": the explanation of the machine-shift costs.
    void Command6_Click();
    // "养路车船": the machine tab, then the road-fee window frmylccsy over this one.
    void Command14_Click();

    // ---- Machine grid ----
    // Lists every defined machine of codes 400 to 999 with the compositions of the machine-shift
    // tables (the supplementary table's cells over the standard one's); the project's compositions
    // are not read.
    void Qdbg2();
    void VSFlexGrid2_BeforeRowColChange(int oldRow, int oldCol);
    void VSFlexGrid2_AfterRowColChange(int newRow, int newCol);
    void VSFlexGrid2_AfterEdit(int row, int col);
    void VSFlexGrid2_DblClick();
    void VSFlexGrid2_MouseUp(int button, int shift, double x, double y);
    // The current machine row's composition through the composition window frmphbzc and back.
    void Subjxtbzc();
    // Its two halves around the window. The first writes the row's entry into MachineComposition
    // and sets CurrentResource; false (nothing changed) when the row's machine takes no composition.
    // The second rewrites the current row from the machine's name and MachineComposition and
    // recomputes it.
    bool HandOverComposition();
    void TakeBackComposition();
    // The row menu menujxtb.
    void menufcjxtb_Click();  // 反查机械台班
    void menujxtbzc_Click();  // 机械台班组成
    void menuhyjxtb_Click();  // 还原机械台班: the row from the machine-shift tables, grid only

    // ---- Labour and material grid ----
    void VSFlexGrid1_BeforeRowColChange(int oldRow, int oldCol);
    void VSFlexGrid1_AfterRowColChange(int newRow, int newCol);
    void VSFlexGrid1_KeyPress(int& keyAscii);
    void VSFlexGrid1_StartEdit(int row, int col, bool& cancel);
    void VSFlexGrid1_KeyDownEdit(int row, int col, int& keyCode, int shift);
    void VSFlexGrid1_AfterEdit(int row, int col);
    void VSFlexGrid1_DblClick();

    // ---- Price-file grid ----
    void VSFlexGrid3_BeforeRowColChange(int oldRow, int oldCol);
    void VSFlexGrid3_AfterRowColChange(int newRow, int newCol);
    void VSFlexGrid3_Click();
    void VSFlexGrid3_KeyPress(int& keyAscii);
    void VSFlexGrid3_AfterEdit(int row, int col);

private:
    core::QfroadApp& app_;

    core::ModPubVar& State() const;
    ui::UiServices& Ui() const;
    void Place();
    void ConnectEvents();
    void LayOutGrids();
    void ShowTabControls(int tab);
    void FillMachineRows();
    void FillCompositions();
    void FillMaterialRows();
    void SetMainMaterialBoxes();
    void SetMainMachineBoxes();
    std::filesystem::path PriceFileFolder() const;
    void WriteUnitPriceFile(const ui::Grid& grid);
    // Asks for the password of a protected project file; false when it was not given correctly.
    bool MayReadProjectSource(const std::filesystem::path& path);
    void ShowSourceRows(const std::vector<SourcePriceRow>& rows);
};

}  // namespace prices

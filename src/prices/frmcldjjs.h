// prices/frmcldjjs.h — the window "材料单价计算": the budget unit prices of materials (table 09:
// source price, freight and handling, off-site loss, purchase and storage, less packaging), the
// yard prices of self-collected materials from the norms of chapter 8 (table 10), and the transport
// and source-price rows behind a material's freight and source price. Opened over the unit-price
// window; every opening rebuilds the grids from the shared state, and only "确定" writes them back
// (MaterialPriceRow, SelfMaterialRow, SelfMaterialSiteRate, TransportRows, SourcePriceRows); a click
// on a table-09 row also stores the routes and supply places shown and loads those of its material.
// "采用" writes prices into BudgetPrice and the unit-price window's grid at once. No Qt.
//
//   +- 材料单价计算 -------------------------------------------------------------+
//   | [材料单价] [自采材料] [运输费用] [原价计算]                                  |
//   | +- VSFlexGrid1 (table 09) / VSFlexGrid2 (table 10) -----------------------+ |
//   | | 序号 规格名称 代号 单位 原价 | 运 杂 费 … | 场外运输损耗 | 采购及保管费 … | |
//   | +-------------------------------------------------------------------------+ |
//   | (自采材料: TreeView1 of the budget catalogue | List1, the norms of a section)  |
//   +------------------------------------------------------------------------------+
//   [Combo1 material       ] 现场经费(%)＝[15 ] [删除] [采用] [确定]
#pragma once

#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/image_list.h"
#include "ui/tab_control.h"
#include "ui/tree_view.h"

namespace core {
class ModPubVar;
class QfroadApp;
}  // namespace core

namespace ui {
class UiServices;
}

namespace prices {

class frmysdj;

// Table 09 (VSFlexGrid1): two head rows, one material per row from row 2, an empty entry row last.
enum MaterialPriceColumn : int {
    MpSerial = 0,
    MpName = 1,
    MpCode = 2,
    MpUnit = 3,
    MpSourcePrice = 4,        // 原价(元)
    MpSupplyPlace = 5,        // 供应地点
    MpTransportMode = 6,      // 运输方式, from the list of the eight modes
    MpGrossWeightFactor = 7,  // 毛重系数
    MpFreightRate = 8,        // 运价(元/t.km)
    MpHaulDistance = 9,       // 运距(Km)
    MpHandlingPrice = 10,     // 装卸单价
    MpHandlingCount = 11,     // 装卸次数
    MpOtherCharges = 12,      // 其他费用
    MpUnitFreight = 13,       // 单位运费(元), computed
    MpDeliveredPrice = 14,    // 原价运费合计（元）, computed
    MpOffSiteLossRate = 15,   // 场外运输损耗 费率
    MpOffSiteLoss = 16,       // computed
    MpStorageFeeRate = 17,    // 采购及保管费 费率
    MpStorageFee = 18,        // computed
    MpPackagingRecovery = 19, // 包装品回收价值
    MpBudgetPrice = 20,       // 预算单价（元）, computed
    MaterialPriceColumnCount = 21,
};

// Table 10 (VSFlexGrid2): two head rows, one material and norm per row from row 2, an empty entry row
// last; from column 10 one pair (定额, 金额) per resource, headed "code,name" in row 0.
enum SelfMaterialColumn : int {
    SmSerial = 0,
    SmNormCode = 1,
    SmWorksQuantity = 2,  // 工程数量: the price multiplier; 10 or more is taken back to 1
    SmName = 3,
    SmCode = 4,
    SmUnit = 5,
    SmYardPrice = 6,         // 料场单价(元)
    SmSiteFee = 7,           // 现场经费(元)
    SmPlateauSurcharge = 8,  // 高原施工增加费(元)
    SmOtherCosts = 9,        // 其他费用(元)
    SmFirstPair = 10,        // "1,人工": quantity, then amount
    SelfMaterialFixedColumns = 12,
};

// The self-collected grid takes no further material at this many rows (heads and entry row included).
inline constexpr int kSelfMaterialRowLimit = 396;

class frmcldjjs : public ui::Form {
public:
    frmcldjjs(core::QfroadApp& app, frmysdj& unitPrices);

    ui::SSTab SSTab1{*this, "SSTab1"};
    // Tab 0 "材料单价".
    ui::Grid VSFlexGrid1{SSTab1.Page(0), "VSFlexGrid1"};
    // Tab 1 "自采材料".
    ui::Grid VSFlexGrid2{SSTab1.Page(1), "VSFlexGrid2"};
    ui::TreeView TreeView1{SSTab1.Page(1), "TreeView1"};
    ui::ListBox List1{SSTab1.Page(1), "List1"};
    // Tab 2 "运输费用".
    ui::Grid VSFlexGrid3{SSTab1.Page(2), "VSFlexGrid3"};
    ui::ListBox List2{SSTab1.Page(2), "List2"};
    ui::CommandButton Command3{SSTab1.Page(2), "Command3"};
    ui::CommandButton Command6{SSTab1.Page(2), "Command6"};
    ui::Label Label2{SSTab1.Page(2), "Label2"};
    ui::CommandButton Command5{SSTab1.Page(2), "Command5"};
    ui::CommandButton Command8{SSTab1.Page(2), "Command8"};
    // Tab 3 "原价计算".
    ui::Grid VSFlexGrid4{SSTab1.Page(3), "VSFlexGrid4"};
    ui::ListBox List3{SSTab1.Page(3), "List3"};
    ui::CommandButton Command7{SSTab1.Page(3), "Command7"};
    ui::CommandButton Command9{SSTab1.Page(3), "Command9"};
    ui::Label Label3{SSTab1.Page(3), "Label3"};
    ui::CommandButton Command10{SSTab1.Page(3), "Command10"};
    ui::CommandButton Command11{SSTab1.Page(3), "Command11"};
    // The bottom bar.
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::Label Label1{*this, "Label1"};
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command4{*this, "Command4"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::ImageList ImageList1{*this, "ImageList1"};

    // ---- The window ----
    void Form_Load();
    void Form_KeyDown(int& keyCode, int shift);
    void Form_Resize();
    void SSTab1_Click(int previousTab);

    // ---- Table 09 ----
    // Recomputes every data row: freight, delivered price, loss, storage fee, budget unit price.
    void Bg1yd();
    void Combo1_Click();    // adds the chosen material to the current tab's grid
    void Command1_Click();  // 删除
    void Command4_Click();  // 采用
    void Command2_Click();  // 确定
    void VSFlexGrid1_AfterRowColChange(int newRow, int newCol);
    void VSFlexGrid1_Click();
    void VSFlexGrid1_AfterEdit(int row, int col);

    // ---- Table 10 ----
    // The row calculation of the tab: amounts, site fee on labour codes 1 to 8, yard price times
    // 工程数量.
    void zczljsz();
    // The resource pairs in ascending code order, heads included.
    void bglpx();
    void TreeView1_NodeClick(ui::TreeNode& node);
    void List1_DblClick();
    void VSFlexGrid2_Click();
    void VSFlexGrid2_AfterRowColChange(int newRow, int newCol);
    void VSFlexGrid2_AfterEdit(int row, int col);

    // ---- Transport costs (VSFlexGrid3) and source prices (VSFlexGrid4) of one material ----
    void Bg3csh();
    // Stores the shown routes into TransportRows under the code cell's code.
    void Ysubc();
    // Stores the shown supply places into SourcePriceRows under the code cell's code.
    void Yjabc();
    // Shows the stored routes and supply places of the material of a table-09 row.
    void LoadTransportRows(int materialRow);
    void LoadSourceRows(int materialRow);
    void Command3_Click();   // 删除本行 (routes)
    void Command5_Click();   // 查找方案 (routes)
    void Command6_Click();   // 采用运价
    void Command8_Click();   // 保存方案 (routes)
    void List2_DblClick();   // uses a transport scheme
    void VSFlexGrid3_Click();
    void VSFlexGrid3_AfterEdit(int row, int col);
    void VSFlexGrid3_AfterRowColChange(int newRow, int newCol);
    void Command7_Click();   // 删除本行 (supply places)
    void Command9_Click();   // 采用原价
    void Command10_Click();  // 查找方案 (supply places)
    void Command11_Click();  // 保存方案 (supply places)
    void List3_DblClick();   // uses a source-price scheme
    void VSFlexGrid4_Click();
    void VSFlexGrid4_AfterEdit(int row, int col);
    void VSFlexGrid4_AfterRowColChange(int newRow, int newCol);

private:
    core::QfroadApp& app_;
    frmysdj& unitPrices_;

    core::ModPubVar& State() const;
    ui::UiServices& Ui() const;
    void Place();
    void ConnectEvents();
    void ShowTab(int tab);
    bool OnTab(const char* caption) const;

    // Load steps.
    void LayOutMaterialGrid();
    void FillMaterialList();
    void LoadMaterialRows();
    void LayOutSelfGrid();
    void BuildNormTree();
    void LoadSelfRows();
    void LayOutSourceGrid();

    // Table 09.
    void AddMaterial(int code);
    void AddSelfMaterial(int code);
    void SetMaterialEditability(int row, int col);
    void StoreMaterialRows();

    // Table 10.
    void SetSelfEditability(int col);
    // The quantity column of the pair headed code (appended at the right when the table has none).
    int PairColumn(int code, bool append);
    std::string PairHead(int code) const;
    void StoreSelfRows();
    std::string SelfRecordOf(int row) const;
    bool PriceTestFails() const;

    // The routes and supply places, both tabs by one description (frmcldjjs_routes.cpp).
    struct RouteTab;
    static const RouteTab& Transport();
    static const RouteTab& Sources();
    ui::Grid& GridOf(const RouteTab& tab);
    ui::ListBox& ListOf(const RouteTab& tab);
    void StoreRoutes(const RouteTab& tab);
    void LoadRoutes(const RouteTab& tab, int materialRow);
    void DeleteRoute(const RouteTab& tab);
    void FindSchemes(const RouteTab& tab);
    void SaveScheme(const RouteTab& tab);
    void UseScheme(const RouteTab& tab);
    void RouteGridEdited(const RouteTab& tab, int row, int col);
    void RouteRowEntered(const RouteTab& tab, int row);
    // Adds one empty row at the end, or refuses a row past the record's limit with its message.
    bool AddRouteRow(const RouteTab& tab);
    void SetRouteEditability(const RouteTab& tab);
};

// A grid cell's text after an edit: commas, "┊", "|", CR and LF removed, blanks trimmed. The stored
// records are cut at those characters.
std::string CleanedCellText(std::string_view text);

}  // namespace prices

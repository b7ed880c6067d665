// prices/frmzczl.h — the window "自采材料料场价格计算表": a stand-alone editor of table 10, the yard
// prices of self-collected materials, over the same records as the tab "自采材料" of frmcldjjs
// (SelfMaterialRow, SelfMaterialSiteRate; layout in core/material_price_records.h). It differs from
// the tab in its row calculation (the site fee on the labour amount of column 11 as it stood before
// the pass, no multiplier, rounding with 0.5, run before and after every move of the current cell),
// in column 2 (the norm's unit quantity, the divisor of its resources), in its material list (codes
// 280 to 370 of the catalogue, one row per code) and in its norm choice (a click on the list, for the
// row last clicked, added or deleted). "确定" stores without recalculating. No Qt.
//
//   +- 自采材料料场价格计算表 ------------------------------------------------+
//   | VSFlexGrid1: 序号 定额号 定额单位 材料规格名称 代号 单位 料场单价 现场经费 |
//   |              高原施工增加费 其他费用 | 1,人工 定额 金额 | <pairs> ...        |
//   | [Combo1 code,  name,  unit] 现场经费(%)＝[15]           [删除] [确定]      |
//   | TreeView1 (the budget catalogue)    | List1 (the norms of a section)       |
//   +---------------------------------------------------------------------------+
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/tree_view.h"

namespace core {
class ModPubVar;
class QfroadApp;
}  // namespace core

namespace ui {
class UiServices;
}

namespace prices {

class frmzczl : public ui::Form {
public:
    explicit frmzczl(core::QfroadApp& app);

    ui::Grid VSFlexGrid1{*this, "VSFlexGrid1"};
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::Label Label1{*this, "Label1"};
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::TreeView TreeView1{*this, "TreeView1"};
    ui::ListBox List1{*this, "List1"};

    void Form_Load();
    void Form_KeyDown(int& keyCode, int shift);

    // The row calculation of this window: site fee on the amount of column 11 before the pass, the
    // amounts, the yard price rounded with 0.5.
    void zczljsz();
    // The resource pairs in ascending code order, heads included.
    void bglpx();
    // Fills the target row from the norm record in SplitFields, then runs zczljsz.
    void biaog();

    void Combo1_Click();    // adds the chosen material
    void List1_Click();     // chooses a norm for the target row
    void Command2_Click();  // 删除
    void Command1_Click();  // 确定
    void TreeView1_NodeClick(ui::TreeNode& node);
    void VSFlexGrid1_Click();
    void VSFlexGrid1_BeforeRowColChange();
    void VSFlexGrid1_AfterRowColChange(int newCol);
    void VSFlexGrid1_AfterEdit(int row, int col);

    // The row the next norm choice and deletion act on; 0 targets nothing.
    int TargetRow() const { return target_; }

private:
    core::QfroadApp& app_;
    int target_ = 0;
    double unitQuantity_ = 1;  // U of the norm being filled in

    core::ModPubVar& State() const;
    ui::UiServices& Ui() const;
    void Place();
    void ConnectEvents();
    void FillMaterialList();
    void LayOutGrid();
    void BuildNormTree();
    void LoadRows();
    void SetEditability(int col);
    int PairColumn(int code, bool append);
    std::string PairHead(int code) const;
    std::string RecordOf(int row) const;
    bool PriceTestFails() const;
};

}  // namespace prices

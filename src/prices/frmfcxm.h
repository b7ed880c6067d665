// prices/frmfcxm.h — the window "反查项目": where the project uses one resource (CurrentResource) and
// how much each norm row consumes of it, with the row's quantity, norm unit size and the factors of
// the heading above it. The rows found stand under their heading as a tree and as a table, swapped by
// a double-click; the table is copied as text and any block of it summed. Reads the sheet and the
// state, changes nothing. No Qt.
//
//   +- 反查项目  [代号:1 名称:人工] ------------------------------+
//   | TreeView1: [第2行]  项目号[1]  名称[路基工程]               |
//   |              [第3行]  定额号[1001001]  名称[…]  数量[362.200工日] |
//   | (VSFlexGrid1: 行号 项目号 定额号 项目节或定额名称 单位 数量 注)  |
//   | [复制] [492.2 工日]  求和＝…                        [关闭]   |
//   +-------------------------------------------------------------+
#pragma once

#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/image_list.h"
#include "ui/menu.h"
#include "ui/tree_view.h"

namespace core {
class ModPubVar;
class QfroadApp;
}  // namespace core

namespace ui {
class UiServices;
}

namespace prices {

// The table's columns.
enum ReverseLookupColumn : int {
    RlRow = 0,      // 行号
    RlItemNo = 1,   // 项目号 (group lines)
    RlNormNo = 2,   // 定额号 (norm lines)
    RlName = 3,     // 项目节或定额名称
    RlUnit = 4,     // 单位
    RlQuantity = 5, // 数量, "##0.000"
    RlNote = 6,     // 注: the 项 label of a group line
    ReverseLookupColumnCount = 7,
};

class frmfcxm : public ui::Form {
public:
    explicit frmfcxm(core::QfroadApp& app);

    ui::TreeView TreeView1{*this, "TreeView1"};
    ui::Grid VSFlexGrid1{*this, "VSFlexGrid1"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::TextBox Text1{*this, "Text1"};
    ui::Label Label1{*this, "Label1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::ImageList ImageList1{*this, "ImageList1"};
    ui::MenuItem menufxwj{*this, "menufxwj", "节点菜单"};
    ui::MenuItem menujdzk{menufxwj, "menujdzk", "节点展开"};
    ui::MenuItem menujdss{menufxwj, "menujdss", "节点收缩"};

    void Form_Load();
    void Form_KeyDown(int& keyCode, int shift);
    void Form_Resize();
    void Command1_Click();  // 关闭
    void Command2_Click();  // 复制
    // A double-click on the window, the tree or the table: the tree and the table change places.
    void SwapViews();
    void TreeView1_MouseUp(int button);
    void menujdzk_Click();
    void menujdss_Click();
    void VSFlexGrid1_MouseUp();

    // The quantity of each resource that the examined row consumes, and whether its data names
    // CurrentResource at all.
    void Rgcljxtj();
    // Shows the sum of the selected block of the table.
    void GetSelection22(int& row1, int& col1, int& row2, int& col2);

    double RowResourceQuantity(int code) const { return rowResourceQuantities_.at(static_cast<std::size_t>(code)); }

private:
    core::QfroadApp& app_;
    std::vector<double> rowResourceQuantities_ = std::vector<double>(1011, 0.0);
    bool listed_ = false;
    int examinedRow_ = 0;
    std::int16_t code_ = 0;

    core::ModPubVar& State() const;
    ui::UiServices& Ui() const;
    void Place();
    void ConnectEvents();
    std::string CaptionText() const;
    void Scan();
};

}  // namespace prices

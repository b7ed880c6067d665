// fees/frmdesbffy.h — the cost window of parts 2 and 3 "第二、三部分费用" (in a bill "专项暂定金额、
// 计日工"): every reserved fee row of the project in a tree, the settings of the clicked node's row
// on six tabs, "<<< 保存" and "清除 >>>" through the tree saves of fees/other_cost_record.h. Modal
// over the main window; it keeps nothing between openings. No Qt.
//
//   +- 第二、三部分费用    <node> ------------------------------------------------------+
//   | TreeView1 (ticks: rows set)    | [按办法][按单价][预留费][计算式][累进数][说明]     |
//   |  [x] 第二部分 ...               |   计算方式 (•)按编制办法规定 ( )输入费用金额        |
//   |    [ ] 设备购置                 |   按费率计算: Label1 / 其中：费率(%)＝ [Text1]      |
//   |      [x] 需安装的设备           |   招标范围 (•)国内招标 ( )国际招标 ( )自定义       |
//   |  ...                            |                                                   |
//   |                                 | [<<< 保存][清除 >>>] Label3   [↑][↓][参考] [关闭] |
//   +----------------------------------------------------------------------------------------+
#pragma once

#include <string>

#include "fees/other_cost_options.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/image_list.h"
#include "ui/tab_control.h"
#include "ui/tree_view.h"

namespace core {
class QfroadApp;
}

namespace fees {

struct OtherCostPanels;

inline constexpr const char* kNodeClickFailed = "在点击节点时出错，请再试试。";
inline constexpr const char* kClearQuestion = "将删除本费用的数据，确定吗？";

class frmdesbffy : public ui::Form {
public:
    explicit frmdesbffy(core::QfroadApp& app);

    ui::ImageList ImageList1{*this, "ImageList1"};
    ui::TreeView TreeView1{*this, "TreeView1"};
    ui::TabControl SSTab1{*this, "SSTab1"};
    // Tab 0 "按办法"
    ui::Frame Frame1{SSTab1.Page(0), "Frame1"};
    ui::OptionButton Option1{Frame1, "Option1"};
    ui::OptionButton Option2{Frame1, "Option2"};
    ui::Frame Frame2{SSTab1.Page(0), "Frame2"};
    ui::Label Label1{Frame2, "Label1"};
    ui::Label Label2{Frame2, "Label2"};
    ui::TextBox Text1{Frame2, "Text1"};
    ui::Frame Frame3{SSTab1.Page(0), "Frame3"};
    ui::Label Label4{Frame3, "Label4"};
    ui::TextBox Text2{Frame3, "Text2"};
    ui::Frame Frame4{SSTab1.Page(0), "Frame4"};
    ui::OptionButton Option3{Frame4, "Option3"};
    ui::OptionButton Option4{Frame4, "Option4"};
    ui::OptionButton Option7{Frame4, "Option7"};
    // Tab 1 "按单价"
    ui::Grid VSFlexGrid1{SSTab1.Page(1), "VSFlexGrid1"};
    ui::ListBox List1{SSTab1.Page(1), "List1"};
    // Tab 2 "预留费"
    ui::Frame Frame5{SSTab1.Page(2), "Frame5"};
    ui::OptionButton Option6{Frame5, "Option6"};
    ui::OptionButton Option5{Frame5, "Option5"};
    ui::Frame Frame6{SSTab1.Page(2), "Frame6"};
    ui::Label Label7{Frame6, "Label7"};
    ui::Label Label6{Frame6, "Label6"};
    ui::TextBox Text3{Frame6, "Text3"};
    ui::Label Label5{Frame6, "Label5"};
    ui::ComboBox Combo1{Frame6, "Combo1"};
    ui::Frame Frame7{SSTab1.Page(2), "Frame7"};
    ui::Label Label8{Frame7, "Label8"};
    ui::TextBox Text4{Frame7, "Text4"};
    ui::Frame Frame8{SSTab1.Page(2), "Frame8"};
    ui::Label Label9{Frame8, "Label9"};
    ui::Label Label10{Frame8, "Label10"};
    ui::TextBox Text5{Frame8, "Text5"};
    ui::Label Label11{Frame8, "Label11"};
    ui::TextBox Text6{Frame8, "Text6"};
    // Tab 3 "计算式"
    ui::Frame Frame9{SSTab1.Page(3), "Frame9"};
    ui::TextBox Text7{Frame9, "Text7"};
    ui::ListBox List2{Frame9, "List2"};
    // Tab 4 "累进数"
    ui::Label Label12{SSTab1.Page(4), "Label12"};
    ui::ComboBox Combo2{SSTab1.Page(4), "Combo2"};
    ui::Grid VSFlexGrid2{SSTab1.Page(4), "VSFlexGrid2"};
    // Tab 5 "说明"
    ui::Label Label13{SSTab1.Page(5), "Label13"};
    ui::Label Label14{SSTab1.Page(5), "Label14"};
    // Below the tabs
    ui::CommandButton Command2{*this, "Command2"};
    ui::CommandButton Command3{*this, "Command3"};
    ui::Label Label3{*this, "Label3"};
    ui::CommandButton Command4{*this, "Command4"};
    ui::CommandButton Command5{*this, "Command5"};
    ui::CommandButton Command6{*this, "Command6"};
    ui::CommandButton Command1{*this, "Command1"};

    void Form_Load();
    void Form_Resize();
    void Form_KeyPress(int& keyAscii);
    void TreeView1_NodeClick(ui::TreeNode& node);
    void TreeView1_KeyPress(int& keyAscii);
    // The panels of the selected node's row (what a node click shows).
    void subjdtree();
    void SSTab1_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void Option6_Click();
    void Option7_Click();
    void Combo2_Click();
    void Command1_Click();  // 关闭
    void Command2_Click();  // <<< 保存
    void Command3_Click();  // 清除 >>>
    void Command4_Click();  // 上移
    void Command5_Click();  // 下移
    void Command6_Click();  // 参考
    void List1_DblClick();
    void List1_MouseUp(int button);
    void List2_DblClick();
    void VSFlexGrid1_AfterEdit(int row, int col);
    void VSFlexGrid1_RowColChange();
    void VSFlexGrid1_Click();
    void VSFlexGrid1_DblClick();
    void VSFlexGrid1_MouseUp(int button);
    void VSFlexGrid1_StartEdit();
    void VSFlexGrid2_RowColChange();

    // What the panels hold, as the save reads them.
    OtherCostPanels Panels() const;

private:
    core::QfroadApp& app_;
    OtherCostOptions options_;

    void BuildTree();
    void LayOutItems(bool ofTheRow);
    void ChooseTab(double id, bool hasRecord);
    void WriteFormulaLine(double id);
    void WriteDefaultRate(double id);
    void SetUpReserveTab();
    void ReadBack(const std::string& record);
    void PickReference();
    double SelectedId() const;
};

// The opening of "其它费用设置": a window of its own for each opening, modal over the main window.
void ShowOtherCostTree(core::QfroadApp& app);

}  // namespace fees

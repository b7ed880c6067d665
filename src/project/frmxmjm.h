// project/frmxmjm.h — the standard section picker "工程概、预算项目表": one of the seven standard
// item lists as a tree with check boxes; the chosen headings (项, 目, 节) collected in a list and
// inserted below the sheet's current row, numbered, coloured by level, with the route length as
// quantity where the unit asks for it. 公路交工前养护费 and 绿化工程 become unit-price rows in
// budgets and estimates. No Qt.
//
//   +- 选择类型 ------------------+ +- 选定的项目 ------------+
//   | [Combo1 list choice     v]  | | List2 chosen entries    |
//   +-----------------------------+ |  (double-click removes) |
//   +- 选择项目节 ----------------+ |                         |
//   | TreeView1 (check boxes)     | |                         |
//   +-----------------------------+ +-------------------------+
//   Text1 ......................    [>][<]   [确定] [取消]
#pragma once

#include <string>
#include <string_view>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/tree_view.h"

namespace core {
class QfroadApp;
}

namespace project {

inline constexpr std::string_view kSectionPickerCaption = "工程概、预算项目表";
inline constexpr std::string_view kSectionPickerLoadFailed = "在加载项目节窗体时出错,请再试试";
inline constexpr std::string_view kNodeClickFailed = "在点击节点时出错";
inline constexpr std::string_view kNodeRightClickFailed = "在右击鼠标节点时出错";
inline constexpr std::string_view kBelowUnitPriceRow =
    "选定行项目设置为单价乘数量，\r\n \r\n添加比它小的下一级将不参加计算。";  // 信息提示
inline constexpr std::string_view kSectionInsertFailed = "在将选定的项目节添加到表格时出错，请再试试。";

class frmxmjm : public ui::Form {
public:
    explicit frmxmjm(core::QfroadApp& app);

    ui::Frame Frame5{*this, "Frame5"};
    ui::ComboBox Combo1{Frame5, "Combo1"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::TreeView TreeView1{Frame2, "TreeView1"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::ListBox List2{Frame1, "List2"};
    ui::CommandButton Command3{*this, "Command3"};
    ui::CommandButton Command4{*this, "Command4"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::TextBox Text1{*this, "Text1"};

    void Form_Load();
    void Form_Resize();
    void Form_KeyPress(int& keyAscii);
    void Combo1_Click();
    void TreeView1_Click();
    void TreeView1_DblClick();
    void TreeView1_KeyPress(int& keyAscii);
    void TreeView1_MouseUp(int button, int shift, double x, double y);
    void Command3_Click();
    void List2_Click();
    void List2_DblClick();
    void List2_KeyPress(int& keyAscii);
    void List2_MouseUp(int button, int shift, double x, double y);
    void Command4_Click();
    void Command1_Click();
    void Command2_Click();

    // The list loaders: the route list (1, 3, 5, 7) or the bridge list (2, 4, 6) whose number leads
    // Combo1's text, each ended by the picker's own steps when the load succeeds.
    void Sublxxm();
    void Subqlxm();

private:
    core::QfroadApp& app_;

    void LoadList(bool bridge);
    // The entry of a node: its code as plain digits, "," and its text from character 9, trimmed.
    static std::string EntryOfNode(const ui::TreeNode& node);
    void AppendSelectedNode(bool expand);
    void RemoveChosenEntry();
    // Inserts the chosen entries; false when the first row could not be inserted.
    bool InsertEntries();
};

// The unit price of a unit-price heading (公路交工前养护费, 绿化工程) by the project's road class,
// terrain, maintenance months and labour price; 0 for any other name or class.
double HeadingUnitPrice(std::string_view name, std::string_view roadClass, std::string_view terrain, double months,
                        double labourPrice);

// Opens the picker modally over the main window (bound to Command::frmxmjm).
void ShowSectionPicker(core::QfroadApp& app);

}  // namespace project

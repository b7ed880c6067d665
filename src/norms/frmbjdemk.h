// norms/frmbjdemk.h — the norm-module editor "编辑模块": norms picked from the budget, estimate or
// supplementary catalogue, or typed by number, into a list that is saved as a norm module (.txt)
// or, with 定额分组 ticked, a norm group (.dfz) of the module folder. Saved files are listed in the
// module tree and load back for changes. It never touches the project sheet. No Qt.
//
//   +- TreeView1 ------------+  定额模块名称 [Text1                          ]
//   | 定额模块  (demk)        |  +- VSFlexGrid1 -------------------------------+
//   |   路基土方.txt  (1_)    |  | 定额编号 | 定 额 名 称 | 定额数量 | 定额单位 | 套用定额 |
//   | 定额分组  (defz)        |  |                                              |
//   |   桥涵常用.dfz (5000_)  |  +----------------------------------------------+
//   +------------------------+
//   (o)预算定额 ( )概算定额 ( )补充定额 [ ]定额分组     [+][-] [清空][保存][关闭]
//   +- 节名称 ---------------+ +- 细目名称 -----------------------------------+
//   | TreeView2 chapters and | | List2 norm lines of the section               |
//   | their sections         | | (补充定额: every line of its catalogue)       |
//   +------------------------+ +-----------------------------------------------+
//   Label2: the text last clicked
#pragma once

#include <string>
#include <string_view>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/image_list.h"
#include "ui/tree_view.h"

namespace core {
class QfroadApp;
}
namespace core::normdb {
struct NormBook;
}

namespace norms {

// The messages of the editor (information icon; the title follows each).
inline constexpr std::string_view kEditorOpenFailed = "在显示模块编辑窗体时出错，请再试试。";       // 问题提示
inline constexpr std::string_view kEditorCatalogueFailed = "在加载数据时出错，请再试试。";          // 出错提示
inline constexpr std::string_view kEditorSectionFailed = "在点击定额分项节点时出错，请再试试。";    // 信息提示
inline constexpr std::string_view kEditorListFailed = "在点击列表框2时出错，请再试试。";           // 信息提示
inline constexpr std::string_view kEditorNotFound = "未找到该定额，请检查后再输入";               // 问题提示
inline constexpr std::string_view kEditorDeleteFailed = "在删除定额时出错，请再试试。";            // 问题提示
inline constexpr std::string_view kEditorAddRowFailed = "在插入行时出错，请再试试。";              // 问题提示
inline constexpr std::string_view kEditorClearFailed = "在新建时出错，请再试试。";                 // 信息提示
inline constexpr std::string_view kEditorNoName = "请在文本框中输入文件名，然后再保存。";          // 问题提示
inline constexpr std::string_view kEditorNoNorm = "文件内容不能为空，请选择定额号后再保存。";      // 问题提示
inline constexpr std::string_view kEditorSaved = "定额模块保存完成，可以在使用。";                 // 信息提示
inline constexpr std::string_view kEditorSaveFailed = "在保存定额模块时出错，请再试试。";          // 问题提示
inline constexpr std::string_view kEditorLoadFailed = "在显示定额时出错，请再试试。";              // 问题提示
inline constexpr std::string_view kEditorResizeFailed = "在设置窗体尺寸时出错，请再试试。";        // 信息提示

// The columns of the editor's grid.
enum EditorGridColumn : int { EdNormNo = 0, EdName, EdUnitSize, EdUnit, EdBook, EditorGridCols };

class frmbjdemk : public ui::Form {
public:
    explicit frmbjdemk(core::QfroadApp& app);
    ~frmbjdemk() override;

    ui::ImageList ImageList1{*this, "ImageList1"};
    ui::TreeView TreeView1{*this, "TreeView1"};
    ui::Label Label1{*this, "Label1"};
    ui::TextBox Text1{*this, "Text1"};
    ui::Grid VSFlexGrid1{*this, "VSFlexGrid1"};
    ui::OptionButton Option1{*this, "Option1"};
    ui::OptionButton Option2{*this, "Option2"};
    ui::OptionButton Option3{*this, "Option3"};
    ui::CheckBox Check1{*this, "Check1"};
    ui::CommandButton Command5{*this, "Command5"};
    ui::CommandButton Command6{*this, "Command6"};
    ui::CommandButton Command4{*this, "Command4"};
    ui::CommandButton Command3{*this, "Command3"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::TreeView TreeView2{Frame1, "TreeView2"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::ListBox List2{Frame2, "List2"};
    ui::Label Label2{*this, "Label2"};
    ui::FileListBox File1{*this, "File1"};

    // ---- The window, the module tree, the buttons, saving and loading (frmbjdemk.cpp) ----
    void Form_Load();
    void Form_Resize();
    void Form_KeyDown(int& keyCode, int shift);
    void TreeView1_NodeClick(ui::TreeNode& node);
    void Command5_Click();  // 插入行
    void Command6_Click();  // 删除行
    void Command4_Click();  // 清空
    void Command3_Click();  // 保存
    void Command1_Click();  // 关闭

    // ---- The catalogues, the norm list and the grid (frmbjdemk_catalogue.cpp) ----
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void TreeView2_NodeClick(ui::TreeNode& node);
    void List2_Click();
    void List2_DblClick();
    void List2_KeyDown(int& keyCode, int shift);
    void List2_MouseDown(int button, int shift, double x, double y);
    void VSFlexGrid1_Click();
    void VSFlexGrid1_AfterEdit(int row, int col);
    void VSFlexGrid1_MouseDown(int button, int shift, double x, double y);

private:
    core::QfroadApp& app_;

    void BuildModuleTree();
    void ShowCatalogue(const core::normdb::NormBook& book);
    void AddPickedLine();
    void LookUpRow(int row);
    void EmptyGrid(int dataRows);
    // The book of the chosen option and its tag.
    const core::normdb::NormBook& ChosenBook() const;
};

// Shows the editor modally with the main window as owner (bound to Command::frmbjdemk).
void ShowModuleEditor(core::QfroadApp& app);

}  // namespace norms

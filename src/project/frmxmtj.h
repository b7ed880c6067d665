// project/frmxmtj.h — the item adder "项目添加": the tool window the estimator keeps open beside the
// project sheet to add rows with one double-click. Modeless, topmost, not in the task bar; Esc and
// the checked menu item 添加项目节 only hide it, so its trees and choices survive between showings;
// its close box unloads it, and the next showing loads it afresh for the project kind then open.
// No Qt.
//
//   +- 项目添加 --------------------------------x-+
//   | 添清单 | 添概预 | 添细目 | 添模块 | 定额库 | 工料机 |
//   | +-----------------------------------------+ |
//   | | TreeView2 / TreeView3 (double-click,    | |  bill template / project items
//   | |  Enter or the right button adds a row)  | |
//   | +-----------------------------------------+ |
//   | +- 工程类别 / 项目类别 -------------------+ |
//   | | [Combo2 / Combo5                    v]  | |
//   | +-----------------------------------------+ |
//   +---------------------------------------------+
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/image_list.h"
#include "ui/tab_control.h"
#include "ui/tree_view.h"

namespace core {
class QfroadApp;
struct SplitBuffers;
}

namespace project {

inline constexpr std::string_view kItemAdderCaption = "项目添加";
// Form_Load's messages by stage (information icon, title "问题提示").
inline constexpr std::string_view kAdderSectionsFailed =
    "在添加项目节名称是出错，请检查项目节文件是否存在或重新安装软件。";
inline constexpr std::string_view kAdderNormsFailed = "在添加定额名称时出错，请检查定额数据文件夹是否存在或重新安装软件。";
inline constexpr std::string_view kAdderModulesFailed = "读取文件时出错，请检查定额模块文件夹是否存在或重新安装软件。";
// The insertions' messages.
inline constexpr std::string_view kAddInTreeForm = "请转换到表格状态下进行项目节的添加。";  // 信息提示
inline constexpr std::string_view kAddSectionFailed = "在双击选定项目节时出错，请再试试。";
inline constexpr std::string_view kAddBillLineFailed = "在双击选定清单时出错，请再试试。";
inline constexpr std::string_view kBillSplitFailed = "在分解清单细目号名称单位时出错，请再试试。";  // 信息提示

// The norm browser's messages.
inline constexpr std::string_view kBookChoiceFailed = "在选定定额时出错，请再试试。";      // 信息提示
inline constexpr std::string_view kChapterChoiceFailed = "在选择章号时出错，请再试试。";
inline constexpr std::string_view kSectionChoiceFailed = "在选择节号时出错，请再试试。";
inline constexpr std::string_view kOtherLibraryFailed = "在打开其他定额库时出错,请再试试。";  // title: the line
inline constexpr std::string_view kNotFoundInBook = "在本文件中找不到 ";
// The module tab's messages.
inline constexpr std::string_view kModuleChoiceFailed = "在选择定额模块时出错，请检查数据后再试试。";
inline constexpr std::string_view kModuleAddFailed = "在将定额模块添加到主表格时出错，请再试试。";
inline constexpr std::string_view kWrongFeeClass = "费率号不正确，请重新选择费率号。";

// The tabs of SSTab4.
enum AdderTab : int { BillTab = 0, SectionTab = 1, NormTab = 2, ModuleTab = 3, LibraryTab = 4, ResourceTab = 5 };

class frmxmtj : public ui::Form {
public:
    explicit frmxmtj(core::QfroadApp& app);

    ui::ImageList ImageList1{*this, "ImageList1"};
    ui::SSTab SSTab4{*this, "SSTab4"};
    // 添清单
    ui::TreeView TreeView2{SSTab4.Page(BillTab), "TreeView2"};
    ui::Frame Frame4{SSTab4.Page(BillTab), "Frame4"};
    ui::ComboBox Combo2{Frame4, "Combo2"};
    // 添概预
    ui::Frame Frame2{SSTab4.Page(SectionTab), "Frame2"};
    ui::ComboBox Combo5{Frame2, "Combo5"};
    ui::TreeView TreeView3{SSTab4.Page(SectionTab), "TreeView3"};
    // 添细目
    ui::Frame Frame5{SSTab4.Page(NormTab), "Frame5"};
    ui::Label Label3{Frame5, "Label3"};
    ui::ComboBox Combo3{Frame5, "Combo3"};
    ui::TextBox Text3{Frame5, "Text3"};
    ui::CommandButton Command4{Frame5, "Command4"};
    ui::Label Label4{Frame5, "Label4"};
    ui::ComboBox Combo4{Frame5, "Combo4"};
    ui::Frame Frame6{SSTab4.Page(NormTab), "Frame6"};
    ui::ListBox List1{Frame6, "List1"};
    ui::Frame Frame7{SSTab4.Page(NormTab), "Frame7"};
    ui::ListBox List2{Frame7, "List2"};
    // 添模块
    ui::Frame Frame3{SSTab4.Page(ModuleTab), "Frame3"};
    ui::TreeView TreeView1{Frame3, "TreeView1"};
    ui::FileListBox File1{Frame3, "File1"};
    ui::Frame Frame9{SSTab4.Page(ModuleTab), "Frame9"};
    ui::CommandButton Command1{Frame9, "Command1"};
    ui::Label Label1{Frame9, "Label1"};
    ui::ComboBox Combo1{Frame9, "Combo1"};
    ui::Label Label2{Frame9, "Label2"};
    ui::Frame Frame8{SSTab4.Page(ModuleTab), "Frame8"};
    ui::Grid VSFlexGrid1{Frame8, "VSFlexGrid1"};
    // 定额库
    ui::Label Label5{SSTab4.Page(LibraryTab), "Label5"};
    ui::TextBox Text1{SSTab4.Page(LibraryTab), "Text1"};
    ui::CommandButton Command2{SSTab4.Page(LibraryTab), "Command2"};
    ui::Label Label6{SSTab4.Page(LibraryTab), "Label6"};
    ui::TextBox Text2{SSTab4.Page(LibraryTab), "Text2"};
    ui::CommandButton Command3{SSTab4.Page(LibraryTab), "Command3"};
    ui::Grid VSFlexGrid2{SSTab4.Page(LibraryTab), "VSFlexGrid2"};
    // 工料机
    ui::TreeView TreeView4{SSTab4.Page(ResourceTab), "TreeView4"};
    ui::Grid VSFlexGrid3{SSTab4.Page(ResourceTab), "VSFlexGrid3"};

    // ---- The window (frmxmtj.cpp) ----
    void Form_Load();
    void Form_Resize();
    void Form_KeyPress(int& keyAscii);
    void Form_Unload(bool& cancel);

    // ---- The template trees (frmxmtj.cpp) ----
    void Combo5_Click();
    void Combo2_Click();
    void Tjxmjlxjd();  // the route list of Combo5
    void Tjxmjqljd();  // the bridge list of Combo5
    void Tjxmjgnbj();  // 国内标范本2003版
    void Tjxmjgnbx();  // 国内标范本1999版
    void Tjxmjgjb();   // 国际标范本
    void Tjxmjdzsh();  // 浙江省工程量清单
    void Tjxmjdgsh();  // 广东省工程量清单

    // ---- The norm browser of 添细目 and 定额库 (frmxmtj_norms.cpp) ----
    // The first book: Combo3, Combo4, List1 and List2.
    void Tjxmjd();
    void Combo3_Click();
    void Combo4_Click();
    void List1_Click();
    void Command4_Click();  // the search of the whole book
    void Command2_Click();  // the other library's catalogue
    void Command3_Click();  // the other library's data file

    // ---- Norm and resource rows (frmxmtj_details.cpp) ----
    void List2_DblClick();
    void List2_KeyPress(int& keyAscii);
    void List2_MouseDown(int button, int shift, double x, double y);
    // The selected norm of List2 as a norm row below the sheet's current row.
    void Subsjdeh();
    void VSFlexGrid2_DblClick();
    void TreeView4_Click();
    void VSFlexGrid3_DblClick();

    // ---- The module tab 添模块 (frmxmtj_modules.cpp) ----
    void TreeView1_NodeClick(ui::TreeNode& node);
    void TreeView1_KeyPress(int& keyAscii);
    void TreeView1_MouseDown(int button, int shift, double x, double y);
    void VSFlexGrid1_Click();
    void VSFlexGrid1_MouseDown(int button, int shift, double x, double y);
    void VSFlexGrid1_BeforeEdit(int row, int col, bool& cancel);
    // 添加定额: the ticked lines of VSFlexGrid1 as norm rows with the fee class of Combo1.
    void Command1_Click();

    // ---- The insertions (frmxmtj_insert.cpp) ----
    void TreeView3_DblClick();
    void TreeView3_KeyPress(int& keyAscii);
    void TreeView3_MouseDown(int button, int shift, double x, double y);
    void TreeView2_DblClick();
    void TreeView2_KeyPress(int& keyAscii);
    void TreeView2_MouseDown(int button, int shift, double x, double y);
    // The selected project-item node as a heading row below the sheet's current row.
    void Subsjxmj();
    // The selected bill line as an item or sub-item row below the sheet's current row.
    void Subsjqd();

private:
    core::QfroadApp& app_;

    void Place();
    void BuildModuleTree();
    void BuildResourceTree();
    void SetUpGrids();
    void LoadSections(bool bridge);
    void LoadBill(std::string_view choice, bool onlyWhileChosen);
    void FirstChapterFill(const std::filesystem::path& catalogue);
    void ChapterFill(const std::filesystem::path& catalogue);
    void BindNormHandlers();
};

// Cuts the bill-item text in SplitText[1] into SplitFields 1 (number), 2 (name) and 3 (unit),
// clearing 1 to 6 first: the number ends at the first blank after a non-blank character, the name
// runs to the last blank (blanks inside it kept), the unit is the trimmed rest. A text with one
// blank gives number and name, a text without any three empty fields, a blank at the very end moves
// the unit into the name. The ideographic space is no separator.
void Fjwbk(core::SplitBuffers& buffers);

// The number of a 项 node text's leading number v such that v / 1000 is whole (so 0 too): the
// nodes a bill of quantities refuses.
bool IsWholeThousandsNode(std::string_view nodeText);

// Binds Command::frmxmtj, which the menu item 添加项目节 runs (the window built on first use and
// kept), and the node editor, the project modules and 存为定额模块.
void BindItemAdder(core::QfroadApp& app);

}  // namespace project

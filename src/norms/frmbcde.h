// norms/frmbcde.h — the supplementary norm editor "补充定额": supplementary materials, machines with
// their shift composition and norms with their composition, base price and note, written into the
// supplementary book (norms/supplementary_book.h) and the resource catalogue at once; the provinces'
// own resources, the code views and the Chinese/English name swap. No Qt.
//
//   +- 补充材料 | 补充机械 | 补充定额 | 各省工料机 | 代号查询 | 英文名称 -----------------+
//   | +- 材料规格 --------------------------------------------------------------------+ |
//   | | 名称 [Text1        ]  代号 [Text2 ]  单位 [Combo1 v]  基价 [Text3 ]            | |
//   | +-------------------------------------------------------------------------------+ |
//   | +- 补充材料 (VSFlexGrid2) ----------+  +- 部颁定额材料 (VSFlexGrid1) -------------+ |
//   | |                                   |  |                                          | |
//   | +-----------------------------------+  +------------------------------------------+ |
//   +-------------------------------------------------------------------------------------+
//   [工料机][查] [定额说明][说明保存]  [删除] [计算基价] [生效] [关闭]
//
// The sources split by concern: frmbcde.cpp the window (layout, opening, tab switch, keys),
// frmbcde_book.cpp the book commands, frmbcde_compositions.cpp the composition grids and base
// prices, frmbcde_lists.cpp the resource lists of the editing tabs, frmbcde_provinces.cpp the
// province tab and the code views, frmbcde_names.cpp the name swap.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/tab_control.h"

namespace core {
class QfroadApp;
}

namespace norms {

inline constexpr std::string_view kSupplementaryEditorCaption = "补充定额";
inline constexpr std::string_view kSupplementaryEditorLoadFailed = "在加载补充定额窗体时出错，请再试试。";
inline constexpr std::string_view kBasePriceNotTyped = "定额基价不需输入，会自动计算。";

// The tabs of SSTab1: the current one is the window's mode.
enum SupplementaryTab : int {
    MaterialTab = 0,
    MachineTab = 1,
    NormTab = 2,
    ProvinceTab = 3,
    CodeViewTab = 4,
    NameTab = 5,
};

// The two base-price rules of the editor: a machine shift's total to two decimals (half up), a
// supplementary norm's total to whole yuan (half up).
double MachineShiftBasePrice(double total);
double SupplementaryNormBasePrice(double total);

// The window caption on each tab.
std::string_view SupplementaryTabCaption(int tab);

// The rows of VSFlexGrid5, the shift composition: row 1 the fixed cost, rows 2..9 these resources.
inline constexpr int kShiftCompositionCodes[8] = {3, 264, 265, 263, 266, 267, 268, 269};
// VSFlexGrid7, the norm composition, has 49 rows below its head.
inline constexpr int kNormCompositionRows = 49;

class frmbcde : public ui::Form {
public:
    explicit frmbcde(core::QfroadApp& app);

    ui::SSTab SSTab1{*this, "SSTab1"};
    // Tab 0 补充材料.
    ui::Frame Frame1{SSTab1.Page(MaterialTab), "Frame1"};  // 材料规格
    ui::Label Label1{Frame1, "Label1"};
    ui::TextBox Text1{Frame1, "Text1"};
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text2{Frame1, "Text2"};
    ui::Label Label3{Frame1, "Label3"};
    ui::ComboBox Combo1{Frame1, "Combo1"};
    ui::Label Label4{Frame1, "Label4"};
    ui::TextBox Text3{Frame1, "Text3"};
    ui::Frame Frame2{SSTab1.Page(MaterialTab), "Frame2"};  // 补充材料
    ui::Grid VSFlexGrid2{Frame2, "VSFlexGrid2"};
    ui::Frame Frame3{SSTab1.Page(MaterialTab), "Frame3"};  // 部颁定额材料
    ui::Grid VSFlexGrid1{Frame3, "VSFlexGrid1"};
    // Tab 1 补充机械.
    ui::Frame Frame4{SSTab1.Page(MachineTab), "Frame4"};  // 机械名称
    ui::Label Label5{Frame4, "Label5"};
    ui::TextBox Text4{Frame4, "Text4"};
    ui::Label Label6{Frame4, "Label6"};
    ui::TextBox Text5{Frame4, "Text5"};
    ui::Label Label7{Frame4, "Label7"};
    ui::ComboBox Combo2{Frame4, "Combo2"};
    ui::Label Label8{Frame4, "Label8"};
    ui::TextBox Text6{Frame4, "Text6"};
    ui::Frame Frame5{SSTab1.Page(MachineTab), "Frame5"};  // 补充机械
    ui::Grid VSFlexGrid5{Frame5, "VSFlexGrid5"};
    ui::Grid VSFlexGrid4{Frame5, "VSFlexGrid4"};
    ui::Frame Frame6{SSTab1.Page(MachineTab), "Frame6"};  // 部颁定额机械
    ui::Grid VSFlexGrid3{Frame6, "VSFlexGrid3"};
    // Tab 2 补充定额.
    ui::Frame Frame7{SSTab1.Page(NormTab), "Frame7"};  // 定额名称
    ui::Label Label9{Frame7, "Label9"};
    ui::TextBox Text7{Frame7, "Text7"};
    ui::Label Label10{Frame7, "Label10"};
    ui::TextBox Text8{Frame7, "Text8"};
    ui::Label Label11{Frame7, "Label11"};
    ui::ComboBox Combo3{Frame7, "Combo3"};
    ui::Label Label12{Frame7, "Label12"};
    ui::TextBox Text9{Frame7, "Text9"};
    ui::Frame Frame9{SSTab1.Page(NormTab), "Frame9"};  // 补充定额构成
    ui::Grid VSFlexGrid7{Frame9, "VSFlexGrid7"};
    ui::TextBox Text10{Frame9, "Text10"};
    ui::TextBox Text11{Frame9, "Text11"};
    ui::Frame Frame8{SSTab1.Page(NormTab), "Frame8"};  // 补充定额号
    ui::Grid VSFlexGrid6{Frame8, "VSFlexGrid6"};
    ui::Frame Frame10{SSTab1.Page(NormTab), "Frame10"};  // 工料机名称
    ui::Grid VSFlexGrid10{Frame10, "VSFlexGrid10"};
    // Tab 3 各省工料机.
    ui::Label Label13{SSTab1.Page(ProvinceTab), "Label13"};  // 省份名称
    ui::ComboBox Combo5{SSTab1.Page(ProvinceTab), "Combo5"};
    ui::Grid VSFlexGrid8{SSTab1.Page(ProvinceTab), "VSFlexGrid8"};
    ui::Label Label14{SSTab1.Page(ProvinceTab), "Label14"};  // 本文件补充工料机
    ui::Grid VSFlexGrid9{SSTab1.Page(ProvinceTab), "VSFlexGrid9"};
    ui::CommandButton Command6{SSTab1.Page(ProvinceTab), "Command6"};  // 采用本省
    ui::CommandButton Command7{SSTab1.Page(ProvinceTab), "Command7"};  // 恢复默认
    ui::CommandButton Command8{SSTab1.Page(ProvinceTab), "Command8"};  // 显示补充
    ui::Frame Line1{SSTab1.Page(ProvinceTab), "Line1"};  // the sunken rules
    ui::Frame Line2{SSTab1.Page(ProvinceTab), "Line2"};
    ui::Frame Line3{SSTab1.Page(ProvinceTab), "Line3"};
    // Tab 4 代号查询.
    ui::Grid VSFlexGrid11{SSTab1.Page(CodeViewTab), "VSFlexGrid11"};
    ui::CommandButton Command21{SSTab1.Page(CodeViewTab), "Command21"};  // 还原名称
    ui::CommandButton Command11{SSTab1.Page(CodeViewTab), "Command11"};  // 所有代号
    ui::CommandButton Command15{SSTab1.Page(CodeViewTab), "Command15"};  // 部颁代号
    ui::CommandButton Command12{SSTab1.Page(CodeViewTab), "Command12"};  // 补充代号
    ui::CommandButton Command13{SSTab1.Page(CodeViewTab), "Command13"};  // 空缺代号
    // Tab 5 英文名称.
    ui::Grid VSFlexGrid12{SSTab1.Page(NameTab), "VSFlexGrid12"};
    ui::CommandButton Command16{SSTab1.Page(NameTab), "Command16"};  // 英文工料
    ui::CommandButton Command17{SSTab1.Page(NameTab), "Command17"};  // 英文预算
    ui::CommandButton Command18{SSTab1.Page(NameTab), "Command18"};  // 英文取费
    ui::CommandButton Command19{SSTab1.Page(NameTab), "Command19"};  // 英文清单
    // The button row.
    ui::CommandButton Command5{*this, "Command5"};    // 工料机
    ui::CommandButton Command20{*this, "Command20"};  // 查
    ui::CommandButton Command9{*this, "Command9"};    // 定额说明
    ui::CommandButton Command10{*this, "Command10"};  // 说明保存
    ui::CommandButton Command4{*this, "Command4"};    // 删除
    ui::CommandButton Command3{*this, "Command3"};    // 计算基价
    ui::CommandButton Command1{*this, "Command1"};    // 生效
    ui::CommandButton Command2{*this, "Command2"};    // 关闭

    // The row of VSFlexGrid10 from which the next 查 searches.
    std::int16_t FindStartRow = 1;

    // ---- The window (frmbcde.cpp) ----
    void Form_Load();
    void Form_KeyPress(int& keyAscii);
    void SSTab1_Click();
    void Command2_Click();  // 关闭
    void Text11_KeyPress(int& keyAscii);

    // ---- The book (frmbcde_book.cpp) ----
    void Command1_Click();   // 生效
    void Command4_Click();   // 删除
    void Command9_Click();   // 定额说明
    void Command10_Click();  // 说明保存

    // ---- Compositions and base prices (frmbcde_compositions.cpp) ----
    void bg5yd();
    void bg7yd();
    void VSFlexGrid7_Click();
    void VSFlexGrid7_DblClick();
    void Command3_Click();  // 计算基价

    // ---- Resource lists of the editing tabs (frmbcde_lists.cpp) ----
    void VSFlexGrid1_Click();
    void VSFlexGrid2_Click();
    void VSFlexGrid3_Click();
    void VSFlexGrid4_Click();
    void VSFlexGrid6_Click();
    void VSFlexGrid10_DblClick();
    void Command5_Click();   // 工料机
    void Command20_Click();  // 查
    void subgljpx();

    // ---- Provinces and code views (frmbcde_provinces.cpp) ----
    void Combo5_Click();
    void Command6_Click();   // 采用本省
    void Command7_Click();   // 恢复默认
    void Command8_Click();   // 显示补充
    void Command11_Click();  // 所有代号
    void Command15_Click();  // 部颁代号
    void Command12_Click();  // 补充代号
    void Command13_Click();  // 空缺代号
    void subbg11yd();
    void VSFlexGrid11_StartEdit();
    void VSFlexGrid11_AfterEdit();

    // ---- Names (frmbcde_names.cpp) ----
    void Command16_Click();  // 英文工料
    void Command17_Click();  // 英文预算
    void Command18_Click();  // 英文取费
    void Command19_Click();  // 英文清单
    void Command21_Click();  // 还原名称

private:
    core::QfroadApp& app_;

    // A path into the norm database as the opening, the province tab and the name tables build it.
    std::filesystem::path DatabaseFile(std::string_view relative) const;
    void MissingFileWarning(const std::filesystem::path& file);
    void LayOutControls();
    void ConnectEvents();
    void FillResourceLists();
    void ReadNormList();
    void ReadProvinceNames();
    // The 生效 of each tab.
    void StoreMaterial();
    void StoreMachine();
    void StoreNorm();
    void MachineListClicked(ui::Grid& list, bool supplementary);
    void ShowCodeView(int view);
    void LayOutNameGrid(int kind);
};

// Shows a fresh editor modally over the main window (bound to Command::frmbcde).
void ShowSupplementaryEditor(core::QfroadApp& app);
void BindSupplementaryEditor(core::QfroadApp& app);

}  // namespace norms

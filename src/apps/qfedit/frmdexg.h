// apps/qfedit/frmdexg.h — "定额数据": the record of one norm of the open norm book, on three tabs:
// its resource quantities with the base price, its concrete and mortar mixes, the materials of its
// stabilised-soil mixture. 确定 writes the composed record into the row's "修改后数据" cell, or
// empties it when the record is the one stored; 恢复 empties it. No Qt.
//
//   [工、料、机定额数量 | 砂浆、混凝土配合比 | 稳定土混合料配合比]
//   tab 0: 定额数量 VSFlexGrid1 (代号 | 工料机名称 | 单位 | 调整前数量 | 调整后数量)
//          定额调整 ───  [删除] [Combo3 resources v] [增加]
//   tab 1: 调整结果 VSFlexGrid2 (序号 | 代号 | 配合比名称 | 消耗数量), 配合比选择 定额配合比 [Combo1 v]
//          [上移] [下移] [删除]
//   tab 2: 调整配合比 VSFlexGrid3 (序号 | 代号 | 材料名称 | 定额比例%), 选择材料 材料名称 [Combo2 v]
//          [上移] [下移] [删除]
//   Label4 定额单位：…                                   [恢复] [确定] [取消]
//
// What the tabs cannot show (pairs of codes 230 to 239, mixes and materials beyond the eight rows,
// mix codes beyond the mix list) is carried through 确定 as written, after the shown pairs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/tab_control.h"

namespace qfedit {

class EditApp;

inline constexpr std::string_view kMixesFull = "配合比已满，请删除某个混凝土或砂浆后再添加。";
inline constexpr std::string_view kMaterialsFull = "材料已满，请删除某个材料后再添加。";
inline constexpr std::string_view kNoSuchResource = "没有该工料机代号，请检查！";
inline constexpr std::string_view kResourceTwice = "该工料机代号已经存在，请重新输入！";
inline constexpr std::string_view kChosenResourceFailed = "在新增工料机时出错，请再试试。";
inline constexpr std::string_view kAddResourceFailed = "在新增一项工料机时出错，请再试试。";
inline constexpr std::string_view kDeleteResourceFailed = "在删除工料机时出错，请再试试。";
inline constexpr std::string_view kGridEditFailed = "在编辑表格时出错，请再试试。";
inline constexpr std::string_view kRestoreQuantitiesFailed = "在恢复定额数量时出错，请再试试。";

// The columns of the quantities grid.
enum QuantityColumn : int { QtyCode = 0, QtyName, QtyUnit, QtyStored, QtyEdited, QuantityCols };
// The columns of the mix and mixture grids.
enum PairColumn : int { PairNo = 0, PairCode, PairName, PairValue, PairCols };
inline constexpr int kPairRows = 8;
inline constexpr ui::Colour kAddedRowColour = ui::Rgb(192, 255, 192);

class frmdexg : public ui::Form {
public:
    explicit frmdexg(EditApp& app);

    ui::SSTab SSTab1{*this, "SSTab1"};
    // Tab 0
    ui::Frame Frame1{SSTab1.Page(0), "Frame1"};
    ui::Grid VSFlexGrid1{Frame1, "VSFlexGrid1"};
    ui::Label Label3{SSTab1.Page(0), "Label3"};
    ui::CommandButton Command5{SSTab1.Page(0), "Command5"};
    ui::ComboBox Combo3{SSTab1.Page(0), "Combo3"};
    ui::CommandButton Command6{SSTab1.Page(0), "Command6"};
    // Tab 1
    ui::Frame Frame2{SSTab1.Page(1), "Frame2"};
    ui::Grid VSFlexGrid2{Frame2, "VSFlexGrid2"};
    ui::Frame Frame3{SSTab1.Page(1), "Frame3"};
    ui::Label Label1{Frame3, "Label1"};
    ui::ComboBox Combo1{Frame3, "Combo1"};
    ui::CommandButton Command8{SSTab1.Page(1), "Command8"};
    ui::CommandButton Command9{SSTab1.Page(1), "Command9"};
    ui::CommandButton Command3{SSTab1.Page(1), "Command3"};
    // Tab 2
    ui::Frame Frame4{SSTab1.Page(2), "Frame4"};
    ui::Grid VSFlexGrid3{Frame4, "VSFlexGrid3"};
    ui::Frame Frame5{SSTab1.Page(2), "Frame5"};
    ui::Label Label2{Frame5, "Label2"};
    ui::ComboBox Combo2{Frame5, "Combo2"};
    ui::CommandButton Command10{SSTab1.Page(2), "Command10"};
    ui::CommandButton Command11{SSTab1.Page(2), "Command11"};
    ui::CommandButton Command4{SSTab1.Page(2), "Command4"};
    // Below the tabs
    ui::Label Label4{*this, "Label4"};
    ui::CommandButton Command7{*this, "Command7"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};

    void Form_Load();
    void Form_KeyPress(int& keyAscii);
    void Command1_Click();  // 确定
    void Command2_Click();  // 取消
    void Command7_Click();  // 恢复
    void Command6_Click();  // 增加
    void Combo3_Click();
    void Command5_Click();  // 删除 on tab 0
    void VSFlexGrid1_Click();
    void VSFlexGrid1_AfterEdit(int row, int col);
    void Combo1_Click();
    void Combo2_Click();
    void DeletePair(ui::Grid& grid);       // 删除 on tabs 1 and 2
    void MovePair(ui::Grid& grid, int by);  // 上移 (-1) and 下移 (+1)
    // Sorts the quantities grid ascending, 代号 first.
    void dosort();
    // Writes floor(Σ 调整后数量 × base price + 0.5) of codes 1 to 998 into the base-price row.
    void RecomputeBasePrice();

private:
    struct CarriedPair {
        std::string code, value;
    };
    EditApp& app_;
    bool loading_ = false;
    bool resourceListFilled_ = false;
    std::vector<CarriedPair> carried_;

    void ShapeGrids();
    void FillLists();
    void ReadStoredQuantities();
    static void FollowValueColumn(ui::Grid& grid);
    void ChoosePair(ui::Grid& grid, int code, const std::string& name, std::string_view full);
    std::string ComposedRecord() const;
    void ValidatePairEdit(ui::Grid& grid, int row, int col, bool& cancel);
};

// The editor on the row CurrentDataRow, modally, owned by the main window.
void ShowNormEditor(EditApp& app);

}  // namespace qfedit

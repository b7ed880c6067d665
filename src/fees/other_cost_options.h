// fees/other_cost_options.h — what the two other-cost windows, the tool window frmqtfy and the tree
// window frmdesbffy, do alike with the controls they share: the calculation method and the tender
// range of the 按办法 tab, the item grid of 按单价 with its moves and its reference list, the
// editable cells of the bracket grid, the parts of a stored record both show the same way, and the
// panels the saves read. Each window hands over its own controls; where their names differ the
// members below say so. No Qt.
#pragma once

#include <string>

#include "ui/types.h"

namespace core {
class QfroadApp;
}
namespace ui {
class CommandButton;
class ComboBox;
class Frame;
class Grid;
class Label;
class ListBox;
class OptionButton;
class TabControl;
class TextBox;
}  // namespace ui

namespace fees {

struct OtherCostPanels;
enum class CostWindow;
enum class FeeRowRole;

// The bases the formula lines of the 按办法 and 预留费 settings name.
inline constexpr const char* kNormInstallationBase = "[定额建筑安装工程费总额]";
inline constexpr const char* kPartOneBase = "[第一部分建筑安装工程费总额]";
inline constexpr const char* kPriceRiseBase = "{P×[(1+i)^(n-1)-1]}  以第一部分为基数";
inline constexpr const char* kReserveBase =
    "[第一、二、三部分费用之和－大型专用机械设备购置费－固定资产投资方向调节税－建设期贷款利息]";

// The twelve totals a formula may name, as the variable list of 计算式 shows them.
inline constexpr const char* kFormulaTotals[12] = {
    "[01]    定额基价",         "[02]    工料机合计",
    "[03]    定额直接工程费",   "[04]    直接工程费",
    "[05]    间接费",           "[06]    定额建筑安装工程费",
    "[07]    建筑安装工程费(不包括单价乘数量)", "[08]    第一部分工程费(包括单价乘数量)",
    "[09]    人工工日总数",     "[10]    施工技术装备费",
    "[11]    计划利润",         "[12]    综合税金",
};

// The item grid's rows: the head and 29 items.
inline constexpr int kItemGridRows = 30;

// An item grid layout: the heads and widths of columns 0 to 5.
struct ItemLayout {
    const char* heads[6];
    ui::Twips widths[6];
};
// The layouts of bill rows 12 (day-work labour), 13 (materials) and 14 (machines), which each
// window heads and sizes its own way; the standard one and the provisional sums of row 9 are alike.
struct DayWorkLayouts {
    ItemLayout labour;
    ItemLayout materials;
    ItemLayout machines;
};

// The shared controls of a window (tool / tree).
struct OtherCostControls {
    core::QfroadApp& app;
    ui::TabControl& tabs;             // SSTab1
    int bracketTab;                   // 累进数: 3 / 4
    ui::OptionButton& byRules;        // Option1 按编制办法规定
    ui::OptionButton& enteredAmount;  // Option2 输入费用金额
    ui::Frame& rateFrame;             // Frame2 按费率计算
    ui::Frame& amountFrame;           // Frame3 输入金额
    ui::TextBox& rate;                // Text1
    ui::TextBox& amount;              // Text2
    ui::OptionButton& domestic;       // Option3 国内招标
    ui::OptionButton& international;  // Option4 国际招标
    ui::OptionButton& ownTable;       // 自定义: Option5 / Option7
    ui::ComboBox& listingMethod;      // Combo1
    ui::Grid& items;                  // VSFlexGrid1
    ui::ListBox& references;          // List1, the reference list of 参考
    ui::CommandButton& up;            // 上移: Command3 / Command4
    ui::CommandButton& down;          // 下移: Command4 / Command5
    ui::Grid& brackets;               // VSFlexGrid2
    ui::TextBox& formula;             // Text4 / Text7
};

class OtherCostOptions {
public:
    explicit OtherCostOptions(const OtherCostControls& controls) : c_(controls) {}

    // The row of the current RowId (the one the window shows) has the tender range of its own.
    bool ManagementRow() const;
    bool SupervisionRow() const;

    // ---- The 按办法 tab: the option handlers, each trapped silently, and their selection by
    // code (the value set, which fires the handler when it was off, then the handler again).
    void ByRulesClicked();        // the rate frame shown, the rate locked on the management-fee row
    void EnteredAmountClicked();  // the amount frame shown
    void DomesticClicked();       // the domestic key or 1.6; the bracket tab disabled
    void InternationalClicked();  // the international key or 3.5; the bracket tab disabled
    void OwnTableClicked();       // 888 on the management-fee row; the bracket tab enabled and shown
    void SelectByRules();
    void SelectDomestic();
    void SelectInternational();
    void SelectOwnTable();

    // ---- A stored record shown. Method 1: 按编制办法规定 and 国内招标 chosen, `rateText` in the
    // rate box, tab 0. The tender range of its key on the management-fee row (1.67, 0.55, 888 with
    // the project's own table shown on the bracket tab) and on the supervision row (1.6, 3.5).
    void ShowByRules(const std::string& rateText);
    void ShowTender(FeeRowRole role, double key);
    // Method 3: the stored items in rows 1 on, tab 1.
    void ShowItems(const std::string& record);

    // ---- The item grid: 30 rows and 6 columns with a fixed row and column, the layout of bill
    // row `billRowId` (9 and 12 to 14; any other, 0 for none, the standard one), every fixed cell
    // centred and of the others every column (the tree window) or columns 0 and 2 (the tool
    // window); then the running numbers.
    void LayOutItems(const DayWorkLayouts& dayWork, double billRowId, bool centreEveryColumn);
    // An empty row inserted at (the current row removed from) an item row; the grid keeps its rows,
    // numbered again. Trapped by the caller.
    void InsertItemRow();
    void RemoveItemRow();
    void MoveItemUp();    // trapped: "在上移一行时出错，请再试试。"
    void MoveItemDown();  // trapped: "在下移一行时出错，请再试试。"
    void ItemGridClicked();  // the moves enabled, the reference list hidden
    // 参考: a shown list is hidden (false); a hidden one shown and emptied (true), for the caller
    // to fill.
    bool ToggleReferences();
    // In a bill, the day-work names of row 12, 13 or 14 or the provisional sums of row 9. Trapped
    // by the caller, as the toggle is.
    void ListReferences(double rowId);

    // The bracket grid editable at its current cell or not.
    void BracketCellChanged(CostWindow window);

    // What both windows' panels hold, as the saves read it.
    void ReadPanels(OtherCostPanels& panels) const;

private:
    OtherCostControls c_;

    void Select(ui::OptionButton& option, void (OtherCostOptions::*clicked)());
};

// The designer's frames both windows place alike: 输入金额 with its label and amount box, and
// 招标范围 with its three options.
void PlaceAmountFrame(ui::Frame& frame, ui::Label& label, ui::TextBox& box, ui::Rect at);
void PlaceTenderFrame(ui::Frame& frame, ui::OptionButton& domestic, ui::OptionButton& international,
                      ui::OptionButton& ownTable, ui::Rect at);

}  // namespace fees

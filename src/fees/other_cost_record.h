// fees/other_cost_record.h — the other-cost setting of a fee row: the record text kept in the row's
// NormDataRecord (column 23) by method and row role, marked by AdjustState "8" or "9" and the note
// "已设置", and the save and clear of the two windows that edit it. The windows hand a snapshot of
// their panels to these routines; the window kind chooses the variant. No Qt, no controls.
//
//   method  row                    record
//   1       any fee row            1,<rate box>
//   1       management-fee row     1,1.67    0.14 | 1,0.55    0.06 | 1,888   (the tender range)
//   1       price-rise reserve     1,<i>,<n>
//   1       reserve fee            1,<rate>,<basis 3 for 施工图预算加包干3%, else 1>
//   2       any                    2,<amount box>
//   3       any                    3,<5 fields per item>...,合计,,<total, " 7" / "-3">
//   6       any                    6,<formula>
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class QfroadApp;
}

namespace fees {

enum class OtherCostMethod : int { ByRules = 1, EnteredAmount = 2, ItemList = 3, FeeFormula = 6 };

// The fee rows with rules of their own, by project kind (kind 6 has its own RowIds; a bill none).
enum class FeeRowRole { Ordinary, ManagementFeeRow, SupervisionRow, PriceRiseReserveRow, ReserveFeeRow };
FeeRowRole RoleOf(std::int16_t projectKind, double rowId);
std::int16_t PriceRiseReserveRowId(std::int16_t projectKind);  // 28, kind 6 23
std::int16_t ReserveFeeRowId(std::int16_t projectKind);        // 29, kind 6 24

inline constexpr std::string_view kSetNote = "已设置";
inline constexpr std::string_view kLumpSumListing = "施工图预算加包干3%";
inline constexpr std::string_view kItemTotalMark = "合计";

// The five stored columns of one item row (item grid columns 1 to 5).
using ItemFields = std::array<std::string, 5>;

// The item-list record of the rows up to the first one without a name: "3", each row's five
// fields, then "合计", an empty field and the total with one blank before it when not negative.
// The bare "3" when no row has a name. `total` receives the sum of the fifth fields.
std::string ItemListRecord(const std::vector<ItemFields>& items, double& total);

// The rows of a stored item list (fields 2 onward in fives, up to "合计" or the end of the 199
// fields the splitter keeps), at most `maxRows`.
std::vector<ItemFields> ItemsOfRecord(std::string_view record, int maxRows);

// The bracket grid as a save reads it: the head of column 2 and rows 1 to 12, columns 1, 3, 4.
struct BracketGridRows {
    std::string name;
    std::vector<std::array<std::string, 3>> rows;  // lower, upper, rate
};

enum class CostWindow { Tool, Tree };

// What the panels of either window hold when 确定 (tool) or 保存 (tree) is pressed. Fields a window
// does not have stay empty.
struct OtherCostPanels {
    int tab = 0;                  // current tab of SSTab1
    bool byRules = false;         // Option1 按编制办法规定
    bool enteredAmount = false;   // Option2 输入费用金额
    std::string rate;             // Text1
    std::string amount;           // Text2
    std::string years;            // tool window Text3: n of the price-rise reserve
    std::string listingMethod;    // text of Combo1
    bool userBrackets = false;    // 自定义: Option5 (tool), Option7 (tree)
    BracketGridRows brackets;
    std::vector<ItemFields> items;  // item grid rows 1 to the last
    std::string formula;            // Text4 (tool), Text7 (tree)
    // The tree window's reserve tab 2.
    bool reserveByRules = false;  // Option6
    bool reserveEntered = false;  // Option5 自定义
    std::string reserveGrowth;    // Text5, i
    std::string reserveYears;     // Text6, n
    std::string reserveRate;      // Text3
    std::string reserveAmount;    // Text4
};

// The sheet row that carries `rowId` (the first from row 1 on), 0 when none does.
int SheetRowOfId(core::QfroadApp& app, double rowId);

// The tool window's save into the row with `rowId`: writes record, state, amount and note, the
// bracket table on the management-fee row, marks the project modified and makes the row current.
// Nothing when no row carries the id. Returns the row written, 0 when none.
int SaveToolWindow(core::QfroadApp& app, double rowId, const OtherCostPanels& panels);
// The tool window's clear: record, state, both amounts, unit price and note emptied.
int ClearToolWindow(core::QfroadApp& app, double rowId);

// Whether the tree window's save and clear refuse the node id (headings and totals).
bool TreeRefusesNode(std::int16_t projectKind, double id);
// The tree window's save for the node id; the caller has recomputed the current item row and
// ticks the node unless refused. Returns the row written, 0 when refused or no row has the id.
int SaveTreeWindow(core::QfroadApp& app, double id, const OtherCostPanels& panels);
// The tree window's clear after its question was answered Yes.
int ClearTreeWindow(core::QfroadApp& app, double id);

// The bracket step of both saves on the management-fee row: without 自定义 the name is emptied and
// the slots kept; with it slots 1 to 15 become 0, the name the trimmed head, and the rows are copied
// until the first row after row 1 whose lower bound reads 0.
void SaveBracketTable(core::QfroadApp& app, const OtherCostPanels& panels);

}  // namespace fees

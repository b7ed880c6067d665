// sheet/unit_price_rows.h — rows priced as unit price × quantity (AdjustState "DJ", shown as
// "单价乘数量"): the check through which the toolbar and the task pane offer the current row to the
// dialog frmdjcsl, the records the calculation reads back, and the dialog's two writes, commit
// ("确定") and clear ("清除").
//
//   column 21  UnitPriceFees   "1,e,p,t,P": fees chosen (1/0 each) and the price before fees
//   column 22  AmountFormula   the amount as a formula over the project totals and sheet cells
//   column 23  UnitPriceItems  nine items of five fields (name, unit, quantity, price, amount)
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace core {
class QfroadApp;
}

namespace sheet {

inline constexpr int kUnitPriceItemCount = 9;
using UnitPriceItem = std::array<std::string, 5>;  // name, unit, quantity, unit price, amount
using UnitPriceItemList = std::array<UnitPriceItem, kUnitPriceItemCount>;

// What the dialog hands to a commit: its boxes as typed.
struct UnitPriceEntry {
    std::string price;     // Text1, before fees
    std::string quantity;  // Text2
    std::string name;      // Text4
    std::string unit;      // Combo1's text
    bool equipment = false, profit = false, tax = false;  // Check1..Check3
    UnitPriceItemList items;                              // VSFlexGrid1 rows 1..9, columns 1..5
    std::string formula;                                  // Text8
    bool formulaTabShowing = false;                       // SSTab1 on tab 2 ("计算式")
};

// The records, as the commit writes them.
std::string UnitPriceFeesText(bool equipment, bool profit, bool tax, double price);
std::string UnitPriceItemsText(const UnitPriceItemList& items);
// Trimmed, with "（" and "）" made ASCII.
std::string AmountFormulaText(std::string_view formula);

// How the check of the current row ends: the dialog opens, a message refused it, or it stopped
// without a word (reserved rows, the last row, an insurance row over another 节).
enum class UnitPriceCheck { Open, Refused, Silent };

// The check of sheet row `row` (its messages shown when `showMessages`).
UnitPriceCheck CheckUnitPriceRow(core::QfroadApp& app, int row, bool showMessages);

// 乘单价 / 数量乘单价: the current row checked, then the dialog shown modeless.
void gljslcdj(core::QfroadApp& app);

// The dialog's writes on `targetRow`; false when nothing was written (the row is not one a
// unit price may be set on, a price or quantity that is no number, or a failure). Every cell is
// built first and then written together, so a refusal or failure leaves the row as it was.
// Neither calculates: the next calculation prices the row.
bool CommitUnitPriceRow(core::QfroadApp& app, int targetRow, const UnitPriceEntry& entry);
bool ClearUnitPriceRow(core::QfroadApp& app, int targetRow, std::string_view quantity);

// The amount box's rule: price × quantity rounded to 0.01, as the sheet writes numbers.
std::string UnitPriceAmountText(std::string_view price, std::string_view quantity);

}  // namespace sheet

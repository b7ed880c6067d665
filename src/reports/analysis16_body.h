// reports/analysis16_body.h — what the item builder of 附16 hands its bodies: the grid with the head
// row and the item row written, the item's sums and resources, and the number forms its cells take.
// No Qt.
//
//   per unit   a sum ÷ the item's quantity (1 for none), half up to 2 decimals, written 0.25
//   quantity   the same to 3 decimals
//   rate       the short form and " %": 3 %, .5 %
//   amount     quantity × rounded unit price, or the rounded installation cost when that is 0
#pragma once

#include <string>

namespace core {
class ModPubVar;
}
namespace ui {
class Grid;
}

namespace reports {

class frmdywj;
struct ItemCosts;
class ItemQuantities;

double Round16(double x, int decimals);

class Analysis16Body {
public:
    explicit Analysis16Body(frmdywj& window);

    // Cell (row, col) of the report grid: written, its text, its number.
    void Put(int row, int col, const std::string& text);
    const std::string& Text(int row, int col) const;
    double V(int row, int col) const;
    void SetRows(int rows);

    std::string PerUnit(double sum) const;
    static std::string RateText(double percent);
    // The item's amount in cell (1, 5) again, from its quantity and its rounded unit price.
    void RewriteAmount();
    // The resource's name, quantity, unit, budget price and amount per unit of the item in row
    // `row`, columns 1 to 5 (column 0 is the body's).
    void WriteResource(int row, int code);
    // 人工费 of the item: per unit when the item uses resource 1, else empty.
    std::string LabourAmount() const;
    // The item's price for the closing line: the unit price when the item has a quantity, else
    // the amount.
    const std::string& ItemPrice() const;
    // The indirect cost with the difference between the amount shown and the summed installation
    // cost, per unit; empty when that is 0.
    std::string AdjustedIndirect() const;

    frmdywj& window;
    core::ModPubVar& state;
    ui::Grid& grid;
    const ItemCosts& sums;
    const ItemQuantities& quantities;
    double q;  // the item's quantity, 1 for none
    bool itemRates;  // "计算直接间接费费率" ticked
};

}  // namespace reports

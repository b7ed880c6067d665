// 附16's default body (variant 0) and the 湖北 body (variant 2): per unit of the item, the base
// price, the direct cost with its three groups of resources, and the nine fee lines at the foot of
// a 34 + 32k-row grid. The 湖北 body shows the resource codes and the amount as quantity × price.
#include <cmath>
#include <string>

#include "base/number.h"
#include "core/mod_pub_var.h"
#include "reports/analysis16_body.h"
#include "reports/frmdywj.h"
#include "reports/item_analyses.h"
#include "reports/item_totals.h"

namespace reports {

namespace {

// Lays out the priced item as a vertical list for two variants that share one class and differ in
// a flag. Write works down from row 2 with a running row r, growing the grid as resource lines
// appear, then fixes the row count and fills the fee block measured from the foot. The fee block
// reads back cells written earlier, so the order inside Write and Fees matters.
constexpr int kFeeLines = 9;

class DefaultBody : public Analysis16Body {
public:
    DefaultBody(frmdywj& w, bool codes) : Analysis16Body(w), codes_(codes) {}

    void Write() {
        SetRows(20);
        if (codes_) RewriteAmount();
        Group(2, "1", "定额基价", PerUnit(sums.ItemNormDirectCost));
        Group(3, "2", "直接费", PerUnit(sums.ItemDirectCost));
        Group(4, "⑴", "人工费", LabourAmount());
        int r = 5;
        r = Resources(r, 1, 9);
        Group(r++, "⑵", "材料费", PerUnit(sums.ItemMaterialCost));
        SetRows(r + 3);
        r = Resources(r, 10, 399);
        Group(r++, "⑶", "机械使用费", PerUnit(sums.ItemMachineCost));
        SetRows(r + 3);
        r = Resources(r, 400, 998);
        // The nine fee rows must start at or below r. With r = 25 they just fit into 34 rows,
        // starting at 25; r = 26 gives 66 rows and a start at 57, which serves up to r = 57, and r
        // = 58 gives 98.
        SetRows(r <= 25 ? 34 : 32 * (static_cast<int>(std::floor((r - 26) / 32.0)) + 2) + 2);
        Fees(grid.Rows() - kFeeLines);
    }

private:
    void Group(int row, const char* number, const char* name, const std::string& amount) {
        Put(row, 0, number);
        Put(row, 1, name);
        Put(row, 3, "元");
        Put(row, 5, amount);
    }

    int Resources(int r, int first, int last) {
        for (int code = first; code <= last; ++code) {
            if (quantities(code) == 0) continue;
            Put(r, 0, codes_ ? base::ShortNumber(state.catalogue.ResourceDefined(code)) : std::string());
            WriteResource(r, code);
            ++r;
            // Keeps rows ready past r for the next resource and for the group line that follows
            // the loop.
            SetRows(r + 3);
        }
        return r;
    }

    void Fees(int b) {
        const core::FeeRates& rates = state.rates;
        const struct {
            const char* number;
            const char* name;
            std::string rate;
            std::string amount;
        } fees[kFeeLines] = {
            {"3", "其他直接费", {}, PerUnit(sums.ItemOtherDirectCost)},
            {"4", "现场经费", {}, PerUnit(sums.ItemSiteCost)},
            {"5", "定额直接工程费", {}, PerUnit(sums.ItemNormDirectWorksCost)},
            {"6", "直接工程费", {}, PerUnit(sums.ItemDirectWorksCost)},
            {"7", "间接费", {}, {}},
            {"8", "技术装备费", RateText(rates.EquipmentRate), PerUnit(sums.ItemEquipmentCost)},
            {"9", "计划利润", RateText(rates.PlannedProfitRate), PerUnit(sums.ItemPlannedProfit)},
            {"10", "税金", RateText(rates.CompositeTaxRate), PerUnit(sums.ItemTaxAmount)},
            {"11", "合计", {}, ItemPrice()},
        };
        for (int i = 0; i < kFeeLines; ++i) {
            Put(b + i, 0, fees[i].number);
            Put(b + i, 1, fees[i].name);
            Put(b + i, 3, "元");
            Put(b + i, 4, fees[i].rate);
            Put(b + i, 5, fees[i].amount);
        }
        Put(b + 4, 5, AdjustedIndirect());
        Rates(b);
    }

    // The item's own rates of 其他直接费, 现场经费 and 间接费, when asked for.
    void Rates(int b) {
        Put(b, 4, "");
        Put(b + 1, 4, "");
        Put(b + 4, 4, "");
        if (!itemRates) return;
        if (sums.ItemNormDirectCost != 0) {
            Put(b, 4, RateText(Round16(sums.ItemOtherDirectCost / sums.ItemNormDirectCost * 100, 3)));
            Put(b + 1, 4, RateText(Round16(sums.ItemSiteCost / sums.ItemNormDirectCost * 100, 3)));
        }
        // The amount shown is per unit, so the base is divided by q as well: 12.5 shown against a
        // sum of 1000 with q = 10 gives 12.5 / 100 × 100, written 12.5 %.
        if (sums.ItemNormDirectWorksCost != 0)
            Put(b + 4, 4, RateText(Round16(V(b + 4, 5) / (sums.ItemNormDirectWorksCost / q) * 100, 3)));
    }

    bool codes_;
};

}  // namespace

void Xd43bgmr(frmdywj& window) { DefaultBody(window, false).Write(); }

void Xd43bgbt2(frmdywj& window) { DefaultBody(window, true).Write(); }

}  // namespace reports

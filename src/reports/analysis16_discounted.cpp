// 附16's body of variant 3: per unit of the item, 一 工料机费 with its resources, then at the foot of
// a 34 + 32k-row grid 二 定额基价 and the fee block 三 费用 with its bases (基数), its rates, the
// bid's 下浮比例 taken off the unit price and the adjusted total.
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

using base::ZeroPointNumber;

constexpr int kFeeRows = 15;

class DiscountedBody : public Analysis16Body {
public:
    explicit DiscountedBody(frmdywj& w) : Analysis16Body(w) {}

    void Write() {
        Put(0, 0, "代号");
        Put(0, 5, "合价(元)");
        SetRows(20);
        RewriteAmount();
        Put(2, 0, "一");
        Put(2, 1, "工料机费");
        Put(2, 3, "");
        Put(2, 5, PerUnit(sums.ItemDirectCost));
        Put(3, 1, "1.  人工费");
        Put(3, 5, LabourAmount());
        int r = Resources(4, 1, 9);
        Subtotal(r++, "2.  材料费", "", PerUnit(sums.ItemMaterialCost));
        r = Resources(r, 10, 399);
        Subtotal(r++, "3.  机械费", "元", PerUnit(sums.ItemMachineCost));
        r = Resources(r, 400, 998);
        SetRows(r <= 19 ? 34 : 2 + 32 * (static_cast<int>(std::floor((r - 20) / 32.0)) + 2));
        Fees(grid.Rows() - kFeeRows);
    }

private:
    void Subtotal(int row, const char* name, const char* unit, const std::string& amount) {
        Put(row, 0, "");
        Put(row, 1, name);
        Put(row, 3, unit);
        Put(row, 5, amount);
    }

    int Resources(int r, int first, int last) {
        for (int code = first; code <= last; ++code) {
            if (quantities(code) == 0) continue;
            Put(r, 0, base::ShortNumber(state.catalogue.ResourceDefined(code)));
            WriteResource(r, code);
            ++r;
            SetRows(r + 3);
        }
        return r;
    }

    // A fee line: its number, label, base (empty: not written), "元" and amount.
    void Line(int row, const char* number, const char* name, const std::string& amount) {
        Put(row, 0, number);
        Put(row, 1, name);
        Put(row, 3, "元");
        Put(row, 5, amount);
    }
    void Base(int row, double base) { Put(row, 2, ZeroPointNumber(base)); }

    // A rate of the item's own, percent to 3 decimals, when asked for and its base is not 0.
    void ItemRate(int row, double part, double base) {
        if (base != 0) Put(row, 4, RateText(std::floor(part / base * 100 * 1000 + 0.5) / 1000));
    }

    void Fees(int f) {
        const core::FeeRates& rates = state.rates;
        Line(f, "二", "定额基价", PerUnit(sums.ItemNormDirectCost));
        Put(f + 1, 0, "三");
        Put(f + 1, 1, "费用");
        Put(f + 1, 2, "基数");
        Put(f + 1, 3, "单位");
        Put(f + 1, 4, "费率");
        Put(f + 1, 5, "合计");
        Line(f + 2, "1", "定额直接费", PerUnit(sums.ItemNormDirectCost));
        Line(f + 3, "2", "直接费(工料机合计)", PerUnit(sums.ItemDirectCost));
        Line(f + 4, "3", "其他直接费", PerUnit(sums.ItemOtherDirectCost));
        Base(f + 4, V(f + 2, 5));
        Line(f + 5, "4", "现场管理费", PerUnit(sums.ItemSiteCost));
        Base(f + 5, V(f + 2, 5));
        Line(f + 6, "5", "定额直接工程费", PerUnit(sums.ItemNormDirectWorksCost));
        Line(f + 7, "6", "直接工程费", PerUnit(sums.ItemDirectWorksCost));
        Line(f + 8, "7", "间接费合计", AdjustedIndirect());
        Base(f + 8, V(f + 6, 5));
        Line(f + 9, "8", "技术装备费", PerUnit(sums.ItemEquipmentCost));
        Base(f + 9, V(f + 6, 5) + V(f + 8, 5));
        Put(f + 9, 4, RateText(rates.EquipmentRate));
        Line(f + 10, "9", "计划利润", PerUnit(sums.ItemPlannedProfit));
        Base(f + 10, V(f + 6, 5) + V(f + 8, 5));
        Put(f + 10, 4, RateText(rates.PlannedProfitRate));
        Line(f + 11, "10", "税金", PerUnit(sums.ItemTaxAmount));
        Base(f + 11, V(f + 7, 5) + V(f + 8, 5) + V(f + 10, 5));
        Put(f + 11, 4, RateText(rates.CompositeTaxRate));
        Line(f + 12, "11", "建安工程费用", ItemPrice());
        // 下浮比例: the bid's rate off the unit price, to the cent, halves up.
        Put(f + 13, 0, "12");
        Put(f + 13, 1, "下浮比例");
        Put(f + 13, 2, Text(f + 12, 5));
        Put(f + 13, 3, "元");
        Put(f + 13, 4, RateText(window.BidDiscountRate));
        const double p = V(1, 4);
        Put(f + 13, 5, p * window.BidDiscountRate != 0
                           ? ZeroPointNumber(std::floor(p * window.BidDiscountRate + 0.5) / 100)
                           : std::string());
        Line(f + 14, "13", "调整后建安费合计",
             ZeroPointNumber((V(1, 2) != 0 ? V(1, 4) : V(1, 5)) - V(f + 13, 5)));
        Put(f + 4, 4, "");
        Put(f + 5, 4, "");
        Put(f + 8, 4, "");
        if (!itemRates) return;
        ItemRate(f + 4, sums.ItemOtherDirectCost, sums.ItemNormDirectCost);
        ItemRate(f + 5, sums.ItemSiteCost, sums.ItemNormDirectCost);
        if (sums.ItemNormDirectWorksCost != 0)
            Put(f + 8, 4, RateText(std::floor(V(f + 8, 5) / (sums.ItemNormDirectWorksCost / q) * 100 * 1000 + 0.5) / 1000));
    }
};

}  // namespace

void Xd43bgbt3(frmdywj& window) { DiscountedBody(window).Write(); }

}  // namespace reports

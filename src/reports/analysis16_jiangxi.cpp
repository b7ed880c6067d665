// 附16's 江西 forms (variant 1, three entries told apart by the whole text of the variant box):
// per unit of the item, the base price, the labour, material and machine lines under their captions,
// and the fee block 三 费用 at the foot of a 34 + 32k-row grid. 格式3 words line 10 apart; 格式4
// has its own captions, puts the rates of lines 8 to 10 into their labels and ends after line 11.
#include <cmath>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "reports/analysis16_body.h"
#include "reports/frmdywj.h"
#include "reports/item_analyses.h"
#include "reports/item_totals.h"

namespace reports {

namespace {

// Writes three closely related layouts through one class, with two flags taken from the variant
// box choosing captions, labels and the length of the fee block. Write runs from the item's amount
// down through the resource groups with a running row r, then sizes the grid and hands the first
// fee row to Fees. Fees ends with Rates, which takes one of its figures from a cell Fees has just
// filled.
constexpr const char* kForm3 = "1   江西单价分析表格式3";
constexpr const char* kForm4 = "1   江西单价分析表格式4";

class JiangxiBody : public Analysis16Body {
public:
    // Any text that matches neither constant leaves both flags false and gives the plain form.
    explicit JiangxiBody(frmdywj& w)
        : Analysis16Body(w),
          form4_(base::text::Trim(w.Combo15.Text()) == kForm4),
          form3_(w.Combo15.Text() == kForm3) {}

    void Write() {
        Put(0, 0, "代号");
        Put(0, 5, "合价(元)");
        // Has to come before Fees, because AdjustedIndirect sets the amount shown here against the
        // summed cost. A cost of 1000 for quantity 3 has the unit price 333.33, so the cell
        // becomes 999.99 and the indirect cost gives up 0.01 before it is divided.
        RewriteAmount();
        SetRows(20);
        Caption(2, "一", "定额基价", "", PerUnit(sums.ItemNormDirectCost));
        Caption(3, "二", "工料机费", "", PerUnit(sums.ItemDirectCost));
        Caption(4, "", form4_ ? "1、人工费" : "1.  人工费", "", LabourAmount());
        int r = Resources(5, 1, 9);
        Caption(r++, "", form4_ ? "2、材料费" : "2.  材料费", "元", PerUnit(sums.ItemMaterialCost));
        r = Resources(r, 10, 399);
        Caption(r++, "", form4_ ? "3、机械费" : "3.  机械使用费", "元", PerUnit(sums.ItemMachineCost));
        r = Resources(r, 400, 998);
        if (form4_) {
            // This form has twelve fee rows, f to f + 11, so r = 22 is the last that fits into 34
            // rows. From r = 23 the grid has 66 rows and the block starts at 54, which is enough
            // up to r = 54.
            SetRows(r <= 22 ? 34 : 2 + 32 * (static_cast<int>(std::floor((r - 23) / 32.0)) + 2));
            Fees(grid.Rows() - 12);
        } else {
            // Two more fee rows than in the other branch move the limit up to r = 20. Changing the
            // number of lines in Fees means changing this limit and the 14 below together.
            SetRows(r <= 20 ? 34 : 2 + 32 * (static_cast<int>(std::floor((r - 21) / 32.0)) + 2));
            Fees(grid.Rows() - 14);
        }
    }

private:
    void Caption(int row, const char* code, const char* name, const char* unit, const std::string& amount) {
        Put(row, 0, code);
        Put(row, 1, name);
        Put(row, 3, unit);
        Put(row, 5, amount);
    }

    // Writes one line for each code from first to last that the item uses and returns the next
    // free row, which the caller gives to the following caption. When no code is used, r comes
    // back unchanged.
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

    void Line(int row, const char* number, const std::string& name, const std::string& amount) {
        Put(row, 0, number);
        Put(row, 1, name);
        Put(row, 3, "元");
        Put(row, 5, amount);
    }

    void Fees(int f) {
        const core::FeeRates& rates = state.rates;
        Put(f, 0, "三");
        Put(f, 1, "费用");
        Line(f + 1, "1", "定额直接费(基价)", PerUnit(sums.ItemNormDirectCost));
        Line(f + 2, "2", "直接费(工料机合计)", PerUnit(sums.ItemDirectCost));
        Line(f + 3, "3", "其他直接费", PerUnit(sums.ItemOtherDirectCost));
        Line(f + 4, "4", "现场管理费", PerUnit(sums.ItemSiteCost));
        Line(f + 5, "5", "定额直接工程费", PerUnit(sums.ItemNormDirectWorksCost));
        Line(f + 6, "6", "直接工程费", PerUnit(sums.ItemDirectWorksCost));
        Line(f + 7, "7", "间接费合计", AdjustedIndirect());
        const std::string equipment = RateText(rates.EquipmentRate);
        const std::string profit = RateText(rates.PlannedProfitRate);
        const std::string tax = RateText(rates.CompositeTaxRate);
        if (form4_) {
            Line(f + 8, "8", "技术装备费(5+7)×" + equipment, PerUnit(sums.ItemEquipmentCost));
            Line(f + 9, "9", "计划利润(5+7)×" + profit, PerUnit(sums.ItemPlannedProfit));
            Line(f + 10, "10", "税金(6+7+9)×" + tax, PerUnit(sums.ItemTaxAmount));
            // The labels already carry the percentages, so the rate column stays empty here.
            for (int row = f + 8; row <= f + 10; ++row) Put(row, 4, "");
        } else {
            Line(f + 8, "8", "技术装备费(5+7)×_%", PerUnit(sums.ItemEquipmentCost));
            Line(f + 9, "9", "计划利润(5+7)×_%", PerUnit(sums.ItemPlannedProfit));
            Line(f + 10, "10", form3_ ? "税金(6+7+8+...)×_%" : "税金(6+7+9)×_%", PerUnit(sums.ItemTaxAmount));
            Put(f + 8, 4, equipment);
            Put(f + 9, 4, profit);
            Put(f + 10, 4, tax);
        }
        const std::string price = ItemPrice();
        Line(f + 11, "11", "建安工程费用(6+7+8+9+10)", price);
        if (!form4_) {
            Line(f + 12, "12", "调整费用", "0.00");
            Line(f + 13, "13", "调整后建安工程费用(11+12)", price);
        }
        Rates(f);
    }

    // The item's own rates of lines 3, 4 and 7, when asked for; line 7's of its amount as shown.
    void Rates(int f) {
        Put(f + 3, 4, "");
        Put(f + 4, 4, "");
        Put(f + 7, 4, "");
        if (!itemRates) return;
        if (sums.ItemNormDirectCost != 0) {
            Put(f + 3, 4, RateText(Round16(100 * sums.ItemOtherDirectCost / sums.ItemNormDirectCost, 3)));
            Put(f + 4, 4, RateText(Round16(100 * sums.ItemSiteCost / sums.ItemNormDirectCost, 3)));
        }
        if (sums.ItemNormDirectWorksCost != 0)
            Put(f + 7, 4, RateText(Round16(100 * V(f + 7, 5) / (sums.ItemNormDirectWorksCost / q), 3)));
    }

    bool form4_;
    bool form3_;
};

}  // namespace

void Xd43bgbt1(frmdywj& window) { JiangxiBody(window).Write(); }

}  // namespace reports

// 附16's municipal bodies (variants 4 to 7): 一、直接费 with 人工费, 材料费 and 机械费 and one line per
// resource, per unit of the item, then five fee rows right below, each with its formula in words
// over columns 2 to 4. The four differ in the note of row 2, the label of a resource line and the
// wording of the formulas.
#include <cmath>
#include <string>

#include "base/number.h"
#include "core/mod_pub_var.h"
#include "reports/analysis16_body.h"
#include "reports/frmdywj.h"
#include "reports/item_analyses.h"
#include "reports/item_totals.h"
#include "ui/grid.h"

namespace reports {

namespace {

using base::ShortNumber;

constexpr int kFeeRows = 5;

// The letters of 市政3 from a: a to z, then on as aa, ab, … so that a label stays a letter.
std::string LetterLabel(int k) {
    std::string label;
    for (; k > 0; k = (k - 1) / 26) label.insert(label.begin(), static_cast<char>('a' + (k - 1) % 26));
    return label;
}

class MunicipalBody : public Analysis16Body {
public:
    explicit MunicipalBody(frmdywj& w) : Analysis16Body(w), v_(w.TableVariant()) {}

    void Write() {
        Put(0, 4, "单价（元）");
        Put(0, 5, "合价（元）");
        SetRows(20);
        Put(2, 0, "一、");
        Put(2, 1, "直接费");
        Put(2, 3, "");
        if (v_ == 4) Put(2, 6, "(1～3)");
        if (v_ == 6) Put(2, 6, "(1+2+3)");
        Put(3, 0, "");
        Put(3, 1, "其中");
        Put(3, 3, "");
        Subtotal(4, "1", "人工费", "", LabourAmount());
        int r = Resources(5, 1, 1, 9);
        Subtotal(r++, "2", "材料费", "", PerUnit(sums.ItemMaterialCost));
        r = Resources(r, 2, 10, 399);
        Subtotal(r++, "3", "机械费", "元", PerUnit(sums.ItemMachineCost));
        r = Resources(r, 3, 400, 998);
        SetRows(r + kFeeRows);
        Fees(r);
    }

private:
    bool Brackets() const { return v_ == 6 || v_ == 7; }

    void Subtotal(int row, const char* number, const char* name, const char* unit, const std::string& amount) {
        Put(row, 0, number);
        Put(row, 1, name);
        Put(row, 3, unit);
        Put(row, 5, amount);
    }

    std::string Label(int group, int k, int code) const {
        switch (v_) {
            case 5: return std::to_string(group) + "." + std::to_string(k);
            case 6: return LetterLabel(k);
            case 7: return "(" + ShortNumber(state.catalogue.ResourceDefined(code)) + ")";
            default: return {};
        }
    }

    int Resources(int r, int group, int first, int last) {
        int k = 1;
        for (int code = first; code <= last; ++code) {
            if (quantities(code) == 0) continue;
            Put(r, 0, Label(group, k, code));
            WriteResource(r, code);
            ++k;
            ++r;
            SetRows(r + 3);
        }
        return r;
    }

    // The formula of a fee row: the parts it adds and its rate in the wording of the variant.
    std::string Formula(const char* parts, double percent) const {
        return Brackets() ? std::string("[") + parts + "]×(" + ShortNumber(percent) + "%)"
                          : std::string("(") + parts + ")*" + ShortNumber(percent) + "%";
    }

    void Fee(int row, const char* number, const char* name, const std::string& formula, const std::string& amount) {
        Put(row, 0, number);
        Put(row, 1, name);
        Put(row, 3, "");
        for (int col = 2; col <= 4; ++col) Put(row, col, formula);
        Put(row, 5, amount);
    }

    void Fees(int f) {
        for (int row = f; row < f + kFeeRows; ++row) grid.SetMergeRow(row, true);
        // The formula shows as one cell over columns 2 to 4; nothing else of these rows is equal.
        grid.SetMergeCells(ui::MergeMode::Free);
        const core::FeeRates& rates = state.rates;
        const double management =
            sums.ItemSiteCost + sums.ItemOtherDirectCost + sums.ItemIndirectCost + sums.ItemEquipmentCost;
        const double p =
            sums.ItemDirectCost != 0 ? std::floor(management / sums.ItemDirectCost * 10000 + 0.5) / 100 : 0;
        Fee(f, "二、", "综合管理费", Formula("一", p), PerUnit(management));
        Fee(f + 1, "三、", "利润", Formula("一+二", rates.PlannedProfitRate), PerUnit(sums.ItemPlannedProfit));
        Put(f + 2, 0, "四、");
        Put(f + 2, 1, "其他费用");
        Put(f + 2, 3, "");
        Put(f + 2, 4, "");
        Put(f + 2, 5, "");
        Fee(f + 3, "五、", "税金", Formula("一+二+三+四", rates.CompositeTaxRate), PerUnit(sums.ItemTaxAmount));
        std::string total = ItemPrice();
        if (itemRates) total = Text(1, 5);
        Fee(f + 4, "六、", "合计", Brackets() ? "[一+二+三+四+五]" : "一+二+三+四+五", total);
    }

    int v_;
};

}  // namespace

void Xd43bgbt4(frmdywj& window) { MunicipalBody(window).Write(); }

}  // namespace reports

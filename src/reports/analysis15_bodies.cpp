// 附15's numbered bodies: the item's cost as a decimal-numbered breakdown, in Chinese (variants 1
// and 3, padded to a whole number of printed sheets with the closing block at the foot) or in
// English (variant 2, the block right below the lines).
#include <cmath>
#include <string>

#include "base/number.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "reports/analysis15_sheet.h"
#include "reports/frmdywj.h"
#include "reports/item_analyses.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace reports {

namespace {

using base::LenientNumber;
using base::ShortNumber;

// The starting height only; rows are added as lines are written, and the final count is set before
// the closing block.
constexpr int kBodyRows = 20;
// This code gets no line, and the serial numbers run on without a gap.
constexpr int kSkippedMaterial = 394;
constexpr const char* kUnitMark = "__%";

// Both tables below fill this by position, and the members are all plain strings, so a text moved
// in one place and not the other still compiles and lands on the wrong line.
struct BodyTexts {
    const char* heads[7];
    const char* yuan;
    const char* directWorks;
    const char* direct;
    const char* labour;
    const char* material;
    const char* machine;
    const char* otherDirect;
    const char* site;
    const char* indirect;
    const char* equipment;
    const char* profit;
    const char* tax;
    const char* total;
    const char* quantity;
    const char* unitPrice;
    const char* unitPriceRule;
};

const BodyTexts kChinese = {
    {"序号", "条目和规格", "单位", "单价\r\n（元）", "数量", "单项小计\r\n（元）", "备注"},
    "元", "直接工程费用", "直接费用", "劳工费用", "材料费用", "机械费用", "其他直接费用", "现场经费", "间接费用",
    "施工技术装备费", "计划利润", "税", "建安费总金额", "工程量", "单价", "＝建安费总金额/工程量"};

const BodyTexts kEnglish = {
    {"No.", "Item & Speri", "Unit", "Rates\r\n（Yuan）", "Quantity", "Total Price\r\n（Yuan）", "Note"},
    "Yuan", "Direct construction cost", "Direct cost", "Labor cost", "Materiel cost", "Machine cost",
    "Other direct cost", "Spot cost", "Indirect cost", "Construction technical equipment cost", "Revenue", "Tax",
    "Total Construction Security Cost (TCSC)", "Construction Quantity (CQ)", "Unit price",
    "＝Total Construction Security Cost/Construction Quantity  TCSC/CQ"};

std::string Amount(double x) { return ShortNumber(Round15(x, 2)); }
// Without a percent sign, because the unit column of these lines holds kUnitMark. A base of 0
// gives an empty text, which the closing block does not write.
std::string Rate(double part, double base) { return base != 0 ? ShortNumber(Round15(part / base * 100, 3)) : std::string(); }

// The rows of the numbered body with the closing block at the foot (padded) or right below.
void NumberedBody(frmdywj& window, const BodyTexts& t, bool padded) {
    ui::Grid& grid = window.VSFlexGrid1;
    const ItemCosts& s = window.ItemCostSums;
    const ItemQuantities& q = window.ItemResourceQuantities;
    grid.SetRows(kBodyRows);
    for (int col = 0; col < 7; ++col) grid.SetTextMatrix(0, col, t.heads[col]);
    const auto put = [&](int row, int col, const std::string& text) {
        ReachRow15(window, row);
        grid.SetTextMatrix(row, col, text);
    };
    const auto head = [&](int row, const char* number, const char* name, double amount) {
        put(row, 0, number);
        put(row, 1, name);
        put(row, 2, t.yuan);
        put(row, 5, Amount(amount));
    };
    const auto section = [&](int& row, int first, int last, const std::string& prefix) {
        int serial = 1;
        for (int code = first; code <= last; ++code) {
            if (q(code) == 0 || code == kSkippedMaterial) continue;
            WriteResourceLine15(window, row, prefix + ShortNumber(serial), code, true, code >= 400);
            ++serial;
            ++row;
        }
    };
    head(2, "1", t.directWorks, s.ItemDirectWorksCost);
    head(3, "1.1", t.direct, s.ItemDirectCost);
    head(4, "1.1.1", t.labour, s.ItemLabourCost);
    int row = 5;
    section(row, 1, 9, "1.1.1.");
    // The step before writing leaves one empty row above the head, and the step after it moves
    // below the head. With no resources at all the heads stand in rows 4, 6 and 8, and v becomes
    // 9.
    head(++row, "1.1.2", t.material, s.ItemMaterialCost);
    ++row;
    section(row, 10, 399, "1.1.2.");
    head(++row, "1.1.3", t.machine, s.ItemMachineCost);
    ++row;
    section(row, 400, 998, "1.1.3.");
    const int v = row;
    int count = v + 10;
    // The block takes the last nine rows and must start at v or below. At v = 25 it fills rows 25
    // to 33 of 34; at v = 26 it no longer fits, so 32 rows are added and it fills rows 57 to 65 of
    // 66. That height serves up to v = 57, and v = 58 gives 98.
    if (padded) count = v <= 25 ? 34 : 34 + 32 * ((v - 26) / 32 + 1);
    grid.SetRows(count);
    const core::FeeRates& rates = window.State().rates;
    const double quantity = LenientNumber(grid.TextMatrix(1, 4));
    const double unitPrice = LenientNumber(grid.TextMatrix(1, 3));
    // The rate goes to column 3, the sum it applies to into column 4 and the amount into column 5.
    // The amounts come from the item's sums and are not worked out again from rate and base, so a
    // changed base alters only what is shown.
    const struct {
        const char* number;
        const char* name;
        const char* unit;
        std::string rate;
        std::string base;
        std::string amount;
    } block[] = {
        {"1.2", t.otherDirect, kUnitMark, Rate(s.ItemOtherDirectCost, s.ItemNormDirectCost), Amount(s.ItemNormDirectCost),
         Amount(s.ItemOtherDirectCost)},
        {"1.3", t.site, kUnitMark, Rate(s.ItemSiteCost, s.ItemNormDirectCost), Amount(s.ItemNormDirectCost),
         Amount(s.ItemSiteCost)},
        {"2", t.indirect, kUnitMark, Rate(s.ItemIndirectCost, s.ItemNormDirectWorksCost),
         Amount(s.ItemNormDirectWorksCost), Amount(s.ItemIndirectCost)},
        {"3", t.equipment, kUnitMark, ShortNumber(rates.EquipmentRate),
         Amount(s.ItemNormDirectWorksCost + s.ItemIndirectCost), Amount(s.ItemEquipmentCost)},
        {"4", t.profit, kUnitMark, ShortNumber(rates.PlannedProfitRate),
         Amount(s.ItemNormDirectWorksCost + s.ItemIndirectCost), Amount(s.ItemPlannedProfit)},
        {"5", t.tax, kUnitMark, ShortNumber(rates.CompositeTaxRate),
         Amount(s.ItemDirectWorksCost + s.ItemIndirectCost + s.ItemPlannedProfit), Amount(s.ItemTaxAmount)},
        {"", t.total, "", {}, {}, Amount(s.ItemInstallationCost)},
        {"", t.quantity, "", {}, {}, ShortNumber(quantity)},
        {"", t.unitPrice, t.unitPriceRule, {}, {}, ShortNumber(unitPrice)},
    };
    // Unpadded, the nine lines fill rows v + 1 to v + 9, which is why count is v + 10 there.
    int r = padded ? count - 9 : v + 1;
    for (const auto& line : block) {
        put(r, 0, line.number);
        put(r, 1, line.name);
        put(r, 2, line.unit);
        if (!line.rate.empty()) put(r, 3, line.rate);
        if (!line.base.empty()) put(r, 4, line.base);
        put(r, 5, line.amount);
        ++r;
    }
}

}  // namespace

// Works on the quantities as TotalItem left them: unlike the default body, the numbered bodies do
// not add the crews and fuels of the machines.
void Xd42bgbt1(frmdywj& window) {
    ui::trapSilently(window.App().Ui(), [&] { NumberedBody(window, kChinese, true); });
}

void Xd42bgbt2(frmdywj& window) {
    ui::trapSilently(window.App().Ui(), [&] { NumberedBody(window, kEnglish, false); });
}

}  // namespace reports

// reports/item_totals.h — what the per-item unit-price analyses add up for the bill item on show:
// the fourteen cost sums of its costed norm rows and its quantity of every resource. The report
// window holds one of each, shared by every item builder (附08, 附14 to 附17): a build clears them
// once it has found its item, so they keep the last item's figures until then. No Qt.
//
//   ItemCostSums            each row-cost result of Gcjafjs summed over the item's costed rows
//   ItemResourceQuantities  by ResourceCode 1..1100: the rows' counted quantities (Subgljtj), 999 the
//                           item's base cost; every index checked
#pragma once

#include "core/mod_pub_var_array.h"

namespace core {
struct RowCostResults;
}

namespace reports {

class CountedQuantities;

// The sums, unrounded, in yuan (some builders name them ItemCostTotals). Every report that adds up
// the row-cost results over rows (08's item summary, 附07, 附12, the analysis tables, the matrix
// annexes' item sums) adds them through Add, each result into its own sum in the order of the rows.
struct ItemCosts {
    double ItemNormDirectCost = 0;       // 定额直接费 (基价)
    double ItemDirectCost = 0;           // 直接费 (工料机合计)
    double ItemLabourCost = 0;           // 人工费
    double ItemMaterialCost = 0;         // 材料费
    double ItemMachineCost = 0;          // 机械使用费
    double ItemOtherDirectCost = 0;      // 其他直接费
    double ItemSiteCost = 0;             // 现场经费
    double ItemNormDirectWorksCost = 0;  // 定额直接工程费
    double ItemDirectWorksCost = 0;      // 直接工程费
    double ItemIndirectCost = 0;         // 间接费
    double ItemEquipmentCost = 0;        // 施工技术装备费
    double ItemPlannedProfit = 0;        // 计划利润
    double ItemTaxAmount = 0;            // 综合税金
    double ItemInstallationCost = 0;     // 建筑安装工程费

    void Clear() { *this = ItemCosts{}; }
    // The results of the row Gcjafjs costed last, each into its sum.
    void Add(const core::RowCostResults& row);
};

// By ResourceCode 1 to 1100 (element 0 unused); an index outside 0..1100 is a Failure.
class ItemQuantities {
public:
    double& operator()(int code) { return quantities_(code); }
    double operator()(int code) const { return quantities_(code); }
    void Clear() { quantities_.Fill(0); }
    // A row's count added code by code (only the codes it counted can be other than 0).
    void Add(const CountedQuantities& row);

private:
    core::CheckedArray<double, 1100> quantities_{"ItemResourceQuantities"};
};

}  // namespace reports

// reports/price_lists.h — the price lists of the report window, built from the price state rather
// than the sheet: table 07 (every priced resource in two halves of 30 lines a sheet), table 09 (the
// stored material price rows), table 10 (the self-collected materials with a column pair per
// resource), table 12 (the same materials with a column per resource) and 附26 (every priced
// resource with its base price). Each builder follows the price tables' frame
// (reports/price_table_frame.h). No Qt.
//
//   07  序号 名称 单位 代号 预算金额 备注 | 序号 名称 单位 代号 预算金额 备注     line n: block
//       b = Int((n-1)/30)+1, odd blocks left, even right, row n - 30 Int(b/2)
//   09  序号 规格名称 代号 单位 原价 | 运杂费: 供应地点 运输方式 毛重系数 计算式 单位运费 |
//       原价运费合计 | 场外运输损耗 费率 金额 | 采购及保管费 费率 金额 | 预算单价       (2 head rows)
//   10  序号 定额号 名称 单位 料场价格 | 人工 定额 金额 | 现场经费 | <pairs> | 高原 | 其他  (2 head rows)
//   12  序号 规格名称 单位 | 人工 | <one column per further resource>
//   附26 代号 工料机名称 单位 基价 预算价 备注
#pragma once

#include <string>
#include <vector>

namespace reports {

class frmdywj;
class ReportTableRegistry;

// The builders (codes 7, 9, 10, 12 and 56).
void xd07bg(frmdywj& window);
void xd09bg(frmdywj& window);
void xd10bg(frmdywj& window);
void xd12bg(frmdywj& window);
void xd56bg(frmdywj& window);

// The codes that 附26's variant 1 lists: those of MainMaterials and MainMachines, ascending, each
// once; a field that is not a code of 1 to 1100 is left out.
std::vector<int> MarkedResourceCodes(const std::string& mainMaterials, const std::string& mainMachines);

// The five builders into the registry.
void RegisterPriceLists(ReportTableRegistry& registry);

}  // namespace reports

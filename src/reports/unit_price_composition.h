// reports/unit_price_composition.h — 附12, how the unit price of each bill item is made up: from its
// norm rows as processes with their shares of the unit price (variants 0, 1, 2 and 4), or from the
// cost components of the fee chain, costed afresh (variant 3). No Qt.
//
//   V 0/1  项目号 项目说明 工序(1) … 工序(5) 页号            an item as a pair of rows, name over price
//   V 2    编号 细目名称 单位 工序(1) … 工序(4) 页号          with the bill's headings, chapters shaded
//   V 3    细目号 细目名称 单位 单价 人工费 … 其它费用 备注 页号   one row an item, from 第200章 on
//   V 4    细目号 细目名称 单位 单价 工序1 … 工序N 页号       pairs of rows, from 第200章 on
//
// The last column (页号, width 0) keys the sheets: the sheet of each body row, or in variant 2 1000 ×
// the sheet on a chapter row. Sheet numbers and markers are 32-bit.
#pragma once

namespace reports {

class frmdywj;

void xd32bg(frmdywj& window);

}  // namespace reports

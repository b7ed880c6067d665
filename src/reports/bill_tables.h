// reports/bill_tables.h — the tables of a bill of quantities that the report window builds from the
// computed sheet: 附01 the bill itself, 附02 its summary, 附05 the bill in the nine columns of table
// 01 (the option handlers and the recompute after an edit: bill_edits.h). No Qt.
//
//   附01  细目号 细目名称 单位 数量 单价 合价 | 页号 判断 (hidden)
//         页号: 1000 × sheet on a chapter row, the sheet on every other row
//         判断: "2" a priced line, "8001,<rate>" the all-risk insurance, "8002" the liability one
//   附02  序号 章次 科目名称 金额       chapter lines 1 … n, then the six closing lines n+1 … n+6
//   附05  章 节 小节 细目 工程或费用名称 单位 数量 综合单价 金额   31 rows a sheet
//
// Amounts are rounded half up with the constant 0.50001, to whole yuan or, with "保留2位小数", to
// cents. Sheet numbers and the page markers of 附01 are 32-bit: a bill of more than 32 sheets
// neither fails nor wraps.
#pragma once

namespace reports {

class frmdywj;

// ---- 附01 工程量清单 ----
void xd21bg(frmdywj& window);

// ---- 附02 工程量清单汇总表 ----
void xd22bg(frmdywj& window);
// The alignment of columns 1 and 2 by the edition, on the grid as it stands (the builder's last
// step and the edition handler's).
void AlignBillSummaryEdition(frmdywj& window);

// ---- 附05 工程量清单（01表格式） ----
void xd25bg(frmdywj& window);

// ---- 附09 专项暂定金额汇总表, 附10 计日工汇总表, 附10-1 to 附10-3 (bill_sums_tables.cpp) ----
//   附09    清单编号 细目号 名称 估计金额        the items of the provisional-sum line, then "合计"
//   附10    名称 金额                           the fixed six rows of the day-work summary
//   附10-x  细目号 名称 … 合计                  29 item rows (more grow the form), the subtotal below
void xd29bg(frmdywj& window);
void xd30bg(frmdywj& window);
void xd301bg(frmdywj& window);
void xd302bg(frmdywj& window);
void xd303bg(frmdywj& window);

// Empties columns 4 and 5 (unit price, amount) of every body row of 附01: "打印空白清单" ticked.
void BlankBillPrices(frmdywj& window);

}  // namespace reports

// reports/machine_tables.h — the machine-shift tables of the report window: table 11 and the
// annexes 附13 and 附19 take each priced machine's shift price apart by its composition; 附21 pushes
// the project's norm rows and machine shifts through the compositions into the totals of a fixed
// list of main materials. Each builder follows the price tables' frame (reports/price_table_frame.h);
// the compositions come from one lookup a build (reports/machine_compositions.h). No Qt.
//
//   11   序号 定额号 名称 台班单价 | 调整系数: 定额 调整值 | 人工 汽油 柴油 重油 煤 电 水 木柴
//        (定额, 金额 each) | 养路费及车船使用税 | 合计                     2 head rows, 31 a sheet
//   附13 序号 机械规格名称 台班单价 不变费用 | 可变费用: 人工 汽油 柴油 其他   2 head rows, 29 a sheet
//   附19 序号 机械型号名称 台班单价 不变费用 | 可变费用: 人工 汽油 柴油 电 | 其他费用 消耗数量
//   附21 材料名称 单位 数量 运至工地单价 (备注 hidden)       fixed lines, sand and stone by use, 31 a sheet
#pragma once

namespace reports {

class frmdywj;
class ReportTableRegistry;

// The builders (codes 11, 40, 49 and 51).
void xd11bg(frmdywj& window);
void xd40bg(frmdywj& window);
void xd49bg(frmdywj& window);
void xd51bg(frmdywj& window);

// The four builders into the registry.
void RegisterMachineTables(ReportTableRegistry& registry);

}  // namespace reports

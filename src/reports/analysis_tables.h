// reports/analysis_tables.h — the whole-bill analyses that list every priced bill item with its costs
// per unit, each norm row costed again through the engine under the factors of the row above its
// run (never read from the sheet's amount columns). No Qt.
//
//   附06 单价分析表（03表格式）   item line, then one line per norm row (column 13 "18"), a total line
//        layouts 0 and 1: amounts in whole yuan, 2: per unit, columns 4 to 6 rotated; 32 rows a sheet
//   附20 工程细目单价组成表（内蒙） chapter lines, item lines per unit with the tax rate (税率为定值);
//        页码 in column 10, 32 item lines a sheet, a chapter opens a sheet
//   附25 工程细目单价组成表（内蒙2） the same with the fee rate in percent, also the items without
//        norm rows (insurance and unit-price items with their price); 页码 in column 12, 25 a sheet
//
// Chapter markers in the 页码 columns are 1000 × the sheet, written as 32-bit numbers.
#pragma once

namespace reports {

class frmdywj;
class ReportTableRegistry;

void xd26bg(frmdywj& window);
void xd50bg(frmdywj& window);
void xd55bg(frmdywj& window);

// The three analyses and 附03 (reports/item_budget_sheet.h) into the registry.
void RegisterAnalysisTables(ReportTableRegistry& registry);

}  // namespace reports

// reports/bill_edits.h — what keeps 附01 and 附02 consistent in the report grid once built (the
// builders: bill_tables.h): the two option handlers that build them again, the recompute after an
// edit in the grid (B1ydbh), and the registration of the bill's builders and handlers. No Qt.
#pragma once

namespace reports {

class frmdywj;
class ReportTableRegistry;

// "保留2位小数": 附01 or 附02 built again.
void Check12_Click(frmdywj& window);
// "打印空白清单": ticked empties the unit prices and amounts of 附01, cleared builds it again.
void Check8_Click(frmdywj& window);

// 附01: the amounts of the priced lines, the insurance rows, the chapter subtotals and the total
// beside "第100至700章合计"; 附02: the closing lines from the chapter amounts; other tables: nothing.
void B1ydbh(frmdywj& window);

// The bill's builders (附12 too) and the two option handlers into the registry.
void RegisterBillTables(ReportTableRegistry& registry);

}  // namespace reports

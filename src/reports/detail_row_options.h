// reports/detail_row_options.h — the options of the tables that list norm rows (细目) under their
// items: "不列出工程细目" (Check5) closes tables 03, 附05, 附06 and 附11 up over their detail rows,
// "不显示定额号" (Check7) builds 03 and 附11 again without norm numbers, and "当前项目" (Check27)
// limits table 03 to the branch under the main sheet's focus row. No Qt.
#pragma once

#include <cstdint>

namespace reports {

class frmdywj;
class ReportTableRegistry;

// How one table is closed up: the detail test, the stay test, the column that carries the running
// numbers, whether the closing row is moved behind an empty row, and the body rows of a sheet.
struct CloseUpRule {
    std::int16_t code = 0;
    int detailCol = 0;        // a detail row: this column reads 18 (附05: its item number above 0)
    bool itemNumber = false;  // 附05's test
    int sortCol = 0;          // 附05: an added column, removed afterwards
    bool addedSortCol = false;
    bool moveLastRow = false;
    int bodyRowsASheet = 32;
};
// The rule of a table code; nullptr for a table the option does not serve.
const CloseUpRule* CloseUpRuleOf(std::int16_t code);

// Removes the detail rows of the report grid by the table's rule: the rows that stay keep their
// order under the head row, numbered in the sort column; the closing row of 03 and 附11 stands apart
// again behind one empty row (a table of which no row stays keeps one empty body row); the sheet
// count and its captions follow.
void CloseUpDetailRows(frmdywj& window, const CloseUpRule& rule);

// The click handlers; failures inside them end them without a message.
void Check5_Click(frmdywj& window);
void Check7_Click(frmdywj& window);
// The current-item table of 03 (current_item_table.cpp).
void Check27_Click(frmdywj& window);

// Puts the three handlers into the registry.
void RegisterDetailRowOptions(ReportTableRegistry& registry);

}  // namespace reports

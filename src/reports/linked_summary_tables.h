// reports/linked_summary_tables.h — the tables 01-1 (summary_table01_1.cpp) and 02-1
// (summary_table02_1.cpp) as the linked-file commands (linked_sections.h) drive them: each table's
// own part of an add and what follows it, and their builders. No Qt.
#pragma once

namespace reports {

class frmdywj;
class GridTexts;

// The table's own part of an add on the copy, the section column being s (5 for the first linked
// section): 01-1 matches and appends the section's rows; 02-1 totals its norm rows and writes the
// quantities. Both may fail, leaving the report grid untouched.
void AddSectionTo011(frmdywj& window, GridTexts& table, int s);
void AddSectionTo021(frmdywj& window, GridTexts& table, int s);
// What follows on the report grid once the copy has replaced it: the order of the rows, the totals
// (01-1: indicators and shares as well) and the clean-up of the number cells.
void FinishSectionOf011(frmdywj& window);
void FinishSectionOf021(frmdywj& window);

// The builders of 01-1 (summary_table01_1.cpp) and 02-1 (summary_table02_1.cpp).
void xd35bg(frmdywj& window);
void xd36bg(frmdywj& window);

}  // namespace reports

// reports/linked_sections.h — the linked project files of tables 01-1 and 02-1: the frame whose
// commands read a linked file into the LinkedSection and add it to the table (the handlers are
// frmdywj's: Command7_Click, Ndkhzbwj, Command8_Click). The data they share with the two tables is in
// linked_section_rows.h, the tables' own parts in linked_summary_tables.h. No Qt.
//
//   Frame14 "关联文件" on the tab 汇总表:
//     文件路径 [Text1 ...........................] [打开]
//     +- usage note (Text2) -----------------+   添加成功
//     |                                      |   [添加到汇总表]
//     +--------------------------------------+
//     关联文件 [Combo12: the files added ......]
//
// A linked file is someone else's file: it is only read, and every decision by kind takes the open
// project's kind. "打开" leaves one complete LinkedSection or none; "添加到汇总表" works on a copy of
// the report grid and replaces the table only once the whole section has gone in, so that a failed
// add can be pressed again without writing the section twice.
#pragma once

#include "reports/linked_section_rows.h"
#include "reports/linked_summary_tables.h"

// reports/matrix_analyses.h — the unit-price analyses of a bill laid out as a matrix of norms side by
// side: 附18 单价分析表（云南） (code 48, four norms a sheet) and 附32 单价分析表（云南2） (code 62,
// three a sheet), both on the matrix of table 08 (table08.h), and 附28 单价分析表（湖南） (code 58),
// one 节 with all its 细目 in a matrix of its own. No Qt.
//
//  row   0    1..3                    norm groups (定 额 | 数 量 | 金额(元))     合计
//   0-4  代号 工程项目 … 定额表号      one norm's head texts, three times each     附18 16-17, 附32 13-14
//   5         工 料 机 名 称 单位 单价(元)
//   6..  one line per resource, ascending codes, 999 the base price last (gone in form 3)
//   then the fee rows of the form (TableVariant) and the item's totals in the last row
//
//   附18  forms 0 to 4: rows L + 9, L + 6, or 37 + 31k (L the base-price line's row)
//   附32  forms 0 to 3: the same sizes, three groups, totals in columns 13 and 14
//
// The item totals cover every norm of the item, those of other sheets too. The sheet counters are
// ItemSheetNo (附18) and Annex32SheetNo (附32); SheetCount is left alone.
#pragma once

namespace reports {

class frmdywj;
class ReportTableRegistry;

// ---- 附18 ----
// The entry builder: titles, the first four 细目 of the 项 picker's item, the fee block, captions.
void xd48bg(frmdywj& window);
// Orders and trims the matrix body, adds the fee rows of the form, the line and item totals.
void xd48bg1(frmdywj& window);

// ---- 附32 ----
// The entry builder: the sheet of every norm, titles, the first three 细目, captions.
void Xd62bg(frmdywj& window);
// Clears the grid and lays out the head block of the variant.
void Xd62bgjb(frmdywj& window);
// Orders and trims the body, adds the fee rows and the summary line of the form, the totals.
void Xd62bg1(frmdywj& window);

// ---- 附28 ----
//   columns 0..3 code, name, unit, price; group g (1 .. 4k − 1) in 3g+1..3g+3; the last group the
//   totals; 12k + 4 columns for a 节 of n 细目, k = Int(n / 4) + 1, four groups a printed sheet
//   rows 0-4 head, 5 captions, 6.. one line per resource, then 一 to 九 in R−10..R−2, the summary in
//   R−1 (R = 37, or the lines + 17); Chinese or, with 英文报表, English texts
// The entry builder: the 节 list, the first sheet of each 节, the sheet count, titles, the first 节.
void xd58bg(frmdywj& window);
// The 节 of the 节 picker: its 细目 list, its sheet caption and the three steps below.
void Sub58bg(frmdywj& window);
// The 节 picker's Change and Click: Sub58bg under a trap that shows nothing of its own.
void Combo13_Click(frmdywj& window);
// Clears the grid and lays out its columns and head block for the 细目 list.
void bgf28jb(frmdywj& window);
// The head cells and resource lines of one 细目 (ColumnNormRowId) in group NormColumnIndex.
void bgf28sj(frmdywj& window);
// Joins and orders the lines, writes the fee lines, the totals, the summary line; the clean-up.
void bgf28tj(frmdywj& window);

// The builders and blocks of the three annexes, and the 节 picker's handler, into the registry.
void RegisterMatrixAnalyses(ReportTableRegistry& registry);

}  // namespace reports

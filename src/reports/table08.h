// reports/table08.h — table 08, 分项工程概（预）算表 (分项工程估算表 for kinds 5 and 6), one item
// sheet at a time: up to four norms of one item side by side with their labour, material and
// machine lines, the fee rows costed by the engine and the item's summary. The 项 picker (Combo2)
// lists the items, the 细目 picker (Combo1) the norms of the chosen item; setting either one's
// text, by the user or from code, rebuilds the grid before the setting returns. The matrix is
// shared with 附18 (code 48) and 附32 (code 62), whose own blocks are registry routines. No Qt.
//
//  row   0    1..3 (merged)          4   5   6    7   8   9   10  11  12   13  14  15   16    17
//   0  序     工  程  项  目          [ norm 1  ] [ norm 2  ] [ norm 3  ] [ norm 4  ]   合    计
//   1  ⋮      工  程  细  目          (each head cell written three times, so that it merges;
//   2  ⋮      定  额  单  位           an empty group holds 1, 2, 3 or 4 blanks, so empty groups
//   3  ⋮      工  程  数  量           stay apart)
//   4  号     定  额  表  号
//   5  (序号) 工 料 机 名 称 单位 单价(元)  定 额 数 量 金额(元)  ...          数 量  金额(元)
//   6.. lines by ResourceCode ascending: labour, materials, machines, 999 the base price
//   N-6 .. N-2  直接费, 其他直接费(%), 现场经费(%), 间接费(%), 直接费与间接费合计 (kind 5 and 6 own texts)
//   N-1  本 分 项 费 用 合 计 | 人工费： … 元 | 材料费： … | 机械使用费： … | 直接工程费： … | 定额直接工程费： …
//   N = 37 for up to 25 lines, else 6 + lines + 6.
//
// Calling order on every sheet: Bg08jb (or 附32's head), Bg08y once per norm, Bg08hb, then Bg08px
// (or the annex's fee block).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace reports {

class frmdywj;
class ReportTableRegistry;

// The title of table 08 by kind and options: for a budget 决算 with "预算表格名称改决算", for a bill
// of quantities the unit-price analysis with "换名称". Caption and title differ only there.
struct Table08Title {
    std::string caption;  // TableCaption
    std::string title;    // ReportTitle
};
Table08Title Table08TitleOf(std::int16_t kind, bool finalAccounts, bool renamed);

// The RowId of a picker entry: the number after its last "/" (0 for none).
std::int16_t PickerRowId(std::string_view entry);

// The entry builder, run by the chooser with CurrentReportTable 8 and the 项 picker on its first
// entry: the first four 细目 of the 细目 picker's list, the titles and the sheet captions.
void xd08bg(frmdywj& window);
// The item-sheet builder of 08, 附18 and 附32: the group of the 细目 shown in the 细目 picker.
void Sub08bg1(frmdywj& window);
// The 细目 list of the item shown in the 项 picker; selects its first entry (which builds it).
void Sub08bg2(frmdywj& window);

// The head block: 18 columns, 55 rows, six head rows; column 0 by table (and 附18's variant).
void Bg08jb(frmdywj& window);
// One norm (ColumnNormRowId) into the first free norm group, with its resource lines.
void Bg08y(frmdywj& window);
// Joins the lines of one resource code into the first line of that code.
void Bg08hb(frmdywj& window);
// Orders and numbers the lines, adds the fee rows, the totals and the item's summary.
void Bg08px(frmdywj& window);

// The picker handlers and the "换名称" option.
void Combo1_Change(frmdywj& window);
void Combo1_Click(frmdywj& window);
void Combo2_Change(frmdywj& window);
void Combo2_Click(frmdywj& window);
void Check6_Click(frmdywj& window);

// The builder, the two pickers and the option of table 08 into the registry.
void RegisterTable08(ReportTableRegistry& registry);

}  // namespace reports

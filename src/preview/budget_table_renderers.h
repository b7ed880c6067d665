// preview/budget_table_renderers.h — the sheet renderers of the summary budget tables 01 to 06, 附11,
// 01-1 and 02-1: each fills the sheet layout of its table for CurrentSheet and draws it; 02 slices
// the grid into row blocks and part-column groups, 03 and 附11 print amounts in whole yuan and cut or
// shrink long item names, 04 switches its head to English. No Qt.
#pragma once

#include <string>
#include <string_view>

namespace reports {
class ReportTableRegistry;
}

namespace preview {

class frmdyyl;
class SheetRendererTable;

void ylb1(frmdyyl& preview);    // 01 总概（预）算表
void ylb2(frmdyyl& preview);    // 02 人工、主要材料、机械台班数量汇总表
void ylb3(frmdyyl& preview);    // 03 建筑安装工程费计算表
void ylb4(frmdyyl& preview);    // 04 其他直接费、现场经费及间接费综合费率计算表
void ylb5(frmdyyl& preview);    // 05 设备、工具、器具购置费计算表
void ylb6(frmdyyl& preview);    // 06 工程建设其他费用及回收金额计算表
void ylbg31(frmdyyl& preview);  // 附11 综合费率计算表
void ylbg35(frmdyyl& preview);  // 01-1 总概（预）算汇总表
void ylbg36(frmdyyl& preview);  // 02-1 人工、主要材料、机械台班数量汇总表 of the linked projects

// Registers the renderers above under the codes 1 to 6, 31, 35 and 36, and in the report table
// registry under their names.
void RegisterBudgetTableRenderers(SheetRendererTable& table);
void RegisterBudgetTableRenderers(SheetRendererTable& table, reports::ReportTableRegistry& registry);

// An amount in whole yuan as 03 and 附11 print it: a text whose value is 0 (empty, zeros, not a
// number) unchanged; else Int(v + 0.5) in plain digits, and an empty text when that is 0.
std::string WholeYuanText(const std::string& text);

// The text cut to at most `bytes` bytes of code page 936 (a character outside the code page counts
// one byte, as it is written "?"), ending at the last whole character that fits.
std::string LeftCp936Bytes(std::string_view text, int bytes);

}  // namespace preview

// norms/bilingual_names.h — the Chinese/English swaps of the project sheet's texts, over a name
// table already laid into a grid as the supplementary editor's tab 英文名称 shows it. One pass over
// the sheet with one hash lookup per row, so that a large sheet and a large table swap at once.
//
//   budget-norm table (英文预算):  序号 | 代号 | 预算定额名称 | 数量 | 单位
//   bill-item table (英文清单):    序号 | 代号 (hidden) | 中文名称 | 英文名称 | 单位
#pragma once

namespace ui {
class Grid;
}

namespace norms {

// Every row of a 预算 norm (NormNo from 1000000, NormLibrary "预算") whose code the table holds takes
// the two-blank indent and the table's trimmed name, and the table's trimmed unit; the first table
// row of a code counts. Other rows keep their texts.
void SwapBudgetNormNames(ui::Grid& sheet, const ui::Grid& table);
// Every row below the norms (NormNo below 1000000) whose trimmed name the table holds in the one
// language takes the table's trimmed name in the other (the first table row of a name counts); every
// row's bare chapter label "第100章".."第900章" and "Chapter 100".."Chapter 900" becomes the other of
// its pair; the unit 总额 becomes L.S. (toEnglish) or L.S. 总额 (otherwise).
void SwapBillNames(ui::Grid& sheet, const ui::Grid& table, bool toEnglish);

}  // namespace norms

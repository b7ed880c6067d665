// reports/item_analyses.h — the unit-price analyses that show one bill item a sheet, reached through
// their item pickers: 附07 (Combo8, two layouts), 附08, 附14, 附15 (four variants) and 附17
// (Combo9). Each table has an entry builder, which lists the items in the picker and shows the
// first, and an item builder, which the picker's handler runs whenever the picker's text changes, by
// the user or by code (the preview, the print loops and the per-page export step through the sheets
// so), before the setting call returns. No Qt.
//
//   附07 v0  清单编号 项目名称 单位 工程量 人工费 材料费 机械使用费 工料机合计 综合费率（%） 综合费（元）
//            合计（元） 单价（元）        the item line, then one line per norm row
//   附07 v1  序号 工程项目 单位 数量 人工费 材料费 机械费 综合费用 合计 单价
//   附08     代号 工料机名称 单位 数量 单价 合计（元） 备注   the item line, its resources at budget
//            prices, a blank row, 工料机合计 … 建筑安装工程费 with their rates
//   附14     代号 项目名称 数量 单位 单价 合计（元） 备注   per unit of the item: 定额基价, 工料机费用,
//            ⑴ 人工 / ⑵ 材料费 / (3) 机械使用费 with "[code] " lines, then fee lines 3 to 11
//   附15     代号 项目名称 单位 单价 数量 合计 备注   the whole quantity; by variant the default body
//            (一 to 五, the crews and fuels of the machines carried in), the numbered Chinese body
//            (1 … 5, padded to 34 + 32k rows, its closing block at the foot) or the English one
//   附17     代号 工料机名称 单位 数量 单价 合计（元） 备注   per unit: the resources, 直接费, 综合费率
//            as "直接费（工料机合计）×n%", 合  计; column 0 numbers the rows
//
// The items are the numbered rows directly above a norm row (reports/item_entries.h); every listed
// norm row is costed again through Gcjafjs under the item's factors (reports/item_runs.h).
#pragma once

namespace reports {

class frmdywj;
class ReportTableRegistry;

// 附07: the entry builder, the item builders of layouts 0 and 1, and Combo8's handler (the builder
// of the layout in the variant box while 附07 is shown).
void xd27bg(frmdywj& window);
void Xd27bg0(frmdywj& window);
void Xd27bg1(frmdywj& window);
void Combo8_Change(frmdywj& window);

// 附08: the entry builder and the item builder.
void xd28bg(frmdywj& window);
void xd28bg81(frmdywj& window);

// 附14, 附15 (with its three bodies) and 附17: the entry builders and the item builders.
void xd41bg(frmdywj& window);
void xd41bg1(frmdywj& window);
void xd42bg(frmdywj& window);
void xd42bg1(frmdywj& window);
void Xd42bgmr(frmdywj& window);
void Xd42bgbt1(frmdywj& window);
void Xd42bgbt2(frmdywj& window);
void xd47bg(frmdywj& window);
void xd47bg1(frmdywj& window);

// "计算直接间接费费率": the item on show built again with or without the item's own rates (附08,
// 附14, 附15, 附16); nothing for other tables.
void Check11_Click(frmdywj& window);

// The builders, Combo8's handler and the handler of "计算直接间接费费率" into the registry.
void RegisterItemAnalyses(ReportTableRegistry& registry);

}  // namespace reports

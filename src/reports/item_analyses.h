// reports/item_analyses.h — the unit-price analyses that show one bill item a sheet, reached through
// their item pickers: 附07 (Combo8, two layouts), 附08 (Combo9). Each table has an entry builder,
// which lists the items in the picker and shows the first, and an item builder, which the picker's
// handler runs whenever the picker's text changes, by the user or by code (the preview, the print
// loops and the per-page export step through the sheets so), before the setting call returns. No Qt.
//
//   附07 v0  清单编号 项目名称 单位 工程量 人工费 材料费 机械使用费 工料机合计 综合费率（%） 综合费（元）
//            合计（元） 单价（元）        the item line, then one line per norm row
//   附07 v1  序号 工程项目 单位 数量 人工费 材料费 机械费 综合费用 合计 单价
//   附08     代号 工料机名称 单位 数量 单价 合计（元） 备注   the item line, its resources at budget
//            prices, a blank row, 工料机合计 … 建筑安装工程费 with their rates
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

// "计算直接间接费费率": the item on show built again with or without the item's own rates (附08,
// 附14, 附15, 附16); nothing for other tables.
void Check11_Click(frmdywj& window);

// The builders, Combo8's handler and the handler of "计算直接间接费费率" into the registry.
void RegisterItemAnalyses(ReportTableRegistry& registry);

}  // namespace reports

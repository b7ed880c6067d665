// reports/resource_annexes.h — the resource annexes that walk the computed sheet: 附22 one main
// resource a sheet (its item picker Combo9), 附23 the project's resources priced with the machine
// shifts broken down and the fee lines, 附24 the materials with their price split and quantities,
// 附27 the resources chapter by chapter. Each follows the price tables' frame
// (reports/price_table_frame.h); the machine compositions come from one lookup a build. No Qt.
//
//   附22  细目编号 项目名称 单位 数量 定额 用量 (备注 hidden)   headings, items using it, 合计用量
//   附23  序号 工料机名称 单位 数量 预算价 合计 比例   一 人工, 二 材料, 三 机械, 四 其他, 五..十三
//   附24  序号 材料规格名称 单位 供货地点 | 价格: 材料价格 供应价 运杂费 | 消耗数量   2 head rows
//   附27  序号 代号 工料机名称 单位 数量 预算价 合计   a chapter line, then its resource lines
//
// Which rows each walk counts, where its factors come from and where a record's walk stops differ
// from table to table; each builder states its own.
#pragma once

namespace reports {

class frmdywj;
class ReportTableRegistry;

// 附22: the entry builder fills Combo9 with the main resources and shows the first; the item-sheet
// builder builds the sheet of the resource Combo9's text names.
void xd52bg(frmdywj& window);
void xd52bg1(frmdywj& window);
// 附23, 附24, 附27.
void xd53bg(frmdywj& window);
void xd54bg(frmdywj& window);
void xd57bg(frmdywj& window);

// The change (and click) handler of Combo9: the item-sheet builder of the table on show (28
// xd28bg81, 41 xd41bg1, 42 xd42bg1, 43 xd43bg1, 47 xd47bg1, 52 xd52bg1), looked up in the window's
// registry; nothing for other tables; a failure of its own is passed over without a message.
void Combo9_Change(frmdywj& window);

// The five builders and the Combo9 handler into the registry.
void RegisterResourceAnnexes(ReportTableRegistry& registry);

}  // namespace reports

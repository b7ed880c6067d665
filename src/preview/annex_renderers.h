// preview/annex_renderers.h — the sheet renderers of the bill-of-quantities and resource annexes:
// the machine-shift tables 附13 and 附19, the material and resource tables 附21 to 附24, 附26 and
// 附27 (附22 by resource, as an entry and a page renderer); the bill of quantities 附01 (by its
// edition) and its companions 附02, 附04, 附05, 附09, 附10 with its three parts and the
// cover 附29. Each draws sheet CurrentSheet of the report grid through the sheet frame. No Qt.
#pragma once

namespace reports {
class ReportTableRegistry;
}

namespace preview {

class frmdyyl;
class SheetRendererTable;

void ylbg21(frmdyyl& preview);   // 附01 工程量清单, editions 0 (2003年版) and 2 (浙江省版)
void ylbg211(frmdyyl& preview);  // 附01 工程量清单, edition 1 (1999年版)
void ylbg22(frmdyyl& preview);   // 附02 工程量清单汇总表
void ylbg24(frmdyyl& preview);   // 附04 原始数据核对表
void ylbg25(frmdyyl& preview);   // 附05 工程量清单（01表格式）
void ylbg29(frmdyyl& preview);   // 附09 专项暂定金额汇总表
void ylbg30(frmdyyl& preview);   // 附10 计日工汇总表
void ylbg301(frmdyyl& preview);  // 附10-1 计日工劳务单价表
void ylbg302(frmdyyl& preview);  // 附10-2 计日工材料单价表
void ylbg303(frmdyyl& preview);  // 附10-3 计日工施工机械单价表
void ylbg59(frmdyyl& preview);   // 附29 封面
void ylbg40(frmdyyl& preview);   // 附13 机械台班单价分析表
void ylbg49(frmdyyl& preview);   // 附19 机械台班价格分析表（内蒙）
void ylbg51(frmdyyl& preview);   // 附21 主要材料需求数量及单价
void ylbg52(frmdyyl& preview);   // 附22 主要工料机用量分析表: the entry of a resource
void ylbg521(frmdyyl& preview);  // 附22: the page of the resource that SheetPageRange names
void ylbg53(frmdyyl& preview);   // 附23 工料机用量费用汇总表
void ylbg54(frmdyyl& preview);   // 附24 材料价格分析表（内蒙）
void ylbg56(frmdyyl& preview);   // 附26 工料机单价表
void ylbg57(frmdyyl& preview);   // 附27 各章项工料机汇总表

// Registers the annex renderers above under their codes (附22 with its page renderer, 附01 by
// TableVariant: 0 and 2 ylbg21, 1 ylbg211, any other none), and in the
// report table registry under their names.
void RegisterAnnexRenderers(SheetRendererTable& table);
void RegisterAnnexRenderers(SheetRendererTable& table, reports::ReportTableRegistry& registry);

}  // namespace preview

// preview/item_annex_renderers.h — the unit-price analyses printed one bill item a sheet over as many
// portrait pages as the item's lines need, 32 report-grid rows a page under the item lines and the
// head row every page repeats: 附08 (08表合计), 附14 (河北), 附15 (江西) and 附16 (27 rows a page in
// its variants 4 to 7). Each table has an entry (page 1 of the item) and a page renderer (the page
// SheetPageRange names), 附16 one by variant. No Qt.
#pragma once

namespace reports {
class ReportTableRegistry;
}

namespace preview {

class frmdyyl;
class SheetRendererTable;

void ylbg28(frmdyyl& preview);   // 附08 单价分析表（08表合计）: the entry
void ylbg281(frmdyyl& preview);  // 附08: the page
void ylbg41(frmdyyl& preview);   // 附14 工程单价分析表（河北）: the entry
void ylbg411(frmdyyl& preview);  // 附14: the page
void ylbg42(frmdyyl& preview);   // 附15 单价分析表（江西）: the entry
void ylbg421(frmdyyl& preview);  // 附15: the page, the head by TableVariant
void ylbg43(frmdyyl& preview);   // 附16 项目单价分析表: the entry
void ylbg431(frmdyyl& preview);  // 附16 variants 0 to 3: the page in the form of the variant box
void ylbg432(frmdyyl& preview);  // 附16 variants 4 to 7: the page of the bid-template form

// Registers the tables above with their page renderers under their codes, and in the report table
// registry by name.
void RegisterItemAnnexRenderers(SheetRendererTable& table);
void RegisterItemAnnexRenderers(SheetRendererTable& table, reports::ReportTableRegistry& registry);

}  // namespace preview

// preview/item_annex_renderers.h — the unit-price analyses printed one bill item a sheet over as many
// portrait pages as the item's lines need, 32 report-grid rows a page under the item lines and the
// head row every page repeats: 附08 (08表合计), 附14 (河北) and 附15 (江西). Each table has an entry
// (page 1 of the item) and a page renderer (the page SheetPageRange names). No Qt.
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

// Registers the tables above with their page renderers under their codes, and in the report table
// registry by name.
void RegisterItemAnnexRenderers(SheetRendererTable& table);
void RegisterItemAnnexRenderers(SheetRendererTable& table, reports::ReportTableRegistry& registry);

}  // namespace preview

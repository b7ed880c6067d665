// preview/matrix_annex_renderers.h — the regional unit-price analyses: 附17 (北京) one item a sheet in
// 30 lines a page; the matrix forms 附18 (云南) and 附32 (云南2), groups of 细目 side by side in 31
// lines a page; 附28 (湖南), one bill item a sheet seen through a window of four column groups, 30
// lines a page over a summary row that every page repeats. Each table has an entry (page 1 of the
// sheet) and a page renderer (the page SheetPageRange names). No Qt.
#pragma once

namespace reports {
class ReportTableRegistry;
}

namespace preview {

class frmdyyl;
class SheetRendererTable;

void ylbg47(frmdyyl& preview);   // 附17 单价分析表（北京）: the entry
void ylbg471(frmdyyl& preview);  // 附17: the page
void ylbg48(frmdyyl& preview);   // 附18 单价分析表（云南）: the entry
void ylbg481(frmdyyl& preview);  // 附18: the page
void ylbg58(frmdyyl& preview);   // 附28 单价分析表（湖南）: the entry
void ylbg581(frmdyyl& preview);  // 附28: the page and column window
void ylbg62(frmdyyl& preview);   // 附32 单价分析表（云南2）: the entry
void ylbg621(frmdyyl& preview);  // 附32: the page

// Registers the four tables with their page renderers under their codes (with the other annex
// renderers), and names them in the report table registry.
void RegisterMatrixAnnexRenderers(SheetRendererTable& table);
void NameMatrixAnnexRenderers(reports::ReportTableRegistry& registry);

}  // namespace preview

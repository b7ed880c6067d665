// preview/analysis_annex_renderers.h — the sheet renderers of the unit-price analyses whose sheets
// are cut out of one whole report grid: 附06 by 32 rows a sheet, 附07 one bill item a sheet (the
// item in the report window's Combo8), and 附12, 附20 and 附25 by the sheet numbers their builders
// wrote into a hidden column. No Qt.
#pragma once

namespace reports {
class ReportTableRegistry;
}

namespace preview {

class frmdyyl;
class SheetRendererTable;

void ylbg26(frmdyyl& preview);   // 附06 单价分析表（03表格式）
void ylbg27(frmdyyl& preview);   // 附07 单价分析表（03表分项）: the form by TableVariant
void Ylbg270(frmdyyl& preview);  // 附07 form 0
void Ylbg271(frmdyyl& preview);  // 附07 form 1
void ylbg32(frmdyyl& preview);   // 附12 工程项目单价构成分析表
void ylbg50(frmdyyl& preview);   // 附20 工程细目单价组成表（内蒙）
void ylbg55(frmdyyl& preview);   // 附25 工程细目单价组成表（内蒙2）

// Registers the renderers above under their codes, and in the report table registry by name.
void RegisterAnalysisAnnexRenderers(SheetRendererTable& table);
void RegisterAnalysisAnnexRenderers(SheetRendererTable& table, reports::ReportTableRegistry& registry);

}  // namespace preview

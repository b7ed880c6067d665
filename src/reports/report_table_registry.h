// reports/report_table_registry.h — the report tables by ReportTableCode: chooser titles with the
// project kinds that list them, what the chooser does before each builder, the paper and title
// rules, the pre-title, the 分析表 tab, the variant list, and the routines of every role (builder,
// picker and option-box handlers, renderer, item-page renderer, exporter). No Qt.
//
// The table itself is fixed data; the routines are filled at start by the parts that build them
// (the program's binding, or a test's recording fixture). A table whose builder is not there yet
// still switches: the grid is cleared and the title caption says the table is not provided yet.
//
// Later parts that decide by code add their columns to ReportTableRow, so that a code's whole rule
// stays in one row.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace preview {
class frmdyyl;
}

namespace reports {

class frmdywj;
class PreviewOpener;

// Codes of the report tables (1 to 12 tables 01 to 12, 21 to 32 附01 to 附12 with 附10-1 to
// 附10-3 at 44 to 46, 35 and 36 01-1 and 02-1, 40 to 43 附13 to 附16, 47 to 58 附17 to 附28, 59 the
// cover 附29, 62 附32) and the code of no table.
inline constexpr std::int16_t kNoReportTable = 1000;

// The project kinds a chooser title serves, as digits: 1 预算, 2 概算, 3 工程量清单 (free tables
// included), 5 可行性估算, 6 项目建议书.
using KindSet = std::string_view;

struct ChooserTitle {
    std::string_view text;  // the table number, two blanks, the name
    KindSet kinds;          // "123", "56" ...
    // Titles of kinds 5 and 6 only are accepted only in projects of those kinds.
    bool RestrictedToEstimates() const { return kinds == "56"; }
};

// The option boxes of the "报表" tab that a switch hides and a table's row may show.
enum class ReportOption : int {
    Check5,   // 不列出工程细目 (also unticked by every switch)
    Check6,   // 换名称
    Check7,   // 不显示定额号
    Check8,   // 打印空白清单
    Check10,  // 1999年版报表
    Check11,  // 计算直接间接费费率
    Check12,  // 保留2位小数
    Check13,  // 税率为定值
    Check17,  // 改为纵向报表
    Check18,  // 英文报表
    Check20,  // 总额无单价数量
    Check23,  // 导出一页
    Check26,  // 封面格式2
    Check27,  // 当前项目
    Count
};

// The item pickers of the tab "数据".
enum class ReportPicker : int { Combo1, Combo2, Combo3, Combo8, Combo9, Combo13, Combo14, Count };

// The bars that stand above the grid on the tab "数据", at most one for a table: the frames of the
// per-item tables' pickers and the sum line of 附01.
enum class ReportBar : int { Frame2, Frame3, Frame12, Frame9, Frame10, Frame17, Count };

// What the chooser does with a picker before the builder runs.
enum class PickerPreset : int {
    None,
    // 08: Combo2 is set to its first entry while CurrentReportTable still holds 1000.
    ItemPickerBeforeCode,
    // 附18, 附32: the code is set first, then Combo2 to its first entry.
    CodeThenItemPicker,
    // 附28: the code is set first, then Combo13 to its first entry.
    CodeThenSectionPicker,
};

// The paper rule of a switch.
enum class PaperRule : int {
    P,     // both papers enabled, the selected one applied again
    A4p,   // A4 forced, margins 1200 / 200 / 1000 / 740
    A4s,   // A4 forced, margins 1400 / 0 / 1440 / 200
    None,  // paper and margins left as they are
};

// The title font size the page furniture uses.
enum class TitleSize : int { Size16Or22, Size18, None };
int TitlePoints(TitleSize size, bool a3);  // 16 or 22, 18, 0 for None

// A routine of a role that depends on the variant: used for TableVariant first..last.
struct VariantRoutine {
    std::string_view name;
    int first = 0;
    int last = 0x7fff;
};

struct ReportTableRow {
    std::int16_t code = kNoReportTable;
    std::string_view table;  // "01", "附01", "01-1"
    std::vector<ChooserTitle> titles;
    std::string_view builder;
    std::vector<ReportOption> options;  // shown before the builder
    // 03: "当前项目" is unticked when ticked, then shown; 03 and 附11: "不显示定额号" enabled.
    bool untickCurrentProject = false;
    bool enableHideNormNumbers = false;
    // 08: "换名称" only in a bill of quantities.
    bool renameInBillsOnly = false;
    // 附01, 附02: "保留2位小数" stands on the line of "计算直接间接费费率", right after it.
    bool twoDecimalsBesideRates = false;
    bool summaryTab = false;      // 01-1, 02-1: the tab "汇总表" is shown
    PickerPreset preset = PickerPreset::None;
    PaperRule paper = PaperRule::P;
    TitleSize titleSize = TitleSize::Size16Or22;
    std::string_view preTitle;    // 附19, 附24
    bool analysisTab = false;     // the tab "分析表"
    std::vector<std::string_view> variants;  // the variant list, first entry shown before the build
    std::vector<VariantRoutine> renderers;
    std::vector<VariantRoutine> itemPageRenderers;  // per-item tables
    std::vector<VariantRoutine> exporters;
    // The bar above the grid on the tab "数据"; none: the grid stands right below the captions.
    std::optional<ReportBar> bar;
    // A per-item table's list that goes back to its first entry, rebuilding the grid for the first
    // item, when the tab "报表" is opened, and when the tab "数据" is opened unless the table keeps
    // its item there (附18, 附28, 附32).
    std::optional<ReportPicker> itemPicker;
    bool keepsItemOnDataTab = false;
    // "到剪切板": the columns left out at the right end of every line.
    int clipboardColumnsLeftOut = 0;
};

// The fixed rows, in the order of the codes.
const std::vector<ReportTableRow>& ReportTableRows();
// The row of a code, nullptr for 1000 and every code that names no table.
const ReportTableRow* ReportTableRowOf(std::int16_t code);
// The row whose title equals text exactly and is accepted in a project of the kind, or nullptr.
const ReportTableRow* MatchChooserTitle(std::string_view text, std::int16_t projectKind);
// The chooser's titles for a project kind in list order (kind 3 also for a free table); empty for
// any other kind.
std::vector<std::string_view> ChooserList(std::int16_t projectKind);
// The name of the routine of a role for a variant; "" when the row names none.
std::string_view RoutineFor(const std::vector<VariantRoutine>& routines, int variant);
// The exporter of a code: the row's, else dexcel20 below 20 and dexcel80 for all others, 1000
// included.
std::string_view ExporterOf(std::int16_t code, int variant);

// The routines behind the names, filled at start.
class ReportTableRegistry {
public:
    using WindowRoutine = std::function<void(frmdywj&)>;
    using PreviewRoutine = std::function<void(preview::frmdyyl&)>;

    // Builders, item builders and exporters, by the names of the table.
    void SetRoutine(std::string_view name, WindowRoutine routine);
    const WindowRoutine* Routine(std::string_view name) const;  // nullptr when not provided
    // Sheet renderers and item-page renderers of the preview, by name.
    void SetRenderer(std::string_view name, PreviewRoutine routine);
    const PreviewRoutine* Renderer(std::string_view name) const;
    // The handler of an option box's Click; the window calls it only while a table is shown.
    void SetOptionHandler(ReportOption option, WindowRoutine routine);
    const WindowRoutine* OptionHandler(ReportOption option) const;
    // The handler of a picker's Change and Click, whatever table is shown (it decides by code).
    void SetPickerHandler(ReportPicker picker, WindowRoutine routine);
    const WindowRoutine* PickerHandler(ReportPicker picker) const;
    // "单价×系数": shows frmdjchxsh owned by the window.
    void SetUnitPriceFactorDialog(WindowRoutine routine) { unitPriceFactors_ = std::move(routine); }
    const WindowRoutine* UnitPriceFactorDialog() const { return unitPriceFactors_ ? &unitPriceFactors_ : nullptr; }

    // The preview of the report window (the program's binding sets it); nullptr when none is set.
    void SetPreviewOpener(const PreviewOpener* opener) { previewOpener_ = opener; }
    const PreviewOpener* Opener() const { return previewOpener_; }

    // The builder of a row, nullptr when it is not provided.
    const WindowRoutine* BuilderOf(const ReportTableRow& row) const { return Routine(row.builder); }

private:
    std::map<std::string, WindowRoutine, std::less<>> routines_;
    std::map<std::string, PreviewRoutine, std::less<>> renderers_;
    std::map<int, WindowRoutine> options_;
    std::map<int, WindowRoutine> pickers_;
    WindowRoutine unitPriceFactors_;
    const PreviewOpener* previewOpener_ = nullptr;
};

}  // namespace reports

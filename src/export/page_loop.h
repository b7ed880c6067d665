// export/page_loop.h — "到Excel" of the tables that print item by item (08, 附03, 附08, 附14, 附17
// and, later, 附07, 附15, 附16, 附18): one worksheet a sheet. The loop asks whether to write the
// sheet on show or all sheets, steps the table's item picker so that the report window rebuilds the
// grid for sheet k before it is read, and hands each worksheet to the table's layout. Every table
// is one row of data: where its sheet count comes from, how its picker steps, its layout. No Qt.
//
//   answer Yes (or no question below two sheets): one worksheet named CurrentSheet, the grid as
//              shown, with the user's edits; nothing stepped
//   answer No: worksheets "1" … min(N, 250), each after sheet k's item was chosen; the report
//              window is left on the last item
//   then the workbook's own empty "Sheet1", last in the tab order
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "export/export_frame.h"
#include "ui/grid.h"
#include "ui/long_work.h"

namespace core {
class QfroadApp;
}
namespace reports {
class ReportTableRegistry;
}
namespace ui {
class Grid;
class UiServices;
class Workbook;
}

namespace exports {

// The most worksheets one export fills.
inline constexpr int kMaxPageSheets = 250;

// Where the sheet count N of the question comes from.
enum class PageCount {
    ItemSheetNo,  // 08, 附18: groups of four 细目 within each 项
    SheetCount,   // the others
};

// How the item of sheet k is chosen on an all-sheets export.
enum class PageStep {
    ItemWalk,     // 08, 附18: the 项 × 细目 walk over Combo2 and Combo1, four 细目 a sheet
    Combo3Pairs,  // 附03: Combo3 entry 2k − 2, two 分项 a sheet
    Combo8Entry,  // 附07: Combo8 entry k − 1
    Combo9Entry,  // 附08, 附14 to 附17: Combo9 entry k − 1
};

// What a layout knows of its worksheet besides the frame: the sheet written, the sheet count N, the
// clock of the footer's dates and the project sheet (the matrix analyses print their item's row).
struct PageSheet {
    int sheet = 1;
    int sheetCount = 1;
    const ui::DateTime& now;
    const ui::Grid& projectSheet;
};

// Lays one worksheet out from the grid, the title cell, the page set-up and the footers included;
// its last step centres the page horizontally.
using PageLayout = void (*)(Frame& f, const PageSheet& page);

// One table of the loop.
struct PageTable {
    std::string_view exporter;  // the registry's name: "dexcel08"
    PageCount count;
    PageStep step;
    PageLayout layout;
};

// The rows of the tables whose exporter is built; nullptr for any other name.
const PageTable* PageTableOf(std::string_view exporter);

// The question for N sheets: "本表格共有：12页；输出本页请按是，全部输出请按否（最大250页）。", CR LF,
// "全部导出到Excel较慢，请等待。".
std::string PageQuestion(int sheetCount);

// The sheets an export writes, first to last, and whether the picker is stepped to each.
struct PageRange {
    int first = 1;
    int last = 1;
    bool allSheets = false;
};

// The answer turned into the sheets: no question below two sheets (the sheet on show); else Yes,
// No and Cancel through the message box, the information icon and "问题提示"; nullopt on Cancel.
std::optional<PageRange> AskPageRange(ui::UiServices& ui, int sheetCount, int currentSheet);

// The sheet count N of the table as the report window left it.
int PageSheetCount(const PageTable& table, const core::ModPubVar& state);

// The walk of an all-sheets export as the user meets it: the report grid rebuilt for each sheet under
// one batch, so that its view is told and measured once, when the walk ends (a view that measured
// each wrapped row as every sheet grew took 7.9 s for 250 sheets of 08表 on the 20,000-row budget);
// the wait cursor, the report window's commands greyed and "正在写入工作簿 第 N 张" in the main
// window's status bar, the screen repainted as it goes.
class WorkbookWalk {
public:
    WorkbookWalk(const core::QfroadApp& app, preview::ReportWindowLink& window);
    void Sheet(int k) { work_.Step(ui::WorkbookStep(k)); }

private:
    ui::LongWork work_;
    ui::GridBatch batch_;
};

// The worksheets of the range into book, then "Sheet1". A failing step throws base::Failure, after
// "Sheet1" has been added behind what was built.
void BuildPageWorkbook(const PageTable& table, const core::QfroadApp& app, preview::ReportWindowLink& window,
                       const PageRange& range, ui::Workbook& book);

// The whole export: the question, the workbook, the new file opened by the desktop; Cancel builds
// and opens nothing. A failure shows kExportFailed after what was built has been saved and opened.
void ExcelPageLoop(const PageTable& table, core::QfroadApp& app, preview::ReportWindowLink& window);

// The layouts (export/page_layouts_budget.cpp, export/page_layouts_analysis.cpp and
// export/page_layouts_items.cpp).
void dexcel08(Frame& f, const PageSheet& page);
void dexcel23(Frame& f, const PageSheet& page);
void dexcel27(Frame& f, const PageSheet& page);
void dexcel28(Frame& f, const PageSheet& page);
void dexcel41(Frame& f, const PageSheet& page);
void dexcel42(Frame& f, const PageSheet& page);
void dexcel47(Frame& f, const PageSheet& page);
// export/page_layouts_matrix.cpp.
void dexcel48(Frame& f, const PageSheet& page);
// 附16 by its form (export/page_layouts_item16.cpp): 0 and 2, 1 and 3, 4 to 7.
void dexcel43(Frame& f, const PageSheet& page);
void Dexcel431(Frame& f, const PageSheet& page);
void dexcel432(Frame& f, const PageSheet& page);

// Puts the exporter of every row into the registry under its name.
void RegisterPageExporters(reports::ReportTableRegistry& registry);

}  // namespace exports

// export/page_family.h — "到Excel" of the unit-price analyses that the report window holds one sheet
// at a time or, for 附20 and 附25, item below item in one grid: 附20 and 附25 (dexcel50), 附22
// (dexcel52), 附28 (dexcel58) and 附32 (dexcel62). The family shares the question and the saving of
// ExcelPageLoop but adds every worksheet of the table up front, walks its own pickers and keeps its
// page set-up in one row of data per table. No Qt.
//
//   附20, 附25  no question; one worksheet per item of the grid
//   others      below two sheets, or Yes: one worksheet named CurrentSheet, the grid as shown
//               No: n worksheets added ("1" … "250" written; the ones past 250 stay empty under the
//               spreadsheet's own names "Sheet2" …), each written after its sheet was chosen
//   then the workbook's own empty "Sheet1", last in the tab order
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "export/export_frame.h"
#include "export/page_loop.h"

namespace core {
class QfroadApp;
}
namespace reports {
class ReportTableRegistry;
}
namespace ui {
class Grid;
class Workbook;
}

namespace exports {

// Where the sheet count comes from, and how many worksheets the answer No adds.
enum class FamilyCount {
    ItemRows,        // 附20, 附25: the ItemStartRows of the grid; no question
    SheetCount,      // 附22: SheetCount, as many worksheets
    Annex28SheetNo,  // 附28: Annex28SheetNo asked, one worksheet per entry of Combo13
    Annex32SheetNo,  // 附32: Annex32SheetNo, as many worksheets
};

// How sheet k comes into the grid with the answer No.
enum class FamilyStep {
    GridCut,       // 附20, 附25: the layout cuts item k out of the one grid
    Combo9Entry,   // 附22: Combo9 entry k − 1
    Combo13Entry,  // 附28: Combo13's first entry before sheet 1, then entry k − 1
    ItemWalk,      // 附32: the 项 × 细目 walk, three 细目 a sheet
};

// The grid cells a worksheet receives by the copy.
enum class FamilyCopy {
    ItemRows,       // 附20, 附25: the rows of the item, cut by the layout
    AllButLastCol,  // 附22: the last column is the grid's hidden 备注
    All,            // 附28, 附32
};

struct FamilyTable;

// What a layout knows of its worksheet besides the frame: the sheet written (its name; for 附20 and
// 附25 the item's number), the sheet count of the question (the page texts' total), the clock of the
// footer's dates, the table's row and the project sheet (附28 and 附32 print their item's row).
struct FamilySheet {
    int sheet = 1;
    int sheetCount = 1;
    const ui::DateTime& now;
    const FamilyTable& table;
    const ui::Grid& projectSheet;
};

// Lays one worksheet out, from the merges of the head to the footers, calling the frame's steps
// below where its order puts them; the frame names the worksheet before and centres it after.
using FamilyLayout = void (*)(Frame& f, const FamilySheet& page);

// One table of the family.
struct FamilyTable {
    std::string_view exporter;  // the registry's name: "dexcel50"
    std::int16_t code;          // CurrentReportTable
    FamilyCount count;
    FamilyStep step;
    int itemPageColumn;         // 附20, 附25: the grid's 页码 column; -1 for the others
    FamilyCopy copy;
    std::string_view titleRange;
    double titleSize;
    ui::Orientation orientation;
    std::string_view printTitleRows;
    std::string_view printTitleColumns;  // "" for none
    double bottomMargin;
    double topMargin;
    bool headerFooter;          // the footer block of 附25, 附28 and 附32
    std::string_view failureText;
    FamilyLayout layout;        // nullptr while the table's layout is not built: no exporter
};

// The footer margin of the family's footer block, in points.
inline constexpr double kFamilyFooterMargin = 15;
// 附32's own failure message.
inline constexpr std::string_view kExportFailed32 = "附32 打印到EXCEL出错，因EXCEL版本问题或打印机未安装。";

// The row of the exporter for the table code; nullptr when the exporter does not serve the code.
const FamilyTable* FamilyTableOf(std::string_view exporter, std::int16_t code);

// Whether grid row r begins an item: its 页码 column reads 1000 or more (a grid without that column
// has no item).
bool IsItemStartRow(const ui::Grid& grid, int r, int itemPageColumn);
// The ItemStartRows among grid rows 1 to Rows − 1.
int ItemCount(const ui::Grid& grid, int itemPageColumn);

// The sheet count of the question (附20 and 附25: their items).
int FamilySheetCount(const FamilyTable& table, const core::ModPubVar& state, const ui::Grid& grid);

// The sheets an export writes and how many worksheets it adds.
struct FamilyRange {
    PageRange pages;  // first and last sheet written; allSheets with the answer No
    int added = 1;    // worksheets added before "Sheet1"
};

// The question and the worksheets: 附20 and 附25 ask nothing; the others ask as ExcelPageLoop asks.
// nullopt on Cancel.
std::optional<FamilyRange> AskFamilyRange(const FamilyTable& table, core::QfroadApp& app,
                                          preview::ReportWindowLink& window);

// The worksheets of the range into book, then "Sheet1". A failing step throws base::Failure, what
// was built before it staying in book.
void BuildFamilyWorkbook(const FamilyTable& table, const core::QfroadApp& app, preview::ReportWindowLink& window,
                         const FamilyRange& range, ui::Workbook& book);

// The whole export: the question, the workbook, the new file opened by the desktop; Cancel builds
// and opens nothing. A failure shows the table's failure text after what was built is opened.
void ExcelFamilyExport(const FamilyTable& table, core::QfroadApp& app, preview::ReportWindowLink& window);

// ---- The frame's steps, for the layouts to call in their order ----

// The copied range of the table (附22 without its last column; 附28 and 附32 whole), grid cell
// (r, c) into (r + 4, c + 1) through the cell writer. 附20 and 附25 copy their item themselves.
void FamilyCopyGrid(Frame& f, const FamilyTable& table);
// One grid row into worksheet row, the table's copied columns.
void FamilyCopyRow(Frame& f, const FamilyTable& table, int gridRow, int row);
// ReportTitle into A1, through the cell writer.
void FamilyTitleText(Frame& f);
// The title range merged and centred in the title font at the table's size.
void FamilyTitle(Frame& f, const FamilyTable& table);
// Orientation, A4, print titles, header and footer margins 0, bottom and top margins.
void FamilyPageSetup(Frame& f, const FamilyTable& table);
// The footer block for the tables that have one (footer margin 15); nothing for 附20 and 附22.
void FamilyFooter(Frame& f, const FamilySheet& page);

// The layouts (export/family_layouts_items.cpp: 附20 and 附25; export/family_layout_22.cpp: 附22).
void Layout50(Frame& f, const FamilySheet& page);
void Layout52(Frame& f, const FamilySheet& page);
// export/family_layouts_matrix.cpp: 附28 and 附32.
void Layout58(Frame& f, const FamilySheet& page);
void Layout62(Frame& f, const FamilySheet& page);

// Puts the exporter of every table with a layout into the registry under its name; the exporter
// runs the row of CurrentReportTable and does nothing for a code it does not serve.
void RegisterFamilyExporters(reports::ReportTableRegistry& registry);

}  // namespace exports

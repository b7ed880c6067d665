// export/export_frame.h — what the blocks of the exporters share: the worksheet being written, the
// grid and the window it comes from, and the steps every block repeats (merges, the title, the page
// set-up, widths, alignments, font sizes), and the footer block of the page set-up. Internal to
// export/. No Qt.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "preview/report_window_link.h"
#include "ui/workbook.h"

namespace core {
class ModPubVar;
}
namespace ui {
class Grid;
struct DateTime;
}

namespace exports {

struct Frame {
    const core::ModPubVar& state;
    preview::ReportWindowLink& window;
    const ui::Grid& grid;
    ui::Worksheet& ws;
    std::int16_t code;
    int rows;  // the grid's Rows and Cols
    int cols;
    preview::ReportPageSetup setup;

    // The rectangle between two cells, corners in either order; a cell before row or column 1 is a
    // Failure.
    static ui::SheetRange Rect(int r1, int c1, int r2, int c2);
    void Merge(int r1, int c1, int r2, int c2) { ws.Merge(Rect(r1, c1, r2, c2)); }
    void Merge(std::string_view address) { ws.Merge(address); }
    // A grid cell's text into a worksheet cell, through the cell writer.
    void GridText(int row, int col, int gridRow, int gridCol);
    // A text of the exporter's own into a cell.
    void Label(std::string_view address, std::string_view text);
    // A text put together from grid cells or project texts into a cell, through the cell writer.
    void Text(std::string_view address, std::string_view text);
    // Horizontal alignment so, vertically centred.
    void Align(const ui::StyleArea& area, ui::HAlign align);
    // Horizontal and vertical alignment centred.
    void Centre(const ui::StyleArea& area) { Align(area, ui::HAlign::Centre); }
    void CentreColumns(std::initializer_list<int> cols);
    // The title range merged and centred in the title font of the page set-up, bold when "加粗" is
    // ticked, size 20 unless told.
    void Title(std::string_view address, double size = 20);
    // The title font alone on the range (its name trimmed, bold by "加粗"; italic is not carried).
    void TitleFont(std::string_view address, double size = 20);
    // A header line: the range merged, the text in its first cell, left aligned, vertically centred.
    void HeaderLine(std::string_view address, const std::string& text);
    // The range merged, the text through the cell writer into its first cell, aligned so and
    // vertically centred.
    void AlignedLine(std::string_view address, std::string_view text, ui::HAlign align);
    // Orientation, A4, the print title rows, header and footer margins 0, bottom 40 and top 60,
    // scaled to the paper's width.
    void PageConvention(ui::Orientation orientation, std::string_view titleRows);
    void Widths(std::initializer_list<std::pair<int, double>> widths);
    void FontSize(int r1, int c1, int r2, int c2, double size);
    void Borders(int r1, int c1, int r2, int c2);
};

// How the right footer writes its dates: today's date in the short form ("2024-5-6"), every date
// as it comes; or today's date as "2024年5月6日", every date followed by two blanks (附07 form 1).
enum class FooterDateForm { Short, ChineseWithTrailingBlanks };

// What the footer block takes from its table: the footer margin in points, the label before the
// date in the right footer and the form of its dates.
struct FooterBlockOptions {
    double footerMargin = 20;
    std::string_view dateLabel = "日期：";
    FooterDateForm dateForm = FooterDateForm::Short;
};

// The footer block: the footer margin, the three header texts cleared and, only with "有页脚"
// ticked, the left sign-off at the left, the right one at the centre and the date of the date-line
// option at the right, each after the 10-point code. A user's "&" is doubled so that it shows as
// typed; the sections are cut to fit the file's limit together. now is the clock of the two
// options that print today's date.
void ExcelFooterBlock(Frame& f, const ui::DateTime& now, const FooterBlockOptions& options = {});

// The steps of dexcel20 that depend on the table (export/dexcel20_blocks.cpp).
void HeadMerges20(Frame& f);   // before the copy: 02, 09, 10, 11
void AfterCopy20(Frame& f);    // after the copy: the head texts of 11
void Block20(Frame& f);        // the table's block

// The steps of dexcel80 that depend on the table (export/dexcel80_blocks.cpp).
void HeadPreparation80(Frame& f);
void Block80(Frame& f);

// The blocks of the annexes, by table family: the bill-of-quantities annexes 附02, 附05, 附09 and
// 附10 with its parts, and 附04, 附06, 附11 (export/annex_blocks.cpp); 附12 by its layout variant
// (export/annex12_blocks.cpp); the price analyses 附13, 附19, 附24 and the resource lists 附21,
// 附23, 附26, 附27 (export/resource_blocks.cpp). Each returns whether it serves the table.
bool AnnexHeadPreparation(Frame& f);
bool AnnexBlock(Frame& f);
void HeadPreparationAnnex12(Frame& f);
void BlockAnnex12(Frame& f);
bool ResourceHeadPreparation(Frame& f);
bool ResourceBlock(Frame& f);

// 附01, the whole workbook: one worksheet a chapter, or one for the whole bill under "导出一页"
// (export/boq_export.cpp). first is the workbook's first worksheet.
void ExportBillOfQuantities(Frame& first, ui::Workbook& book);

}  // namespace exports

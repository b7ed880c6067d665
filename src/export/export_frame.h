// export/export_frame.h — what the blocks of the exporters share: the worksheet being written, the
// grid and the window it comes from, and the steps every block repeats (merges, the title, the page
// set-up, widths, alignments, font sizes). Internal to export/. No Qt.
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
    // Horizontal and vertical alignment centred.
    void Centre(const ui::StyleArea& area);
    void CentreColumns(std::initializer_list<int> cols);
    // The title range merged and centred in the title font of the page set-up, bold when "加粗" is
    // ticked, size 20.
    void Title(std::string_view address);
    // Orientation, A4, the print title rows, header and footer margins 0, bottom 40 and top 60.
    void PageConvention(ui::Orientation orientation, std::string_view titleRows);
    void Widths(std::initializer_list<std::pair<int, double>> widths);
    void FontSize(int r1, int c1, int r2, int c2, double size);
    void Borders(int r1, int c1, int r2, int c2);
};

// The steps of dexcel20 that depend on the table (export/dexcel20_blocks.cpp).
void HeadMerges20(Frame& f);   // before the copy: 02, 09, 10, 11
void AfterCopy20(Frame& f);    // after the copy: the head texts of 11
void Block20(Frame& f);        // the table's block

// The steps of dexcel80 that depend on the table (export/dexcel80_blocks.cpp).
void HeadPreparation80(Frame& f);
void Block80(Frame& f);

}  // namespace exports
